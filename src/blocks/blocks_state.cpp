#include "blocks/blocks_state.h"

#include <initializer_list>

namespace talven {

void InitBaseMeasuresForStartup() {
  for (int slot : {0, 1, 2, 7, 8, 10, 11, 12, 13}) BaseMeasures.Slot[slot] = 0.0f;
  for (int slot = 17; slot <= 28; ++slot) BaseMeasures.Slot[slot] = 0.0f;
  BaseMeasures.EaseIndex = 5;
}


void ResetBlocksState(StateReset what) {
  if (what == StateReset::ProjectClosed || what == StateReset::CollectionChanged) return;
  if (what == StateReset::Start) {
    ZeroState(ViewFigures);
    ZeroState(BaseMeasures);
    ZeroState(SavedBaseMeasureEdits);
    ZeroState(BlockBuildBackup);
    SavedUnderArmLineText.clear();
    LengthEntryText.clear();
    BackPreviewRequested = 0;
    BackPreviewPauseMs = 1500;
    ApplyConversionFailed = 0;
  } else {
    for (TViewFigureSlot& v : ViewFigures) {
      ZeroState(v.Current.X);
      ZeroState(v.Current.Y);
      v.Current.Count = 0;
    }
    FrontNeckHeight = 30.0f;
    BackNeckHeight = 37.0f;
    // Slots 0, 7, 8, 10 to 13 and 17 to 28 go back to 0 and the ease index
    // to 1; the other slots keep their values.
    for (int s : {0, 7, 8, 10, 11, 12, 13}) BaseMeasures.Slot[s] = 0.0f;
    for (int s = 17; s <= 28; ++s) BaseMeasures.Slot[s] = 0.0f;
    BaseMeasures.EaseIndex = 1;
  }
  MeasurePanelTraceSaved = 0;
  FrontBustBuilt = FrontValidatedOnce = RetouchPanelHidden = BustPatternBuilt = 0;
  BustMeasureQuestionCount = 0;
  SkirtHeightDefaulted = SkirtHeightDefaultedNow = 0;
  BaseTraceValidated = 0;
  MeasureRebuildAllowed = 1;
  NeckAdjustEnabled = 0;
  // The trace shown is the original base trace until a builder says otherwise.
  BaseTraceIsOriginal = 1;
}

}  // namespace talven
