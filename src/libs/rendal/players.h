// The outside video players of the import page, QuickTime and VLC, and the
// private folder their copy of a video goes to. Like the built-in viewer
// (startViewer), every player starts with an argument list, never a
// command line.
#pragma once

#include <QString>
#include <QStringList>

namespace exchange {
struct State;
}  // namespace exchange

namespace rendal {

using exchange::State;

// A program start: the program (a name looked up in `searchFolders` then on
// PATH, or a path), its arguments and the folder it starts in.
struct PlayerLaunch {
  QString program;
  QStringList arguments;
  QString workingFolder;
  QStringList searchFolders;
};

// The private per-user folder where a video is copied for QuickTime or VLC
// (mode 0700). It is the only folder the player step ever empties.
QString playerCopyFolder();

// Makes the copy folder (or checks the existing one: a real folder of this
// user, not a link), gives it mode 0700 and deletes its files except
// "prov.bmp". False when it cannot be used.
bool preparePlayerCopyFolder(const QString& folder);

// Copies `source` into the copy folder as `name` (replacing a file of that
// name) and returns the copy's path; empty when the copy failed.
QString copyForPlayer(const QString& source, const QString& name, const QString& folder);

// QuickTime (choice 2) or VLC (choice 3, full screen) playing `copyPath`.
// A stored Windows path that does not exist here is looked up by its file
// name.
PlayerLaunch externalPlayerLaunch(const State& s, const QString& copyPath);

// Starts the launch; false when it could not be started.
bool startPlayer(const PlayerLaunch& launch);

}  // namespace rendal
