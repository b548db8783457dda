#include "blocks/trousers_block.h"

#include <cmath>
#include <cstring>

#include "blocks/base_builders.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/numbers.h"
#include "platform/whole_numbers.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

// The crease line, display pixels at zoom 1.
constexpr float kCrease = 330.0f;

using ViewFields = TrousersViewFields;
constexpr const ViewFields& kFront = TrousersFrontFields;
constexpr const ViewFields& kBack = TrousersBackFields;

// The heights of the leg, their sum last.
constexpr const char* LegHeightEdit(int i) { return TrousersSegmentEdits[static_cast<std::size_t>(i)]; }

void EnableView(BaseBuilderWindow& w, const ViewFields& v, bool on) {
  for (TrousersRow row : TrousersEditableRows) w.setEnabled(v.segment(row), on);
  w.setEnabled(v.shiftX, on);
  w.setEnabled(v.shiftY, on);
}

// A measure as typed, reported when it is not a number.
std::optional<double> Read(const BaseBuilderWindow& w, const char* name) {
  const QString text = w.text(name);
  const std::optional<double> v = plat::strToFloat(text);
  if (!v) plat::reportNotANumber(text, LanguageIndex);
  return v;
}

// The number a field shows, rounded down (0 for an empty field).
float FieldFloor(const BaseBuilderWindow& w, const char* name) {
  const std::optional<double> v = plat::strToFloat(w.text(name));
  return v ? static_cast<float>(std::floor(*v)) : 0.0f;
}

void Point(int e, float x, float y) {
  FigureX[e] = x;
  FigureY[e] = y;
}

void Straight(int e, float x0, float y0, float x1, float y1) {
  Point(e, x0, y0);
  Point(e + 1, x1, y1);
  FigureLineFlag[e] = 1.0f;
  FigureCurveFlag[e] = 0.0f;
}

// A curve line from entry e; `both` puts the flags on the end entry too.
void Curve(int e, float x0, float y0, float cx, float cy, float x1, float y1, bool both) {
  Point(e, x0, y0);
  Point(e + 1, x1, y1);
  FigureCurveStartX[e] = x0;
  FigureCurveStartY[e] = y0;
  FigureCurveControlX[e + 1] = cx;
  FigureCurveControlY[e + 1] = cy;
  FigureCurveEndX[e + 1] = x1;
  FigureCurveEndY[e + 1] = y1;
  FigureLineFlag[e] = 0.0f;
  FigureCurveFlag[e] = 1.0f;
  if (both) {
    FigureLineFlag[e + 1] = 0.0f;
    FigureCurveFlag[e + 1] = 1.0f;
  }
}

void ClearFigureForTrousers() {
  for (float* a : {FigureX, FigureY, FigureCurveStartX, FigureCurveStartY, FigureCurveControlX, FigureCurveControlY,
                   FigureCurveEndX, FigureCurveEndY, FigureLineLength, FigureLineAngle})
    std::memset(a, 0, sizeof(float) * FigureCapacity);
  for (int i = 0; i < FigureCapacity; ++i) {
    FigureLineFlag[i] = 1.0f;
    FigureCurveFlag[i] = 0.0f;
  }
  for (float* a : {FigureUndo.X, FigureUndo.Y, FigureUndo.ControlY, FigureRedo.X, FigureRedo.Y, FigureRedo.LineFlag,
                   FigureRedo.CurveFlag})
    std::memset(a, 0, sizeof(float) * FigureCapacity);
}

// The pen of the construction lines, which have no colour of their own:
// light and dotted, under the block the callers draw over them.
void ConstructionPen(plat::Canvas& c) {
  c.pen().color = plat::clSilver;
  c.pen().style = plat::PenStyle::Dot;
  c.pen().width = 1;
  c.pen().mode = plat::PenMode::Copy;
}

// A line between two model points, in display pixels at zoom 1.
void ModelLine(plat::Canvas& c, float x0, float y0, float x1, float y1) {
  const auto px = [](float v) { return plat::truncToInt(v * 0.1f); };
  c.moveTo(px(x0), px(y0));
  c.lineTo(px(x1), px(y1));
}

// The waist line from B to C, then the hip, crotch, knee and ankle lines.
void DrawConstructionLines(plat::Canvas& c, const TrousersPoints& p, float y7) {
  ModelLine(c, p.xB, y7, p.xC, p.yB);
  ModelLine(c, p.xB, p.yN, p.xC, p.yN);
  ModelLine(c, p.xB, p.yO, p.xE, p.yO);
  ModelLine(c, p.xI, p.yP, p.xJ, p.yP);
  ModelLine(c, p.xK, p.yQ, p.xL, p.yQ);
}

}  // namespace

