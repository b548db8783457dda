// The years-and-collections page: the year change, the collection click and
// the collection folder commands (create, rename, delete, deeper search).
#include <QAction>
#include <QComboBox>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <limits>

#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "main/folders.h"
#include "main/form1.h"
#include "measures/measures_state.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "program/state_reset.h"
#include "projects/browser_panel.h"
#include "projects/collection_folders.h"
#include "projects/collections_panel.h"
#include "projects/project_browser.h"
#include "projects/project_save.h"
#include "projects/projects_state.h"
#include "projects/workspace_state.h"
#include "texts/aux_windows.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

// Drives the years and collections page. Choosing a year records it in YearFolder, lists its
// folders and fills ListBox3 and ComboBox10, two lists that must keep the same order because rows
// are copied between them by index. Row 0 stands for the year folder itself, the others for its
// collections. A click on a row moves ComboBox10, rebuilds the project browser and empties the
// window's figure. Creating, renaming and deleting a collection change the disk first and the
// lists afterwards. The process's current folder is shared state that these steps keep moving, so
// each sets it again before relying on it.
QString TalvenFolder() { return WorkspaceFolder + QStringLiteral("/Talven"); }
// Read from the YearFolder record at each call, so the path follows SelectYear at once. With the
// workspace "D:/Work" and the year "2024" it gives "D:/Work/Talven/2024".
QString YearPath() { return TalvenFolder() + QLatin1Char('/') + plat::getField(YearFolder); }

}  // namespace

// The collections and browser panels must be built before this runs, as their buttons are used
// unchecked; the two menu actions are looked up by name and skipped when absent.
void TForm1::bindCollectionHandlers() {
  CollectionsPanel& c = *collections_;
  plat::onComboChange(c.ComboBox7, [this] { ComboBox7Change(); });
  // The button runs the year change again for the year already shown, with no need to pick another
  // one first.
  plat::onClick(c.SpeedButton1, [this] { ComboBox7Change(); });
  plat::onClick(c.SpeedButton11, [this] { SpeedButton11Click(); });
  plat::onClick(c.SpeedButton9, [this] { SpeedButton9Click(); });
  plat::onClick(c.SpeedButton10, [this] { SpeedButton10Click(); });
  plat::onClick(c.SpeedButton36, [this] { SpeedButton36Click(); });
  if (auto* rename = controls().get<QAction>("Renommerlacollection10")) plat::onTriggered(rename, [this] { SpeedButton9Click(); });
  if (auto* remove = controls().get<QAction>("Supprimerlacollection1")) plat::onTriggered(remove, [this] { SpeedButton10Click(); });

  BrowserPanel& b = *browser_;
  plat::onClick(b.SpeedButton400, [this] { SpeedButton400Click(); });
  plat::onClick(b.SpeedButton300, [this] { SpeedButton300Click(); });
  plat::onClick(b.SpeedButton200, [this] { SpeedButton200Click(); });
  plat::onClick(b.sSpeedButton14, [this] { sSpeedButton14Click(); });
  for (int page : {MenPage, WomenPage, ChildPage}) {
    // The three pages share one delete handler, which works on the last selected project file and
    // not on the page whose button was pressed.
    plat::onClick(b.pages[page].remove, [this] { sSpeedButton79000Click(); });
    if (page == WomenPage)
      plat::onClick(b.pages[page].refresh, [this] {
        sSpeedButton32Click();
        RefreshCollectionBrowser();
      });
    else
      plat::onClick(b.pages[page].refresh, [this] { RefreshCollectionBrowser(); });
  }
  // The personal/model switch refreshes the browser through the new-project
  // tab's radio pair, which it is tied to (buildLifecycle).
}

// ---- Years ----------------------------------------------------------------------------

