#include "libs/rendalox/form1.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "libs/exchange/controls.h"
#include "libs/exchange/export_archive.h"
#include "libs/exchange/listings.h"
#include "libs/exchange/records.h"
#include "libs/exchange/state.h"
#include "libs/kit/picture_box.h"
#include "libs/rendalox/export_page.h"
#include "libs/rendalox/import_page.h"
#include "libs/rendalox/state.h"
#include "libs/rendalox/texts.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/events.h"
#include "platform/object_names.h"
#include "platform/paths.h"
#include "platform/qt_language.h"

namespace rendalox {
namespace {

constexpr int kScrollExtent = 560;

using exchange::action;
using exchange::named;

}  // namespace

TForm1::TForm1(State& s, QWidget* parent) : PagedFrame(s, parent) {
  st.profile = collectionProfile();
  buildDesign();
  construct();
}

TForm1::~TForm1() = default;

void TForm1::buildDesign() {
  setObjectName(QStringLiteral("TForm1"));
  setWindowTitle(QStringLiteral("Rendalox"));
  // No system menu and no close box: the window closes through its own ways out.
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                 ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));

  buildMenus();
  auto* languages = new QActionGroup(this);
  for (QAction* a : {Franais1, Anglais1, Italien1}) languages->addAction(a);

  QWidget* surface = buildPages("Edit3", Edit3);
  currentPage_ = PageControl1->currentIndex();
  setDesign(MainMenu1, surface, QSize(kDesignWidth, kDesignHeight), QPoint(kLeft, kTop));
  buildTimer(kTimerInterval);

  // A new collection starts on whichever page is shown.
  plat::onTriggered(Nouvellearchive1, [this] { TabSheet1->SpeedButton19Click(); });
  plat::onTriggered(Rappeldunearchive1, [this] { TabSheet2->SpeedButton8Click(); });
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
    const int left = currentPage_;
    currentPage_ = index;
    if (!isVisible()) return;
    // Leaving "Exportation" offers to save before the other page shows.
    if (PageControl1->widget(left) == TabSheet1) plat::guard([this] { TabSheet1Exit(); });
    runPageShow(index);
  });
}

void TForm1::addExportHistoryItem(const QString& path, int slot) {
  QAction* item = Rappel1->addAction(path);
  plat::onTriggered(item, [this, slot] { RecallExportSlot(slot); });
}

void TForm1::RecallExportSlot(int slot) {
  if (slot < 0 || slot >= kHistorySlots || st.exportHistorySlots[slot].isEmpty()) return;
  showExportPage();
  st.exportHistory.HistorySlot = slot;
  st.currentArchivePath = st.exportHistorySlots[slot];
  TabSheet1->RecallExportArchive(st.currentArchivePath);
  TabSheet1->RadioButton9Click();
}

void TForm1::RecallReceivedArchive(int slot) { TabSheet2->RecallReceivedArchive(slot); }

