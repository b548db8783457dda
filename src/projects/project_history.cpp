#include "projects/project_history.h"

#include <QFile>
#include <QFileInfo>

#include "bust/bust_state.h"
#include "elements/elements_state.h"
#include "plans/plans_service.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "projects/project_files.h"
#include "projects/project_history_state.h"
#include "projects/project_save.h"
#include "projects/projects_state.h"
#include "projects/version_recall_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

// The project name of the open project (ProjectFileName less its extension),
// when it can name a folder.
QString projectStem() {
  if (ProjectFileName.size() < 4) return {};
  const QString stem = PathLessFour(ProjectFileName);
  return plat::isSafeName(stem) ? stem : QString();
}

// The year and collection folder, the current folder left as it was.
QString collectionFolder() {
  const QString here = plat::currentFolder();
  EnterYearAndCollectionFolder();
  const QString folder = plat::currentFolder();
  plat::setCurrentFolder(here);
  return folder;
}

// Copies `from` over `to` through a temporary file and a rename: a failed
// copy leaves `to` as it was.
bool replaceWithCopy(const QString& from, const QString& to) {
  QFile in(from);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = in.readAll();
  if (in.error() != QFile::NoError) return false;
  return plat::writeWhole(to, bytes.constData(), std::size_t(bytes.size()));
}

// Tells the user that the backup could not be copied over `target`, which
// keeps its previous contents.
void ReportBackupNotCopied(const QString& backupName, const QString& target) {
  plat::inform(plat::localText({"Message de Talven", "Message from Talven"}, LanguageIndex),
               plat::localText({"La sauvegarde « %1 » n'a pas pu être copiée sur « %2 ».\n"
                                "Le fichier « %2 » reste tel qu'il était.",
                                "The backup \"%1\" could not be copied to \"%2\".\n"
                                "The file \"%2\" is left as it was."},
                               LanguageIndex)
                   .arg(backupName, target),
               plat::Icon::Warning);
}

}  // namespace

QString ProjectHistoryFolder() {
  const QString stem = projectStem();
  if (stem.isEmpty()) return {};
  return collectionFolder() + QLatin1Char('/') + stem;
}

QStringList ListProjectBackups() {
  HistorySnapshotList.clear();
  HistorySnapshotCount = 0;
  ElementHistoryCount = 0;
  // The listing ends in the year and collection folder, where a restore
  // looks for the backup's copy.
  EnterYearAndCollectionFolder();
  const QString folder = ProjectHistoryFolder();
  if (folder.isEmpty()) return {};
  const QString stem = projectStem();
  for (const QString& name : plat::listFiles(folder, QStringLiteral("*.dec"))) {
    if (name == QLatin1String("buste_person.bin") || name == QLatin1String("old_buste_person.bin")) continue;
    if (!name.contains(stem)) continue;
    HistorySnapshotList << name;
  }
  HistorySnapshotCount = int(HistorySnapshotList.size());
  return HistorySnapshotList;
}

QString BackupDateCaption(const QString& backupName) { return backupName.right(14); }

RestoreResult RestoreProjectBackup(const QString& backupName) {
  // Nothing of an unsaved drawing is touched without a project open, and
  // only a file of the project folder is opened.
  const QString folder = ProjectHistoryFolder();
  if (folder.isEmpty() || !plat::isSafeName(backupName) ||
      !QFileInfo(folder + QLatin1Char('/') + backupName).isFile())
    return RestoreResult::NotAsked;

  const plat::Answer answer = plat::ask(
      QStringLiteral("Date: ") + backupName,
      plat::localText({"Etes vous sûr de vouloir restorer ce projet sauvegardé\nà la date sélectionnée ? \nSi oui, "
                       "les informations en cours seront remplacées\npar ceux de la dates sélectionnée.",
                       "Are you sure you want to restore this saved project \n on the selected date? \nIf so, the "
                       "current information will be replaced \nby those of the selected dates."},
                      LanguageIndex),
      plat::Buttons::YesNo);
  if (answer != plat::Answer::Yes) return RestoreResult::Declined;

  ProjectSaveControls& c = projectSaveControls();
  c.prepareVersionRestore();
  ProjectModified = 0;
  // Pending cutting plans are archived under the project's own name, before
  // the name changes to the backup's.
  if (CutPlanArchivePending == 1) plansService().ArchiveCuttingPlan();
  ProjectPathBeforeRestore = ProjectFileName;
  ProjectFileName = backupName;
  VersionRecallPending = 1;
  PendingProjectFile = backupName;
  MouldedMode = 0;
  ProjectModified = 0;
  plat::putField(ProjectFolderPath, PathLessFour(ProjectPathBeforeRestore));

  SavedCurrentFolder = plat::currentFolder();
  RestoreProjectPending = 1;
  c.recallProject();
  plat::setCurrentFolder(SavedCurrentFolder);
  RestoreProjectPending = 0;

  // A file of the backup's name in the current folder becomes, in that same
  // folder, the project's ".dec"; nothing is written anywhere else. A copy
  // that fails keeps the previous ".dec" and says so.
  const QString here = plat::currentFolder();
  if (QFileInfo(here + QLatin1Char('/') + backupName).isFile()) {
    const QString target = BareFileName(CutPlanArchiveName(ProjectPathBeforeRestore));
    if (!replaceWithCopy(here + QLatin1Char('/') + backupName, here + QLatin1Char('/') + target))
      ReportBackupNotCopied(backupName, target);
  }

  ProjectFileName = ProjectPathBeforeRestore;
  c.showProjectName(ProjectFileName, ProjectStatusText(ProjectFileName));
  c.setFrontBustButtonEnabled(!HasFlatMarker(backupName));
  // The restored data are not in the project file yet: closing asks to
  // save them.
  ProjectModified = 1;
  return RestoreResult::Restored;
}

}  // namespace talven
