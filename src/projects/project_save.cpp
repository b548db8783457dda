#include "projects/project_save.h"

#include <QFileInfo>
#include <QPainter>
#include <algorithm>

#include "blocks/blocks_service.h"
#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "editing/editing_service.h"
#include "plans/plans_service.h"
#include "platform/whole_numbers.h"
#include "program/program_state.h"
#include "plans/plans_state.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "printing/printing_state.h"
#include "projects/version_recall_state.h"
#include "projects/project_files.h"
#include "projects/project_record.h"
#include "projects/projects_state.h"
#include "projects/workspace_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

PlainProjectSaveControls& plainControls() {
  static PlainProjectSaveControls controls;
  return controls;
}
ProjectSaveControls* installedControls = nullptr;

bool fileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// The collection folder chosen in a list, when it can be a folder name.
QString safeFolderName(const QString& text) {
  return plat::isSafeName(text) ? text : QString();
}

QString collectionFolderName() {
  const ProjectSaveControls& c = projectSaveControls();
  return c.collectionIndex() > 0 ? safeFolderName(c.collectionText()) : QString();
}

// Enters the year folder, then the folder of the ListBox3 item when one
// above the first is selected.
void enterYearAndUserFolder(bool keepUserFolderName) {
  plat::setCurrentFolder(YearFolderPath());
  const ProjectSaveControls& c = projectSaveControls();
  if (c.userFolderIndex() <= 0) return;
  const QString name = safeFolderName(c.userFolderText());
  if (name.isEmpty()) return;
  if (keepUserFolderName) plat::putField(CurrentUserFolder, name);
  plat::setCurrentFolder(YearFolderPath() + QLatin1Char('/') + name);
}

void enterWorkspace() { plat::setCurrentFolder(WorkspaceFolder); }

QString vardelisTitle() {
  return plat::localText({"Message de Vardelis", "Message from Vardelis"}, LanguageIndex);
}

// Writes the version files of a confirmed save beside P4 (a full P4) or in
// the folder P4 below the project's folder (a relative P4): P4 + "old.dec"
// and its copy P4 + "old.old" from the record just packed, and the dated
// copy of the day unless it exists. False when a version file could not be
// written.
bool writeVersionFiles(QString* error) {
  const QString p4 = PathLessFour(ProjectFileName);
  if (p4.isEmpty() || !plat::makeFolder(p4) || !plat::setCurrentFolder(p4)) {
    if (error) *error = p4;
    return false;
  }
  const QString rolling = RollingVersionName(ProjectFileName);
  if (!SaveProjectRecord(rolling, error) || !SaveProjectRecord(RollingVersionCopyName(ProjectFileName), error))
    return false;
  const QDate today = plat::today();
  projectSaveControls().setDatedPartCaption(DatedVersionPart(today));
  if (fileExists(rolling)) plat::copyFileNoOverwrite(rolling, DatedVersionName(ProjectFileName, today));
  return true;
}

}  // namespace

ProjectSaveControls& projectSaveControls() {
  return installedControls ? *installedControls : plainControls();
}

void setProjectSaveControls(ProjectSaveControls* controls) { installedControls = controls; }

QString YearFolderPath() {
  return WorkspaceFolder + QStringLiteral("/Talven/") + plat::getField(YearFolder);
}

QString ModelFolderPath() { return WorkspaceFolder + QStringLiteral("/Modele_talven"); }

void EnterYearAndCollectionFolder() {
  plat::setCurrentFolder(YearFolderPath());
  const QString collection = collectionFolderName();
  if (!collection.isEmpty()) plat::setCurrentFolder(YearFolderPath() + QLatin1Char('/') + collection);
}

void EnterProjectFolder() {
  EnterYearAndCollectionFolder();
  if (projectSaveControls().modelFolderChecked()) plat::setCurrentFolder(ModelFolderPath());
}

