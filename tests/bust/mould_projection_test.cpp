// The projection of a moulded base block on the profile of the bust: the
// edge distances, the projected depths and points, the gaps, the hover test
// and the names of the points.
#include <gtest/gtest.h>

#include <cstring>

#include "bust/bust_state.h"
#include "bust/mould_projection.h"
#include "canvas/figure_model.h"

namespace talven {
namespace {

class MouldProjectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBustState(StateReset::Start);
    DrawCursor = 0;
    canvas.setSize(661, 935);
    canvas.clear(plat::clWhite);
  }
  void TearDown() override {
    ResetBustState(StateReset::Start);
    DrawCursor = 0;
  }
  static std::array<QString, BustEditCount> edits() {
    std::array<QString, BustEditCount> e{};
    e[static_cast<int>(BustEdit::BackHeight)] = QStringLiteral("42");
    e[static_cast<int>(BustEdit::Waist)] = QStringLiteral("68");
    return e;
  }
  // The profile points and silhouette scan of a front projection with a
  // gap at the shoulder (the edge farther than the moulded depth), and the
  // armhole bottom's edge and moulded depth as given.
  static void shoulderGap(float armholeEdge, float armholeDepth) {
    BustPoints.X[3] = 400.0f;
    BustPoints.X[4] = 412.9f;
    BustPoints.X[6] = 420.0f;
    TMouldProjection& p = MouldProjection;
    p.EdgeX[1] = 4300;
    p.EdgeDistance[1] = 5.0f;
    p.ScanResult[1] = 2.0f;
    p.EdgeDistance[2] = armholeEdge;
    p.ScanResult[2] = armholeDepth;
  }
  plat::Canvas canvas;
};

TEST_F(MouldProjectionTest, EdgeDistanceFromTheAxis) {
  MouldProjection.EdgeX[0] = 4080;
  MouldProjection.EdgeX[1] = 2500;
  MouldProjection.EdgeX[2] = 0;
  MouldProjection.EdgeDistance[2] = 3.0f;
  MouldProjection.RightDistance[3] = -2.0f;
  MouldProjection.EdgeX[3] = 4080;
  ComputeEdgeDistances(661, 78, false);
  EXPECT_EQ(MouldProjection.EdgeDistance[0], 10.0f);
  EXPECT_NEAR(MouldProjection.EdgeDistance[1], -800.0f / 78, 1e-5);
  EXPECT_EQ(MouldProjection.EdgeDistance[2], 3.0f) << "an empty edge keeps its value";
  EXPECT_EQ(MouldProjection.EdgeDistance[3], 0.0f) << "RightDistance -1 or less is skipped";
  ComputeEdgeDistances(661, 78, true);
  EXPECT_EQ(MouldProjection.EdgeDistance[1], 10.0f) << "whole centimetres, absolute";
}

TEST_F(MouldProjectionTest, DepthsHeightsAndGapsOfTheFaceProjection) {
  const float ys[5] = {0, 1560, 1895.3f, 2299.3f, 4836};
  for (int i = 1; i <= 4; ++i) BustKeyPoints.Y[i] = ys[i];
  TMouldProjection& p = MouldProjection;
  p.EdgeX[0] = 3900;
  p.EdgeX[1] = 4200;
  p.EdgeX[3] = 4000;
  p.EdgeDistance[0] = 2.0f; p.ScanResult[0] = 2.0f;   // equal: the depth
  p.EdgeDistance[1] = 5.0f; p.ScanResult[1] = 3.0f;   // edge farther: moulded depth, a gap
  p.EdgeDistance[2] = 1.0f; p.ScanResult[2] = 4.0f;   // edge nearer: on the axis side, no gap
  p.RightDistance[3] = 2.0f;
  BustPoints.X[3] = 400; BustPoints.X[4] = 412.9f;
  BustPoints.X[6] = 380; BustPoints.X[7] = 390;
  const MouldProjectedPoints pts = ComputeProjectedPoints(661, 78, MouldSide::Front);
  EXPECT_FLOAT_EQ(MouldMeasureTable[241], 7.8f * 2);
  EXPECT_FLOAT_EQ(MouldMeasureTable[242], 7.8f * 3);
  EXPECT_FLOAT_EQ(MouldMeasureTable[243], 7.8f * 1);
  EXPECT_FLOAT_EQ(MouldMeasureTable[244], 7.8f * 2 * 0.5f);
  EXPECT_FLOAT_EQ(MouldMeasureTable[291], 156.0f);
  EXPECT_FLOAT_EQ(MouldMeasureTable[294], 483.6f);
  EXPECT_NEAR(MouldMeasureTable[310], (229.93f - 189.53f) * 0.5f, 1e-3);
  EXPECT_FLOAT_EQ(pts.F3.x(), 420 - 7.8f * 3);
  EXPECT_NEAR(pts.F4.x() - pts.F3.x(), 12.9, 1e-4);
  EXPECT_FLOAT_EQ(ComputeProjectedPoints(661, 78, MouldSide::Back).F5.x(), 380 - 7.8f * 4)
      << "the back takes the moulded depth without the silhouette";

  ComputeProjectedPoints(661, 78, MouldSide::Front);
  DrawFaceProjection(canvas, 661, 78, true);
  EXPECT_FLOAT_EQ(p.ScanOffset[1], (420 - 7.8f * 3) - 330);
  EXPECT_EQ(p.ScanOffset[2], 0.0f);
  EXPECT_FLOAT_EQ(BustPoints.X[3], pts.F3.x()) << "B[3] is replaced by F3";
  EXPECT_FLOAT_EQ(BustPoints.X[4], pts.F4.x()) << "and B[4] ends on F4";
}

