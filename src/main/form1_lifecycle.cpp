// The project lifecycle of the main window: the open commands and the
// recent-project items, the save commands, the new-project tab, the exit
// commands and the timers of the main window.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QLineEdit>
#include <QVBoxLayout>

#include "blocks/blocks_service.h"
#include "blocks/blocks_state.h"
#include "blocks/garment_picker_panel.h"
#include "bust/bust_state.h"
#include "canvas/draw_history.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "main/form1.h"
#include "main/form1_tools.h"
#include "measures/measure_table_panel.h"
#include "main/information_page.h"
#include "texts/aux_windows.h"
#include "measures/measures_panel.h"
#include "measures/size_panel.h"
#include "measures/measures_service.h"
#include "plans/plans_service.h"
#include "projects/new_project_panel.h"
#include "printing/printing_state.h"
#include "printing/print_job.h"
#include "printing/resolution.h"
#include "program/program_state.h"
#include "platform/object_names.h"
#include "measures/measures_state.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/cp1252.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "platform/widgets.h"
#include "projects/collections_panel.h"
#include "projects/version_recall_state.h"
#include "projects/new_project.h"
#include "projects/project_files.h"
#include "projects/project_open.h"
#include "projects/project_record.h"
#include "projects/project_save.h"
#include "projects/projects_state.h"
#include "projects/workspace_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

// The project a recent item asked for, kept aside while the open project
// is secured: the file to open never receives the open project's data.
QString RequestedProjectPath;

bool fileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// The table a project names is offered for loading; the dialog title
// carries the table's name as the caller gives it.
void offerProjectMeasureTable(TForm1& form, bool bareNameInTitle) {
  const QString table = plat::getField(ProjectMeasureTablePath);
  if (table.size() <= 5) return;
  if (AskToOpenProjectMeasureTable(QStringLiteral("File : ") + (bareNameInTitle ? BareFileName(table) : table)))
    form.LoadMeasurementTable();
}

// The isolation and cutting-plan buttons an opened project starts without.
constexpr const char* kPlanButtons[] = {"sSpeedButton52", "sSpeedButton50", "sSpeedButton57",
                                        "sSpeedButton53", "sSpeedButton10", "sSpeedButton463",
                                        "SpeedButton14",  "SpeedButton12",  "SpeedButton15"};

// The chosen file becomes the project: the size its name gives, the status
// line, the file's data when it exists, the previous-version command.
void loadOpenedProject(TForm1& form, const QString& path) {
  const int sizeItem = ApplyProjectSizeRule(path);
  if (sizeItem >= 0) form.sComboBox2->setCurrentIndex(sizeItem);
  ProjectFileName = path;
  form.sStatusBar1->setPanelText(4, TForm1::SizeStatusText(QString::number(ProjectSizeText.toInt())));
  if (fileExists(ProjectFileName)) UnpackProject();
  form.DernireTacheffectue1->setEnabled(fileExists(PreviousVersionName(ProjectFileName)));
}

// The opened project's name in the status bar and the caption; undo on,
// the isolation and cutting-plan commands off.
void showOpenedProject(TForm1& form) {
  form.sStatusBar1->setPanelText(3, ProjectStatusText(ProjectFileName));
  form.controls().setEnabled("sSpeedButton26", true);
  for (const char* name : kPlanButtons) form.controls().setEnabled(name, false);
  form.setWindowTitle(ProjectFileName);
}

void showInfo(QLabel* label, const QString& text, plat::TColor colour) {
  if (text.isEmpty()) return;
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, plat::toQColor(colour));
  label->setPalette(pal);
  label->setText(text);
}

// The canvas size in whole centimetres: the width, and the height plus one.
void showCanvasSizeCm(TForm1& form) {
  const int ppcm = PixelsPerCm > 0 ? PixelsPerCm : 1;
  form.controls().setCaption("Label4", QString::number(CanvasWidth / ppcm));
  form.controls().setCaption("Label5", QString::number(CanvasHeight / ppcm + 1));
}

// The open's progress bar: shown at 0 of 4 and advanced by one; each later
// step advances it; the end of the open hides it.
void beginOpenProgress(TForm1& form) {
  form.ProgressBar2->setRange(0, 4);
  form.ProgressBar2->setValue(1);
  form.ProgressBar2->show();
}
void advanceOpenProgress(TForm1& form) {
  form.ProgressBar2->setValue(std::min(form.ProgressBar2->value() + 1, form.ProgressBar2->maximum()));
}
void endOpenProgress(TForm1& form) { form.ProgressBar2->hide(); }
// Hides the progress bar however the open ends.
struct OpenProgressScope {
  TForm1& form;
  ~OpenProgressScope() { endOpenProgress(form); }
};

