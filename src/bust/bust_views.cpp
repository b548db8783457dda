#include "projects/projects_state.h"
#include "texts/texts_state.h"
#include "bust/bust_views.h"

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

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kInvPi = 0.31830988654751274;
// Canvas coordinates are held to this range so that hostile measures never
// ask the canvas for endless lines.
constexpr double kCoordLimit = 30000.0;

// Conversion of a computed screen value to a canvas coordinate: truncation
// toward zero; values that are not finite read 0.
int tr(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp(v, -kCoordLimit, kCoordLimit));
}

// Reads the texts of a view in one pass: the first that does not convert
// shows the conversion report; later reads return 0 and report nothing.
class TextReader {
 public:
  double operator()(const QString& text) {
    if (!ok_) return 0.0;
    const std::optional<double> v = MeasureValue(text);
    if (!v) {
      ok_ = false;
      plat::reportNotANumber(text, LanguageIndex);
      return 0.0;
    }
    return *v;
  }
  bool ok() const { return ok_; }

 private:
  bool ok_ = true;
};

const QString& edit(const BustViewInputs& in, BustEdit e) { return in.edits[static_cast<int>(e)]; }

// Scale of the zoom in force and the pixel conversions of the views.
struct Scale {
  explicit Scale(const BustViewInputs& in)
      : z(ClampZoom(in.zoom)), s(z / 10.0), P(PixelsPerCm), T(BustTopOffset) {}
  int z;
  double s;
  double P;
  double T;
  double px(double cm) const { return cm * P * s; }
};

// Draws on the bust image and keeps the box of what it covered, pen width
// included, so that the next view can whiten it.
class Painter {
 public:
  explicit Painter(plat::Canvas& c) : c_(c) {}
  plat::Canvas& canvas() { return c_; }
  void line(double x1, double y1, double x2, double y2) {
    const int ax = tr(x1), ay = tr(y1), bx = tr(x2), by = tr(y2);
    c_.moveTo(ax, ay);
    c_.lineTo(bx, by);
    add(ax, ay);
    add(bx, by);
  }
  void bezier(std::initializer_list<QPointF> pts) {
    QPoint p[4];
    int n = 0;
    for (const QPointF& q : pts) {
      if (n == 4) break;
      p[n] = QPoint(tr(q.x()), tr(q.y()));
      add(p[n].x(), p[n].y());
      ++n;
    }
    c_.polyBezier(p, n);
  }
  void ellipse(double x1, double y1, double x2, double y2) {
    box(tr(x1), tr(y1), tr(x2), tr(y2));
    c_.ellipse(tr(x1), tr(y1), tr(x2), tr(y2));
  }
  void arc(int x1, int y1, int x2, int y2, double x3, double y3, double x4, double y4) {
    box(x1, y1, x2, y2);
    c_.arc(x1, y1, x2, y2, tr(x3), tr(y3), tr(x4), tr(y4));
  }
  // Flood fill of the surface of the seed's colour with the brush.
  void fill(double x, double y) {
    const int sx = tr(x), sy = tr(y);
    c_.floodFill(sx, sy, c_.pixel(sx, sy), plat::FillStyle::Surface);
  }
  QRect area;

 private:
  void add(int x, int y) {
    const int m = std::max(c_.pen().width, 1) + 2;
    area |= QRect(x - m, y - m, 2 * m + 1, 2 * m + 1);
  }
  void box(int x1, int y1, int x2, int y2) {
    add(std::min(x1, x2), std::min(y1, y2));
    add(std::max(x1, x2), std::max(y1, y2));
  }
  plat::Canvas& c_;
};

// Step 1 of every view: white brush, the previous drawing and the fixed
// rectangle whitened.
void whitenBustImage(plat::Canvas& c) {
  c.brush().style = plat::BrushStyle::Solid;
  c.brush().color = plat::clWhite;
  const QRect previous = BustDrawnArea.intersected(QRect(0, 0, c.width(), c.height()));
  if (!previous.isEmpty()) c.fillRect(previous);
  c.fillRect(0, 0, BustClearRight, BustClearBottom);
}

void setKey(TKeyPoints& k, int i, double x, double y) {
  k.X[i] = static_cast<float>(x);
  k.Y[i] = static_cast<float>(y);
}
void setKey10(int i, double x, double y) { setKey(BustKeyPoints, i, 10.0 * x, 10.0 * y); }
void copyKey(int to, int from) {
  BustKeyPoints.X[to] = BustKeyPoints.X[from];
  BustKeyPoints.Y[to] = BustKeyPoints.Y[from];
}
void clearKeys0to49() {
  std::fill(BustKeyPoints.X, BustKeyPoints.X + 50, 0.0f);
  std::fill(BustKeyPoints.Y, BustKeyPoints.Y + 50, 0.0f);
}

int hipCurveIndex(const BustViewInputs& in) { return std::clamp(in.hipCurve, 0, 3); }

