/*
 * Draws the front, back and profile views of a torso on a canvas from measures typed as text. Each
 * view first converts the texts it needs and gives up before touching the canvas if one fails; it
 * then whitens the old drawing, draws through a Painter and records the covered area for the next
 * view to clear. The front and back views share the torso, hip and leg helpers and leave measures,
 * construction points and guide points in globals. The profile view takes its heights and several
 * sizes from those globals, so a front or back view at the same zoom has to be drawn before it.
 * The front view also fills the key points, in tenths of a pixel, and saves a reference copy.
 */
#include "projects/projects_state.h"
#include "texts/texts_state.h"
#include "bust/bust_views.h"
#include "bust/bust_view_parts.h"

#include <QPoint>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "canvas/zoom.h"
#include "platform/numbers.h"

namespace talven {

using namespace bust_view_parts;

namespace {

// ---- The torso shared by the front and the back view ----------------------------

struct TorsoValues {
  // Values as typed, before any scaling. Groups that are not read (arms or legs switched off,
  // waist to hip in the back view) stay 0.
  double neck = 0, waist = 0, hip = 0, armhole = 0, arm = 0, armLength = 0;
  double thigh = 0, knee = 0, ankle = 0, rise = 0, waistKnee = 0, waistAnkle = 0, waistHip = 0;
  double contourBas = 0, contourBasEase = 0;
  // Set only when the default replaced an empty text; it travels back in the view's result.
  std::optional<QString> contourBasText;
};

// The order of the reads matters: the first text that fails is the one reported, and the later
// ones then read 0. On false, v is only partly meaningful and must not be drawn from.
bool readTorso(const BustViewInputs& in, bool front, TorsoValues& v) {
  TextReader read;
  v.neck = read(edit(in, BustEdit::Neck));
  v.waist = read(edit(in, BustEdit::Waist));
  v.hip = read(edit(in, BustEdit::Hip));
  v.armhole = read(edit(in, BustEdit::Armhole));
  if (in.arms) {
    v.arm = read(edit(in, BustEdit::Arm));
    v.armLength = read(edit(in, BustEdit::ArmLength));
  }
  if (front) v.waistHip = read(edit(in, BustEdit::WaistHip));
  QString cb = in.contourBas;
  // An empty text counts as 26 and not as an error, and goes through the same reader as typed
  // text.
  if (cb.isEmpty()) {
    cb = QStringLiteral("26");
    v.contourBasText = cb;
  }
  v.contourBas = read(cb);
  v.contourBasEase = read(in.contourBasEase);
  if (in.legs) {
    v.thigh = read(edit(in, BustEdit::Thigh));
    v.knee = read(edit(in, BustEdit::Knee));
    v.ankle = read(edit(in, BustEdit::Ankle));
    v.rise = read(edit(in, BustEdit::Rise));
    v.waistKnee = read(edit(in, BustEdit::WaistKnee));
    v.waistAnkle = read(edit(in, BustEdit::WaistAnkle));
  }
  return read.ok();
}

// Shoulders, armholes, arms, sides, waist and the torso fill of the front
// and back views; writes the construction and guide points. `frontKeys`
// stores the front key points as it goes; the back view (no front keys)
// draws its neckline after the shoulders.
struct Torso {
  // All in screen pixels: centre, neck radius, heights of neck base and waist, then the left and
  // right ends of the shoulders, the armhole bottoms and the waist.
  double cx, r, yN, yW;
  QPointF SL, SR, HL, HR, WL, WR;
};

// Needs storeTorsoMeasures first, because neck radius, armhole length and arm sizes come from
// BustMeasures. clearConstruction also has to run before this, or it would wipe the points written
// here.
Torso drawShouldersToWaist(Painter& p, const Scale& sc, double cx, const TorsoValues& v, const BustViewInputs& in,
                           bool frontKeys) {
  const bool backNeckline = !frontKeys;
  Torso t{};
  t.cx = cx;
  t.r = BustMeasures.NeckRadiusPx * sc.s;
  t.yN = tr((sc.T + 10 * sc.P) * sc.s);
  const double cx_r_left = tr(cx - t.r), cx_r_right = tr(cx + t.r);
  // The shoulder falls 21 degrees below the horizontal and keeps its length L, since sin * L / tan
  // equals L * cos. With L = 100, dx is about 93.4 and dy about 35.8.
  const double theta = 21 * static_cast<double>(DegToRad);
  const double L = sc.px(BustMeasures.ShoulderWidth);
  const double dx = std::sin(theta) * L / std::tan(theta), dy = std::sin(theta) * L;

  // Left shoulder.
  const QPointF NL(cx_r_left, t.yN);
  t.SL = QPointF(NL.x() - dx, NL.y() + dy);
  p.line(NL.x(), NL.y(), t.SL.x(), t.SL.y());
  if (frontKeys) {
    setKey10(10, NL.x(), t.yN);
    // Key points are tenths of a pixel, so 30 means 3 pixels to the left of point 10, which must
    // already be set.
    setKey(BustKeyPoints, 17, BustKeyPoints.X[10] - 30.0f, 10.0 * (sc.T + 10 * sc.P) * sc.s);
    setKey10(9, t.SL.x(), t.SL.y());
  }
  // Right shoulder.
  const QPointF NR(cx_r_right, t.yN);
  if (frontKeys) {
    setKey10(1, NR.x(), t.yN);
    // Taken from point 1 before the front view adds the key point shifts, so the origin does not
    // move with them.
    BustOrigin[0] = tr(BustKeyPoints.X[1]);
    BustOrigin[1] = tr(BustKeyPoints.Y[1]);
  }
  t.SR = QPointF(NR.x() + dx, NR.y() + dy);
  p.line(NR.x(), NR.y(), t.SR.x(), t.SR.y());
  if (frontKeys) setKey10(2, t.SR.x(), t.SR.y());
  if (backNeckline) {
    // Both controls coincide above the middle, so the curve rises three quarters of the way to
    // them: with r = 40 the controls lie 10 pixels up and the neckline peaks at 7.5.
    const QPointF ctl(NL.x() + t.r, t.yN - t.r / 4);
    p.bezier({NL, ctl, ctl, NR});
  }

  // Armholes.
  const double A = BustMeasures.ArmholeLength;
  // The armhole runs 2.5 cm inside the shoulder end. ArmholeLength above is already in screen
  // pixels and must not be scaled again.
  const double a25 = sc.px(2.5);
  // The doubled start point makes the curve leave the shoulder horizontally, and it arrives at the
  // armhole bottom vertically.
  p.bezier({t.SL, t.SL, {t.SL.x() + a25, t.SL.y()}, {t.SL.x() + a25, t.SL.y() + A}});
  p.bezier({t.SR, t.SR, {t.SR.x() - a25, t.SR.y()}, {t.SR.x() - a25, t.SR.y() + A}});
  t.HL = QPointF(t.SL.x() + a25, t.SL.y() + A);
  t.HR = QPointF(t.SR.x() - a25, t.SR.y() + A);
  // The order is a contract with the profile view, which reads index 1 as the shoulder height and
  // index 5 as the armhole bottom.
  const float construction[12] = {float(t.SL.x()), float(t.SL.y()), float(t.SR.x()), float(t.SR.y()),
                                  float(t.HL.x()), float(t.HL.y()), float(t.HR.x()), float(t.HR.y()),
                                  float(NL.x()),   float(t.yN),     float(NR.x()),   float(t.yN)};
  std::memcpy(BustConstructionPoints, construction, sizeof construction);
  if (frontKeys) {
    setKey10(8, t.HL.x(), t.HL.y());
    setKey10(9, t.SL.x(), t.SL.y());
    // Copies, not aliases: the front view later adds a separate shift to each of these points.
    copyKey(15, 9);
    copyKey(16, 8);
    setKey10(2, t.SR.x(), t.SR.y());
    setKey10(5, t.SR.x() - a25, t.SR.y());
    setKey10(3, t.HR.x(), t.HR.y());
    copyKey(13, 2);
    copyKey(14, 3);
  }

  // Arms.
  if (in.arms) {
    // Despite its name, ArmTwoSevenths holds the circumference divided by pi, which is the arm's
    // width in pixels.
    const double W = BustMeasures.ArmTwoSevenths, La = BustMeasures.ArmLength;
    const QPointF SL = t.SL, SR = t.SR, HL = t.HL, HR = t.HR;
    p.bezier({SL, {SL.x() - W / 2, SL.y() + W / 2}, {SL.x() - W / 2, SL.y() + W / 2}, {SL.x() - W / 2, SL.y() + La}});
    // The inner edge starts A lower than the outer one, so subtracting A ends both at the same
    // height. With the shoulder at 100, A = 80 and La = 240, the inner edge runs from 180 to 340,
    // and the outer edge also ends at 340.
    p.bezier({HL, {HL.x(), HL.y() + W}, {HL.x(), HL.y() + W}, {HL.x(), HL.y() + La - A}});
    p.bezier({{SL.x() - W / 2, SL.y() + La},
              {SL.x() - W / 2, SL.y() + La + 10},
              {SL.x() - W / 2, SL.y() + La},
              {HL.x(), HL.y() + La - A}});
    p.bezier({SR, {SR.x() + W / 2, SR.y() + W / 2}, {SR.x() + W / 2, SR.y() + W / 2}, {SR.x() + W / 2, SR.y() + La}});
    p.bezier({HR, {HR.x(), HR.y() + W}, {HR.x(), HR.y() + W}, {HR.x(), HR.y() + La - A}});
    p.bezier({{SR.x() + W / 2, SR.y() + La},
              {SR.x() + W / 2, SR.y() + La + 10},
              {SR.x() + W / 2, SR.y() + La},
              {HR.x(), HR.y() + La - A}});
  }

  // Sides and waist.
  const double ws = sc.px(BustMeasures.WaistSixth);
  const double bh = sc.px(BustMeasures.BackHeight);
  t.WL = QPointF(cx - ws, t.yN + bh);
  t.WR = QPointF(cx + ws, t.yN + bh);
  t.yW = t.WL.y();
  p.line(t.HL.x(), t.HL.y(), t.WL.x(), t.WL.y());
  p.line(t.HR.x(), t.HR.y(), t.WR.x(), t.WR.y());
  p.line(t.WL.x(), t.WL.y(), t.WR.x(), t.WR.y());
  // Left then right waist point, as x, y pairs. The profile view reads both heights and replaces
  // index 2 with its own x.
  BustGuidePoints[0] = float(t.WL.x());
  BustGuidePoints[1] = float(t.WL.y());
  BustGuidePoints[2] = float(t.WR.x());
  BustGuidePoints[3] = float(t.WR.y());
  if (frontKeys) {
    setKey10(7, t.WL.x(), t.yW);
    // Only X is copied here and for point 22; their Y stays at the cleared 0 until the shifts are
    // added.
    BustKeyPoints.X[23] = BustKeyPoints.X[7];
    setKey10(4, t.WR.x(), t.yW);
    BustKeyPoints.X[22] = BustKeyPoints.X[4];
  }

  // Torso fill; an open outline lets it escape, and it is undone.
  plat::Canvas& c = p.canvas();
  c.brush().color = BustGrey;
  // The seed lies 20 pixels left of and above the right waist corner. The outline must be complete
  // by now, because it is what bounds the fill.
  p.fill(t.WR.x() - 20, t.WR.y() - 20);
  // Pixel (20, 20) stands for the background. If the grey reached it, a second fill from the same
  // seed turns the connected grey area white again.
  if (c.pixel(20, 20) != plat::clWhite) {
    c.brush().color = plat::clWhite;
    p.fill(t.WR.x() - 20, t.WR.y() - 20);
  }
  return t;
}

// Vertical neck lines of the front and back views.
void neckSides(Painter& p, const Scale& sc, double cx, double r) {
  const double y1 = (sc.T + 2.5 * sc.P) * sc.s, y2 = (sc.T + 10 * sc.P) * sc.s;
  p.line(cx - r, y1, cx - r, y2);
  p.line(cx + r, y1, cx + r, y2);
}

// Hips and their key points 18, 19, 27, 29; the front and back views.
struct Legs {
  // Screen pixels: a quarter of the thigh, a sixth of the knee and of the ankle circumference,
  // then the heights of knee, ankle and crotch.
  double Th = 0, K = 0, Ka = 0, yK = 0, yA = 0, yR = 0;
};

// Heights are counted down from the waist line yW. With legs switched off the widths are 0 and the
// three heights equal yW, so callers draw legs only when in.legs is set.
Legs legMeasures(const Scale& sc, const TorsoValues& v, double yW) {
  Legs g;
  g.Th = sc.px(v.thigh) / 4;
  g.K = sc.px(v.knee) / 6;
  g.Ka = sc.px(v.ankle) / 6;
  g.yK = yW + sc.px(v.waistKnee);
  g.yA = yW + sc.px(v.waistAnkle);
  g.yR = yW + sc.px(v.rise);
  return g;
}

// HipDepthPx must be set by the caller beforehand: the front view uses the waist to hip measure,
// the back view half the back height.
void drawHips(Painter& p, const Scale& sc, const Torso& t, const TorsoValues& v, const BustViewInputs& in, float aH,
              float aW, const Legs& g) {
  const double cx = t.cx, yW = t.yW;
  // The hip curve choice narrows the hips by quarters of the difference between the two axes. With
  // aH = 16, aW = 12 and index 2, B is 2; index 0 leaves the full hip width.
  const double B = hipCurveIndex(in) * (static_cast<double>(aH) - aW) * 0.25;
  const double hx = sc.px(BustMeasures.HipSixth - B);
  const double HD = BustMeasures.HipDepthPx;
  // Left hip.
  const double endL = in.legs ? cx - g.Th : cx - hx;
  p.bezier({t.WL, {cx - hx, yW + HD / 2}, {cx - hx, yW + HD / 2}, {endL, yW + HD}});
  // A contour of 26 with an ease of 4 gives 5 cm before scaling. Without legs this is the half
  // width at SkirtHeight for points 29 and 27.
  BustMeasures.SixthOffsetPx = static_cast<float>(sc.px((v.contourBas + v.contourBasEase) / 6));
  const double so = BustMeasures.SixthOffsetPx;
  setKey10(19, cx - hx, yW + HD / 2);
  if (in.legs)
    setKey10(29, cx - g.Th, yW + HD);
  else
    setKey10(29, cx - so, yW + SkirtHeight);
  // Right hip.
  const double endR = in.legs ? cx + g.Th : cx + hx;
  p.bezier({t.WR, {cx + hx, yW + HD / 2}, {cx + hx, yW + HD / 2}, {endR, yW + HD}});
  setKey10(18, cx + hx, yW + HD / 2);
  if (in.legs)
    setKey10(27, cx + g.Th, yW + HD);
  else
    setKey10(27, cx + so, yW + SkirtHeight);
}

// The legs of the front and back views (g = 20 screen pixels at every zoom).
void drawLegs(Painter& p, const Torso& t, const Legs& l, bool marks) {
  const double cx = t.cx, HD = BustMeasures.HipDepthPx, yW = t.yW;
  const double g = 20, K = l.K, Ka = l.Ka, yK = l.yK, yA = l.yA, yR = l.yR;
  // A knee spans 2K outward from 20 pixels beside the centre, and the ankle is centred under it.
  // With cx = 330, K = 30 and Ka = 18, the left knee runs from 250 to 310 and the ankle from 262
  // to 298.
  const QPointF lo(cx - 2 * K - g, yK), ro(cx + 2 * K + g, yK);
  // Both controls sit on the end point, so this is in effect a straight line from the thigh to the
  // outer knee.
  p.bezier({{cx - l.Th, yW + HD}, lo, lo, lo});
  p.line(cx, yR, cx - g, yK);
  p.line(lo.x(), yK, cx - K - g - Ka, yA);
  p.line(cx - g, yK, cx - K - g + Ka, yA);
  p.bezier({{cx + l.Th, yW + HD}, ro, ro, ro});
  p.line(cx, yR, cx + g, yK);
  p.line(cx + g, yK, cx + K + g - Ka, yA);
  p.line(cx + K + g - Ka, yA, cx + K + g + Ka, yA);
  p.line(cx - K - g + Ka, yA, cx - K - g - Ka, yA);
  p.line(cx - g, yK, cx - K - g + Ka, yA);
  p.line(ro.x(), yK, cx + K + g + Ka, yA);
  if (marks) {
    // Front view only: a short mark centred on each knee, then two strokes rising outward from the
    // crotch.
    p.line(cx - g - 2 * K / 3, yK, cx - g - 4 * K / 3, yK);
    p.line(cx + g + K / 2 + Ka, yK, cx + g + 3 * K / 2 - Ka, yK);
    p.line(cx, yR, cx - g, yR - g);
    p.line(cx, yR, cx + g, yR - g);
  }
}

// The measures every torso view writes before it draws.
void storeTorsoMeasures(const Scale& sc, const TorsoValues& v, const BustViewInputs& in) {
  storeNeck(v.neck);
  // Hip and waist sixths stay in centimetres and are scaled where they are used, whereas the
  // armhole and arm values below are stored already scaled to the current zoom.
  BustMeasures.HipSixth = static_cast<float>(WholePart(v.hip) / 6.0);
  BustMeasures.WaistSixth = static_cast<float>(WholePart(v.waist) / 6.0);
  BustMeasures.ArmholeLength = static_cast<float>(sc.px(v.armhole));
  // With arms switched off, the arm measures of an earlier drawing remain in place.
  if (in.arms) {
    BustMeasures.ArmCircumference = static_cast<float>(sc.px(v.arm));
    BustMeasures.ArmTwoSevenths = static_cast<float>(BustMeasures.ArmCircumference / kPi);
    BustMeasures.ArmLength = static_cast<float>(sc.px(v.armLength));
  }
}

// The result of a view that drew: its area is what the next view whitens.
BustViewResult finished(const Painter& p, std::optional<QString> contourBasText) {
  // The area replaces the previous one, which whitenBustImage has already used. Fills do not add
  // to it, so it rests on the outlines.
  BustDrawnArea = p.area;
  BustViewResult r;
  r.drawn = true;
  r.contourBasText = std::move(contourBasText);
  return r;
}

void setPen(plat::Canvas& c, const BustViewInputs& in) {
  // A text that is no integer, or a negative width, gives 0.
  c.pen().width = std::max(0, plat::strToInt(in.penWidth).value_or(0));
  c.pen().color = in.bustColor;
  c.pen().style = plat::PenStyle::Solid;
  c.pen().mode = plat::PenMode::Copy;
}

}  // namespace

// ---- Ellipse search ------------------------------------------------------------------

float ComputeEllipseAxis() {
  // Finds the short half axis a of an ellipse twice as wide as high whose approximate perimeter, 2
  // pi sqrt((4a² + a²) / 2) or about 9.93a, first exceeds the circumference. For 60, a = 6.0 gives
  // 59.6 and 6.1 gives 60.6, so the result is about 6.1.
  const long double circumference = NeckCircumferenceInput;
  float a = 1.0f;
  // Results start at 1 even for tiny circumferences, and the search gives up at about 120 for huge
  // ones.
  while (a < 120.0f) {
    const long double la = a;
    const long double p = std::sqrt((2 * la * 2 * la + la * la) * 0.5L) * 6.2831853L;
    if (p > circumference) break;
    a = static_cast<float>(la + 0.1L);
  }
  return a;
}

float EllipseAxisOf(float circumference) {
  // The argument stays in this global after the call, so a later direct ComputeEllipseAxis uses
  // the last circumference passed here.
  NeckCircumferenceInput = circumference;
  return ComputeEllipseAxis();
}

void ReadBustPanelInputs(const BustPanel& panel, BustViewInputs& in) {
  // The edits are indexed by the enum's values, so the enum must run from 0 to BustEditCount - 1.
  // Zoom, legs, pen and contour inputs are not touched and remain the caller's to fill.
  for (int i = 0; i < BustEditCount; ++i) in.edits[i] = panel.text(static_cast<BustEdit>(i));
  in.arms = panel.armsChecked();
  in.hipCurve = panel.hipCurveIndex();
}

// ---- Front view -------------------------------------------------------------------------

BustViewResult DrawBustFrontView(plat::Canvas& image2, const BustViewInputs& in) {
  TorsoValues v;
  // Everything is read before the first write, so a bad text leaves the picture and the stored
  // measures as they were.
  if (!readTorso(in, true, v)) return {};
  const Scale sc(in);
  // The centre follows the zoom and not the image width as in the other two views: zoom 2 puts it
  // at 660.
  const double cx = 330.0 * sc.z;

  image2.brush().style = plat::BrushStyle::Solid;
  image2.brush().color = plat::clWhite;
  setPen(image2, in);
  whitenBustImage(image2);
  Painter p(image2);

  clearConstruction();
  storeTorsoMeasures(sc, v, in);
  // Points that this drawing does not set, such as the leg points without legs, must not keep
  // values from the last one.
  clearKeys0to49();

  // Neck.
  const double r = BustMeasures.NeckRadiusPx * sc.s;
  const double T = sc.T, P = sc.P, s = sc.s;
  p.ellipse(cx - r, tr(T * s), cx + r, tr(T * s + r));
  p.ellipse(cx - r, tr((T + 50) * s), cx + r, tr((T + 50) * s + r));
  neckSides(p, sc, cx, r);
  // Neckline: the lower part of the ellipse through (cx, (T + 12.5P) s).
  p.arc(tr(cx - 2 * r), tr((T - 12.5 * P) * s), tr(cx + 2 * r), tr((T + 12.5 * P) * s), cx - r, (T + 9 * P) * s,
        cx + r, (T + 9 * P) * s);

  const Torso t = drawShouldersToWaist(p, sc, cx, v, in, true);
  // Centre line.
  p.line(cx, (T + 12.5 * P) * s, cx, t.WR.y());

  // Hips.
  BustMeasures.HipDepthPx = static_cast<float>(sc.px(v.waistHip));
  const float aW = EllipseAxisOf(WholePart(v.waist));
  const float aH = EllipseAxisOf(WholePart(v.hip));
  // NeckCircleFactor receives the hip axis, whatever its name suggests.
  NeckCircleFactor = aH;
  const Legs g = legMeasures(sc, v, t.yW);
  drawHips(p, sc, t, v, in, aH, aW, g);

  if (in.legs) {
    drawLegs(p, t, g, true);
    const double K = g.K, Ka = g.Ka;
    setKey10(30, cx, g.yR);
    // The 20 repeats the fixed gap g in drawLegs; change both together or the points leave the
    // drawn legs.
    setKey10(32, cx + 2 * K + 20, g.yK);
    setKey10(34, cx + 20, g.yK);
    setKey10(36, cx + K + 20 + Ka, g.yA);
    setKey10(38, cx + K + 20 - Ka, g.yA);
    setKey10(40, cx - K - 20 + Ka, g.yA);
    setKey10(42, cx - K - 20 - Ka, g.yA);
    setKey10(44, cx - 2 * K - 20, g.yK);
    setKey10(46, cx - 20, g.yK);
  }

  // Shifts, the copy of the neck base and the reference copy.
  for (int i = 0; i < 120; ++i) {
    // Shifts are added after the drawing, so they move the stored points and not the lines of this
    // view.
    BustKeyPoints.X[i] += KeyPointShifts.X[i];
    BustKeyPoints.Y[i] += KeyPointShifts.Y[i];
  }
  // Has to follow the shifts: point 0 takes the shifted point 1, and its own shift is dropped.
  copyKey(0, 1);
  KeyPointReference = BustKeyPoints;
  for (int i = 0; i < 120; ++i) {
    // Only X decides, but both coordinates shrink: (15000, 8000) becomes (1500, 800) in the
    // reference, while the live key points keep their values.
    if (KeyPointReference.X[i] > 12000.0f) {
      KeyPointReference.X[i] *= 0.1f;
      KeyPointReference.Y[i] *= 0.1f;
    }
  }

  return finished(p, v.contourBasText);
}

// ---- Back view ----------------------------------------------------------------------------

BustViewResult DrawBustBackView(plat::Canvas& image2, const BustViewInputs& in) {
  TorsoValues v;
  if (!readTorso(in, false, v)) return {};
  const Scale sc(in);
  // Whole-number division: a width of 661 gives 330, and a negative width counts as 0.
  const double cx = std::max(in.imageWidth, 0) / 2;

  // The pen stays as the last drawing left it.
  whitenBustImage(image2);
  Painter p(image2);
  clearConstruction();
  storeTorsoMeasures(sc, v, in);

  const double r = BustMeasures.NeckRadiusPx * sc.s;
  const double T = sc.T, s = sc.s;
  // Neck top: the upper part of an ellipse.
  const int bx1 = tr(cx - (BustMeasures.NeckRadiusPx + 20) * s), by1 = tr(T * s);
  const int bx2 = tr(cx + r), by2 = tr(T * s + r);
  p.arc(bx1, by1, bx2, by2, tr(cx + r) + 2 * r, T * s, bx1, by1);
  neckSides(p, sc, cx, r);

  const Torso t = drawShouldersToWaist(p, sc, cx, v, in, false);
  // Centre line.
  p.line(cx, t.yN - r / 4, cx, t.WR.y());

  // The back view reads no waist to hip measure, so half the back height stands in for it.
  BustMeasures.HipDepthPx = static_cast<float>(sc.px(BustMeasures.BackHeight) / 2);
  const float aW = EllipseAxisOf(WholePart(v.waist));
  const float aH = EllipseAxisOf(WholePart(v.hip));
  const Legs g = legMeasures(sc, v, t.yW);
  // The hip points set in here are the only key points this view writes; it neither clears nor
  // shifts the others.
  drawHips(p, sc, t, v, in, aH, aW, g);

  if (in.legs) {
    drawLegs(p, t, g, false);
    // Buttock folds at the crotch height (screen pixels at every zoom).
    const double yR = g.yR;
    p.bezier({{cx - 15, yR - 50}, {cx + 5, yR}, {cx + 5, yR}, {cx - 25, yR + 25}});
    p.bezier({{cx + 15, yR - 50}, {cx - 5, yR}, {cx - 5, yR}, {cx + 25, yR + 25}});
  }

  return finished(p, v.contourBasText);
}

// ---- Profile view ---------------------------------------------------------------------------

namespace {

// The measures of the profile's legs, in cm.
struct ProfileLegMeasures {
  double knee = 0, ankle = 0, waistKnee = 0, waistAnkle = 0;
};

// The profile's legs, from the back (B) and front (F) waist points and the
// end of the belly down to the ankles.
void drawProfileLegs(Painter& p, const Scale& sc, double cx, QPointF B, QPointF F, QPointF bellyEnd,
                     const ProfileLegMeasures& m) {
  const double K = sc.px(m.knee) / 6, Ka = sc.px(m.ankle) / 6;
  const double yK = F.y() + sc.px(m.waistKnee), yA = B.y() + sc.px(m.waistAnkle);
  const double HD = BustMeasures.HipDepthPx;
  // Halfway between the knee and a level HD above the waist. With B.y = 200, HD = 80 and yK = 600,
  // the curve starts at 280 and its controls lie at 360.
  const double Ym = (yK + B.y() - HD) / 2;
  p.bezier({{B.x(), B.y() + HD}, {B.x(), Ym}, {B.x() + (cx - K - B.x()) / 2, Ym}, {cx - K, yK}});
  const QPointF backAnkle(cx - Ka, yA), frontAnkle(cx + Ka, yA);
  p.bezier({{cx - K, yK}, backAnkle, backAnkle, backAnkle});
  // The front control sits lower than the back one, at three quarters of the same span: 480 with
  // the numbers above.
  const QPointF thighCtl(F.x() - (cx - K - B.x()) / 4, 0.75 * yK + 0.25 * (B.y() - HD));
  p.bezier({bellyEnd, thighCtl, thighCtl, {cx + K, yK}});
  p.line(cx + K, yK, cx + K / 2, yK);
  p.bezier({{cx + K, yK}, frontAnkle, frontAnkle, frontAnkle});
  p.line(cx + Ka, yA, cx - Ka, yA);
}

// The profile's arm from the armhole (Y1 to Y5, A long) down, its key
// points and the moulding anchors; returns the arm's width on screen.
double drawProfileArm(Painter& p, const Scale& sc, double cx, double Y1, double Y5, double A, double arm,
                      double armLength) {
  // ArmCircumference is in centimetres in the profile, while the front and back views store it in
  // pixels; the width and length below are in pixels in all of them.
  BustMeasures.ArmCircumference = static_cast<float>(arm);
  const double W = sc.px(BustMeasures.ArmCircumference) / kPi;
  BustMeasures.ArmTwoSevenths = static_cast<float>(W);
  BustMeasures.ArmLength = static_cast<float>(sc.px(armLength));
  const double La = BustMeasures.ArmLength;
  // The memo and the spare arm measures follow the drawing only while ProjectModified is 0; after
  // that they keep their last values.
  const bool memo = ProjectModified == 0;
  const auto keep = [memo](int from, int to) {
    if (!memo) return;
    KeyPointMemo.X[to] = BustKeyPoints.X[from];
    KeyPointMemo.Y[to] = BustKeyPoints.Y[from];
  };
  // The sides start 2 pixels above the middle of the armhole, overlapping the arc drawn below so
  // that the outline closes for the fill.
  p.line(cx - W / 2, Y1 + A / 2 - 2, cx - W / 2, Y5 + La - A);
  setKey10(6, cx - W / 2, Y1 + A / 2 - 2);
  keep(6, 6);
  p.line(cx + W / 2, Y1 + A / 2 - 2, cx + W / 2, Y5 + La - A);
  setKey10(4, cx + W / 2, Y5 + La - A);
  // Point 4 goes to memo slot 40, unlike the others, which keep their number.
  keep(4, 40);
  MouldAnchorE[0] = static_cast<float>(10 * cx);
  // Reads the Y that setKey10 has just stored for point 4, the lower end of the arm.
  MouldAnchorE[1] = BustKeyPoints.Y[4];
  p.arc(tr(cx - W / 2), tr(Y1), tr(cx + W / 2), tr(Y5), cx + W / 2, Y5 - A / 2, cx - W / 2, Y5 - A / 2);
  MouldAnchorA[0] = static_cast<float>(10 * cx);
  MouldAnchorA[1] = static_cast<float>(10 * Y1);
  MouldAnchorB[0] = static_cast<float>(10 * (cx - W / 2));
  MouldAnchorB[1] = static_cast<float>(10 * (Y5 - A / 2));
  MouldAnchorC[0] = static_cast<float>(10 * (cx + W / 2));
  MouldAnchorC[1] = static_cast<float>(10 * (Y5 - A / 2));
  MouldAnchorD[0] = static_cast<float>(10 * cx);
  MouldAnchorD[1] = static_cast<float>(10 * Y5);
  // Cut to whole pixels before the factor 10, unlike setKey10: 301.7 gives 3010 here and 3017
  // there.
  setKey(BustKeyPoints, 1, 10.0 * tr(cx - W / 2), 10.0 * tr(Y5 - A / 2));
  setKey10(2, cx, Y1);
  keep(2, 2);
  setKey(BustKeyPoints, 3, 10.0 * tr(cx + W / 2), 10.0 * tr(Y5 - A / 2));
  keep(3, 3);
  if (memo) {
    BustMeasures.SpareArmCircumference = BustMeasures.ArmCircumference;
    BustMeasures.SpareArmLength = BustMeasures.ArmLength;
  }
  p.line(cx - W / 2, Y5 + La - A, cx + W / 2, Y5 + La - A);
  setKey10(5, cx - W / 2, Y5 + La - A);
  keep(5, 5);
  return W;
}

}  // namespace

BustViewResult DrawBustProfileView(plat::Canvas& image2, const BustViewInputs& in) {
  TextReader read;
  const double waist = read(edit(in, BustEdit::Waist));
  const double hip = read(edit(in, BustEdit::Hip));
  // Read even with arms switched off, because the side armhole ellipse takes its width from it.
  const double arm = read(edit(in, BustEdit::Arm));
  const double armLength = in.arms ? read(edit(in, BustEdit::ArmLength)) : 0.0;
  ProfileLegMeasures legs;
  if (in.legs) {
    legs.knee = read(edit(in, BustEdit::Knee));
    legs.ankle = read(edit(in, BustEdit::Ankle));
    legs.waistKnee = read(edit(in, BustEdit::WaistKnee));
    legs.waistAnkle = read(edit(in, BustEdit::WaistAnkle));
  }
  if (!read.ok()) return {};

  const Scale sc(in);
  const double cx = std::max(in.imageWidth, 0) / 2;
  const double T = sc.T, P = sc.P, s = sc.s;
  const double r = BustMeasures.NeckRadiusPx * s;
  // Shoulder height and armhole bottom as the last front or back view left them; A is in that
  // view's pixels too.
  const double Y1 = BustConstructionPoints[1], Y5 = BustConstructionPoints[5];
  const double A = BustMeasures.ArmholeLength;
  const double BH = BustMeasures.BackHeight;
  plat::Canvas& c = image2;

  whitenBustImage(c);
  Painter p(c);
  // Neck.
  p.line(cx - r, T * s, cx + r, T * s + r);
  c.pen().color = BustGrey;
  p.line(cx - r, (T + 9 * P) * s, cx + r, (T + 11 * P) * s);
  c.pen().color = plat::clBlack;
  p.line(cx - r, T * s, cx - r, (T + 9 * P) * s);
  p.line(cx + r, T * s + r, cx + r, (T + 11 * P) * s);
  // BustPoints and BustSidePoints hold plain pixels, not the tenths used for BustKeyPoints.
  setKey(BustPoints, 1, cx, ((T + 9 * P) * s + (T + 11 * P) * s) / 2);
  setKey(BustSidePoints, 12, cx - r, (T + 9 * P) * s);

  // Back.
  float aW = EllipseAxisOf(WholePart(waist));
  // ProfileNeckFactor holds the waist axis.
  ProfileNeckFactor = aW;
  // The back bulges past the waist by 2.5 percent of the back height: with BH = 40 the control
  // lies 1 cm further back and 10 cm below the start of the curve.
  const QPointF backCtl(cx - sc.px(aW) - sc.px(0.025 * BH), (T + 9 * P) * s + sc.px(BH / 4));
  const QPointF B(cx - sc.px(aW), BustGuidePoints[1]);
  p.bezier({{cx - r, (T + 9 * P) * s}, backCtl, backCtl, B});
  setKey(BustSidePoints, 11, backCtl.x(), backCtl.y());

  // Bust.
  const float aB = EllipseAxisOf(BustMeasures.BustCircumference);
  // BustSeventh is given the ellipse axis found for the bust, not a seventh of the circumference.
  BustMeasures.BustSeventh = aB;
  const double bx = cx + 1.1 * sc.px(aB);
  const double by = (T + BustMeasures.NeckRadiusPx) * s + sc.px(BustMeasures.BustHeight);
  ProfileBustStart[0] = static_cast<float>(cx + r);
  ProfileBustStart[1] = static_cast<float>((T + 11 * P) * s);
  ProfileBustPointY = static_cast<float>(by);
  ProfileBustReach = static_cast<float>(bx * P * s);
  // This control and lowCtl lie straight above and below the bust point, so the two curves meet
  // there vertically, without a corner.
  const QPointF upCtl(bx, by - 0.2 * sc.px(aB));
  p.bezier({{cx + r, (T + 11 * P) * s}, upCtl, upCtl, {bx, by}});
  setKey(BustPoints, 2, cx + r, (T + 11 * P) * s);
  aW = EllipseAxisOf(WholePart(waist));
  // Must come before F is built. Only x is replaced; the waist height at index 3 is still that of
  // the last front or back view.
  BustGuidePoints[2] = static_cast<float>(cx + sc.px(aW));
  const QPointF F(BustGuidePoints[2], BustGuidePoints[3]);
  const QPointF lowCtl(bx, by + 0.2 * sc.px(aB));
  p.bezier({{bx, by}, lowCtl, lowCtl, F});
  setKey(BustPoints, 6, bx, by);

  // Armhole seen from the side.
  BustMeasures.ArmCircumference = static_cast<float>(arm);
  BustMeasures.ArmTwoSevenths = static_cast<float>(sc.px(BustMeasures.ArmCircumference) / kPi);
  double W = BustMeasures.ArmTwoSevenths;
  // With arms on, drawProfileArm draws the top of the arm instead.
  if (!in.arms) p.ellipse(cx - W / 2, Y1, cx + W / 2, Y1 + A);
  setKey(BustPoints, 3, cx, Y1);
  setKey(BustPoints, 4, cx + W / 2, Y1 + A / 2);
  setKey(BustPoints, 5, cx, Y1 + A);
  setKey(BustSidePoints, 10, cx - W / 2, Y1 + A / 2);

  // Buttock and belly.
  aW = EllipseAxisOf(WholePart(waist));
  ProfileNeckFactor = aW;
  const float aH = EllipseAxisOf(WholePart(hip));
  const int k = hipCurveIndex(in);
  // Index 0 puts the control straight below the waist, giving a flat back line; each step moves it
  // out by a quarter of the hip axis, so aH = 16 with index 2 gives 8 cm.
  const QPointF buttCtl(B.x() - sc.px(k * static_cast<double>(aH) / 4), B.y() + sc.px(BH / 4));
  p.bezier({B, buttCtl, buttCtl, {B.x(), B.y() + sc.px(BH / 2)}});
  // The belly works against the buttock: index 0 gives it the whole difference of the axes and
  // index 3 a quarter. With aH = 16, aW = 12 and index 1 it is 3 cm.
  const double belly = sc.px((4 - k) * (static_cast<double>(aH) - aW) / 4);
  const QPointF bellyCtl(F.x() + belly, F.y() + sc.px(BH / 3));
  const QPointF bellyEnd(F.x() + belly, F.y() + sc.px(BH / 2));
  p.bezier({F, bellyCtl, bellyCtl, bellyEnd});

  // Legs.
  if (in.legs) drawProfileLegs(p, sc, cx, B, F, bellyEnd, legs);
  setKey(BustPoints, 7, F.x(), F.y());

  // Arm.
  if (in.arms) W = drawProfileArm(p, sc, cx, Y1, Y5, A, arm, armLength);

  // Arm fill, unless the moulding shown on the profile keeps its own.
  if (!(MouldProfileShown == 1 && ProfileMouldRedraw != 1)) {
    c.brush().color = BustGrey;
    p.fill(cx + W / 2 - 20, Y5 - A / 2);
  }

  // Waist line.
  c.pen().color = BustGrey;
  // Drawn after the fill, because a line across the arm would stop the flood at the waist.
  p.line(B.x(), B.y(), F.x(), F.y());
  c.pen().color = plat::clBlack;
  setKey(BustPoints, 8, cx, F.y());
  setKey(BustSidePoints, 9, B.x(), F.y());

  // This view does not read the contour text, so it has no default to hand back.
  return finished(p, std::nullopt);
}

}  // namespace talven
