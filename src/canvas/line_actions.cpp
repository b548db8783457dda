/*
 * Applies the hide, select and cut tools to the line under the mouse. Hiding and selecting take
 * the end entry that the hit test left in the shared DrawCursor, work on the entry pair (i - 1, i)
 * and set RedrawFromEntry before they redraw. Cutting searches by MouseX and MouseY instead, and
 * once the user agrees it rebuilds the X and Y order of the whole figure. LineSelection uses the
 * same indices as the figure arrays, so the two must stay aligned.
 */
#include "canvas/line_actions.h"

#include <algorithm>
#include <cstring>

#include "canvas/canvas_host.h"
#include "canvas/figure_model.h"
#include "canvas/figure_render.h"
#include "canvas/mouse_move.h"
#include "canvas/tool_starters.h"
#include "canvas/trace_state.h"
#include "platform/messages.h"
#include "canvas/undo_redo.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

constexpr plat::LocalText kMessageTitle{"Message de Talven", "Message from Talven"};
constexpr plat::LocalText kCurveRefused{
    "Il est impossible de supprimer une courbe sur cette version!\nPour supprimer une courbe vous devez tout "
    "d'abort restaurer sa droite puis, la supprimer. ",
    "It is not possible to delete a curve on this version!  N To delete a curve you must first restore its "
    "straight line then delete it."};
constexpr plat::LocalText kCutQuestion{
    "Pour couper une ligne, il est nécessaire que la figure complète soit fermée! Voulez-vous le fermer pour "
    "couper la ligne sélectionnée?",
    "To cut a line, it is necessary that the complete figure is closed !Do you want to close it to cut the "
    "selected line?"};
// The cut writes up to two entries past the figure's last one.
constexpr int kCutFreeEntries = 3;

// The line under the hit test: its end entry, when it ends a line of the
// figure (a miss leaves DrawCursor past the last entry).
bool ChosenLineEnd(int& i) {
  i = DrawCursor;
  // The lower bound of 1 keeps entry i - 1 valid for the callers; the capacity test keeps the
  // index inside the arrays whatever FigureTop says.
  return i >= 1 && i < FigureTop && i < FigureCapacity;
}

void CopyIntoSelection(int e) {
  LineSelection.X[e] = FigureX[e];
  LineSelection.Y[e] = FigureY[e];
  LineSelection.CurveFlag[e] = static_cast<std::int32_t>(FigureCurveFlag[e]);
  LineSelection.LineFlag[e] = static_cast<std::int32_t>(FigureLineFlag[e]);
  LineSelection.CurveStartX[e] = FigureCurveStartX[e];
  LineSelection.CurveStartY[e] = FigureCurveStartY[e];
  LineSelection.ControlX[e] = FigureCurveControlX[e];
  LineSelection.ControlY[e] = FigureCurveControlY[e];
  LineSelection.CurveEndX[e] = FigureCurveEndX[e];
  LineSelection.CurveEndY[e] = FigureCurveEndY[e];
}

}  // namespace

QString CurveDeleteRefusedText() { return plat::localText(kCurveRefused, LanguageIndex); }
QString CutQuestionText() { return plat::localText(kCutQuestion, LanguageIndex); }
QString CutQuestionTitle() { return QStringLiteral(" Message of TALVEN "); }

void DeleteChosenLine(CanvasHost& host, int x, int y) {
  int i = 0;
  if (!ChosenLineEnd(i)) return;
  // Taken before the curve test, so the undo copy is replaced even when the deletion is refused.
  TakeUndoCopy();
  // Hiding a line clears this flag as well, so a line that is already hidden is refused just like
  // a curve.
  if (FigureLineFlag[i] == 0.0f) {
    plat::inform(plat::localText(kMessageTitle, LanguageIndex), CurveDeleteRefusedText());
    ToolMode = ToolNone;
    return;
  }
  FigureX[i] = FigureY[i] = FigureX[i - 1] = FigureY[i - 1] = 0.0f;
  FigureCurveFlag[i] = FigureLineFlag[i] = 0.0f;
  RedrawFromEntry = FigureTop;
  RedrawPointsAndCurves(host, x, y);
}

void ToggleLineSelection(CanvasHost& host, int x, int y) {
  int i = 0;
  if (!ChosenLineEnd(i)) return;
  // A hidden line has X at 0 and therefore cannot enter the selection.
  if (FigureX[i] > 10) {
    bool wasSelected = false;
    // One value above 10 is enough to count as selected, so a half-filled pair is emptied, not
    // completed. A line from (120, 80) to (300, 80) is copied by the first call and its four
    // values return to 0 at the second. The copied flags and curve points stay behind, since X and
    // Y alone decide what is selected.
    for (float* v : {&LineSelection.X[i], &LineSelection.Y[i], &LineSelection.X[i - 1], &LineSelection.Y[i - 1]}) {
      if (*v > 10) {
        *v = 0.0f;
        wasSelected = true;
      }
    }
    if (!wasSelected) {
      CopyIntoSelection(i - 1);
      CopyIntoSelection(i);
    }
  }
  RedrawFromEntry = FigureTop;
  RedrawPointsAndCurves(host, x, y);
}

