#include "blocks/surface_fill.h"

#include <QPoint>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <queue>
#include <unordered_set>
#include <utility>
#include <vector>

#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "platform/numbers.h"
#include "platform/whole_numbers.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

constexpr double Pi = 3.14159265358979323846;

int T(double v) { return plat::truncToInt(v); }
double KX(int n) { return BustKeyPoints.X[n]; }
double KY(int n) { return BustKeyPoints.Y[n]; }

class Filler {
 public:
  Filler(plat::Canvas& c, int zoom) : c_(c), zoom_(zoom) {}

  // Key points are model units: on the drawing they lie at model x zoom /
  // 10, where the figure is drawn (at zoom 1 the tenth of the model value).
  double px(double model) const { return model * zoom_ / 10; }

  // A pixel outside the image reads as white.
  plat::TColor read(int x, int y) const {
    if (x < 0 || y < 0 || x >= c_.width() || y >= c_.height()) return plat::clWhite;
    return c_.pixel(x, y);
  }
  // Brush `colour`, then every pixel joined to (x, y) of the colour read
  // there takes it; a point outside the image fills nothing.
  void fill(double x, double y, plat::TColor colour) {
    c_.brush().color = colour;
    c_.brush().style = plat::BrushStyle::Solid;
    const int px = T(x), py = T(y);
    c_.floodFill(px, py, read(px, py), plat::FillStyle::Surface);
  }
  // The test fill from (x, y): true when it stayed inside (the marker
  // outside every outline did not take the test colour). When a short search
  // from (x, y) reaches the marker, the test fill would spread over the
  // whole outside only for the whitening to take it back: the surface is
  // made white at once (nothing to do when it is white already).
  bool closed(double x, double y) {
    const int px = T(x), py = T(y);
    const plat::TColor c = read(px, py);
    if (insideImage(px, py) && c != ClosedTestColour && ReachesMarker(px, py, c)) {
      whitenOutside();
      return false;
    }
    fill(x, y, ClosedTestColour);
    return read(OutsideMarker, OutsideMarker) != ClosedTestColour;
  }
  // A white fill at the marker; filling white over white changes nothing.
  void whitenOutside() {
    if (read(OutsideMarker, OutsideMarker) == plat::clWhite) {
      c_.brush().color = plat::clWhite;
      c_.brush().style = plat::BrushStyle::Solid;
      return;
    }
    fill(OutsideMarker, OutsideMarker, plat::clWhite);
  }
  void paint(plat::TColor colour) {
    c_.brush().color = colour;
    c_.brush().style = plat::BrushStyle::Solid;
    c_.pen().color = colour;
  }
  void bezier(QPointF a, QPointF b, QPointF c, QPointF d) {
    const QPoint pts[4] = {QPoint(T(a.x()), T(a.y())), QPoint(T(b.x()), T(b.y())), QPoint(T(c.x()), T(c.y())),
                           QPoint(T(d.x()), T(d.y()))};
    c_.polyBezier(pts, 4);
  }
  void line(double x0, double y0, double x1, double y1) {
    c_.moveTo(T(x0), T(y0));
    c_.lineTo(T(x1), T(y1));
  }
  plat::Canvas& canvas() { return c_; }

 private:
  bool insideImage(int x, int y) const { return x >= 0 && y >= 0 && x < c_.width() && y < c_.height(); }

  // A search through the pixels of colour `c` joined to (x, y), always
  // stepping to the one nearest the marker; true when it reaches the
  // marker within a few times the distance to it. False says nothing.
  bool ReachesMarker(int x, int y, plat::TColor c) const {
    constexpr int m = OutsideMarker;
    if (read(m, m) != c) return false;
    auto distance = [](int px, int py) { return std::abs(px - m) + std::abs(py - m); };
    const long budget = 4L * distance(x, y) + 4096;
    using Step = std::pair<int, std::int64_t>;  // distance, packed position
    std::priority_queue<Step, std::vector<Step>, std::greater<Step>> open;
    std::unordered_set<std::int64_t> seen;
    auto pack = [](int px, int py) { return (static_cast<std::int64_t>(py) << 32) | static_cast<std::uint32_t>(px); };
    open.emplace(distance(x, y), pack(x, y));
    seen.insert(pack(x, y));
    while (!open.empty() && static_cast<long>(seen.size()) < budget) {
      const std::int64_t at = open.top().second;
      open.pop();
      const int px = static_cast<int>(static_cast<std::uint32_t>(at)), py = static_cast<int>(at >> 32);
      if (px == m && py == m) return true;
      const int next[4][2] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
      for (const auto& n : next) {
        if (!insideImage(n[0], n[1]) || c_.pixel(n[0], n[1]) != c) continue;
        if (seen.insert(pack(n[0], n[1])).second) open.emplace(distance(n[0], n[1]), pack(n[0], n[1]));
      }
    }
    return false;
  }