QString ProjectStatusText(const QString& projectPath) {
  static const char* const kPrefix[] = {"Fichier-> ", "File-> ", "Schedario-> ", "Akte->", "Archivo ->"};
  const int language = LanguageIndex >= 0 && LanguageIndex < 5 ? LanguageIndex : 1;
  return QString::fromUtf8(kPrefix[language]) + BareFileName(projectPath);
}

void SaveProjectIfModified() {
  EnterProjectFolder();
  if (ProjectFileName.isEmpty()) {
    // A project that got no name is not saved: the command that asked for
    // the save stops, so that nothing unsaved is dropped behind it.
    if (SaveProjectAs() != SaveResult::Saved) plat::abortSilently();
    return;
  }
  if (ProjectModified == 0) {
    enterWorkspace();
    return;
  }
  const plat::Answer answer = plat::ask(
      ProjectFileName,
      plat::localText({"Voulez vous enregistrer la modification du projet ?",
                       "Want to record you the modification of the project ?"},
                      LanguageIndex),
      plat::Buttons::YesNoCancel);
  if (answer == plat::Answer::Cancel) {
    enterWorkspace();
    plat::abortSilently();
  }
  if (answer == plat::Answer::No) ProjectModified = 0;
  if (answer != plat::Answer::Yes) {
    enterWorkspace();
    return;
  }

  ProjectFolderName = PathLessFour(BareFileName(ProjectFileName));
  EnterYearAndCollectionFolder();
  SavedCurrentFolder = plat::currentFolder();
  if (projectSaveControls().modelFolderChecked()) plat::setCurrentFolder(ModelFolderPath());

  bool ok = WriteProject();  // reports its own failure
  if (ok) {
    ProjectNameWork = ProjectFileName;
    QString error;
    ok = writeVersionFiles(&error);
    ProjectFileName = ProjectNameWork;
    if (!ok) ReportProjectNotSaved(error);
  }
  plat::setCurrentFolder(SavedCurrentFolder);
  enterWorkspace();
  if (!ok) plat::abortSilently();
  ProjectModified = 0;
}

SaveResult SaveProjectAs() {
  ProjectSaveControls& c = projectSaveControls();
  const QString collection = collectionFolderName();
  plat::FileRequest request;
  request.kind = plat::FileRequest::Save;
  request.folder = YearFolderPath();
  if (!collection.isEmpty()) request.folder += QLatin1Char('/') + collection;
  request.filter = QStringLiteral("Fichier projet KVR (*.kvr)");
  request.defaultSuffix = QStringLiteral("kvr");
  enterYearAndUserFolder(false);

  if (!c.autoSaveAsPattern()) {
    const plat::Answer model = plat::ask(
        vardelisTitle(),
        plat::localText({"Voulez vous sauvegarder ce talven\nen tant que Modèle? \nSi non, il sera "
                         "sauvagardé en tant que talven.",
                         "Do you want to save this pattern \n as a model? \nIf not, he will be saved "
                         "as a pattern."},
                        LanguageIndex),
        plat::Buttons::YesNo);
    if (model == plat::Answer::Yes) {
      plat::setCurrentFolder(ModelFolderPath());
      request.folder = ModelFolderPath() + QLatin1Char('/');
    }
  } else {
    EnterYearAndCollectionFolder();
  }

  const QString previousName = ProjectFileName;
  const QString projectFolder = plat::currentFolder();
  SaveResult result = SaveResult::Cancelled;
  for (;;) {
    request.fileName.clear();
    const std::optional<QString> chosen = plat::messages().chooseFile(request);
    if (!chosen || chosen->isEmpty()) break;
    ProjectNameSettings settings;
    settings.garmentTypeIndex = projectRecordControls().garmentTypeIndex();
    settings.sizeText = ProjectSizeText;
    settings.bustFrontView = BustFrontView != 0;
    settings.bustBackView = BustBackView != 0;
    settings.bustProfileView = BustProfileView != 0;
    settings.mannequinIndex = c.mannequinIndex();
    PrintDpi = 120;
    const QString name = ComposeProjectFileName(*chosen, settings);
    if (fileExists(name)) {
      const plat::Answer keep = plat::ask(
          plat::localText({"Message de Vardelis", "Message of Vardelis", " Messaggio di Vardelis"},
                          LanguageIndex),
          plat::localText({"Ce fichier éxiste déjà Voulez vous le conserve !",
                           "This file exist already   Want to you it preserves !",
                           "Questo schedario esiste già Vi volete la conserva!"},
                          LanguageIndex),
          plat::Buttons::YesNo);
      if (keep == plat::Answer::Yes) continue;  // keep the existing file: choose again
    }
    ProjectFileName = name;
    c.showProjectName(ProjectFileName, ProjectStatusText(ProjectFileName));
    plat::setCurrentFolder(projectFolder);
    if (!WriteProject()) {
      ProjectFileName = previousName;
      result = SaveResult::Failed;
      break;
    }
    if (CutPlanArchivePending == 1) plansService().ArchiveCuttingPlan();
    result = SaveResult::Saved;
    break;
  }
  // Only a written project counts as saved: after a cancelled dialog the
  // close still asks about the changes.
  if (result == SaveResult::Saved) ProjectModified = 0;
  if (result == SaveResult::Failed) c.showProjectName(ProjectFileName, ProjectStatusText(ProjectFileName));
  enterWorkspace();
  c.repaintWindow();
  return result;
}

