/*
 * Fills the shared figure arrays with the entries of a base block, working from the key points,
 * guides and measures of the bust and from the edits. Two consecutive entries make one line: the
 * even one holds its start, the odd one its control and end. GenerateBaseFigurePoints and
 * LoadFigureFromBustBase both clear the first entries, write those the garment type needs, then
 * project and merge the result. Key points and guides must be ready before either runs. A text
 * that is not a number makes them return false before projection, and whatever was already written
 * stays.
 */
#include "blocks/base_figures.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "bust/bust_views.h"
#include "bust/moulded_mode.h"
#include "canvas/figure_model.h"
#include "canvas/point_joining.h"
#include "platform/numbers.h"
#include "platform/whole_numbers.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

// The fixed X of the centre-front line, model units.
constexpr float CentreLineX = 3300.0f;

float KX(int n) { return BustKeyPoints.X[n]; }
float KY(int n) { return BustKeyPoints.Y[n]; }

void SetPair(float* xs, float* ys, int e, double x, double y) {
  xs[e] = static_cast<float>(x);
  ys[e] = static_cast<float>(y);
}
void SetPoint(int e, double x, double y) { SetPair(FigureX, FigureY, e, x, y); }
void SetCurveStart(int e, double x, double y) { SetPair(FigureCurveStartX, FigureCurveStartY, e, x, y); }
void SetControl(int e, double x, double y) { SetPair(FigureCurveControlX, FigureCurveControlY, e, x, y); }
void SetCurveEnd(int e, double x, double y) { SetPair(FigureCurveEndX, FigureCurveEndY, e, x, y); }
void SetFlags(int e, float line, float curve) {
  FigureLineFlag[e] = line;
  FigureCurveFlag[e] = curve;
}
// The count only grows here, so a smaller block keeps the larger count left by an earlier one; 28
// reaches entry 27 and 32 reaches entry 31.
void RaiseTop(int top) {
  if (FigureTop < top) FigureTop = top;
}

// Entry e takes key point e + 1 in its point and its three curve points.
void TakeKeyPoint(int e) {
  // With all four on one spot, a caller turns the entry into part of a curve just by moving its
  // control and changing its flags.
  const float x = KX(e + 1), y = KY(e + 1);
  SetPoint(e, x, y);
  SetCurveStart(e, x, y);
  SetControl(e, x, y);
  SetCurveEnd(e, x, y);
}

// The edits, read once each when a step needs them; a text that is not a
// number is reported and stops the generation.
struct Edits {
  std::optional<double> get(const QString& text) {
    const std::optional<double> v = plat::strToFloat(text);
    if (!v) plat::reportNotANumber(text, LanguageIndex);
    return v;
  }
};

// Step 1: entries 0 to 16 lose their points (the flags stay).
void ClearFirstEntries() {
  for (int e = 0; e <= 16; ++e) {
    SetPoint(e, 0, 0);
    SetCurveStart(e, 0, 0);
    SetControl(e, 0, 0);
    SetCurveEnd(e, 0, 0);
  }
}

// Entries 0 to 16 from key points 1 to 17 as straight visible lines, then
// the two armhole curves (lines 6 and 7).
void BodiceEntries(const BaseFigureInput& in) {
  for (int e = 0; e <= 16; ++e) {
    TakeKeyPoint(e);
    SetFlags(e, 1.0f, 0.0f);
  }
  // Cut to whole pixels before becoming model units, ten to a pixel: 38 pixels per cm at zoom 1
  // gives 9, so 90 units.
  const double a = 10.0 * std::trunc(static_cast<double>(in.pixelsPerCm) * in.zoom / 4.0);
  const double h = static_cast<double>(BustMeasures.ArmholeLength) * 10.0 / 3.0;
  // Each control is offset from the start of its line, K13 or K15, and not from the end point that
  // shares its entry.
  SetControl(13, KX(13) - a, KY(13) + h);
  SetControl(15, KX(15) + a, KY(15) + h);
  // Must follow the loop above, which marks these entries as straight.
  for (int e = 12; e <= 15; ++e) SetFlags(e, 0.0f, 1.0f);
}

// Line 11 as a curve from K17 to K1 with the given control point.
void NeckCurve(double controlX, double controlY) {
  SetPoint(22, KX(17), KY(17));
  SetCurveStart(22, KX(17), KY(17));
  SetPoint(23, KX(1), KY(1));
  SetCurveEnd(23, KX(1), KY(1));
  SetControl(23, controlX, controlY);
  SetFlags(22, 0.0f, 1.0f);
  SetFlags(23, 0.0f, 1.0f);
  RaiseTop(28);
}

