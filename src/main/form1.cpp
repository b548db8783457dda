#include "bust/personal_bank.h"
#include "main/form1.h"
#include "main/settings_panel.h"
#include "outlines/outlines_service.h"
#include "editing/editing_service.h"
#include "plans/plans_service.h"

#include <QChildEvent>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QTreeWidget>
#include <cstring>

#include "blocks/blocks_state.h"
#include "bust/base_measures_panel.h"
#include "bust/bust_creation_panel.h"
#include "bust/bust_measures.h"
#include "bust/bust_panel.h"
#include "canvas/canvas_host.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/figure_render.h"
#include "canvas/startup_tables.h"
#include "canvas/trace_state.h"
#include "canvas/zoom.h"
#include "elements/elements_state.h"
#include "main/button_glyphs.h"
#include "main/part_names.h"
#include "main/cursors.h"
#include "main/folders.h"
#include "measures/measure_table_panel.h"
#include "measures/measures_panel.h"
#include "measures/size_panel.h"
#include "program/program_state.h"
#include "main/preferences.h"
#include "measures/measure_file.h"
#include "measures/measures_state.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/events.h"
#include "platform/glyphs.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "printing/printing_state.h"
#include "program/state_reset.h"
#include "projects/collections_panel.h"
#include "projects/project_browser.h"
#include "projects/projects_state.h"
#include "projects/workspace_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {
TForm1* g_form1 = nullptr;

QString join(const QString& folder, const QString& name) { return folder + QLatin1Char('/') + name; }
}  // namespace

TForm1* Form1() { return g_form1; }

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form1"));
  // The design's font before any control is made, so every control and
  // every font derived from the window's takes it.
  plat::useDesignFont(*this);
  g_form1 = this;
  controls_.searchUnder(*this);
  controls_.setDeferredParts(&parts_);
  parts_.setNames(DeferredPartNames());
  parts_.setOnBuilt([this](QWidget& root) { partBuilt(root); });
  parts_.setTabOrderWindow(this);
  buildMenus();
  buildDrawingArea();
  buildCollectionMenu();
  buildStatusBar();
  bindHandlers();
  buildBust();
  bindBaseFigures();
  bindBustMeasureButtons();
  buildLifecycle();
  bindToolEnablingTimer();
  buildTidyControls();
  buildHistoryPanel();
  bindOverlayHandlers();
  buildSettingsTab();
  buildElementsWindow();
  controls_.build(*this);
  keepFloatingPanelsInView();
  plat::setGlyphIcons(*this, MainWindowGlyphs());
  runStartup();
}

// The panels that float over the drawing column are placed where the
// design puts them on a full-width window; a narrower column (the project
// browser open beside it) keeps them in view.
void TForm1::keepFloatingPanelsInView() {
  auto* drawing = controls().get<QWidget>("sPanel1");
  if (!drawing) return;
  for (QWidget* child : drawing->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) keepFloatingPanelInView(child);
}

void TForm1::keepFloatingPanelInView(QWidget* panel) {
  QWidget* drawing = panel ? panel->parentWidget() : nullptr;
  if (!drawing || drawing->objectName() != QLatin1String("sPanel1") || !drawing->layout()) return;
  if (drawing->layout()->indexOf(panel) < 0 && !panel->isWindow()) plat::keepInsideParent(panel);
}

const plat::NameIndex& TForm1::controls() const { return controls_; }

void TForm1::childEvent(QChildEvent* event) {
  if (event->added()) controls_.markStale();
  QMainWindow::childEvent(event);
}

TForm1::~TForm1() {
  if (g_form1 == this) g_form1 = nullptr;
  // The window's own helper objects (event filters, services) go while the
  // window is still whole: the widgets removed afterwards must not reach a
  // filter that reads a window half gone.
  const QObjectList own = children();
  for (QObject* c : own)
    if (!c->isWidgetType() && !qobject_cast<QLayout*>(c) && !qobject_cast<QAction*>(c)) delete c;
  setCutPlanSnapshotCommand({});
  setPieceLineHighlighter({});
  setFullTraceSnapshotCommand({});
  setPlanPageAccess({});
  setOutlinePageAccess({});
}

int TForm1::zoom() const { return sTrackBar1 ? sTrackBar1->value() : 1; }

QString TForm1::SizeStatusText(const QString& sizeText) {
  return QStringLiteral("Taille : ") + sizeText + QStringLiteral("   Print format : ") + QString::number(PrintDpi) +
         QStringLiteral(" DPI  |  X: ") + QString::number(CanvasWidth) + QStringLiteral(" p  /  Y: ") +
         QString::number(CanvasHeight) + QStringLiteral(" p  |  (L=84cm / H=120cm)");
}

