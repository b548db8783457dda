/*
 * Keeps a full copy of the figure for each view slot and step, and puts copies back when the user
 * steps through them. The step number is derived from FigureTop, so recording again at the same
 * size overwrites the earlier copy. Recording copies the arrays out and ShowStep copies them back,
 * redraws and marks the project modified. Stepping looks only in the slot of the active view and
 * skips steps that hold nothing.
 */
#include "canvas/draw_history.h"

#include <cstring>

#include "bust/bust_state.h"
#include "canvas/canvas_host.h"
#include "canvas/figure_model.h"
#include "canvas/figure_render.h"
#include "platform/messages.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

constexpr plat::LocalText kHistoryLimit{"Vous avez atteint la capacité maximum de 120 traits sur ce tracé",
                                        "You have reached the maximum capacity of 120 lines on this project."};

// The figure arrays in the history's member order.
float* MemberArray(int k) { return reinterpret_cast<float*>(&Figure) + k * FigureCapacity; }
// MemberArray treats the struct as one run of equal float arrays; a member added or resized
// without changing HistoryMembers stops the build here.
static_assert(sizeof(TFigureArrays) == HistoryMembers * FigureCapacity * sizeof(float));

bool ValidStep(int step) { return step >= 0 && step < HistorySteps; }

// Puts the recorded figure of (slot, step) back into the figure arrays.
void ShowStep(CanvasHost& host, int slot, int step) {
  for (int k = 0; k < HistoryMembers; ++k)
    std::memcpy(MemberArray(k), TraceHistory.Member[k][slot][step], sizeof(float) * FigureCapacity);
  // The stored count is held to 0..120 before the renderers use it.
  FigureTop = TraceHistoryTop[slot][step];
  if (FigureTop < 0) FigureTop = 0;
  if (FigureTop > FigureCapacity) FigureTop = FigureCapacity;
  const FigureSurfaces s = SurfacesOf(host);
  DrawFigurePoints(s, MouseX, MouseY);
  DrawFigureCurves(s, MouseX, MouseY);
  ProjectModified = 1;
  host.setShownStepLabel(QString::number(ShownStepNumber));
}

}  // namespace

QString HistoryLimitText() { return plat::localText(kHistoryLimit, LanguageIndex); }

// The back view wins when both flags are 1.
int HistorySlot() {
  if (BustBackView == 1) return 3;
  if (BustProfileView == 1) return 2;
  return 1;
}

// On a bust view 30 entries give 15 - 13 = 2. Fewer than 26 give a negative step, which recording
// refuses.
int CurrentStepNumber() { return FigureTop / 2 - (BustViewActive() ? 13 : 0); }

bool StepRecorded(int slot, int step) {
  if (slot < 0 || slot >= HistorySlots || !ValidStep(step)) return false;
  // The value is truncated first, so 10.9 counts as empty and 11 as recorded.
  return static_cast<int>(TraceHistory.Member[0][slot][step][0]) > 10;
}

HistoryRecordResult RecordFigureHistoryStep() {
  HistoryRecordResult r;
  const int slot = HistorySlot();
  // Exactly 120 entries pass this test. Above that, both step numbers become 120 / 2 - 13 = 47,
  // whatever the view.
  if (FigureTop > FigureCapacity) {
    r.overLimit = true;
    r.info = HistoryLimitText();
    FigureTop = FigureCapacity;
    LastStepNumber = FigureCapacity / 2 - 13;
    ShownStepNumber = LastStepNumber;
    return r;
  }
  const int step = CurrentStepNumber();
  // Leaves both result flags false, so the host version shows nothing. Neither step number changes
  // here or on a successful recording.
  if (!ValidStep(step)) return r;
  for (int k = 0; k < HistoryMembers; ++k)
    std::memcpy(TraceHistory.Member[k][slot][step], MemberArray(k), sizeof(float) * FigureCapacity);
  TraceHistoryTop[slot][step] = FigureTop;
  r.recorded = true;
  return r;
}

void RecordFigureHistoryStep(CanvasHost& host) {
  const HistoryRecordResult r = RecordFigureHistoryStep();
  if (!r.overLimit) return;
  // The message needs language 0 or 1; the labels below are updated for any language.
  if (LanguageIndex == 0 || LanguageIndex == 1) host.setInfo(r.info, plat::clRed);
  host.setLastStepLabel(QString::number(LastStepNumber));
  host.setShownStepLabel(QString::number(ShownStepNumber));
}

bool StepHistoryBack(CanvasHost& host) {
  // The button is disabled by the press that finds no earlier step, not by the one that arrives at
  // step 1.
  if (ShownStepNumber <= 1) {
    host.setStepButtons(false, true);
    return false;
  }
  const int slot = HistorySlot();
  // With steps 1, 2 and 5 recorded and 5 shown, the search passes 4 and 3 and stops at 2.
  int step = ShownStepNumber - 1;
  while (step > 0 && !StepRecorded(slot, step)) --step;
  if (!StepRecorded(slot, step)) return false;  // nothing below: stay where we are
  // Set before ShowStep, which writes this number to the label.
  ShownStepNumber = step;
  ShowStep(host, slot, step);
  return true;
}

bool StepHistoryForward(CanvasHost& host) {
  if (ShownStepNumber == LastStepNumber) {
    host.setStepButtons(true, false);
    return false;
  }
  const int slot = HistorySlot();
  int step = ShownStepNumber + 1;
  // Keeps the upward search from starting below the table. It ends at the last step, where
  // StepRecorded decides whether there is something to show.
  if (step < 0) step = 0;
  while (step < HistorySteps - 1 && !StepRecorded(slot, step)) ++step;
  if (!StepRecorded(slot, step)) return false;  // nothing above: stay where we are
  ShownStepNumber = step;
  ShowStep(host, slot, step);
  return true;
}

}  // namespace talven
