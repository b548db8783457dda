#include "measures/measures_state.h"

#include "measures/measure_table_state.h"
#include "measures/size_grading_state.h"

#include <algorithm>
#include <iterator>

namespace talven {

void InitSizeSlotTables() {
  std::fill(std::begin(LineHFlags), std::end(LineHFlags), 0.0f);
  std::fill(std::begin(LineVFlags), std::end(LineVFlags), 0.0f);
  std::int32_t* link = &SizeSlotLinkFlags[0][0][0][0];
  std::fill(link, link + sizeof(SizeSlotLinkFlags) / sizeof(std::int32_t), SizeSlotLinkFlagStart);
  // Cleared through ZeroState: at start their pages were never written and
  // stay unmapped, which saves about 140 page faults before the first paint.
  ZeroState(SizeSlotInvertPnNextFlags);
  ZeroState(SizeSlotInvertPnFlags);
}


void ResetMeasuresState(StateReset what) {
  if (what == StateReset::CollectionChanged) return;
  if (what == StateReset::Start) {
    ZeroState(MeasurementTable);
    ZeroState(MeasureValueText);
    ZeroState(HistoryFileList);
    HistoryFileCount = 0;
    ZeroState(ProjectMeasureTablePath);
    MeasureTableAttached = 1;
    MeasurementRowCount = 0;
    MeasureFileChosen = MeasureTableChanged = SizeTableChanged = MeasureFileLoaded = 0;
    ZeroState(BaseSizeValues);
    MeasureFileType = 0;
    EditedMeasureRow = -1;
    SelectedMeasureRow = {};
    ChosenMeasureSavePaths.clear();
    LastChosenMeasureSavePath.clear();
    MeasureAccessTable = TMeasurementFile{};
    CalculatorResult.clear();
  }
  if (what != StateReset::ProjectClosed) {
    InitSizeSlotTables();
    ModelTraceActive = 0;
  }
  ZeroState(SizeSlotDifferences);
  if (what == StateReset::Start) ZeroState(SavedSizeSlotDifferences);
  ZeroState(SizeSlotNames);
  ZeroState(DisplayedSizeDifference);
  ZeroState(LineHFlags);
  ZeroState(LineVFlags);
  GradedOutlineShown = 0;
  // The loaded table is a file of its own: a new project keeps its name and
  // its unsaved rows for their own save (the caller that drops the table
  // saves it first and empties its name).
  if (what == StateReset::Start) ZeroState(MeasurementFileName);
  if (what != StateReset::NewProject) MeasureFileModified = 0;
  ResetSizeGradingState(what);
}

}  // namespace talven