  plat::Canvas& c_;
  int zoom_;
};

// The two arms of the front and back views, from the shoulder points.
void FillArms(Filler& f, const SurfaceFillInput& in, double armC, double armL) {
  const int z = in.zoom;
  const double scale = PixelsPerCm * 0.1 * z;
  const double c = armC * scale;
  BustMeasures.ArmCircumference = static_cast<float>(c);
  const double d = c / Pi;
  BustMeasures.ArmTwoSevenths = static_cast<float>(d);
  const double r = c / (2 * Pi);
  const double s9 = std::fabs(std::trunc(KeyPointShifts.X[9]));
  const double s2 = std::fabs(std::trunc(KeyPointShifts.X[2]));
  const QPointF p1(f.px(KX(9) - s9), f.px(KY(9))), p2(f.px(KX(2) + s2), f.px(KY(2)));
  const QPointF p3(f.px(KX(8) - s9), f.px(KY(8))), p4(f.px(KX(3) + s2), f.px(KY(3)));
  const QPointF pairs[4] = {p1, p2, p3, p4};
  for (int k = 0; k < 4; ++k) {
    BustConstructionPoints[2 * k] = static_cast<float>(pairs[k].x());
    BustConstructionPoints[2 * k + 1] = static_cast<float>(pairs[k].y());
  }
  const double lw = armL * scale;
  BustMeasures.ArmLength = static_cast<float>(lw);
  const double a = BustMeasures.ArmholeLength;

  if (f.closed(p1.x(), p1.y() + 20)) {
    f.paint(in.armColour);
    f.fill(p1.x(), p1.y() + 20, in.armColour);
  } else {
    f.whitenOutside();
  }
  using P = QPointF;
  f.bezier(p1, P(p1.x() - r, p1.y() + r), P(p1.x() - r, p1.y() + r), P(p1.x() - r, p1.y() + lw));
  f.bezier(p3, P(p3.x(), p3.y() + d), P(p3.x(), p3.y() + d), P(p3.x(), p3.y() + lw - a));
  f.bezier(P(p1.x() - r, p1.y() + lw), P(p1.x() - r, p1.y() + lw + 10), P(p1.x() - r, p1.y() + lw),
           P(p3.x(), p3.y() + lw - a));
  f.bezier(p2, P(p2.x() + r, p2.y() + r), P(p2.x() + r, p2.y() + r), P(p2.x() + r, p2.y() + lw));
  f.bezier(p4, P(p4.x(), p4.y() + d), P(p4.x(), p4.y() + d), P(p4.x(), p4.y() + lw - a));
  f.bezier(P(p2.x() + r, p2.y() + lw), P(p2.x() + r, p2.y() + lw + 10), P(p2.x() + r, p2.y() + lw),
           P(p4.x(), p4.y() + lw - a));
  f.fill(p1.x(), p1.y() + 20, in.armColour);
  f.fill(p2.x(), p2.y() + 30, in.armColour);
}

// The sleeve tube of the profile view with its cap, and the anchors of the
// sleeve's moulding.
void SleeveTube(Filler& f, const SurfaceFillInput& in, double armC, double armL) {
  const double scale = PixelsPerCm * 0.1 * in.zoom;
  BustMeasures.ArmCircumference = static_cast<float>(armC);
  const double d = armC * scale / Pi;
  BustMeasures.ArmTwoSevenths = static_cast<float>(d);
  const double lw = armL * scale;
  BustMeasures.ArmLength = static_cast<float>(lw);
  const double a = BustMeasures.ArmholeLength;
  const double ya = BustConstructionPoints[1], yc = BustConstructionPoints[5];
  const double hw = static_cast<double>(in.bustImageWidth / 2);
  const double left = hw - d / 2, right = hw + d / 2, bottom = yc + lw - a;

  f.line(left, a / 2 + ya - 2, left, bottom);
  f.line(right, a / 2 + ya - 2, right, bottom);
  plat::Canvas& c = f.canvas();
  c.setArcDirection(plat::ArcDirection::CounterClockwise);
  c.arc(T(left), T(ya), T(right), T(yc), T(right), T(yc - a / 2), T(left), T(yc - a / 2));
  f.line(left, bottom, right, bottom);

  auto anchor = [](float* at, double x, double y) {
    at[0] = static_cast<float>(x);
    at[1] = static_cast<float>(y);
  };
  anchor(MouldAnchorA, hw * 10, ya * 10);
  anchor(MouldAnchorB, left * 10, (yc - a / 2) * 10);
  anchor(MouldAnchorC, right * 10, (yc - a / 2) * 10);
  anchor(MouldAnchorD, hw * 10, yc * 10);
  anchor(MouldAnchorE, hw * 10, KY(4));

  auto memo = [](int to, int from) {
    KeyPointMemo.X[to] = BustKeyPoints.X[from];
    KeyPointMemo.Y[to] = BustKeyPoints.Y[from];
  };
  memo(1, 1);
  if (ProjectModified == 0) {
    for (int k : {2, 3, 5, 6}) memo(k, k);
    memo(40, 4);
    BustMeasures.SpareArmCircumference = static_cast<float>(armC);
    BustMeasures.SpareArmLength = static_cast<float>(lw);
  }
  f.fill(f.px(KX(6)) + 10, f.px(KY(6)) + 10, in.armColour);
}

}  // namespace

