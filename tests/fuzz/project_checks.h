// What must hold of the program's state after a project file was read,
// whatever the file held: counts and indices inside their arrays, finite
// coordinates of a drawable size, terminated texts, a measurement-table
// name that stays a plain file name.
#pragma once

#include <QString>

#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_history_state.h"
#include "editing/retouch_memos_state.h"
#include "editing/figure_snapshots_state.h"
#include "elements/elements_state.h"
#include "harness_support.h"
#include "measures/measures_state.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "projects/project_record.h"
#include "projects/project_record_state.h"

namespace fuzz {

// The largest magnitude a coordinate read from a file keeps.
inline constexpr float kProjectFloatLimit = 1.0e7f;

// The figure, its undo set and the drawing counts.
inline void checkFigure() {
  using namespace talven;
  // The upper bound is inclusive for all three tops: a top equal to FigureCapacity passes, so this
  // check alone does not make the top itself a usable index.
  check(FigureTop >= 0 && FigureTop <= FigureCapacity, "FigureTop inside the figure", FigureTop);
  check(UndoTop >= 0 && UndoTop <= FigureCapacity, "UndoTop inside the figure", UndoTop);
  check(RedoTop >= 0 && RedoTop <= FigureCapacity, "RedoTop inside the figure", RedoTop);
  checkFloatArray(Figure, kProjectFloatLimit, "figure arrays finite");
  // The count spans eight stretches of FigureCapacity floats from X on, so the check leans on the
  // layout of the undo figure: the floats behind X must follow it without a gap. Moving or
  // inserting a member there calls for a new count.
  checkFloats(FigureUndo.X, 8 * FigureCapacity, kProjectFloatLimit, "undo figure finite");
  checkFloatArray(SavedTrace.Arrays.Aux1, kProjectFloatLimit, "saved trace Aux1 finite");
  checkFloatArray(SavedTrace.Arrays.Aux2, kProjectFloatLimit, "saved trace Aux2 finite");
  checkFloatArray(SavedTrace.Arrays.SpareValue, kProjectFloatLimit, "saved trace spare value finite");
  checkFloatArray(MarginWidths, kProjectFloatLimit, "margin widths finite");
  checkFloatArray(KeyPointShifts, kProjectFloatLimit, "key point shifts finite");
  check(CutPlanPointCount >= 0 && CutPlanPointCount <= PlanLines, "CutPlanPointCount inside the plan",
        CutPlanPointCount);
}

// The cutting plans, their sizes and their names.
inline void checkCutPlans() {
  using namespace talven;
  checkIntArray(PlanLineCount, 0, PlanLines, "PlanLineCount inside the plan");
  checkFloatArray(CutPlanX, kProjectFloatLimit, "CutPlanX finite");
  checkFloatArray(CutPlanY, kProjectFloatLimit, "CutPlanY finite");
  checkFloatArray(CutPlanControlX, kProjectFloatLimit, "CutPlanControlX finite");
  checkFloatArray(CutPlanControlY, kProjectFloatLimit, "CutPlanControlY finite");
  checkFloatArray(CutPlanCurveStartX, kProjectFloatLimit, "CutPlanCurveStartX finite");
  checkFloatArray(CutPlanCurveStartY, kProjectFloatLimit, "CutPlanCurveStartY finite");
  checkFloatArray(CutPlanCurveEndX, kProjectFloatLimit, "CutPlanCurveEndX finite");
  checkFloatArray(CutPlanCurveEndY, kProjectFloatLimit, "CutPlanCurveEndY finite");
  checkFloatArray(CutPlanLineAngle, kProjectFloatLimit, "CutPlanLineAngle finite");
  checkFloatArray(CutPlanLineLength, kProjectFloatLimit, "CutPlanLineLength finite");
  checkFloatArray(SizeSlotDifferences, kProjectFloatLimit, "SizeSlotDifferences finite");
  // The number of texts comes from the array's size: at 30 bytes a name, an array of 3000 bytes
  // would give 100 texts. The 30 has to stay equal to the last dimension, or later texts would be
  // looked for at wrong offsets.
  checkTexts(&SizeSlotNames[0][0][0][0], sizeof SizeSlotNames / 30, 30, "SizeSlotNames terminated");
}

// checkCutPlans leaves these names out, so a caller that wants both plans and line names checked
// makes both calls, as checkUnpacked does.
inline void checkPlanLineNames() {
  using namespace talven;
  checkTexts(&PlanLineNames[0][0][0][0], sizeof PlanLineNames / 40, 40, "PlanLineNames terminated");
}

// Measure names, the base-size values and the measurement-table name.
inline void checkMeasures() {
  using namespace talven;
  // The 120 rows are written out rather than taken from the array, so they must follow any change
  // of its first dimension.
  checkTexts(&ArchiveMeasureNames[0][0], 120, 40, "ArchiveMeasureNames terminated");
  checkTexts(&BaseSizeValues[0][0], MeasureRows, 30, "BaseSizeValues terminated");
  check(terminated(ProjectMeasureTablePath, sizeof ProjectMeasureTablePath), "ProjectMeasureTablePath terminated");
  const QString table = plat::getField(ProjectMeasureTablePath);
  // An empty name passes without isSafeName being asked.
  check(table.isEmpty() || plat::isSafeName(table), "measurement table stays a plain file name");
}

// The base-block measures and the controls they fill.
inline void checkBaseMeasures(const talven::PlainProjectControls& controls) {
  using namespace talven;
  for (int slot : kBaseMeasureEditSlots) {
    // Both comparisons are false for a NaN, and an infinity lies outside the limit, so the range
    // test alone proves the value finite.
    check(BaseMeasures.Slot[slot] >= -kProjectFloatLimit && BaseMeasures.Slot[slot] <= kProjectFloatLimit,
          "base measure finite", slot);
    // The text is read back as a number, so a measure that is in range in memory but shown badly
    // still fails. has_value comes first because an empty optional must not be dereferenced.
    const std::optional<double> shown = plat::strToFloat(controls.baseMeasureText(slot));
    check(shown.has_value() && std::isfinite(*shown), "base measure shown as a number", slot);
  }
  check(FrontNeckHeight >= -kProjectFloatLimit && FrontNeckHeight <= kProjectFloatLimit, "front neck height finite");
  check(BackNeckHeight >= -kProjectFloatLimit && BackNeckHeight <= kProjectFloatLimit, "back neck height finite");
  // The stored index and the control's copy are tested apart, since one can be in range while the
  // other is not. Besides 0 to 10, -1 passes.
  check(BaseMeasures.EaseIndex >= -1 && BaseMeasures.EaseIndex <= 10, "trousers ease inside its list",
        BaseMeasures.EaseIndex);
  check(controls.trousersEase >= -1 && controls.trousersEase <= 10, "ease list index inside the list",
        controls.trousersEase);
}

// KeyPointShifts is tested by checkFigure too, so either function can be called alone;
// checkUnpacked calls both and tests it twice.
inline void checkBust() {
  using namespace talven;
  checkFloatArray(BustKeyPoints, kProjectFloatLimit, "bust key points finite");
  checkFloatArray(KeyPointShifts, kProjectFloatLimit, "key point shifts finite");
}

// Everything a full unpack restores.
inline void checkUnpacked(const talven::PlainProjectControls& controls) {
  using namespace talven;
  checkFigure();
  checkCutPlans();
  checkPlanLineNames();
  checkMeasures();
  checkBaseMeasures(controls);
  checkBust();
  for (int v = 0; v < 3; ++v) {
    const TViewFigure& view = ViewFigures[v].Current;
    check(view.Count >= 0 && view.Count <= FigureCapacity, "view count inside the figure", v);
    // This covers fifteen stretches of FigureCapacity floats from X on, with the same reliance on
    // layout as for the undo figure. Count plays no part, so values behind the used entries must
    // be finite as well.
    checkFloats(view.X, 15 * FigureCapacity, kProjectFloatLimit, "view figure finite");
  }
  checkFloatArray(LineHFlags, kProjectFloatLimit, "LineHFlags finite");
  checkFloatArray(LineVFlags, kProjectFloatLimit, "LineVFlags finite");
  checkIntArray(TraceHistoryTop, 0, FigureCapacity, "TraceHistoryTop inside the figure");
  checkIntArray(MemoTop, 0, FigureCapacity, "MemoTop inside the figure");
  checkIntArray(MemoCopyBufferTop, 0, FigureCapacity, "MemoCopyBufferTop inside the figure");
  checkFloatArray(TraceHistory, kProjectFloatLimit, "trace history finite");
  checkFloatArray(MemoFigures, kProjectFloatLimit, "memo figures finite");
  checkFloatArray(MemoCopyBuffer, kProjectFloatLimit, "memo copy buffer finite");
  check(AddedElementCount >= 0 && AddedElementCount <= AddedElementRows, "AddedElementCount inside the bank rows",
        AddedElementCount);
  // 34, 36 and so on up to 52 pass, ten values in all; 35 fails on the remainder and 54 on the
  // range.
  check(BaseSize >= 34 && BaseSize <= 52 && BaseSize % 2 == 0, "BaseSize one of 34 ... 52", BaseSize);
  check(controls.garmentType >= -1 && controls.garmentType <= 11, "garment type inside its list",
        controls.garmentType);
}

}  // namespace fuzz
