/*
 * Puts the editing globals back to zero or empty, by how much of the program's state is ending.
 * The retouch, proportional and straight-line values go on every reset that gets past the first
 * test, while the saves and memos go only on the kinds named beside them.
 */
#include "editing/editing_state.h"

#include "editing/figure_snapshots_state.h"
#include "editing/line_retouch_state.h"
#include "editing/retouch_memos_state.h"

namespace talven {

void ResetEditingState(StateReset what) {
  if (what == StateReset::CollectionChanged) return;
  if (what == StateReset::Start || what == StateReset::ProjectClosed)
    RetouchValidatedFront = RetouchValidatedBack = RetouchValidatedProfile = 0;
  // The retouch selection and the browser describe the open figure.
  ZeroState(RetouchPointX);
  ZeroState(RetouchPointY);
  ZeroState(RetouchMatchX);
  ZeroState(RetouchMatchY);
  DimensionLineY = 0;
  LineBrowseActive = 0;
  LineBrowseOffset = BrowsedLineX = BrowsedLineY = 0.0f;
  MessageBuffer.clear();
  ZeroState(RetouchSavedButtons);
  if (what == StateReset::Start) {
    ZeroState(SavedTrace);
    ZeroState(TraceCopyBuffer);
    ZeroState(TraceBeforeLineEdit);
  }
  if (what == StateReset::Start || what == StateReset::NewProject) {
    ZeroState(MemoFigures);
    ZeroState(MemoTop);
    ZeroState(MemoCopyBufferTop);
  }
  // Unlike the memos above, this buffer survives a new project.
  if (what == StateReset::Start) ZeroState(MemoCopyBuffer);
  ZeroState(TraceBeforeProportionalEdit);
  // Start has already cleared the whole save; otherwise only its lengths and angles go and the
  // coordinates stay.
  ZeroState(SavedTrace.LineLength);
  ZeroState(SavedTrace.LineAngle);
  ProportionalEditActive = 0;
  ProportionalBaseValid = 0;
  KeptCurveFlagsTop = 0;
  StraightLinesShown = 0;
  SnapshotTop = 0;
}

}  // namespace talven
