// Process-wide state of the figure editing aids.
#pragma once

#include "program/state_reset.h"

namespace talven {

// 1 once the retouch of the base trace was validated, per view.
inline int RetouchValidatedFront = 0;
inline int RetouchValidatedBack = 0;
inline int RetouchValidatedProfile = 0;
// 1 while a global proportional change is in progress.
inline int ProportionalEditActive = 0;
// FigureTop when the figure was kept for a proportional change.
inline int SnapshotTop = 0;
// 1 while TraceBeforeProportionalEdit holds a figure: set by whoever copies
// the figure there, cleared by every reset.
inline int ProportionalBaseValid = 0;
// How many times the figure was copied there; the enlargement scales only a
// copy taken since the shaping side panel was last opened, while the line
// panel's "Annuler" still gives back the copy it took when it opened.
inline int ProportionalBaseCopies = 0;
// How many entries had their line and curve flags kept in the undo copy of
// the figure for the straight-line mode; the entries drawn afterwards have
// no kept flags there.
inline int KeptCurveFlagsTop = 0;
// 1 while the straight-line mode shows every curve as its chord.
inline int StraightLinesShown = 0;

// The editing subsystem's state (this header, the figure snapshots and the
// retouch memos) put back: Start empties all of it; NewProject the memos,
// the proportional-edit copy, the saved lengths and angles and the snapshot
// count; ProjectClosed the same but the memos, and the retouch
// validations; CollectionChanged nothing.
void ResetEditingState(StateReset what);

}  // namespace talven
