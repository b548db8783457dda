/*
 * Pairs the start and end points of the figure's lines in the four retouch arrays, then browses,
 * stretches and restores those lines. A selection has to come first, because BrowseLine draws
 * whatever pairs it left and measures heights from DimensionLineY. A vertical browse in turn
 * records BrowsedLineY, the level at which ApplyRetouchVertically looks for points.
 * KeepFigureBeforeLineEdit has to run before an Apply call, or RestoreFigureBeforeLineEdit brings
 * back an older figure. Even entries are treated as line starts and odd ones as line ends, and Y
 * grows downwards.
 */
#include "editing/line_retouch.h"

#include <cmath>
#include <cstring>

#include "canvas/figure_model.h"
#include "canvas/line_lengths.h"
#include "canvas/trace_state.h"
#include "editing/figure_snapshots_state.h"
#include "editing/line_retouch_state.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/numbers.h"
#include "platform/whole_numbers.h"

namespace talven {

namespace {

double Ppc() { return UsablePixelsPerCm(PixelsPerCm); }

// The cut to a whole pixel comes after the zoom: 105 at zoom 3 gives 31, not 30.
int Screen(double model, int zoom) { return static_cast<int>(model * 0.1 * zoom); }

// Both bounds are excluded: around 100 with r 20, 81 passes but 80 and 120 do not.
bool Within(float v, float centre, float r) { return centre - r < v && v < centre + r; }

}  // namespace

namespace {

// Both selections start alike: nothing selected, no tool, and the lowest
// line end (X > 20, Y > 10) as the level of the vertical measures.
void ClearRetouchSelection() {
  std::memset(RetouchPointX, 0, sizeof RetouchPointX);
  std::memset(RetouchPointY, 0, sizeof RetouchPointY);
  std::memset(RetouchMatchX, 0, sizeof RetouchMatchX);
  std::memset(RetouchMatchY, 0, sizeof RetouchMatchY);
  ToolMode = ToolNone;
  const int top = FigureScanTop();
  DimensionLineY = 0;
  // Only odd entries, the line ends, set the level. It is kept as a whole number, so an end at
  // 987.6 gives 987.
  for (int k = 1; k < top; k += 2)
    if (FigureX[k] > 20 && FigureY[k] > 10 && FigureY[k] > DimensionLineY) DimensionLineY = plat::truncToInt(FigureY[k]);
}

}  // namespace

void SelectVerticalLines(bool vertical) {
  ClearRetouchSelection();
  if (!vertical) return;
  const int top = FigureScanTop();
  // An entry that fails the test keeps the zeros from the clearing, which BrowseLine takes as no
  // selection when it decides on the label.
  for (int k = 0; k < top; k += 2) {
    if (!(FigureX[k] > 20 && FigureY[k] > 10)) continue;
    RetouchPointX[k] = RetouchMatchX[k] = FigureX[k];
    RetouchPointY[k] = FigureY[k];
    RetouchMatchY[k] = static_cast<float>(DimensionLineY);
  }
}

std::optional<QString> SelectHorizontalSections(bool horizontal) {
  ClearRetouchSelection();
  const int top = FigureScanTop();
  if (!horizontal || top == 0) return std::nullopt;
  std::optional<QString> length;
  for (int e = 0; e < top; e += 2) {
    if (!(FigureX[e] > 20)) continue;
    // There is no break, so the last entry at this height wins. The entry also matches itself,
    // which leaves a pair of width 0 when nothing else lies on its level.
    for (int j = 0; j < top; ++j) {
      if (!(FigureX[j] > 20) || FigureY[j] != FigureY[e]) continue;
      RetouchPointX[e] = FigureX[e];
      RetouchPointY[e] = FigureY[e];
      RetouchMatchX[e] = FigureX[j];
      RetouchMatchY[e] = FigureY[j];
      length = plat::floatToStr(plat::round2((FigureX[e] - FigureX[j]) / static_cast<double>(PixelsPerCm)));
    }
  }
  if (length) MessageBuffer = QStringLiteral("L=") + *length + QStringLiteral(" cm");
  return length;
}

LineBrowse BrowseLine(int position, bool vertical, plat::Canvas& cv, int zoom) {
  LineBrowse b;
  int p = position;
  // A position out of range falls back to entry 0 before any array is indexed.
  if (p > FigureTop || p < 0 || p >= FigureCapacity) p = 0;
  LineBrowseActive = 1;
  cv.pen().color = cv.brush().color = plat::clFuchsia;
  cv.pen().width = 2;
  LineBrowseOffset = 0;
  const auto drawPair = [&](int e) {
    cv.moveTo(Screen(RetouchPointX[e], zoom), Screen(RetouchPointY[e], zoom));
    cv.lineTo(Screen(RetouchMatchX[e], zoom), Screen(RetouchMatchY[e], zoom));
  };
  const auto endPen = [&] {
    cv.pen().width = PenWidth;
    cv.pen().color = cv.brush().color = plat::clWhite;
  };
  if (vertical) {
    // With the level at 880, a point at Y 100 and 78 units per cm, this gives 10 cm.
    b.value = (DimensionLineY - FigureY[p]) / Ppc();
    // ApplyRetouchVertically reads this level later; the horizontal branch leaves it as the last
    // vertical browse set it.
    BrowsedLineY = FigureY[p];
    BrowsedLineX = FigureX[p];
    const QString number = plat::floatToStr(plat::round2(b.value));
    b.label16 = QStringLiteral("Haut = ") + number + QStringLiteral(" cm");
    if (b.value > 2 && FigureY[p] > 0) b.edit9 = number;
    drawPair(p);
    if (b.value > 2) {
      const int x = Screen(RetouchPointX[p], zoom), y = Screen(RetouchPointY[p], zoom);
      cv.moveTo(x - 12 * zoom, y);
      cv.lineTo(x + 12 * zoom, y);
    }
    endPen();
    if (RetouchPointY[p] > 10 && b.value > 1)
      cv.textOut(Screen(RetouchPointX[p] + 50, zoom),
                 Screen(RetouchPointY[p] + (RetouchMatchY[p] - RetouchPointY[p]) * 0.5, zoom), b.label16);
  } else {
    const auto width = [](int e) { return std::fabs((RetouchMatchX[e] - RetouchPointX[e]) / Ppc()); };
    // Widths are cut to whole centimetres here, so 0.9 cm counts as empty. Steps of 2 keep the
    // parity of the start: from an odd position only odd entries are seen, which the selections
    // never fill, and the second search from 0 then covers the even ones.
    const auto search = [&](int from) {
      for (int i = from; i < FigureScanTop(); i += 2) {
        const double w = std::fabs(std::trunc((RetouchMatchX[i] - RetouchPointX[i]) / Ppc()));
        if (w > 0) {
          b.value = w;
          p = i;
          return true;
        }
      }
      return false;
    };
    b.value = width(p);
    // Only an empty pair starts the search for the next pair of 1 cm or more.
    if (b.value == 0 && !search(p) && !search(0)) p = 0;
    const QString number = plat::floatToStr(plat::round2(b.value));
    b.label16 = QStringLiteral("Larg = ") + number + QStringLiteral(" cm");
    if (b.value != 0 && FigureY[p] > 0) {
      b.edit9 = number;
      b.label220 = plat::floatToStr(plat::round2(b.value * 2));
    }
    drawPair(p);
    endPen();
    if (RetouchPointY[p] > 10 && b.value != 0)
      cv.textOut(Screen(RetouchPointX[p] + 50, zoom), Screen(RetouchPointY[p], zoom), b.label16);
  }
  // The length entries of the panel compute from this value, so it has to match the pair just
  // drawn.
  LineBrowseOffset = static_cast<float>(b.value);
  // The search may have moved p, so the position goes back to the caller with the entry really
  // shown.
  SharedIndex = b.position = p;
  return b;
}

void KeepFigureBeforeLineEdit() {
  // The copy takes the leading bytes of Figure, so the snapshot's fields must follow the same
  // order as the start of TFigureArrays; the assertion only rules out reading past its end. There
  // is one snapshot, and a second call overwrites it.
  static_assert(sizeof(TFigureSnapshot) <= sizeof(TFigureArrays));
  std::memcpy(&TraceBeforeLineEdit, &Figure, sizeof TraceBeforeLineEdit);
}

void ApplyRetouchHorizontally(double cm, int p, int centre) {
  if (p < 0 || p >= FigureCapacity) return;
  // Each side gets half: 4 cm at 78 units per cm moves the right points by 156 and the left ones
  // by -156.
  const float h = static_cast<float>(Ppc() * cm * 0.5);
  const float matchY = RetouchMatchY[p];
  const int top = FigureScanTop();
  const auto moveCurvePoints = [&](float x, float by) {
    for (int j = 0; j < top; ++j) {
      if (Within(FigureCurveStartY[j], matchY, 20) && Within(x, FigureCurveStartX[j], 20)) FigureCurveStartX[j] += by;
      if (Within(FigureCurveEndY[j], matchY, 20) && Within(x, FigureCurveEndX[j], 20)) FigureCurveEndX[j] += by;
    }
  };
  for (int i = 0; i < top; ++i) {
    if (FigureY[i] != matchY) continue;
    // Points within 20 units of the centre line stay put, so a point on the axis is not pulled to
    // one side.
    if (FigureX[i] > centre && FigureX[i] > centre + 20) {
      // Curve points are found by their distance to the point's old X, so they must be moved
      // before the point itself.
      moveCurvePoints(FigureX[i], h);
      FigureX[i] += h;
    } else if (FigureX[i] <= centre && FigureX[i] < centre - 20) {
      moveCurvePoints(FigureX[i], -h);
      if (FigureY[i] == RetouchPointY[p]) FigureX[i] -= h;
    }
  }
}

void ApplyRetouchVertically(double cm, int p, bool up, bool sym) {
  if (p < 0 || p >= FigureCapacity) return;
  // Up means a smaller Y: 2 cm up at 78 units per cm is -156.
  const float v = static_cast<float>(Ppc() * cm) * (up ? -1.0f : 1.0f);
  // BrowsedLineY is not moved along here, so another call still looks at the old level until
  // BrowseLine has run again.
  const float B = BrowsedLineY;
  const int top = FigureScanTop();
  const auto browsed = [&](int i) { return sym || FigureX[i] == RetouchPointX[p]; };
  for (int i = 0; i < top; ++i) {
    const bool level = (sym && !up) ? FigureY[i] == B : Within(FigureY[i], B, 20);
    if (level && browsed(i)) {
      FigureY[i] += v;
      // Keeps the selected pair on the moved point, so that the browser draws it at its new
      // height.
      RetouchPointY[i] = FigureY[i];
    }
  }
  // A curve point is chosen by its own Y but by the FigureX of its entry, which the loop above
  // leaves unchanged.
  for (int i = 0; i < top; ++i)
    if (Within(FigureCurveStartY[i], B, 20) && browsed(i)) FigureCurveStartY[i] += v;
  for (int i = 0; i < top; ++i)
    if (Within(FigureCurveEndY[i], B, 20) && browsed(i)) FigureCurveEndY[i] += v;
}

void RestoreFigureBeforeLineEdit() {
  const TFigureSnapshot& s = TraceBeforeLineEdit;
  // Taking the arrays by reference makes sizeof cover the whole array and lets the compiler refuse
  // one of another length.
  const auto put = [](float (&to)[FigureCapacity], const float (&from)[FigureCapacity]) {
    std::memcpy(to, from, sizeof to);
  };
  put(FigureX, s.X);
  put(FigureY, s.Y);
  put(FigureLineFlag, s.LineFlag);
  put(FigureAux1, s.Aux1);
  put(FigureAux2, s.Aux2);
  put(FigureAux3, s.Aux3);
  put(FigureAux4, s.Aux4);
  put(FigureCurveEndX, s.CurveEndX);
  put(FigureCurveEndY, s.CurveEndY);
  put(FigureCurveStartX, s.CurveStartX);
  put(FigureCurveStartY, s.CurveStartY);
  put(FigureCurveControlX, s.ControlX);
  put(FigureCurveControlY, s.ControlY);
}

void SnapNearVerticalLines() {
  const int top = FigureScanTop();
  // Each entry is compared with its neighbour as it was drawn and takes the
  // X that neighbour ends with, so a run of close X values (each step under
  // 30) collapses onto the run's first.
  float previous = top > 0 ? FigureX[0] : 0.0f;
  // Drawn X values 100, 125, 150, 200 become 100, 100, 100, 200: 150 is compared with the drawn
  // 125, not with its new 100. Y plays no part.
  for (int m = 1; m < top; ++m) {
    const float drawn = FigureX[m];
    if (Within(drawn, previous, 30)) FigureX[m] = FigureX[m - 1];
    previous = drawn;
  }
}

}  // namespace talven