void TForm1::construct() {
  // 2-3: the request, the work folder, today.
  st.workFolder = plat::currentFolder();
  readExchangeRecord(st);
  enter(st.workFolder);
  const QDate today = plat::today();

  // 4-5: place, size and the archive folders.
  setGeometry(kLeft, kTop, kDesignWidth, kDesignHeight);
  plat::makeFolder(exportArchivesFolder(st));
  plat::makeFolder(receivedArchivesFolder(st));

  // 6-8: the Images folder as provisional source.
  listImagesAsSource();
  ExportPage& e = *TabSheet1;

  // 9-11: scroll extents, the received scratch folder, no picture.
  for (QListWidget* l : {e.CheckListBox3, e.CheckListBox1, TabSheet2->CheckListBox2})
    l->setProperty("scrollExtent", kScrollExtent);
  const QString temp = receivedTempFolder(st, today.year());
  if (enter(temp)) clearScratchFolder(st, temp);
  TabSheet2->CheckListBox2->clear();
  enter(st.workFolder);
  st.currentPicture = QImage();

  // 12: the history menus, from memory.
  for (int k = 0; k < kHistorySlots; ++k) {
    if (!st.exportHistorySlots[k].isEmpty()) addExportHistoryItem(st.exportHistorySlots[k], k);
    if (!st.importHistorySlots[k].isEmpty()) addImportHistoryItem(st.importHistorySlots[k], k);
  }

  // 13: window texts.
  switch (st.languageIndex) {
    case 1: TranslateToEnglish(); break;
    case 2: TranslateToItalian(); break;
    default: TranslateToFrench(); break;
  }

  // 15: the page of the request (the import preview of step 14 comes with
  // the import page).
  openRequestedPage();
  currentPage_ = PageControl1->currentIndex();

  // 16-18: the year list, today's year selected, the pictures of the year
  // folder and its collections.
  fillYearList(today.year());

  // 19: the import page, the flags.
  TabSheet2->ResetImportPage();
  st.archiveModified = 0;

  Timer1->start();
}
// The Images folder listed as the provisional source of "Exportation", its
// first picture shown.
void TForm1::listImagesAsSource() {
  const QString images = imagesFolder(st);
  st.listedFolderPrefix = images + QLatin1Char('/');
  st.listedFolderPath = images;
  if (enter(images)) {
    listImportSourceFiles(st, images);
    listFolderFiles(st, images);
  } else {
    st.importSourceTable.clear();
    st.folderFileTable.clear();
  }
  for (QString& name : st.folderFileTable) name.prepend(st.listedFolderPrefix);
  enter(st.workFolder);
  ExportPage& e = *TabSheet1;
  e.Label20->setText(QString::number(st.folderFileTable.size()));
  e.CheckListBox3->clear();
  if (st.folderFileTable.size() > 1) {
    for (const QString& path : st.folderFileTable) addCheckable(e.CheckListBox3, path, false);
    const QString first = st.folderFileTable.first();
    const QString lower = fileNamePart(first).toLower();
    if (lower.contains(QLatin1String("jpg")) || lower.contains(QLatin1String("bmp"))) {
      e.CheckListBox3->setCurrentRow(0);
      if (QFileInfo(first).isFile()) {
        e.Image3->loadFile(first);
        st.currentPicture = e.Image3->picture();
        e.ShowPictureType();
      }
    }
  }
}

// The page the request asks for; a given file starts a new collection.
void TForm1::openRequestedPage() {
  ExportPage& e = *TabSheet1;
  switch (st.request.StartMode) {
    case 1:
      PageControl1->setCurrentWidget(TabSheet2);
      break;
    case 4: {
      PageControl1->setCurrentWidget(TabSheet1);
      const QString given = plat::getField(st.request.FilePath);
      if (given.size() > 5) {
        // The name waits for the first addition to be checked; the host's
        // file is taken by its plain name from the Images folder only.
        e.Edit1->setText(archiveNameFromClock(plat::now()));
        st.nameAccepted = 0;
        st.archiveName.clear();
        if (plat::isSafeName(given)) {
          st.currentArchivePath = given;
          e.PreloadGivenFile();
        }
        enter(st.workFolder);
      }
      break;
    }
    default:
      PageControl1->setCurrentWidget(TabSheet1);
      break;
  }
}

// The year list with `thisYear` selected, then the pictures of the year
// folder and its collections.
void TForm1::fillYearList(int thisYear) {
  ExportPage& e = *TabSheet1;
  const QStringList years = yearItems(thisYear);
  e.ComboBox2->addItems(years);
  Edit14->setText(QString::number(thisYear));
  e.ComboBox2->setCurrentIndex(static_cast<int>(years.indexOf(Edit14->text().left(4))));
  st.currentYearIndex = e.ComboBox2->currentIndex();
  st.exportYear = Edit14->text();

  // 17-18: the pictures of the year folder and its collections.
  const QString yearPath = yearFolder(st, st.exportYear);
  st.listedFolderPrefix = yearPath + QLatin1Char('/');
  if (enter(yearPath)) {
    listImportSourceFiles(st, yearPath);
    listImageBitmaps(st, yearPath);
  } else {
    st.importSourceTable.clear();
    st.bitmapListTable.clear();
  }
  e.Label20->setText(QString::number(st.bitmapListTable.size()));
  e.CheckListBox3->clear();
  if (!st.bitmapListTable.isEmpty()) {
    e.CheckListBox3->addItems(st.bitmapListTable);
    listCollectionSubfolders(st, yearPath);
    e.ComboBox5->clear();
    e.ComboBox5->addItem(QStringLiteral("Utilisateur"));
    if (!st.collectionTable.isEmpty()) {
      TabSheet2->Label33->setText(QString::number(st.collectionTable.size()));
      e.ComboBox5->addItems(st.collectionTable);
      e.ComboBox5->setCurrentIndex(0);
      e.ComboBox5Change();
    } else {
      // "Utilisateur" alone stays unselected (a combo selects the first item
      // it is given).
      e.ComboBox5->setCurrentIndex(-1);
    }
  }
  enter(st.workFolder);
}


