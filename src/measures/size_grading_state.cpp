#include "measures/size_grading_state.h"

#include <cstring>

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
  std::memset(SizeValueBackup, 0, sizeof SizeValueBackup);
  std::memset(DeviationEditBackup, 0, sizeof DeviationEditBackup);
  EditorMeasureRow = 0;
  BrowsedCutLineLength = 0.0f;
}

}  // namespace talven