void AskToKeepMouldedVersion() {
  if (MouldedMode != 1) return;
  const plat::Answer keep = plat::ask(
      plat::localText({" Message de TALVEN ", " Message of TALVEN "}, LanguageIndex),
      plat::localText({"voulez-vous sauvegarder la version moulée du tracé de base ?",
                       "do you want to save the cast version of the base plot?"},
                      LanguageIndex),
      plat::Buttons::YesNo);
  if (keep == plat::Answer::Yes) {
    MouldedMode = 0;
    MouldedVersionKept = 1;
  }
}

void SaveProjectUnderNewName(bool traceSettled, NewNameSave from) {
  // What the project had to save before the command, settling of the trace
  // included.
  const bool changed = ProjectModified == 1 || traceSettled;
  ProjectNameWork = ProjectFileName;
  ProjectFileName.clear();
  ProjectModified = 1;
  const QString oldName = ProjectNameWork;
  const SaveResult result = SaveProjectAs();
  // A cancelled choice leaves the project as it was: its name, and a save
  // question at the close only when something is left to save.
  if (result == SaveResult::Cancelled) {
    ProjectFileName = oldName;
    ProjectModified = changed ? 1 : 0;
  }

  if (from == NewNameSave::ProjectButton) return;
  enterYearAndUserFolder(true);
  if (result == SaveResult::Saved && !oldName.isEmpty()) {
    const QString oldArchive = CutPlanArchiveName(oldName);
    if (fileExists(oldArchive)) plat::copyFileNoOverwrite(oldArchive, CutPlanArchiveName(ProjectFileName));
  }
}

void RestorePreviousProjectVersion() {
  const plat::Answer answer = plat::ask(
      plat::localText({"Message de TALVEN v3", "Message from TALVEN v3"}, LanguageIndex),
      plat::localText({"Voulez-vous vraiment restaurer la dernière sauvegarde de ce projet?\n Si oui, "
                       "les données du projet actuel seront remplacées par les anciennes.\n",
                       "Are you sure you want to restore the last backup of this project?  N If so, "
                       "the data of the current project will be replaced by the old ones.  N"},
                      LanguageIndex),
      plat::Buttons::YesNo);
  if (answer != plat::Answer::Yes) return;

  // Without a previous version nothing is recalled: an emptied project must
  // never be marked for saving over the project file. A name opened from the
  // browser is relative to the project's folder, which the recall enters
  // before it reads the file: it is looked for there too.
  EnterProjectFolder();
  if (ProjectFileName.size() < 4 || !fileExists(PreviousVersionName(ProjectFileName))) {
    enterWorkspace();
    plat::inform(plat::localText({"Message de TALVEN v3", "Message from TALVEN v3"}, LanguageIndex),
                 plat::localText({"Aucune version précédente de ce projet n'a été trouvée.",
                                  "No previous version of this project was found."},
                                 LanguageIndex));
    return;
  }

  ProjectSaveControls& c = projectSaveControls();
  c.prepareVersionRestore();
  ProjectModified = 0;
  // Pending cutting plans are archived under the project's own name, before
  // the name changes to the previous version's.
  if (CutPlanArchivePending == 1) plansService().ArchiveCuttingPlan();
  ProjectPathBeforeRestore = ProjectFileName;
  ProjectFileName = PreviousVersionName(ProjectPathBeforeRestore);
  VersionRecallPending = 1;
  PendingProjectFile = ProjectFileName;
  MouldedMode = 0;
  ProjectModified = 0;
  c.recallProject();

  ProjectFileName = ProjectPathBeforeRestore;
  c.showProjectName(ProjectFileName, ProjectStatusText(ProjectFileName));
  c.setFrontBustButtonEnabled(!HasFlatMarker(ProjectFileName));
  ProjectModified = 1;
}