void TForm1::TabSheet1Show() {
  setWindowTitle(plat::localText(texts::kExportCaption, st.languageIndex));
  ExportPage& e = *TabSheet1;
  if (!nameIsAccepted(st)) e.Edit1->clear();
  e.startNewCollection();
  st.archiveModified = 0;
  e.ComboBox2Change();
  if (e.ComboBox5->count() > 0) e.ComboBox5->setCurrentIndex(0);
  e.ComboBox5Change();
}

void TForm1::TabSheet2Show() {
  setWindowTitle(plat::localText(texts::kImportCaption, st.languageIndex));
  TabSheet2->CheckListBox2->clear();
  TabSheet2->Label1->setText(QStringLiteral("..."));
  TabSheet2->Label12->setText(QStringLiteral("..."));
  TabSheet2->Label16->setText(QStringLiteral("0"));
  TabSheet1->startNewCollection();
  if (!nameIsAccepted(st)) TabSheet1->Edit1->clear();
}

void TForm1::TabSheet1Exit() {
  enter(st.workFolder);
  rebuildRecalledArchive();
  offerArchiveCreation();
  st.archiveModified = 0;
}

void TForm1::Sortie1Click() {
  enter(st.workFolder);
  closeWindow();
}

void TForm1::SpeedButton111Click() {
  enter(st.workFolder);
  // A recalled archive that could not be rebuilt keeps the window open.
  if (!rebuildRecalledArchive()) return;
  offerArchiveCreation();
  closeWindow();
}

void TForm1::Timer1Timer() {
  ExportPage& e = *TabSheet1;
  ImportPage& i = *TabSheet2;
  e.SpeedButton24->setEnabled(st.archiveReady == 1);
  if (e.CheckListBox3->count() > 0 && e.CheckListBox3->currentRow() < 0) e.CheckListBox3->setCurrentRow(0);
  const bool archiveHasItems = e.CheckListBox1->count() > 0;
  if (archiveHasItems && st.stagingDisabled == 1 && st.archiveCreated == 0) {
    e.SpeedButton6->setEnabled(true);
    if (e.CheckListBox1->currentRow() < 0) e.CheckListBox1->setCurrentRow(0);
    e.Label22->setText(QString::number(e.CheckListBox1->count()));
  } else {
    e.SpeedButton6->setEnabled(false);
  }
  if (archiveHasItems && st.stagingDisabled == 0) {
    if (e.CheckListBox1->currentRow() < 0) e.CheckListBox1->setCurrentRow(0);
    e.Label22->setText(QString::number(e.CheckListBox1->count()));
  }
  const bool sourceSelection = e.CheckListBox3->currentRow() >= 0;
  e.SpeedButton4->setEnabled(sourceSelection);
  e.SpeedButton5->setEnabled(sourceSelection);
  const bool archiveSelection = e.CheckListBox1->currentRow() >= 0;
  e.SpeedButton21->setEnabled(archiveSelection);
  e.SpeedButton7->setEnabled(archiveSelection);
  if (i.CheckListBox2->currentRow() < 0) i.SpeedButton2->setEnabled(false);
  if (i.CheckListBox2->count() > 0 && i.CheckListBox2->currentRow() < 0) i.CheckListBox2->setCurrentRow(0);
}

void TForm1::formClose() {
  Timer1->stop();
  enter(st.workFolder);
}

}  // namespace rendalox
