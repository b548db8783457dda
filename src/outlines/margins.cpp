/*
 * Holds the seam-allowance table behind the margins panel and the dragging of the figure over the
 * plan image. Typed text is checked, read as a number and stored in MarginWidths, where each line
 * has a start and an end entry. During a drag the figure is only painted at an offset;
 * MoveFigureByPlanDrag then changes the coordinates by the same offset in model units.
 */
#include "outlines/margins.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "canvas/figure_model.h"
#include "canvas/mouse_state.h"
#include "canvas/trace_state.h"
#include "editing/length_entries.h"
#include "outlines/outlines_state.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/whole_numbers.h"
#include "texts/texts_state.h"

namespace talven {

bool ValidateMarginLength(const QString& start, const QString& end, const QString& uniform) {
  for (const QString* text : {&start, &end, &uniform}) {
    if (IsWholeNumberEntry(*text)) continue;
    // This ends the loop, so the texts after the comma are not looked at; callers still need
    // ReadMarginLength to learn whether a text is a number.
    if (text->contains(QLatin1Char(','))) return true;
    InformAlphanumericLength();
    return false;
  }
  return true;
}

std::optional<double> ReadMarginLength(const QString& text) {
  const std::optional<double> v = plat::strToFloat(text);
  if (!v) plat::reportNotANumber(text, LanguageIndex);
  return v;
}

QString MarginWidthText(int entry) {
  if (entry < 0 || entry >= MarginEntries) return QStringLiteral("0");
  return plat::singleToStr(MarginWidths[entry]);
}

bool StoreMarginWidth(int item, bool end, double width) {
  // Item 0 uses entries 1 and 2, item 4 uses 9 and 10. Entry 0 belongs to no line.
  const int entry = 2 * item + (end ? 2 : 1);
  if (item < 0 || entry >= MarginEntries) return false;
  MarginWidths[entry] = static_cast<float>(width);
  return true;
}

void ApplyUniformMargin(double uniformLength) {
  // A uniform length of 3 puts 1.5 at both ends of every line.
  std::fill(std::begin(MarginWidths), std::end(MarginWidths), static_cast<float>(uniformLength / 2));
  MarginWidthTyped = 0;
}

std::vector<MarginPointRow> MarginPointRows(const PlanRef& plan) {
  std::vector<MarginPointRow> rows;
  const int n = std::clamp(CutPlanPointCount, 0, PlanLines);
  for (int i = 0; i < n; ++i) {
    rows.push_back({QStringLiteral("P") + QString::number(i),
                    CutPlanLineKind[plan.view][plan.plan][i] == 1 ? QStringLiteral("Droite") : QStringLiteral("Courbe"),
                    plat::singleToStr(CutPlanX[plan.view][plan.plan][i]),
                    plat::singleToStr(CutPlanY[plan.view][plan.plan][i])});
  }
  return rows;
}

// ---- Moving the drawing ---------------------------------------------------------

int PlanDragScale(int zoom) { return 10 / std::clamp(zoom, 1, 10); }

void RedrawFigureOnCuttingPlanImage(plat::Canvas& cv, int zoom, int image1Height) {
  const plat::CanvasFrame frame(cv);
  cv.brush().style = plat::BrushStyle::Solid;
  cv.brush().color = plat::clWhite;
  cv.fillRect(0, 0, cv.width(), image1Height);
  if (FigureTop < 1) return;
  cv.pen().width = 1;
  const double s = PlanDragScale(zoom);
  const double dx = MouseX - LastClickX, dy = MouseY - LastClickY;
  const auto at = [&](int e) {
    // Model units are divided by the scale, then the drag is added in pixels. At zoom 5 the scale
    // is 2, so x = 300 dragged by 7 is drawn at 157; MoveFigureByPlanDrag adds 14, and 314 / 2 is
    // 157 again.
    return QPoint(plat::truncToInt(FigureX[e] / s + dx), plat::truncToInt(FigureY[e] / s + dy));
  };
  const int top = std::min(FigureTop, FigureCapacity);
  // Odd entries are line ends, the even entry before each is its start. The shared DrawCursor is
  // the counter, so its earlier value is lost.
  for (DrawCursor = 1; DrawCursor < top; DrawCursor += 2) {
    const int e = DrawCursor;
    const plat::TColor colour = FigureLineFlag[e] == 0.0f ? plat::clWhite : plat::clBlack;
    cv.pen().color = cv.brush().color = colour;
    const QPoint end = at(e);
    // A start x of 10 or less counts as no start: the chord shrinks to its end point and only the
    // red ring shows.
    const QPoint start = FigureX[e - 1] > 10 ? at(e - 1) : end;
    cv.moveTo(start.x(), start.y());
    cv.lineTo(end.x(), end.y());
    cv.pen().color = cv.brush().color = plat::clRed;
    cv.ellipse(end.x() - 5, end.y() - 5, end.x() + 5, end.y() + 5);
  }
}

void MoveFigureByPlanDrag(int zoom) {
  const int s = PlanDragScale(zoom);
  const float dx = static_cast<float>(s * (MouseX - LastClickX));
  const float dy = static_cast<float>(s * (MouseY - LastClickY));
  const int top = std::clamp(FigureTop, 0, FigureCapacity);
  for (int i = 0; i < top; ++i) {
    FigureX[i] += dx;
    FigureY[i] += dy;
    FigureCurveStartX[i] += dx;
    FigureCurveStartY[i] += dy;
    FigureCurveEndX[i] += dx;
    FigureCurveEndY[i] += dy;
    // An unused control point holding 0 must stay 0; shifted, it could pass the > 10 test.
    if (FigureCurveControlX[i] > 10 && FigureCurveControlY[i] > 10) {
      FigureCurveControlX[i] += dx;
      FigureCurveControlY[i] += dy;
    }
  }
}

}  // namespace talven
