// The bust views: ellipse search, key points of a standard size, pixels of
// the drawings at several zooms, the redraw over an older bust, the sleeve
// outline, the silhouette scan and hostile inputs.
#include <cmath>
#include <cstring>
#include <limits>

#include "projects/projects_state.h"
#include "bust/bust_views.h"
#include "bust_fixture.h"
#include "canvas/trace_state.h"
#include "canvas/zoom.h"

namespace talven {
namespace {

class BustViewsTest : public BustTest {
 protected:
  void SetUp() override {
    BustTest::SetUp();
    std::memset(&BustKeyPoints, 0, sizeof BustKeyPoints);
    std::memset(&KeyPointShifts, 0, sizeof KeyPointShifts);
    std::memset(&KeyPointReference, 0, sizeof KeyPointReference);
    std::memset(&KeyPointMemo, 0, sizeof KeyPointMemo);
    std::memset(&MouldProjection, 0, sizeof MouldProjection);
    std::memset(&Figure, 0, sizeof Figure);
    FigureTop = 0;
    ProjectModified = 0;
    SkirtHeight = 0;
    MouldProfileShown = 0;
    ProfileMouldRedraw = 0;
    BustTopOffset = 780.0f;
    ResetBustViewState();
    chooseSize(2);  // 38
    panel->hipCurve = 2;  // "3/4"
  }