// The drawing's scroll bars: hidden while a project is read, back at 0 after.
void hideScrollBars(TForm1& form) {
  form.ScrollBar1->hide();
  form.ScrollBar2->hide();
}
void resetScrollBars(TForm1& form) {
  form.ScrollBar1->setValue(0);
  form.ScrollBar2->setValue(0);
}

// After an open: the information line names the opened file. The
// project-kind radios stay as they are: they are tied to the browser's
// personal/model switch, which an open leaves alone (a model opened from
// the browser is put back to personal projects by the recall itself).
void followOpenedProject(TForm1& form) {
  resetScrollBars(form);
  showCanvasSizeCm(form);
  showInfo(form.message_info, OpenedProjectInfoText(LanguageIndex, QFileInfo(ProjectFileName).fileName()),
           plat::clMaroon);
}

// The bust and element interface of a new project: the neck height, the
// element and step counters, the garment pictures and types locked until a
// bust is made, the ease and catch lists, the base-trace choice of the
// settings, no bust view ticked, the element window closed.
void clearBustAndElementInterface(TForm1& form) {
  const plat::NameIndex& c = form.controls();
  if (auto* neck = c.get<QLineEdit>(QStringLiteral("sEdit12_hauteur_colle"))) neck->setText(QStringLiteral("30"));
  for (const char* counter : {"Label326", "sLabel135", "sLabel133", "sLabel144", "sLabel142"})
    c.setCaption(counter, QStringLiteral("0"));
  if (auto* pictures = c.get<QScrollArea>(QStringLiteral("sScrollBox3"))) {
    pictures->verticalScrollBar()->setValue(0);
    pictures->setEnabled(false);
  }
  if (auto* ease = c.get<QComboBox>(QStringLiteral("sComboBox17")); ease && ease->count() > 5) ease->setCurrentIndex(5);
  if (form.sListBox2 && form.sListBox2->count() > 0) form.sListBox2->setCurrentRow(0);
  for (QToolButton* picture : form.garmentPicker().typeButtons) picture->setEnabled(false);
  // The base-trace access follows the settings' choice; without it the
  // access radio is only unticked, its partner left as it is.
  if (form.RadioButton1 && form.RadioButton1->isChecked()) form.sRadioButton30_avec_tracer_base->setChecked(true);
  else plat::uncheckRadio(form.sRadioButton30_avec_tracer_base);
  for (const char* name : {"sComboBox13_selection_type", "sUpDown4", "SpeedButton27_reconstruit", "sSpeedButton24",
                           "sSpeedButton25", "sSpeedButton31_restituer", "sSpeedButton26"})
    c.setEnabled(name, false);
  for (const char* side : {"sRadioButton19", "sRadioButton20", "sRadioButton21"})
    plat::uncheckRadio(c.get<QRadioButton>(side));
  c.setEnabled("sSpeedButtonBust", true);
  // (An element panel not built yet is hidden already.)
  c.hide("sPanel20");
}

}  // namespace

// ---- Controls and timers ---------------------------------------------------------

