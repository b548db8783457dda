/*
 * Rewrites entries of the shared working figure so that a garment part seen on the bust becomes
 * its flat, developed shape. The bodice turns distances from the bust axis into quarter
 * perimeters, the skirt draws two arcs of a cone on the canvas and reads points back from the
 * pixels, and the sleeve is computed from the moulding anchors. Their bust data sits in global
 * state, such as MouldProjection and BustKeyPoints, which must be filled beforehand. Typed
 * measures are parsed before the first write, so a bad text leaves the figure untouched. Figure
 * coordinates are tenths of a canvas pixel.
 */
#include "blocks/mould_developments.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>

#include "blocks/base_figures.h"
#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "bust/bust_views.h"
#include "canvas/figure_model.h"
#include "platform/colors.h"
#include "platform/numbers.h"
#include "platform/whole_numbers.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

// A quarter turn.
constexpr double kQuarter = 6.2831853 * 0.25;

// The numbers of `texts`, in order; the first that is not one is reported.
template <std::size_t N>
std::optional<std::array<double, N>> Numbers(const QString* const (&texts)[N]) {
  std::array<double, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    const std::optional<double> v = plat::strToFloat(*texts[i]);
    if (!v) {
      plat::reportNotANumber(*texts[i], LanguageIndex);
      return std::nullopt;
    }
    out[i] = *v;
  }
  return out;
}

void SetPoint(int e, double x, double y) {
  FigureX[e] = static_cast<float>(x);
  FigureY[e] = static_cast<float>(y);
}
void SetFlags(int e, float line, float curve) {
  FigureLineFlag[e] = line;
  FigureCurveFlag[e] = curve;
}
// Line (e, e + 1) made a curve through the control (cx, cy) between the
// points the two entries hold.
void MakeCurve(int e, double cx, double cy) {
  // The curve's start is kept in entry e, its control and end in e + 1; both points must be set
  // first because they are copied here.
  FigureCurveStartX[e] = FigureX[e];
  FigureCurveStartY[e] = FigureY[e];
  FigureCurveControlX[e + 1] = static_cast<float>(cx);
  FigureCurveControlY[e + 1] = static_cast<float>(cy);
  FigureCurveEndX[e + 1] = FigureX[e + 1];
  FigureCurveEndY[e + 1] = FigureY[e + 1];
  SetFlags(e, 0.0f, 1.0f);
  SetFlags(e + 1, 0.0f, 1.0f);
}

// The straight skirt part of the fitted dress before the passes, from the
// hip, hem, hem ease and waist `v`.
void FittedDressSides(const BodiceDevelopmentInput& in, double hw, const std::array<double, 5>& v) {
  NeckCircumferenceInput = static_cast<float>(std::floor(v[0]));
  NeckCircleFactor = ComputeEllipseAxis();
  const double s6 = ShiftSkirtGuides(v[1], v[2], v[3], in.pixelsPerCm, in.zoom);
  const double g2y = BustGuidePoints[3];
  const double yh = (SkirtHeight + g2y) * 10.0;
  const double right = (hw + s6) * 10.0, left = (hw - s6) * 10.0;
  SetPoint(26, BustKeyPoints.X[4], g2y * 10.0);
  SetFlags(26, 1.0f, 0.0f);
  SetPoint(27, right, yh);
  // Kept undeveloped: the second pass moves FigureX[27], while FittedDressHem measures the hem
  // from this copy.
  BustKeyPoints.X[27] = FigureX[27];
  BustKeyPoints.Y[27] = FigureY[27];
  SetPoint(28, BustKeyPoints.X[7], g2y * 10.0);
  SetFlags(28, 1.0f, 0.0f);
  SetPoint(29, left, yh);
  BustKeyPoints.X[29] = FigureX[29];
  BustKeyPoints.Y[29] = FigureY[29];
  SetPoint(20, BustKeyPoints.X[4], BustKeyPoints.Y[4]);
  SetPoint(21, BustKeyPoints.X[7], BustKeyPoints.Y[7]);
  SetFlags(29, 1.0f, 0.0f);
  SetPoint(30, left, yh);
  SetPoint(31, right, yh);
  // The second pass stops at FigureTop, so the count must reach past entry 31 for these entries to
  // be developed.
  if (FigureTop < 32) FigureTop = 32;
}

