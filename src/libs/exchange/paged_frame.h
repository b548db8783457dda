// The pages both exchange windows own: "Importation" (TabSheet2, the first
// tab) and "Exportation" (TabSheet1, shown at the start), the page brought
// forward, the recall items of the "Importation" menu, and the archive in
// work settled before the window or the "Exportation" page is left. `Form`
// is the window itself: it answers TabSheet1Show(), TabSheet2Show() and
// RecallReceivedArchive(slot), and each page is built over it and the state.
#pragma once

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QTabWidget>

#include "libs/exchange/frame.h"
#include "libs/exchange/shared_texts.h"
#include "libs/exchange/state.h"
#include "platform/events.h"

namespace exchange {

template <class Form, class ExportPage, class ImportPage>
class PagedFrame : public Frame {
 public:
  using Frame::Frame;

  ExportPage* TabSheet1 = nullptr;  // "Exportation"
  ImportPage* TabSheet2 = nullptr;  // "Importation"

  void showExportPage() { PageControl1->setCurrentWidget(TabSheet1); }
  void showImportPage() {
    if (PageControl1->currentWidget() != TabSheet2) PageControl1->setCurrentWidget(TabSheet2);
  }
  // Appends a recall item for history slot `slot` to the "Importation" menu.
  void addImportHistoryItem(const QString& path, int slot) {
    QAction* item = Importation->addAction(path);
    plat::onTriggered(item, [this, slot] { form().RecallReceivedArchive(slot); });
  }

 protected:
  // The design surface with the hidden field `hiddenName` (into `hidden`)
  // and both pages on it, "Exportation" shown.
  QWidget* buildPages(const char* hiddenName, QLineEdit*& hidden) {
    QWidget* surface = buildSurface(hiddenName, hidden);
    TabSheet2 = new ImportPage(form(), st);
    TabSheet1 = new ExportPage(form(), st);
    exportPage_ = TabSheet1;
    importPage_ = TabSheet2;
    PageControl1->addTab(TabSheet2, QStringLiteral("Importation"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Exportation"));
    PageControl1->setCurrentWidget(TabSheet1);
    return surface;
  }

  void pageShown(QWidget* page) override {
    if (page == exportPage_) form().TabSheet1Show();
    else if (page == importPage_) form().TabSheet2Show();
  }

  // A recalled archive that was modified is rebuilt; false when that failed.
  bool rebuildRecalledArchive() {
    return !(st.recalledArchiveOpen == 1 && st.archiveModified) || TabSheet1->SpeedButton23Click();
  }
  // A modified archive in work is created when the user wants it.
  void offerArchiveCreation() {
    if (TabSheet1->SpeedButton6->isEnabled() && st.archiveModified &&
        askCreateBeforeClosing(st, texts::kVardelisMessageTitle))
      TabSheet1->SpeedButton6Click();
  }

 private:
  Form& form() { return static_cast<Form&>(*this); }

  QWidget* exportPage_ = nullptr;
  QWidget* importPage_ = nullptr;
};

}  // namespace exchange