void TForm1::buildLifecycle() {
  auto item = [&](const char* name, std::function<void()> fn) {
    auto* a = controls().get<QAction>(name);
    plat::onTriggered(a, std::move(fn));
    return a;
  };
  item("Ouvrir1", [this] { Ouvrir1Click(); });
  item("Sauver1", [this] { Sauver1Click(); });
  item("SauverSous1", [this] { SauverSous1Click(); });
  item("Nouveau1", [this] { SpeedButton101Click(); });
  DernireTacheffectue1 = item("DernireTacheffectue1", [this] { DernireTacheffectue1Click(); });
  DernireTacheffectue1->setEnabled(false);
  item("SortiedeTAlven", [this] { SortiedeTAlvenClick(); });
  item("Configuration1", [this] { Configuration1Click(); });
  item("Slectionduneimprimante1", [] { RunPrinterSetup(); });

  // The current project's commands, above the side bar.
  QWidget* buttons = Panel1;
  auto* row = qobject_cast<QHBoxLayout*>(Panel1->layout());
  auto* create = named(new QPushButton(QStringLiteral("Nouveau"), buttons), "SpeedButton101");
  create->setToolTip(QStringLiteral("Création d'une Nouvelle Image"));
  auto* exit = named(new QPushButton(QStringLiteral("Sortie"), buttons), "SpeedButton111");
  exit->setToolTip(QStringLiteral("Sortie de VARDELIS"));
  auto* saveAs = named(new QPushButton(QStringLiteral("Sauver Sous ?"), buttons), "SpeedButton21_AS");
  saveAs->setToolTip(QString::fromUtf8("Accès à l'Aide"));
  auto* leave = named(new QPushButton(QString::fromUtf8("Moulé"), buttons), "SpeedButton103");
  leave->setToolTip(QString::fromUtf8("Accès à l'Aide"));
  // The online help.
  auto* help = plat::namedButton(buttons, "SpeedButton1371", "?", "Accès à l'Aide", true);
  row->addWidget(create);
  row->addWidget(leave);
  row->addWidget(saveAs);
  row->addWidget(exit);
  row->addWidget(help);
  row->addStretch(1);
  plat::onClick(help, [this] { Accslaide1Click(); });
  plat::onClick(create, [this] { SpeedButton101Click(); });
  plat::onClick(exit, [this] { SpeedButton111Click(); });
  plat::onClick(saveAs, [this] { SpeedButton21_ASClick(); });
  plat::onClick(leave, [this] { SpeedButton103Click(); });

  // The open's progress bar and the drawing's scroll bars, under the drawing.
  if (auto* drawing = ScrollBox5->parentWidget()) {
    ProgressBar2 = named(new QProgressBar(drawing), "ProgressBar2");
    ProgressBar2->setFixedWidth(120);
    ProgressBar2->setTextVisible(false);
    ProgressBar2->hide();
    ScrollBar1 = named(new QScrollBar(Qt::Horizontal, drawing), "ScrollBar1");
    ScrollBar2 = named(new QScrollBar(Qt::Vertical, drawing), "ScrollBar2");
    for (QScrollBar* bar : {ScrollBar1, ScrollBar2}) bar->hide();
    if (auto* lay = drawing->layout()) {
      lay->addWidget(ProgressBar2);
      lay->addWidget(ScrollBar1);
      lay->addWidget(ScrollBar2);
    }
  }

  // The new-project tab, a floating page hidden until it is asked for.
  PageControl3 = named(new QTabWidget(centralWidget()), "PageControl3");
  PageControl3->addTab(newProject_, QStringLiteral("Nouveau projet dans la collection  ("));
  PageControl3->hide();
  plat::onClick(newProject_->SpeedButton23, [this] { SpeedButton23Click(); });
  plat::onClick(newProject_->SpeedButton1370, [this] { SpeedButton1370Click(); });
  plat::onClick(newProject_->SpeedButton13, [this] { SpeedButton13Click(); });
  NewProjectPanel::Actions tabActions;
  tabActions.leaveMouldedState = [this] { SpeedButton103Click(); };
  tabActions.refreshBrowser = [this] { sComboBox17_filtreChange(); };
  tabActions.showModels = [this] { sComboBox17_filtre->setCurrentIndex(13); };
  tabActions.closeTab = [this] {
    ToolMode = ToolNone;
    PageControl3->hide();
    update();
  };
  newProject_->setActions(std::move(tabActions));
  // The browser's personal/model switch, where the browser has one.
  newProject_->linkBrowserRadios(controls().get<QRadioButton>(QStringLiteral("sRadioButton10")),
                                 controls().get<QRadioButton>(QStringLiteral("sRadioButton11")));

  // Copy and paste of the drawing, in the "Actions" menu.
  buildDrawingCopy();

  // The selection blink timer, started by the select tool, the rulers and
  // the magnet; its tick comes with the line selection.
  auto* blink = named(new QTimer(this), "Timer3");
  plat::setTimerInterval(blink, 100);

  // Timers: the status timer, the tool-enabling timer and the idle one. They
  // rest while their rounds change nothing and start again with the next
  // input; the clock of the status bar keeps its own pace.
  RestingStatusTimers = new plat::RestingTimers(this);
  Timer1 = named(new QTimer(this), "Timer1");
  plat::setTimerInterval(Timer1, 1);
  RestingStatusTimers->add(Timer1, [this] {
    bool changed = false;
    plat::guard([this, &changed] { changed = statusRound(); });
    return changed;
  });
  c_point = named(new QTimer(this), "c_point");
  plat::setTimerInterval(c_point, 100);
  Timer6 = named(new QTimer(this), "Timer6");
  plat::setTimerInterval(Timer6, 10);
  RestingStatusTimers->add(Timer6, [] { return false; });
  StatusClock = named(new QTimer(this), "StatusClock");
  StatusClock->setSingleShot(true);
  StatusClock->setTimerType(Qt::PreciseTimer);
  QObject::connect(StatusClock, &QTimer::timeout, this, [this] { plat::guard([this] { StatusClockTimer(); }); });
  Timer1->start();
  c_point->start();
  Timer6->start();
  StatusClock->start(plat::timerInterval(1000 - plat::now().time().msec()));

  installProjectAdapters();
}

// ---- Recent projects ---------------------------------------------------------------

void TForm1::setRecentProjectItem(int slot) {
  const QString path = RecentProjectPath(slot);
  for (QAction* a : recentProjectItems) {
    if (a->data().toInt() == slot) {
      a->setText(path);
      return;
    }
  }
  QAction* a = Rappel1->addAction(path);
  a->setObjectName(QStringLiteral("OpenRecentProject%1").arg(slot));
  a->setData(slot);
  plat::onTriggered(a, [this, slot] { OpenRecentProject(slot); });
  recentProjectItems.push_back(a);
}

