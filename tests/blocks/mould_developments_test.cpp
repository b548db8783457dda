// The developments of a block on the bust over the shared state: the
// developed distance, the two passes of the bodice, the fitted dress, the
// skirt's cone with its arcs scanned on a canvas, and the sleeve.
#include <gtest/gtest.h>

#include "block_state_fixture.h"

#include <QString>

#include "blocks/blocks_state.h"
#include "blocks/mould_developments.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "program/state_reset.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

// Turns a trace on the bust into developed pattern shapes and checks the result point by point.
// The tests place points, distances and scan results in the shared arrays, call a development and
// read the figure back from the same arrays, where 10 units make a pixel. The bodice is moved away
// from a vertical axis in two passes, the skirt becomes a ring sector computed from a cone, and
// the sleeve is built from anchors and arm measures. The figure is changed in place, so a second
// call works on the result of the first.
class MouldDevelopmentsTest : public BlockStateTest {
 protected:
  // A bodice input on a bust image 660 wide: the axis at 3300.
  static BodiceDevelopmentInput Bodice(int type = gtFittedBlouse) {
    BodiceDevelopmentInput in;
    in.type = type;
    in.bustImageWidth = 660;
    return in;
  }
};

// The values fit pi/2 * sqrt((a² + b²) / 2) with fractions cut at each stage. For (3.9, 4.9) the
// arguments become 3 and 4, 25 / 2 becomes 12, and 3.46 * 1.571 = 5.44 gives 5. For (1, 0) the
// half of 1 is already cut to 0, so the result is 0 and not 1.
TEST_F(MouldDevelopmentsTest, TheDevelopedDistanceIsAQuarterOfTheEllipse) {
  const struct {
    double a, b;
    int d;
  } cases[] = {{100, 0, 111}, {100, 100, 157}, {3, 4, 5}, {0, 0, 0}, {3.9, 4.9, 5}, {-100, 0, 111}, {1, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(DevelopedDistance(c.a, c.b), c.d) << c.a << ", " << c.b;
}

TEST_F(MouldDevelopmentsTest, TheFirstPassMovesEachSideByItsDevelopedDistance) {
  FigureTop = 20;
  for (int e = 0; e < 20; ++e) FigureX[e] = 3000.0f + e;
  // Entries 0 and 9 ignore the scan result: 5.9 is cut to 5, and 5 * pi/2 * 78 = 612.61 units is
  // the offset from the axis, to the left here and to the right for entry 9.
  MouldProjection.LeftDistance[0] = 5.9f;  // the distance alone: 5 x Q
  MouldProjection.LeftDistance[3] = 10.0f;
  MouldProjection.ScanResult[3] = 4.0f;  // D(10, 4) = 11
  MouldProjection.RightDistance[5] = 10.0f;  // D(10, 0) = 11
  MouldProjection.RightDistance[9] = 5.7f;
  MouldProjection.ScanResult[9] = 50.0f;  // not read for entry 9
  MouldProjection.LeftDistance[4] = 1.0f;
  MouldProjection.RightDistance[4] = 0.5f;
  FigureCurveControlX[3] = 2950.0f;  // 53 left of the point, less 10
  FigureY[3] = 500.0f;
  FigureCurveControlY[3] = 400.0f;
  FigureCurveStartY[3] = 450.0f;
  ASSERT_TRUE(DevelopBodiceOnBust(Bodice()));
  EXPECT_NEAR(FigureCurveStartX[0], 2687.39f, 0.05) << "entry 0 then takes entry 23's point";
  EXPECT_FLOAT_EQ(FigureX[3], 3300.0f - 78 * 11);
  EXPECT_FLOAT_EQ(FigureCurveControlX[3], FigureX[3] - 43.0f);
  // The control lay 500 - 400 = 100 above the point. Less 10 that leaves 90, which is taken from
  // the curve start's 450 and not from the point's 500.
  EXPECT_FLOAT_EQ(FigureCurveControlY[3], 450.0f - 90.0f);
  EXPECT_FLOAT_EQ(FigureCurveEndX[3], FigureX[3]);
  EXPECT_FLOAT_EQ(FigureY[3], 500.0f) << "Y stays";
  EXPECT_FLOAT_EQ(FigureX[5], 3300.0f + 78 * 11);
  EXPECT_NEAR(FigureCurveStartX[9], 3912.61f, 0.05);
  EXPECT_FLOAT_EQ(FigureX[4], 3004.0f) << "both distances at most 1";
  EXPECT_FLOAT_EQ(FigureX[0], FigureX[23]);
  EXPECT_FLOAT_EQ(FigureX[9], FigureX[25]);
}

// Here the distance is measured on the figure itself: (3300 - 2800) / 10 = 50 pixels develops to
// 55, so the point lands at 3300 - 550 = 2750.
TEST_F(MouldDevelopmentsTest, TheSecondPassDevelopsTheEntriesFrom20UnlessTheMouldingWasCorrected) {
  FigureTop = 24;
  FigureX[21] = 2800.0f;  // 50 pixels left: D(50, 0) = 55
  FigureX[22] = 3300.0f;  // on the axis: to the right by D(0, 10) = 11
  MouldProjection.ScanResult[22] = 10.0f;
  FigureX[23] = 3800.0f;
  ASSERT_TRUE(DevelopBodiceOnBust(Bodice()));
  EXPECT_FLOAT_EQ(FigureX[21], 2750.0f);
  EXPECT_FLOAT_EQ(FigureCurveStartX[21], 2750.0f);
  EXPECT_FLOAT_EQ(FigureX[22], 3410.0f);
  EXPECT_FLOAT_EQ(FigureX[23], 3850.0f);
  EXPECT_FLOAT_EQ(FigureX[0], 3850.0f) << "entry 0 on entry 23";

  FigureX[21] = 2800.0f;
  MouldingCorrected = 1;
  ASSERT_TRUE(DevelopBodiceOnBust(Bodice()));
  EXPECT_FLOAT_EQ(FigureX[21], 2800.0f);
}

TEST_F(MouldDevelopmentsTest, DressesAndCoatsGetACurvedHem) {
  for (int type : {gtShortDress, gtShortCoat, gtLongCoat, gtLongDress, gtFittedBlouse}) {
    // A development leaves its flags in the arrays, so they are reset for each type. The blouse
    // runs last and would otherwise inherit the curve of a dress.
    InitFigureArrays();
    FigureTop = 22;
    FigureY[21] = 6000.0f;
    ASSERT_TRUE(DevelopBodiceOnBust(Bodice(type)));
    const bool curve = type != gtFittedBlouse;
    EXPECT_EQ(FigureCurveFlag[20], curve ? 1.0f : 0.0f) << type;
    EXPECT_EQ(FigureLineFlag[21], curve ? 0.0f : 1.0f) << type;
    if (curve) {
      EXPECT_FLOAT_EQ(FigureCurveControlY[21], 6200.0f);
    }
  }
}

// The 84 is the hem round plus its ease, 80 + 4. The result is cut to whole centimetres before the
// conversion, and 3 * 7.8 = 23.4 is cut again to 23 pixels. The guide point is changed in place,
// so it goes 400, 377, 354 over two calls.
TEST_F(MouldDevelopmentsTest, TheFittedDressStraightensItsSidesOnEveryCallAndCurvesItsHem) {
  BodiceDevelopmentInput in = Bodice(gtFittedDress);
  in.hip = QStringLiteral("90");
  in.hemRound = QStringLiteral("80");
  in.hemRoundEase = QStringLiteral("4");
  in.waist = QStringLiteral("62");
  in.skirtHeight = QStringLiteral("50");
  BustGuidePoints[2] = 400.0f;
  BustGuidePoints[3] = 300.0f;
  BustKeyPoints.X[4] = 3600.0f;
  BustKeyPoints.X[7] = 3000.0f;
  SkirtHeight = 390;
  FigureTop = 28;
  ASSERT_TRUE(DevelopBodiceOnBust(in));
  // (84 - 62) / 6 = 3.67 -> 3 cm, 23 pixels.
  EXPECT_FLOAT_EQ(BustGuidePoints[2], 377.0f);
  EXPECT_EQ(FigureTop, 34);
  EXPECT_EQ(FigureCurveFlag[30], 1.0f);
  EXPECT_GT(FigureCurveControlY[31], FigureY[31]) << "the hem bends down";
  EXPECT_FLOAT_EQ(FigureX[31], FigureX[27]);
  EXPECT_FLOAT_EQ(FigureX[30], FigureX[29]);
  ASSERT_TRUE(DevelopBodiceOnBust(in));
  EXPECT_FLOAT_EQ(BustGuidePoints[2], 354.0f) << "shifted again";

  in.waist = QStringLiteral("x");
  FigureX[26] = 1.0f;
  EXPECT_FALSE(DevelopBodiceOnBust(in));
  EXPECT_EQ(messages.shown().size(), 1u);
  EXPECT_FLOAT_EQ(FigureX[26], 1.0f);
}

// The skirt of the acceptance: waist at 410, hem at 434 pixels, 390 high.
void PlaceSkirt() {
  BustKeyPoints.X[4] = 4000.0f;
  KeyPointShifts.X[4] = 100.0f;
  BustKeyPoints.Y[4] = 2900.0f;
  KeyPointShifts.Y[4] = 100.0f;
  BustKeyPoints.X[27] = 4340.0f;
  BustKeyPoints.Y[29] = 6900.0f;
  SkirtHeight = 390;
}

// The half widths are a = 410 - 330 and b = 434 - 330. The numbers fit whole steps: 390 / (b - a +
// 1) = 15, times b gives R0 = 1560. The radii are slant lengths, sqrt(1560² + 104²) = 1563 and,
// one skirt height less, sqrt(1170² + 80²) = 1172. La and Lb are a and b times pi/2.
TEST_F(MouldDevelopmentsTest, TheSkirtConeOfAKnownSkirt) {
  PlaceSkirt();
  SkirtCone k;
  ASSERT_TRUE(ComputeSkirtCone(661, k));
  EXPECT_EQ(k.c, 330);
  EXPECT_EQ(k.a, 80);
  EXPECT_EQ(k.b, 104);
  EXPECT_EQ(k.R0, 1560);
  EXPECT_EQ(k.Ri, 1172);
  EXPECT_EQ(k.Ro, 1563);
  EXPECT_EQ(k.Yc, -480);
  EXPECT_EQ(k.La, 125);
  EXPECT_EQ(k.Lb, 163);
  ASSERT_TRUE(ComputeSkirtCone(1500, k));
  EXPECT_EQ(k.c, 330) << "a wide canvas keeps the axis at 330";
}

// The 77s make the clearing of entries 0 to 39 visible. Entries 40 to 47 then hold four pairs: hem
// arc, left side, waist arc, right side.
TEST_F(MouldDevelopmentsTest, TheSkirtBecomesARingSectorOfFourLines) {
  PlaceSkirt();
  for (int e = 0; e < 48; ++e) FigureX[e] = FigureY[e] = 77.0f;
  FigureTop = 32;
  plat::Canvas image(661, 900);
  image.clear(plat::clWhite);
  ASSERT_TRUE(DevelopSkirtOnBust(image));
  for (int e = 0; e < 40; ++e) ASSERT_TRUE(FigureX[e] == 0.0f && FigureY[e] == 0.0f) << "entry " << e;
  EXPECT_EQ(FigureTop, 48);
  // Corners: the waist at 330 -/+ 125, the hem at 330 -/+ 163, where the arcs are.
  EXPECT_FLOAT_EQ(FigureX[44], 2050.0f);
  EXPECT_FLOAT_EQ(FigureX[45], 4550.0f);
  EXPECT_FLOAT_EQ(FigureX[41], 1670.0f);
  EXPECT_FLOAT_EQ(FigureX[40], 4930.0f);
  // The heights fit circles centred 390 above Yc, at -870: -870 + sqrt(1172² - 125²) is about 295
  // pixels. The tolerance of 30 units allows three pixels.
  EXPECT_NEAR(FigureY[44], 2953.0f, 30.0f);
  EXPECT_NEAR(FigureY[41], 6845.0f, 30.0f);
  EXPECT_FLOAT_EQ(FigureY[45], FigureY[44]);
  EXPECT_FLOAT_EQ(FigureX[42], FigureX[41]);
  EXPECT_FLOAT_EQ(FigureX[43], FigureX[44]);
  EXPECT_FLOAT_EQ(FigureX[46], FigureX[45]);
  EXPECT_FLOAT_EQ(FigureX[47], FigureX[40]);
  EXPECT_EQ(FigureCurveFlag[40], 1.0f);
  EXPECT_EQ(FigureCurveFlag[44], 1.0f);
  EXPECT_EQ(FigureLineFlag[42], 1.0f);
  EXPECT_FLOAT_EQ(FigureCurveControlX[41], 3300.0f);
  EXPECT_GT(FigureCurveControlY[41], FigureY[41]) << "the hem arc is lowest on the axis";
  EXPECT_GT(FigureCurveControlY[45], FigureY[44]);
}

// The refusal has to come before the figure is cleared, which the marker in entry 3 and the
// unchanged count show.
TEST_F(MouldDevelopmentsTest, ASkirtWithoutAnApexDevelopsNothing) {
  PlaceSkirt();
  BustKeyPoints.X[27] = 4090.0f;  // b = 79, a = 80: b - a + 1 = 0
  FigureX[3] = 77.0f;
  FigureTop = 32;
  plat::Canvas image(661, 900);
  image.clear(plat::clWhite);
  SkirtCone k;
  EXPECT_FALSE(ComputeSkirtCone(661, k));
  EXPECT_FALSE(DevelopSkirtOnBust(image));
  EXPECT_EQ(FigureX[3], 77.0f);
  EXPECT_EQ(FigureTop, 32);
}

TEST_F(MouldDevelopmentsTest, ScansOutsideASmallPictureReadWhite) {
  PlaceSkirt();
  plat::Canvas image(40, 30);
  image.clear(plat::clWhite);
  ASSERT_TRUE(DevelopSkirtOnBust(image));
  EXPECT_EQ(FigureTop, 48);
  EXPECT_EQ(FigureX[43], 0.0f) << "no waist corner found";
}

// A centimetre is 78 units, so 26 cm make 2028: the cap's quarter point lies 507 from the axis and
// the tube's top corner 1014. The arm is 59 - 55 = 4 cm shorter, which lifts the lower anchor by
// 312 to 7688.
TEST_F(MouldDevelopmentsTest, TheSleeveIsACapOfFourCurvesAndATubeOfFourLines) {
  MouldAnchorE[0] = 3300.0f;
  MouldAnchorE[1] = 8000.0f;
  MouldAnchorA[1] = 1000.0f;
  MouldAnchorB[1] = MouldAnchorC[1] = 1500.0f;
  MouldAnchorD[1] = 2500.0f;
  FigureTop = 40;
  SleeveDevelopmentInput in;
  in.upperArm = QStringLiteral("26");
  in.upperArmEase = QStringLiteral("0");
  in.lowerArm = QStringLiteral("20");
  in.lowerArmEase = QStringLiteral("0");
  in.bustArmLength = QStringLiteral("59");
  in.armLength = QStringLiteral("55");
  ASSERT_TRUE(DevelopSleeveInProfile(in));
  EXPECT_FLOAT_EQ(BustMeasures.ArmCircumference, 202.8f);
  EXPECT_FLOAT_EQ(BustMeasures.LowerArmCircumference, 156.0f);
  EXPECT_FLOAT_EQ(MouldAnchorE[1], 7688.0f);
  EXPECT_FLOAT_EQ(FigureX[0], 3807.0f);
  EXPECT_FLOAT_EQ(FigureY[0], 1500.0f);
  EXPECT_FLOAT_EQ(FigureX[1], 3300.0f);
  EXPECT_FLOAT_EQ(FigureY[1], 1000.0f);
  EXPECT_FLOAT_EQ(FigureX[4], 4314.0f);
  EXPECT_FLOAT_EQ(FigureY[4], 2500.0f);
  EXPECT_FLOAT_EQ(FigureX[5], 4080.0f);
  EXPECT_FLOAT_EQ(FigureY[5], 7688.0f);
  EXPECT_EQ(FigureTop, 40);
  // The cap is symmetric about E.
  for (auto [l, r] : {std::pair{1, 15}, std::pair{3, 13}})
    EXPECT_FLOAT_EQ(FigureCurveControlX[l] - 3300.0f, 3300.0f - FigureCurveControlX[r]) << l;
  for (int e : {0, 1, 2, 3, 12, 13, 14, 15}) EXPECT_EQ(FigureCurveFlag[e], 1.0f) << e;
  for (int e = 4; e <= 7; ++e) EXPECT_EQ(FigureLineFlag[e], 1.0f) << e;

  // The inner space makes the length unreadable. The texts must be read before the anchor moves,
  // or a failed call would leave it shifted.
  in.armLength = QStringLiteral("5 5");
  EXPECT_FALSE(DevelopSleeveInProfile(in));
  EXPECT_FLOAT_EQ(MouldAnchorE[1], 7688.0f) << "nothing moves";
}

}  // namespace
}  // namespace talven
