// Moulded mode: the preparation from a clean copy of the trace and the
// moulding distances from the bust axis.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "bust/moulded_mode.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "editing/figure_snapshots_state.h"
#include "platform/messages.h"
#include "platform/whole_numbers.h"
#include "plans/plans_state.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

// Checks how a moulded preparation keeps and restores the trace, and how the figure's X values
// become distances left and right of the bust axis. The tests write the shared global state
// directly, call PrepareMoulding, the row helpers or ComputeMouldingDistances, then read the
// globals back. Since that state outlives a test, SetUp also clears the figure, the trace copy and
// the plan names, and TearDown resets the bust state again. The scale of 78 pixels per centimetre
// set here enters the expected numbers.
class MouldedModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBustState(StateReset::Start);
    std::memset(&Figure, 0, sizeof Figure);
    std::memset(&TraceCopyBuffer, 0, sizeof TraceCopyBuffer);
    std::memset(PlanLineNames, 0, sizeof PlanLineNames);
    PixelsPerCm = 78;
    LanguageIndex = 0;
    BaseTraceValidated = 0;
  }
  void TearDown() override { ResetBustState(StateReset::Start); }

  // Valid texts with plan {1, 0}, so the line names that a preparation keeps and gives back are
  // those of PlanLineNames[1][0].
  static MouldPrepareInput input() {
    MouldPrepareInput in;
    in.skirtHeight = QStringLiteral("60");
    in.skirtExtra = QStringLiteral("4");
    in.plan = PlanRef{1, 0};
    return in;
  }

  plat::ScriptedMessageService messages;
};

TEST_F(MouldedModeTest, PreparingTwiceKeepsTheTraceBeforeTheFirstPreparation) {
  for (int i = 0; i < 6; ++i) {
    FigureX[i] = 1000.0f + 10 * i;
    FigureY[i] = 2000.0f + 5 * i;
    FigureCurveControlY[i] = 7.0f * i;
    FigureLineLength[i] = 1.5f * i;
  }
  std::strcpy(PlanLineNames[1][0][1], "Carrure");
  ChosenLine = 5;
  LineHitFlag = 1.0f;
  // Taken once the entries are filled, so the byte comparison after the second preparation covers
  // the whole of Figure, not just the six entries set here.
  const TFigureArrays before = Figure;
  for (float& s : MouldProjection.ScanOffset) s = 3.0f;
  MouldProjection.ScanResult[1] = MouldProjection.ScanResult[2] = 9.0f;
  MouldProjection.LeftScanResult[1] = 4.0f;
  MouldingCorrected = 1;

  ASSERT_TRUE(PrepareMoulding(input()));
  // The moulded development changes the figure, its names and the state...
  FigureX[2] = 5555.0f;
  // Figure, names, chosen line and hit flag are all altered between the two calls. If the second
  // call copied the current state instead of restoring, these values would replace the kept trace.
  FigureLineLength[3] = 99.0f;
  std::strcpy(PlanLineNames[1][0][1], "Moulée");
  ChosenLine = 0;
  LineHitFlag = 0.0f;
  ASSERT_TRUE(PrepareMoulding(input()));

  // ...and the second preparation starts again from the trace before the first.
  EXPECT_EQ(std::memcmp(&Figure, &before, sizeof Figure), 0);
  EXPECT_STREQ(PlanLineNames[1][0][1], "Carrure");
  EXPECT_STREQ(TraceCopyBuffer.LineNames[1], "Carrure");
  EXPECT_EQ(ChosenLine, 5);
  EXPECT_EQ(LineHitFlag, 1.0f);
  EXPECT_EQ(MouldedMode, 1);
  EXPECT_EQ(MouldingCorrected, 0);
  for (float s : MouldProjection.ScanOffset) EXPECT_EQ(s, 0.0f);
  EXPECT_EQ(MouldProjection.ScanResult[1], 0.0f);
  EXPECT_EQ(MouldProjection.LeftScanResult[1], 0.0f);
  EXPECT_EQ(MouldProjection.ScanResult[2], 9.0f) << "the other entries keep the last silhouette scan";
  // 64 x 7.8 is 499.2, held as the whole number 499.
  EXPECT_EQ(SkirtHeight, 499);  // (60 + 4) x 78 x 0.1
}