void TForm1::recordRecentProject(const QString& path, bool skipWhenListed) {
  // The list names real files by their full paths only.
  const QFileInfo file(path);
  if (!file.isAbsolute() || !file.isFile()) return;
  const int slot = RecordRecentProject(QDir::cleanPath(file.absoluteFilePath()), skipWhenListed);
  if (slot >= 0) setRecentProjectItem(slot);
}

void TForm1::saveProjectIfModifiedAndRecord() {
  // Leaving a project that was never saved: save it, drop it, or stay.
  if (AskToSaveUnnamedProject()) Sauver1Click();
}

void TForm1::OpenRecentProject(int slot) {
  const QString path = RecentProjectPath(slot);
  if (path.isEmpty()) return;
  // A file gone or replaced since it was listed leaves the open project as
  // it is.
  if (const ProjectFileCheck check = CheckProjectFile(path); check != ProjectFileCheck::Usable) {
    ReportUnopenedProject(path, check);
    return;
  }
  Preferences.RecentSlot = slot;
  RequestedProjectPath = path;
  OpenProject();
}

// ---- Opening ----------------------------------------------------------------------------

void TForm1::Ouvrir1Click() {
  sPageControl2->setCurrentWidget(sTabSheet4);
  sTrackBar1->setValue(10);
  OpenProjectByDialog();
  sSpeedButton44Click();
  clearCreatedSizes();
  sSpeedButton700Click();
}

void TForm1::OpenProjectByDialog() {
  // Secure the open project first; Cancel there ends the open.
  if (ProjectModified == 1) saveProjectIfModifiedAndRecord();
  if (CutPlanArchivePending == 1) SpeedButton12Click();

  EnterYearAndCollectionFolder();
  plat::FileRequest request;
  request.kind = plat::FileRequest::Open;
  request.folder = YearFolderPath();
  if (collections_->ComboBox10->currentIndex() > 0 && plat::isSafeName(collections_->ComboBox10->currentText()))
    request.folder += QLatin1Char('/') + collections_->ComboBox10->currentText();
  request.filter = QStringLiteral("Fichier projet KVR (*.kvr);;Fichier projet KVR (*.pps)");
  request.defaultSuffix = QStringLiteral("kvr");
  const std::optional<QString> chosen = plat::messages().chooseFile(request);
  if (!chosen || chosen->isEmpty()) {
    // A cancelled choice leaves the open project as it was.
    plat::setCurrentFolder(WorkspaceFolder);
    plat::abortSilently();
  }
  // A file that is not a project never replaces the open one.
  if (const ProjectFileCheck check = CheckProjectFile(*chosen); check != ProjectFileCheck::Usable) {
    ReportUnopenedProject(*chosen, check);
    plat::setCurrentFolder(WorkspaceFolder);
    plat::abortSilently();
  }

  ResetProject();
  ToolMode = ToolNone;
  Image1->setCursor(Qt::PointingHandCursor);
  const QString path = *chosen;
  hideScrollBars(*this);
  const OpenProgressScope progress{*this};
  beginOpenProgress(*this);

  // The resolution rule runs the new-project command for each hit; the
  // chosen path is kept aside meanwhile.
  const char* const codes[] = {"72", "120", "120", "300"};
  for (int i = 0; i < 4; ++i) {
    if (!path.contains(QLatin1String(codes[i]))) continue;
    ComboBox8->setCurrentIndex(i);
    ComboBox8Change();
    CreateNewProject();
  }
  advanceOpenProgress(*this);
  loadOpenedProject(*this, path);
  sComboBox13_selection_typeChange();
  showOpenedProject(*this);
  recordRecentProject(ProjectFileName, false);
  followOpenedProject(*this);
  ProjectModified = 0;
  RepaintFigure();
  plat::setCurrentFolder(WorkspaceFolder);
}

