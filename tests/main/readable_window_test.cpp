// The real main window read as a user reads it: at 1920 x 1040, in French,
// English and Italian, each panel of the side bar and each floating panel
// shown in turn and every page of the page controls turned, every button
// seen shows a caption or a picture, and no caption of a button, check box,
// radio button or label is wider than its control.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QMap>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <memory>

#include "main/form1.h"
#include "platform/messages.h"
#include "program/preference_records.h"
#include "program/state_reset.h"
#include "testsupport/testsupport.h"
#include "testsupport/window_reading.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

// The panels a user opens one after the other: the side bar holds one of
// its panels at a time, the right-hand panel opens from its thin bar, the
// floating panels open over the window.
enum class Opens { SideBar, ByItsBar, Floating };
struct Stop {
  const char* panel;
  Opens opens;
  const char* bar = nullptr;
};
const Stop kTour[] = {
    {"sPanel3", Opens::SideBar},   {"sPanel25", Opens::SideBar},  {"sPanel32", Opens::SideBar},
    {"sPanel40", Opens::SideBar},  {"sPanel14", Opens::ByItsBar, "sSpeedButton14"},
    {"sPanel8", Opens::Floating},  {"sPanel18", Opens::Floating}, {"sPanel19", Opens::Floating},
    {"sPanel20", Opens::Floating}, {"sPanel22", Opens::Floating}, {"sPanel27", Opens::Floating},
    {"sPanel33", Opens::Floating}, {"sPanel37", Opens::Floating}, {"sPanel38", Opens::Floating},
    {"sPanel39", Opens::Floating}, {"sPanel41", Opens::Floating}, {"sPanel45", Opens::Floating},
    {"sPanel57", Opens::Floating}, {"sPanel58", Opens::Floating}, {"sPanel59", Opens::Floating},
    {"sPanel60", Opens::Floating}, {"sPanel61", Opens::Floating}, {"sPanel62", Opens::Floating},
    {"sPanel44", Opens::Floating},  {"PageControl3", Opens::Floating},
};

const char* const kLanguages[] = {"French", "English", "Italian"};

class ReadableWindow : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ResetAllState(StateReset::Start);
    TPreferences p{};
    p.LanguageIndex = GetParam();
    QDir(home.path()).mkpath("Documents");
    testsupport::writeAll(home.file("Documents/para_windows_1.bin"),
                          QByteArray(reinterpret_cast<const char*>(&p), sizeof p));
    form = std::make_unique<TForm1>();
    form->setWindowState(Qt::WindowNoState);
    form->resize(1920, 1040);
    form->show();
    settle();
  }
  void TearDown() override {
    form->close();
    form.reset();
    ResetAllState(StateReset::Start);
    LanguageIndex = 0;
  }
  static void settle() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      QCoreApplication::processEvents();
    }
  }

  // Reads the window as it is now, then turns every page of each page
  // control seen in `scope` (not inside another of them) and reads again.
  void readTurningPages(QWidget& scope, const QString& where) {
    read(where);
    for (QTabWidget* tabs : scope.findChildren<QTabWidget*>()) {
      if (!tabs->isVisible()) continue;
      bool nested = false;
      for (QWidget* up = tabs->parentWidget(); up && up != &scope; up = up->parentWidget())
        nested = nested || qobject_cast<QTabWidget*>(up);
      if (nested) continue;
      const int was = tabs->currentIndex();
      for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        settle();
        readTurningPages(*tabs->widget(page), where + " > " + tabs->objectName() + " page " +
                                                  (tabs->widget(page)->objectName().isEmpty()
                                                       ? QString::number(page)
                                                       : tabs->widget(page)->objectName()));
      }
      tabs->setCurrentIndex(was);
      settle();
    }
  }
  void read(const QString& where) {
    for (const QString& name : testsupport::blankButtons(*form))
      if (!blank.contains(name)) blank.insert(name, where);
    for (const QString& caption : testsupport::cutCaptions(*form))
      if (!cut.contains(caption)) cut.insert(caption, where);
  }
  // Opens a floating panel; one that opens partly beyond the edge of what
  // holds it is dragged into view, as the user drags it.
  static void open(QWidget& panel) {
    panel.show();
    panel.raise();
    const QSize room = panel.parentWidget()->size();
    const QPoint at(std::clamp(panel.x(), 0, std::max(0, room.width() - panel.width())),
                    std::clamp(panel.y(), 0, std::max(0, room.height() - panel.height())));
    panel.move(at);
  }
  static QString report(const QMap<QString, QString>& found) {
    QString out;
    for (auto it = found.cbegin(); it != found.cend(); ++it) out += "\n  " + it.key() + "  (" + it.value() + ")";
    return out;
  }

  testsupport::TempHome home;
  plat::ScriptedMessageService messages;
  std::unique_ptr<TForm1> form;
  QMap<QString, QString> blank, cut;
};

TEST_P(ReadableWindow, EveryButtonShowsACaptionOrAPictureAndNoCaptionIsCut) {
  ASSERT_EQ(LanguageIndex, GetParam());
  ASSERT_EQ(form->size(), QSize(1920, 1040));
  readTurningPages(*form, "start");
  for (const Stop& stop : kTour) {
    QWidget* panel = form->controls().get<QWidget>(stop.panel);
    ASSERT_NE(panel, nullptr) << stop.panel;
    QAbstractButton* bar = stop.bar ? form->controls().get<QAbstractButton>(stop.bar) : nullptr;
    switch (stop.opens) {
      case Opens::SideBar: form->slideSidePanelIn(panel); break;
      case Opens::ByItsBar: ASSERT_NE(bar, nullptr) << stop.bar; bar->click(); break;
      case Opens::Floating: open(*panel); break;
    }
    settle();
    readTurningPages(*panel, stop.panel);
    if (stop.opens == Opens::Floating) panel->hide();
    if (bar) bar->click();
  }
  EXPECT_TRUE(blank.isEmpty()) << "buttons showing neither caption nor picture:" << report(blank).toStdString();
  EXPECT_TRUE(cut.isEmpty()) << "captions wider than their control:" << report(cut).toStdString();
}

// Every panel that floats over the window, its drawing area or its middle
// part is on the tour, so that a panel added later is read too.
TEST_P(ReadableWindow, TheTourOpensEveryFloatingPanel) {
  QStringList missing;
  for (QWidget* over : {static_cast<QWidget*>(form.get()), form->centralWidget(), form->controls().get<QWidget>("sPanel1")}) {
    ASSERT_NE(over, nullptr);
    for (QObject* child : over->children()) {
      auto* w = qobject_cast<QWidget*>(child);
      if (!w || w->isWindow() || w->objectName().isEmpty() || !w->isHidden()) continue;
      if (over->layout() && over->layout()->indexOf(w) >= 0) continue;
      if (w->findChildren<QAbstractButton*>().isEmpty()) continue;
      bool listed = false;
      for (const Stop& stop : kTour) listed = listed || w->objectName() == QLatin1String(stop.panel);
      if (!listed) missing << w->objectName();
    }
  }
  EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ReadableWindow, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return kLanguages[info.param]; });

}  // namespace
}  // namespace talven