// The developed skirt part of the fitted dress after the passes.
void FittedDressHem(const BodiceDevelopmentInput& in, double hw10, double skirtHeight) {
  const double z = in.zoom;
  const double a3 = (std::abs(std::trunc(FigureX[3])) - hw10) * 0.1 * z;
  const int d3 = DevelopedDistance(a3, MouldProjection.ScanResult[3]);
  FigureX[26] = FigureCurveStartX[26] = static_cast<float>(hw10 + d3 * 10.0);
  const double a27 = (std::abs(std::trunc(BustKeyPoints.X[27])) - hw10) * 0.1 * z;
  // Half-width and depth are equal here, a round section: 100 gives 157 on each side of the axis.
  const int d27 = DevelopedDistance(a27, a27);
  const float right = static_cast<float>(hw10 + d27 * 10.0), left = static_cast<float>(hw10 - d27 * 10.0);
  // Entries 27 and 31 share the right hem corner, 29 and 30 the left one; moving one without the
  // other would open the outline.
  FigureX[27] = FigureX[31] = FigureCurveEndX[27] = right;
  FigureX[29] = FigureX[30] = FigureCurveEndX[29] = left;
  const double h = skirtHeight * in.pixelsPerCm;
  const double w = static_cast<double>(BustKeyPoints.X[7]) - FigureX[30];
  // How much longer the slanted side is than the height: with h = 4000 and w = 900 it is about
  // 100. The hem's control drops by that much at mid-width, which bows the hem downward.
  const double s = std::sqrt(h * h + w * w + 1.0) - h;
  MakeCurve(30, FigureX[31] - (static_cast<double>(FigureX[31]) - FigureX[30]) * 0.5, FigureY[31] + s);
  FigureTop = 34;
}

}  // namespace

int DevelopedDistance(double a, double b) {
  // Both inputs are truncated before squaring, and 64 bits give the squares room: 30 and 40 lead
  // to 1250, whose root 35.36 times a quarter turn is 55.5, so 55. The sign of a is lost, so
  // callers add or subtract the result according to the side.
  const long long ta = static_cast<long long>(std::trunc(a)), tb = static_cast<long long>(std::trunc(b));
  const long long half = (ta * ta + tb * tb) / 2;
  return plat::truncToInt(std::trunc(std::sqrt(static_cast<double>(half)) * kQuarter));
}

bool DevelopBodiceOnBust(const BodiceDevelopmentInput& in) {
  const double hw10 = (in.bustImageWidth / 2) * 10.0;
  const double ppc = in.pixelsPerCm, z = in.zoom;
  const bool fitted = in.type == gtFittedDress;
  std::array<double, 5> dress{};
  // The skirt entries are laid down before the passes because the second one works on them too.
  if (fitted) {
    const QString* const texts[5] = {&in.hip, &in.hemRound, &in.hemRoundEase, &in.waist, &in.skirtHeight};
    const auto v = Numbers(texts);
    if (!v) return false;
    dress = *v;
    FittedDressSides(in, in.bustImageWidth / 2, dress);
  }

  // The first pass: the distances the generators recorded, with the body's
  // depth at each entry that the mannequin overlay measured (ScanResult).
  const TMouldProjection& p = MouldProjection;
  for (int i = 0; i <= 20; ++i) {
    // A distance of 1 or less leaves the entry where it is. Entry 0 here, and entry 9 on the
    // right, take a plain quarter turn without the body's depth: 7.8 is cut to 7 and gives about
    // 11.0.
    if (p.LeftDistance[i] > 1.0f) {
      const double d = i == 0 ? std::trunc(p.LeftDistance[0]) * kQuarter
                              : DevelopedDistance(p.LeftDistance[i], p.ScanResult[i]);
      // The control's offset must be taken before the point moves. From X = 2500 and control 2400,
      // t1 is 90, so a new x of 2000 puts the control at 1910: the offset is kept but for 10
      // units.
      const double t1 = std::trunc(FigureX[i] - FigureCurveControlX[i] - 10.0f);
      const double t2 = std::trunc(FigureY[i] - FigureCurveControlY[i] - 10.0f);
      const float x = static_cast<float>(hw10 - ppc * d);
      FigureX[i] = FigureCurveStartX[i] = FigureCurveEndX[i] = x;
      FigureCurveControlX[i] = static_cast<float>(x - t1);
      FigureCurveControlY[i] = static_cast<float>(FigureCurveStartY[i] - t2);
    }
    // An entry with both distances above 1 ends on the right side, since this block runs last.
    if (p.RightDistance[i] > 1.0f) {
      const double d = i == 9 ? std::trunc(p.RightDistance[9]) * kQuarter
                              : DevelopedDistance(p.RightDistance[i], p.ScanResult[i]);
      const double t1 = std::trunc(FigureX[i] - FigureCurveControlX[i]);
      const double t2 = std::trunc(FigureCurveControlY[i] - FigureY[i]);
      const float x = static_cast<float>(hw10 + ppc * d);
      FigureX[i] = FigureCurveStartX[i] = FigureCurveEndX[i] = x;
      FigureCurveControlX[i] = static_cast<float>(x - t1 - 10.0);
      FigureCurveControlY[i] = static_cast<float>(t2 + FigureCurveStartY[i] + 10.0);
    }
  }

  // The second pass, from the points as they stand, unless the moulding
  // was corrected.
  if (MouldingCorrected == 0) {
    const int top = std::min(FigureTop, FigureCapacity);
    for (int i = 20; i < top; ++i) {
      double x;
      if (hw10 > FigureX[i]) {
        // At zoom 1, with the axis at 3000, a point at 2700 and depth 40, a = 30 develops to 55
        // and the point moves to 2450.
        const double a = (hw10 - FigureX[i]) * 0.1 * z;
        x = hw10 - DevelopedDistance(a, p.ScanResult[i]) * 10.0;
      } else {
        const double a = (std::abs(std::trunc(FigureX[i])) - hw10) * 0.1 * z;
        x = hw10 + DevelopedDistance(a, p.ScanResult[i]) * 10.0;
      }
      FigureX[i] = FigureCurveStartX[i] = FigureCurveEndX[i] = static_cast<float>(x);
    }
  }

  // Dresses and coats: the hem line becomes a curve.
  if (in.type == gtShortDress || in.type == gtShortCoat || in.type == gtLongCoat || in.type == gtLongDress)
    MakeCurve(20, hw10, FigureY[21] + 200.0);
  SetPoint(0, FigureX[23], FigureY[23]);
  SetPoint(9, FigureX[25], FigureY[25]);
  if (fitted) FittedDressHem(in, hw10, dress[4]);
  return true;
}