void TForm1::OpenProject() {
  const QString path = RequestedProjectPath;
  RequestedProjectPath.clear();
  if (path.isEmpty()) return;

  sPageControl2->setCurrentWidget(sTabSheet4);
  sSpeedButton16Click();
  if (BustFrontView != 0 || BustBackView != 0 || BustProfileView != 0) sSpeedButton84_cre_bust_faceClick();
  // The open project is saved under its own name; Cancel ends the open
  // with nothing emptied.
  if (ProjectModified == 1) saveProjectIfModifiedAndRecord();
  if (CutPlanArchivePending == 1) SpeedButton12Click();

  const OpenProgressScope progress{*this};
  beginOpenProgress(*this);
  EnterYearAndCollectionFolder();
  ResetProject();
  ToolMode = ToolNone;
  Image1->setCursor(Qt::PointingHandCursor);
  hideScrollBars(*this);

  ComboBox8->setCurrentIndex(RecentOpenResolutionItem);
  ComboBox8Change();
  CreateNewProject();
  advanceOpenProgress(*this);
  // Every cutting plan of the file is kept as read.
  loadOpenedProject(*this, path);
  if (DernireTacheffectue1->isEnabled()) controls().setEnabled("Recuper_tracer", true);
  offerProjectMeasureTable(*this, false);
  OfferLoadedMeasureTable();
  const int assignedMark = ProjectModified;
  showOpenedProject(*this);
  controls().setEnabled("SpeedButton9", false);
  ProjectModified = 0;
  sSpeedButton44Click();
  // A table given to the project by the question above still has to be
  // saved with it.
  ProjectModified = assignedMark;
  IsolationMode = 0;
  MarginActive = 0;
  clearCreatedSizes();
  sSpeedButton700Click();
  GradedOutlineShown = 0;
  followOpenedProject(*this);
  RepaintFigure();
  plat::setCurrentFolder(WorkspaceFolder);
}

void TForm1::OpenProjectByName() {
  if (ProjectModified == 1) saveProjectIfModifiedAndRecord();
  // The project's folder: the collection, the folder of a backup being
  // restored, or the model folder.
  EnterYearAndCollectionFolder();
  const QString restoreFolder = plat::getField(ProjectFolderPath);
  const bool restoring = RestoreProjectPending == 1 && plat::isSafeName(restoreFolder);
  if (restoring) plat::setCurrentFolder(plat::currentFolder() + QLatin1Char('/') + restoreFolder);
  const bool model = projectSaveControls().modelFolderChecked();
  if (model) plat::setCurrentFolder(ModelFolderPath());
  const QComboBox* collection = collections_->ComboBox10;
  QString folder = BrowserProjectFolder(model, collection->currentIndex() > 0 ? collection->currentText() : QString());
  if (restoring && !model) folder += restoreFolder + QLatin1Char('/');
  // The file read, by its full path (after a restore of the previous
  // version the name is a full path already).
  const QString openedPath = QDir(folder).absoluteFilePath(ProjectFileName);
  hideScrollBars(*this);
  ToolMode = ToolNone;
  Image1->setCursor(Qt::PointingHandCursor);

  if (fileExists(ProjectFileName)) UnpackProject();

  // The bust views the project stores set up their controls.
  const OpenedViewControls views =
      SetUpOpenedViews(ViewFigures[FrontViewIndex].Current.Count, ViewFigures[BackViewIndex].Current.Count,
                       ViewFigures[ProfileViewIndex].Current.Count);
  for (const auto& [name, on] : views.enabled) controls().setEnabled(name, on);
  for (const char* name : views.checked)
    if (auto* radio = controls().get<QRadioButton>(name)) radio->setChecked(true);
  if (views.image1Transparent) Image1->setTransparent(true);
  // The front base block's copy button is enabled exactly when the front
  // view holds a figure.
  const int step = OpenedStepNumber(FigureTop, ViewFigures[FrontViewIndex].Current.Count > 0);
  LastStepNumber = step;
  ShownStepNumber = step;
  controls().setCaption("sLabel135", QString::number(step));
  controls().setCaption("sLabel133", QString::number(step));
  if (sPanel3->isHidden()) sSpeedButton16Click();
  if (auto* panel = controls().get<QWidget>(QStringLiteral("sPanel38"))) panel->hide();

  DernireTacheffectue1->setEnabled(fileExists(PreviousVersionName(ProjectFileName)));
  offerProjectMeasureTable(*this, true);
  sStatusBar1->setPanelText(3, ProjectStatusText(ProjectFileName));
  setWindowTitle(ProjectFileName);
  recordRecentProject(openedPath, true);
  followOpenedProject(*this);
  ProjectModified = 0;
  OfferLoadedMeasureTable();
  plat::setCurrentFolder(WorkspaceFolder);
  RepaintFigure();
}

// ---- Save commands ---------------------------------------------------------------------

// The recent list records opens only: a save, under a new name or not,
// leaves it as it is.
void TForm1::Sauver1Click() { SaveProjectIfModified(); }

void TForm1::SauverSous1Click() {
  bool changed = false;
  // The front base block is built for a project whose trace is not the
  // front view, while the front copy button is on.
  if (BustFrontView == 0 && projectSaveControls().frontBustButtonEnabled()) {
    sSpeedButton84_cre_bust_faceClick();
    changed = true;
  }
  // A moulded trace is asked about whether or not the project changed since
  // its last save; kept, it goes into the new file, otherwise the trace
  // before moulding does.
  AskToKeepMouldedVersion();
  if (MouldedMode == 1) {
    sSpeedButton93_retour_tracerClick();
    changed = true;
  }
  StoreFigureInActiveView();
  SaveProjectUnderNewName(changed, NewNameSave::MenuItem);
}

