// The base figures of the garment types built from the bust's key points,
// with the distances from the bust axis and the merge of near points.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "blocks/base_figures.h"
#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "platform/messages.h"
#include "platform/whole_numbers.h"
#include "program/state_reset.h"

namespace talven {
namespace {

// One set of inputs that scale the figures. Half of bustImageWidth, in whole numbers, is the bust
// axis, and positions measured from it are multiplied by 10 in the figure.
struct MeasureSet {
  int pixelsPerCm;
  int zoom;
  int bustImageWidth;
  float armhole;
};
// The sets are chosen for their rounding: 78 / 4 = 19.5 and 90 x 5 / 4 = 112.5 both lose a half,
// and the odd width 1001 has its axis at 500.
const MeasureSet kSets[] = {{78, 1, 660, 18.0f}, {70, 2, 800, 20.0f}, {90, 5, 1001, 16.5f}};

// Gives the key points, guide points and measures simple values from which each expected
// coordinate can be worked out by hand. Some generations change these inputs, so a test that loops
// over types calls SetUp again.
class BaseFiguresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState(StateReset::Start);
    InitFigureArrays();
    FrontNeckHeight = 30.0f;
    BackNeckHeight = 37.0f;
    SkirtHeight = 600;
    BustMeasures.HipDepthPx = 150.0f;
    // Key points far apart, so that no merge moves them.
    for (int n = 1; n <= 50; ++n) {
      BustKeyPoints.X[n] = 500.0f + 400.0f * n;
      BustKeyPoints.Y[n] = 1000.0f + 320.0f * n;
    }
    // X and Y alternate: G1 is (300, 250) and G2 is (360, 260). The expected heights below count
    // from these Y values.
    BustGuidePoints[0] = 300.0f;  // G1
    BustGuidePoints[1] = 250.0f;
    BustGuidePoints[2] = 360.0f;  // G2
    BustGuidePoints[3] = 260.0f;
  }
  void TearDown() override { ResetAllState(StateReset::Start); }

  // Besides filling the input it sets the global armhole length and scale, which the generation
  // also reads, so it has to be called before the generation and with the same set. Measures are
  // texts, some with a decimal comma, as typed in the window.
  BaseFigureInput Input(int type, const MeasureSet& m) const {
    BustMeasures.ArmholeLength = m.armhole;
    PixelsPerCm = m.pixelsPerCm;
    BaseFigureInput in;
    in.type = type;
    in.zoom = m.zoom;
    in.pixelsPerCm = m.pixelsPerCm;
    in.bustImageWidth = m.bustImageWidth;
    in.kneeHeight = QStringLiteral("55");
    in.ankleHeight = QStringLiteral("92,5");
    in.hip = QStringLiteral("96");
    in.hemRound = QStringLiteral("80");
    in.hemRoundEase = QStringLiteral("4");
    in.waist = QStringLiteral("62");
    in.neckHeight = QStringLiteral("25,5");
    return in;
  }
  static float KX(int n) { return BustKeyPoints.X[n]; }
  static float KY(int n) { return BustKeyPoints.Y[n]; }
  // The expected value is worked out in double and narrowed only here, so it is rounded once, like
  // the stored float.
  static void ExpectPoint(int e, double x, double y) {
    EXPECT_FLOAT_EQ(FigureX[e], float(x)) << "entry " << e;
    EXPECT_FLOAT_EQ(FigureY[e], float(y)) << "entry " << e;
  }
};

