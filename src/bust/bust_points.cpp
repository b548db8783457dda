/*
 * Turns the bust measurements into key points, construction points and guide points, builds a base
 * outline from them, and draws a silhouette that is then scanned for its edges. The functions work
 * through shared state: the front points store the shoulder, underarm and waist positions that the
 * profile points, the outline and the silhouette read later, so those must be in place first. The
 * four calculating functions parse their texts before changing shared values and return false if a
 * text cannot be read. Key points are held in tenths of a pixel, while the construction and guide
 * points are in pixels.
 */
#include "bust/bust_views.h"

#include "bust/bust_view_parts.h"

namespace talven {

using namespace bust_view_parts;

// ---- Points without drawing --------------------------------------------------------------

bool ComputeBustFrontPoints(const BustViewInputs& in) {
  TextReader read;
  const double armhole = read(in.patternArmhole) + read(in.patternArmholeEase);
  double arm = 0, armLength = 0;
  // Arm and leg texts are read only when that part is wanted, so an unreadable entry for an unused
  // part does not stop the calculation.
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
  // Integer division: a width of 801 gives a centre of 400, and a negative width counts as zero.
  const double cx = std::max(in.imageWidth, 0) / 2;
  clearConstruction();
  const double r = BustMeasures.NeckRadiusPx * sc.s;
  const double yN = tr((sc.T + 10 * sc.P) * sc.s);
  const double theta = 21 * static_cast<double>(DegToRad);
  const double L = sc.px(BustMeasures.ShoulderWidth);
  // sin/tan equals cos, so the shoulder line keeps its length L along the slope: at 21 degrees, L
  // = 100 gives dx of about 93.4 and dy of about 35.8.
  const double dx = std::sin(theta) * L / std::tan(theta), dy = std::sin(theta) * L;
  const QPointF NL(tr(cx - r), yN), NR(tr(cx + r), yN);
  const QPointF SL(NL.x() - dx, NL.y() + dy), SR(NR.x() + dx, NR.y() + dy);
  setKey10(10, NL.x(), yN);
  // Reads point 10 back, so it must follow the line that sets it. The 30 is in tenths, which
  // places point 17 three pixels to the left.
  setKey(BustKeyPoints, 17, BustKeyPoints.X[10] - 30.0f, 10.0 * (sc.T + 10 * sc.P) * sc.s);
  setKey10(9, SL.x(), SL.y());
  setKey10(1, NR.x(), yN);
  setKey10(2, SR.x(), SR.y());

  const double A = sc.px(armhole);
  const double a25 = sc.px(2.5);
  const QPointF HL(SL.x() + a25, SL.y() + A), HR(SR.x() - a25, SR.y() + A);
  // The order matters to later readers: index 1 is the left shoulder's y and index 5 the left
  // underarm's y, which lies A pixels lower. The block is copied as raw bytes, so the target must
  // hold at least twelve floats in this layout.
  const float construction[12] = {float(SL.x()), float(SL.y()), float(SR.x()), float(SR.y()),
                                  float(HL.x()), float(HL.y()), float(HR.x()), float(HR.y()),
                                  float(NL.x()), float(yN),     float(NR.x()), float(yN)};
  std::memcpy(BustConstructionPoints, construction, sizeof construction);
  setKey10(8, HL.x(), HL.y());
  // Points 15, 16, 13 and 14 double points 9, 8, 2 and 3, so each copy has to come after its
  // source is set.
  copyKey(15, 9);
  copyKey(16, 8);
  setKey10(3, HR.x(), HR.y());
  copyKey(13, 2);
  copyKey(14, 3);
  if (in.arms) {
    BustMeasures.ArmCircumference = static_cast<float>(sc.px(arm));
    // Circumference over pi, which is the arm's diameter: 314 pixels give about 100. The profile
    // code uses it as the arm's width.
    BustMeasures.ArmTwoSevenths = static_cast<float>(BustMeasures.ArmCircumference / kPi);
    BustMeasures.ArmLength = static_cast<float>(sc.px(armLength));
  }

  const double ws = sc.px(BustMeasures.WaistSixth);
  const double yW = yN + sc.px(BustMeasures.BackHeight);
  // Left and right waist ends as x, y pairs. DrawMannequinOverlay takes its waist height from
  // index 1 and later replaces index 2 with a narrower value.
  BustGuidePoints[0] = float(cx - ws);
  BustGuidePoints[1] = float(yW);
  BustGuidePoints[2] = float(cx + ws);
  BustGuidePoints[3] = float(yW);
  setKey10(7, cx - ws, yW);
  setKey10(4, cx + ws, yW);

  // Each step of the hip curve index shifts the hip measure by a quarter of the difference between
  // the two factors; index 0 leaves HipSixth unchanged.
  const double B = hipCurveIndex(in) * (static_cast<double>(NeckCircleFactor) - ProfileNeckFactor) * 0.25;
  const double hx = sc.px(BustMeasures.HipSixth - B);
  const double HD = BustMeasures.HipDepthPx;
  setKey10(18, cx + hx, yW + HD / 2);
  const double Th = sc.px(thigh) / 4;
  if (in.legs) {
    setKey10(27, cx + Th, yW + HD);
    const double K = sc.px(knee) / 6, Ka = sc.px(ankle) / 6;
    const double yK = yW + sc.px(waistKnee), yA = yW + sc.px(waistAnkle);
    // The leg axes lie halfway between the centre and the waist ends: with ws = 40 they are 20
    // pixels either side of cx. Knee and ankle points then spread evenly about their axis.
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

  // Runs after the points are stored, because the shifts are added in place. A point at 1000 with
  // a shift of 20 and a reference of 990 ends at 1020 with a delta of 30. The points assigned
  // above start afresh on every call, so shifts do not pile up on them. Long trousers skip this
  // and leave KeyPointDelta as it was.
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
  // W is the arm's diameter. The heights come from the front view's construction points, so these
  // must already be stored. With Y5 = 180, La = 240 and A = 80, points 4 and 5 land at height 340.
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
  // The sleeve values, ease included, replace the arm values just stored: an arm of 30 with an
  // ease of 4 counts as 34. storeProfileKeys reads these fields, so it comes last; without arms it
  // is not called.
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
  // An empty figure gets a top of 8; a figure that already has one keeps it. The line, redraw and
  // redo counters are then brought level with it.
  if (FigureTop == 0) FigureTop = 8;
  RedrawFromEntry = LineCount = RedoLimit = FigureTop;

  // The arm length is taken here without its ease, so points 4 and 5 are set again from it. Points
  // 1, 2, 3 and 6 and the arm width are used as they stand.
  BustMeasures.ArmLength = static_cast<float>(sc.px(armLength));
  const double W = BustMeasures.ArmTwoSevenths, A = BustMeasures.ArmholeLength;
  const double Y5 = BustConstructionPoints[5];
  setKey10(4, cx + W / 2, Y5 + BustMeasures.ArmLength - A);
  setKey10(5, cx - W / 2, Y5 + BustMeasures.ArmLength - A);

  const TKeyPoints& k = BustKeyPoints;
  // The factor 10 turns pixels into the tenths used by key points. With W = 78 and A = 120, the
  // controls lie 100 tenths inwards and 500 tenths above points 1 and 3.
  const float c1x = static_cast<float>(k.X[1] + 10 * W / 7.8), c1y = static_cast<float>(k.Y[1] - 10 * A * 5 / 12);
  const float c2x = static_cast<float>(k.X[3] - 10 * W / 7.8), c2y = static_cast<float>(k.Y[3] - 10 * A * 5 / 12);
  struct Row {
    // point, start and end are key point numbers; cx and cy are coordinates already in tenths. In
    // the table the first three rows carry the curve flag and the last four the line flag.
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
    // Only the pair -1, -1 means no control of its own; one coordinate at -1 still counts as a
    // real position.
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
  // The scans below look for exactly clBlack, so strokes or pen settings left from an earlier
  // drawing would be taken for edges or hide them.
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
  // The same control is passed twice, which pulls the curve towards a single point. With both ends
  // at x = 100 and the control at x = 80, the middle of the curve is at x = 85.
  const QPointF backCtl(cx - sc.px(WS / 2) - sc.px(0.05 * BH), (T + 9 * P) * s + sc.px(BH / 4));
  p.bezier({{cx - N / 2 * s, (T + 9 * P) * s}, backCtl, backCtl, {cx - sc.px(WS / 2), waistY}});
  // Replaces the value ComputeBustProfilePoints stores in this field. A bust of 90 gives 10, which
  // puts the bust point 11 units right of the centre.
  BustMeasures.BustSeventh = static_cast<float>(BustMeasures.BustCircumference / 9.0);
  const double seventh = BustMeasures.BustSeventh;
  const double bx = cx + 1.1 * sc.px(seventh);
  const double by = (T + R) * s + sc.px(BustMeasures.BustHeight);
  // This control and lowCtl share the bust point's x, so both curves meet there with a vertical
  // tangent and no corner.
  const QPointF upCtl(bx, by - 0.2 * sc.px(seventh));
  p.bezier({{cx + N / 2 * s, (T + 12.5 * P) * s}, upCtl, upCtl, {bx, by}});
  // Pulls the front waist end in to two thirds of the waist measure: 30 pixels become 20. It has
  // to precede the next line, which reads it back.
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
  // k divides the hip and waist difference between the two hip controls: a difference of 8 with k
  // = 1 displaces this one by 2 and the front one by 6.
  const QPointF buttCtl(buttStart.x() - sc.px(k * (HS - WS) / 4), waistY + sc.px(BH / 4));
  p.bezier({buttStart, buttCtl, buttCtl, {buttStart.x(), waistY + sc.px(BH / 2)}});
  const QPointF frontCtl(front.x() - sc.px((4 - k) * (HS - WS) / 4), front.y() + sc.px(BH / 3));
  p.bezier({front, frontCtl, frontCtl, {frontCtl.x(), front.y() + sc.px(BH / 2)}});

  // Scans.
  TMouldProjection& m = MouldProjection;
  // Entries that are skipped or meet no black pixel keep this zero.
  std::fill(m.ScanResult, m.ScanResult + 50, 0.0f);
  std::fill(m.LeftScanResult, m.LeftScanResult + 50, 0.0f);
  const auto black = [&c](int x, int y) { return c.pixel(x, y) == plat::clBlack; };
  const int lastColumn = std::max(in.imageWidth, 0) - 1;
  for (int i = 0; i < 50; ++i) {
    if (!(m.RightDistance[i] > -1.0f)) continue;
    // EntryY is in tenths, so 1234 means pixel row 123.
    const int row = m.EntryY[i] / 10;
    for (int col = tr(cx + 5); col <= lastColumn; ++col) {
      // Stored before the test, so a hit at column 412 leaves 4120 and a row without a hit ends at
      // the last column.
      m.EdgeX[i] = 10 * col;
      if (black(col, row)) {
        // Entry 0 keeps its full distance; the others take half plus their offset, so 40 with an
        // offset of 3 gives 23.
        m.ScanResult[i] = i == 0 ? m.RightDistance[i] : m.RightDistance[i] / 2 + m.ScanOffset[i];
        break;
      }
    }
  }
  // Runs second on purpose: where an entry has both distances, a hit on the left overwrites the
  // right-hand result. The full distance is kept for entry 9 here instead of entry 0.
  for (int i = 0; i < 50; ++i) {
    if (!(m.LeftDistance[i] > 1.0f)) continue;
    const int row = m.EntryY[i] / 10;
    for (int col = tr(cx - 5); col >= 1; --col) {
      // Below entry 20 a hit at column 150 stores 1500. From 20 up the column is stored only after
      // a miss, so the same hit leaves 1510, the last white column before the edge.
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
  // Needs both scans finished; it keeps edge 3 from lying to the right of edge 2.
  if (m.EdgeX[2] < m.EdgeX[3]) m.EdgeX[3] = m.EdgeX[2];
  return true;
}

namespace {
// Not owned: the host must stay alive while it is set here, and setting null turns the redraw
// below into a no-op.
BustViewHost* viewHost = nullptr;
}  // namespace

void setBustViewHost(BustViewHost* host) { viewHost = host; }
BustViewHost* bustViewHost() { return viewHost; }

void DrawBustProfileView() {
  if (!viewHost) return;
  plat::Canvas* image2 = viewHost->bustImage();
  if (!image2) return;
  // Calls the overload that draws on a given canvas; the host is notified only if that reports a
  // drawing.
  const BustViewResult r = DrawBustProfileView(*image2, viewHost->bustViewInputs());
  if (r.drawn) viewHost->bustImageChanged();
}


}  // namespace talven