void TForm1::SpeedButton21_ASClick() {
  // The automatic save of the pattern type stays out of this save; the
  // option comes back whatever the save became (a cancelled save included).
  auto* autoSave = controls().get<QCheckBox>(QStringLiteral("sCheckBox20"));
  if (autoSave) autoSave->setChecked(false);
  struct Retick {
    QCheckBox* box;
    ~Retick() {
      if (box) box->setChecked(true);
    }
  } retick{autoSave};
  const bool settled = leaveMouldedTrace(LeaveFor::SaveAs);
  SaveProjectUnderNewName(settled, NewNameSave::ProjectButton);
}

void TForm1::DernireTacheffectue1Click() { RestorePreviousProjectVersion(); }

// ---- New project --------------------------------------------------------------------------

void TForm1::SpeedButton101Click() {
  SpeedButton103Click();
  plat::uncheckRadio(sRadioButton30_avec_tracer_base);
  RadioButton7->setChecked(true);
  PageControl3->setGeometry(544, 344, 425, 289);
  PageControl3->show();
  PageControl3->raise();
}

void TForm1::SpeedButton23Click() { CreateNewProject(); }

void TForm1::CreateNewProject() {
  // Keep the old project; Cancel in the save question changes nothing.
  StoreFigureInActiveView();
  if (CutPlanArchivePending == 1) SpeedButton12Click();
  if (ProjectModified == 1) saveProjectIfModifiedAndRecord();

  clearBustAndElementInterface(*this);
  // A modified measurement table is saved before the project goes.
  if (MeasureFileModified == 1) sSpeedButton36Click();
  ClearProjectForNewProject(sComboBox2->currentText());
  controls().setCaption("Label233", QStringLiteral("0"));

  for (const char* name :
       {"sSpeedButton93_retour_tracer", "sSpeedButton84_cre_bust_face", "sSpeedButton43_retouche",
        "sSpeedButton4_correction3", "sSpeedButton94_memo", "sSpeedButton85_cre_vur_derriere",
        "sSpeedButton85_cre_bras_profil", "sSpeedButton83_correction_point", "sSpeedButton82_moulage",
        "sSpeedButton88_affiche_profille", "sSpeedButton_annule", "sSpeedButton93", "sSpeedButton91",
        "sSpeedButton95", "sSpeedButton82_cpoie_buste", "sSpeedButton84_copie_bust_derriere",
        "sSpeedButton84_profil", "sSpeedButton84_modif_bust", "sSpeedButton85_correction_complete",
        "sSpeedButton31_correction", "sSpeedButton31_enregistrer", "sSpeedButton105_supprimer", "sButton5_ajouter",
        "sButton5_new", "sSpeedButton31_supprimer", "sSpeedButton460010", "sSpeedButton463", "sSpeedButton57",
        "sSpeedButton52", "sSpeedButton50",
        "sSpeedButton53", "sSpeedButton10", "SpeedButton14", "SpeedButton12", "Recuper_tracer",
        "SpeedButton9", "SpeedButton15", "sSpeedButton66", "sSpeedButtonefface_buste", "SpeedButton25"})
    controls().setEnabled(name, false);
  DernireTacheffectue1->setEnabled(false);
  for (const char* name : {"sSpeedButtonBust", "sSpeedButton26", "sSpeedButton58005", "sSpeedButton69"})
    controls().setEnabled(name, true);
  // The measure and bust panels and the rulers close; the guides' timer
  // stops.
  for (const char* name : {"sPanel41", "sPanel44", "sPanel39", "sPanel38", "sPanel55", "sPanel56"})
    controls().hide(name);
  if (auto* blink = controls().get<QTimer>(QStringLiteral("Timer3"))) blink->stop();

  if (auto* typeLabel = controls().get<QLabel>(QStringLiteral("Label25"))) {
    const bool model = !RadioButton3->isChecked();
    if (LanguageIndex == 0) typeLabel->setText(model ? QStringLiteral("Modèle de talven") : QStringLiteral("Talven"));
    if (LanguageIndex == 1) typeLabel->setText(model ? QStringLiteral("Modèle of Pattern") : QStringLiteral("Pattern"));
  }
  Image1->setCursor(Qt::PointingHandCursor);
  // The bust views can be chosen again.
  for (const char* name : {"sRadioButton19", "sRadioButton20", "sRadioButton21", "sSpeedButton84_modif_bust"})
    controls().setEnabled(name, true);

  showNoPlansOrBustViews();
  sSpeedButton700Click();
  if (auto* bustSizes = controls().get<QComboBox>(QStringLiteral("sComboBox12")))
    bustSizes->setCurrentIndex(BustSizeItemForSize(CurrentSize));
  for (const char* name : {"sComboBox3", "sComboBox15"})
    if (auto* list = controls().get<QComboBox>(name)) list->clear();

  // The skirt height for the garment type, then the type's defaults.
  auto* skirt = controls().get<QLineEdit>(QStringLiteral("hauteur_jupe11"));
  auto* skirtExtra = controls().get<QLineEdit>(QStringLiteral("hauteur_jupe111"));
  const QString skirtDefault = NewProjectSkirtEditText(garmentTypeIndex());
  if (skirt && !skirtDefault.isEmpty()) skirt->setText(skirtDefault);
  SkirtHeight = NewProjectSkirtHeight(skirt ? skirt->text() : QString(), skirtExtra ? skirtExtra->text() : QString(),
                                      PixelsPerCm, sTrackBar1->value());
  sComboBox13_selection_typeChange();

  // The measurement list shows the rows of the working table, their values
  // included (not empty cells): the table stays in memory and the row
  // editor loads a row from it, so the list shows what a double click
  // loads. No measurement file.
  measureTable().FillMeasurementList();
  MeasurementFileName[0] = '\0';
  controls().setCaption("Label61", QString());
  controls().setCaption("sLabel10", QString());
  controls().setCaption("Label125", QStringLiteral("..."));
  MeasureFileChosen = 0;
  MeasureFileModified = 0;

  // The canvas: a white picture of the new canvas size at full zoom.
  Image1->canvas().release();
  Image3->canvas().release();
  PageControl3->hide();
  resetScrollBars(*this);
  showCanvasSizeCm(*this);
  sStatusBar1->setPanelText(4, SizeStatusText(ProjectSizeText));
  sStatusBar1->setPanelText(3, QStringLiteral("Fichier : ...."));
  // The caption names no project: the previous one is no longer open.
  setWindowTitle(QString());
  // Full zoom; the change handler runs once either way.
  if (sTrackBar1->value() != 10) sTrackBar1->setValue(10);
  else sTrackBar1Change();
  showInfo(message_info, NewProjectInfoText(LanguageIndex, CurrentSize), plat::clMaroon);
  if (sPanel3->isHidden()) sSpeedButton16Click();
  // The measures of the new project applied to its blocks.
  sSpeedButton83_modif_face_derriereClick();
  // The new project has no garment type yet: the list shows "Sélection",
  // and the first save names the project after type -1.
  garmentPicker().sComboBox13_selection_type->setCurrentIndex(-1);
  controls().setCaption("Label310", QStringLiteral("..."));
  // The measurement page shows the file list; the garment stepper waits for
  // a bust.
  measureTable().sPageControl3->setCurrentWidget(measureTable().sTabSheet7);
  controls().setEnabled("sUpDown4", false);
}