// ---- The skirt ----------------------------------------------------------------------

bool ComputeSkirtCone(int canvasWidth, SkirtCone& k) {
  k.c = canvasWidth / 2;
  if (k.c > 700) k.c = 330;
  const double waistX = BustKeyPoints.X[4] + KeyPointShifts.X[4];
  const double waistY = BustKeyPoints.Y[4] + KeyPointShifts.Y[4];
  k.a = plat::truncToInt(std::trunc(waistX / 10.0 - k.c));
  k.b = plat::truncToInt(std::trunc(BustKeyPoints.X[27] / 10.0 - k.c));
  k.H = SkirtHeight;
  k.Yw = plat::truncToInt(std::trunc(waistY / 10.0));
  k.W = plat::truncToInt(std::trunc(waistY / 10.0 + k.H));
  // The added 1 keeps an equal waist and hem usable; only b = a - 1 stops here, before the
  // division.
  const long long slope = static_cast<long long>(k.b) - k.a + 1;
  if (slope == 0) return false;
  // Similar triangles place the apex, but the quotient is cut before the multiplication: a = 120,
  // b = 200 and H = 300 give 200 / 81 = 2 and R0 = 600. Ri and Ro are then slant lengths, 323 and
  // 632.
  k.R0 = (k.b / slope) * k.H;
  const long long rh = k.R0 - k.H;
  k.Ri = static_cast<long long>(std::sqrt(static_cast<double>(rh * rh + static_cast<long long>(k.a) * k.a)));
  k.Ro = static_cast<long long>(std::sqrt(static_cast<double>(k.R0 * k.R0 + static_cast<long long>(k.b) * k.b)));
  k.Yc = static_cast<long long>(std::trunc(BustKeyPoints.Y[29] / 10.0 + k.H - k.R0));
  k.La = plat::truncToInt(std::trunc(2 * k.a * 3.14 * 0.25));
  k.Lb = plat::truncToInt(std::trunc(2 * k.b * 3.14 * 0.25));
  return true;
}

