// The main window on a fresh home for the project lifecycle tests, with the
// scripted message and file-dialog service.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <memory>

#include "canvas/figure_model.h"
#include "main/form1.h"
#include "program/program_state.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/records.h"
#include "projects/browser_panel.h"
#include "projects/collections_panel.h"
#include "projects/project_browser.h"
#include "projects/projects_state.h"
#include "testsupport/testsupport.h"

namespace lifecycle {

using namespace talven;

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { plat::setFixedNow(QDateTime(QDate(2024, 5, 3), QTime(10, 0))); }
  void TearDown() override {
    plat::setWriteFaultHook(nullptr);
    script();  // a question at the final close must never reach a real box
    if (form) form->close();
    form.reset();
    messages.reset();
    ResetProjectsState(StateReset::ProjectClosed);
    plat::setFixedNow(QDateTime());
  }

  TForm1& start() {
    form.reset();
    form = std::make_unique<TForm1>();
    return *form;
  }
  plat::ScriptedMessageService& script() {
    if (!messages) messages = std::make_unique<plat::ScriptedMessageService>();
    return *messages;
  }
  template <class T>
  T* child(const char* name) {
    // Through the window's index, which builds a part not built yet.
    if (T* t = form->controls().template get<T>(name)) return t;
    return form->findChild<T*>(QLatin1String(name));
  }
  void trigger(const char* action) {
    QAction* a = child<QAction>(action);
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
  }
  QString vardelis(const QString& rel) const { return home.file("Documents/Vardelis/" + rel); }
  QString yearFolder() const { return vardelis("Talven/2024"); }
  std::vector<QAction*> recentItems() {
    std::vector<QAction*> items;
    for (QAction* a : child<QMenu>("Rappel1")->actions())
      if (a->objectName().startsWith("OpenRecentProject")) items.push_back(a);
    return items;
  }
  // Opens `path` the two ways a user does: the open dialog (pass 0) or the
  // first item of the recent list (pass 1).
  void openProjectBy(int pass, const QString& path) {
    if (pass == 0) {
      script().queueFile(path);
      trigger("Ouvrir1");
    } else {
      recentItems().at(0)->trigger();
    }
  }
  // Puts `path` in the recent list the way a user does, by opening it with
  // the open dialog (a save records nothing there).
  void listAsRecent(const QString& path) {
    script().queueFile(path);
    trigger("Ouvrir1");
  }
  // The collection `name` of the year clicked in the list, and its only
  // women's project recalled by a double click on its thumbnail.
  void recallOnlyProjectOf(const QString& name) {
    CollectionsPanel& c = form->collections();
    const auto items = c.ListBox3->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    c.ListBox3->setCurrentItem(items.front());
    form->ListBox3Click();
    const auto thumbs = form->browser().thumbnails(WomenPage);
    ASSERT_EQ(thumbs.size(), 1u);
    emit thumbs[0]->doubleClick();
  }
  // The figure as two drawn lines leave it; the mouse handlers are wired to
  // the canvas elsewhere, so the lines are appended directly.
  static void drawTwoLines() {
    AppendFigureLine(100, 200, 900, 200);
    AppendFigureLine(900, 200, 900, 1400);
  }
  // Saves the unnamed project through the save dialog as `name` in the year
  // folder; returns the composed project path.
  QString saveNewProjectAs(const QString& name) {
    script().queueFile(yearFolder() + "/" + name);
    trigger("Sauver1");
    return ProjectFileName;
  }

  testsupport::TempHome home;
  std::unique_ptr<plat::ScriptedMessageService> messages;
  std::unique_ptr<TForm1> form;
};

}  // namespace lifecycle