// The neck measures every view writes from tour_de_cou1.
void storeNeck(double neck) {
  BustMeasures.NeckCircumference = WholePart(neck);
  BustMeasures.NeckDiameter = static_cast<float>(BustMeasures.NeckCircumference * kInvPi);
  BustMeasures.NeckRadiusPx = static_cast<float>(PixelsPerCm * static_cast<double>(BustMeasures.NeckDiameter) * 0.5);
}

// ---- The torso shared by the front and the back view ----------------------------

struct TorsoValues {
  double neck = 0, waist = 0, hip = 0, armhole = 0, arm = 0, armLength = 0;
  double thigh = 0, knee = 0, ankle = 0, rise = 0, waistKnee = 0, waistAnkle = 0, waistHip = 0;
  double contourBas = 0, contourBasEase = 0;
  std::optional<QString> contourBasText;
};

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
  double cx, r, yN, yW;
  QPointF SL, SR, HL, HR, WL, WR;
};

Torso drawShouldersToWaist(Painter& p, const Scale& sc, double cx, const TorsoValues& v, const BustViewInputs& in,
                           bool frontKeys) {
  const bool backNeckline = !frontKeys;
  Torso t{};
  t.cx = cx;
  t.r = BustMeasures.NeckRadiusPx * sc.s;
  t.yN = tr((sc.T + 10 * sc.P) * sc.s);
  const double cx_r_left = tr(cx - t.r), cx_r_right = tr(cx + t.r);
  const double theta = 21 * static_cast<double>(DegToRad);
  const double L = sc.px(BustMeasures.ShoulderWidth);
  const double dx = std::sin(theta) * L / std::tan(theta), dy = std::sin(theta) * L;

  // Left shoulder.
  const QPointF NL(cx_r_left, t.yN);
  t.SL = QPointF(NL.x() - dx, NL.y() + dy);
  p.line(NL.x(), NL.y(), t.SL.x(), t.SL.y());
  if (frontKeys) {
    setKey10(10, NL.x(), t.yN);
    setKey(BustKeyPoints, 17, BustKeyPoints.X[10] - 30.0f, 10.0 * (sc.T + 10 * sc.P) * sc.s);
    setKey10(9, t.SL.x(), t.SL.y());
  }
  // Right shoulder.
  const QPointF NR(cx_r_right, t.yN);
  if (frontKeys) {
    setKey10(1, NR.x(), t.yN);
    BustOrigin[0] = tr(BustKeyPoints.X[1]);
    BustOrigin[1] = tr(BustKeyPoints.Y[1]);
  }
  t.SR = QPointF(NR.x() + dx, NR.y() + dy);
  p.line(NR.x(), NR.y(), t.SR.x(), t.SR.y());
  if (frontKeys) setKey10(2, t.SR.x(), t.SR.y());
  if (backNeckline) {
    const QPointF ctl(NL.x() + t.r, t.yN - t.r / 4);
    p.bezier({NL, ctl, ctl, NR});
  }

  // Armholes.
  const double A = BustMeasures.ArmholeLength;
  const double a25 = sc.px(2.5);
  p.bezier({t.SL, t.SL, {t.SL.x() + a25, t.SL.y()}, {t.SL.x() + a25, t.SL.y() + A}});
  p.bezier({t.SR, t.SR, {t.SR.x() - a25, t.SR.y()}, {t.SR.x() - a25, t.SR.y() + A}});
  t.HL = QPointF(t.SL.x() + a25, t.SL.y() + A);
  t.HR = QPointF(t.SR.x() - a25, t.SR.y() + A);
  const float construction[12] = {float(t.SL.x()), float(t.SL.y()), float(t.SR.x()), float(t.SR.y()),
                                  float(t.HL.x()), float(t.HL.y()), float(t.HR.x()), float(t.HR.y()),
                                  float(NL.x()),   float(t.yN),     float(NR.x()),   float(t.yN)};
  std::memcpy(BustConstructionPoints, construction, sizeof construction);
  if (frontKeys) {
    setKey10(8, t.HL.x(), t.HL.y());
    setKey10(9, t.SL.x(), t.SL.y());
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
    const double W = BustMeasures.ArmTwoSevenths, La = BustMeasures.ArmLength;
    const QPointF SL = t.SL, SR = t.SR, HL = t.HL, HR = t.HR;
    p.bezier({SL, {SL.x() - W / 2, SL.y() + W / 2}, {SL.x() - W / 2, SL.y() + W / 2}, {SL.x() - W / 2, SL.y() + La}});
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
  BustGuidePoints[0] = float(t.WL.x());
  BustGuidePoints[1] = float(t.WL.y());
  BustGuidePoints[2] = float(t.WR.x());
  BustGuidePoints[3] = float(t.WR.y());
  if (frontKeys) {
    setKey10(7, t.WL.x(), t.yW);
    BustKeyPoints.X[23] = BustKeyPoints.X[7];
    setKey10(4, t.WR.x(), t.yW);
    BustKeyPoints.X[22] = BustKeyPoints.X[4];
  }

  // Torso fill; an open outline lets it escape, and it is undone.
  plat::Canvas& c = p.canvas();
  c.brush().color = BustGrey;
  p.fill(t.WR.x() - 20, t.WR.y() - 20);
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
  double Th = 0, K = 0, Ka = 0, yK = 0, yA = 0, yR = 0;
};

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

void drawHips(Painter& p, const Scale& sc, const Torso& t, const TorsoValues& v, const BustViewInputs& in, float aH,
              float aW, const Legs& g) {
  const double cx = t.cx, yW = t.yW;
  const double B = hipCurveIndex(in) * (static_cast<double>(aH) - aW) * 0.25;
  const double hx = sc.px(BustMeasures.HipSixth - B);
  const double HD = BustMeasures.HipDepthPx;
  // Left hip.
  const double endL = in.legs ? cx - g.Th : cx - hx;
  p.bezier({t.WL, {cx - hx, yW + HD / 2}, {cx - hx, yW + HD / 2}, {endL, yW + HD}});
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
  const QPointF lo(cx - 2 * K - g, yK), ro(cx + 2 * K + g, yK);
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
    p.line(cx - g - 2 * K / 3, yK, cx - g - 4 * K / 3, yK);
    p.line(cx + g + K / 2 + Ka, yK, cx + g + 3 * K / 2 - Ka, yK);
    p.line(cx, yR, cx - g, yR - g);
    p.line(cx, yR, cx + g, yR - g);
  }
}