namespace {

// Outside the picture a pixel reads white.
bool IsWhite(const plat::Canvas& cv, long long x, long long y) {
  if (x < 0 || y < 0 || x >= cv.width() || y >= cv.height()) return true;
  return cv.pixel(static_cast<int>(x), static_cast<int>(y)) == plat::clWhite;
}
// Outside the picture this says no where IsWhite says yes, so neither scan can hit, nor ScanCorner
// erase, a pixel that is not there.
bool IsMagenta(const plat::Canvas& cv, long long x, long long y) {
  if (x < 0 || y < 0 || x >= cv.width() || y >= cv.height()) return false;
  return cv.pixel(static_cast<int>(x), static_cast<int>(y)) == plat::clFuchsia;
}

// Scan of column x from y0 to y1 for the first pixel that is not white; then
// the magenta pixels of the rows from there + 100 up to there - c + 1, in
// columns x down to 11, become white. False when nothing is found.
bool ScanCorner(plat::Canvas& cv, int x, long long y0, long long y1, int c, long long& found) {
  for (long long y = y0; y <= y1; ++y) {
    if (IsWhite(cv, x, y)) continue;
    found = y;
    const long long top = std::max<long long>(y - c + 1, 0);
    const long long bottom = std::min<long long>(y + 100, cv.height() - 1);
    const int right = std::min(x, cv.width() - 1);
    for (long long r = bottom; r >= top; --r)
      for (int col = right; col >= 11; --col)
        if (IsMagenta(cv, col, r)) cv.setPixel(col, static_cast<int>(r), plat::clWhite);
    return true;
  }
  return false;
}

// The last magenta pixel of the axis between y0 and y1.
bool ScanAxis(const plat::Canvas& cv, int c, long long y0, long long y1, long long& found) {
  // Leaves found untouched when the axis shows no magenta, so the caller's starting value serves
  // as the default.
  bool any = false;
  for (long long y = y0; y <= y1; ++y)
    if (IsMagenta(cv, c, y)) {
      found = y;
      any = true;
    }
  return any;
}

// Clears the undo and redo copies along with the figure. Entry 40 is included, so this must run
// before the hem is written; 41 to 47 are left to DevelopSkirtOnBust.
void ClearSkirtEntries() {
  for (int i = 0; i <= 40; ++i) {
    FigureX[i] = FigureY[i] = 0.0f;
    FigureCurveStartX[i] = FigureCurveStartY[i] = 0.0f;
    FigureCurveControlX[i] = FigureCurveControlY[i] = 0.0f;
    FigureCurveEndX[i] = FigureCurveEndY[i] = 0.0f;
    SetFlags(i, 1.0f, 0.0f);
    FigureLineLength[i] = FigureLineAngle[i] = 0.0f;
    FigureUndo.X[i] = FigureUndo.Y[i] = FigureUndo.ControlY[i] = 0.0f;
    FigureRedo.X[i] = FigureRedo.Y[i] = FigureRedo.LineFlag[i] = FigureRedo.CurveFlag[i] = 0.0f;
  }
}

}  // namespace

bool DevelopSkirtOnBust(plat::Canvas& cv) {
  SkirtCone k;
  if (!ComputeSkirtCone(cv.width(), k)) return false;
  const int c = k.c;
  const long long W = k.W, H = k.H, R0 = k.R0;

  // The waist and hem arcs about the apex (c, W - R0), clockwise.
  cv.pen().color = plat::clFuchsia;
  cv.brush().color = plat::clFuchsia;
  auto arc = [&](long long r) {
    auto i = [](long long v) {
      return static_cast<int>(std::clamp<long long>(v, -(1LL << 30), 1LL << 30));
    };
    cv.setArcDirection(plat::ArcDirection::Clockwise);
    cv.arc(i(c - r), i(W - R0 - r), i(c + r), i(W - R0 + r), i(c + r), i(W - k.Yc), i(c - r), i(W - k.Yc));
  };
  arc(k.Ri);
  arc(k.Ro);

  // y3 and y4 start at the cone's own waist and hem heights, used when the axis scan finds
  // nothing.
  long long y1 = 0, y2 = 0, y3 = k.Yw, y4 = W;
  // The waist goes first: ScanCorner then erases the magenta left of its corner before the hem
  // column is read.
  const bool waist = ScanCorner(cv, c - k.La, W - H - 100, W + 99, c, y1);
  const bool hem = ScanCorner(cv, c - k.Lb, W - 100, W + 99, c, y2);
  ScanAxis(cv, c, W - H - 20, W - H / 2 + 19, y3);
  ScanAxis(cv, c, W - H / 2 - 20, W + 19, y4);
  // Only left corners are scanned and the right ones mirror them: c = 330 and La = 188 give 142
  // and 518. A corner not found gives 0 for both.
  const float p1x = waist ? float(c - k.La) : 0.0f, q1x = waist ? float(c + k.La) : 0.0f;
  const float p1y = waist ? float(y1) : 0.0f;
  const float p2x = hem ? float(c - k.Lb) : 0.0f, q2x = hem ? float(c + k.Lb) : 0.0f;
  const float p2y = hem ? float(y2) : 0.0f;

  ClearSkirtEntries();
  // The hem, from Q2 through P4 to P2.
  SetPoint(40, q2x * 10, p2y * 10);
  SetPoint(41, p2x * 10, p2y * 10);
  MakeCurve(40, c * 10.0, y4 * 10.0);
  // The left seam, P2 to P1.
  SetPoint(42, p2x * 10, p2y * 10);
  SetPoint(43, p1x * 10, p1y * 10);
  SetFlags(42, 1.0f, 0.0f);
  // The waist, from P1 through P3 to Q1.
  SetPoint(44, p1x * 10, p1y * 10);
  SetPoint(45, q1x * 10, p1y * 10);
  MakeCurve(44, c * 10.0, y3 * 10.0);
  // The right seam, Q1 to Q2.
  SetPoint(46, q1x * 10, p1y * 10);
  SetPoint(47, q2x * 10, p2y * 10);
  SetFlags(46, 1.0f, 0.0f);
  FigureTop = 48;
  return true;
}