TEST_F(MouldProjectionTest, TheHitSquareIsStrict) {
  const QPointF p(100, 200);
  EXPECT_TRUE(MouldPointHit(p, 104, 196));
  EXPECT_FALSE(MouldPointHit(p, 105, 200));
  EXPECT_FALSE(MouldPointHit(p, 100, 195));
  EXPECT_FALSE(MouldPointHit(p, 95, 200));
}

TEST_F(MouldProjectionTest, HoverNamesThePointAndLeavingAFrontPointEmptiesTheLabels) {
  for (int n = 1; n <= 8; ++n) {
    BustPoints.X[n] = 100.0f + 40 * n;
    BustPoints.Y[n] = 300.0f;
  }
  auto info = HitTestFacePoints(canvas, 221, 301, plat::clWhite, edits());
  ASSERT_TRUE(info);
  EXPECT_EQ(DrawCursor, 3);
  EXPECT_EQ(info->point, "Point : P14");
  info = HitTestFacePoints(canvas, 10, 10, plat::clWhite, edits());
  ASSERT_TRUE(info);
  EXPECT_EQ(info->point, "Point : ");
  EXPECT_EQ(info->measure, "Point sur la mesure -> ");
  EXPECT_EQ(info->length, "Longueur / Circonférence -> ");
  EXPECT_EQ(DrawCursor, 3) << "the code stays: each move away empties the labels again";
  EXPECT_EQ(canvas.pixel(140, 300), MouldRed) << "the points are redrawn in red";
}

TEST_F(MouldProjectionTest, BackLabelsKeepTheLastPoint) {
  BustSidePoints.X[12] = 300;
  BustSidePoints.Y[12] = 150;
  auto info = HitTestBackPoints(canvas, 301, 151, plat::clWhite, edits());
  ASSERT_TRUE(info);
  EXPECT_EQ(DrawCursor, 12);
  EXPECT_EQ(info->point, "Point : P0/P3");
  EXPECT_EQ(info->measure, "Mesure -> Hauteur dos");
  EXPECT_EQ(info->length, "Longueur -> 42...cm");
  info = HitTestBackPoints(canvas, 500, 800, plat::clWhite, edits());
  ASSERT_TRUE(info);
  EXPECT_EQ(info->point, "Point : P0/P3") << "the back labels keep the last point";
}

TEST_F(MouldProjectionTest, PointNamesByCode) {
  const auto e = edits();
  EXPECT_EQ(ProjectionPointInfo(7, e)->length, "Longueur / Circonférence -> 68 cm");
  EXPECT_EQ(ProjectionPointInfo(11, e)->length, "Longueur -> ...cm");
  EXPECT_EQ(ProjectionPointInfo(2, e)->point, "Point : P9/P16");
  EXPECT_FALSE(ProjectionPointInfo(0, e));
  EXPECT_FALSE(ProjectionPointInfo(13, e));
}

TEST_F(MouldProjectionTest, ZoneFillsStayInsideThePicture) {
  FillMouldZone(canvas, QPoint(-5, 10), 204);
  FillMouldZone(canvas, QPoint(661, 10), 204);
  FillMouldZone(canvas, QPoint(10, 935), 204);
  EXPECT_EQ(canvas.pixel(0, 0), plat::clWhite);
  FillMouldZone(canvas, QPoint(10, 10), 204);
  EXPECT_EQ(canvas.pixel(600, 900), plat::rgb(204, 204, 204));
}

