/*
 * Checks a typed length and turns body measures into shifts and positions of the bust key points
 * and the working figure. The functions read and write shared arrays and BustMeasures in place, so
 * the order of calls matters. Side shifts already applied have to come out before new ones are
 * stored. The trousers outline copies the key points as they stand, so it shows a placement only
 * when loaded after it. In the placement, ten key point units make one picture pixel.
 */
#include "blocks/base_measures.h"

#include <cmath>

#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "editing/length_entries.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/whole_numbers.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

constexpr double kTwoPi = 6.283185307179586;

}  // namespace

bool LengthEntryRefused(const QString& text) {
  if (text.isEmpty()) return false;
  // Whatever its form, a text Apply could not read is refused here, before
  // Apply has changed anything.
  if (!plat::strToFloat(text)) return true;
  // A single readable character passes on its size alone. "3,55" passes by its comma, while "3.5"
  // meets none of the three conditions.
  return !(text.size() <= 1 || IsWholeNumberEntry(text) || text.contains(QLatin1Char(',')));
}

bool CheckLengthEntryText() {
  if (!LengthEntryRefused(LengthEntryText)) return false;
  plat::inform(plat::localText({"Message de Vardelis", "Message from Vardelis"}, LanguageIndex),
               plat::localText({"La longeur contient un ou plusieurs caractère Alphanumérique! Veuillez saisir que "
                                "des chiffres avec une virgule si besoin.\nExemple 3,55",
                                "The length contains one or more Alphanumeric characters!Please enter only comma "
                                "numbers if necessary. \nExample 3.55"},
                               LanguageIndex));
  return true;
}

int WaistShift(double hem, double hemEase, double bustWaist, double allEase) {
  // The fraction is dropped towards zero: without ease, a hem of 70 against a waist of 60 gives
  // 11.67 - 10, so 1, and a hem of 50 gives -1.
  return plat::truncToInt((hem + hemEase + allEase) / 6.0 - bustWaist / 6.0);
}

// Has to run before SetSideShifts, which overwrites the stored shifts: the amounts to take out
// would then be lost.
void TakeSideShiftsOut() {
  for (int p : {2, 3, 8}) BustKeyPoints.X[p] -= KeyPointShifts.X[p];
  KeyPointShifts.X[3] = 0.0f;
  KeyPointShifts.X[8] = 0.0f;
}

// Writes KeyPointShifts only; the bust key points are read and stay where they are.
void SetSideShifts(int halfWidth, float pixelsPerCm, double underArmRound, double shoulderRound) {
  const auto shift = [&](int point, double round) {
    // Distance from the axis in cm, less a sixth of the round cut to whole cm. With halfWidth 200
    // and 78 pixels per cm, X = 3248 lies 16 cm out; a round of 90.5 counts as 90, so the result
    // is 16 - 15 = 1.
    return plat::round2((BustKeyPoints.X[point] - 10.0 * halfWidth) / pixelsPerCm) - std::floor(round) / 6.0;
  };
  const double under = shift(3, underArmRound);
  // The two sides take opposite signs: a result of 1 cm at 78 pixels per cm stores -78 for 3 and
  // 14, and +78 for 8 and 16.
  KeyPointShifts.X[3] = KeyPointShifts.X[14] = static_cast<float>(-pixelsPerCm * under);
  KeyPointShifts.X[8] = KeyPointShifts.X[16] = static_cast<float>(pixelsPerCm * under);
  const double shoulder = shift(2, shoulderRound);
  KeyPointShifts.X[2] = KeyPointShifts.X[13] = static_cast<float>(-pixelsPerCm * shoulder);
  KeyPointShifts.X[9] = KeyPointShifts.X[15] = static_cast<float>(pixelsPerCm * shoulder);
}