// Entries 0 to 16 from key points 1 to 17, with the two armhole curves.
void ExpectBodice(const BaseFigureInput& in) {
  // Entry e takes key point e + 1. Entries 13 and 15 are left out because they carry the control
  // points of the armhole curves, checked below.
  for (int e = 0; e <= 16; ++e) {
    if (e == 13 || e == 15) continue;
    EXPECT_EQ(FigureX[e], BustKeyPoints.X[e + 1]) << e;
    EXPECT_EQ(FigureY[e], BustKeyPoints.Y[e + 1]) << e;
    EXPECT_EQ(FigureCurveControlX[e], BustKeyPoints.X[e + 1]) << e;
  }
  // The sideways offset is cut to a whole number before it is multiplied by 10: 78 x 1 / 4 = 19.5
  // gives 190, and 90 x 5 / 4 = 112.5 gives 1120. The first curve bends left by it and the second
  // right.
  const double a = 10 * std::trunc(in.pixelsPerCm * in.zoom / 4.0);
  // A third of the armhole length, times 10: 18 gives 60.
  const double h = BustMeasures.ArmholeLength * 10.0 / 3.0;
  EXPECT_FLOAT_EQ(FigureCurveControlX[13], float(BustKeyPoints.X[13] - a));
  EXPECT_FLOAT_EQ(FigureCurveControlY[13], float(BustKeyPoints.Y[13] + h));
  EXPECT_FLOAT_EQ(FigureCurveControlX[15], float(BustKeyPoints.X[15] + a));
  EXPECT_FLOAT_EQ(FigureCurveControlY[15], float(BustKeyPoints.Y[15] + h));
  EXPECT_EQ(FigureCurveEndX[13], BustKeyPoints.X[14]);
  EXPECT_EQ(FigureCurveStartX[14], BustKeyPoints.X[15]);
  // Entries 12 to 15 are curves and the others lines; no entry may have both flags set.
  for (int e = 0; e <= 16; ++e) {
    const bool armhole = e >= 12 && e <= 15;
    EXPECT_EQ(FigureLineFlag[e], armhole ? 0.0f : 1.0f) << e;
    EXPECT_EQ(FigureCurveFlag[e], armhole ? 1.0f : 0.0f) << e;
  }
}

TEST_F(BaseFiguresTest, TheFittedBlouseHasItsArmholeCurvesAtZoomOne) {
  BaseFigureInput in = Input(gtFittedBlouse, kSets[0]);
  ASSERT_TRUE(GenerateBaseFigurePoints(in));
  // Fixed numbers instead of the formula, so that a mistake shared by the code and the helper
  // would still show.
  EXPECT_EQ(FigureCurveControlX[13], KX(13) - 190);
  EXPECT_EQ(FigureCurveControlY[13], KY(13) + 60);
  EXPECT_EQ(FigureCurveControlX[15], KX(15) + 190);
  EXPECT_EQ(FigureCurveControlY[15], KY(15) + 60);
  for (int e = 12; e <= 15; ++e) {
    EXPECT_EQ(FigureLineFlag[e], 0.0f);
    EXPECT_EQ(FigureCurveFlag[e], 1.0f);
  }
  EXPECT_GE(FigureTop, 28);
}