int FindCutSegment(int mx, int my, int zoom) {
  // Segments between entries of the figure only: the entry past the last one
  // is no point of the drawing.
  const int top = FigureScanTop();
  for (int i = 0; i + 1 < top; ++i) {
    const int x0 = ModelToScreen(FigureX[i], zoom), y0 = ModelToScreen(FigureY[i], zoom);
    const int x1 = ModelToScreen(FigureX[i + 1], zoom), y1 = ModelToScreen(FigureY[i + 1], zoom);
    // The four tests cover the four slanted directions. As the comparisons are strict, a segment
    // that is level or upright on the screen has no inside and is not matched.
    if (x1 < mx && mx < x0 && y1 < my && my < y0) return i;
    if (x1 < mx && mx < x0 && y0 < my && my < y1) return i;
    if (x0 < mx && mx < x1 && y1 < my && my < y0) return i;
    if (x0 < mx && mx < x1 && y0 < my && my < y1) return i;
  }
  return -1;
}

void CutChosenLine(CanvasHost& host, int x, int y) {
  (void)x;
  (void)y;
  const int z = ZoomOf(host);
  const int i = FindCutSegment(MouseX, MouseY, z);
  if (i < 0) return;
  // The highest index written below is FigureTop + 2, so three free entries just fit.
  if (FigureCapacity - FigureTop < kCutFreeEntries) {
    plat::inform(FigureLimitTitle(), FigureLimitText());
    return;
  }
  // Saved before the question, so the undo coordinates are replaced even when the answer is not
  // Yes.
  std::memcpy(UndoFigureX, FigureX, sizeof UndoFigureX);
  std::memcpy(UndoFigureY, FigureY, sizeof UndoFigureY);

  plat::Canvas& cv = host.image1();
  cv.pen().color = cv.brush().color = plat::clRed;
  const int x0 = ModelToScreen(FigureX[i], z), y0 = ModelToScreen(FigureY[i], z);
  const int x1 = ModelToScreen(FigureX[i + 1], z), y1 = ModelToScreen(FigureY[i + 1], z);
  if (FigureX[i] > 10) cv.moveTo(x0, y0);
  if (FigureX[i + 1] > 10) cv.lineTo(x1, y1);

  if (plat::ask(CutQuestionTitle(), CutQuestionText(), plat::Buttons::YesNo) != plat::Answer::Yes) return;

  int top = FigureTop;
  FigureX[top] = FigureX[0];
  FigureY[top] = FigureY[0];
  // Runs downwards because each entry is read two places below the one written; running upwards
  // would overwrite points before they had moved. With i = 1 and top = 4, P2, P3 and the closing
  // P0 go to entries 4, 5 and 6, which frees 2 and 3.
  for (int j = top + 2; j >= i + 3; --j) {
    FigureX[j] = FigureX[j - 2];
    FigureY[j] = FigureY[j - 2];
  }
  // The two new ends are level stubs of 20 model units that point into the gap. Entry i + 3 now
  // holds the old entry i + 1.
  FigureX[i + 1] = FigureX[i] + 20;
  FigureY[i + 1] = FigureY[i];
  FigureX[i + 2] = FigureX[i + 3] - 20;
  FigureY[i + 2] = FigureY[i + 3];
  top += 2;
  FigureTop = top;

  std::memcpy(FigureAux1, FigureX, sizeof FigureAux1);
  std::memcpy(FigureAux2, FigureY, sizeof FigureAux2);
  std::memset(FigureX, 0, sizeof(float) * FigureCapacity);
  std::memset(FigureY, 0, sizeof(float) * FigureCapacity);
  // Reorders the points so that the path starts at one stub and ends at the other. With i = 1 and
  // top = 6, entries 0 to 5 come from 2, 1, 0, 5, 4, 3: stub, P1, P0, P3, P2, stub.
  for (int k = 0; k <= i + 1; ++k) {
    FigureX[k] = FigureAux1[i + 1 - k];
    FigureY[k] = FigureAux2[i + 1 - k];
  }
  for (int k = i + 2; k <= top; ++k) {
    const int from = top - 1 - (k - (i + 2));
    FigureX[k] = FigureAux1[from];
    FigureY[k] = FigureAux2[from];
  }
  RedrawFromEntry = FigureTop;
  DrawFigurePoints(SurfacesOf(host), MouseX, MouseY);
  PreviewDamage = QRect();
  ToolMode = ToolNone;
}

}  // namespace talven