void TForm1::ComboBox7Change() {
  CollectionsPanel& c = *collections_;
  // YearFolder still holds the former year here, although ComboBox7 already shows the new one. A
  // modified project is therefore saved with the former year's folder as the current one.
  plat::setCurrentFolder(YearPath());
  if (ProjectModified == 1) Sauver1Click();
  c.ListBox3->update();

  // The counters go to zero before the captions are rewritten, because UpdateBrowserTabCaptions
  // reads them.
  MenProjectCount = WomenProjectCount = ChildProjectCount = BaseProjectCount = 0;
  FreeProjectThumbnails();
  UpdateBrowserTabCaptions();
  browser_->pages[BasePage].count->setText(QStringLiteral("00"));

  plat::setCurrentFolder(TalvenFolder());
  TodayDate = plat::today();
  // This shows today's year for the moment; SelectYear replaces it with the chosen one when the
  // change goes through.
  c.Edit14->setText(QString::number(TodayDate.year()));

  // A later year is refused: in 2024, choosing 2025 shows the message and puts both year lists
  // back to YearIndex. The project has been saved and the browser emptied by then, and YearFolder
  // is unchanged.
  if (YearIsInFuture(c.ComboBox7->currentText(), TodayDate.year())) {
    plat::inform(plat::localText({"Information de Vardelis", "Information of Vardelis", "Notizia di Vardelis",
                                  " Informationen von Vardelis", " Información de Vardelis"},
                                 LanguageIndex),
                 plat::localText({"Année postérieure à l'année en cours (non accessible),\nsélectionner l'année en "
                                  "cours ou antérieure. ",
                                  "Posterior year at the year in progress (non accessible),\nto select the year in "
                                  "progress or previous. ",
                                  "Anno posteriore all'anno in corso (non accessibile),\nselezionare l'anno in corso o "
                                  "anteriore.",
                                  "Hinter Jahr beim Jahr im Gange (nicht zugänglich), \n um das Jahr im Gange "
                                  "auszuwählen oder vorausgehend. ",
                                  "El año posterior al año en marcha (el non accesible), \n para seleccionar el año en "
                                  "marcha o antes de. "},
                                 LanguageIndex));
    if (plat::inRange(YearIndex, c.ComboBox7->count())) c.ComboBox7->setCurrentIndex(YearIndex);
    if (plat::inRange(YearIndex, c.ComboBox6->count())) c.ComboBox6->setCurrentIndex(YearIndex);
    return;
  }

  const int index = c.ComboBox7->currentIndex();
  // The index is copied from one year list to the other, so both must hold the same years in the
  // same order. The search below reads the year from ComboBox6, while SelectYear reads it from
  // ComboBox7.
  if (plat::inRange(index, c.ComboBox6->count())) c.ComboBox6->setCurrentIndex(index);
  plat::setCurrentFolder(TalvenFolder());
  ScanYearFolders();
  plat::putField(SelectedYearText, c.ComboBox6->currentText());
  // The text is read back from the record so that the search uses exactly what the field holds.
  const QString selected = plat::getField(SelectedYearText);
  if (YearFolderCount == 0) return;

  // The year has a folder on disk: it is selected straight away and the caption says that no
  // collection is chosen.
  if (!MatchingYearFolder(YearFolderNames, selected).isEmpty()) {
    SelectYear();
    c.Label74->setText(plat::localText({"Aucune", "No", "Nessuna", "Nein", "No"}, LanguageIndex));
    return;
  }
  const plat::Answer answer = plat::ask(
      plat::localText({"Message de Vardelis", "Message of Vardelis", "Messaggio di Vardelis", " Mitteilung von Vardelis",
                       "mensaje de Vardelis"},
                      LanguageIndex),
      plat::localText({"Année sélectionnée non trouvée !\nVoulez vous la créer ?",
                       "Year selected non found! \n  Want to create it to you ? ",
                       "Anno selezionato non trovato! \n Volete crearla ?",
                       "Jahr wählte aus nicht finden Sie! \n Woll Sie es zu Ihnen schaffen? ",
                       "Año seleccionó non encontrado! \n Quiera crearlo a usted? "},
                      LanguageIndex),
      plat::Buttons::YesNo);
  if (answer == plat::Answer::Yes) {
    CreateYearFolder();
  } else if (plat::inRange(YearIndex, c.ComboBox7->count())) {
    // On a refusal both lists return to the former year, so that the SelectYear below, which reads
    // ComboBox7, reloads that year instead of the one without a folder.
    c.ComboBox7->setCurrentIndex(YearIndex);
    c.ComboBox6->setCurrentIndex(YearIndex);
  }
  SelectYear();
  // The captions show the first entry of the refilled list, or nothing when the list is empty.
  const QString first = c.ListBox3->count() > 0 ? c.ListBox3->item(0)->text() : QString();
  c.Label74->setText(first);
  c.Label54->setText(first);
  c.Label54->setAlignment(Qt::AlignLeft);
}

// Takes the year from SelectedYearText, which ComboBox7Change must have filled beforehand.
void TForm1::CreateYearFolder() {
  const QString year = plat::getField(SelectedYearText);
  // The year is added to ComboBox6 when its folder was made and the list doesn't hold it yet,
  // which avoids a duplicate entry.
  if (MakeYearFolder(TalvenFolder(), year) && collections_->ComboBox6->findText(year) < 0)
    collections_->ComboBox6->addItem(year);
  plat::inform(year, plat::localText({"Année créée", "Year created.", "Anno creato.", "Jahr schuf.", "Año creó."},
                                     LanguageIndex));
  if (collections_->ListBox3->count() > 0) collections_->ListBox3->setCurrentRow(0);
}

