// Moulded mode of a base block: entering it from a clean copy of the trace,
// the per-entry distances of the figure from the bust axis on which the
// moulding and the silhouette scan rest, and the option handlers of the bust
// panels that go with it.
//
// The operations change the shared state and return what the window does
// next; the window owns the zoom, the scroll box and the buttons.
#pragma once

#include <QString>
#include <optional>

#include "editing/figure_snapshots_state.h"
#include "plans/plan_selection.h"

namespace talven {

// The trace before moulding: the figure's per-entry arrays, the line names of
// `names` (a plan slot; none: the names are left alone), the lengths and
// angles into TraceCopyBuffer, the trace state into MouldTraceState.
void KeepTraceBeforeMoulding(const std::optional<PlanRef>& names);
// The other way: TraceCopyBuffer and MouldTraceState back into the figure,
// the plan slot's names and the trace state.
void GiveBackTraceBeforeMoulding(const std::optional<PlanRef>& names);

// The project's copy of the trace before moulding: the fourteen arrays of
// TraceCopyBuffer (all but the spare value) into their rows of
// PreMouldTrace (X 0, Y 2, Aux3 4, Aux4 6, ControlX 9, ControlY 11,
// CurveEndX 12, CurveEndY 13, CurveStartX 14, CurveStartY 15, LineFlag 16,
// CurveFlag 17, Aux1 18, Aux2 19), with PreMouldFigureTop = FigureTop; and
// the rows back into the same arrays of `to`.
void KeepPreMouldRows();
void TakePreMouldRows(TFigureSnapshot& to);

// What the preparation reads of the window.
struct MouldPrepareInput {
  QString skirtHeight;             // hauteur_jupe11, cm
  QString skirtExtra;              // hauteur_jupe111, cm
  std::optional<PlanRef> plan;     // the line names' plan (sComboBox15 / sComboBox14)
  bool withBaseTraceAccess = true; // sRadioButton30_avec_tracer_base
  int garmentTypeIndex = 0;        // sComboBox13_selection_type
};

// What the window does after it (the zoom is already at 1).
struct MouldPrepareOutcome {
  std::optional<bool> profileButtonEnabled;   // sSpeedButton88_affiche_profille
  bool correctionButtonsEnabled = false;      // sSpeedButton83_correction_point, sSpeedButton91, sSpeedButton95
};

// Prepares a moulding (sSpeedButton82_moulageClick) with the zoom at 1.
// Both skirt texts are read first: one that is not a number shows the
// conversion report and nothing changes (no outcome).
std::optional<MouldPrepareOutcome> PrepareMoulding(const MouldPrepareInput& in);

// The moulding distances of the figure from the bust axis, the picture being
// `imageWidth` pixels wide at zoom 1: clears entry 1 of the scan results, the
// scan offsets and entries 0..20 of the distances, then computes entries
// 0..49 (whole centimetres on the left, fractional on the right).
void ComputeMouldingDistances(int imageWidth, int pixelsPerCm);
// The projection step alone, shared with the base figure generators:
// entries 0..20 of the distances cleared, then entries 0..49 computed.
void ProjectFigureOnBustAxis(int imageWidth, int pixelsPerCm);

}  // namespace talven
