// The archive item list of the export pages: what the removal of one item
// does in both exchange windows.
#pragma once

class QLabel;
class QListWidget;

namespace exchange {

struct State;

// Removes the selected item of `items` (the archive item list): the same
// name is unticked in `sources`, `count` shows the items left, and the
// staging copy (a recalled archive's) goes when no other item still needs
// it. False when no item was selected.
bool removeSelectedArchiveItem(State& st, QListWidget* items, QListWidget* sources, QLabel* count);

}  // namespace exchange