bool TallFigurePrintShift(int* shift) {
  const int top = FigureScanTop();
  const float limit = 110.0f * float(PixelsPerCm);
  bool tall = false;
  for (int e = 0; e < top && !tall; ++e) tall = FigureY[e] > limit;
  if (!tall) return false;
  ToolMode = ToolNone;
  int s = 0;
  for (int e = 0; e < top; ++e) {
    if (FigureY[e] > 100.0f) {
      s = plat::truncToInt(FigureY[e] - 400.0f);
      break;
    }
  }
  if (shift) *shift = s;
  return true;
}

void ShiftTallFigureForPrint() {
  editingService().TakeFullTraceSnapshot();
  int shift = 0;
  if (!TallFigurePrintShift(&shift)) return;
  const int top = FigureScanTop();
  for (int e = 0; e < top; ++e) {
    FigureY[e] -= float(shift);
    FigureCurveStartY[e] -= float(shift);
    FigureCurveEndY[e] -= float(shift);
    FigureCurveControlY[e] -= float(shift);
  }
  projectSaveControls().applyZoom();
}

namespace {

void setPrintPage() {
  PageWidth = 1654;
  PageHeight = 2339;
}

}  // namespace

bool CropFigureImageForPrint(plat::Canvas& image3) {
  plansService().TakeCutPlanSnapshot();
  int shift = 0;
  if (!TallFigurePrintShift(&shift)) return false;
  setPrintPage();
  // The rows from `shift` on move to the top, in place; what no row of the
  // picture reaches is white.
  const int w = image3.width(), h = image3.height();
  const QRect from = QRect(0, shift, w, h) & QRect(0, 0, w, h);
  if (from.isEmpty()) {
    image3.clear(plat::clWhite);
    return true;
  }
  const QRect to = from.translated(0, -shift);
  image3.stretchDraw(to, image3, from);
  const plat::Brush brush = image3.brush();
  image3.brush() = plat::Brush{plat::clWhite, plat::BrushStyle::Solid};
  if (to.top() > 0) image3.fillRect(0, 0, w, to.top());
  if (to.bottom() < h - 1) image3.fillRect(0, to.bottom() + 1, w, h);
  image3.brush() = brush;
  return true;
}

bool CropCuttingPlanImageForPrint(plat::Canvas& image3) {
  plansService().TakeCutPlanSnapshot();
  if (!TallFigurePrintShift(nullptr)) return false;
  setPrintPage();
  // Rows 400 to 1,402 of the plan at zoom 1 stretched over 1,402 rows of a
  // 661 x 1,404 picture, which becomes the plan's picture.
  plat::Canvas page(661, 1404);
  page.clear(plat::clWhite);
  page.stretchDraw(QRect(0, 0, 661, 1402), image3, QRect(0, 400, 661, 1002));
  const plat::Pen pen = image3.pen();
  const plat::Brush brush = image3.brush();
  image3.copyFrom(page);
  image3.pen() = pen;
  image3.brush() = brush;
  return true;
}

}  // namespace talven