// ---- Start-up of the main window -----------------------------------------------

void TForm1::runStartup() {
  // The records start from their zero state at every construction.
  ZeroState(Preferences);
  ZeroState(FormatSettings);
  // The bust views the start-up draws at zoom 10 are cleared by its last
  // zoom change before anything shows or reads them: until then they are
  // drawn for their measures alone.
  startupBustPicturesDiscarded_ = true;

  prepareWorkFolders();
  LanguageIndex = Preferences.LanguageIndex;
  setWindowState(windowState() | Qt::WindowMaximized);
  if (LanguageIndex == 0) Francais1Click();
  else if (LanguageIndex == 1) Anglais1Click();

  plat::setCurrentFolder(WorkspaceFolder);
  fillRecentProjectMenu();
  selectYearAtStart();

  openStartupCollection();

  sPanel3->move(0, 0);
  fillCollectionLists();

  static const plat::LocalText fileHint{"Information-> ...", "File-> ... ", "Schedario-> ...", " Kartei->...",
                                        " Schedario ->..."};
  if (LanguageIndex >= 0 && LanguageIndex <= 4) sStatusBar1->setPanelText(4, plat::localText(fileHint, LanguageIndex));

  CanvasWidth = 4 * PageWidth;
  CanvasHeight = 6 * PageHeight;
  RadioButton7->setChecked(true);

  Image1->setCursor(Qt::PointingHandCursor);
  ToolMode = ToolNone;

  createWorkImages();

  InitFigureAndLineTables();

  // The file list of the measurement page shows Historique as the start
  // found it, once the page's tables are built.
  measures_->table.whenBuilt([files = ListMeasurementFileEntries()](MeasureTablePanel& tables) {
    tables.ShowMeasurementFileList(files);
  });

  MeasureFileModified = 0;
  ResetProject();
  sPageControl2->setCurrentWidget(sTabSheet4);
  sSpeedButton700Click();

  applyStartupFormatSettings();
  showStartupGreeting();

  const bool withBase = FormatSettings.BaseTracingFlag == 1;
  RadioButton1->setChecked(withBase);
  sRadioButton30_avec_tracer_base->setChecked(withBase);
  RadioButton2->setChecked(!withBase);
  sRadioButton31_sans_tracer->setChecked(!withBase);

  sPanel3->resize(sPanel3->width(), sPanel11->height());

  InitBaseMeasuresForStartup();

  if (sListBox2 && sListBox2->count() > 0) sListBox2->setCurrentRow(0);
  for (QLabel* label : {measures_->Label228, measures_->Label231, measures_->Label232, measures_->Label93})
    plat::setFontColor(label, plat::clHighlight);
  plat::setFontColor(sizes_->sLabel31, plat::clHighlight);

  plat::setCurrentFolder(WorkspaceFolder);
  const plat::TColor bustColor = sColorBox2_buste->selectedColor();
  if (bustColor != plat::clNone) Image2->canvas().pen().color = bustColor;
  sColorBox2_buste->setSelectedColor(plat::clNone);

  PointMarkersShown = 0;
  const int penWidth = sComboBox20->currentText().toInt();
  Image1->canvas().pen().width = penWidth;
  Image3->canvas().pen().width = penWidth;
  Image2->canvas().pen().width = sComboBox19->currentText().toInt();
  PenWidth = penWidth;

  sComboBox17_filtre->setCurrentIndex(sComboBox17_filtre->count() > 13 ? 13 : -1);
  sComboBox17_filtreChange();

  startupBustPicturesDiscarded_ = false;
  sTrackBar1->setValue(1);
  sTrackBar1Change();
}

// The start-up's work folders: the preferences, the standard bust
// measures, the personal bank and the personal busts, the work folder's
// subfolders.
void TForm1::prepareWorkFolders() {
  StartupFolder = plat::currentFolder();
  plat::setCurrentFolder(StartupFolder);

  HomePath = plat::homePath();
  LoadPreferences();
  // The standard bust measures stored at the last exit; what is missing or
  // out of range gets its default from FillDefaultBustMeasurements. Read
  // back on purpose: the measures the user chose to store for a size
  // (SpeedButton25_memo, "Mesures de base") stay from one run to the next
  // instead of every run starting again from the built-in defaults.
  ReadBackBustTable(Preferences.BustTableCopy, BustTableCopyCount);

  // Work folder and the personal bank.
  WorkspaceFolder = join(plat::documentsPath(), QLatin1String(WorkspaceName));
  plat::makeFolder(WorkspaceFolder);
  plat::setCurrentFolder(WorkspaceFolder);
  plat::makeFolder(join(WorkspaceFolder, QStringLiteral("Buste_personnel")));
  plat::setCurrentFolder(join(WorkspaceFolder, QStringLiteral("Buste_personnel")));
  LoadPersonalBank();
  plat::setCurrentFolder(WorkspaceFolder);

  // Personal busts: the names of more than five characters of the bank's
  // busts (the names stored behind its count were deleted).
  FillPersonalBustList();

  for (const char* folder : {"Images", "Talven", "Modele_talven", "Dessin_Talven", "Historique", "Buste"})
    plat::makeFolder(join(WorkspaceFolder, QLatin1String(folder)));

  FillDefaultBustMeasurements();
}

