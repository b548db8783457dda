/*
 * Maps stored numbers to list items and buttons and tests paths on disk for the settings dialog,
 * without changing any state.
 */
#include "libs/rendal/settings.h"

#include <QDir>
#include <QFileInfo>

namespace rendal {

bool isProgramFile(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo file(path);
  return file.isFile() && file.isExecutable();
}

int attachmentVolumeItem(int index) { return index >= 0 && index <= 9 ? index : -1; }

bool isLargeAttachment(int index) { return index >= 6; }

int playerChoiceButton(int playerChoice) { return playerChoice >= 1 && playerChoice <= 3 ? playerChoice : 0; }

QString programPickFolder(const QString& currentPath) {
  // A stored Windows path ("C:\\...") is relative here: it names no folder.
  if (QDir::isAbsolutePath(currentPath)) {
    const QFileInfo file(currentPath);
    // For "/opt/vlc/vlc" this gives "/opt/vlc" even when the program itself is gone; a missing
    // folder falls through to "/usr/bin".
    const QString folder = file.isDir() ? file.absoluteFilePath() : file.absolutePath();
    if (QFileInfo(folder).isDir()) return folder;
  }
  return QStringLiteral("/usr/bin");
}

}  // namespace rendal