// Covers every type with every measure set. Each type belongs to one or more groups, and each
// group checks the entries it writes; types outside the bodices, short trousers apart, must leave
// entries 0 to 16 at zero.
TEST_F(BaseFiguresTest, GeneratedFiguresOfEveryTypeAndMeasureSet) {
  for (const MeasureSet& m : kSets)
    for (int t = 0; t < GarmentTypeCount; ++t) {
      SCOPED_TRACE(testing::Message() << "type " << t << " ppc " << m.pixelsPerCm << " zoom " << m.zoom);
      // A skirt moves the guide and key points, so without this the next type would start from
      // shifted inputs.
      SetUp();
      FigureTop = 0;
      const BaseFigureInput in = Input(t, m);
      // Read before the generation, which overwrites both values for the skirts.
      const float g2x = BustGuidePoints[2], g1x = BustGuidePoints[0];
      ASSERT_TRUE(GenerateBaseFigurePoints(in));
      // The width is halved in whole numbers before it becomes a double: 1001 gives 500, not
      // 500.5.
      const double ppc = m.pixelsPerCm, z = m.zoom, hw = m.bustImageWidth / 2;
      ExpectPoint(20, KX(4), KY(4));
      ExpectPoint(21, KX(7), KY(7));
      if (IsBodiceType(t)) {
        ExpectBodice(in);
        ExpectPoint(22, KX(17), KY(17));
        ExpectPoint(23, KX(1), KY(1));
        EXPECT_FLOAT_EQ(FigureCurveControlX[23], float((KX(1) - KX(17)) / 2.0 + KX(17)));
        // 41 less the back neck height of 37 leaves 4 cm below key point 17, which is 312 at 78
        // per cm.
        EXPECT_FLOAT_EQ(FigureCurveControlY[23], float(41 * ppc + KY(17) - ppc * 37));
        EXPECT_EQ(FigureCurveFlag[22], 1.0f);
        EXPECT_EQ(FigureLineFlag[23], 0.0f);
      } else if (t != gtShortPants) {
        for (int e = 0; e <= 16; ++e) ExpectPoint(e, 0, 0);
      }
      if (IsSkirtType(t)) {
        // The shift is cut to whole numbers before the zoom is applied: 3 x 78 / 10 gives 23 at
        // zoom 1, and 3 x 90 / 10 x 5 gives 135.
        const int dp = ((3 * m.pixelsPerCm) / 10) * m.zoom;  // trunc(84 / 6 - 62 / 6) = 3
        EXPECT_EQ(BustGuidePoints[2], g2x - dp);
        EXPECT_EQ(BustGuidePoints[0], g1x + dp);
        // The 84 is the hem round of 80 plus its ease of 4. A sixth of it is 14, which at 78 per
        // cm and zoom 1 gives 109.2 on each side of the axis.
        const double s6 = 84.0 / 6 * ppc * 0.1 * z;
        EXPECT_FLOAT_EQ(BustMeasures.SixthOffsetPx, float(s6));
        const double hemY = (600 + 260) * 10.0;
        ExpectPoint(30, (hw - s6) * 10, hemY);
        ExpectPoint(31, (hw + s6) * 10, hemY);
        EXPECT_FLOAT_EQ(FigureCurveStartX[26], KX(4));
        EXPECT_FLOAT_EQ(FigureCurveStartY[26], 2600.0f);
        EXPECT_FLOAT_EQ(FigureCurveControlX[27], float((hw + s6) * 10));
        // The 75 is half the hip depth of 150, counted from G2's Y of 260.
        EXPECT_FLOAT_EQ(FigureCurveControlY[27], float((75 + 260) * 10.0));
        EXPECT_FLOAT_EQ(FigureCurveEndX[29], float((hw - s6) * 10));
        // The hem points are written back into the key points as well, so later readers of the
        // bust see the skirt.
        EXPECT_FLOAT_EQ(KX(27), float((hw + s6) * 10));
        EXPECT_FLOAT_EQ(KY(29), float(hemY));
        EXPECT_EQ(FigureCurveFlag[26], 1.0f);
        EXPECT_EQ(FigureLineFlag[29], 1.0f);
        EXPECT_EQ(FigureCurveFlag[29], 0.0f);
        EXPECT_GE(FigureTop, 32);
      } else if (IsBodiceType(t)) {
        EXPECT_EQ(FigureTop, 28);
      } else {
        EXPECT_EQ(FigureTop, 0);
      }
      if (IsTrousersType(t)) {
        // The knee counts from G2's Y and the ankle from G1's: at 78 and zoom 1, 55 cm gives (429
        // + 260) x 10 = 6890, and 92.5 cm gives (721.5 + 250) x 10 = 9715.
        const float knee = float((55 * ppc * 0.1 * z + 260) * 10);
        const float ankle = float((92.5 * ppc * 0.1 * z + 250) * 10);
        for (int e : {31, 33, 34, 40}) EXPECT_FLOAT_EQ(FigureY[e], knee) << e;
        for (int e : {35, 37, 39, 41}) EXPECT_FLOAT_EQ(FigureY[e], ankle) << e;
        for (int k : {32, 34, 44, 46}) EXPECT_FLOAT_EQ(KY(k), knee) << k;
        for (int k : {36, 38, 40, 42}) EXPECT_FLOAT_EQ(KY(k), ankle) << k;
      }
      if (t == gtShortPants) {
        ExpectPoint(0, KX(1), KY(1));
        ExpectPoint(49, KX(50), KY(50));
        ExpectPoint(30, KX(31), KY(31));
      }
    }
}

