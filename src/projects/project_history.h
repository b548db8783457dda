// "Historique du projet" and "Restaurer du projet": the dated backups of the
// open project, kept in its project folder (the project file name less its
// extension, beside the project file), and the restore of one of them under
// the project's own name.
#pragma once

#include <QString>
#include <QStringList>

namespace talven {

// The project folder of the open project: the year and collection folder
// followed by ProjectFileName less its last four characters. Empty when no
// project is open or the name is not a plain file name (a project opened by
// its full path has no listed backups).
QString ProjectHistoryFolder();

// Lists into HistorySnapshotList (and its count) the ".dec" files of the
// project folder whose names contain the project name, in name order; the
// element history count starts again. Nothing is listed with no project
// open. Leaves the year and collection folder current. Returns the list.
QStringList ListProjectBackups();

// The caption of Label226 for a chosen backup: its last 14 characters.
QString BackupDateCaption(const QString& backupName);

enum class RestoreResult { NotAsked, Declined, Restored };

// Restores the backup `backupName` of the project folder as the open
// project: asks (title "Date: " + name), archives pending cutting plans
// under the project's own name, opens the backup through the project
// browser's recall; when the current folder holds a file of the backup's
// name, copies that file over P4 + ".dec" of the current folder (a failed
// copy leaves that file as it was and is reported); and gives the project
// back its own name, marked modified so that closing asks to save the
// restored data.
// With no project open, or a name that is not a backup of the project
// folder, nothing changes.
RestoreResult RestoreProjectBackup(const QString& backupName);

}  // namespace talven