// Fifteen arrays are filled but only fourteen travel: array k holds 100 + k at entry 5, so a
// swapped row shows up as a wrong number. SpareValue, at k = 12, is the one left out.
TEST_F(MouldedModeTest, TheProjectsRowsKeepTheFourteenArraysAndGiveThemBack) {
  TFigureSnapshot& c = TraceCopyBuffer.Arrays;
  float* const arrays[15] = {c.X,        c.Y,        c.LineFlag,  c.Aux1,      c.Aux2,        c.Aux3,
                             c.Aux4,     c.CurveFlag, c.CurveEndX, c.CurveEndY, c.CurveStartX, c.CurveStartY,
                             c.SpareValue, c.ControlX, c.ControlY};
  for (int k = 0; k < 15; ++k) arrays[k][5] = 100.0f + k;
  FigureTop = 44;
  KeepPreMouldRows();
  EXPECT_EQ(PreMouldFigureTop, 44);
  float y;
  // The rows hold the bits of each float in a whole number, so the value has to be copied back
  // bytewise; a numeric conversion would give something else.
  std::memcpy(&y, &PreMouldTrace[2][5], 4);
  EXPECT_EQ(y, 101.0f) << "Y in row 2";
  for (int row : {1, 3, 5, 7, 8, 10, 20}) EXPECT_EQ(PreMouldTrace[row][5], 0u) << "row " << row << " unused";
  TFigureSnapshot back{};
  TakePreMouldRows(back);
  float* const got[15] = {back.X,    back.Y,         back.LineFlag,  back.Aux1,      back.Aux2,
                          back.Aux3, back.Aux4,      back.CurveFlag, back.CurveEndX, back.CurveEndY,
                          back.CurveStartX, back.CurveStartY, back.SpareValue, back.ControlX, back.ControlY};
  // back starts zeroed, so the 0 expected at k = 12 shows that SpareValue is not filled, although
  // the source held 112.
  for (int k = 0; k < 15; ++k) EXPECT_EQ(got[k][5], k == 12 ? 0.0f : 100.0f + k) << "array " << k;
}

// Both texts must be read successfully before anything is written. The first pair has a letter O
// in the height, the second a bad extra, so a failure in either field has to leave the trace copy,
// the mode and the old height 7 alone.
TEST_F(MouldedModeTest, ABadSkirtTextIsReportedAndChangesNothing) {
  FigureX[1] = 1234.0f;
  MouldingCorrected = 1;
  SkirtHeight = 7;
  for (const auto& [skirt, extra] : {std::pair{"6O", "4"}, std::pair{"60", "x"}}) {
    MouldPrepareInput in = input();
    in.skirtHeight = QString::fromUtf8(skirt);
    in.skirtExtra = QString::fromUtf8(extra);
    EXPECT_FALSE(PrepareMoulding(in));
  }
  EXPECT_EQ(messages.shown().size(), 2u);
  EXPECT_EQ(MouldedMode, 0);
  EXPECT_EQ(MouldingCorrected, 1);
  EXPECT_EQ(SkirtHeight, 7);
  EXPECT_EQ(TraceCopyBuffer.Arrays.X[1], 0.0f) << "nothing was kept";
}

TEST_F(MouldedModeTest, TheMouldingButtonsFollowTheViewAndTheGarment) {
  struct Case {
    bool access;
    int front, garment, validated;
    std::optional<bool> profile;
    bool correction;
  };
  // The profile button needs the front view and a garment other than index 2; the correction
  // buttons need a validated base trace. The last case differs from the first only in the access,
  // which leaves the profile button without a value and the correction off.
  const Case cases[] = {
      {true, 1, 0, 1, true, true},
      {true, 1, 2, 0, false, false},   // "Jupe courte"
      {true, 0, 0, 1, false, true},
      {false, 1, 0, 1, std::nullopt, false},
  };
  for (const Case& c : cases) {
    MouldPrepareInput in = input();
    in.withBaseTraceAccess = c.access;
    in.garmentTypeIndex = c.garment;
    BustFrontView = c.front;
    BaseTraceValidated = c.validated;
    const auto out = PrepareMoulding(in);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->profileButtonEnabled, c.profile);
    EXPECT_EQ(out->correctionButtonsEnabled, c.correction);
  }
}

