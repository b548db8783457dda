#include "libs/rendal/form1.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "libs/exchange/controls.h"
#include "libs/kit/picture_box.h"
#include "libs/rendal/design.h"
#include "libs/rendal/export_archive.h"
#include "libs/rendal/export_page.h"
#include "libs/rendal/import_page.h"
#include "libs/rendal/listings.h"
#include "libs/rendal/state.h"
#include "libs/rendal/texts.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/object_names.h"
#include "platform/qt_language.h"
#include "platform/paths.h"

namespace rendal {
namespace {

using design::kPreviewHeight;
using design::kPreviewWidth;
using design::containsAnyOf;
using design::enableItemButtons;
using design::named;
using exchange::action;

// The width over which a list scrolls sideways.
void setScrollExtent(QListWidget* list, int pixels) { list->setProperty("scrollExtent", pixels); }

}  // namespace

TForm1::TForm1(State& s, QWidget* parent) : PagedFrame(s, parent) {
  buildDesign();
  construct();
}

TForm1::~TForm1() = default;

void TForm1::buildDesign() {
  setObjectName(QStringLiteral("TForm1"));
  setWindowTitle(QStringLiteral("Rendal"));

  buildMenus();
  Paramtre1 = action(this, Aide1, "Paramtre1", QStringLiteral("Paramètre"));

  // The page control fills the design surface below the menu.
  QWidget* surface = buildPages("Edit2", Edit2);
  setDesign(MainMenu1, surface, QSize(kDesignWidth, kDesignHeight));
  buildTimer(500);

  plat::onTriggered(Nouvellearchive1, [this] { TabSheet1->SpeedButton19Click(); });
  plat::onTriggered(Paramtre1, [this] { Paramtre1Click(); });
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
    if (isVisible()) runPageShow(index);
  });
}

void TForm1::construct() {
  // The request, the clients file, both histories; the language comes last.
  st.workFolder = plat::currentFolder();
  readExchangeRecord(st);
  enter(st.workFolder);
  readClientsFile(st);
  const QDate today = plat::today();
  loadExportHistory(st);
  loadImportHistory(st);

  setGeometry(0, 0, kDesignWidth, kDesignHeight);

  plat::makeFolder(exportArchivesFolder(st));
  plat::makeFolder(receivedArchivesFolder(st));

  fillYearLists(today.year());

  listProvisionalSources();

  TabSheet1->ComboBox2->setCurrentIndex(st.currentYearIndex);
  TabSheet1->ComboBox2Change();

  for (QListWidget* l : {TabSheet1->CheckListBox3, TabSheet1->CheckListBox1, TabSheet2->CheckListBox2, TabSheet2->ListBox1}) setScrollExtent(l, 400);

  // The received-archive scratch folder of this year starts empty.
  const QString temp = receivedTempFolder(st, today.year());
  if (enter(temp)) clearScratchFolder(st, temp);
  TabSheet2->CheckListBox2->clear();
  enter(st.workFolder);

  st.currentPicture = QImage();

  for (int k = 0; k < kHistorySlots; ++k)
    if (!st.importHistorySlots[k].isEmpty()) addImportHistoryItem(st.importHistorySlots[k], k);

  readLanguageFile(st);
  switch (st.languageIndex) {
    case 0: TranslateToFrench(); break;
    case 1: TranslateToEnglish(); break;
    case 2: TranslateToItalian(); break;
    default: break;
  }

  TabSheet2->Image1->setBlank(kPreviewWidth, kPreviewHeight);
  TabSheet2->Image2->setBlank(kPreviewWidth, kPreviewHeight);
  TabSheet1->Edit1->clear();

  openRequestedPage();

  fillImportCollections();

  TabSheet2->ComboBox5->setCurrentIndex(-1);
  TabSheet2->Label76->setText(QStringLiteral("..."));

  Timer1->start();
}
// Years: today's year is the last item of both lists and is selected.
void TForm1::fillYearLists(int thisYear) {
  const QString year = QString::number(thisYear);
  const QStringList years = yearItems(thisYear);
  TabSheet2->ComboBox3->addItems(years);
  TabSheet1->ComboBox2->addItems(years);
  Edit14->setText(year);
  TabSheet2->ComboBox3->setCurrentIndex(years.indexOf(year.left(4)));
  st.currentYearIndex = TabSheet2->ComboBox3->currentIndex();
  TabSheet1->ComboBox2->setCurrentIndex(st.currentYearIndex);
  st.exportYear = st.importYear = Edit14->text();
}

