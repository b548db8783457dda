/*
 * Moves figure data between the single working figure and the stored figure of the front, back and
 * profile views, and empties the working state. Storing and loading walk the same member table, so
 * an entry added there travels both ways. The view flags choose the target: a store serves each
 * flagged view, a load takes the first one. Loading overwrites the working figure, so changes
 * worth keeping have to be stored before it.
 */
#include "blocks/view_figures.h"

#include <cmath>
#include <cstring>

#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "plans/plans_state.h"

namespace talven {

namespace {

// The fifteen per-entry members of a stored view, in copy order, beside
// those of the working figure.
struct MemberPair {
  // A pointer to the array inside any TViewFigure, paired with the address of the one working
  // array.
  float (TViewFigure::*stored)[FigureCapacity];
  float (*working)[FigureCapacity];
};

const MemberPair* Members() {
  static const MemberPair pairs[] = {
      {&TViewFigure::X, &Figure.FigureX},
      {&TViewFigure::Y, &Figure.FigureY},
      {&TViewFigure::LineFlag, &Figure.FigureLineFlag},
      {&TViewFigure::Aux1, &Figure.FigureAux1},
      {&TViewFigure::Aux2, &Figure.FigureAux2},
      {&TViewFigure::Aux3, &Figure.FigureAux3},
      {&TViewFigure::Aux4, &Figure.FigureAux4},
      {&TViewFigure::CurveFlag, &Figure.FigureCurveFlag},
      {&TViewFigure::CurveEndX, &Figure.FigureCurveEndX},
      {&TViewFigure::CurveEndY, &Figure.FigureCurveEndY},
      {&TViewFigure::CurveStartX, &Figure.FigureCurveStartX},
      {&TViewFigure::CurveStartY, &Figure.FigureCurveStartY},
      {&TViewFigure::SpareValue, &Figure.FigureSpareValue},
      {&TViewFigure::ControlX, &Figure.FigureCurveControlX},
      {&TViewFigure::ControlY, &Figure.FigureCurveControlY},
  };
  return pairs;
}
// Has to equal the number of rows in the table: both loops index by it, so a larger value reads
// past the end and a smaller one drops members.
constexpr int MemberCount = 15;

// Copies raw floats, so signs and fractions survive in the store; they are lost only on loading.
void Store(TViewFigure& v) {
  const MemberPair* m = Members();
  for (int k = 0; k < MemberCount; ++k) std::memcpy(v.*(m[k].stored), *m[k].working, sizeof(float) * FigureCapacity);
  std::memcpy(v.LineLength, FigureLineLength, sizeof v.LineLength);
  std::memcpy(v.LineAngle, FigureLineAngle, sizeof v.LineAngle);
  v.Count = FigureTop;
}

void Load(const TViewFigure& v) {
  const MemberPair* m = Members();
  for (int k = 0; k < MemberCount; ++k) {
    const float* from = v.*(m[k].stored);
    float* to = *m[k].working;
    // A stored -12.7 comes back as 12. Flags pass through here too: 1.0 stays 1, while a fraction
    // below 1 becomes 0.
    for (int i = 0; i < FigureCapacity; ++i) to[i] = std::fabs(std::trunc(from[i]));
  }
  std::memcpy(FigureLineLength, v.LineLength, sizeof v.LineLength);
  std::memcpy(FigureLineAngle, v.LineAngle, sizeof v.LineAngle);
  // The count comes from the project file: held to the figure's entries.
  FigureTop = v.Count < 0 ? 0 : v.Count > FigureCapacity ? FigureCapacity : v.Count;
}

}  // namespace

void StoreFigureInActiveView(const PlanRef& names) {
  if (BustFrontView == 1) Store(ViewFigures[pvFront].Current);
  if (BustBackView == 1) {
    TViewFigure& back = ViewFigures[pvBack].Current;
    Store(back);
    // An index outside the plan table falls back to 0, so the copy below never reads beyond it.
    const int v = names.view >= 0 && names.view < PlanViews ? names.view : 0;
    const int p = names.plan >= 0 && names.plan < PlansPerView ? names.plan : 0;
    static_assert(sizeof back.LineNames == sizeof PlanLineNames[0][0]);
    std::memcpy(back.LineNames, PlanLineNames[v][p], sizeof back.LineNames);
  }
  if (BustProfileView == 1) Store(ViewFigures[pvProfile].Current);
}

void LoadFigureFromActiveView() {
  if (BustFrontView == 1) Load(ViewFigures[pvFront].Current);
  else if (BustBackView == 1) Load(ViewFigures[pvBack].Current);
  else if (BustProfileView == 1) Load(ViewFigures[pvProfile].Current);
}

void ResetBustBaseArrayState() {
  // Through a pointer the array's length is unknown, hence the explicit byte count; each array
  // listed must hold FigureCapacity floats.
  for (float* a : {FigureX, FigureY, FigureLineLength, FigureLineAngle, FigureCurveFlag, FigureCurveControlX,
                   FigureCurveControlY, FigureCurveStartX, FigureCurveStartY, FigureCurveEndX, FigureCurveEndY})
    std::memset(a, 0, sizeof(float) * FigureCapacity);
  // Set one by one, since a byte fill cannot produce 1.0.
  for (float& f : FigureLineFlag) f = 1.0f;
  for (float* a : {UndoFigureX, UndoFigureY, RedoFigureX, RedoFigureY, RedoFigureLineFlag, RedoFigureCurveFlag,
                   SecondFigure.X, SecondFigure.Y, SecondFigure.LineAngle, SecondFigure.LineLength})
    std::memset(a, 0, sizeof(float) * FigureCapacity);
  InitPlanLineNames();
  SecondFigureCount = FigureTop = UndoTop = RedrawFromEntry = 0;
  ChosenLine = HoverHitReady = FirstChosenLine = LineChosen = StrokeStarted = PointHit = ToolStartedFlag = 0;
  TraceStateReserved = 0;
  SelectionArmed = LineHitFlag = 0.0f;
  ToolMode = ToolNone;
}

}  // namespace talven
