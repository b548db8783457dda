// The rules of the settings dialog, over the library's state: which player
// choices may be taken, the attachment limit shown, and where a program is
// looked for.
#pragma once

#include <QString>

namespace rendal {

// True when `path` names an existing executable file (a program).
bool isProgramFile(const QString& path);

// The item of the attachment-volume list ("1" to "10") shown for `index`,
// -1 (no selection) outside 0 to 9.
int attachmentVolumeItem(int index);
// True from a limit of 7 MB on (index 6).
bool isLargeAttachment(int index);

// The radio button of the player choice: 1 default viewer, 2 QuickTime,
// 3 VLC; 0 for any other value (the design's choice stays).
int playerChoiceButton(int playerChoice);

// The folder a program choice opens in: that of `currentPath` when it
// exists, else "/usr/bin".
QString programPickFolder(const QString& currentPath);

}  // namespace rendal