// Reads the year folders from disk without a limit on their number. YearFolderNames takes the
// whole list, while YearFolderList is filled under FolderListCapacity; YearFolderCount comes from
// the whole list, so it is no bound for YearFolderList. The current folder is WorkspaceFolder on
// return, whatever the caller had set.
void TForm1::ScanYearFolders() {
  const QStringList names = CollectionEntries(TalvenFolder(), std::numeric_limits<int>::max());
  YearFolderNames = names;
  StoreNames(YearFolderList, FolderListCapacity, names);
  // A scan that finds nothing empties YearFolderNames but keeps the former count.
  if (!names.isEmpty()) YearFolderCount = int(names.size());
  plat::setCurrentFolder(WorkspaceFolder);
}

void TForm1::SelectYear() {
  CollectionsPanel& c = *collections_;
  const QString year = c.ComboBox7->currentText();
  // A text that can't serve as a folder name ends the selection here, with YearFolder and the
  // collection lists as they were.
  if (!plat::isSafeName(year)) return;
  c.Edit14->setText(year);
  // The record must be written before YearPath is used below, or the former year's collections
  // would be listed.
  plat::putField(YearFolder, year);
  c.Label3->setText(year);
  plat::setCurrentFolder(YearPath());
  ListCollectionFolders();
  fillCollectionLists();
  // Both lists start on the year folder itself. Having the same index, they make ListBox3Click
  // ignore a click on that first row.
  c.ComboBox10->setCurrentIndex(0);
  c.ListBox3->setCurrentRow(0);
}

// ---- The collection click ------------------------------------------------------------

void TForm1::ListBox3Click() {
  QListWidget* ListBox3 = collections_->ListBox3;
  QComboBox* ComboBox10 = collections_->ComboBox10;
  // ComboBox10 holds the previous choice until it is moved further down, so equal indexes mean
  // that the collection is already shown and nothing is saved, rebuilt or emptied.
  if (ListBox3->currentRow() == ComboBox10->currentIndex()) return;
  sPanel14->setFixedWidth(317);
  // The save question can let events through while it waits, so a second click arriving meanwhile
  // is turned away.
  if (CollectionClickBusy == 1) return;
  CollectionClickBusy = 1;
  // Cancel in the save question ends the click; the next one must run.
  struct Busy {
    // The destructor clears the flag on every way out, an exception included.
    ~Busy() { CollectionClickBusy = 0; }
  } busy;
  // The page is chosen before the listing, which reads the active page to pick the names it shows.
  browser_->setActivePage(WomenPage);

  MenProjectCount = WomenProjectCount = ChildProjectCount = BaseProjectCount = 0;
  if (ListBox3->currentRow() < 0 && ListBox3->count() > 0) ListBox3->setCurrentRow(0);
  // A modified project is saved (or given up) before the figure is emptied.
  if (ProjectModified == 1) SaveProjectIfModified();
  const int index = ListBox3->currentRow();
  // ComboBox10 must follow before ShowCollection runs, because the browser takes its folder from
  // there. Clicking row 3 gives index 3 and lists that collection; without this step the former
  // one would be listed again.
  if (plat::inRange(index, ComboBox10->count())) ComboBox10->setCurrentIndex(index);
  collections_->showChosenCollection(ListBox3->currentItem() ? ListBox3->currentItem()->text() : QString());

  // For row 0 ShowCollection doesn't rebuild the browser, so this call is what removes the former
  // collection's thumbnails.
  FreeProjectThumbnails();
  ShowCollection();
  // Runs after ShowCollection so that the captions carry the counts of the new listing.
  UpdateBrowserTabCaptions(true);
  CollectionClickBusy = 0;

  // The window is emptied as a new project empties it: nothing of the
  // previous project is left to be saved under another name. The
  // measurement table is a file of its own and stays loaded, unsaved rows
  // and all, for its own save (the user's, the next project's or the
  // shutdown's).
  ResetAllState(StateReset::NewProject);
  // The tool, the cursor and the canvas belong to the window and are put back by hand to match the
  // emptied figure.
  ToolMode = ToolNone;
  Image1->setCursor(Qt::PointingHandCursor);
  Image1->canvas().release();
  Image1->update();
  sPanel7->hide();
  // What the window shows follows the emptied state.
  showNoPlansOrBustViews();
  controls().setEnabled("sSpeedButton26", true);

  collections_->enableCollectionCommands();
}

