// The per-line link and inversion flags of the created sizes of a plan and
// the corner corrections of their links: plain functions over the plan and
// size tables, which the angular-link panel (sPanel57) shows and drives.
//
// A size is addressed by its created-size item; the item carries the size
// slot it stands for, and with no such item nothing is read or written. A
// line L keeps its flags at element 2L, so lines 1 .. 59 have flags and
// lines 60 and above have none (LineFlagEntry).
#pragma once

#include "plans/plan_selection.h"
#include "plans/plans_state.h"

namespace talven {

enum class LineFlag {
  Link,          // LinkFlags: "Avec liaison" / "Sans liaison"
  InvertPn,      // InvertPnFlags: "Inversion (Pn)"
  InvertPnNext,  // InvertPnNextFlags: "Inversion (Pn+1)"
};

// The flag `flag` of line `line` of the size shown (false for no place).
bool ShownLineFlag(LineFlag flag, int line);

// A flag handler: element 2L of the displayed table := `set` (for the link
// only while LinkChoiceEnabled is 1), then the whole displayed table is
// copied into the slot of created-size item `item`. Without a slot nothing
// is written; a line without a place writes no element but the copy is
// made. Returns true when the slot was written.
bool StoreLineFlag(const PlanRef& plan, LineFlag flag, int line, int item, bool set);

// (value div 10) x zoom, div truncating toward zero.
int CorrectionPixels(int value, int zoom);

// LinkPoint := the corner correction of line `line` of created-size item
// `item` in pixels at plan zoom `zoom`; (0, 0) when the item or the line has
// no place.
void SetLinkPoint(const PlanRef& plan, int item, int line, int zoom);

// LinkCornerBase := the corner correction of line `line` of item `item`
// (SizeLinkCorrections) div 10 x 10, the base the stores add to; taken
// whenever the up-downs go back to 0.
void TakeLinkCornerBase(const PlanRef& plan, int item, int line);

enum class CornerAxis { Horizontal, Vertical };

// Which tables a store writes: "La taille" and/or "Sa marge".
struct CornerTarget {
  bool size = true;
  bool margin = false;
};

// The store of an up-down (sUpDown9Click / sUpDown11Click): CornerDx
// (CornerDy) [plan][slot][line] := LinkCornerBase + 10 x `position`, in the
// tables of `target`. False (nothing written) without a slot or a line.
bool StoreCornerCorrection(const PlanRef& plan, CornerAxis axis, int item, int line, int position,
                           CornerTarget target);

// "Oui": the six corrections of line `line` of item `item` copied into the
// same line of every other created size of the list (items 1 and on, each
// into the slot it carries), in the tables of `target`. Item 0, the base
// size, is never written. Returns the number of slots written.
int CopyCornerToAllSizes(const PlanRef& plan, int item, int line, CornerTarget target);

// Opening of the panel and its "Annuler": the saved copies of both tables.
void SaveLinkCorrections();
void RestoreLinkCorrections();

}  // namespace talven
