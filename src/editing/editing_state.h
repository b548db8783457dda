// Process-wide state of the figure editing aids.
#pragma once

namespace talven {

// 1 once the retouch of the base trace was validated, per view.
inline int RetouchValidatedFront = 0;
inline int RetouchValidatedBack = 0;
inline int RetouchValidatedProfile = 0;
// 1 while a global proportional change is in progress.
inline int ProportionalEditActive = 0;
// FigureTop when the figure was kept for a proportional change.
inline int SnapshotTop = 0;

}  // namespace talven