void WaistEntries() {
  SetPoint(20, KX(4), KY(4));
  SetPoint(21, KX(7), KY(7));
}

// The skirt lines 13 and 14 with their hem (line 15); `loading` places the
// two control points by the hip instead of the hem.
bool SkirtLines(const BaseFigureInput& in, Edits& edits, bool loading) {
  const std::optional<double> hip = edits.get(in.hip);
  if (!hip) return false;
  // Stored in shared state first because ComputeEllipseAxis takes no argument; a bad hem, ease or
  // waist text afterwards leaves both values changed.
  NeckCircumferenceInput = static_cast<float>(std::floor(*hip));
  NeckCircleFactor = ComputeEllipseAxis();
  const std::optional<double> hem = edits.get(in.hemRound);
  if (!hem) return false;
  const std::optional<double> ease = edits.get(in.hemRoundEase);
  if (!ease) return false;
  const std::optional<double> waist = edits.get(in.waist);
  if (!waist) return false;

  const int ppc = in.pixelsPerCm, z = in.zoom;
  // Called once all four texts are read, so a bad one cannot leave the guides shifted. It moves
  // only X values, so the guide height read below is unaffected.
  const double s6 = ShiftSkirtGuides(*hem, *ease, *waist, ppc, z);
  const double hw = static_cast<double>(in.bustImageWidth / 2);
  const double g2y = BustGuidePoints[3];
  // Edits count in tenths of a centimetre: hip 960 at 40 pixels per cm and zoom 1 gives 640
  // pixels. When generating, the control lies straight above the hem corner.
  const double control = loading ? *hip / 6.0 * ppc * 0.1 * z : s6;
  const double controlY = (static_cast<double>(BustMeasures.HipDepthPx) / 2.0 + g2y) * 10.0;
  const double hemY = (static_cast<double>(SkirtHeight) + g2y) * 10.0;
  const double right = (hw + s6) * 10.0, left = (hw - s6) * 10.0;

  // Key points are already in model units, whereas guides are in pixels and need the factor ten.
  SetCurveStart(26, KX(4), g2y * 10.0);
  SetControl(27, (hw + control) * 10.0, controlY);
  SetCurveEnd(27, right, hemY);
  SetFlags(26, 0.0f, 1.0f);
  BustKeyPoints.X[27] = static_cast<float>(right);
  BustKeyPoints.Y[27] = static_cast<float>(hemY);

  SetCurveStart(28, KX(7), g2y * 10.0);
  SetControl(29, (hw - control) * 10.0, controlY);
  SetCurveEnd(29, left, hemY);
  SetFlags(28, 0.0f, 1.0f);
  SetFlags(29, 1.0f, 0.0f);
  BustKeyPoints.X[29] = static_cast<float>(left);
  BustKeyPoints.Y[29] = static_cast<float>(hemY);

  // When loading a type that is not a bodice, this is the only step that places the waist.
  WaistEntries();
  SetPoint(30, left, hemY);
  SetPoint(31, right, hemY);
  // In every other case the hem keeps the flags it had.
  if (loading && in.type == gtShortSkirt) SetFlags(30, 1.0f, 0.0f);
  RaiseTop(32);
  return true;
}

// The knee and ankle heights of the trousers figure.
bool TrousersHeights(const BaseFigureInput& in, Edits& edits) {
  const std::optional<double> knee = edits.get(in.kneeHeight);
  if (!knee) return false;
  const std::optional<double> ankle = edits.get(in.ankleHeight);
  if (!ankle) return false;
  const double scale = in.pixelsPerCm * 0.1 * in.zoom;
  // Knee and ankle are measured from different guides. Both texts are read before anything is
  // written, so a bad ankle leaves the knee alone.
  const float kneeY = static_cast<float>((*knee * scale + BustGuidePoints[3]) * 10.0);
  const float ankleY = static_cast<float>((*ankle * scale + BustGuidePoints[1]) * 10.0);
  for (int k : {32, 34, 44, 46}) BustKeyPoints.Y[k] = kneeY;
  for (int e : {31, 33, 34, 40}) FigureY[e] = kneeY;
  for (int k : {36, 38, 40, 42}) BustKeyPoints.Y[k] = ankleY;
  for (int e : {35, 37, 39, 41}) FigureY[e] = ankleY;
  return true;
}

// The common end: distances from the axis and the merge.
void Finish(const BaseFigureInput& in) {
  ProjectBaseFigure(in.bustImageWidth, in.pixelsPerCm);
  MergeNearBasePoints(in.zoom);
}

}  // namespace