// An entry more than 10 units right of the axis goes to the right side as an exact quotient: 3311
// gives 11 / 78. The others go to the left side in whole centimetres: 3200 is 100 / 78 = 1.28, so
// 1.
TEST_F(MouldedModeTest, DistancesFromTheBustAxis) {
  // Image 660 wide: the axis is at 330, 3300 in model units.
  const float xs[] = {3400.0f, 3200.0f, 3310.0f, 0.0f, 3301.0f, 3311.0f};
  for (int i = 0; i < 6; ++i) {
    FigureX[i] = xs[i];
    // The fraction .75 shows that EntryY drops decimals: 100.75 becomes 100, where rounding would
    // give 101.
    FigureY[i] = 100.75f + i;
  }
  // Entries 21 onwards keep the side not written by the rebuild.
  MouldProjection.LeftDistance[30] = 8.0f;
  FigureX[30] = 3400.0f;
  // Entry 2 falls on the left, so this old right value disappears only if the first entries are
  // cleared beforehand.
  MouldProjection.RightDistance[2] = 5.0f;
  MouldProjection.ScanResult[1] = 2.0f;
  MouldProjection.ScanOffset[100] = 2.0f;
  ComputeMouldingDistances(660, 78);

  const TMouldProjection& p = MouldProjection;
  EXPECT_NEAR(p.RightDistance[0], 100.0f / 78, 1e-5);
  EXPECT_NEAR(p.RightDistance[0], 1.28205f, 1e-5);
  EXPECT_EQ(p.LeftDistance[1], 1.0f) << "whole centimetres on the left";
  EXPECT_EQ(p.LeftDistance[2], 0.0f) << "10 right of the axis counts as left";
  EXPECT_EQ(p.RightDistance[2], 0.0f) << "entries 0 to 20 are cleared";
  EXPECT_EQ(p.LeftDistance[3], 0.0f) << "X = 0 gives t = 0";
  EXPECT_EQ(p.RightDistance[5], 11.0f / 78);
  EXPECT_EQ(p.EntryY[0], 100);
  EXPECT_EQ(p.EntryY[5], 105);
  EXPECT_NEAR(p.RightDistance[30], 1.28205f, 1e-5);
  EXPECT_EQ(p.LeftDistance[30], 8.0f);
  EXPECT_EQ(p.ScanResult[1], 0.0f);
  EXPECT_EQ(p.ScanOffset[100], 0.0f);
}

// A figure typed far out of range (a measure of a billion centimetres)
// gives the largest distances and heights instead of an undefined
// conversion that wraps them to negative ones.
TEST_F(MouldedModeTest, DistancesOfAFigureFarOutOfRangeStayWithinRange) {
  // Entry 0 is limited in both X and Y, while entry 1 has an ordinary X with an extreme Y, so its
  // right distance must still come out as 100 / 78.
  FigureX[0] = -2.8e12f;
  FigureY[0] = 3.0e12f;
  FigureX[1] = 3400.0f;
  FigureY[1] = -3.0e12f;
  ComputeMouldingDistances(660, 78);
  const TMouldProjection& p = MouldProjection;
  EXPECT_EQ(p.LeftDistance[0], static_cast<float>(plat::WholeNumberLimit / 78));
  EXPECT_EQ(p.EntryY[0], plat::WholeNumberLimit);
  EXPECT_EQ(p.EntryY[1], -plat::WholeNumberLimit);
  EXPECT_NEAR(p.RightDistance[1], 100.0f / 78, 1e-5);
}

}  // namespace
}  // namespace talven
