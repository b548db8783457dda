/*
 * Puts the shared project state back by scope, in one pass from the widest group of scopes to the
 * narrowest: early returns and tests drop scopes on the way down.
 */
#include "projects/projects_state.h"

#include "projects/browser_state.h"
#include "projects/drawing_clipboard_state.h"
#include "projects/project_history_state.h"
#include "projects/project_record_state.h"
#include "projects/version_recall_state.h"

namespace talven {

void ResetProjectsState(StateReset what) {
  ResetProjectBrowserState(what);
  ProjectFileName.clear();
  HistorySnapshotList.clear();
  HistorySnapshotCount = 0;
  // A change of collection stops here, so ProjectModified and ProjectNameWork keep their values.
  if (what == StateReset::CollectionChanged) return;
  NoMeasureFileAllowed = 0;
  // Closing a project leaves a pending recall standing; a new project, in turn, leaves the
  // modified flag and working name below alone.
  if (what == StateReset::NewProject || what == StateReset::Start) VersionRecallPending = 0;
  if (what == StateReset::ProjectClosed || what == StateReset::Start) {
    ProjectNameWork.clear();
    ProjectModified = 0;
  }
  if (what != StateReset::Start) return;
  ZeroState(YearFolder);
  ZeroState(SelectedYearText);
  TodayDate = QDate();
  YearIndex = 0;
  ZeroState(YearFolderList);
  YearFolderCount = 0;
  ZeroState(UserFolderList);
  CollectionFolderCount = 0;
  YearFolderNames.clear();
  CollectionFolderNames.clear();
  ZeroState(CurrentUserFolder);
  CollectionClickBusy = 0;
  ProjectNameBeforeBrowse.clear();
  ProjectFolderName.clear();
  ProjectSizeText.clear();
  ZeroState(ProjectFolderPath);
  RestoreProjectPending = 0;
  PendingProjectFile.clear();
  ZeroState(ProjectRecord);
  ZeroState(DrawingClipboard);
}

}  // namespace talven
