/*
 * Readies a video for an outside player: one function checks and clears the private folder, one
 * copies the video there, one builds the launch from the state and one hands it to the platform.
 * The folder must be prepared before the copy, since preparing it afterwards would delete the
 * copy.
 */
#include "libs/rendal/players.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "libs/rendal/import_logic.h"
#include "libs/rendal/state.h"
#include "platform/paths.h"
#include "platform/shell.h"

namespace rendal {

QString playerCopyFolder() {
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.cache");
  return base + QStringLiteral("/Rendal/PROV");
}

bool preparePlayerCopyFolder(const QString& folder) {
  if (folder.isEmpty() || !QDir().mkpath(QFileInfo(folder).absolutePath())) return false;
  const QByteArray path = QFile::encodeName(folder);
  // EEXIST is let through because the folder may remain from an earlier run; the lstat below
  // decides whether it can be used.
  if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  // lstat does not follow a link, so a link in the folder's place fails S_ISDIR before the chmod
  // and the deletion can reach its target.
  if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
  if ((st.st_mode & 0777) != 0700 && ::chmod(path.constData(), 0700) != 0) return false;
  deleteFilesButProv(folder);
  return true;
}

QString copyForPlayer(const QString& source, const QString& name, const QString& folder) {
  if (!plat::isSafeName(name)) return {};
  const QString target = folder + QLatin1Char('/') + name;
  const CopyOutcome o = copyIntoLibraryFile(source, target);
  // SameFile counts as success: the video already is the target.
  return o == CopyOutcome::Copied || o == CopyOutcome::SameFile ? target : QString();
}

PlayerLaunch externalPlayerLaunch(const State& s, const QString& copyPath) {
  PlayerLaunch l;
  const QString stored = s.playerChoice == 2 ? s.quickTimePlayerPath : s.vlcPlayerPath;
  const QString local = plat::fromWindowsPath(stored.trimmed());
  // A path written for another system ("C:\...\vlc.exe") names the program
  // by its file name only.
  l.program = local.contains(QLatin1Char('/')) && !QFileInfo(local).isFile() ? fileNamePart(local) : local;
  l.arguments = {copyPath};
  if (s.playerChoice == 3) l.arguments.append(QStringLiteral("-f"));
  l.workingFolder = s.listedFolderPath;
  return l;
}

bool startPlayer(const PlayerLaunch& launch) {
  return plat::startProgram(launch.program, launch.arguments, launch.workingFolder, launch.searchFolders);
}

}  // namespace rendal
