#include "projects/snapshot_recall.h"

#include <cstring>

#include "canvas/draw_history.h"
#include "canvas/figure_model.h"
#include "canvas/trace_history_state.h"
#include "canvas/trace_state.h"
#include "platform/messages.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

template <class T>
void zeroArray(T& a) {
  std::memset(static_cast<void*>(&a), 0, sizeof a);
}

QString talvenTitle() { return plat::localText({"Message de TALVEN ", " Message of TALVEN "}, LanguageIndex); }

void emptyFigure() {
  for (auto* a : {&FigureX, &FigureY, &FigureLineLength, &FigureLineAngle, &FigureCurveFlag, &FigureCurveControlX,
                  &FigureCurveControlY, &FigureCurveStartX, &FigureCurveStartY, &FigureCurveEndX, &FigureCurveEndY})
    zeroArray(*a);
  for (float& flag : FigureLineFlag) flag = 1.0f;
  for (auto* a : {&UndoFigureX, &UndoFigureY, &RedoFigureX, &RedoFigureY, &UndoFigureControlX, &UndoFigureControlY,
                  &RedoFigureLineFlag, &RedoFigureCurveFlag})
    zeroArray(*a);
  for (auto* a : {&SecondFigure.X, &SecondFigure.Y, &SecondFigure.LineAngle, &SecondFigure.LineLength}) zeroArray(*a);
  zeroArray(LineSelection.X);
  zeroArray(LineSelection.Y);
  SecondFigureCount = 0;
}

}  // namespace

ClearDrawingOutcome ClearDrawing() {
  ClearDrawingOutcome o;
  if (plat::ask(talvenTitle(),
                plat::localText({"Êtes-vous sûr de vouloir supprimer tout le dessin en cours? ",
                                 "Are you sure you want to delete the entire drawing in progress ?"},
                                LanguageIndex),
                plat::Buttons::YesNo) != plat::Answer::Yes)
    return o;
  o.cleared = true;
  RedoLimit = 0;

  const int row = HistorySlot();
  if (plat::ask(talvenTitle(),
                plat::localText({"Voulez-vous aussi effacer l'istorique de ce tracé ? ",
                                 "Do you also want to clear the history of this track ?"},
                                LanguageIndex),
                plat::Buttons::YesNo) == plat::Answer::Yes) {
    zeroArray(TraceHistoryTop[row]);
    LastStepNumber = 0;
    ShownStepNumber = 0;
    o.historyCleared = true;
  }

  emptyFigure();
  ProjectModified = 1;
  FigureTop = 0;
  UndoTop = 0;
  RedrawFromEntry = 0;
  ToolMode = ToolNone;
  GiveBackTraceState(TTraceState{});
  return o;
}

}  // namespace talven