void ApplyNeckMeasurement(double bustNeck, double panelNeck) {
  if (NeckAdjustEnabled == 0) return;
  // Both early returns leave NeckCircumference at its old value.
  if (std::fabs(FigureX[0] - BustOrigin[0]) < 30 && std::fabs(FigureY[0] - BustOrigin[1]) < 30) return;
  const double r1 = PixelsPerCm * bustNeck / kTwoPi;
  const double r2 = PixelsPerCm * panelNeck / kTwoPi;
  // Necks of 36 and 39 cm at 78 pixels per cm differ by 37.2 in radius, so the figure moves by
  // 12.4. The shift depends on the arguments alone: repeating the call with the same values moves
  // it again.
  const float d = static_cast<float>((r2 - r1) / 3.0);
  // Entry points and curve coordinates take the same shift, otherwise the curves would come away
  // from their ends.
  for (int e = 0; e < FigureScanTop(); ++e) {
    FigureY[e] += d;
    FigureCurveStartY[e] += d;
    FigureCurveControlY[e] += d;
    FigureCurveEndY[e] += d;
  }
  BustMeasures.NeckCircumference = static_cast<float>(panelNeck);
}

namespace {

struct Pt {
  float x, y;
};
Pt Key(int n) { return {BustKeyPoints.X[n], BustKeyPoints.Y[n]}; }

void Straight(int line, Pt a, Pt b) {
  const int s = 2 * line, e = s + 1;
  FigureX[s] = a.x;
  FigureY[s] = a.y;
  FigureX[e] = b.x;
  FigureY[e] = b.y;
  FigureLineFlag[s] = FigureLineFlag[e] = 1.0f;
  FigureCurveFlag[s] = FigureCurveFlag[e] = 0.0f;
}

// A curve from `a` through the control point `c` (twice) to `b`; the entry
// points themselves are written only when `points`.
void Curve(int line, Pt a, Pt c, Pt b, bool points) {
  // The start is stored at the first entry, the control and end at the second; only the first
  // carries the flags.
  const int s = 2 * line, e = s + 1;
  FigureCurveStartX[s] = a.x;
  FigureCurveStartY[s] = a.y;
  FigureCurveControlX[e] = c.x;
  FigureCurveControlY[e] = c.y;
  FigureCurveEndX[e] = b.x;
  FigureCurveEndY[e] = b.y;
  if (points) {
    FigureX[s] = a.x;
    FigureY[s] = a.y;
    FigureX[e] = b.x;
    FigureY[e] = b.y;
  }
  FigureLineFlag[s] = 0.0f;
  FigureCurveFlag[s] = 1.0f;
}

}  // namespace

void LoadTrousersFigure(bool front, plat::Canvas* drawing) {
  for (float* a : {FigureX, FigureY, FigureCurveStartX, FigureCurveStartY, FigureCurveControlX, FigureCurveControlY,
                   FigureCurveEndX, FigureCurveEndY})
    std::fill(a, a + FigureCapacity, 0.0f);
  if (drawing) {
    drawing->moveTo(plat::truncToInt(BustGuidePoints[0]), plat::truncToInt(BustGuidePoints[1]));
    drawing->lineTo(plat::truncToInt(BustGuidePoints[2]), plat::truncToInt(BustGuidePoints[3]));
  }
  Straight(10, Key(4), Key(7));
  Curve(11, Key(7), Key(19), Key(29), false);
  Curve(12, Key(4), Key(18), Key(27), false);
  Curve(13, Key(29), Key(44), Key(44), true);
  Curve(14, Key(27), Key(32), Key(32), true);
  Straight(15, Key(30), Key(46));
  Straight(16, Key(30), Key(34));
  Straight(17, Key(44), Key(42));
  Straight(18, Key(46), Key(40));
  Straight(19, Key(34), Key(38));
  Straight(20, Key(32), Key(36));
  Straight(21, Key(42), Key(40));
  Straight(22, Key(38), Key(36));
  if (front) {
    const Pt waistMiddle{BustKeyPoints.X[7] + (BustKeyPoints.X[4] - BustKeyPoints.X[7]) * 0.5f, BustKeyPoints.Y[7]};
    Straight(23, Key(30), waistMiddle);
  }
}

