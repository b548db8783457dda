/*
 * Takes the trace back in two ways: emptying the drawing after questions, or copying the saved
 * cutting plans, sizes and bust measures over the live ones. Both work directly on program-wide
 * arrays and return what the window still has to act on, as flags or as edit texts. The plan list
 * is built separately from the line counts in force, so it has to be asked for after the recall.
 */
#include "projects/snapshot_recall.h"

#include <QStringList>
#include <algorithm>
#include <cstring>

#include "canvas/draw_history.h"
#include "canvas/figure_model.h"
#include "canvas/trace_history_state.h"
#include "canvas/trace_state.h"
#include "bust/bust_state.h"
#include "measures/measures_state.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/whole_numbers.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

// Takes the array by reference, so sizeof covers all of its rows; given a pointer, it would clear
// only the pointer itself.
template <class T>
void zeroArray(T& a) {
  std::memset(static_cast<void*>(&a), 0, sizeof a);
}

QString talvenTitle() { return plat::localText({"Message de TALVEN ", " Message of TALVEN "}, LanguageIndex); }

// Each braced list holds pointers to a single array type, hence the separate loops. Among the live
// figure's arrays FigureLineFlag is the exception: its entries go back to 1, not 0.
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
  // Any answer but Yes returns with both flags false and nothing changed.
  if (plat::ask(talvenTitle(),
                plat::localText({"Êtes-vous sûr de vouloir supprimer tout le dessin en cours? ",
                                 "Are you sure you want to delete the entire drawing in progress ?"},
                                LanguageIndex),
                plat::Buttons::YesNo) != plat::Answer::Yes)
    return o;
  o.cleared = true;
  RedoLimit = 0;

  // Only this slot's row of the step history can be cleared; the other rows stay. A No to the
  // second question keeps the history, but the figure is emptied all the same.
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

CutPlanRecallResult RecallCutPlanSnapshot(int view, const ActiveViewHooks& hooks) {
  CutPlanRecallResult r;
  // A view out of range gives an empty list and leaves the live state untouched; the check must
  // precede the copies, which index by view.
  if (view < 0 || view >= PlanViews) return r;
  GiveBackSavedTraceFigure();
  GiveBackSavedPlanLineNames(view);
  // Copies one view's row of each array, so the plans of the other views stay as they are.
  for (auto [to, from] : {std::pair{&CutPlanX, &SavedCutPlanX}, {&CutPlanY, &SavedCutPlanY},
                          {&CutPlanCurveStartX, &SavedCutPlanCurveStartX}, {&CutPlanCurveStartY, &SavedCutPlanCurveStartY},
                          {&CutPlanControlX, &SavedCutPlanControlX}, {&CutPlanControlY, &SavedCutPlanControlY},
                          {&CutPlanCurveEndX, &SavedCutPlanCurveEndX}, {&CutPlanCurveEndY, &SavedCutPlanCurveEndY},
                          {&CutPlanLineAngle, &SavedCutPlanLineAngle}, {&CutPlanLineLength, &SavedCutPlanLineLength}})
    std::memcpy((*to)[view], (*from)[view], sizeof((*to)[view]));
  std::memcpy(CutPlanLineKind[view], SavedCutPlanLineKind[view], sizeof(CutPlanLineKind[view]));
  // The count is held to 0 .. PlanLines, so a bad stored count cannot carry loops past the rows.
  CutPlanPointCount = std::clamp<int>(PlanLineCount[view][0], 0, PlanLines);
  std::memcpy(SizeSlotDifferences, SavedSizeSlotDifferences, sizeof(SizeSlotDifferences));

  GiveBackSavedBustMeasures();
  const float* s = SavedBustMeasures;
  auto text = [&r](const char* edit, float v) { r.editTexts.emplace_back(QString::fromLatin1(edit), plat::floatToStr(v)); };
  text("tour_de_cou11", s[0]);
  text("largeur_epaule11", s[8]);
  text("longueur_emmenchure11", s[4]);
  // The snapshot holds a sixth of the value shown: 16 in s[7] is written as 96.
  text("tour_hanche1", 6.0f * s[7]);
  text("hauteur_dos11", s[5]);
  // The edit gets the whole number kept in SkirtHeight, not the raw s[15], so the text and the
  // variable agree.
  SkirtHeight = plat::truncToInt(s[15], SkirtHeightLimit);
  text("hauteur_jupe11", float(SkirtHeight));
  // This edit is listed three times; as the texts are written in order, the last one, s[16] again,
  // is what remains.
  text("contour_bas11", s[16]);
  text("hauteur_sous_bras11", s[17]);
  text("contour_bas11", 6.0f * s[6]);
  text("contour_bas11", s[16]);

  if (hooks.loadFigureFromActiveView) hooks.loadFigureFromActiveView();
  GiveBackTraceState(SavedTraceState);
  // Clamped after the hook and the trace state have run, so the count used from here on fits the
  // figure arrays.
  FigureTop = std::clamp(FigureTop, 0, FigureCapacity);
  MarginActive = SavedMarginActive;
  return r;
}

QStringList RecalledPlanItems(int view, int language) {
  QStringList items;
  if (view < 0 || view >= PlanViews) return items;
  QString prefix;
  if (language == 0) prefix = QStringLiteral("Isolation ");
  else if (language == 1) prefix = QStringLiteral("Insulation ");
  // Numbers run over the plans that hold lines, not over the slots: with lines in plans 0 and 2
  // only, the items are numbered 1 and 2, so an item's number does not give its slot.
  for (int p = 0; p < PlansPerView; ++p)
    if (PlanLineCount[view][p] > 0) items << prefix + QString::number(items.size() + 1);
  return items;
}

}  // namespace talven