// The year folder of the start-up, its collections and the projects of the
// chosen collection.
void TForm1::openStartupCollection() {
  // Year folder and its collections.
  plat::setCurrentFolder(join(WorkspaceFolder, QStringLiteral("Talven")));
  const QString yearFolder = plat::getField(YearFolder);
  const QString yearPath = join(join(WorkspaceFolder, QStringLiteral("Talven")), yearFolder);
  plat::makeFolder(yearPath);
  plat::setCurrentFolder(yearPath);
  ListCollectionFolders();

  const QComboBox* collection = collections_->ComboBox10;
  plat::putField(CurrentUserFolder, collection->currentIndex() >= 0 ? collection->currentText() : QString());
  collections_->Edit1->setText(plat::getField(CurrentUserFolder));
  if (collections_->ComboBox10->currentIndex() > 0 && plat::isSafeName(plat::getField(CurrentUserFolder)))
    plat::setCurrentFolder(join(plat::currentFolder(), plat::getField(CurrentUserFolder)));

  ProjectThumbNames.clear();
  ProjectThumbList.clear();
  FreeProjectThumbnails();
  ListCollectionProjects();
  BuildProjectThumbnails();
}

// The size, the resolution, the default settings record and the
// collection of the start-up, then the zooms and the bust of the size.
void TForm1::applyStartupFormatSettings() {
  ProjectSizeText = QStringLiteral("36");
  sComboBox2->setCurrentIndex(plat::inRange(FormatSettings.SizeIndex, sComboBox2->count()) ? FormatSettings.SizeIndex : 0);
  sComboBox_pixel_cm->setCurrentIndex(
      plat::inRange(FormatSettings.PixelsPerCmChoice, sComboBox_pixel_cm->count()) ? FormatSettings.PixelsPerCmChoice
                                                                                   : 0);

  AppDocumentsFolder = join(plat::documentsPath(), QLatin1String(WorkspaceName));
  plat::setCurrentFolder(AppDocumentsFolder);
  LoadFormatSettings();

  applySize(FormatSettings.SizeIndex);

  ComboBox8->setCurrentIndex(2);
  sComboBox4->setCurrentIndex(0);
  if (plat::inRange(FormatSettings.CollectionIndex, collections_->ListBox3->count()))
    collections_->ListBox3->setCurrentRow(FormatSettings.CollectionIndex);
  ListBox3Click();
  collections_->Label74->setText(plat::getField(FormatSettings.CollectionName));

  sStatusBar1->setPanelText(4, SizeStatusText(ProjectSizeText));
  sStatusBar1->setPanelText(3, QStringLiteral("Fichier : ...."));
  sLabel20->setText(QString::number(PrintPageCount));

  sTrackBar1->setValue(10);
  sTrackBar2->setValue(10);
  sPanel14->setFixedWidth(20);
  FillDefaultBustMeasurements();
  sComboBox_tailleChange();
}

// The greeting of the information line.
void TForm1::showStartupGreeting() {
  QPalette pal = message_info->palette();
  pal.setColor(QPalette::WindowText, plat::toQColor(plat::clGray));
  message_info->setPalette(pal);
  const QString size = QString::number(CurrentSize);
  if (LanguageIndex == 0)
    message_info->setText(QStringLiteral("Action possible : création d'un nouveau projet avec ou sans buste taille ") +
                          size + QStringLiteral(" ou rappel d'un projet déjà créé. "));
  else if (LanguageIndex == 1)
    message_info->setText(QStringLiteral("Possible action: creation of a new project with or without bust size ") +
                          size + QStringLiteral(" or recall of an already created project. "));
  message_info->repaint();
}

void TForm1::fillRecentProjectMenu() {
  for (QAction* a : recentProjectItems) {
    Rappel1->removeAction(a);
    a->deleteLater();
  }
  recentProjectItems.clear();
  for (int slot = 0; slot < RecentProjectSlots; ++slot) {
    const QString path = plat::fromCp1252(RecentProjectMenu[slot], PathFieldSize);
    if (path.isEmpty()) continue;
    QAction* item = Rappel1->addAction(path);
    item->setObjectName(QStringLiteral("OpenRecentProject%1").arg(slot));
    item->setData(slot);
    plat::onTriggered(item, [this, slot] { OpenRecentProject(slot); });
    recentProjectItems.push_back(item);
  }
}

