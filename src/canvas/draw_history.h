// Drawing-step history: after each completed drawing action the whole figure
// is copied into the step of its size, one history per view of the bust, and
// the two history buttons step back and forward through the recorded
// figures.
#pragma once

#include <QString>

#include "canvas/trace_history_state.h"

namespace talven {

class CanvasHost;

// Slot of the active view: 3 back, 2 profile, 1 front or no view.
int HistorySlot();
// Step of the current figure: FigureTop div 2, minus 13 on a bust view.
int CurrentStepNumber();
// A step counts as recorded when the X of its first point is above 10.
bool StepRecorded(int slot, int step);

struct HistoryRecordResult {
  bool recorded = false;
  bool overLimit = false;   // FigureTop above 120: nothing recorded
  QString info;             // message_info text at the limit (red)
};
// RecordFigureHistoryStep: copies the 17 figure arrays and FigureTop into the
// slot of the active view at the current step. Above 120 entries it records
// nothing, sets FigureTop back to 120 and both step numbers to 47.
HistoryRecordResult RecordFigureHistoryStep();
// The same, showing the limit on the host.
void RecordFigureHistoryStep(CanvasHost& host);

// sSpeedButton109_desimplementeClick and sSpeedButton108_implementClick.
// Each returns true when it showed a step.
bool StepHistoryBack(CanvasHost& host);
bool StepHistoryForward(CanvasHost& host);

// "Vous avez atteint la capacité maximum de 120 traits sur ce tracé".
QString HistoryLimitText();

}  // namespace talven