// Shows the collection chosen in ComboBox10, which the caller must have moved first. Without a
// project file to draw it just rebuilds the browser; otherwise it also draws that project's
// miniature and puts its name back at the end.
void TForm1::ShowCollection() {
  CollectionsPanel& c = *collections_;
  BrowserPanel& b = *browser_;
  ProjectNameBeforeBrowse = ProjectFileName;
  b.CheckBox4->setEnabled(false);
  ToolMode = ToolNone;
  Image1->setCursor(Qt::PointingHandCursor);
  ScrollBar1->hide();
  ScrollBar2->hide();
  Image1->canvas().release();

  // The collection's browser; the first collection (the year folder) shows
  // none.
  const QString chosen = c.ComboBox10->currentText();
  c.Edit1->setText(chosen);
  c.Label76->setText(chosen);
  c.Label74->setText(chosen);
  QString openProject = ProjectFileName;
  // A relative project name is looked for in the collection now chosen, not in the one it was
  // opened from. With "dress.kvr" open and "Summer" clicked, the file tested is "Summer/dress.kvr"
  // in the year folder. An absolute name is used as it is.
  if (!openProject.isEmpty() && QFileInfo(openProject).isRelative())
    openProject = YearPath() + (c.ComboBox10->currentIndex() > 0 ? QLatin1Char('/') + chosen : QString()) +
                  QLatin1Char('/') + openProject;
  const bool rebuild = c.ListBox3->currentRow() != 0;
  if (ProjectFileName.isEmpty() || !QFileInfo(openProject).isFile()) {
    // No miniature to draw: from the work folder, the browser of a
    // collection is rebuilt and leaves the collection's folder current.
    plat::setCurrentFolder(WorkspaceFolder);
    if (rebuild) RefreshCollectionBrowser();
    return;
  }
  b.CheckBox4->setChecked(false);
  // The listing writes a count only when it is above zero, so a page without projects keeps this
  // "0"; the page WomenPage is the exception, as the listing first sets it to "00".
  for (int page : {WomenPage, MenPage, ChildPage}) b.pages[page].count->setText(QStringLiteral("0"));
  if (rebuild) RefreshCollectionBrowser();
  // ListBox3Click has settled the changes before this point, so the mark is cleared and they
  // aren't offered for saving again.
  ProjectModified = 0;
  // The path was completed before the browser moved the current folder, so the miniature doesn't
  // depend on where the listing ended.
  DrawProjectMiniature(openProject);
  ScrollBar1->setValue(0);
  ScrollBar2->setValue(0);
  // Label4 and Label5 keep the canvas size in centimetres, as every other
  // command shows it: its pixel counts there would misstate it.
  ProjectFileName = ProjectNameBeforeBrowse;
  ProjectFolderName = ProjectFileName;
  plat::setCurrentFolder(WorkspaceFolder);
}

// ---- Collection folders --------------------------------------------------------------

void TForm1::SpeedButton11Click() {
  // Creates the folder first and touches the lists only once it exists. A refused name gets a
  // message, while a folder that can't be made ends the command with the lists unchanged.
  CollectionsPanel& c = *collections_;
  const QString name = c.Edit2->text();
  const NameRefusal refusal = CheckNewCollectionName(name, YearPath(), LanguageIndex);
  if (refusal.refused()) {
    plat::inform(refusal.title, refusal.text);
    return;
  }
  if (!plat::makeFolder(YearPath() + QLatin1Char('/') + name)) return;
  // The name goes to the end of both lists, which keeps their indexes equal.
  c.ComboBox10->addItem(name);
  c.ListBox3->addItem(name);
  c.ListBox3->setCurrentRow(c.ListBox3->count() - 1);
  // Selecting a row from code isn't a click, so the handler is called directly. ComboBox10 is
  // still on the former collection, say 2, while the new row is 4; the indexes differ and the
  // click runs in full.
  ListBox3Click();
}

namespace {

void InformNoCollection() {
  plat::inform(plat::localText({"Message de ORMISCA", "Message of ORMISCA"}, LanguageIndex),
               plat::localText({"Aucun classeur n'est sélectionné dans la liste ?\n",
                                "Is no folder selected in the list? \n "},
                               LanguageIndex));
}

}  // namespace

// First half of a rename: it opens the panel with the current name, and SpeedButton36Click carries
// the rename out. The year's own row 0 passes here but is refused there.
void TForm1::SpeedButton9Click() {
  QListWidgetItem* item = collections_->ListBox3->currentItem();
  if (!item || collections_->ListBox3->currentRow() < 0) {
    InformNoCollection();
    return;
  }
  collections_->openRenamePanel(item->text());
}