// The provisional export source: the pictures of the year folder.
void TForm1::listProvisionalSources() {
  const QString exportFolder = yearFolder(st, st.exportYear);
  enter(exportFolder);
  st.listedFolderPrefix = QStringLiteral("Images/") + st.exportYear + QLatin1Char('/');
  st.listedFolderPath = exportFolder;
  st.exportSourceFolder = exportFolder;
  listImportSourceFiles(st, exportFolder);
  listImageBitmaps(st, exportFolder);
  enter(st.workFolder);
  TabSheet1->Label20->setText(QString::number(st.bitmapListTable.size()));
  TabSheet1->CheckListBox3->clear();
  if (!st.bitmapListTable.isEmpty()) {
    // Added as the program's items: no check click counts them.
    for (const QString& name : st.bitmapListTable) exchange::addCheckable(TabSheet1->CheckListBox3, name, false);
    TabSheet1->CheckListBox3->setCurrentRow(0);
    TabSheet1->CheckListBox3Click();
  }
}

// The page the request asks for; a given file starts a new archive.
void TForm1::openRequestedPage() {
  switch (st.request.StartMode) {
    case 1:
      PageControl1->setCurrentWidget(TabSheet2);
      break;
    case 2:
      PageControl1->setCurrentWidget(TabSheet1);
      break;
    case 4: {
      PageControl1->setCurrentWidget(TabSheet1);
      const QString given = plat::getField(st.request.FilePath);
      if (given.size() > 5) {
        const QString name = archiveNameFromClock(plat::now());
        TabSheet1->Edit1->setText(name);
        TabSheet1->Label4->setText(name);
        st.nameAccepted = 0;
        // Only the file name is taken; the file is looked for in the
        // picture library, never through a path the request names.
        const QString file = fileNamePart(given);
        if (plat::isSafeName(file)) {
          st.currentArchivePath = file;
          TabSheet1->PreloadGivenFile();
        }
      }
      break;
    }
    default:
      break;
  }
}

// The collections of the import year, offered on both pages, and the files
// of the import year's folder.
void TForm1::fillImportCollections() {
  const QString importFolder = yearFolder(st, st.importYear);
  enter(importFolder);
  listCollectionSubfolders(st, importFolder);
  TabSheet2->ComboBox5->clear();
  TabSheet1->ComboBox1->clear();
  TabSheet2->ComboBox5->addItem(QStringLiteral("Utilisateur"));
  TabSheet1->ComboBox1->addItem(QStringLiteral("Utilisateur"));
  TabSheet2->ComboBox5->addItems(st.collectionTable);
  TabSheet1->ComboBox1->addItems(st.collectionTable);
  if (!st.collectionTable.isEmpty()) {
    TabSheet2->ComboBox5->setCurrentIndex(0);
    TabSheet1->ComboBox1->setCurrentIndex(0);
    TabSheet2->ComboBox5Change();
  } else {
    // "Utilisateur" alone stays unselected in the export list (a combo
    // selects the first item it is given); the import list is left without
    // a selection below in any case.
    TabSheet1->ComboBox1->setCurrentIndex(-1);
  }

  enter(importFolder);
  listFolderFiles(st, importFolder);
  TabSheet2->Label18->setText(QString::number(st.folderFileTable.size()));
  TabSheet2->ListBox1->clear();
  TabSheet2->ListBox1->addItems(st.folderFileTable);
}


void TForm1::TabSheet1Show() {
  if (st.languageIndex >= 0 && st.languageIndex <= 2)
    setWindowTitle(plat::localText(texts::kExportCaption, st.languageIndex));
}

