/*
 * Copies the live trace, view figures, plan tables and link corrections into their saved
 * counterparts, then converts the measure edits and stores them as well. The table copies come
 * first and do not depend on the edits, so a refused edit leaves them taken and only clears
 * measuresSaved in the result. The caller's callback runs last in either case.
 */
#include "plans/plans_snapshot.h"

#include <cmath>
#include <cstring>
#include <optional>

#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/line_lengths.h"
#include "canvas/trace_state.h"
#include "editing/figure_snapshots_state.h"
#include "editing/trace_snapshot.h"
#include "measures/measures_state.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"
#include "platform/numbers.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

// One T for both arguments makes the compiler reject tables of different extents. The copy is
// bytewise, so T must be trivially copyable.
template <typename T>
void copyWhole(T& dst, const T& src) {
  std::memcpy(&dst, &src, sizeof(T));
}

// The value of a measure edit; an empty edit reads 0, any other text that
// is not a number is reported and refuses the measures.
std::optional<double> valueOf(const QString& text) {
  if (text.trimmed().isEmpty()) return 0.0;
  const std::optional<double> v = plat::strToFloat(text);
  if (!v) plat::reportNotANumber(text, LanguageIndex);
  return v;
}

bool saveBustMeasures(const CutPlanSnapshotInputs& in) {
  const QString* texts[] = {&in.tour_bras1,    &in.longueur_bras1, &in.hauteur_jupe11, &in.hauteur_jupe111,
                            &in.tour_hanche11, &in.tour_hanche111, &in.contour_bas11,  &in.hauteur_sous_bras11};
  double v[8] = {};
  // All eight edits are read before anything is stored, so a refused one leaves the bust measures
  // as they were. Reading stops at the first bad edit, which therefore gives a single message.
  for (int i = 0; i < 8; ++i) {
    const std::optional<double> read = valueOf(*texts[i]);
    if (!read) return false;
    v[i] = *read;
  }
  const double ppc = UsablePixelsPerCm(PixelsPerCm);
  // Converts centimetres to pixels at the zoom, with zoom 10 as factor 1: at 4 pixels per cm and
  // zoom 5 the scale is 2, and an arm of 30 cm is stored as 60.
  const double scale = ppc * 0.1 * in.zoom;
  float* s = SavedBustMeasures;
  TBustMeasures& m = BustMeasures;
  SaveNeckMeasureSlots();
  SaveBodyMeasureSlots();
  m.ArmCircumference = float(v[0] * scale);
  s[12] = m.ArmCircumference;
  m.ArmTwoSevenths = float(double(m.ArmCircumference) * 2 / 7);
  s[13] = m.ArmTwoSevenths;
  m.ArmLength = float(v[1] * scale);
  s[14] = m.ArmLength;
  // Height and ease are each cut to whole centimetres before they are added: 40.6 and 3.7 give 43,
  // not 44.
  s[15] = float((std::floor(v[2]) + std::floor(v[3])) * scale);
  // The saved hip sixth is the hip and its ease, each divided by 6 and
  // rounded down.
  s[7] = float(std::floor(v[4] / 6) + std::floor(v[5] / 6));
  // Hem and underarm height are kept as whole numbers without the scale, unlike the arm and skirt
  // entries.
  s[16] = float(std::floor(v[6]));
  s[17] = float(std::floor(v[7]));
  return true;
}

}  // namespace

CutPlanSnapshotResult TakeCutPlanSnapshot(const CutPlanSnapshotInputs& in) {
  TakeTraceState(SavedTraceState);
  // Takes sizeof(TFigureSnapshot) bytes from the start of Figure, so both layouts must agree over
  // that length.
  std::memcpy(&SavedTrace.Arrays, &Figure, sizeof(TFigureSnapshot));
  std::memcpy(SavedTrace.LineLength, FigureLineLength, sizeof(SavedTrace.LineLength));
  std::memcpy(SavedTrace.LineAngle, FigureLineAngle, sizeof(SavedTrace.LineAngle));
  for (TViewFigureSlot& view : ViewFigures) view.Saved = view.Current;

  copyWhole(SavedCutPlanX, CutPlanX);
  copyWhole(SavedCutPlanY, CutPlanY);
  copyWhole(SavedCutPlanControlX, CutPlanControlX);
  copyWhole(SavedCutPlanControlY, CutPlanControlY);
  copyWhole(SavedCutPlanCurveStartX, CutPlanCurveStartX);
  copyWhole(SavedCutPlanCurveStartY, CutPlanCurveStartY);
  copyWhole(SavedCutPlanCurveEndX, CutPlanCurveEndX);
  copyWhole(SavedCutPlanCurveEndY, CutPlanCurveEndY);
  copyWhole(SavedCutPlanLineKind, CutPlanLineKind);
  copyWhole(SavedCutPlanLineAngle, CutPlanLineAngle);
  copyWhole(SavedCutPlanLineLength, CutPlanLineLength);
  SavedSizeLinkCorrections = SizeLinkCorrections;
  SavedMarginLinkCorrections = MarginLinkCorrections;
  // Only the plans of the current view have their counts copied.
  if (in.view >= 0 && in.view < PlanViews) copyWhole(SavedPlanLineCount[in.view], PlanLineCount[in.view]);
  copyWhole(SavedPlanLineNames, PlanLineNames);
  copyWhole(SavedSizeSlotNames, SizeSlotNames);
  copyWhole(SavedSizeSlotDifferences, SizeSlotDifferences);

  CutPlanSnapshotResult r;
  r.measuresSaved = saveBustMeasures(in);
  SavedMarginActive = MarginActive;
  // Called after the view figures were copied above, and also when the measures were refused.
  if (in.storeFigureInActiveView) in.storeFigureInActiveView();
  return r;
}

}  // namespace talven
