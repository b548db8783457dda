/*
 * Puts the cutting-plan state back to a depth that depends on the event. A changed collection
 * touches nothing; a closed project clears the live plan and its flags; a new project also clears
 * the line counts; the program start clears the remaining saved copies too. The steps nest, so a
 * new variable belongs in the block of the mildest event that must clear it.
 */
#include "plans/plans_state.h"

#include <cstring>
#include <initializer_list>

namespace talven {

void InitPlanLineNames() {
  for (auto& view : PlanLineNames)
    for (auto& plan : view)
      for (auto& name : plan) {
        // Clearing all 40 bytes first leaves no tail of a longer old name behind the 15 bytes
        // copied next, terminator included.
        std::memset(name, 0, sizeof name);
        std::memcpy(name, UnnamedLineText, sizeof UnnamedLineText);
      }
}


void ResetPlansState(StateReset what) {
  if (what == StateReset::CollectionChanged) return;
  for (auto* a : {&CutPlanX, &CutPlanY, &CutPlanControlX, &CutPlanControlY, &CutPlanCurveStartX,
                  &CutPlanCurveStartY, &CutPlanCurveEndX, &CutPlanCurveEndY, &CutPlanLineAngle, &CutPlanLineLength,
                  &SavedCutPlanLineLength})
    ZeroState(*a);
  ZeroState(CutPlanLineKind);
  ZeroState(CutPlanLineBackup);
  CutPlanPointCount = SavedCutPlanPointCount = 0;
  ZeroState(SavedPlanLineNames);
  InitPlanLineNames();
  ZeroState(SizeLinkCorrections);
  ZeroState(MarginLinkCorrections);
  // Closing a project keeps the line counts and the saved size corrections.
  if (what != StateReset::ProjectClosed) {
    ZeroState(PlanLineCount);
    ZeroState(SavedPlanLineCount);
    ZeroState(SavedSizeLinkCorrections);
  }
  // The saved point tables outlive a new or closed project, although their lengths and names were
  // cleared above.
  if (what == StateReset::Start) {
    ZeroState(CutPlanChordAngle);
    for (auto* a : {&SavedCutPlanX, &SavedCutPlanY, &SavedCutPlanControlX, &SavedCutPlanControlY,
                    &SavedCutPlanCurveStartX, &SavedCutPlanCurveStartY, &SavedCutPlanCurveEndX, &SavedCutPlanCurveEndY,
                    &SavedCutPlanLineAngle})
      ZeroState(*a);
    ZeroState(SavedCutPlanLineKind);
    ZeroState(ArchiveMeasureNames);
    ZeroState(SavedMarginLinkCorrections);
    CutPlanChanged = CutPlanRecallActive = CutPlanReady = 0;
  }
  CutPlanRecalled = 0;
  CutPlanDimensionsShown = 0;
  CutPlanArchivePending = 0;
  IsolationMode = 0;
  ClosedContourShown = 0;
  StepContourSelection = PieceMemorised = 0;
  FillSeed[0] = FillSeed[1] = 0.0f;
  PieceFilled = 0;
  // 1 means a straight line, so this start value is not zero.
  HoverLineKind = 1;
  HoverCurveStartX = HoverCurveStartY = HoverControlX = HoverControlY = HoverCurveEndX = HoverCurveEndY = 0;
  HoverDeltaX = HoverDeltaY = HoverLineAngle = 0;
  // The flags of the size shown: none is shown any more.
  ZeroState(LinkFlags);
  ZeroState(InvertPnNextFlags);
  ZeroState(InvertPnFlags);
  CutPlanLineIndex = 0;
  LinkChoiceEnabled = 1;
  LinkPoint = {};
  LinkCornerBase = {};
}

}  // namespace talven
