// The French and English faces of the main window: two fixed, ordered text
// tables compiled into the program, applied to the window by the platform's
// text-row applier.
#pragma once

#include <span>
#include <vector>

#include "platform/text_rows.h"

namespace talven {

using plat::TextKind;
using plat::TextMiss;
using plat::TextRow;

std::span<const TextRow> FrenchTextTable();
std::span<const TextRow> EnglishTextTable();

// Applies `table` in order to the objects of `index` (see plat::applyTextRows).
inline std::vector<TextMiss> ApplyTextTable(const plat::NameIndex& index, std::span<const TextRow> table) {
  return plat::applyTextRows(index, table);
}

// The value of a row as text (UTF-8 decoded; empty for Left).
inline QString RowText(const TextRow& row) { return plat::rowText(row); }
// The items of a Refill row.
inline QStringList RowItems(const TextRow& row) { return plat::rowItems(row); }

}  // namespace talven