// The measures every torso view writes before it draws.
void storeTorsoMeasures(const Scale& sc, const TorsoValues& v, const BustViewInputs& in) {
  storeNeck(v.neck);
  BustMeasures.HipSixth = static_cast<float>(WholePart(v.hip) / 6.0);
  BustMeasures.WaistSixth = static_cast<float>(WholePart(v.waist) / 6.0);
  BustMeasures.ArmholeLength = static_cast<float>(sc.px(v.armhole));
  if (in.arms) {
    BustMeasures.ArmCircumference = static_cast<float>(sc.px(v.arm));
    BustMeasures.ArmTwoSevenths = static_cast<float>(BustMeasures.ArmCircumference / kPi);
    BustMeasures.ArmLength = static_cast<float>(sc.px(v.armLength));
  }
}

void clearConstruction() {
  std::fill(std::begin(BustConstructionPoints), std::end(BustConstructionPoints), 0.0f);
  std::fill(std::begin(BustGuidePoints), std::end(BustGuidePoints), 0.0f);
}

// The result of a view that drew: its area is what the next view whitens.
BustViewResult finished(const Painter& p, std::optional<QString> contourBasText) {
  BustDrawnArea = p.area;
  BustViewResult r;
  r.drawn = true;
  r.contourBasText = std::move(contourBasText);
  return r;
}

void setPen(plat::Canvas& c, const BustViewInputs& in) {
  c.pen().width = std::max(0, plat::strToInt(in.penWidth).value_or(0));
  c.pen().color = in.bustColor;
  c.pen().style = plat::PenStyle::Solid;
  c.pen().mode = plat::PenMode::Copy;
}

}  // namespace

// ---- Ellipse search ------------------------------------------------------------------

float ComputeEllipseAxis() {
  const long double circumference = NeckCircumferenceInput;
  float a = 1.0f;
  while (a < 120.0f) {
    const long double la = a;
    const long double p = std::sqrt((2 * la * 2 * la + la * la) * 0.5L) * 6.2831853L;
    if (p > circumference) break;
    a = static_cast<float>(la + 0.1L);
  }
  return a;
}

float EllipseAxisOf(float circumference) {
  NeckCircumferenceInput = circumference;
  return ComputeEllipseAxis();
}

void ReadBustPanelInputs(const BustPanel& panel, BustViewInputs& in) {
  for (int i = 0; i < BustEditCount; ++i) in.edits[i] = panel.text(static_cast<BustEdit>(i));
  in.arms = panel.armsChecked();
  in.hipCurve = panel.hipCurveIndex();
}

// ---- Front view -------------------------------------------------------------------------

