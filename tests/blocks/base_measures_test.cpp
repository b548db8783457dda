// The plain parts of the measure and ease panel: the length check, the
// armhole from the under-arm line, the waist and side shifts, the neck
// shift of the figure, the trousers placement and the trousers outline.
#include <gtest/gtest.h>

#include "blocks/base_measures.h"
#include "blocks/blocks_state.h"
#include "bust/bust_measures.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "platform/messages.h"
#include "platform/whole_numbers.h"
#include "program/state_reset.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

class BaseMeasuresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState(StateReset::Start);
    PixelsPerCm = 78;
    LanguageIndex = 0;
  }
  void TearDown() override { ResetAllState(StateReset::Start); }
  plat::ScriptedMessageService messages;
};

TEST_F(BaseMeasuresTest, TheLengthCheckRefusesWhatApplyCouldNotReadAndTheOddForms) {
  struct Case {
    const char* text;
    bool refused;
  };
  const Case cases[] = {{"5", false},   {"12,5", false}, {"-5", false},  {"34", false}, {"", false},
                        {"034", true},  {"+5", true},    {"3.5", true},  {"a", true},   {"-", true},
                        {"1,2,3", true}, {"12a", true},  {"0", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    messages.clear();
    LengthEntryText = QString::fromUtf8(c.text);
    EXPECT_EQ(CheckLengthEntryText(), c.refused);
    ASSERT_EQ(messages.shown().size(), c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Message de Vardelis"));
      EXPECT_EQ(messages.shown()[0].text,
                QString::fromUtf8("La longeur contient un ou plusieurs caractère Alphanumérique! Veuillez saisir que "
                                  "des chiffres avec une virgule si besoin.\nExemple 3,55"));
    }
  }
  // The whole text is checked, however long.
  LengthEntryText = QString(300, QLatin1Char('1')) + QStringLiteral("x");
  EXPECT_TRUE(LengthEntryRefused(LengthEntryText));
}

TEST_F(BaseMeasuresTest, TheLengthRefusalIsEnglishOutsideFrench) {
  for (int language : {1, 2, 3, 4}) {
    LanguageIndex = language;
    messages.clear();
    LengthEntryText = QStringLiteral("3.5");
    EXPECT_TRUE(CheckLengthEntryText());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Message from Vardelis"));
  }
}

TEST_F(BaseMeasuresTest, TheArmholeIsTheUnderArmHeightLessTheLineWith14ReadAs19) {
  EXPECT_DOUBLE_EQ(ArmholeFromUnderArmLine(37, 23), 19);
  EXPECT_DOUBLE_EQ(ArmholeFromUnderArmLine(37, 22), 15);
  EXPECT_DOUBLE_EQ(ArmholeFromUnderArmLine(37, 24.26), 12.7);
}

TEST_F(BaseMeasuresTest, TheWaistShiftIsTheWholeDifferenceOfTheSixths) {
  EXPECT_EQ(WaistShift(80, 0, 62, 0), 3);
  EXPECT_EQ(WaistShift(80, 0, 62, 1.5), 3);  // 3.25
  EXPECT_EQ(WaistShift(62, 0, 80, 0), -3);
  EXPECT_EQ(WaistShift(62, 0, 62, 0), 0);
  // A hem typed far out of range ("99999999999"): the largest shift, not an
  // undefined conversion.
  EXPECT_EQ(WaistShift(99999999999.0, 0, 62, 0), plat::WholeNumberLimit);
  EXPECT_EQ(WaistShift(62, 0, 99999999999.0, 0), -plat::WholeNumberLimit);
}

TEST_F(BaseMeasuresTest, TheSideShiftsComeFromTheRoundsAndTheOldOnesAreTakenOut) {
  const int half = 330;
  BustKeyPoints.X[3] = 3300 + 78 * 15 + 40;  // 15 cm and the old shift of 40 units
  BustKeyPoints.X[2] = 3300 + 78 * 17;
  BustKeyPoints.X[8] = 1000 - 25;
  KeyPointShifts.X[3] = 40;
  KeyPointShifts.X[8] = -25;
  TakeSideShiftsOut();
  EXPECT_FLOAT_EQ(BustKeyPoints.X[3], 3300 + 78 * 15);
  EXPECT_FLOAT_EQ(BustKeyPoints.X[8], 1000);
  EXPECT_EQ(KeyPointShifts.X[3], 0.0f);
  EXPECT_EQ(KeyPointShifts.X[8], 0.0f);
  // Under arm 84 (14 a sixth): 1 cm inside; shoulder 100,5 (16 a sixth
  // after the floor): 1 cm inside.
  SetSideShifts(half, 78, 84, 100.5);
  EXPECT_FLOAT_EQ(KeyPointShifts.X[3], -78);
  EXPECT_FLOAT_EQ(KeyPointShifts.X[14], -78);
  EXPECT_FLOAT_EQ(KeyPointShifts.X[8], 78);
  EXPECT_FLOAT_EQ(KeyPointShifts.X[16], 78);
  EXPECT_NEAR(KeyPointShifts.X[2], -78 * (17 - 100.0 / 6), 1e-3);
  EXPECT_FLOAT_EQ(KeyPointShifts.X[13], KeyPointShifts.X[2]);
  EXPECT_FLOAT_EQ(KeyPointShifts.X[9], -KeyPointShifts.X[2]);
  EXPECT_FLOAT_EQ(KeyPointShifts.X[15], -KeyPointShifts.X[2]);
}

TEST_F(BaseMeasuresTest, TheNeckShiftMovesTheFigureByAThirdOfTheRadiusChangeOnEveryCall) {
  FigureTop = 3;
  for (int e = 0; e < 4; ++e) FigureX[e] = FigureY[e] = FigureCurveStartY[e] = FigureCurveControlY[e] =
      FigureCurveEndY[e] = 100.0f * (e + 1);
  BustOrigin[0] = 70;
  BustOrigin[1] = 100;  // entry 0 at (100, 100): 30 away on X
  NeckAdjustEnabled = 1;
  const float d = static_cast<float>(78 * (36 - 34) / 6.283185307179586 / 3);
  ApplyNeckMeasurement(34, 36);
  for (int e = 0; e < 3; ++e) {
    EXPECT_FLOAT_EQ(FigureY[e], 100.0f * (e + 1) + d);
    EXPECT_FLOAT_EQ(FigureCurveStartY[e], 100.0f * (e + 1) + d);
    EXPECT_FLOAT_EQ(FigureCurveControlY[e], 100.0f * (e + 1) + d);
    EXPECT_FLOAT_EQ(FigureCurveEndY[e], 100.0f * (e + 1) + d);
  }
  EXPECT_EQ(FigureY[3], 400.0f);  // past FigureTop
  EXPECT_EQ(BustMeasures.NeckCircumference, 36.0f);
  ApplyNeckMeasurement(34, 36);  // the shift is added again
  EXPECT_FLOAT_EQ(FigureY[1], 200.0f + 2 * d);

  // Within 29 units of the bust's origin, or with the adjustment off: nothing.
  const float y1 = FigureY[1];
  BustOrigin[0] = 71;
  BustOrigin[1] = static_cast<int>(FigureY[0]) + 29;
  ApplyNeckMeasurement(34, 36);
  EXPECT_EQ(FigureY[1], y1);
  BustOrigin[0] = 0;
  NeckAdjustEnabled = 0;
  ApplyNeckMeasurement(34, 36);
  EXPECT_EQ(FigureY[1], y1);
}

// Key point n at (1000 + 10 n, 2000 + 20 n).
void KnownKeyPoints() {
  for (int n = 0; n < 120; ++n) {
    BustKeyPoints.X[n] = 1000.0f + 10 * n;
    BustKeyPoints.Y[n] = 2000.0f + 20 * n;
  }
}

TEST_F(BaseMeasuresTest, TheTrousersOutlineClearsThePointsButNotTheFlagsAndDrawsTheLegs) {
  KnownKeyPoints();
  for (int e = 0; e < FigureCapacity; ++e) {
    FigureX[e] = FigureY[e] = FigureCurveStartX[e] = FigureCurveControlY[e] = FigureCurveEndX[e] = 7.0f;
    FigureLineFlag[e] = 0.5f;
    FigureCurveFlag[e] = 0.25f;
    FigureLineLength[e] = 3.0f;
  }
  FigureTop = 77;
  LoadTrousersFigure(true, nullptr);
  EXPECT_EQ(FigureTop, 77);
  for (int e = 0; e < 20; ++e) {
    EXPECT_EQ(FigureX[e], 0.0f);
    EXPECT_EQ(FigureY[e], 0.0f);
    EXPECT_EQ(FigureCurveStartX[e], 0.0f);
    EXPECT_EQ(FigureCurveControlY[e], 0.0f);
    EXPECT_EQ(FigureCurveEndX[e], 0.0f);
    EXPECT_EQ(FigureLineFlag[e], 0.5f);
    EXPECT_EQ(FigureCurveFlag[e], 0.25f);
  }
  // The waist, a straight line from 4 to 7.
  EXPECT_EQ(FigureX[20], 1040.0f);
  EXPECT_EQ(FigureY[21], 2140.0f);
  EXPECT_EQ(FigureLineFlag[20], 1.0f);
  EXPECT_EQ(FigureCurveFlag[21], 0.0f);
  // The hip curves hold their points in the curve fields only.
  for (int e = 22; e <= 25; ++e) {
    EXPECT_EQ(FigureX[e], 0.0f);
    EXPECT_EQ(FigureY[e], 0.0f);
  }
  EXPECT_EQ(FigureCurveStartX[22], 1070.0f);     // 7
  EXPECT_EQ(FigureCurveControlX[23], 1190.0f);   // 19
  EXPECT_EQ(FigureCurveEndY[23], 2580.0f);       // 29
  EXPECT_EQ(FigureCurveStartX[24], 1040.0f);     // 4
  EXPECT_EQ(FigureCurveControlY[25], 2360.0f);   // 18
  EXPECT_EQ(FigureCurveEndX[25], 1270.0f);       // 27
  EXPECT_EQ(FigureLineFlag[22], 0.0f);
  EXPECT_EQ(FigureCurveFlag[22], 1.0f);
  EXPECT_EQ(FigureCurveFlag[23], 0.25f);
  // The outer leg curve writes its points too; the hems.
  EXPECT_EQ(FigureX[26], 1290.0f);
  EXPECT_EQ(FigureX[27], 1440.0f);
  EXPECT_EQ(FigureX[44], 1380.0f);
  EXPECT_EQ(FigureX[45], 1360.0f);
  // The centre front from the fork to the middle of the waist.
  EXPECT_EQ(FigureX[46], 1300.0f);
  EXPECT_EQ(FigureY[46], 2600.0f);
  EXPECT_EQ(FigureX[47], 1055.0f);
  EXPECT_EQ(FigureY[47], 2140.0f);

  LoadTrousersFigure(false, nullptr);
  EXPECT_EQ(FigureX[46], 0.0f);
  EXPECT_EQ(FigureY[47], 0.0f);
  EXPECT_EQ(FigureLineFlag[46], 1.0f);  // flags as the front left them
  EXPECT_EQ(FigureX[44], 1380.0f);
}

TEST_F(BaseMeasuresTest, TheTrousersArePlacedFromTheMeasuresAndTheEase) {
  KnownKeyPoints();
  BustGuidePoints[1] = 100;
  BustGuidePoints[3] = 200;
  TrousersPlacement m;
  m.waist = 66.9;
  m.hip = 86;
  m.thigh = 55;
  m.knee = 30;
  m.ankle = 24;
  m.hipDepth = 20;
  m.crotchHeight = 26;
  m.kneeHeight = 57;
  m.ankleHeight = 94;
  m.ease = 0;
  m.halfWidth = 330;
  PlaceTrousersFront(m);
  EXPECT_FLOAT_EQ(BustMeasures.WaistSixth, 11);
  EXPECT_FLOAT_EQ(BustKeyPoints.X[4], 4158);
  EXPECT_FLOAT_EQ(BustKeyPoints.X[7], 2442);
  EXPECT_FLOAT_EQ(FigureX[24], 4158);
  EXPECT_FLOAT_EQ(BustMeasures.HipSixth, 86.0f / 6);
  // Buttocks at item 0: the hips at one sixth on each side.
  EXPECT_NEAR(BustKeyPoints.X[18], (330 + 7.8 * 86 / 6) * 10, 1e-2);
  EXPECT_NEAR(BustKeyPoints.X[27], (330 + 7.8 * 55 / 4) * 10, 1e-2);
  EXPECT_FLOAT_EQ(FigureX[25], BustKeyPoints.X[29]);
  const float knee32 = BustKeyPoints.X[32];
  EXPECT_NEAR(knee32, (330 + 2 * 7.8 * 30 / 6) * 10, 1e-2);
  EXPECT_FLOAT_EQ(FigureX[29], knee32);
  // Heights: the knee from the second guide point, the ankle and the
  // crotch from the first.
  EXPECT_NEAR(BustKeyPoints.Y[32], (7.8 * 57 + 200) * 10, 1e-2);
  EXPECT_FLOAT_EQ(FigureY[40], BustKeyPoints.Y[32]);
  EXPECT_NEAR(BustKeyPoints.Y[36], (7.8 * 94 + 100) * 10, 1e-2);
  EXPECT_NEAR(BustKeyPoints.Y[30], (7.8 * 26 + 100) * 10, 1e-2);
  EXPECT_NEAR(BustMeasures.HipDepthPx, 7.8 * 20 * 10, 1e-3);
  EXPECT_FLOAT_EQ(BustKeyPoints.Y[27], BustKeyPoints.Y[7] + BustMeasures.HipDepthPx);
  EXPECT_FLOAT_EQ(FigureCurveEndY[28], BustKeyPoints.Y[27]);

  // Ease 5 widens each leg axis by 195 model units, whatever the resolution.
  m.ease = 5;
  PlaceTrousersFront(m);
  EXPECT_NEAR(BustKeyPoints.X[32] - knee32, 195, 1e-2);
  m.pixelsPerCm = 100;
  m.ease = 0;
  PlaceTrousersFront(m);
  const float wide = BustKeyPoints.X[46];
  m.ease = 5;
  PlaceTrousersFront(m);
  EXPECT_NEAR(wide - BustKeyPoints.X[46], 195, 1e-2);
}

}  // namespace
}  // namespace talven