void TForm1::SpeedButton36Click() {
  CollectionsPanel& c = *collections_;
  QListWidgetItem* item = c.ListBox3->currentItem();
  if (!item || c.ListBox3->currentRow() <= 0) {
    InformNoCollection();
    return;
  }
  // The name is copied now because the list is refilled below, after which the item may no longer
  // exist.
  const QString from = item->text();
  const QString to = c.Edit15->text();
  const NameRefusal refusal = CheckRenamedCollectionName(to, YearPath(), LanguageIndex);
  if (refusal.refused()) {
    plat::inform(refusal.title, refusal.text);
    return;
  }
  const QString yearPath = YearPath();
  // Windows doesn't rename a folder that is a process's current one, so the program leaves the
  // collection first.
  plat::setCurrentFolder(WorkspaceFolder);
  c.ListBox3->setCurrentRow(0);
  const bool renamed = RenameCollectionFolder(yearPath, from, to);
  c.Panel5->hide();
  // Reloads the year and its collections from disk whether or not the rename worked; the outcome
  // was kept in a variable and is told afterwards.
  ComboBox7Change();
  if (renamed)
    plat::inform(plat::localText({"Information de TALVEN", " Information of TALVEN"}, LanguageIndex),
                 plat::localText({"Classeur renommé avec succès.\n", "Folder named with success. \n "}, LanguageIndex));
  else
    plat::inform(QStringLiteral(" Information of TALVEN"), QStringLiteral("This action failed! \n "));
}

void TForm1::SpeedButton10Click() {
  CollectionsPanel& c = *collections_;
  // Both collection commands are switched off on every exit: no selection, a refusal in the
  // question, a failure or a success.
  struct Disable {
    CollectionsPanel& c;
    ~Disable() {
      c.SpeedButton10->setEnabled(false);
      c.SpeedButton9->setEnabled(false);
    }
  } disable{c};
  QListWidgetItem* item = c.ListBox3->currentItem();
  // Row 0 is the year folder and not a collection, so deleting it is refused like an empty
  // selection.
  if (!item || c.ListBox3->currentRow() <= 0) {
    plat::inform(QStringLiteral("Message de ORMISCA"), QStringLiteral("Aucun classeur n'est sélectionné dans la liste ?\n"));
    return;
  }
  const QString name = item->text();
  const plat::Answer answer = plat::ask(
      name,
      plat::localText({"Etes vous sûre de vouloir supprimer ce dossier\navec tous les documents (dessins et autres) "
                       "qu'elle contient ?\n",
                       "Are you sure to want to suppress this folder \n with all documents (drawings and other) what "
                       "contains ?\n",
                       "Siete voi sicura di volere sopprimere questo record \n con tutti i documenti (disegni ed altri) "
                       "quale contiene ?\n"},
                      LanguageIndex),
      plat::Buttons::YesNo);
  if (answer != plat::Answer::Yes) return;
  // Moves out of the collection's folder, which could not be removed on Windows while it is the
  // current one.
  plat::setCurrentFolder(YearPath());
  const CollectionTrashResult result = TrashCollectionFolder(YearPath(), name);
  // The lists keep the collection when its folder remains. The message gains a section for what
  // the trash refused and another for what stayed in the trash, each left out when its list is
  // empty.
  if (!result.folderRemoved) {
    QString text = plat::localText({"La collection n'a pas pu être supprimée.\n",
                                    "The collection could not be deleted.\n"},
                                   LanguageIndex);
    if (!result.kept.isEmpty())
      text += plat::localText({"La corbeille n'accepte pas :\n", "The trash does not accept:\n"}, LanguageIndex) +
              result.kept.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (!result.leftInTrash.isEmpty())
      text += plat::localText({"Ces éléments sont restés dans la corbeille :\n",
                               "These items remained in the trash:\n"},
                              LanguageIndex) +
              result.leftInTrash.join(QLatin1Char('\n')) + QLatin1Char('\n');
    plat::inform(name, text);
  } else {
    plat::setCurrentFolder(YearPath());
    // The collections are read again from disk before the lists are refilled, and both lists then
    // return to the year's own row.
    ListCollectionFolders();
    fillCollectionLists();
    c.ComboBox10->setCurrentIndex(0);
    c.ListBox3->setCurrentRow(0);
  }
  // The work folder is made current after a failure as well as after a success.
  plat::setCurrentFolder(WorkspaceFolder);
}

}  // namespace talven
