// The copy of the figure a global proportional change starts from.
#pragma once

namespace talven {

// Copies the figure's fifteen per-entry arrays into
// TraceBeforeProportionalEdit (which then counts as a valid base), every
// line name of every view and plan into SavedPlanLineNames, the figure's
// line lengths and angles into those of SavedTrace, and FigureTop into
// SnapshotTop.
void SnapshotFigureForProportionalEdit();

}  // namespace talven
