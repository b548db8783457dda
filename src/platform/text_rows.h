// Window texts as data: ordered rows of (control, what to set, value), and
// the one routine that applies such rows to a window through its name index.
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

namespace plat {

class NameIndex;

enum class TextKind : unsigned char {
  MenuCaption,    // text of a menu item (an action, or the action of a sub-menu)
  Caption,        // caption: label, button, check or radio, group box title,
                  // tab text of a tab sheet, whole text of the rich edit
  Hint,           // tool tip of a widget
  Refill,         // combo box: all items replaced, then an index selected
  Left,           // left position of a widget within its parent
  WindowCaption,  // the caption of the page's window while the named page is
                  // the current page of its tab widget (kept otherwise)
};

// So that a (control, kind) pair can key a hash.
inline size_t qHash(TextKind kind, size_t seed = 0) { return ::qHash(static_cast<int>(kind), seed); }

// One row: the control's object name, what to set, and the value. For
// Refill `text` holds the items separated by line feeds and `number` the
// index to select; for Left `text` is null and `number` the x position.
struct TextRow {
  const char* control;
  TextKind kind;
  const char* text;
  int number;
};

// A row that did not land, with why.
struct TextMiss {
  int row;         // index of the row in its table
  QString reason;  // "no control" or "not applicable to <class>"
};

// Applies `rows` in order to the objects of `index`: the last row for a
// control and kind stands. Sets nothing but the row's own property; a
// refill runs without the combo box's signals. Returns the rows that did
// not land (no object of that name, or one the kind does not apply to). A
// part of the window not built yet is not built for its rows: the window
// gives a part its texts when it builds it.
std::vector<TextMiss> applyTextRows(const NameIndex& index, std::span<const TextRow> rows);

// The value of a row as text (UTF-8 decoded; empty for Left).
QString rowText(const TextRow& row);
// The items of a Refill row.
QStringList rowItems(const TextRow& row);

}  // namespace plat
