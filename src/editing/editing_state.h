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
// 1 while TraceBeforeProportionalEdit holds a figure the enlargement may
// scale: set by whoever copies the figure there, cleared by every reset and
// by each opening of the shaping side panel.
inline int ProportionalBaseValid = 0;

// The editing subsystem's state (this header, the figure snapshots and the
// retouch memos) put back: Start empties all of it; NewProject the memos,
// the proportional-edit copy, the saved lengths and angles and the snapshot
// count; ProjectClosed the same but the memos, and the retouch
// validations; CollectionChanged nothing.
void ResetEditingState(StateReset what);

}  // namespace talven
