// Retouch memos: up to five stored versions of the figure per memo row (the
// first entry "Trace in progress", then four memos), each with the copy
// buffer of its moment. The list of sPanel40 shows the entries of the row in
// position order; position m of the list holds memo m of the row.
#pragma once

#include <QString>

namespace talven {

// Entries a memo list keeps: "Trace in progress" and four memos.
constexpr int MemoListSize = 5;

// The memo row of the current view is its drawing-step history slot
// (HistorySlot): 1 front or no view, 2 profile, 3 back.

// The name of list entry number `n` (1-based): "Trace in progress" for the
// first in every language, then "Mémo retouche N° n" (French),
// "Retouching memo N° n" (English) or the number alone.
QString MemoEntryName(int n, int language);

// Stores the figure and the 15 arrays of TraceCopyBuffer as memo `m` of
// `row`, with FigureTop as its count. Nothing happens for a row or position
// outside the memo list.
void StoreMemo(int row, int m);

// Puts memo `m` of `row` back: the figure's 15 arrays, those of
// TraceCopyBuffer, and FigureTop (held to 0 .. FigureCapacity). Line names,
// lengths and angles keep their values. False (nothing changed) for a row or
// position outside the memo list.
bool RecallMemo(int row, int m);

// The entry at position `m` of the row's list goes: the memos after it move
// down one position (all four memo arrays) and the last position is
// cleared, so every remaining entry still recalls what was stored with it.
void RemoveMemo(int row, int m);

}  // namespace talven
