/*
 * Gathers the decisions taken around opening a project: the recent-project slots, whether a path
 * can be opened, what happens to unsaved unnamed work, which folder to browse, and how controls
 * and measurement table follow the stored data. The functions work on shared program state such as
 * Preferences, ProjectModified and ProjectMeasureTablePath. They report back through return
 * values, leaving the opening itself to the caller.
 */
#include "projects/project_open.h"

#include <QFileInfo>
#include <cstring>

#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "measures/measures_state.h"
#include "program/program_state.h"
#include "platform/cp1252.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "projects/project_browser.h"
#include "projects/project_record_state.h"
#include "projects/projects_state.h"
#include "projects/workspace_state.h"
#include "texts/texts_state.h"

namespace talven {

QString RecentProjectPath(int slot) {
  if (slot < 0 || slot >= RecentProjectSlots) return QString();
  return plat::fromCp1252(RecentProjectMenu[slot], PathFieldSize);
}

// The comparison is exact, including case, and gives the lowest matching slot. An empty path is
// refused first, since it could otherwise match a slot holding no text.
int FindRecentProject(const QString& path) {
  if (path.isEmpty()) return -1;
  for (int slot = 0; slot < RecentProjectSlots; ++slot)
    if (RecentProjectPath(slot) == path) return slot;
  return -1;
}

// The length is counted in encoded bytes, and one byte of the field stays free: a path of
// PathFieldSize - 1 bytes fits, one of PathFieldSize does not.
bool FitsRecentSlot(const QString& path) {
  if (path.isEmpty()) return false;
  return plat::isCp1252(path) && plat::cp1252Length(path) <= std::size_t(PathFieldSize - 1) &&
         !path.contains(QChar(0));
}

// Returns the slot written, or -1 when nothing was recorded. Without skipWhenListed, a path
// already listed is written again and may occupy two slots.
int RecordRecentProject(const QString& path, bool skipWhenListed) {
  if (!FitsRecentSlot(path)) return -1;
  if (skipWhenListed && FindRecentProject(path) >= 0) return -1;
  int counter = Preferences.RecentCounter;
  // The slots form a ring, and the counter names the last one written: 2 moves on to 3, while the
  // last slot or a stored value out of range starts again at 0. The range test also keeps the
  // index below inside RecentProjectMenu.
  if (counter < 0 || counter >= RecentProjectSlots - 1) counter = 0;
  else counter += 1;
  Preferences.RecentCounter = counter;
  Preferences.RecentSlot = counter;
  plat::putField(RecentProjectMenu[counter], path);
  return counter;
}

ProjectFileCheck CheckProjectFile(const QString& path) {
  const QFileInfo info(path);
  // A relative path counts as missing even if it would resolve, so the answer does not depend on
  // the current folder. Folders are refused here too.
  if (path.isEmpty() || !info.isAbsolute() || !info.isFile()) return ProjectFileCheck::Missing;
  // A project file is the record's raw image: nothing else has its size,
  // and its figure part holds a count and coordinates a figure can have.
  if (info.size() != qint64(sizeof(TProjectRecord)) || !ReadMiniatureFigure(path, nullptr))
    return ProjectFileCheck::NotProject;
  return ProjectFileCheck::Usable;
}

void ReportUnopenedProject(const QString& path, ProjectFileCheck check) {
  // A usable file gives no message, so the result of CheckProjectFile can be passed on without
  // testing it first.
  if (check == ProjectFileCheck::Usable) return;
  const QString text =
      check == ProjectFileCheck::Missing
          ? plat::localText({"Ce projet est introuvable, rien n'a été ouvert :\n",
                             "This project cannot be found, nothing was opened:\n"},
                            LanguageIndex)
          : plat::localText({"Ce fichier n'est pas un projet Talven, il n'a pas été ouvert :\n",
                             "This file is not a Talven project, it was not opened:\n"},
                            LanguageIndex);
  plat::inform(plat::localText({"Message de Talven", "Message from Talven"}, LanguageIndex), text + path,
               plat::Icon::Warning);
}

// False comes back only after a "No", which also drops the modified mark. True means either that
// the user wants to save or that no question was needed, because the project has a name or is
// unmodified.
bool AskToSaveUnnamedProject() {
  if (!ProjectFileName.isEmpty() || ProjectModified != 1) return true;
  const plat::Answer answer =
      plat::ask(plat::localText({"Message de Talven", "Message from Talven"}, LanguageIndex),
                plat::localText({"Voulez vous enregistrer la modification du projet ?",
                                 "Want to record you the modification of the project ?"},
                                LanguageIndex),
                plat::Buttons::YesNoCancel);
  // This relies on abortSilently not returning: falling through would treat Cancel as "No" and
  // clear ProjectModified.
  if (answer == plat::Answer::Cancel) plat::abortSilently();
  if (answer == plat::Answer::Yes) return true;
  ProjectModified = 0;
  return false;
}

QString BrowserProjectFolder(bool modelFolder, const QString& collection) {
  if (modelFolder) return WorkspaceFolder + QStringLiteral("/Modele_talven/");
  QString folder = WorkspaceFolder + QStringLiteral("/Talven/") + plat::getField(YearFolder) + QLatin1Char('/');
  // An empty or unsafe collection name leaves the year folder as the result, so the name cannot
  // lead outside it. Both branches end in '/', ready for a file name to be appended.
  if (!collection.isEmpty() && plat::isSafeName(collection)) folder += collection + QLatin1Char('/');
  return folder;
}

// Sets the bust and trace state directly, but only lists the control changes, by object name, for
// the caller to apply. A count of zero or less means the view is not stored.
OpenedViewControls SetUpOpenedViews(int frontCount, int backCount, int profileCount) {
  OpenedViewControls c;
  auto enable = [&c](const char* name, bool on) { c.enabled.emplace_back(name, on); };
  if (frontCount > 0) {
    enable("sSpeedButton82_cpoie_buste", true);
    c.checked.push_back("sRadioButton19");
    c.image1Transparent = true;
    enable("sSpeedButton69", false);
    enable("sSpeedButton58005", false);
    BustLoaded = 1;
    ModelTraceActive = 0;
    for (const char* name :
         {"sSpeedButton_annule", "sSpeedButton_rappel", "sSpeedButtonefface_buste", "SpeedButton27_reconstruit"})
      enable(name, true);
    BaseTraceValidated = 1;
  } else {
    enable("sSpeedButton82_cpoie_buste", false);
  }
  // A stored back or profile view validates the base trace, fixes the
  // garment type and leaves no back or profile bust view current.
  auto sideView = [&] {
    BaseTraceValidated = 1;
    enable("sSpeedButton_rappel", true);
    enable("sComboBox13_selection_type", false);
    enable("sUpDown4", false);
    BustProfileView = 0;
    BustBackView = 0;
  };
  // With both a back and a profile view, sideView runs twice; the repeated entries carry the same
  // values, so the outcome is unchanged.
  if (backCount > 0) sideView();
  else enable("sSpeedButton84_copie_bust_derriere", false);
  if (profileCount > 0) {
    enable("sSpeedButton84_profil", true);
    c.checked.push_back("sRadioButton25");
    sideView();
  } else {
    enable("sSpeedButton84_profil", false);
  }
  return c;
}

// The half is rounded down before 13 is taken off: a figureTop of 31 gives 15, or 2 with the front
// block copy enabled. Below 26 the enabled case is negative.
int OpenedStepNumber(int figureTop, bool frontBlockCopyEnabled) {
  return figureTop / 2 - (frontBlockCopyEnabled ? 13 : 0);
}

namespace {

bool askYesNo(const QString& title, const plat::LocalText& text) {
  plat::MessageRequest request;
  request.title = title;
  request.text = plat::localText(text, LanguageIndex);
  request.buttons = plat::Buttons::YesNo;
  request.icon = plat::Icon::Question;
  // Closing the box with any answer but Yes counts as a refusal.
  return plat::messages().show(request) == plat::Answer::Yes;
}

}  // namespace

bool AskToOpenProjectMeasureTable(const QString& title) {
  return askYesNo(title, {"Voulez vous ouvrir le tableau de mesure\nassocié à ce projet ?",
                          "Do you want to open the measurement table \n associated with this project ?"});
}

bool OfferLoadedMeasureTable() {
  const QString loaded = plat::getField(MeasurementFileName);
  // No question is asked when the project already has a table or the loaded name has five
  // characters or fewer, so an existing attachment is never replaced here.
  if (ProjectMeasureTablePath[0] != '\0' || loaded.size() <= 5) return false;
  if (!askYesNo(QStringLiteral("File : ") + loaded,
                {"Voulez vous attribuer le tableau de mesure\nen cours à ce projet ? \n",
                 "Do you want to assign the measurement table \n in progress at this project ? \n"}))
    return false;
  plat::putField(ProjectMeasureTablePath, loaded);
  MeasureTableAttached = 1;
  ProjectModified = 1;
  return true;
}

}  // namespace talven