double ShiftSkirtGuides(double hem, double hemEase, double waist, int pixelsPerCm, int zoom) {
  // Hem 1000, ease 80 and waist 700 give 63.33, cut to 63. A hem smaller than the waist gives a
  // negative shift.
  const int d = plat::truncToInt(std::trunc((hem + hemEase) / 6.0 - waist / 6.0));
  // Scaled in 64 bits: a difference held at the limit scales without
  // overflow, and is held again.
  const int dp = plat::truncToInt(static_cast<double>((std::int64_t{d} * pixelsPerCm / 10) * zoom));
  // The shift adds to the current values, so a second call without rebuilding the guides moves
  // them again.
  BustGuidePoints[2] -= static_cast<float>(dp);  // G2.X
  BustGuidePoints[0] += static_cast<float>(dp);  // G1.X
  BustKeyPoints.X[18] += static_cast<float>(dp);
  BustKeyPoints.X[19] -= static_cast<float>(dp);
  const double s6 = (hem + hemEase) / 6.0 * pixelsPerCm * 0.1 * zoom;
  BustMeasures.SixthOffsetPx = static_cast<float>(s6);
  return s6;
}

void ProjectBaseFigure(int bustImageWidth, int pixelsPerCm) { ProjectFigureOnBustAxis(bustImageWidth, pixelsPerCm); }

void MergeNearBasePoints(int zoom) {
  if (FigureTop <= 2) return;
  JoinClosePoints(zoom > 0 ? zoom : 1, FigureScanTop() - 1);
}

bool GenerateBaseFigurePoints(const BaseFigureInput& in) {
  Edits edits;
  const int t = in.type;
  ClearFirstEntries();
  bool done = true;
  // Comes after the clearing, which would otherwise wipe entries 0 to 16.
  if (t == gtShortPants)
    for (int e = 0; e <= 49; ++e) TakeKeyPoint(e);
  if (IsBodiceType(t)) {
    BodiceEntries(in);
    // The control sits midway between K17 and K1 in X; a back neck height of 39 at 40 pixels per
    // cm puts it 80 units beyond K17 in Y.
    NeckCurve((KX(1) - KX(17)) / 2.0 + KX(17),
              41.0 * in.pixelsPerCm + KY(17) - static_cast<double>(in.pixelsPerCm) * BackNeckHeight);
  }
  WaistEntries();
  if (IsTrousersType(t)) done = TrousersHeights(in, edits);
  if (done && IsSkirtType(t)) done = SkirtLines(in, edits, false);
  if (done) Finish(in);
  return done;
}

bool LoadFigureFromBustBase(const BaseFigureInput& in) {
  Edits edits;
  const int t = in.type;
  ClearFirstEntries();
  if (IsBodiceType(t)) BodiceEntries(in);
  const double ppc = in.pixelsPerCm;
  if (t == gtFittedTShirts || !IsBodiceType(t)) {
    // For fitted T-shirts NeckCurve fills 22 and 23 again below, so only 24 and 25 stay at zero.
    for (int e = 22; e <= 25; ++e) SetPoint(e, 0, 0);
  } else {
    const double y = 41.0 * ppc + KY(17) - ppc * FrontNeckHeight;
    // Both neck lines start from this one centre point, one going to K1 and the other to K17.
    SetPoint(22, CentreLineX, y);
    SetPoint(23, KX(1), KY(1));
    SetPoint(24, CentreLineX, y);
    SetPoint(25, KX(17), KY(17));
    RaiseTop(28);
  }
  if (t == gtFittedTShirts) {
    // Half the neck width also serves as the depth: K17 at 3000 and K1 at 3600 put the control at
    // X 3300, 300 beyond K17 in Y.
    const double half = (KX(1) - KX(17)) / 2.0;
    NeckCurve(half + KX(17), half + KY(17));
  }
  if (IsBodiceType(t)) {
    WaistEntries();
    if (t != gtFittedTShirts) {
      double h = FrontNeckHeight;
      if (t == gtFittedBlouse || t == gtStraightBlouse) {
        const std::optional<double> typed = edits.get(in.neckHeight);
        if (!typed) return false;
        h = *typed;
      }
      SetPoint(26, CentreLineX, 41.0 * ppc + KY(17) - ppc * h);
      SetPoint(27, (KX(4) - KX(7)) / 2.0 + KX(7), KY(7));
    }
  } else {
    // Skirts use this pair for a side curve, and SkirtLines writes only its curve points, so the
    // plain points stay at zero.
    SetPoint(26, 0, 0);
    SetPoint(27, 0, 0);
  }
  if (IsSkirtType(t) && !SkirtLines(in, edits, true)) return false;
  Finish(in);
  return true;
}

}  // namespace talven