void TForm1::TabSheet2Show() {
  if (st.languageIndex >= 0 && st.languageIndex <= 2)
    setWindowTitle(plat::localText(texts::kImportCaption, st.languageIndex));
  TabSheet2->CheckListBox2->clear();
  TabSheet2->Label1->setText(QStringLiteral("..."));
  TabSheet2->Label12->setText(QStringLiteral("..."));
  TabSheet2->Label16->setText(QStringLiteral("0"));
  TabSheet2->ChooseImageDestination();
}

void TForm1::Sortie1Click() {
  enter(st.workFolder);
  saveHistories();
  closeWindow();
}

void TForm1::SpeedButton111Click() {
  enter(st.workFolder);
  saveHistories();
  // A recalled archive that could not be rebuilt keeps the window open.
  if (!rebuildRecalledArchive()) return;
  offerArchiveCreation();
  closeWindow();
}

void TForm1::Timer1Timer() {
  ExportPage& e = *TabSheet1;
  ImportPage& i = *TabSheet2;
  const bool destinationChosen = i.ListBox1->count() > 0 && i.ListBox1->currentRow() >= 0;
  if (i.SpeedButton51 && i.SpeedButton52) {
    bool rotatable = false;
    if (destinationChosen)
      rotatable = !containsAnyOf(fileNamePart(i.ListBox1->currentItem()->text()).toLower(),
                                 {"avi", "mpg", "wmv", "mov", "raw", "gif", "tif"});
    i.SpeedButton51->setEnabled(rotatable);
    i.SpeedButton52->setEnabled(rotatable);
  }
  i.SpeedButton20->setEnabled(destinationChosen);
  e.SpeedButton24->setEnabled(st.archiveReady == 1);
  if (e.CheckListBox3->count() > 0 && e.CheckListBox3->currentRow() < 0) e.CheckListBox3->setCurrentRow(0);

  const bool archiveHasItems = e.CheckListBox1->count() > 0;
  e.SpeedButton6->setEnabled(archiveHasItems && st.stagingDisabled == 0 && nameIsAccepted(st));
  if (archiveHasItems && st.stagingDisabled == 0) {
    if (e.CheckListBox1->currentRow() < 0) e.CheckListBox1->setCurrentRow(0);
    e.Label22->setText(QString::number(e.CheckListBox1->count()));
  }
  const bool archiveSelection = e.CheckListBox1->currentRow() >= 0;
  e.SpeedButton21->setEnabled(archiveSelection);
  e.SpeedButton7->setEnabled(archiveSelection);
  i.SpeedButton27->setEnabled(i.ListBox1->currentRow() >= 0);

  const bool importSelection = i.CheckListBox2->currentRow() >= 0;
  enableItemButtons(i.SpeedButton2, i.SpeedButton1, importSelection, st.checkedSourceCount);

  const bool sourceSelection = e.CheckListBox3->currentRow() >= 0;
  enableItemButtons(e.SpeedButton4, e.SpeedButton5, sourceSelection, st.exportSourceCount);
  if (i.CheckListBox2->count() > 0 && !importSelection) i.CheckListBox2->setCurrentRow(0);
}

void TForm1::formClose() {
  Timer1->stop();
  enter(st.workFolder);
  saveHistories();
}

// Both histories are written whole; a file that could not be written keeps
// what it held and the user is told once, however many ways out save them.
void TForm1::saveHistories() {
  QStringList failed;
  if (!saveExportHistory(st)) failed.append(QStringLiteral("rendal.inf"));
  if (!saveImportHistory(st)) failed.append(QStringLiteral("rendal1.inf"));
  if (failed.isEmpty() || historyFailureTold_) return;
  historyFailureTold_ = true;
  plat::inform(plat::localText(texts::kVardelisMessageTitle, st.languageIndex),
               plat::localText(texts::kHistoryNotWritten, st.languageIndex).arg(failed.join(QStringLiteral(", "))),
               plat::Icon::Warning);
}

}  // namespace rendal
