// How a moulded trace ends: the question the editing tools ask before they
// change a moulded figure, and the return to the trace kept before moulding.
//
// Both work on the shared state and reach the window through
// BaseBuilderWindow (its buttons, the information line, the zoom and the
// scroll position, the redraw and the moulding distances).
#pragma once

#include <optional>

#include "plans/plan_selection.h"

namespace talven {

class BaseBuilderWindow;

// The question of the editing tools (ConfirmReturnToUnmouldedFigure), run
// only while MouldedMode is 1. It is asked while BustMeasureQuestionCount is
// 0 or 1 and every answer counts: from the third run on the tools work on
// the moulded figure without a question. Yes gives the trace before
// moulding back; No keeps the figure moulded and leaves only the return
// button to end the moulding.
void ConfirmReturnToUnmouldedFigure(BaseBuilderWindow& w);

// "Retour tracé avant moulage" (sSpeedButton93_retour_tracerClick): the
// trace before moulding back, asking first when an unmoulded trace was
// retouched (Yes then takes the copy kept with the project); the zoom and
// the scroll position end as they were.
void ReturnToTraceBeforeMoulding(BaseBuilderWindow& w);

// The trace kept before moulding put back as it was kept, and nothing more:
// the figure's arrays, the line names of the chosen plan, the lengths and
// angles and the trace state (FigureTop with it); the trace is moulded no
// more (MouldedMode 0). The buttons, the information line, the zoom and
// the scroll stay as they are.
void GiveBackTraceKeptBeforeMoulding(BaseBuilderWindow& w);

// The copy kept with the project (PreMouldTrace, PreMouldFigureTop) into
// the fourteen arrays of TraceCopyBuffer it holds and FigureTop.
void TakePreMouldTraceIntoCopyBuffer();

}  // namespace talven