void TForm1::SpeedButton1370Click() {
  ProjectSizeText = sComboBox2->currentText();
  CurrentSize = ProjectSizeText.toInt();
  BaseSize = CurrentSize;
  DisplayedSizeText = ProjectSizeText;
  Image1->canvas().release();
  PageControl3->hide();
  resetScrollBars(*this);
  showCanvasSizeCm(*this);
  sStatusBar1->setPanelText(4, SizeStatusText(ProjectSizeText));
  sStatusBar1->setPanelText(3, QStringLiteral("Fichier : ...."));
  sSpeedButton44Click();
  RepaintFigure();
  ProjectModified = 1;
}

void TForm1::SpeedButton13Click() { PageControl3->hide(); }

void TForm1::Configuration1Click() { sPageControl2->setCurrentWidget(information_); }

// ---- Exit ---------------------------------------------------------------------------------

void TForm1::SortiedeTAlvenClick() { SpeedButton111Click(); }

void TForm1::SpeedButton103Click(LeaveFor why) { leaveMouldedTrace(why); }

bool TForm1::leaveMouldedTrace(LeaveFor why) {
  bool changed = false;
  const auto buildFront = [this, &changed] {
    sSpeedButton84_cre_bust_faceClick();
    changed = true;
  };
  const auto giveTraceBack = [this, &changed] {
    sSpeedButton93_retour_tracerClick();
    changed = true;
  };
  const auto frontBlockButtons = [this] {
    for (const char* name : {"sSpeedButton82_cpoie_buste", "sSpeedButton84_cre_bust_face"}) {
      auto* w = controls().get<QWidget>(name);
      if (w && w->isEnabled()) return true;
    }
    return false;
  };
  if (MouldedMode == 1 && TraceRetouched == 1 && BustFrontView == 1) buildFront();
  // A moulded fitted dress ("Robe cintré") is built again: twice from the
  // button, once before a save under a new name.
  const int fittedDressRuns = why == LeaveFor::Help ? 2 : why == LeaveFor::SaveAs ? 1 : 0;
  for (int n = 0; n < fittedDressRuns; ++n)
    if (MouldedMode == 1 && garmentTypeIndex() == 11 && BustFrontView == 1) buildFront();
  if (MouldedMode == 1 && BustFrontView != 1 && frontBlockButtons()) {
    giveTraceBack();
    buildFront();
    showInfo(message_info,
            plat::localText({"Seul le moulage de la vue de face peut être sauvegardé sur cette version de TALVEN.",
                             "Only the cast of the front view can be saved on this version of TALVEN."},
                            LanguageIndex),
            plat::clMaroon);
  }
  if (BustFrontView == 0 && frontBlockButtons()) {
    auto* copy = controls().get<QWidget>(QStringLiteral("sSpeedButton82_cpoie_buste"));
    if ((!copy || !copy->isEnabled()) && BustBackView == 0 && BustProfileView == 0) BustFrontView = 1;
    buildFront();
  }
  // The developed short skirt is never kept.
  if (why == LeaveFor::Help && MouldedMode == 1 && ProjectModified == 1 && garmentTypeIndex() == 2) {
    MouldedVersionKept = 0;
    giveTraceBack();
  }
  // Leaving the program asks about a moulded trace whether or not the
  // project changed since its last save; the others ask about a modified
  // one only, and an unmodified moulded trace goes back to the trace before
  // moulding.
  if (why == LeaveFor::Exit || ProjectModified == 1) AskToKeepMouldedVersion();
  if (MouldedMode == 1) giveTraceBack();
  StoreFigureInActiveView();
  StoreFigureInActiveView();
  if (why != LeaveFor::SaveAs && ProjectModified == 1) saveProjectIfModifiedAndRecord();
  return changed;
}

