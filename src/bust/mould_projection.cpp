/*
 * Projects the moulded depths onto the bust's key points, draws the resulting outlines and answers
 * the mouse over their circles. Edge positions become distances in ComputeEdgeDistances;
 * ComputeProjectedPoints then takes the depths from them, places the points and fills
 * MouldMeasureTable, which the seeds and the back hover read later. ComputeFaceProjection also
 * moves BustPoints and leaves the scan and curve offsets in shared state. RaiseMouldedDepths and
 * DrawCorrectedProjection build on these values, so they must come after it. The hit tests share
 * DrawCursor as the memory of the last point hovered.
 */
#include "bust/mould_projection.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bust/bust_state.h"
#include "canvas/figure_model.h"

namespace talven {

namespace {

QPointF B(int n) { return {BustPoints.X[n], BustPoints.Y[n]}; }
QPointF S(int n) { return {BustSidePoints.X[n], BustSidePoints.Y[n]}; }
void setB(int n, QPointF p) {
  BustPoints.X[n] = static_cast<float>(p.x());
  BustPoints.Y[n] = static_cast<float>(p.y());
}

// Truncates toward zero like the other canvas coordinates: 12.9 gives 12, not 13.
int cut(double v) { return static_cast<int>(v); }

// Pen and brush take the same colour so that a circle shows no separate border; the canvas keeps
// this state after the call.
void paint(plat::Canvas& c, plat::TColor colour) {
  c.pen().color = colour;
  c.brush().color = colour;
  c.brush().style = plat::BrushStyle::Solid;
}

void line(plat::Canvas& c, QPointF a, QPointF b) {
  paint(c, MouldBlue);
  c.moveTo(cut(a.x()), cut(a.y()));
  c.lineTo(cut(b.x()), cut(b.y()));
}

// A four-point Bézier: start, the control point twice, end.
void curve(plat::Canvas& c, QPointF a, QPointF control, QPointF b) {
  paint(c, MouldBlue);
  const std::vector<QPoint> pts{QPoint(cut(a.x()), cut(a.y())), QPoint(cut(control.x()), cut(control.y())),
                                QPoint(cut(control.x()), cut(control.y())), QPoint(cut(b.x()), cut(b.y()))};
  c.polyBezier(pts);
}

void red(plat::Canvas& c, QPointF p, bool selected) {
  if (selected) DrawMouldCircle(c, p, MouldRed);
}

// The circle of S[11], drawn 5 pixels right of the point.
void shiftedCircle(plat::Canvas& c, QPointF p, plat::TColor colour) {
  paint(c, colour);
  c.ellipse(cut(p.x()), cut(p.y() - 5), cut(p.x() + 10), cut(p.y() + 5));
}

// A snapshot of the projection entries 0..3 taken for one call. k turns the distances ED, RR and
// RD into pixels, E and axis are already pixels, and Y is used from index 1.
struct Frame {
  int axis;
  float k;
  float ED[4], RR[4], RD[4];
  int E[4];
  float Y[5];
};

Frame frameOf(int imageWidth, int pixelsPerCm) {
  Frame f{};
  f.axis = imageWidth / 2;
  f.k = static_cast<float>(pixelsPerCm) / 10.0f;
  const TMouldProjection& p = MouldProjection;
  for (int i = 0; i < 4; ++i) {
    f.ED[i] = p.EdgeDistance[i];
    f.RR[i] = p.ScanResult[i];
    f.RD[i] = p.RightDistance[i];
    // Edge positions are held in tenths of a pixel, and the integer division drops the tenth: 3557
    // gives 355.
    f.E[i] = p.EdgeX[i] / 10;
  }
  // Key points are stored as ten times their screen position; Y[0] keeps the 0 of the
  // initialisation.
  for (int i = 1; i <= 4; ++i) f.Y[i] = BustKeyPoints.Y[i] * 0.1f;
  return f;
}

// d for entries 0..2: the nearer of the silhouette edge and the moulded
// depth (the depth when they are equal).
float depth(const Frame& f, int i) { return f.k * (f.ED[i] < f.RR[i] ? f.ED[i] : f.RR[i]); }

// The table outlives the call: FrontZoneSeed, DrawOpeningProjection and HitTestBackPoints read
// these pixels back, so a projection must have run before them. Half the armhole is half the drop
// between heights 2 and 3: 200 and 300 give 50.
void store(const Frame& f, float d0, float d1, float d2, float d3) {
  float* t = MouldMeasureTable;
  t[MouldDepthEntry] = d0;
  t[MouldDepthEntry + 1] = d1;
  t[MouldDepthEntry + 2] = d2;
  t[MouldDepthEntry + 3] = d3;
  for (int i = 0; i < 4; ++i) t[MouldHeightEntry + i] = f.Y[i + 1];
  t[MouldHalfArmholeEntry] = (f.Y[3] - f.Y[2]) * 0.5f;
}

// The curve offsets of the front projection from the profile points:
// w = B[4].x - B[3].x, u = ten thirteenths of w, v = a quarter of
// B[5].y - B[4].y.
struct CurveOffsets {
  float w, u, v;
};
// Reads BustPoints as they stand, so it has to run before a drawing moves points 3, 4 and 5. With
// heights 250 and 300 for points 4 and 5, v is 12.5.
CurveOffsets curveOffsets() {
  const float w = BustPoints.X[4] - BustPoints.X[3];
  return {w, static_cast<float>(w * 0.7692307692307692), (BustPoints.Y[5] - BustPoints.Y[4]) * 0.25f};
}

// The eight front points in `colour`, then the red ones of the selected
// projection.
void drawFrontCircles(plat::Canvas& c, plat::TColor colour, bool selected) {
  // These circles go down first; the callers repaint the remaining points in red as their lines
  // are drawn, so the red lies over the line ends.
  for (int n : {2, 6, 7, 1, 3, 4, 5, 8}) DrawMouldCircle(c, B(n), colour);
  for (int n : {2, 6, 7}) red(c, B(n), selected);
}

}  // namespace

// A scale of zero or less leaves the distances untouched, which also keeps the division below
// valid. Entries whose RightDistance is not above -1 or whose edge is not positive keep their
// earlier distance.
void ComputeEdgeDistances(int imageWidth, int pixelsPerCm, bool wholeCm) {
  if (pixelsPerCm <= 0) return;
  const int axis = imageWidth / 2;
  TMouldProjection& p = MouldProjection;
  for (int i = 0; i < 50; ++i) {
    if (!(p.RightDistance[i] > -1.0f) || p.EdgeX[i] <= 0) continue;
    // Both terms are in tenths of a pixel: an edge of 3550, an axis of 330 and a scale of 25 give
    // 250 / 25 = 10, which k = 2.5 turns back into 25 pixels.
    const float q = static_cast<float>(p.EdgeX[i] - axis * 10) / static_cast<float>(pixelsPerCm);
    // With wholeCm the fraction and the sign are dropped, -12.7 giving 12; otherwise an edge left
    // of the axis stays negative.
    p.EdgeDistance[i] = wholeCm ? static_cast<float>(std::abs(static_cast<int>(q))) : q;
  }
}

// Returns the projected points and, as a side effect, rewrites the depths, heights and half
// armhole in MouldMeasureTable; BustPoints are only read. With an edge at 355, k = 2.5, an edge
// distance of 10 and a scan result of 8, d0 is 20 and F1 lies at 335. Had the scan result been 12,
// the edge distance would win and F1 would fall on the axis, at 330.
MouldProjectedPoints ComputeProjectedPoints(int imageWidth, int pixelsPerCm, MouldSide side) {
  const Frame f = frameOf(imageWidth, pixelsPerCm);
  const float d0 = depth(f, 0), d1 = depth(f, 1);
  // The back takes the moulded depth even where the silhouette edge is nearer.
  const float d2 = side == MouldSide::Back ? f.k * f.RR[2] : depth(f, 2);
  // The last depth is half of RightDistance and is not compared with the edge.
  const float d3 = f.k * f.RD[3] * 0.5f;
  store(f, d0, d1, d2, d3);
  const float h = MouldMeasureTable[MouldHalfArmholeEntry];
  const float w = curveOffsets().w;
  MouldProjectedPoints out;
  out.F1 = QPointF(f.E[0] - d0, f.Y[1]);
  out.F3 = QPointF(f.E[1] - d1, f.Y[2]);
  // F4 keeps the horizontal gap between points 3 and 4 and sits halfway between the heights of F3
  // and F5.
  out.F4 = QPointF(out.F3.x() + w, f.Y[2] + h);
  out.F5 = QPointF(BustPoints.X[6] - d2, f.Y[3]);
  out.F8 = QPointF(BustPoints.X[7] - d3, f.Y[4]);
  return out;
}

// Rebuilds F1 from the edge and the table, then steps 20 right and 10 down, as DrawFaceProjection
// does for its own fill. The table must hold the depths of the projection on show.
QPoint FrontZoneSeed() {
  const float x = static_cast<float>(MouldProjection.EdgeX[0] / 10) - MouldMeasureTable[MouldDepthEntry];
  return {cut(x + 20), cut(MouldMeasureTable[MouldHeightEntry] + 10)};
}

QPoint BackZoneSeed() { return {cut(BustSidePoints.X[11] + 20), cut(BustSidePoints.Y[11] + 10)}; }

void DrawMouldCircle(plat::Canvas& c, QPointF p, plat::TColor colour) {
  paint(c, colour);
  c.ellipse(cut(p.x() - 5), cut(p.y() - 5), cut(p.x() + 5), cut(p.y() + 5));
}

void FillMouldZone(plat::Canvas& c, QPoint seed, int grey) {
  // A seed outside the canvas fills nothing; the test comes before the pixel is read.
  if (seed.x() < 0 || seed.y() < 0 || seed.x() >= c.width() || seed.y() >= c.height()) return;
  c.brush().style = plat::BrushStyle::Solid;
  c.brush().color = plat::rgb(grey, grey, grey);
  // The fill spreads over pixels of the seed's own colour and stops at any other, so the outline
  // must be closed and the seed must not fall on a line or circle.
  c.floodFill(seed.x(), seed.y(), c.pixel(seed.x(), seed.y()), plat::FillStyle::Surface);
}

// Draws the front and moves points 3, 4 and 5 of BustPoints to F3, F4 and F5. Repeating it with
// the same inputs gives the same places up to rounding, because F3 comes from the edge, F5 from
// point 6, and the gap between points 3 and 4 is kept.
void DrawFaceProjection(plat::Canvas& c, int imageWidth, int pixelsPerCm, bool selected) {
  drawFrontCircles(c, MouldInactiveGrey, selected);
  // The offsets are those of the profile points before they move.
  const CurveOffsets o = curveOffsets();
  const MouldProjectedPoints p = ComputeProjectedPoints(imageWidth, pixelsPerCm, MouldSide::Front);
  const Frame f = frameOf(imageWidth, pixelsPerCm);
  line(c, B(7), B(8));
  red(c, B(8), selected);
  // The signed pixel distance from the axis to F5, or 0 when the edge was the nearer.
  // ComputeFaceProjection writes a tenth of that distance into the same entries, so the last of
  // the two to run decides what RaiseMouldedDepths adds.
  MouldProjection.ScanOffset[2] = f.ED[2] >= f.RR[2] ? static_cast<float>(p.F5.x() - f.axis) : 0.0f;
  line(c, B(8), B(5));
  red(c, B(5), selected);
  MouldProjection.ScanOffset[1] = f.ED[1] >= f.RR[1] ? static_cast<float>(p.F3.x() - f.axis) : 0.0f;
  red(c, B(7), selected);
  red(c, B(4), selected);
  // The points move only now because the lines and red circles above mark their former places; the
  // line from point 1 to point 3 further down needs the new one.
  setB(3, p.F3);
  setB(4, p.F3);
  setB(5, p.F5);
  curve(c, p.F3, QPointF(p.F3.x() + o.u, p.F3.y() + o.v), p.F4);
  curve(c, p.F4, QPointF(p.F3.x() + o.u, p.F5.y() - o.v), p.F5);
  setB(4, p.F4);
  red(c, B(1), selected);
  line(c, B(1), B(2));
  line(c, B(1), B(3));
  // The fill comes last, once the lines and curves that bound it are drawn.
  FillMouldZone(c, QPoint(cut(p.F1.x() + 20), cut(p.F1.y() + 10)), MouldFillGrey);
}

// Draws the back from the points as they stand and moves none of them. The projection serves the
// red circles of F1 and F3 and fills the table that HitTestBackPoints reads, so it is needed even
// when nothing is selected.
void DrawBackProjection(plat::Canvas& c, int imageWidth, int pixelsPerCm, bool selected) {
  DrawMouldCircle(c, S(12), MouldInactiveGrey);
  shiftedCircle(c, S(11), MouldInactiveGrey);
  for (QPointF q : {S(10), S(9), B(1), B(3), B(5), B(8)}) DrawMouldCircle(c, q, MouldInactiveGrey);
  const CurveOffsets o = curveOffsets();
  const MouldProjectedPoints p = ComputeProjectedPoints(imageWidth, pixelsPerCm, MouldSide::Back);
  line(c, S(9), B(8));
  red(c, S(9), selected);
  red(c, B(8), selected);
  line(c, B(8), B(5));
  red(c, B(5), selected);
  red(c, p.F3, selected);
  red(c, S(10), selected);
  // Both curves meet at S[10], and u is subtracted here where the front adds it, so they bend to
  // the other side.
  curve(c, B(3), QPointF(B(3).x() - o.u, B(3).y() + o.v), S(10));
  curve(c, B(5), QPointF(B(5).x() - o.u, B(5).y() - o.v), S(10));
  red(c, p.F1, selected);
  line(c, B(1), B(3));
  line(c, B(1), S(12));
  red(c, S(12), selected);
  if (selected) shiftedCircle(c, S(11), MouldRed);
}

void DrawOpeningProjection(plat::Canvas& c, int imageWidth, int pixelsPerCm, bool selected) {
  drawFrontCircles(c, MouldInactiveGrey, selected);
  const CurveOffsets o = curveOffsets();
  const MouldProjectedPoints p = ComputeProjectedPoints(imageWidth, pixelsPerCm, MouldSide::Front);
  const Frame f = frameOf(imageWidth, pixelsPerCm);
  line(c, B(7), QPointF(f.E[3] - MouldMeasureTable[MouldDepthEntry + 3], f.Y[4]));
  red(c, p.F8, selected);
  line(c, B(8), p.F5);
  red(c, p.F5, selected);
  red(c, p.F3, selected);
  red(c, p.F4, selected);
  curve(c, p.F3, QPointF(p.F3.x() + o.u, p.F3.y() + o.v), p.F4);
  curve(c, p.F4, QPointF(p.F3.x() + o.u, p.F5.y() - o.v), p.F5);
  // Only the horizontal position of point 5 is kept; points 3 and 4 stay, and the drawing uses the
  // projected points directly.
  BustPoints.X[5] = static_cast<float>(p.F5.x());
  red(c, p.F1, selected);
  line(c, p.F1, p.F3);
  line(c, p.F1, B(2));
}

// Does the work of DrawFaceProjection without the fill, but with curve offsets cut to whole pixels
// and left in BustOffsetX, BustCurveOffsetU and BustOffsetY. DrawCorrectedProjection later draws
// its curves from the last two.
void ComputeFaceProjection(plat::Canvas& c, int imageWidth, int pixelsPerCm, bool selected) {
  drawFrontCircles(c, MouldInactiveGrey, selected);
  const CurveOffsets o = curveOffsets();
  BustOffsetX = static_cast<int>(o.w);
  // Ten thirteenths of the width taken in extended precision before the
  // truncation: a width of 13 gives 9, where a product rounded to float (or
  // double) reaches 10.
  BustCurveOffsetU = static_cast<int>(static_cast<long double>(o.w) * 0.7692307692307692L);
  BustOffsetY = static_cast<int>(o.v);
  const MouldProjectedPoints p = ComputeProjectedPoints(imageWidth, pixelsPerCm, MouldSide::Front);
  const Frame f = frameOf(imageWidth, pixelsPerCm);
  line(c, B(7), B(8));
  red(c, B(8), selected);
  // A tenth of the pixel distance from the axis: F5 at 350 with the axis at 330 gives 2.
  MouldProjection.ScanOffset[2] = f.ED[2] >= f.RR[2] ? static_cast<float>((p.F5.x() - f.axis) * 0.1) : 0.0f;
  line(c, B(8), B(5));
  red(c, B(5), selected);
  MouldProjection.ScanOffset[1] = f.ED[1] >= f.RR[1] ? static_cast<float>((p.F3.x() - f.axis) * 0.1) : 0.0f;
  red(c, B(7), selected);
  red(c, B(4), selected);
  const float h = MouldMeasureTable[MouldHalfArmholeEntry];
  // Uses the whole-pixel width instead of F4 from the projection: a gap of 13.6 places the point
  // 13 pixels from F3.
  const QPointF f4(p.F3.x() + BustOffsetX, f.Y[2] + h);
  setB(3, p.F3);
  setB(4, p.F3);
  setB(5, p.F5);
  curve(c, p.F3, QPointF(p.F3.x() + BustCurveOffsetU, p.F3.y() + BustOffsetY), f4);
  curve(c, f4, QPointF(p.F3.x() + BustCurveOffsetU, f.Y[3] - BustOffsetY), p.F5);
  setB(4, f4);
  red(c, B(1), selected);
  line(c, B(1), B(2));
  line(c, B(1), p.F3);
}

// Adds the offsets left by the last front projection: entries of the first list follow F3, those
// of the second follow F5. The sums are kept in place, so a second call adds the same offsets
// again.
void RaiseMouldedDepths() {
  TMouldProjection& p = MouldProjection;
  for (int i : {1, 8, 12, 14, 16}) p.ScanResult[i] += p.ScanOffset[1];
  for (int i : {2, 7, 13, 15}) p.ScanResult[i] += p.ScanOffset[2];
}

// Redraws the corrected front from points 3, 4 and 5 as ComputeFaceProjection moved them, without
// moving them again.
void DrawCorrectedProjection(plat::Canvas& c, int imageWidth, int pixelsPerCm, bool selected) {
  drawFrontCircles(c, MouldGreen, selected);
  // d1 and d2 are not recomputed: the table keeps the depths of the
  // correction, from which the projection combo and the back hover place
  // the circles at F3 and F5; only d0, d3 and the heights are taken again.
  const float d1 = MouldMeasureTable[MouldDepthEntry + 1];
  const float d2 = MouldMeasureTable[MouldDepthEntry + 2];
  // Called for the table alone; the returned points are not used. It overwrites d1 and d2 from the
  // current scan results, hence the restore that follows.
  ComputeProjectedPoints(imageWidth, pixelsPerCm, MouldSide::Front);
  MouldMeasureTable[MouldDepthEntry + 1] = d1;
  MouldMeasureTable[MouldDepthEntry + 2] = d2;
  line(c, B(7), B(8));
  red(c, B(8), selected);
  line(c, B(8), B(5));
  red(c, B(5), selected);
  red(c, B(7), selected);
  red(c, B(4), selected);
  curve(c, B(3), QPointF(B(3).x() + BustCurveOffsetU, B(3).y() + BustOffsetY), B(4));
  curve(c, B(4), QPointF(B(3).x() + BustCurveOffsetU, B(5).y() - BustOffsetY), B(5));
  red(c, B(1), selected);
  line(c, B(1), B(2));
  line(c, B(1), B(3));
}

// The test covers the square around the circle, its borders excluded: a point at 100 is hit from
// 96 to 104.
bool MouldPointHit(QPointF p, int x, int y) {
  return p.x() - 5 < x && x < p.x() + 5 && p.y() - 5 < y && y < p.y() + 5;
}

MouldPointInfo EmptyProjectionPointInfo() {
  return {QStringLiteral("Point : "), QStringLiteral("Point sur la mesure -> "),
          QStringLiteral("Longueur / Circonférence -> ")};
}

// Codes 1 to 8 are indices in BustPoints and 9 to 12 indices in BustSidePoints, as the hit tests
// pass them. The edit texts are inserted as typed, without conversion; an unknown code gives no
// text.
std::optional<MouldPointInfo> ProjectionPointInfo(int code, const std::array<QString, BustEditCount>& e) {
  auto ed = [&e](BustEdit which) { return e[static_cast<int>(which)]; };
  switch (code) {
    case 1:
    case 2:
      return MouldPointInfo{QStringLiteral("Point : P9/P16"), QStringLiteral("Mesure -> Tour de cou"),
                            "Longueur / Circonférence -> " + ed(BustEdit::Neck) + " cm"};
    case 3:
      return MouldPointInfo{QStringLiteral("Point : P14"), QStringLiteral("Mesure -> Largeur d'épaule"),
                            "Largeur -> " + ed(BustEdit::Shoulder) + " cm"};
    case 4:
    case 5:
      return MouldPointInfo{QStringLiteral("Point : P14/P15"), QStringLiteral("Mesure -> Longueur d'emmenchure"),
                            "Largeur -> " + ed(BustEdit::Armhole) + " cm"};
    case 6:
      return MouldPointInfo{QStringLiteral("Point : P.."), QStringLiteral("Mesure -> Hauteur et tour de poitrine"),
                            "Hauteur / Circonférence -> " + ed(BustEdit::BustHeight) + " cm | " +
                                ed(BustEdit::Bust) + " cm"};
    case 7:
    case 8:
    case 9:
      return MouldPointInfo{QStringLiteral("Point : P6"), QStringLiteral("Mesure -> tour de taille"),
                            "Longueur / Circonférence -> " + ed(BustEdit::Waist) + " cm"};
    case 10:
      return MouldPointInfo{QStringLiteral("Point : P12/P13"), QStringLiteral("Mesure -> Longueur d'emmenchure"),
                            "Longueur -> " + ed(BustEdit::Armhole) + " cm"};
    case 11:
      return MouldPointInfo{QStringLiteral("Point : P12/P13"), QStringLiteral("Mesure -> Courbure dos"),
                            QStringLiteral("Longueur -> ...cm")};
    case 12:
      return MouldPointInfo{QStringLiteral("Point : P0/P3"), QStringLiteral("Mesure -> Hauteur dos"),
                            "Longueur -> " + ed(BustEdit::BackHeight) + "...cm"};
    default: return std::nullopt;
  }
}

namespace {

struct HoverPoint {
  QPointF p;
  int code;
  bool shifted;
};

// Repaints every listed circle on each call, highlighted when hit and red otherwise. DrawCursor
// keeps the last code hit after the mouse leaves, so that point then yields the blank text until
// another is hit. Where circles overlap, the later one in the list sets both the text and
// DrawCursor.
std::optional<MouldPointInfo> hover(plat::Canvas& c, int x, int y, plat::TColor highlight,
                                    const std::vector<HoverPoint>& points,
                                    const std::array<QString, BustEditCount>& edits) {
  std::optional<MouldPointInfo> shown;
  for (const HoverPoint& h : points) {
    auto circle = [&](plat::TColor colour) {
      if (h.shifted) shiftedCircle(c, h.p, colour);
      else DrawMouldCircle(c, h.p, colour);
    };
    if (MouldPointHit(h.p, x, y)) {
      circle(highlight);
      DrawCursor = h.code;
      if (auto info = ProjectionPointInfo(h.code, edits)) shown = info;
    } else {
      circle(MouldRed);
      if (DrawCursor == h.code) shown = EmptyProjectionPointInfo();
    }
  }
  return shown;
}

}  // namespace

std::optional<MouldPointInfo> HitTestFacePoints(plat::Canvas& c, int x, int y, plat::TColor highlight,
                                                const std::array<QString, BustEditCount>& edits) {
  std::vector<HoverPoint> points;
  for (int n = 1; n <= 8; ++n) points.push_back({B(n), n, false});
  return hover(c, x, y, highlight, points, edits);
}

std::optional<MouldPointInfo> HitTestBackPoints(plat::Canvas& c, int x, int y, plat::TColor highlight,
                                                const std::array<QString, BustEditCount>& edits) {
  const float* t = MouldMeasureTable;
  // Puts back the grey circles of F3 and F5 from the edge, point 6 and the table before the hover
  // circles are painted over them.
  DrawMouldCircle(c, QPointF(MouldProjection.EdgeX[1] / 10 - t[MouldDepthEntry + 1], t[MouldHeightEntry + 1]),
                  MouldInactiveGrey);
  DrawMouldCircle(c, QPointF(BustPoints.X[6] - t[MouldDepthEntry + 2], t[MouldHeightEntry + 2]), MouldInactiveGrey);
  const std::vector<HoverPoint> points{{B(1), 1, false},  {S(12), 12, false}, {S(11), 11, true},
                                       {S(9), 9, false},  {B(8), 8, false},   {B(5), 5, false},
                                       {B(3), 3, false},  {S(10), 10, false}};
  // The blank text that hover gives for a point just left is replaced below by that point's own
  // text. DrawCursor is shared with the front, so a code hovered there also shows here until a
  // back point is hit.
  std::optional<MouldPointInfo> shown = hover(c, x, y, highlight, points, edits);
  // The back labels keep showing the last point hovered.
  if (auto last = ProjectionPointInfo(DrawCursor, edits)) shown = last;
  return shown;
}

}  // namespace talven