void TForm1::selectYearAtStart() {
  collections_->Edit14->clear();
  TodayDate = plat::today();
  collections_->Edit14->setText(QString::number(TodayDate.year()));
  FormatSettings.WorkYear = TodayDate.year();
  if (plat::inRange(FormatSettings.CollectionIndex, collections_->ListBox3->count()))
    collections_->ListBox3->setCurrentRow(FormatSettings.CollectionIndex);
  const int found = collections_->ComboBox7->findText(collections_->Edit14->text().left(4));
  if (found >= 0) collections_->ComboBox7->setCurrentIndex(found);
  YearIndex = collections_->ComboBox7->currentIndex();
  collections_->ComboBox6->setCurrentIndex(YearIndex);

  plat::putField(YearFolder, collections_->Edit14->text());
  collections_->Label3->setText(collections_->Edit14->text());
}

void TForm1::fillCollectionLists() {
  collections_->ComboBox10->clear();
  collections_->ListBox3->clear();
  collections_->ComboBox10->addItem(QLatin1String(DefaultCollectionName));
  collections_->ListBox3->addItem(QLatin1String(DefaultCollectionName));
  const int count = int(CollectionFolderNames.size());
  for (const QString& name : CollectionFolderNames) {
    collections_->ComboBox10->addItem(name);
    collections_->ListBox3->addItem(name);
  }
  if (count > 0) {
    collections_->ComboBox10->setCurrentIndex(0);
    collections_->ListBox3->setCurrentRow(0);
  }
}

void TForm1::createWorkImages() {
  ToolStartImage.setSize(CanvasWidth, CanvasHeight);
  Image2Bitmap.setSize(CanvasWidth, CanvasHeight);
  // (The moulding window's copies of the bust and of the trace take the
  // same size when the window is built.)
  TraceCopyBitmap.setSize(661, 935);
  PrintCanvasImage = QImage();  // a blank page until a print command copies its image
  OverlayImage.setSize(CanvasWidth, CanvasHeight);
  // The bust's thumbnail: a picture a little smaller than its frame.
  Image_ceapbooking->canvas().setSize(145, 217);
  Image_ceapbooking->update();
  Image4_ajout->setImageSize(300, 410);
  WorkImage.setSize(CanvasWidth, CanvasHeight);
  Image1->setImageSize(CanvasWidth, CanvasHeight);
  Image1->canvas().brush().color = plat::clBlack;
  HorizontalRulerBitmap.setSize(2000, 20);
  sImage10_grille_H->setImageSize(2000, 20);
  VerticalRulerBitmap.setSize(20, 2000);
  sImage10_grille_V->setImageSize(20, 2000);
  Image3->setImageSize(CanvasWidth, CanvasHeight);
  Image3->canvas().brush().color = plat::clBlack;
  Image_vue_profil->setImageSize(CanvasWidth, CanvasHeight);
}

void TForm1::applySize(int sizeIndex) {
  if (sizeIndex < 0 || sizeIndex > 9) return;
  sComboBox2->setCurrentIndex(sizeIndex);
  sComboBox_taille->setCurrentIndex(sizeIndex);
  CurrentSize = BaseSize = SizeOfIndex(sizeIndex);
  ProjectSizeText = QString::number(CurrentSize);
}

void TForm1::FormCreate() { LoadCustomCursors(); }

void TForm1::FormShow() {
  QWidget* page = PageControl15->currentWidget();
  if (!page) return;
  static const std::pair<const char*, const char*> boxes[] = {
      {"TabSheet19", "ScrollBox3"}, {"TabSheet18", "ScrollBox1"}, {"TabSheet20", "ScrollBox2"}, {"TabSheet21", "ScrollBox4"}};
  for (const auto& [sheet, box] : boxes) {
    if (page->objectName() == QLatin1String(sheet)) {
      if (auto* w = controls().get<QWidget>(box)) w->setFocus();
      return;
    }
  }
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shown_) {
    shown_ = true;
    FormShow();
  }
}

// The zoom change and the repaint trio are in form1_tools.cpp.

// ---- Exit ---------------------------------------------------------------------------

void TForm1::closeEvent(QCloseEvent* event) {
  // The shutdown runs once; Cancel in its save question keeps the window.
  if (!exitRecordsWritten_ && !FormClose()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

}  // namespace talven
