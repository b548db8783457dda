// The project browser of the main window: listing a collection's projects,
// their thumbnails, selecting one, recalling one by double click, deleting
// one, and the page buttons.
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <cstring>

#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "main/form1.h"
#include "main/preferences.h"
#include "measures/measure_table_panel.h"
#include "measures/measures_state.h"
#include "platform/cp1252.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"
#include "printing/printing_state.h"
#include "projects/browser_panel.h"
#include "projects/collection_folders.h"
#include "projects/collections_panel.h"
#include "projects/new_project.h"
#include "projects/new_project_panel.h"
#include "projects/project_browser.h"
#include "projects/project_open.h"
#include "projects/project_save.h"
#include "projects/projects_state.h"
#include "projects/version_recall_state.h"
#include "projects/workspace_state.h"
#include "texts/texts_state.h"
#include "blocks/blocks_service.h"
#include "bust/bust_state.h"

namespace talven {

namespace {

bool ModelChecked(const BrowserPanel& b) { return b.sRadioButton11->isChecked(); }

// The folder the browser lists: the model folder, or the year folder and
// the chosen collection.
QString BrowsedFolder(const TForm1& f) {
  const QComboBox* collection = f.collections().ComboBox10;
  QString folder =
      BrowserProjectFolder(ModelChecked(f.browser()), collection->currentIndex() > 0 ? collection->currentText() : QString());
  if (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  return folder;
}

bool IsFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// The file a thumbnail stands for.
constexpr const char* kThumbFile = "projectFile";

// Enters the folder a recall opens its project from: the year folder and
// the chosen collection's, then the folder of a backup being restored, or
// the model folder. Returns the folder it ends in.
QString EnterRecallFolder(bool model) {
  EnterYearAndCollectionFolder();
  const QString restoreFolder = plat::getField(ProjectFolderPath);
  if (RestoreProjectPending == 1 && plat::isSafeName(restoreFolder))
    plat::setCurrentFolder(plat::currentFolder() + QLatin1Char('/') + restoreFolder);
  if (model) plat::setCurrentFolder(ModelFolderPath());
  return plat::currentFolder();
}

}  // namespace

void TForm1::UpdateBrowserTabCaptions(bool collectionClick) {
  const int counts[4] = {MenProjectCount, WomenProjectCount, ChildProjectCount, BaseProjectCount};
  for (int page : {BasePage, ChildPage, WomenPage, MenPage}) {
    const int tab = PageControl15->indexOf(browser_->pages[page].sheet);
    if (tab >= 0) PageControl15->setTabText(tab, BrowserTabCaption(page, counts[page], LanguageIndex, collectionClick));
  }
}

void TForm1::FreeProjectThumbnails() {
  ProjectThumbList.clear();
  browser_->clearThumbnails();
}

void TForm1::ListCollectionProjects() {
  MenProjectCount = WomenProjectCount = ChildProjectCount = BaseProjectCount = 0;
  browser_->pages[WomenPage].count->setText(QStringLiteral("00"));
  ProjectThumbNames.clear();
  const QString folder = BrowsedFolder(*this);
  const int filter = sComboBox17_filtre ? sComboBox17_filtre->currentIndex() : 13;
  const BrowserListing listing = ListBrowserProjects(plat::listFiles(folder, QStringLiteral("*.kvr")), filter,
                                                     browser_->activePage());
  MenProjectCount = listing.counts[MenPage];
  WomenProjectCount = listing.counts[WomenPage];
  ChildProjectCount = listing.counts[ChildPage];
  ProjectThumbNames = listing.names;
  const int counts[3] = {MenProjectCount, WomenProjectCount, ChildProjectCount};
  for (int page : {MenPage, WomenPage, ChildPage})
    if (counts[page] > 0) browser_->pages[page].count->setText(QString::number(counts[page]));
  if (MenProjectCount + WomenProjectCount + ChildProjectCount > 0) UpdateBrowserTabCaptions();
  plat::setCurrentFolder(folder);
}

void TForm1::BuildProjectThumbnails() {
  FreeProjectThumbnails();
  BrowserPanel& b = *browser_;
  b.ProgressBar4->setRange(0, int(ProjectThumbNames.size()));
  b.ProgressBar4->setValue(0);
  b.ProgressBar4->show();
  b.Label133->show();
  b.Label133->repaint();

  const QString folder = BrowsedFolder(*this);
  const int page = b.activePage();
  const QString hint = LanguageIndex == 0 ? QStringLiteral("Double cliquer sur l'image pour rappeler le projet")
                                          : QStringLiteral("Double click on the image to recall the project");
  int top = ThumbnailGap;
  for (const QString& name : ProjectThumbNames) {
    const QString path = folder + QLatin1Char('/') + name;
    // A file gone since the listing leaves no usable thumbnail.
    if (!plat::isSafeName(name) || !IsFile(path)) continue;
    plat::ImageView* view = b.addThumbnail(page, ThumbnailLeft, top);
    if (!view) break;
    view->setToolTip(hint);
    view->setProperty(kThumbFile, name);
    BrowsedProjectPath = path;
    if (!BuildThumbnailPicture(path, CanvasWidth, CanvasHeight, plat::clMenuHighlight, PenWidth, view->canvas()))
      ++IncompatibleThumbnailCount;
    view->update();
    const int index = int(ProjectThumbList.size());
    ProjectThumbList.push_back(view);
    connect(view, &plat::ImageView::mouseDown, this,
            [this, index](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
              plat::guard([this, index] { SelectThumbnail(index); });
            });
    connect(view, &plat::ImageView::doubleClick, this,
            [this, index] { plat::guard([this, index] { RecallProject(index); }); });
    top += ThumbnailHeight + ThumbnailGap;
    b.ProgressBar4->setValue(b.ProgressBar4->value() + 1);
  }

  b.ProgressBar4->hide();
  b.Label133->hide();
  b.Label133->repaint();
  b.ProgressBar4->setValue(0);
  if (IncompatibleThumbnailCount > 0) {
    const int n = IncompatibleThumbnailCount;
    IncompatibleThumbnailCount = 0;
    plat::inform(IncompatibleTitle(n, LanguageIndex), IncompatibleText(LanguageIndex));
  }
}

void TForm1::RefreshCollectionBrowser() {
  // The miniatures are drawn from their files apart from the working state,
  // so the open project, its name and the zoom stay as they are. The listed
  // folder is the current one afterwards.
  BrowserZoom = sTrackBar1->value();
  ProjectNameWork = ProjectFileName;
  FreeProjectThumbnails();
  ListCollectionProjects();
  const QString listed = plat::currentFolder();
  browser_->pages[BasePage].count->setText(QString::number(BaseProjectCount));
  browser_->pages[BasePage].count->repaint();
  BuildProjectThumbnails();
  ProjectFileName = ProjectNameWork;
  plat::setCurrentFolder(listed);
}

void TForm1::sComboBox17_filtreChange() { RefreshCollectionBrowser(); }

void TForm1::DrawProjectMiniature(const QString& path) {
  BrowsedProjectPath = path;
  if (!talven::DrawProjectMiniature(path, CanvasWidth, CanvasHeight, plat::clMenuHighlight, PenWidth, WorkImage) &&
      IsFile(path))
    ++IncompatibleThumbnailCount;
}

void TForm1::SelectThumbnail(int index) {
  if (!plat::inRange(index, int(ProjectThumbList.size()))) return;
  const QString name = ProjectThumbList[size_t(index)]->property(kThumbFile).toString();
  BrowsedProjectFile = name;
  plat::putField(BrowserSelectedFile, name);
  browser_->setDeleteEnabled(true);
  const int page = browser_->activePage();
  if (page < 0) return;
  if (QLabel* label = browser_->pages[page].name) label->setText(name);
  browser_->pages[page].box->setFocus();
}

void TForm1::RecallProject(int index) {
  const bool version = VersionRecallPending == 1;
  QString name;
  if (version) {
    name = PendingProjectFile;
  } else {
    if (!plat::inRange(index, int(ProjectThumbList.size()))) return;
    name = ProjectThumbList[size_t(index)]->property(kThumbFile).toString();
  }
  // The pending version is used once, whatever follows.
  VersionRecallPending = 0;

  // The moulded state settled (and the project saved when modified) before
  // the trace is left.
  SpeedButton103Click();
  controls().hide("sPanel20");
  StoreFigureInActiveView();
  if (ProjectModified == 1) saveProjectIfModifiedAndRecord();
  // A version being restored had its plans archived under the project's
  // own name already.
  if (!version && CutPlanArchivePending == 1) SpeedButton12Click();

  BrowserPanel& b = *browser_;
  b.ProgressBar4->setRange(0, 4);
  b.ProgressBar4->setValue(1);
  b.ProgressBar4->show();
  b.Label133->show();
  b.Label133->repaint();

  ResetProject();
  ProjectFileName = name;
  setWindowTitle(name);

  const bool model = ModelChecked(b);
  // The recall ends in the folder it opens the project from.
  const QString recallFolder = EnterRecallFolder(model);
  // The kind of what is recalled; a file that opens gives it again through
  // the new project the open starts with.
  newProject_->Label25->setText(model ? plat::localText({"modèle", "model"}, LanguageIndex)
                                      : plat::localText({"talven", "pattern"}, LanguageIndex));
  if (model) collections_->Label74->setText(plat::localText({"Banque modèle", "Bank model"}, LanguageIndex));
  b.ProgressBar4->setValue(2);

  if (IsFile(name)) OpenRecalledProject(name, model);
  b.ProgressBar4->hide();
  b.Label133->hide();

  ProjectFolderName = ProjectFileName.size() > 4 ? ProjectFileName.left(ProjectFileName.size() - 4) : QString();
  if (plat::inRange(BaseSize >= 34 ? (BaseSize - 34) / 2 : -1, sComboBox2->count()))
    sComboBox2->setCurrentIndex((BaseSize - 34) / 2);
  sTrackBar1Change();
  // A project saved with its moulded version is moulded again.
  if (MouldedVersionKept == 1) {
    sSpeedButton84_cre_bust_faceClick();
    SpeedButton27_reconstruitClick();
    if (garmentTypeIndex() == 2) sSpeedButton93_retour_tracerClick();
    blocksService().DevelopMouldingAgain();
  }
  if (model) {
    ProjectFileName.clear();
    b.sRadioButton10->setChecked(true);
  }
  plat::setCurrentFolder(recallFolder);
}

// The recalled project file `path` opened as a new project of its size
// and kind (`model`: from the model bank).
void TForm1::OpenRecalledProject(const QString& path, bool model) {
  BrowserPanel& b = *browser_;
  if (ComboBox8) {
    const int dpi200 = ComboBox8->findText(QStringLiteral("200 DPI"));
    if (dpi200 >= 0) ComboBox8->setCurrentIndex(dpi200);
    ComboBox8Change();
  }
  CreateNewProject();
  PrintDpi = 120;
  // The size the name gives is the project's base size, and the bust takes
  // the measures of that size; the default size of the settings stays.
  const RecallNameInfo info = ParseRecallName(path);
  if (info.sizeIndex >= 0) {
    sComboBox2->setCurrentIndex(info.sizeIndex);
    CurrentSize = SizeOfIndex(info.sizeIndex);
    ProjectSizeText = QString::number(CurrentSize);
  }
  BaseSize = CurrentSize;
  DisplayedSizeText = ProjectSizeText;
  if (const int item = BustSizeItemForSize(BaseSize); plat::inRange(item, sComboBox2->count()))
    sComboBox2->setCurrentIndex(item);
  if (auto* bustSizes = controls().get<QComboBox>(QStringLiteral("sComboBox12")))
    bustSizes->setCurrentIndex(BustSizeItemForSize(CurrentSize));
  sComboBox_tailleChange();
  b.ProgressBar4->setValue(3);
  if (info.flat) sRadioButton31_sans_tracer->setChecked(true);
  else sRadioButton30_avec_tracer_base->setChecked(true);
  sStatusBar1->setPanelText(4, SizeStatusText(ProjectSizeText));
  sSpeedButton700Click();
  std::memset(DisplayedSizeDifference, 0, sizeof DisplayedSizeDifference);
  GradedOutlineShown = 0;
  b.ProgressBar4->setValue(4);
  b.ProgressBar4->hide();
  b.Label133->hide();
  ProjectFileName = path;
  if (auto* type = controls().get<QComboBox>("sComboBox14_type_element")) {
    type->setCurrentIndex(-1);
    if (info.elementType >= 0 && info.elementType < type->count()) type->setCurrentIndex(info.elementType);
  }
  // The project's folder is entered again by the open.
  const QString size = ProjectSizeText;
  OpenProjectByName();
  sSpeedButton44Click();

  // The version commands are offered once the project or its previous
  // version is on disk, in the folder the project was opened from.
  EnterRecallFolder(model);
  if (IsFile(path.left(path.size() - 4) + QStringLiteral(".old")) || IsFile(path)) {
    DernireTacheffectue1->setEnabled(true);
    controls().setEnabled("Recuper_tracer", true);
  }
  ReportRecalledProject(path, size);
}

// The information line after a recall: the project, its size, its table
// and whether its moulded version was kept.
void TForm1::ReportRecalledProject(const QString& path, const QString& size) {
  bool bustCopy = false;
  for (const char* name : {"sSpeedButton82_cpoie_buste", "sSpeedButton84_copie_bust_derriere", "sSpeedButton84_profil"})
    if (auto* button = controls().get<QWidget>(name); button && button->isEnabled()) bustCopy = true;

  // The table the project names, as the measurement page's file label
  // shows it: its file name, found or not.
  const bool tableAssigned = std::strlen(ProjectMeasureTablePath) > 5;
  QString text = plat::localText({"Projet rappelé: ", "Project recalled: "}, LanguageIndex) + path +
                 plat::localText({"   Taille : ", "   Size : "}, LanguageIndex) + size +
                 plat::localText({"   Fichier mesure : ", "   Measurement file : "}, LanguageIndex) +
                 (tableAssigned ? measureTable().sLabel10->text()
                                : plat::localText({"  Aucun.", "  No."}, LanguageIndex)) +
                 (MouldedVersionKept == 1
                      ? plat::localText({" : Tracé sauvegardé (avec moulage) ", " : Saved trace (with molding)"},
                                        LanguageIndex)
                      : plat::localText({" : Tracé sauvegardé (sans moulage) ", " : Saved trace (without molding)"},
                                        LanguageIndex));
  if (bustCopy)
    text += plat::localText({"   Note: si le buste ne correspond pas à celui du tracé, voir les bustes personnels",
                             "   Note: if the bust does not correspond to that of the outline, see the personal busts"},
                            LanguageIndex);
  setInfo(text, plat::clMaroon);
}

void TForm1::sSpeedButton79000Click() {
  const QString f = BrowsedProjectFile;
  if (f.size() < 5) return;
  const bool model = ModelChecked(*browser_);
  const QString title = LanguageIndex == 0 ? QStringLiteral("Fichier-> ") + f
                        : LanguageIndex == 1 ? QStringLiteral("File-> ") + f
                                             : QString();
  const QString question =
      model ? plat::localText({"Etes vous sure de vouloir supprimer ce fichier Modèlé ?",
                               "Are you sure you want to delete this pattern file? ?"},
                              LanguageIndex)
            : plat::localText({"Etes vous sure de vouloir supprimer tout ce projet ?",
                               "Are you sure you want to delete this pattern project? ?"},
                              LanguageIndex);
  if (plat::ask(title, question, plat::Buttons::YesNo) != plat::Answer::Yes) return;

  const QString folder = BrowsedFolder(*this);
  if (!model) collections_->Edit1->setText(collections_->ComboBox10->currentText());
  // The year's collection folders are never part of a project.
  const QString yearPath = WorkspaceFolder + QStringLiteral("/Talven/") + plat::getField(YearFolder);
  // A project file that is still there after the deletion stays listed, and
  // the user is told.
  if (!DeleteProjectFiles(folder, f, YearCollectionFolders(yearPath)))
    plat::inform(title, plat::localText({"Le projet n'a pas pu être supprimé :\n", "The project could not be deleted:\n"},
                                        LanguageIndex) +
                            f,
                 plat::Icon::Warning);
  plat::putField(ProjectFolderPath, plat::getField(BrowserSelectedFile).left(std::max(0, int(f.size()) - 4)));

  browser_->setDeleteEnabled(false);
  browser_->pages[WomenPage].name->setText(QStringLiteral("..."));
  RefreshCollectionBrowser();
}

void TForm1::SpeedButton400Click() {
  browser_->setActivePage(MenPage);
  RefreshCollectionBrowser();
}

void TForm1::SpeedButton300Click() {
  browser_->setActivePage(WomenPage);
  RefreshCollectionBrowser();
}

void TForm1::SpeedButton200Click() {
  browser_->setActivePage(ChildPage);
  RefreshCollectionBrowser();
}

void TForm1::sSpeedButton14Click() { sPanel14->setFixedWidth(sPanel14->width() == 310 ? 20 : 310); }

}  // namespace talven