TEST_F(MouldProjectionTest, CorrectionOffsetsAreWholePixelsAndTheDepthsKeepRising) {
  shoulderGap(0.5f, 2.0f);  // the armhole edge is nearer: no gap there
  BustPoints.Y[4] = 200.0f;
  BustPoints.Y[5] = 219.0f;
  TMouldProjection& p = MouldProjection;
  ComputeFaceProjection(canvas, 661, 78, true);
  EXPECT_EQ(BustOffsetX, 12);
  EXPECT_EQ(BustCurveOffsetU, 9);
  EXPECT_EQ(BustOffsetY, 4);
  const float gap = (430 - 7.8f * 2 - 330) * 0.1f;
  EXPECT_NEAR(p.ScanOffset[1], gap, 1e-4) << "in tenths of a pixel";
  EXPECT_EQ(p.ScanOffset[2], 0.0f);

  for (int i = 0; i < 20; ++i) p.ScanResult[i] = 1.0f;
  p.ScanOffset[2] = 0.5f;
  RaiseMouldedDepths();
  RaiseMouldedDepths();
  for (int i = 0; i < 20; ++i) {
    float expected = 1.0f;
    if (i == 1 || i == 8 || i == 12 || i == 14 || i == 16) expected += 2 * p.ScanOffset[1];
    if (i == 2 || i == 7 || i == 13 || i == 15) expected += 2 * 0.5f;
    EXPECT_FLOAT_EQ(p.ScanResult[i], expected) << "entry " << i;
  }
}

// The curve offset Ui is ten thirteenths of the width B[4].x - B[3].x,
// truncated from the exact product: a whole multiple of 13 stays one pixel
// below the quotient's whole value.
TEST_F(MouldProjectionTest, TheCurveOffsetIsTruncatedFromTheExactProduct) {
  struct Row {
    float width;
    int offsetX, offsetU;
  };
  const Row rows[] = {{12.9f, 12, 9}, {13.0f, 13, 9}, {26.0f, 26, 19}, {39.0f, 39, 29}, {52.0f, 52, 39}};
  for (const Row& r : rows) {
    shoulderGap(0.5f, 2.0f);
    BustPoints.X[4] = BustPoints.X[3] + r.width;
    ComputeFaceProjection(canvas, 661, 78, true);
    EXPECT_EQ(BustOffsetX, r.offsetX) << "width " << r.width;
    EXPECT_EQ(BustCurveOffsetU, r.offsetU) << "width " << r.width;
  }
}

// After the depths were raised, the corrected projection takes the neck
// and waist depths (d0, d3) and the heights again, and keeps the shoulder
// and armhole depths (d1, d2) of the correction, which place the circles at
// F3 and F5 that the projection combo and the back hover draw.
TEST_F(MouldProjectionTest, TheCorrectedProjectionKeepsTheDepthsOfTheCorrection) {
  const float ys[5] = {0, 1560, 1895.3f, 2299.3f, 4836};
  for (int i = 1; i <= 4; ++i) BustKeyPoints.Y[i] = ys[i];
  shoulderGap(6.0f, 1.0f);  // a gap at the armhole bottom too
  TMouldProjection& p = MouldProjection;
  p.EdgeX[0] = 3900;
  p.EdgeDistance[0] = 3.0f;
  p.ScanResult[0] = 3.0f;
  p.RightDistance[3] = 2.0f;
  ComputeFaceProjection(canvas, 661, 78, true);
  float before[4];
  for (int k = 0; k < 4; ++k) before[k] = MouldMeasureTable[MouldDepthEntry + k];
  RaiseMouldedDepths();
  ASSERT_GT(p.ScanResult[1], 2.0f);
  ASSERT_GT(p.ScanResult[2], 1.0f);
  for (int k : {0, 3}) MouldMeasureTable[MouldDepthEntry + k] = -1.0f;
  for (int k = 0; k < 4; ++k) MouldMeasureTable[MouldHeightEntry + k] = -1.0f;
  DrawCorrectedProjection(canvas, 661, 78, true);

  struct Row {
    int entry;
    float expected;
    const char* what;
  };
  const Row rows[] = {
      {MouldDepthEntry + 0, 7.8f * 3, "d0 taken again"},
      {MouldDepthEntry + 1, before[1], "d1 kept from the correction"},
      {MouldDepthEntry + 2, before[2], "d2 kept from the correction"},
      {MouldDepthEntry + 3, 7.8f * 2 * 0.5f, "d3 taken again"},
      {MouldHeightEntry + 0, 156.0f, "Y1 taken again"},
      {MouldHeightEntry + 1, 189.53f, "Y2 taken again"},
      {MouldHeightEntry + 2, 229.93f, "Y3 taken again"},
      {MouldHeightEntry + 3, 483.6f, "Y4 taken again"},
  };
  EXPECT_FLOAT_EQ(before[1], 7.8f * 2);
  for (const Row& r : rows) EXPECT_NEAR(MouldMeasureTable[r.entry], r.expected, 1e-3) << r.what;
}

}  // namespace
}  // namespace talven