QString OpenOutlineText(int language) {
  if (language == 0)
    return QStringLiteral(
        "Le tracé en cours n'est pas un tracé fermé, veuillez supprimer les espaces éventuels en corrigent les "
        "liaisons");
  if (language == 1)
    return QStringLiteral("The current path is not a closed path, please remove any spaces by correcting the links");
  return {};
}

SurfaceFillOutcome FillFigureSurfaces(plat::Canvas& image1, const SurfaceFillInput& in) {
  SurfaceFillOutcome out;
  if (MouldedMode == 1) return out;
  const int z = in.zoom > 0 ? in.zoom : 1;
  Filler f(image1, z);
  const int t = in.type;
  const std::optional<double> armC = plat::strToFloat(in.armCircumference);
  const std::optional<double> armL = plat::strToFloat(in.armLength);
  const bool armMeasures = armC && armL;

  image1.pen().color = PointDotColour;
  image1.brush().color = PointDotColour;
  image1.brush().style = plat::BrushStyle::Solid;
  for (DrawCursor = 0; DrawCursor < FigureScanTop(); ++DrawCursor) {
    const double x = static_cast<double>(FigureX[DrawCursor]) * z / 10;
    const double y = static_cast<double>(FigureY[DrawCursor]) * z / 10;
    image1.ellipse(T(x - 5), T(y - 5), T(x + 5), T(y + 5));
  }

  auto open = [&] {
    f.whitenOutside();
    out.openOutline = true;
    out.message = OpenOutlineText(LanguageIndex);
    return out;
  };

  bool secondFills = true;
  if (BustFrontView == 1 || BustBackView == 1) {
    for (int e : {4, 5}) {
      FigureX[e] = FigureY[e] = 0.0f;
      FigureLineFlag[e] = 1.0f;
      FigureCurveFlag[e] = 0.0f;
    }
    if (!IsBodiceType(t)) {
      const double sx = f.px(KX(4)) - 30, sy = f.px(KY(4)) + 30;
      if (!f.closed(sx, sy)) return open();
      f.paint(in.lowerColour);
      f.fill(sx, sy, in.lowerColour);
    } else {
      const double sx = f.px(KX(4)) - 30, sy = f.px(KY(4)) - 30;
      if (!f.closed(sx, sy)) return open();
      f.paint(in.lowerColour);
      f.fill(sx, sy, in.lowerColour);
      if (t != gtFittedTShirts && BustBackView != 1) f.fill(sx, sy, in.upperColour);
      f.fill(f.px(KX(7)) + 30, f.px(KY(7)) - 30, in.upperColour);
      if (t == gtFittedDress) f.fill(f.px(KX(7)) + 30, f.px(KY(7)) + 80, in.lowerColour);
      if (in.withArm && armMeasures) FillArms(f, in, *armC, *armL);
      secondFills = false;
    }
  }
  if (secondFills) {
    if (t == gtShortSkirt) {
      f.fill(f.px(KX(7)) + 30, f.px(KY(7)) + 30, in.lowerColour);
    } else if (IsTrousersType(t)) {
      f.fill(f.px(KX(4)) - 50, f.px(KY(4)) + 50, in.lowerColour);
      f.fill(f.px(KX(7)) + 50, f.px(KY(7)) + 50, in.lowerColour);
    }
  }
  if (BustProfileView == 1 && in.withArm && armMeasures) SleeveTube(f, in, *armC, *armL);
  if (f.read(OutsideMarker, OutsideMarker) != plat::clWhite) f.whitenOutside();
  return out;
}

}  // namespace talven
