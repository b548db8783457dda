// The archive item list of the export pages: what adding, removing and
// emptying do in both exchange windows.
#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "libs/zip/zipwriter.h"
#include "platform/messages.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QWidget;

namespace plat {
class UpDown;
}  // namespace plat

namespace exchange {

struct State;

// Removes the selected item of `items` (the archive item list): the same
// name is unticked in `sources`, `count` shows the items left, and the
// staging copy (a recalled archive's) goes when no other item still needs
// it. False when no item was selected, or when that copy could not be
// deleted: the item then stays and the user is told.
bool removeSelectedArchiveItem(State& st, QListWidget* items, QListWidget* sources, QLabel* count);

// Adds `source` (an item of the source list) to `items`, ticked, ticks it,
// and stages a copy of the file at `path` unless staging is off.
void addArchiveItem(State& st, QListWidgetItem* source, QListWidget* items, const QString& path);
// Adds every source not ticked yet, `progress` stepping through the list;
// `pathOf` gives the file of a source item's text.
void addEverySource(State& st, QListWidget* sources, QListWidget* items, QProgressBar* progress,
                    const std::function<QString(const QString&)>& pathOf);
// Empties `items`: nothing is ticked in `sources` any more, `count` shows 0,
// the staging folder is emptied (when staging is on), and the archive counts
// as modified. Items whose staging copy could not be deleted stay, ticked,
// and the user is told.
void clearArchiveItems(State& st, QListWidget* items, QListWidget* sources, QLabel* count);

// Lists the names of the folder table in `sources`, unticked, with their
// number on `count` and `pager` back at the first; the first name whose file
// name is `given` is ticked and turns staging off. Returns its row, -1 when
// no name matches; nothing when the table is empty.
std::optional<int> listGivenFileSources(State& st, QListWidget* sources, QLabel* count, plat::UpDown* pager,
                                        const QString& given);

// After an archive was written: `gauge` (back to 250) and `wait` are
// hidden and the work folder is entered again. A failure is told with the
// message `failure` makes of it and leaves nothing ready to send (the older archive, if any,
// stays); success makes the archive ready, shown with its size on
// `archive`. Returns whether the archive was written.
bool finishArchiveWrite(State& st, const zipio::WriteResult& result, QProgressBar* gauge, QLabel* wait,
                        QLabel* archive,
                        plat::MessageRequest (*failure)(const zipio::WriteResult&, int language));

// The controls a new archive empties.
struct NewArchiveControls {
  QLineEdit* name;       // takes the new archive name and is enabled
  QLabel* count;         // "0"
  QLabel* archive;       // "..."
  QListWidget* items;    // emptied
  QListWidget* sources;  // nothing ticked
  QWidget* largeView;    // hidden
};
// Starts a new archive: a name from the clock, nothing accepted, recalled
// or ready, no items, staging off until the name is accepted.
void startArchiveAfresh(State& st, const NewArchiveControls& c);

}  // namespace exchange