TrousersPoints ComputeTrousersPoints(const TrousersMeasures& m, bool back, float y7, float y4, int pixelsPerCm) {
  // Display pixels at zoom 1: one centimetre is c x 0.1 pixels.
  const float c = static_cast<float>(pixelsPerCm) * 0.1f;
  const float h = static_cast<float>(std::floor(m.hip));
  const float g = static_cast<float>(std::floor(m.knee * 0.5));
  const float a = static_cast<float>(std::floor(m.ankle * 0.5));
  const float ax = static_cast<float>(std::floor(m.shiftX));
  const float ay = static_cast<float>(std::floor(m.shiftY));
  const float widen = back ? 1.0f : 0.0f;

  TrousersPoints p;
  p.crotch = back ? 0.05f * h + 2.0f : 0.05f * h - 1.0f;
  const float xB = kCrease + c * ((h * 0.25f + p.crotch) * 0.5f + (back ? 1.5f : 0.0f));
  const float xC = xB - c * h * 0.25f + c * ax;
  const float xA = xC + c * ax;
  const float yA = y7 * 0.1f + c * ay;
  const float levels[4] = {static_cast<float>(std::floor(m.hipHeight)), static_cast<float>(std::floor(m.riseHeight)),
                           static_cast<float>(std::floor(m.kneeHeight)),
                           static_cast<float>(std::floor(m.ankleHeight))};
  const float knee = c * ((g - 1.0f) * 0.5f + widen);
  const float ankle = c * ((a - 1.0f) * 0.5f + widen);
  p.xA = xA * 10.0f;
  p.xB = xB * 10.0f;
  p.xC = xC * 10.0f;
  p.xE = (xC - c * p.crotch) * 10.0f;
  p.xI = (kCrease + knee) * 10.0f;
  p.xJ = (kCrease - knee) * 10.0f;
  p.xK = (kCrease + ankle) * 10.0f;
  p.xL = (kCrease - ankle) * 10.0f;
  p.yA = yA * 10.0f;
  p.yB = y4;
  p.yN = (yA + c * levels[0]) * 10.0f;
  p.yO = (yA + c * levels[1]) * 10.0f;
  p.yP = (yA + c * levels[2]) * 10.0f;
  p.yQ = (yA + c * levels[3]) * 10.0f;
  return p;
}

std::array<double, TrousersViewSegments> TrousersSegmentValues(const TrousersPoints& p, int pixelsPerCm) {
  const double c = pixelsPerCm;
  const double crease = kCrease * 10.0;
  auto cm = [c](double d) { return plat::round2(d / c); };
  const double ab = cm(double(p.xB) - p.xC), am = cm(crease - p.xC), mb = cm(double(p.xB) - crease);
  return {ab,
          am,
          mb,
          ab,
          mb,
          am,
          cm(double(p.xB) - p.xE),
          mb,
          am,
          cm(double(p.xJ) - p.xE),
          plat::round2(p.crotch),
          cm(double(p.xI) - p.xJ),
          cm(double(p.xI) - crease),
          cm(double(p.xK) - p.xL),
          cm(double(p.xK) - crease)};
}

void WriteTrousersFigure(const TrousersPoints& p, bool curve) {
  Straight(0, p.xA, p.yA, p.xB, p.yB);
  // Only the start entry is made a curve: the end entry keeps its line.
  Curve(2, p.xB, p.yB, p.xB, p.yN, p.xB, p.yO, false);
  Curve(4, p.xB, p.yO, p.xB, p.yO + (p.yP - p.yO) / 3.0f, p.xI, p.yP, true);
  Straight(6, p.xI, p.yP, p.xK, p.yQ);
  Straight(8, p.xK, p.yQ, p.xL, p.yQ);
  if (curve) {
    Curve(10, p.xL, p.yQ, p.xJ, p.yP, p.xE, p.yO, true);
  } else {
    Curve(10, p.xJ, p.yP, p.xJ, p.yP - (p.yP - p.yO) / 3.0f, p.xE, p.yO, true);
    Straight(12, p.xJ, p.yP, p.xL, p.yQ);
    FigureLineFlag[13] = 1.0f;
    FigureCurveFlag[13] = 0.0f;
  }
  Curve(14, p.xE, p.yO, p.xC, p.yO - (p.yO - p.yN) / 3.0f, p.xC, p.yN, true);
  Straight(16, p.xC, p.yN, p.xA, p.yA);
}