// Loading does more than generating: it adds the centre lines of most bodices, clears entries the
// type does not use, and takes the skirt's curve controls from the hip instead of the hem.
TEST_F(BaseFiguresTest, LoadedFiguresOfEveryTypeAndMeasureSet) {
  for (const MeasureSet& m : kSets)
    for (int t = 0; t < GarmentTypeCount; ++t) {
      SCOPED_TRACE(testing::Message() << "type " << t << " ppc " << m.pixelsPerCm << " zoom " << m.zoom);
      SetUp();
      FigureTop = 0;
      // A value no step produces, so that an entry cleared to 0 can be told from one that was not
      // written.
      for (int e = 22; e <= 27; ++e) FigureX[e] = FigureY[e] = 20000.0f;
      const BaseFigureInput in = Input(t, m);
      ASSERT_TRUE(LoadFigureFromBustBase(in));
      const double ppc = m.pixelsPerCm, z = m.zoom, hw = m.bustImageWidth / 2;
      const bool centreLines = IsBodiceType(t) && t != gtFittedTShirts;
      if (IsBodiceType(t)) {
        ExpectBodice(in);
        ExpectPoint(20, KX(4), KY(4));
        ExpectPoint(21, KX(7), KY(7));
        EXPECT_EQ(FigureTop, t == gtFittedDress ? 32 : 28);
      }
      if (centreLines) {
        // 41 less the front neck height of 30 leaves 11 cm below key point 17, which is 858 at 78
        // per cm.
        const double y = 41 * ppc + KY(17) - ppc * 30;
        // X stays 3300 in all three sets, although the axis moves with the image width.
        ExpectPoint(22, 3300, y);
        ExpectPoint(23, KX(1), KY(1));
        ExpectPoint(24, 3300, y);
        ExpectPoint(25, KX(17), KY(17));
        // The blouses take the neck height typed in, 25.5, while the remaining types keep
        // FrontNeckHeight, 30.
        const double h = (t == gtFittedBlouse || t == gtStraightBlouse) ? 25.5 : 30.0;
        ExpectPoint(26, 3300, 41 * ppc + KY(17) - ppc * h);
        ExpectPoint(27, (KX(4) - KX(7)) / 2.0 + KX(7), KY(7));
      } else {
        for (int e = 24; e <= 25; ++e) ExpectPoint(e, 0, 0);
      }
      if (t == gtFittedTShirts) {
        ExpectPoint(22, KX(17), KY(17));
        ExpectPoint(23, KX(1), KY(1));
        // Half the distance in X is used for both coordinates. Key points at 900 and 7300 give
        // -3200, so the control point is (7300 - 3200, 6440 - 3200) = (4100, 3240).
        const double half = (KX(1) - KX(17)) / 2.0;
        EXPECT_FLOAT_EQ(FigureCurveControlX[23], float(half + KX(17)));
        EXPECT_FLOAT_EQ(FigureCurveControlY[23], float(half + KY(17)));
        ExpectPoint(26, 20000, 20000);  // not written
      }
      if (!IsBodiceType(t)) {
        for (int e = 22; e <= 27; ++e) ExpectPoint(e, 0, 0);
        for (int e = 0; e <= 16; ++e) ExpectPoint(e, 0, 0);
      }
      if (IsSkirtType(t)) {
        // The curve ends at a sixth of the hem and bends towards a sixth of the hip: 109.2 and
        // 124.8 from the axis at 78 and zoom 1.
        const double s6 = 84.0 / 6 * ppc * 0.1 * z, hip6 = 96.0 / 6 * ppc * 0.1 * z;
        EXPECT_FLOAT_EQ(FigureCurveControlX[27], float((hw + hip6) * 10));
        EXPECT_FLOAT_EQ(FigureCurveControlX[29], float((hw - hip6) * 10));
        EXPECT_FLOAT_EQ(FigureCurveEndX[27], float((hw + s6) * 10));
        ExpectPoint(30, (hw - s6) * 10, 8600);
        EXPECT_EQ(FigureLineFlag[30], t == gtShortSkirt ? 1.0f : FigureLineFlag[30]);
        EXPECT_GE(FigureTop, 32);
      }
      if (t == gtLongPants || t == gtShortPants) {
        EXPECT_EQ(FigureTop, 0);
      }
    }
}