  // The inputs of size 38 at `zoom`, with arms and legs.
  BustViewInputs inputs(int zoom = 1) const {
    BustViewInputs in;
    ReadBustPanelInputs(*panel, in);
    in.zoom = zoom;
    in.imageWidth = ImageSizeForZoom(CanvasWidth, CanvasHeight, zoom).width();
    in.arms = true;
    in.legs = true;
    in.hipCurve = 2;
    in.sleeveArmLength = QStringLiteral("60");
    in.patternArm = QStringLiteral("28");
    in.sleeveArm = QStringLiteral("28");
    in.sleeveLowerArm = QStringLiteral("24");
    return in;
  }
  static plat::Canvas imageAt(int zoom) {
    const QSize s = ImageSizeForZoom(CanvasWidth, CanvasHeight, zoom);
    return plat::Canvas(s.width(), s.height());
  }
  static QPointF key(int i) { return {BustKeyPoints.X[i], BustKeyPoints.Y[i]}; }
};

// Every pixel that is not white lies inside the area the drawing reports.
void expectInsideDrawnArea(const plat::Canvas& c) {
  const QImage img = c.toImage();
  const QRect area = BustDrawnArea;
  int outside = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF && !area.contains(x, y)) ++outside;
  EXPECT_EQ(outside, 0);
}

TEST(EllipseAxis, StepsOfATenthInFloat) {
  struct Case {
    float circumference, axis;
  };
  for (const Case c : {Case{9, 1.0f}, {62, 6.3f}, {88, 8.9f}, {94, 9.5f}, {110, 11.1f}}) {
    EXPECT_NEAR(EllipseAxisOf(c.circumference), c.axis, 1e-4) << c.circumference;
    EXPECT_EQ(NeckCircumferenceInput, c.circumference);
  }
  EXPECT_NEAR(EllipseAxisOf(1200), 120.1, 0.01);
  // The float steps accumulate their rounding.
  EXPECT_FLOAT_EQ(EllipseAxisOf(62), 6.2999964f);
  // A circumference that no step exceeds ends at the cap.
  EXPECT_GE(EllipseAxisOf(std::numeric_limits<float>::quiet_NaN()), 120.0f);
  EXPECT_LT(EllipseAxisOf(std::numeric_limits<float>::infinity()), 120.2f);
}

TEST_F(BustViewsTest, FrontKeyPointsOfSize38) {
  plat::Canvas c = imageAt(1);
  const BustViewResult r = DrawBustFrontView(c, inputs());
  ASSERT_TRUE(r.drawn);
  ASSERT_TRUE(r.contourBasText.has_value());
  EXPECT_EQ(*r.contourBasText, "26");
  struct Expected {
    int index;
    double x, y;
  };
  // Hand-computed from the construction at zoom 1 (P 78, T 780, cx 330):
  // neck radius 44.69, shoulder 12 cm at 21 degrees, armhole 140.4, waist
  // sixth 70/6, hip 94 (axis 9.5) and waist (axis 7.1) at "3/4", legs 55,
  // 28, 20, 20, 26, 57, 94.
  const Expected table[] = {
      {0, 3740, 1560},     {1, 3740, 1560},     {10, 2850, 1560},    {17, 2820, 1560},
      {9, 1976.1, 1895.3}, {2, 4613.9, 1895.3}, {5, 4418.9, 1895.3}, {3, 4418.9, 3299.3},
      {8, 2171.1, 3299.3}, {13, 4613.9, 1895.3}, {16, 2171.1, 3299.3}, {4, 4210, 4836},
      {7, 2390, 4836},     {18, 4428.4, 5616},  {19, 2171.6, 5616},  {27, 4372.5, 6396},
      {29, 2227.5, 6396},  {30, 3300, 6864},    {32, 4228, 9282},    {34, 3500, 9282},
      {36, 4124, 12168},   {42, 2476, 12168},   {46, 3100, 9282},
  };
  for (const Expected& e : table) {
    EXPECT_NEAR(key(e.index).x(), e.x, 0.2) << "key " << e.index;
    EXPECT_NEAR(key(e.index).y(), e.y, 0.2) << "key " << e.index;
  }
  EXPECT_EQ(BustKeyPoints.X[22], BustKeyPoints.X[4]);
  EXPECT_EQ(BustKeyPoints.X[23], BustKeyPoints.X[7]);
  EXPECT_EQ(BustOrigin[0], 3740);
  EXPECT_EQ(BustOrigin[1], 1560);
  EXPECT_NEAR(BustMeasures.ArmholeLength, 140.4, 1e-3);
  EXPECT_NEAR(BustMeasures.HipDepthPx, 156, 1e-3);
  EXPECT_NEAR(BustMeasures.ArmCircumference, 218.4, 1e-3);
  EXPECT_NEAR(BustMeasures.ArmTwoSevenths, 69.519, 1e-3);
  EXPECT_NEAR(BustMeasures.ArmLength, 468, 1e-3);
  EXPECT_NEAR(NeckCircleFactor, 9.5, 1e-4);
  EXPECT_NEAR(BustGuidePoints[2], 421, 1e-3);
  EXPECT_NEAR(BustConstructionPoints[5], 329.93, 0.01);
  // The reference copy at zoom 1 keeps every value (none above 12000).
  EXPECT_EQ(std::memcmp(&KeyPointReference, &BustKeyPoints, sizeof BustKeyPoints), 0);
}

TEST_F(BustViewsTest, FrontShiftsWithoutLegsAndAtZoom5) {
  KeyPointShifts.X[4] = 15;
  KeyPointShifts.Y[60] = 7;
  SkirtHeight = 300;
  BustViewInputs in = inputs();
  in.legs = false;
  plat::Canvas c = imageAt(1);
  ASSERT_TRUE(DrawBustFrontView(c, in).drawn);
  EXPECT_NEAR(key(4).x(), 4225, 0.01);
  EXPECT_EQ(BustKeyPoints.Y[60], 7);
  EXPECT_EQ(BustKeyPoints.X[30], 0);  // no legs: cleared
  // Without legs the lower points stand at the skirt height, a sixth of
  // contour_bas11 ("26") from the axis.
  EXPECT_NEAR(key(27).x(), 10 * (330 + 26.0 / 6 * 7.8), 0.05);
  EXPECT_NEAR(key(27).y(), 10 * (483.6 + 300), 0.05);

  // At zoom 5 every stored value is five times the model position, and the
  // reference copy brings those above 12000 back by a tenth.
  std::memset(&KeyPointShifts, 0, sizeof KeyPointShifts);
  plat::Canvas c5 = imageAt(5);
  ASSERT_TRUE(DrawBustFrontView(c5, inputs(5)).drawn);
  EXPECT_EQ(key(1).x(), 10 * 1873);  // trunc(1650 + 223.45)
  EXPECT_NEAR(key(4).x(), 10 * (1650 + 455), 0.05);
  EXPECT_NEAR(KeyPointReference.X[4], 2105, 0.01);
  EXPECT_NEAR(KeyPointReference.Y[4], key(4).y() * 0.1f, 0.01);
}

TEST_F(BustViewsTest, FrontPixelsAtSeveralZooms) {
  for (int zoom : {1, 3, 10}) {
    SCOPED_TRACE(zoom);
    plat::Canvas c = imageAt(zoom);
    ASSERT_TRUE(DrawBustFrontView(c, inputs(zoom)).drawn);
    const int cx = 330 * zoom;
    const int yW = static_cast<int>(BustGuidePoints[1]);
    // The waist line and the centre line are drawn with the bust pen.
    EXPECT_EQ(c.pixel(cx + 30, yW), plat::clBlack);
    EXPECT_EQ(c.pixel(cx, yW - 40), plat::clBlack);
    // The torso is grey (the centre line comes after the fill), the outside white.
    EXPECT_EQ(c.pixel(cx + 40, yW - 30), BustGrey);
    EXPECT_EQ(c.pixel(cx - 40, yW - 30), BustGrey);
    EXPECT_EQ(c.pixel(cx + 40 * zoom, yW - 30 * zoom), BustGrey);
    EXPECT_EQ(c.pixel(20, 20), plat::clWhite);
    EXPECT_EQ(c.pixel(c.width() - 2, 10), plat::clWhite);
    EXPECT_EQ(c.pixel(cx, static_cast<int>(BustKeyPoints.Y[36] / 10) + 10 * zoom + 5), plat::clWhite);
    // The drawing stays inside the canvas and the reported area.
    EXPECT_TRUE(QRect(0, 0, c.width(), c.height()).intersects(BustDrawnArea));
    if (zoom < 10) expectInsideDrawnArea(c);
  }
}

TEST_F(BustViewsTest, RedrawLeavesNothingOfThePreviousBust) {
  // At zoom 10 the fixed white rectangle misses most of the bust.
  plat::Canvas twice = imageAt(10);
  BustViewInputs in = inputs(10);
  in.edits[static_cast<int>(BustEdit::Waist)] = QStringLiteral("70");
  ASSERT_TRUE(DrawBustFrontView(twice, in).drawn);
  const QRect first = BustDrawnArea;
  const QSize size(twice.width(), twice.height());
  in.edits[static_cast<int>(BustEdit::Waist)] = QStringLiteral("86");
  ASSERT_TRUE(DrawBustFrontView(twice, in).drawn);
  const QRect second = BustDrawnArea;
  EXPECT_EQ(QSize(twice.width(), twice.height()), size);

  ResetBustViewState();
  plat::Canvas once = imageAt(10);
  ASSERT_TRUE(DrawBustFrontView(once, in).drawn);
  const QRect both = (first | second).adjusted(-40, -40, 40, 40).intersected(QRect(QPoint(0, 0), size));
  EXPECT_TRUE(twice.region(both) == once.region(both));
}

TEST_F(BustViewsTest, BackViewChangesOnlyTheHipKeyPoints) {
  plat::Canvas c = imageAt(1);
  ASSERT_TRUE(DrawBustFrontView(c, inputs()).drawn);
  const TKeyPoints before = BustKeyPoints;
  const int origin[2] = {BustOrigin[0], BustOrigin[1]};
  BustViewInputs in = inputs();
  in.legs = false;
  SkirtHeight = 200;
  ASSERT_TRUE(DrawBustBackView(c, in).drawn);
  for (int i = 0; i < 120; ++i) {
    if (i == 18 || i == 19 || i == 27 || i == 29) continue;
    EXPECT_EQ(BustKeyPoints.X[i], before.X[i]) << i;
    EXPECT_EQ(BustKeyPoints.Y[i], before.Y[i]) << i;
  }
  EXPECT_EQ(BustOrigin[0], origin[0]);
  EXPECT_EQ(BustOrigin[1], origin[1]);
  // Half the back height for the hip depth; the axis at half the image.
  EXPECT_NEAR(BustMeasures.HipDepthPx, 42 * 7.8 / 2, 1e-3);
  EXPECT_NEAR(BustKeyPoints.Y[18], 10 * (483.6 + 42 * 7.8 / 4), 0.05);
  EXPECT_NEAR(BustKeyPoints.Y[27], 10 * (483.6 + 200), 0.05);
  EXPECT_EQ(c.pixel(330 + 40, static_cast<int>(BustGuidePoints[1]) - 30), BustGrey);
  EXPECT_EQ(c.pixel(330 - 40, static_cast<int>(BustGuidePoints[1]) - 30), BustGrey);
  EXPECT_EQ(c.pixel(330, static_cast<int>(BustGuidePoints[1]) - 30), plat::clBlack);
  expectInsideDrawnArea(c);
}

TEST_F(BustViewsTest, ProfileKeyPointsAndSleeveOutline) {
  plat::Canvas c = imageAt(1);
  ASSERT_TRUE(DrawBustFrontView(c, inputs()).drawn);
  ASSERT_TRUE(DrawBustProfileView(c, inputs()).drawn);
  EXPECT_EQ(key(1), QPointF(2950, 2590));
  EXPECT_EQ(key(3), QPointF(3640, 2590));
  EXPECT_NEAR(key(2).x(), 3300, 1e-3);
  EXPECT_NEAR(key(2).y(), 1895.27, 0.01);
  EXPECT_NEAR(key(4).x(), 3647.59, 0.01);
  EXPECT_NEAR(key(4).y(), 6575.27, 0.01);
  // The memo copies while the project is unchanged.
  EXPECT_EQ(KeyPointMemo.X[40], BustKeyPoints.X[4]);
  EXPECT_EQ(KeyPointMemo.Y[5], BustKeyPoints.Y[5]);
  EXPECT_EQ(MouldAnchorE[1], BustKeyPoints.Y[4]);
  EXPECT_NEAR(BustMeasures.BustSeventh, 8.9, 1e-4);
  // The arm is filled grey below its cap.
  EXPECT_EQ(c.pixel(330 + 34 - 20, 260), BustGrey);

  ASSERT_TRUE(BuildBustBaseOutline(inputs()));
  EXPECT_EQ(FigureTop, 8);
  EXPECT_EQ(LineCount, 8);
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_EQ(FigureX[0], 2950);
  EXPECT_EQ(FigureY[0], 2590);
  EXPECT_NEAR(FigureCurveControlX[1], 3039.13, 0.01);
  EXPECT_NEAR(FigureCurveControlY[1], 2005.0, 0.01);
  EXPECT_NEAR(FigureCurveControlX[2], 3550.87, 0.01);
  EXPECT_NEAR(FigureCurveControlY[2], 2005.0, 0.01);
  EXPECT_EQ(FigureCurveFlag[0], 1.0f);
  EXPECT_EQ(FigureLineFlag[3], 1.0f);
  EXPECT_EQ(FigureX[7], BustKeyPoints.X[5]);

  // A figure already there keeps its count and entry 7's curve data.
  FigureTop = 12;
  FigureCurveFlag[7] = 1.0f;
  ASSERT_TRUE(BuildBustBaseOutline(inputs()));
  EXPECT_EQ(FigureTop, 12);
  EXPECT_EQ(FigureCurveFlag[7], 1.0f);
}

TEST_F(BustViewsTest, ProfilePointsWithoutArmsStayCleared) {
  plat::Canvas c = imageAt(1);
  ASSERT_TRUE(DrawBustFrontView(c, inputs()).drawn);
  BustViewInputs in = inputs();
  in.arms = false;
  ASSERT_TRUE(ComputeBustProfilePoints(in));
  for (int i = 0; i < 50; ++i) EXPECT_EQ(BustKeyPoints.X[i], 0) << i;
  in.arms = true;
  ASSERT_TRUE(ComputeBustProfilePoints(in));
  EXPECT_EQ(key(1), QPointF(2950, 2590));
  EXPECT_NEAR(BustMeasures.LowerArmTwoSevenths, 24 * 7.8 / M_PI, 1e-3);
}

TEST_F(BustViewsTest, FrontPointsOfThePatternAddShiftsAndDelta) {
  plat::Canvas c = imageAt(1);
  ASSERT_TRUE(DrawBustFrontView(c, inputs()).drawn);
  BustViewInputs in = inputs();
  in.patternArmhole = QStringLiteral("18");
  in.patternArmLength = QStringLiteral("60");
  KeyPointShifts.X[2] = 5;
  ASSERT_TRUE(ComputeBustFrontPoints(in));
  // The same neck base on the same axis; the shift goes into the delta.
  EXPECT_EQ(BustKeyPoints.X[1], 3740);
  EXPECT_NEAR(KeyPointDelta.X[2], 5, 1e-3);
  EXPECT_NEAR(KeyPointDelta.X[1], 0, 1e-3);
  // Long trousers: neither shifts nor delta.
  std::memset(&KeyPointDelta, 0, sizeof KeyPointDelta);
  in.garmentType = GarmentLongTrousers;
  ASSERT_TRUE(ComputeBustFrontPoints(in));
  EXPECT_NEAR(KeyPointDelta.X[2], 0, 1e-6);
  EXPECT_NEAR(BustKeyPoints.X[2], 4613.9, 0.1);
}

TEST_F(BustViewsTest, SilhouetteScan) {
  plat::Canvas c = imageAt(1);
  ASSERT_TRUE(DrawBustFrontView(c, inputs()).drawn);
  MouldProjection.RightDistance[0] = 3;  // a row above the bust: no black to the right
  MouldProjection.EntryY[0] = 50;
  const int bustRow = static_cast<int>((780 + BustMeasures.NeckRadiusPx) * 0.1 + 27 * 7.8);
  MouldProjection.RightDistance[1] = 8;
  MouldProjection.ScanOffset[1] = 0.5f;
  MouldProjection.EntryY[1] = bustRow * 10;
  for (int i = 2; i < 50; ++i) {
    MouldProjection.RightDistance[i] = -5;
    MouldProjection.LeftDistance[i] = 0;
  }
  MouldProjection.LeftDistance[9] = 4;
  MouldProjection.EntryY[9] = bustRow * 10;
  MouldProjection.LeftDistance[25] = 6;
  MouldProjection.EntryY[25] = bustRow * 10;
  const plat::Canvas* picture = &BustCurveCanvas();
  for (int n = 0; n < 10; ++n) ASSERT_TRUE(DrawMannequinOverlay(inputs()));
  EXPECT_EQ(&BustCurveCanvas(), picture);
  EXPECT_EQ(BustCurveCanvas().width(), 661);
  EXPECT_EQ(BustCurveCanvas().height(), 1402);
  EXPECT_NEAR(BustMeasures.BustSeventh, 88.0 / 9, 1e-4);

  EXPECT_EQ(MouldProjection.ScanResult[0], 0);
  EXPECT_EQ(MouldProjection.EdgeX[0], 6600);
  EXPECT_FLOAT_EQ(MouldProjection.ScanResult[1], 4.5f);
  const double bx = 330 + 1.1 * (88.0 / 9) * 7.8;
  EXPECT_NEAR(MouldProjection.EdgeX[1], 10 * bx, 20);
  EXPECT_EQ(BustCurveCanvas().pixel(MouldProjection.EdgeX[1] / 10, bustRow), plat::clBlack);
  EXPECT_EQ(MouldProjection.ScanResult[9], 4);
  EXPECT_EQ(MouldProjection.LeftScanResult[9], 4);
  // Entry 9 ends on the edge, entries from 20 one column outside it.
  EXPECT_EQ(BustCurveCanvas().pixel(MouldProjection.EdgeX[9] / 10, bustRow), plat::clBlack);
  EXPECT_EQ(MouldProjection.EdgeX[25], MouldProjection.EdgeX[9] + 10);
  EXPECT_EQ(MouldProjection.ScanResult[25], 3);
}

TEST_F(BustViewsTest, TextThatDoesNotConvertChangesNothing) {
  plat::Canvas c = imageAt(1);
  ASSERT_TRUE(DrawBustFrontView(c, inputs()).drawn);
  const QImage picture = c.toImage();
  const TKeyPoints keys = BustKeyPoints;
  const TBustMeasures measures = BustMeasures;
  for (BustEdit e : {BustEdit::Neck, BustEdit::Hip, BustEdit::Knee}) {
    BustViewInputs in = inputs(3);
    in.edits[static_cast<int>(e)] = QStringLiteral("12a");
    const std::size_t before = messages.shown().size();
    EXPECT_FALSE(DrawBustFrontView(c, in).drawn);
    EXPECT_FALSE(DrawBustBackView(c, in).drawn);
    ASSERT_EQ(messages.shown().size(), before + 2);
    EXPECT_TRUE(messages.shown().back().text.contains("12a"));
  }
  EXPECT_EQ(c.toImage(), picture);
  EXPECT_EQ(std::memcmp(&keys, &BustKeyPoints, sizeof keys), 0);
  EXPECT_EQ(std::memcmp(&measures, &BustMeasures, sizeof measures), 0);
}

TEST_F(BustViewsTest, HostileMeasuresAndZoomsNeverHang) {
  const QString values[] = {QStringLiteral("0"), QStringLiteral("-50"), QStringLiteral("999999"),
                            QStringLiteral("1e30")};
  for (const QString& v : values) {
    for (int zoom : {-3, 0, 1, 10, 1000}) {
      SCOPED_TRACE((v + " zoom " + QString::number(zoom)).toStdString());
      plat::Canvas c(661, 1402);
      BustViewInputs in = inputs(zoom);
      in.imageWidth = zoom > 0 && zoom <= 10 ? in.imageWidth : 661;
      for (QString& e : in.edits) e = v;
      in.sleeveArmLength = v;
      in.penWidth = QString();
      EXPECT_TRUE(DrawBustFrontView(c, in).drawn);
      EXPECT_TRUE(DrawBustBackView(c, in).drawn);
      EXPECT_TRUE(DrawBustProfileView(c, in).drawn);
      EXPECT_TRUE(ComputeBustProfilePoints(in));
      EXPECT_TRUE(BuildBustBaseOutline(in));
      MouldProjection.EntryY[0] = std::numeric_limits<std::int32_t>::max();
      MouldProjection.RightDistance[0] = 2;
      MouldProjection.LeftDistance[0] = 2;
      EXPECT_TRUE(DrawMannequinOverlay(in));
      for (int i = 0; i < 120; ++i) EXPECT_FALSE(std::isnan(BustKeyPoints.X[i]) && v == "0") << i;
    }
  }
  // A zero-width image scans nothing.
  BustViewInputs in = inputs();
  in.imageWidth = 0;
  EXPECT_TRUE(DrawMannequinOverlay(in));
}

// The zoom change redraws the profile without arguments through the host.
class FakeViewHost : public BustViewHost {
 public:
  plat::Canvas canvas{661, 1402};
  BustViewInputs in;
  int repaints = 0;
  plat::Canvas* bustImage() override { return &canvas; }
  BustViewInputs bustViewInputs() const override { return in; }
  void bustImageChanged() override { ++repaints; }
};

TEST_F(BustViewsTest, ProfileWithoutArgumentsDrawsThroughTheHost) {
  DrawBustProfileView();  // no host: nothing
  FakeViewHost host;
  host.in = inputs();
  setBustViewHost(&host);
  plat::Canvas c = imageAt(1);
  ASSERT_TRUE(DrawBustFrontView(c, inputs()).drawn);
  DrawBustProfileView();
  setBustViewHost(nullptr);
  EXPECT_EQ(host.repaints, 1);
  EXPECT_EQ(key(1), QPointF(2950, 2590));
  EXPECT_EQ(host.canvas.pixel(330 + 34 - 20, 260), BustGrey);
}

}  // namespace
}  // namespace talven