// ---- The sleeve -------------------------------------------------------------------

bool DevelopSleeveInProfile(const SleeveDevelopmentInput& in) {
  const QString* const texts[6] = {&in.upperArm, &in.upperArmEase, &in.lowerArm,
                                   &in.lowerArmEase, &in.bustArmLength, &in.armLength};
  const auto v = Numbers(texts);
  if (!v) return false;
  const double ppc = in.pixelsPerCm;
  const double U = ((*v)[0] + (*v)[1]) * ppc;
  BustMeasures.ArmCircumference = static_cast<float>(U / 10.0);
  const double Lo = ((*v)[2] + (*v)[3]) * ppc;
  BustMeasures.LowerArmCircumference = static_cast<float>(Lo / 10.0);
  // A shorter arm raises the wrist: 60.5 on the bust and 58.9 typed differ by 2 after cutting, so
  // E moves up 156 at 78 per cm. The stored anchor itself changes, so ey must be read after this.
  MouldAnchorE[1] -= static_cast<float>(ppc * (std::floor((*v)[4]) - std::floor((*v)[5])));

  const double ex = MouldAnchorE[0], ey = MouldAnchorE[1];
  const double ay = MouldAnchorA[1], by = MouldAnchorB[1], cy = MouldAnchorC[1], dy = MouldAnchorD[1];
  const double k = 2.0 * U / (3.0 * std::numbers::pi);
  const double m = (2.0 / 9.0) * BustMeasures.ArmTwoSevenths * 10.0;

  struct Curve {
    int e;
    double x0, y0, cx, cy, x1, y1;
  };
  // The cap is U wide and symmetric about ex in x. With U = 2800 its outer points lie 700 and 1400
  // from the axis, and the controls 500 and 900.
  const Curve curves[4] = {
      {0, ex + U / 4, cy, ex + 5 * U / 28, ay + m, ex, ay},
      {2, ex + U / 2, dy, ex + 9 * U / 28, by + k, ex + U / 4, by},
      {12, ex - U / 2, dy, ex - 9 * U / 28, by + k, ex - U / 4, by},
      {14, ex - U / 4, by, ex - 5 * U / 28, ay + m, ex, ay},
  };
  for (const Curve& c : curves) {
    SetPoint(c.e, c.x0, c.y0);
    SetPoint(c.e + 1, c.x1, c.y1);
    MakeCurve(c.e, c.cx, c.cy);
  }
  // The tube: only X and Y; the flags of entries 8 to 11 stay.
  SetPoint(4, ex + U / 2, dy);
  // Neighbouring segments repeat their shared point, as at 5 and 6, so each line has its own pair
  // of entries; the wrist is split at the axis.
  SetPoint(5, ex + Lo / 2, ey);
  SetPoint(6, ex + Lo / 2, ey);
  SetPoint(7, ex, ey);
  SetPoint(8, ex, ey);
  SetPoint(9, ex - Lo / 2, ey);
  SetPoint(10, ex - Lo / 2, ey);
  SetPoint(11, ex - U / 2, dy);
  for (int e = 4; e <= 7; ++e) SetFlags(e, 1.0f, 0.0f);
  return true;
}

}  // namespace talven
