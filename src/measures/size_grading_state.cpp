/*
 * Sets the shared size-creation variables back to the values they are declared with; both column
 * backups end up zeroed, so neither holds any values to restore afterwards.
 */
#include "measures/size_grading_state.h"

#include "program/state_reset.h"

namespace talven {

void ResetSizeGradingState(StateReset what) {
  CreatedSizeList.clear();
  CreatedSizeSelection = -1;
  TargetSize = 34;
  CreatedSizeText.clear();
  CreatedSizeIsNew = -1;
  DeviationRow = 0;
  SearchedMeasureName.clear();
  if (what == StateReset::Start) GradeScaleItem = -1;
  ZeroState(SizeValueBackup);
  ZeroState(DeviationEditBackup);
  EditorMeasureRow = 0;
  BrowsedCutLineLength = 0.0f;
}

}  // namespace talven
