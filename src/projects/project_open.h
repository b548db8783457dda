// The recent-project list and the plain parts of opening a project: which
// slot an opened path takes, the path behind a slot, and the folder a
// project of the browser lives in.
#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace talven {

// The path behind recent slot `slot` (empty for an empty or invalid slot).
QString RecentProjectPath(int slot);
// The slot holding exactly `path` (byte for byte as stored), or -1.
int FindRecentProject(const QString& path);
// Whether `path` fits a slot: not empty, at most 259 bytes in the stored
// code page, and every character representable there. A path that does not
// fit is never recorded (a cut path would name another file).
bool FitsRecentSlot(const QString& path);

// Records an opened path: the counter Preferences.RecentCounter moves on
// (0 ... 14, then 0 again), Preferences.RecentSlot takes it and the path is
// copied into that slot of RecentProjectMenu. With `skipWhenListed` a path
// already held by a slot is not recorded again. Returns the slot written,
// or -1 when nothing was recorded.
int RecordRecentProject(const QString& path, bool skipWhenListed);

// What an open finds at a path, checked before anything of the open
// project changes.
enum class ProjectFileCheck {
  Usable,      // a project record
  Missing,     // no file there, or a path that is not a full one
  NotProject,  // not one project record long, or its figure part unreadable
};
ProjectFileCheck CheckProjectFile(const QString& path);
// Tells the user why `path` is not opened (nothing for a usable file).
void ReportUnopenedProject(const QString& path, ProjectFileCheck check);

// The folder of the projects the browser shows, ending with '/': the model
// folder when `modelFolder`, else the year folder with the collection
// `collection` (empty: none).
QString BrowserProjectFolder(bool modelFolder, const QString& collection);

// A command that leaves a modified project that was never saved asks first
// whether to save it (the save-as dialog follows on Yes): No lets the
// command go on without saving (ProjectModified becomes 0), Cancel raises
// the silent abort. Returns true when the project is to be saved. Asks
// nothing (and returns true) for a named or unmodified project.
bool AskToSaveUnnamedProject();

// The controls of the bust views after a project was opened from the
// browser, from the entry counts stored for its front, back and profile
// views: the buttons enabled or disabled (in order; a later entry for the
// same name wins), the radios checked and whether Image1 becomes
// transparent over the bust picture.
struct OpenedViewControls {
  std::vector<std::pair<const char*, bool>> enabled;
  std::vector<const char*> checked;
  bool image1Transparent = false;
};
// Builds the controls for the counts and sets the view flags that go with
// them: a front view loads the bust (BustLoaded 1, ModelTraceActive 0);
// any stored view validates the base trace (BaseTraceValidated 1); a back
// or profile view leaves no back or profile bust view current.
OpenedViewControls SetUpOpenedViews(int frontCount, int backCount, int profileCount);
// The step number shown after an open: half the figure entries, less the
// 13 lines of the front base block when its copy button is enabled.
int OpenedStepNumber(int figureTop, bool frontBlockCopyEnabled);

// The questions about the measurement table of an opened project, by
// language (French, English; other languages use the English text).
// `title` is "File : " followed by the table's name as the caller shows it.
// Whether to load the table the project names (asked when that name is
// longer than 5 characters).
bool AskToOpenProjectMeasureTable(const QString& title);
// When the project names no table and a table longer than 5 characters is
// loaded: whether to give the loaded table to the project. Yes copies
// MeasurementFileName into ProjectMeasureTablePath, sets
// MeasureTableAttached and ProjectModified. Returns whether it was given.
bool OfferLoadedMeasureTable();

// The resolution item chosen for a project opened from the recent list
// ("200 DPI").
constexpr int RecentOpenResolutionItem = 2;

}  // namespace talven