void TForm1::SpeedButton111Click() {
  RestingStatusTimers->halt(c_point);
  RestingStatusTimers->halt(Timer6);
  try {
    SpeedButton103Click(LeaveFor::Exit);
  } catch (const plat::SilentAbort&) {
    // The program goes on as before the exit was asked.
    c_point->start();
    Timer6->start();
    throw;
  }
  close();
}

// ---- Commands of other parts --------------------------------------------------------------
// The handlers forward to the services of the parts that own the work.

// Cutting-plan archive.
void TForm1::SpeedButton12Click() { plansService().ArchiveCuttingPlan(); }
// Front base block of the bust.
void TForm1::sSpeedButton84_cre_bust_faceClick() { blocksService().BuildFrontBaseBlock(); }
// Back and sleeve base blocks.
void TForm1::sSpeedButton85_cre_vur_derriereClick() { blocksService().BuildBackBaseBlock(); }
void TForm1::sSpeedButton85_cre_bras_profilClick() { blocksService().BuildSleeveBaseBlock(); }
// Back to the trace before moulding.
void TForm1::sSpeedButton93_retour_tracerClick() { blocksService().ReturnToTraceBeforeMoulding(); }
// Writes the changed measurement table back to its file (asks first).
void TForm1::sSpeedButton46001Click() { measureTable().sSpeedButton46001Click(); }
// Recentres the drawing.
void TForm1::sSpeedButton44Click() { RecentreDrawing(); }
// Applies the print resolution of ComboBox8: code, page and scale, a canvas
// of 4 x 4 pages for every drawing image, full zoom, and the size labels.
void TForm1::ComboBox8Change() {
  ApplyResolution(ComboBox8->currentIndex());
  // The off-screen print picture takes the canvas size; it takes memory
  // only when something draws on it.
  PrintImage.release();
  PrintImage.setSize(CanvasWidth, CanvasHeight);
  PrintImage.brush().color = plat::clBlack;
  for (plat::ImageView* image : {Image1, Image2, Image3}) image->setImageSize(CanvasWidth, CanvasHeight);
  if (sTrackBar1->value() != 10) {
    const QSignalBlocker block(sTrackBar1);
    sTrackBar1->setValue(10);
  }
  sTrackBar1Change();
  // At full scale the images hold the whole canvas, to its last pixel (the
  // zoom handler sizes them in whole tenths).
  for (plat::ImageView* image : {Image1, Image2, Image3}) image->setImageSize(CanvasWidth, CanvasHeight);
  drawingHost->setFixedSize(CanvasWidth, CanvasHeight);
  newProject_->sLabel40->setText(QString::number(CanvasWidth));
  newProject_->sLabel41->setText(QString::number(CanvasHeight));
}
// Stores the figure in the active view.
void TForm1::StoreFigureInActiveView() { blocksService().StoreFigureInActiveView(); }
// Loads the measurement table the project names.
void TForm1::LoadMeasurementTable() { measuresService().LoadProjectMeasurementTable(); }

}  // namespace talven