BustViewResult DrawBustFrontView(plat::Canvas& image2, const BustViewInputs& in) {
  TorsoValues v;
  if (!readTorso(in, true, v)) return {};
  const Scale sc(in);
  const double cx = 330.0 * sc.z;

  image2.brush().style = plat::BrushStyle::Solid;
  image2.brush().color = plat::clWhite;
  setPen(image2, in);
  whitenBustImage(image2);
  Painter p(image2);

  clearConstruction();
  storeTorsoMeasures(sc, v, in);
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
  NeckCircleFactor = aH;
  const Legs g = legMeasures(sc, v, t.yW);
  drawHips(p, sc, t, v, in, aH, aW, g);

  if (in.legs) {
    drawLegs(p, t, g, true);
    const double K = g.K, Ka = g.Ka;
    setKey10(30, cx, g.yR);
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
    BustKeyPoints.X[i] += KeyPointShifts.X[i];
    BustKeyPoints.Y[i] += KeyPointShifts.Y[i];
  }
  copyKey(0, 1);
  KeyPointReference = BustKeyPoints;
  for (int i = 0; i < 120; ++i) {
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

  BustMeasures.HipDepthPx = static_cast<float>(sc.px(BustMeasures.BackHeight) / 2);
  const float aW = EllipseAxisOf(WholePart(v.waist));
  const float aH = EllipseAxisOf(WholePart(v.hip));
  const Legs g = legMeasures(sc, v, t.yW);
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

BustViewResult DrawBustProfileView(plat::Canvas& image2, const BustViewInputs& in) {
  TextReader read;
  const double waist = read(edit(in, BustEdit::Waist));
  const double hip = read(edit(in, BustEdit::Hip));
  const double arm = read(edit(in, BustEdit::Arm));
  const double armLength = in.arms ? read(edit(in, BustEdit::ArmLength)) : 0.0;
  double knee = 0, ankle = 0, waistKnee = 0, waistAnkle = 0;
  if (in.legs) {
    knee = read(edit(in, BustEdit::Knee));
    ankle = read(edit(in, BustEdit::Ankle));
    waistKnee = read(edit(in, BustEdit::WaistKnee));
    waistAnkle = read(edit(in, BustEdit::WaistAnkle));
  }
  if (!read.ok()) return {};

  const Scale sc(in);
  const double cx = std::max(in.imageWidth, 0) / 2;
  const double T = sc.T, P = sc.P, s = sc.s;
  const double r = BustMeasures.NeckRadiusPx * s;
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
  setKey(BustPoints, 1, cx, ((T + 9 * P) * s + (T + 11 * P) * s) / 2);
  setKey(BustSidePoints, 12, cx - r, (T + 9 * P) * s);

  // Back.
  float aW = EllipseAxisOf(WholePart(waist));
  ProfileNeckFactor = aW;
  const QPointF backCtl(cx - sc.px(aW) - sc.px(0.025 * BH), (T + 9 * P) * s + sc.px(BH / 4));
  const QPointF B(cx - sc.px(aW), BustGuidePoints[1]);
  p.bezier({{cx - r, (T + 9 * P) * s}, backCtl, backCtl, B});
  setKey(BustSidePoints, 11, backCtl.x(), backCtl.y());

  // Bust.
  const float aB = EllipseAxisOf(BustMeasures.BustCircumference);
  BustMeasures.BustSeventh = aB;
  const double bx = cx + 1.1 * sc.px(aB);
  const double by = (T + BustMeasures.NeckRadiusPx) * s + sc.px(BustMeasures.BustHeight);
  ProfileBustStart[0] = static_cast<float>(cx + r);
  ProfileBustStart[1] = static_cast<float>((T + 11 * P) * s);
  ProfileBustPointY = static_cast<float>(by);
  ProfileBustReach = static_cast<float>(bx * P * s);
  const QPointF upCtl(bx, by - 0.2 * sc.px(aB));
  p.bezier({{cx + r, (T + 11 * P) * s}, upCtl, upCtl, {bx, by}});
  setKey(BustPoints, 2, cx + r, (T + 11 * P) * s);
  aW = EllipseAxisOf(WholePart(waist));
  BustGuidePoints[2] = static_cast<float>(cx + sc.px(aW));
  const QPointF F(BustGuidePoints[2], BustGuidePoints[3]);
  const QPointF lowCtl(bx, by + 0.2 * sc.px(aB));
  p.bezier({{bx, by}, lowCtl, lowCtl, F});
  setKey(BustPoints, 6, bx, by);

  // Armhole seen from the side.
  BustMeasures.ArmCircumference = static_cast<float>(arm);
  BustMeasures.ArmTwoSevenths = static_cast<float>(sc.px(BustMeasures.ArmCircumference) / kPi);
  double W = BustMeasures.ArmTwoSevenths;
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
  const QPointF buttCtl(B.x() - sc.px(k * static_cast<double>(aH) / 4), B.y() + sc.px(BH / 4));
  p.bezier({B, buttCtl, buttCtl, {B.x(), B.y() + sc.px(BH / 2)}});
  const double belly = sc.px((4 - k) * (static_cast<double>(aH) - aW) / 4);
  const QPointF bellyCtl(F.x() + belly, F.y() + sc.px(BH / 3));
  const QPointF bellyEnd(F.x() + belly, F.y() + sc.px(BH / 2));
  p.bezier({F, bellyCtl, bellyCtl, bellyEnd});

  // Legs.
  if (in.legs) {
    const double K = sc.px(knee) / 6, Ka = sc.px(ankle) / 6;
    const double yK = F.y() + sc.px(waistKnee), yA = B.y() + sc.px(waistAnkle);
    const double HD = BustMeasures.HipDepthPx;
    const double Ym = (yK + B.y() - HD) / 2;
    p.bezier({{B.x(), B.y() + HD}, {B.x(), Ym}, {B.x() + (cx - K - B.x()) / 2, Ym}, {cx - K, yK}});
    const QPointF backAnkle(cx - Ka, yA), frontAnkle(cx + Ka, yA);
    p.bezier({{cx - K, yK}, backAnkle, backAnkle, backAnkle});
    const QPointF thighCtl(F.x() - (cx - K - B.x()) / 4, 0.75 * yK + 0.25 * (B.y() - HD));
    p.bezier({bellyEnd, thighCtl, thighCtl, {cx + K, yK}});
    p.line(cx + K, yK, cx + K / 2, yK);
    p.bezier({{cx + K, yK}, frontAnkle, frontAnkle, frontAnkle});
    p.line(cx + Ka, yA, cx - Ka, yA);
  }
  setKey(BustPoints, 7, F.x(), F.y());

  // Arm.
  if (in.arms) {
    BustMeasures.ArmCircumference = static_cast<float>(arm);
    W = sc.px(BustMeasures.ArmCircumference) / kPi;
    BustMeasures.ArmTwoSevenths = static_cast<float>(W);
    BustMeasures.ArmLength = static_cast<float>(sc.px(armLength));
    const double La = BustMeasures.ArmLength;
    const bool memo = ProjectModified == 0;
    const auto keep = [memo](int from, int to) {
      if (!memo) return;
      KeyPointMemo.X[to] = BustKeyPoints.X[from];
      KeyPointMemo.Y[to] = BustKeyPoints.Y[from];
    };
    p.line(cx - W / 2, Y1 + A / 2 - 2, cx - W / 2, Y5 + La - A);
    setKey10(6, cx - W / 2, Y1 + A / 2 - 2);
    keep(6, 6);
    p.line(cx + W / 2, Y1 + A / 2 - 2, cx + W / 2, Y5 + La - A);
    setKey10(4, cx + W / 2, Y5 + La - A);
    keep(4, 40);
    MouldAnchorE[0] = static_cast<float>(10 * cx);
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
  }

  // Arm fill, unless the moulding shown on the profile keeps its own.
  if (!(MouldProfileShown == 1 && ProfileMouldRedraw != 1)) {
    c.brush().color = BustGrey;
    p.fill(cx + W / 2 - 20, Y5 - A / 2);
  }

  // Waist line.
  c.pen().color = BustGrey;
  p.line(B.x(), B.y(), F.x(), F.y());
  c.pen().color = plat::clBlack;
  setKey(BustPoints, 8, cx, F.y());
  setKey(BustSidePoints, 9, B.x(), F.y());

  return finished(p, std::nullopt);
}

// ---- Points without drawing --------------------------------------------------------------

bool ComputeBustFrontPoints(const BustViewInputs& in) {
  TextReader read;
  const double armhole = read(in.patternArmhole) + read(in.patternArmholeEase);
  double arm = 0, armLength = 0;
  if (in.arms) {
    arm = read(in.patternArm);
    armLength = read(in.patternArmLength);
  }
  double thigh = 0, knee = 0, ankle = 0, waistKnee = 0, waistAnkle = 0, waistHip = 0;
  if (in.legs) {
    thigh = read(edit(in, BustEdit::Thigh));
    knee = read(edit(in, BustEdit::Knee));
    ankle = read(edit(in, BustEdit::Ankle));
    waistKnee = read(edit(in, BustEdit::WaistKnee));
    waistAnkle = read(edit(in, BustEdit::WaistAnkle));
    waistHip = read(edit(in, BustEdit::WaistHip));
  }
  if (!read.ok()) return false;

  const Scale sc(in);
  const double cx = std::max(in.imageWidth, 0) / 2;
  clearConstruction();
  const double r = BustMeasures.NeckRadiusPx * sc.s;
  const double yN = tr((sc.T + 10 * sc.P) * sc.s);
  const double theta = 21 * static_cast<double>(DegToRad);
  const double L = sc.px(BustMeasures.ShoulderWidth);
  const double dx = std::sin(theta) * L / std::tan(theta), dy = std::sin(theta) * L;
  const QPointF NL(tr(cx - r), yN), NR(tr(cx + r), yN);
  const QPointF SL(NL.x() - dx, NL.y() + dy), SR(NR.x() + dx, NR.y() + dy);
  setKey10(10, NL.x(), yN);
  setKey(BustKeyPoints, 17, BustKeyPoints.X[10] - 30.0f, 10.0 * (sc.T + 10 * sc.P) * sc.s);
  setKey10(9, SL.x(), SL.y());
  setKey10(1, NR.x(), yN);
  setKey10(2, SR.x(), SR.y());

  const double A = sc.px(armhole);
  const double a25 = sc.px(2.5);
  const QPointF HL(SL.x() + a25, SL.y() + A), HR(SR.x() - a25, SR.y() + A);
  const float construction[12] = {float(SL.x()), float(SL.y()), float(SR.x()), float(SR.y()),
                                  float(HL.x()), float(HL.y()), float(HR.x()), float(HR.y()),
                                  float(NL.x()), float(yN),     float(NR.x()), float(yN)};
  std::memcpy(BustConstructionPoints, construction, sizeof construction);
  setKey10(8, HL.x(), HL.y());
  copyKey(15, 9);
  copyKey(16, 8);
  setKey10(3, HR.x(), HR.y());
  copyKey(13, 2);
  copyKey(14, 3);
  if (in.arms) {
    BustMeasures.ArmCircumference = static_cast<float>(sc.px(arm));
    BustMeasures.ArmTwoSevenths = static_cast<float>(BustMeasures.ArmCircumference / kPi);
    BustMeasures.ArmLength = static_cast<float>(sc.px(armLength));
  }

  const double ws = sc.px(BustMeasures.WaistSixth);
  const double yW = yN + sc.px(BustMeasures.BackHeight);
  BustGuidePoints[0] = float(cx - ws);
  BustGuidePoints[1] = float(yW);
  BustGuidePoints[2] = float(cx + ws);
  BustGuidePoints[3] = float(yW);
  setKey10(7, cx - ws, yW);
  setKey10(4, cx + ws, yW);

  const double B = hipCurveIndex(in) * (static_cast<double>(NeckCircleFactor) - ProfileNeckFactor) * 0.25;
  const double hx = sc.px(BustMeasures.HipSixth - B);
  const double HD = BustMeasures.HipDepthPx;
  setKey10(18, cx + hx, yW + HD / 2);
  const double Th = sc.px(thigh) / 4;
  if (in.legs) {
    setKey10(27, cx + Th, yW + HD);
    const double K = sc.px(knee) / 6, Ka = sc.px(ankle) / 6;
    const double yK = yW + sc.px(waistKnee), yA = yW + sc.px(waistAnkle);
    const double xL = cx - ws / 2, xR = cx + ws / 2;
    setKey10(44, xL - K, yK);
    setKey10(42, xL - Ka, yA);
    setKey10(46, xL + K, yK);
    setKey10(40, xL + Ka, yA);
    setKey10(34, xR - K, yK);
    setKey10(38, xR - Ka, yA);
    setKey10(32, xR + K, yK);
    setKey10(36, xR + Ka, yA);
    setKey10(30, cx, yW + sc.px(waistHip));
  } else {
    setKey10(27, cx + BustMeasures.SixthOffsetPx, yW + SkirtHeight);
  }

  if (in.garmentType != GarmentLongTrousers) {
    for (int i = 0; i < 120; ++i) {
      BustKeyPoints.X[i] += KeyPointShifts.X[i];
      BustKeyPoints.Y[i] += KeyPointShifts.Y[i];
      KeyPointDelta.X[i] = BustKeyPoints.X[i] - KeyPointReference.X[i];
      KeyPointDelta.Y[i] = BustKeyPoints.Y[i] - KeyPointReference.Y[i];
    }
  }
  return true;
}

namespace {
// Profile key points 6, 4, 1, 2, 3, 5 from the arm values as they stand.
void storeProfileKeys(double cx) {
  const double W = BustMeasures.ArmTwoSevenths, A = BustMeasures.ArmholeLength, La = BustMeasures.ArmLength;
  const double Y1 = BustConstructionPoints[1], Y5 = BustConstructionPoints[5];
  setKey10(6, cx - W / 2, Y1 + A / 2 - 2);
  setKey10(4, cx + W / 2, Y5 + La - A);
  setKey(BustKeyPoints, 1, 10.0 * tr(cx - W / 2), 10.0 * tr(Y5 - A / 2));
  setKey10(2, cx, Y1);
  setKey(BustKeyPoints, 3, 10.0 * tr(cx + W / 2), 10.0 * tr(Y5 - A / 2));
  setKey10(5, cx - W / 2, Y5 + La - A);
}
}  // namespace

bool ComputeBustProfilePoints(const BustViewInputs& in) {
  TextReader read;
  const double arm = read(in.patternArm);
  double sleeveArm = 0, lowerArm = 0, armLength = 0;
  if (in.arms) {
    sleeveArm = read(in.sleeveArm) + read(in.sleeveArmEase);
    lowerArm = read(in.sleeveLowerArm) + read(in.sleeveLowerArmEase);
    armLength = read(in.sleeveArmLength) + read(in.sleeveArmLengthEase);
  }
  if (!read.ok()) return false;
  const Scale sc(in);
  clearKeys0to49();
  BustMeasures.BustSeventh = EllipseAxisOf(BustMeasures.BustCircumference);
  BustMeasures.ArmCircumference = static_cast<float>(sc.px(arm));
  BustMeasures.ArmTwoSevenths = static_cast<float>(BustMeasures.ArmCircumference / kPi);
  if (in.arms) {
    BustMeasures.ArmCircumference = static_cast<float>(sc.px(sleeveArm));
    BustMeasures.ArmTwoSevenths = static_cast<float>(BustMeasures.ArmCircumference / kPi);
    BustMeasures.LowerArmCircumference = static_cast<float>(sc.px(lowerArm));
    BustMeasures.LowerArmTwoSevenths = static_cast<float>(BustMeasures.LowerArmCircumference / kPi);
    BustMeasures.ArmLength = static_cast<float>(sc.px(armLength));
    storeProfileKeys(std::max(in.imageWidth, 0) / 2);
  }
  return true;
}

bool BuildBustBaseOutline(const BustViewInputs& in) {
  TextReader read;
  const double armLength = read(in.sleeveArmLength);
  if (!read.ok()) return false;
  const Scale sc(in);
  const double cx = std::max(in.imageWidth, 0) / 2;
  ProjectModified = 1;
  if (FigureTop == 0) FigureTop = 8;
  RedrawFromEntry = LineCount = RedoLimit = FigureTop;

  BustMeasures.ArmLength = static_cast<float>(sc.px(armLength));
  const double W = BustMeasures.ArmTwoSevenths, A = BustMeasures.ArmholeLength;
  const double Y5 = BustConstructionPoints[5];
  setKey10(4, cx + W / 2, Y5 + BustMeasures.ArmLength - A);
  setKey10(5, cx - W / 2, Y5 + BustMeasures.ArmLength - A);

  const TKeyPoints& k = BustKeyPoints;
  const float c1x = static_cast<float>(k.X[1] + 10 * W / 7.8), c1y = static_cast<float>(k.Y[1] - 10 * A * 5 / 12);
  const float c2x = static_cast<float>(k.X[3] - 10 * W / 7.8), c2y = static_cast<float>(k.Y[3] - 10 * A * 5 / 12);
  struct Row {
    int point, start;
    float cx, cy;
    int end;
    float line, curve;
  };
  // Control -1 takes the start key point's position.
  const Row rows[7] = {{1, 1, -1, -1, 1, 0, 1}, {2, 2, c1x, c1y, 2, 0, 1}, {3, 2, c2x, c2y, 3, 0, 1},
                       {4, 2, c2x, c2y, 3, 1, 0},  {4, 5, -1, -1, 5, 1, 0},   {5, 6, -1, -1, 6, 1, 0},
                       {6, 7, -1, -1, 7, 1, 0}};
  for (int e = 0; e < 7; ++e) {
    const Row& r = rows[e];
    FigureX[e] = k.X[r.point];
    FigureY[e] = k.Y[r.point];
    FigureCurveStartX[e] = k.X[r.start];
    FigureCurveStartY[e] = k.Y[r.start];
    const bool ownControl = r.cx != -1.0f || r.cy != -1.0f;
    FigureCurveControlX[e] = ownControl ? r.cx : k.X[r.start];
    FigureCurveControlY[e] = ownControl ? r.cy : k.Y[r.start];
    FigureCurveEndX[e] = k.X[r.end];
    FigureCurveEndY[e] = k.Y[r.end];
    FigureLineFlag[e] = r.line;
    FigureCurveFlag[e] = r.curve;
  }
  FigureX[7] = k.X[5];
  FigureY[7] = k.Y[5];
  return true;
}

// ---- Silhouette --------------------------------------------------------------------------------

namespace {
plat::Canvas& silhouette() { return BustCurvePicture(); }
}  // namespace

const plat::Canvas& BustCurveCanvas() { return silhouette(); }

bool DrawMannequinOverlay(const BustViewInputs& in, plat::Canvas* copyTracer) {
  TextReader read;
  const double arm = read(edit(in, BustEdit::Arm));
  if (!read.ok()) return false;
  const Scale sc(in);
  const QSize size = ImageSizeForZoom(CanvasWidth, CanvasHeight, sc.z);
  plat::Canvas& c = silhouette();
  if (c.width() != size.width() || c.height() != size.height()) c.setSize(size.width(), size.height());
  c.clear(plat::clWhite);
  c.pen() = plat::Pen{};
  c.brush() = plat::Brush{};
  if (copyTracer) {
    copyTracer->brush().style = plat::BrushStyle::Solid;
    copyTracer->brush().color = plat::clWhite;
    copyTracer->fillRect(0, 0, 6000, 6000);
  }

  const double cx = std::max(in.imageWidth, 0) / 2;
  const double T = sc.T, P = sc.P, s = sc.s;
  const double N = BustMeasures.NeckOffsetPx, WS = BustMeasures.WaistSixth, HS = BustMeasures.HipSixth;
  const double BH = BustMeasures.BackHeight, R = BustMeasures.NeckRadiusPx;
  const int k = hipCurveIndex(in);
  Painter p(c);
  p.line(cx - (N / 2 - 120) * s, T * s, cx + N / 2 * s, (T + R) * s);
  p.line(cx - (N / 2 - 120) * s, T * s, cx - N / 2 * s, (T + 9 * P) * s);
  p.line(cx + N / 2 * s, (T + R) * s, cx + N / 2 * s, (T + 12.5 * P) * s);
  const double waistY = BustGuidePoints[1];
  const QPointF backCtl(cx - sc.px(WS / 2) - sc.px(0.05 * BH), (T + 9 * P) * s + sc.px(BH / 4));
  p.bezier({{cx - N / 2 * s, (T + 9 * P) * s}, backCtl, backCtl, {cx - sc.px(WS / 2), waistY}});
  BustMeasures.BustSeventh = static_cast<float>(BustMeasures.BustCircumference / 9.0);
  const double seventh = BustMeasures.BustSeventh;
  const double bx = cx + 1.1 * sc.px(seventh);
  const double by = (T + R) * s + sc.px(BustMeasures.BustHeight);
  const QPointF upCtl(bx, by - 0.2 * sc.px(seventh));
  p.bezier({{cx + N / 2 * s, (T + 12.5 * P) * s}, upCtl, upCtl, {bx, by}});
  BustGuidePoints[2] = static_cast<float>(cx + 2.0 / 3.0 * sc.px(WS));
  const QPointF front(BustGuidePoints[2], BustGuidePoints[3]);
  const QPointF lowCtl(bx, by + 0.2 * sc.px(seventh));
  p.bezier({{bx, by}, lowCtl, lowCtl, front});
  BustMeasures.ArmCircumference = static_cast<float>(sc.px(arm));
  BustMeasures.ArmTwoSevenths = static_cast<float>(BustMeasures.ArmCircumference / kPi);
  if (!in.arms) {
    const double W = BustMeasures.ArmTwoSevenths, Y1 = BustConstructionPoints[1];
    p.ellipse(cx - W / 2, Y1, cx + W / 2, Y1 + BustMeasures.ArmholeLength);
  }
  const QPointF buttStart(cx - sc.px(WS / 2), waistY);
  const QPointF buttCtl(buttStart.x() - sc.px(k * (HS - WS) / 4), waistY + sc.px(BH / 4));
  p.bezier({buttStart, buttCtl, buttCtl, {buttStart.x(), waistY + sc.px(BH / 2)}});
  const QPointF frontCtl(front.x() - sc.px((4 - k) * (HS - WS) / 4), front.y() + sc.px(BH / 3));
  p.bezier({front, frontCtl, frontCtl, {frontCtl.x(), front.y() + sc.px(BH / 2)}});

  // Scans.
  TMouldProjection& m = MouldProjection;
  std::fill(m.ScanResult, m.ScanResult + 50, 0.0f);
  std::fill(m.LeftScanResult, m.LeftScanResult + 50, 0.0f);
  const auto black = [&c](int x, int y) { return c.pixel(x, y) == plat::clBlack; };
  const int lastColumn = std::max(in.imageWidth, 0) - 1;
  for (int i = 0; i < 50; ++i) {
    if (!(m.RightDistance[i] > -1.0f)) continue;
    const int row = m.EntryY[i] / 10;
    for (int col = tr(cx + 5); col <= lastColumn; ++col) {
      m.EdgeX[i] = 10 * col;
      if (black(col, row)) {
        m.ScanResult[i] = i == 0 ? m.RightDistance[i] : m.RightDistance[i] / 2 + m.ScanOffset[i];
        break;
      }
    }
  }
  for (int i = 0; i < 50; ++i) {
    if (!(m.LeftDistance[i] > 1.0f)) continue;
    const int row = m.EntryY[i] / 10;
    for (int col = tr(cx - 5); col >= 1; --col) {
      if (i < 20) m.EdgeX[i] = 10 * col;
      if (black(col, row)) {
        const float v = i == 9 ? m.LeftDistance[i] : m.LeftDistance[i] / 2 + m.ScanOffset[i];
        m.ScanResult[i] = v;
        m.LeftScanResult[i] = v;
        break;
      }
      m.EdgeX[i] = 10 * col;
    }
  }
  if (m.EdgeX[2] < m.EdgeX[3]) m.EdgeX[3] = m.EdgeX[2];
  return true;
}

namespace {
BustViewHost* viewHost = nullptr;
}  // namespace

void setBustViewHost(BustViewHost* host) { viewHost = host; }
BustViewHost* bustViewHost() { return viewHost; }

void DrawBustProfileView() {
  if (!viewHost) return;
  plat::Canvas* image2 = viewHost->bustImage();
  if (!image2) return;
  const BustViewResult r = DrawBustProfileView(*image2, viewHost->bustViewInputs());
  if (r.drawn) viewHost->bustImageChanged();
}


}  // namespace talven