// Generating a skirt is not repeatable: every call moves G1, G2 and key points 18 and 19 once
// more. Code that generates again must restore them first if it wants the same figure.
TEST_F(BaseFiguresTest, EachSkirtGenerationShiftsTheGuideAndHipPointsAgain) {
  const BaseFigureInput in = Input(gtShortSkirt, kSets[0]);
  const float g1 = BustGuidePoints[0], g2 = BustGuidePoints[2], k18 = KX(18), k19 = KX(19);
  ASSERT_TRUE(GenerateBaseFigurePoints(in));
  ASSERT_TRUE(GenerateBaseFigurePoints(in));
  // D = trunc(84 / 6 - 62 / 6) = 3; Dp = (3 x 78) div 10 = 23.
  EXPECT_EQ(BustGuidePoints[0], g1 + 46);
  EXPECT_EQ(BustGuidePoints[2], g2 - 46);
  EXPECT_EQ(KX(18), k18 + 46);
  EXPECT_EQ(KX(19), k19 - 46);
  EXPECT_GT(NeckCircleFactor, 0.0f);
  // Of the texts in the input only the hip reads 96, so that is the value stored here.
  EXPECT_EQ(NeckCircumferenceInput, 96.0f);
}

TEST_F(BaseFiguresTest, AHemFarOutOfRangeShiftsTheGuidesByTheHeldLimit) {
  // A hem typed far out of range widens the skirt by the largest shift,
  // at every zoom, instead of wrapping round to a narrowing.
  for (int zoom : {1, 3}) {
    SCOPED_TRACE(zoom);
    // Set again for each zoom, because the function changes the guides in place.
    BustGuidePoints[0] = 100;
    BustGuidePoints[2] = 200;
    // The shift is held at the limit after the zoom has been applied, so both zooms give the same
    // result.
    ShiftSkirtGuides(1e15, 0, 62, 78, zoom);
    EXPECT_EQ(BustGuidePoints[0], 100.0f + float(plat::WholeNumberLimit));
    EXPECT_EQ(BustGuidePoints[2], 200.0f - float(plat::WholeNumberLimit));
  }
  // In range the shift is unchanged: trunc(84 / 6 - 62 / 6) = 3, (3 x 78) div 10 x 2 = 46.
  BustGuidePoints[0] = 100;
  ShiftSkirtGuides(84, 0, 62, 78, 2);
  EXPECT_EQ(BustGuidePoints[0], 146.0f);
}

TEST_F(BaseFiguresTest, AMeasureThatIsNotANumberIsReportedAndStopsTheStep) {
  plat::ScriptedMessageService messages;
  BaseFigureInput in = Input(gtLongPants, kSets[0]);
  in.kneeHeight = QStringLiteral("genou");
  // A mark on an entry the trousers step would write; it must survive when the step stops.
  FigureY[31] = 5.0f;
  EXPECT_FALSE(GenerateBaseFigurePoints(in));
  EXPECT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(FigureY[31], 5.0f);
  // The failed step does not undo the earlier ones, so after a false return the figure is partly
  // built.
  ExpectPoint(20, KX(4), KY(4));  // done before the trousers step
}