void BuildTrousersBlock(BaseBuilderWindow& w) {
  const bool front = BustFrontView == 1, back = !front && BustBackView == 1;
  const ViewFields* view = front ? &kFront : back ? &kBack : nullptr;

  // Every measure first: a text that is not a number changes nothing.
  TrousersMeasures m;
  const std::pair<double*, const char*> reads[] = {
      {&m.hip, "tour_hanche_pantalon"},
      {&m.hipHeight, "sEdit16_taille_hanche_pantalon"},
      {&m.riseHeight, "sEdit14_montant_pantalon"},
      {&m.kneeHeight, "sEdit18_hauteur_genoux_pantalon"},
      {&m.ankleHeight, "sEdit17_taille_chevile_pantalon"},
      {&m.knee, "sEdit19_contour_genous_pantalon"},
      {&m.ankle, "sEdit22_contour_cheville_pantalon"},
      {&m.shiftX, view ? view->shiftX : nullptr},
      {&m.shiftY, view ? view->shiftY : nullptr}};
  for (const auto& [value, name] : reads) {
    if (!name) continue;
    const std::optional<double> v = Read(w, name);
    if (!v) return;
    *value = *v;
  }
  if (view) m.curve = w.isChecked(view->curve);

  // 1. The fields of the active view.
  if (view) {
    w.setLeft("Label287", view->labelLeft);
    w.setFontColour("Label287", plat::clHighlight);
    EnableView(w, kFront, front);
    EnableView(w, kBack, back);
  }
  // 2. The zoom at 1, locked while the trousers window is open.
  w.setScrollY(430);
  w.setZoom(1);
  for (const char* name : {"sTrackBar1", "sButton1", "sButton2"}) w.setEnabled(name, false);

  // 3. The drawings white.
  const QSize bust = w.bustImageSize();
  const int x0 = bust.width() / 2;
  plat::Canvas* image1 = w.drawingCanvas();
  if (image1) image1->clear(plat::clWhite);
  if (plat::Canvas* image3 = w.planCanvas()) image3->clear(plat::clWhite);
  w.setDrawingOpaque();

  // 4. The figure cleared.
  ClearFigureForTrousers();

  // 5. The bust axis in red; the construction lines that follow have no
  // colour of their own (ConstructionPen), and the axis pen is left after them.
  plat::Pen axisPen;
  if (image1) {
    image1->pen().color = plat::clRed;
    image1->brush().color = plat::clRed;
    image1->moveTo(x0, 50);
    image1->lineTo(x0, bust.height() - 50);
    axisPen = image1->pen();
    ConstructionPen(*image1);
  }

  // 6. The heights.
  const double levels[4] = {std::floor(m.hipHeight), std::floor(m.riseHeight), std::floor(m.kneeHeight),
                            std::floor(m.ankleHeight)};
  const double heights[4] = {levels[0], levels[1] - levels[0], levels[2] - levels[1], levels[3] - levels[2]};
  double sum = 0;
  for (int i = 0; i < 4; ++i) {
    w.setText(LegHeightEdit(i), plat::floatToStr(heights[i]));
    sum += FieldFloor(w, LegHeightEdit(i));
  }
  w.setText(LegHeightEdit(TrousersHeightCount - 1), plat::floatToStr(sum));

  // 7, 8. The leg of the active view.
  if (view) {
    const TrousersPoints p = ComputeTrousersPoints(m, back, BustKeyPoints.Y[7], BustKeyPoints.Y[4], PixelsPerCm);
    const auto values = TrousersSegmentValues(p, PixelsPerCm);
    for (int i = 0; i < TrousersViewSegments; ++i) w.setText(view->segment(i), plat::floatToStr(values[i]));
    if (image1) DrawConstructionLines(*image1, p, BustKeyPoints.Y[7]);
    WriteTrousersFigure(p, m.curve);
    for (int i = 0; i < TrousersViewSegments; ++i)
      if (view->slotOf[i] >= 0) TrousersSegmentBase[view->slotOf[i]] = FieldFloor(w, view->segment(i));
    if (view->shiftSlotOf[0] >= 0) {
      TrousersSegmentBase[view->shiftSlotOf[0]] = FieldFloor(w, view->shiftX);
      TrousersSegmentBase[view->shiftSlotOf[1]] = FieldFloor(w, view->shiftY);
    }
  }
  // 9. The crease from above the waist to below the ankle.
  if (image1) {
    const float z = static_cast<float>(w.zoom());
    image1->moveTo(x0, plat::truncToInt(BustKeyPoints.Y[7] * 0.1f * z - 20.0f));
    image1->lineTo(x0, plat::truncToInt(FigureY[7] * 0.1f * z + 20.0f));
    image1->pen() = axisPen;
    w.drawingChanged();
  }
}

}  // namespace talven
