/*
 * Passes one reset scope to the subsystems' reset functions in a fixed order. What a scope clears
 * is decided inside those functions: printing, for instance, ignores ProjectClosed, and the
 * program's records react only to Start.
 */
#include "program/state_reset.h"

#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/canvas_state.h"
#include "editing/editing_state.h"
#include "elements/elements_state.h"
#include "measures/measures_state.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"
#include "printing/printing_state.h"
#include "program/program_state.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {

void ResetAllState(StateReset what) {
  ResetCanvasState(what);
  ResetEditingState(what);
  ResetBlocksState(what);
  ResetBustState(what);
  ResetMeasuresState(what);
  ResetPlansState(what);
  ResetOutlinesState(what);
  ResetElementsState(what);
  ResetPrintingState(what);
  ResetProjectsState(what);
  ResetTextsState(what);
  ResetProgramState(what);
}

}  // namespace talven
