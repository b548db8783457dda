// The working figure and the stored figure of each view of a base pattern:
// the figure goes back into the active view's store after every change and
// comes out of it when a view becomes active.
#pragma once

#include "plans/plan_selection_state.h"

namespace talven {

// Copies the working figure (its fifteen per-entry members, lengths, angles
// and FigureTop) into the current figure of every view whose flag is set
// (front, back, profile); the back view also takes the 120 line names of
// `names`, the plan the window keeps the drawing's line names in. Nothing
// without a view flag.
void StoreFigureInActiveView(const PlanRef& names);

// Makes the current figure of the active view (the first flag set, in the
// order front, back, profile) the working figure: each per-entry value comes
// back as |trunc(value)|, lengths and angles as they are, FigureTop as the
// stored count held to 0..120. Line names, tool, selection and undo copies
// are left alone. Nothing without a view flag; no redraw.
void LoadFigureFromActiveView();

// The state part of emptying the working figure before a view is built from
// scratch: coordinates, curve points, lengths and angles to 0, line flags
// 1.0, curve flags 0; the undo and redo copies' coordinates and flags and
// the distance-and-angle copy to 0; every cutting-plan line name
// "Non identifié!"; the counts and the interaction state of the trace to 0
// and no tool. The carried members and the views are left alone. The
// window hides the length readout, sets the cursor and buttons and whitens
// Image1.
void ResetBustBaseArrayState();

}  // namespace talven