// The axis lies at 660 / 2 x 10 = 3300. Points to its right keep a fraction, 10.5 / 78 = 0.134615,
// while those to its left are cut to whole centimetres. An X of exactly 0 counts as no point and
// not as one 42 cm to the left.
TEST_F(BaseFiguresTest, TheProjectionRecordsTheDistanceFromTheBustAxis) {
  for (int i = 0; i < 50; ++i) FigureX[i] = 0.0f;
  FigureX[3] = 3310.5f;  // 10.5 right of the axis at 330 x 10
  FigureY[3] = 812.7f;
  FigureX[5] = 3050.0f;  // 250 left: 250 div 78 = 3 cm
  FigureX[6] = 3305.0f;  // 5 right: still on the left side
  FigureX[25] = 4080.0f;
  FigureX[26] = 3000.0f;
  // Old values left in place on purpose. Below entry 21 both distances are written anew; entries
  // 25 and 26 change only the side their point lies on.
  MouldProjection.LeftDistance[25] = 9.0f;
  MouldProjection.RightDistance[26] = 8.0f;
  MouldProjection.RightDistance[4] = 8.0f;
  ProjectBaseFigure(660, 78);
  EXPECT_NEAR(MouldProjection.RightDistance[3], 0.134615, 1e-6);
  EXPECT_EQ(MouldProjection.EntryY[3], 812);
  EXPECT_EQ(MouldProjection.LeftDistance[4], 0.0f);  // X exactly 0
  EXPECT_EQ(MouldProjection.RightDistance[4], 0.0f);  // cleared: entry below 21
  EXPECT_EQ(MouldProjection.LeftDistance[5], 3.0f);
  EXPECT_EQ(MouldProjection.LeftDistance[6], 0.0f);
  EXPECT_EQ(MouldProjection.RightDistance[6], 0.0f);
  EXPECT_FLOAT_EQ(MouldProjection.RightDistance[25], 10.0f);
  EXPECT_EQ(MouldProjection.LeftDistance[25], 9.0f);   // the other of the pair is kept
  EXPECT_EQ(MouldProjection.RightDistance[26], 8.0f);
  EXPECT_EQ(MouldProjection.LeftDistance[26], 3.0f);
}

// The tolerance is 300 divided by the zoom, and the distance must be below it: 299 merges and 300
// does not. The later point of a pair moves onto the earlier one.
TEST_F(BaseFiguresTest, NearPointsMergeWithinTheZoomsTolerance) {
  auto place = [](std::vector<std::pair<float, float>> points) {
    for (size_t i = 0; i < points.size(); ++i) {
      FigureX[i] = points[i].first;
      FigureY[i] = points[i].second;
    }
    FigureTop = int(points.size());
  };
  // Two pairs, one on each side of the limit. The far point at the end brings the height above 2,
  // below which nothing is merged at all.
  place({{1000, 1000}, {1299, 1299}, {3000, 3000}, {3300, 3300}, {8000, 8000}});
  MergeNearBasePoints(1);
  EXPECT_EQ(FigureX[1], 1000.0f);
  EXPECT_EQ(FigureY[1], 1000.0f);
  EXPECT_EQ(FigureX[3], 3300.0f);  // 300 apart: not merged
  place({{1000, 1000}, {1100, 1100}, {5000, 5000}});
  MergeNearBasePoints(2);  // 150 at zoom 2
  EXPECT_EQ(FigureX[1], 1000.0f);
  place({{1000, 1000}, {1100, 1100}, {5000, 5000}});
  MergeNearBasePoints(10);  // 30 at zoom 10
  EXPECT_EQ(FigureX[1], 1100.0f);
  place({{1000, 1000}, {1010, 1010}});
  MergeNearBasePoints(1);
  EXPECT_EQ(FigureX[1], 1010.0f);  // FigureTop 2: nothing moves
}

}  // namespace
}  // namespace talven