void PlaceTrousersFront(const TrousersPlacement& m) {
  float* X = BustKeyPoints.X;
  float* Y = BustKeyPoints.Y;
  // Picture pixels per cm at this zoom: 7.8 for 78 at zoom 1. The later factor 10 gives key point
  // units.
  const double k = m.pixelsPerCm * 0.1 * m.zoom;
  const double h = m.halfWidth;
  const auto f = [](double v) { return static_cast<float>(v); };
  // Waist and hip, one sixth on each side.
  BustMeasures.WaistSixth = f(std::floor(m.waist) / 6.0);
  // A waist of 68.5 counts as 68: its sixth, 11.33 cm, puts points 7 and 4 at 884 units either
  // side of the axis at zoom 1.
  X[7] = f((h - k * BustMeasures.WaistSixth) * 10);
  X[4] = f((h + k * BustMeasures.WaistSixth) * 10);
  FigureX[24] = X[4];
  FigureX[22] = X[7];
  BustMeasures.HipSixth = f(std::floor(m.hip) / 6.0);
  // Item 0 leaves the hip sixth unchanged.
  const double buttocks = m.buttocks * (NeckCircleFactor - ProfileNeckFactor) * 0.25;
  X[18] = f((h + k * (BustMeasures.HipSixth - buttocks)) * 10);
  FigureCurveControlX[25] = X[18];
  X[19] = f((h - k * (BustMeasures.HipSixth - buttocks)) * 10);
  FigureX[23] = X[19];
  X[27] = f((h + k * m.thigh / 4) * 10);
  X[29] = f((h - k * m.thigh / 4) * 10);
  FigureX[25] = X[29];
  // The two leg axes, half the ease on each side (the ease counts 7.8
  // screen pixels a centimetre at zoom 1, whatever the resolution).
  const double kn = k * m.knee / 6;
  const double an = k * m.ankle / 6;
  const double e = m.ease * 78 * 0.1 * m.zoom * 0.5;
  // Each axis lies a sixth of the knee plus half the ease from the middle, so the inner knee
  // points stay one full ease apart. With halfWidth 200, knee 36, ease 5 and zoom 1, a is 133.7,
  // and points 44 and 46 get 869 and 1805.
  const double a = h - kn - e;
  const double b = h + kn + e;
  const double g1 = BustGuidePoints[1];
  const double g2 = BustGuidePoints[3];
  const double yk = (k * m.kneeHeight + g2) * 10;
  const double ya = (k * m.ankleHeight + g1) * 10;
  const double yc = (k * m.crotchHeight + g1) * 10;
  struct Leg {
    int point;
    double x;
    int entry;
  };
  const Leg legs[] = {{32, (b + kn) * 10, 29}, {34, (b - kn) * 10, 33}, {44, (a - kn) * 10, 34},
                      {46, (a + kn) * 10, 31}, {36, (b + an) * 10, 41}, {38, (b - an) * 10, 44},
                      {40, (a + an) * 10, 37}, {42, (a - an) * 10, 35}};
  for (const Leg& l : legs) X[l.point] = FigureX[l.entry] = f(l.x);
  // The hip depth below the waist.
  BustMeasures.HipDepthPx = f(k * m.hipDepth * 10);
  // Y[7] is only read here and must already be set. Points 18 and 19 take half the hip depth, 27
  // and 29 all of it: 20 cm gives 780 and 1560 units at zoom 1.
  Y[18] = f(Y[7] + 0.5 * BustMeasures.HipDepthPx);
  FigureCurveControlY[25] = Y[18];
  Y[27] = f(Y[7] + BustMeasures.HipDepthPx);
  FigureCurveEndY[28] = FigureY[28] = Y[27];
  Y[19] = f(Y[7] + 0.5 * BustMeasures.HipDepthPx);
  FigureCurveControlY[23] = Y[19];
  Y[29] = f(Y[7] + BustMeasures.HipDepthPx);
  FigureCurveEndY[23] = FigureY[23] = Y[29];
  // The x field of these rows holds a height. Knee heights start from the second guide point,
  // ankle and crotch heights from the first.
  const Leg heights[] = {{44, yk, 34}, {46, yk, 31}, {34, yk, 33}, {32, yk, 40}, {42, ya, 35},
                         {40, ya, 37}, {38, ya, 39}, {36, ya, 41}, {30, yc, 32}};
  for (const Leg& l : heights) Y[l.point] = FigureY[l.entry] = f(l.x);
}

}  // namespace talven
