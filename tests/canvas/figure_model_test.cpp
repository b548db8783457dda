/*
 * Checks the data side of the figure without painting: the conversions between model and screen,
 * the start values, and the functions that append lines and curves. The tables are process-wide,
 * so tests that change them end with ResetTestState, by zeroing the record or by running the
 * initialiser under test. A line takes two consecutive entries, 2k for its start and 2k + 1 for
 * its end, and FigureTop counts entries, not lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/startup_tables.h"
#include "canvas_fixture.h"
#include "measures/measures_state.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"
#include "printing/printing_state.h"
#include "projects/projects_state.h"

using namespace talven;

namespace {

// ModelToScreen scales by a tenth of the zoom, while ModelToScreenStep divides by the whole-number
// step 10 div zoom. They agree at zooms 1, 2, 5 and 10, where 10 divides evenly, and differ at the
// others: at zoom 7 the step is 1, so 300 becomes 210 one way and 300 the other. Mixing the two
// forms would put parts of one drawing in different places.
TEST(Conversions, StepFactorAndBothModelToScreenFormsPerZoom) {
  struct Row {
    int zoom, step, tenthOf300, stepOf300;
  };
  // s(300) = trunc(300 x 0.1 x z); w(300) = trunc(300 / (10 div z)).
  const Row rows[] = {{1, 10, 30, 30},  {2, 5, 60, 60},   {3, 3, 90, 100},  {4, 2, 120, 150},
                      {5, 2, 150, 150}, {6, 1, 180, 300}, {7, 1, 210, 300}, {8, 1, 240, 300},
                      {9, 1, 270, 300}, {10, 1, 300, 300}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.zoom);
    EXPECT_EQ(ZoomStep(r.zoom), r.step);
    EXPECT_EQ(ModelToScreen(300, r.zoom), r.tenthOf300);
    EXPECT_EQ(ModelToScreenStep(300, r.zoom), r.stepOf300);
    EXPECT_EQ(ScreenToModelStep(7, r.zoom), r.step * 7);
  }
}

TEST(Conversions, ScreenToModelMultipliesBeforeDividing) {
  EXPECT_EQ(ScreenToModel(7, 3), 23);        // 70 div 3
  EXPECT_EQ(ScreenToModelStep(7, 3), 21);    // 3 x 7
  EXPECT_EQ(ScreenToModel(7, 4), 17);        // 70 div 4
  EXPECT_EQ(ScreenToModelStep(7, 4), 14);
  EXPECT_EQ(ScreenToModel(-7, 3), -23);      // truncated toward zero
  // -30.5 becomes -30, not -31: this direction truncates toward zero as well.
  EXPECT_EQ(ModelToScreen(-305, 1), -30);
}

// A figure point far beyond any picture (a runaway development, a damaged
// file) still converts: held at +-2^30 pixels, not a number at 0.
TEST(Conversions, ValuesBeyondTheScreenRangeAreHeldWithinIt) {
  // 2^30 is half the range of a 32-bit int, so a shift or a radius added to a held coordinate
  // still does not overflow.
  const int limit = 1 << 30;
  const double nan = std::nan("");
  EXPECT_EQ(ModelToScreen(1e30, 10), limit);
  EXPECT_EQ(ModelToScreen(-1e30, 1), -limit);
  EXPECT_EQ(ModelToScreen(3e10, 1), limit);  // 3e9 pixels: past int
  EXPECT_EQ(ModelToScreen(HUGE_VAL, 3), limit);
  EXPECT_EQ(ModelToScreen(nan, 3), 0);
  EXPECT_EQ(ModelToScreenStep(-3e10, 1), -limit);
  EXPECT_EQ(ModelToScreenStep(nan, 5), 0);
  EXPECT_EQ(ModelToScreen(1.2e10, 1), limit) << "just within int, still held";
  EXPECT_EQ(ModelToScreen(5e9, 1), 500000000);
}

// Nothing is reset first, so the values come from static initialisation or from what earlier tests
// put back. The canvas is 4 pages wide and 6 high: 4 x 1654 = 6616 and 6 x 2338 = 14028.
TEST(ScaleValues, StartValues) {
  EXPECT_EQ(PageWidth, 1654);
  EXPECT_EQ(PageHeight, 2338);
  EXPECT_EQ(CanvasWidth, 6616);
  EXPECT_EQ(CanvasHeight, 14028);
  EXPECT_EQ(PixelsPerCm, 78);
  EXPECT_EQ(PrintDpi, 120);
  EXPECT_EQ(PrintPageCount, 16);
  EXPECT_EQ(BaseSize, 34);
  EXPECT_EQ(CurrentSize, 34);
  EXPECT_EQ(GridStepCm, 5);
}

// Over 180 degrees the constant falls short of pi by about 0.0016. The last check fails if someone
// swaps in a more exact value, which would move every result computed from it.
TEST(ScaleValues, DegToRadIsTheFloatOf314Over180NotPi) {
  EXPECT_EQ(DegToRad, static_cast<float>(3.14 / 180.0));
  EXPECT_NEAR(DegToRad * 180.0, 3.14, 1e-6);
  EXPECT_GT(std::fabs(DegToRad * 180.0 - M_PI), 1e-3);
}

TEST(FigureRecord, MembersAliasTheRecordInCopyOrder) {
  canvastest::ResetTestState();
  FigureCurveControlX[5] = 42.0f;
  const float* raw = reinterpret_cast<const float*>(&Figure);
  // Thirteen arrays' worth of FigureCapacity floats lie before FigureCurveControlX, so its entry 5
  // is float 13 x FigureCapacity + 5. Reordering the members of the record breaks this.
  EXPECT_EQ(raw[13 * FigureCapacity + 5], 42.0f);
  UndoTop = 7;
  EXPECT_EQ(FigureUndo.Count, 7);
  canvastest::ResetTestState();
}

TEST(FigureRecord, ClearFigureRestoresTheStartValues) {
  FigureX[3] = 100;
  FigureCurveFlag[3] = 1.0f;
  FigureLineFlag[4] = 0.0f;
  FigureLineAngle[119] = 45;
  FigureTop = 12;
  ClearFigure();
  EXPECT_EQ(FigureTop, 0);
  // Line flags return to 1, not 0, so zeroing the record is no substitute for ClearFigure: it
  // would leave the lines hidden.
  for (int i = 0; i < FigureCapacity; ++i) {
    EXPECT_EQ(FigureLineFlag[i], 1.0f);
    EXPECT_EQ(FigureCurveFlag[i], 0.0f);
    EXPECT_EQ(FigureX[i], 0.0f);
    EXPECT_EQ(FigureLineAngle[i], 0.0f);
  }
}

// Dirties cells at low, middle and high indexes first, so a table that is skipped or filled short
// fails instead of passing on values it already had.
TEST(StartupTables, FigureAndPerLineTablesTakeTheirStartValues) {
  FigureLineFlag[17] = 0.0f;
  FigureCurveFlag[9] = 1.0f;
  std::memset(PlanLineNames, 'x', sizeof PlanLineNames);
  MarginWidths[119] = 3.0f;
  LineHFlags[5] = 1.0f;
  LineVFlags[119] = 1.0f;
  SizeSlotLinkFlags[3][9][14][119] = 0;
  SizeSlotInvertPnFlags[0][0][0][0] = 1;
  SizeSlotInvertPnNextFlags[2][5][7][60] = 1;
  MarginActive = 1;
  ZoomResetActive = 1;

  InitFigureAndLineTables();

  EXPECT_EQ(ZoomResetActive, 0);
  EXPECT_EQ(MarginActive, 0);
  for (int i = 0; i < 120; ++i) {
    EXPECT_EQ(FigureLineFlag[i], 1.0f);
    EXPECT_EQ(FigureCurveFlag[i], 0.0f);
    EXPECT_EQ(MarginWidths[i], 1.0f);
    EXPECT_EQ(LineHFlags[i], 0.0f);
    EXPECT_EQ(LineVFlags[i], 0.0f);
  }
  // "Non identifié!" in the program's single-byte text, zero-filled after.
  const char expected[40] = "Non identifi\xE9!";
  // Compares all 40 bytes, 14 characters and 26 zeros, so an 'x' left behind the text fails too.
  // ASSERT stops at the first bad cell, where EXPECT could report one failure per line of every
  // plan.
  for (int v = 0; v < PlanViews; ++v)
    for (int p = 0; p < PlansPerView; ++p)
      for (int l = 0; l < PlanLines; ++l)
        ASSERT_EQ(std::memcmp(PlanLineNames[v][p][l], expected, 40), 0) << v << "/" << p << "/" << l;
  for (int v = 0; v < PlanViews; ++v)
    for (int p = 0; p < PlansPerView; ++p)
      for (int s = 0; s < SizeSlots; ++s)
        for (int l = 0; l < PlanLines; ++l) {
          ASSERT_EQ(SizeSlotLinkFlags[v][p][s][l], 1);
          ASSERT_EQ(SizeSlotInvertPnFlags[v][p][s][l], 0);
          ASSERT_EQ(SizeSlotInvertPnNextFlags[v][p][s][l], 0);
        }
}

TEST(BustMeasuresStart, DerivedFieldsOfTheStaticInitialisation) {
  const TBustMeasures m = InitialBustMeasures(78);
  EXPECT_FLOAT_EQ(m.ArmTwoSevenths, 8.0f);       // 28 x 2/7
  EXPECT_FLOAT_EQ(m.LowerArmTwoSevenths, 8.0f);
  EXPECT_NEAR(m.NeckRadiusPx, 78 * 11.4592 * 0.5, 1e-3);
  EXPECT_FLOAT_EQ(m.NeckOffsetPx, 815.0f);
  // A second scale shows that the radius follows the argument: about 446.9 pixels at 78 and 670.4
  // at 117.
  EXPECT_NEAR(InitialBustMeasures(117).NeckRadiusPx, 117 * 11.4592 * 0.5, 1e-3);
  EXPECT_FLOAT_EQ(BustTopOffset, 780.0f);
  // The spare cells hold lengths in pixels at 78 per cm: 10 x 78 = 780 and 18 x 78 = 1404.
  EXPECT_FLOAT_EQ(BustMeasuresSpare[BustSpareTenCm], 780.0f);
  EXPECT_FLOAT_EQ(BustMeasuresSpare[BustSpareEighteenCm], 1404.0f);
  EXPECT_FLOAT_EQ(ProfileBustMeasures[BustSpareNeckRadius], m.NeckRadiusPx);
  EXPECT_FLOAT_EQ(ProfileBustMeasures[BustSpareArmTwoSevenths], 8.0f);
}

// Zero marks an empty cell, which is why the typed 33 survives and a second run finds nothing left
// to fill. Rows rise by two sizes from 34, so row 2 is 38 and row 6, the last one filled, is 46.
TEST(BustMeasuresStart, FillDefaultsFillsOnlyZeroCellsOfTheUsedPart) {
  std::memset(StandardBustTable, 0, sizeof StandardBustTable);
  StandardBustTable[0][0] = 33.0f;  // typed value stays
  StandardBustTable[10][15] = 7.0f; // outside the used part: untouched
  FillDefaultBustMeasurements();
  EXPECT_EQ(StandardBustTable[0][0], 33.0f);
  const float size34[10] = {34, 12, 18, 62, 26, 59, 41, 80, 25, 86};
  // Starts at column 1 because column 0, the size itself, holds the typed 33.
  for (int c = 1; c < 10; ++c) EXPECT_EQ(StandardBustTable[0][c], size34[c]) << c;
  // From size 34, hip and bust gain 4 per row: 86 + 6 x 4 = 110 and 80 + 2 x 4 = 88.
  EXPECT_EQ(StandardBustTable[6][9], 110.0f);  // hip of size 46
  EXPECT_EQ(StandardBustTable[2][7], 88.0f);   // bust of size 38
  EXPECT_EQ(StandardBustTable[7][0], 0.0f);    // no size above 46
  EXPECT_EQ(StandardBustTable[0][10], 0.0f);
  EXPECT_EQ(StandardBustTable[10][15], 7.0f);
  // A second run changes nothing.
  FillDefaultBustMeasurements();
  EXPECT_EQ(StandardBustTable[0][0], 33.0f);
  std::memset(StandardBustTable, 0, sizeof StandardBustTable);
}

TEST(BaseMeasuresStart, ClearsTheNamedSlotsAndKeepsTheReservedOnes) {
  // Distinct values from 100 to 128 show for each slot whether it was cleared or kept, and that a
  // kept slot was not overwritten by another.
  for (int i = 0; i < 29; ++i) BaseMeasures.Slot[i] = float(i + 100);
  BaseMeasures.EaseIndex = 9;
  InitBaseMeasuresForStartup();
  for (int i = 0; i < 29; ++i) {
    const bool reserved = (i >= 3 && i <= 6) || i == 9 || (i >= 14 && i <= 16);
    EXPECT_EQ(BaseMeasures.Slot[i], reserved ? float(i + 100) : 0.0f) << i;
  }
  // The index starts at 5, so clearing the record to zero would not be enough.
  EXPECT_EQ(BaseMeasures.EaseIndex, 5);
  // FrontNeckHeight is another name for slot 1, so a write to one shows in the other.
  FrontNeckHeight = 30.0f;
  EXPECT_EQ(BaseMeasures.Slot[1], 30.0f);
  std::memset(&BaseMeasures, 0, sizeof BaseMeasures);
}

}  // namespace

namespace {

TEST(FigureAppend, SixtyLinesFitAndTheSixtyFirstIsRefusedUnchanged) {
  canvastest::ResetTestState();
  ProjectModified = 0;
  for (int k = 0; k < 60; ++k) ASSERT_TRUE(AppendFigureLine(100 + k, 200, 300 + k, 400)) << k;
  EXPECT_EQ(FigureTop, 120);
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_EQ(FigureX[118], 159.0f);
  EXPECT_EQ(FigureX[119], 359.0f);
  // A copy of the whole record, since the refusal has to come before the first write and not
  // merely leave FigureTop alone.
  const TFigureArrays before = Figure;
  EXPECT_FALSE(AppendFigureLine(1, 2, 3, 4));
  EXPECT_EQ(FigureTop, 120);
  EXPECT_EQ(std::memcmp(&before, &Figure, sizeof Figure), 0);
  canvastest::ResetTestState();
}

// At 119 one entry is free but a line needs two. The second half dirties entries 2 and 3, as an
// undone line could leave them, and expects the append to make them visible and straight again.
TEST(FigureAppend, MidStrokeAtEntry119HasNoRoomForALine) {
  canvastest::ResetTestState();
  FigureTop = 119;
  EXPECT_FALSE(AppendFigureLine(1, 2, 3, 4));
  EXPECT_EQ(FigureTop, 119);
  FigureTop = 2;
  FigureLineFlag[2] = 0.0f;
  FigureCurveFlag[3] = 1.0f;
  EXPECT_TRUE(AppendFigureLine(1, 2, 3, 4));
  EXPECT_EQ(FigureLineFlag[2], 1.0f);
  EXPECT_EQ(FigureCurveFlag[3], 0.0f);
  canvastest::ResetTestState();
}

TEST(FigureCurve, PointsGoOnTheStartAndEndEntries) {
  canvastest::ResetTestState();
  ASSERT_TRUE(AppendFigureLine(10, 20, 30, 40));
  ASSERT_TRUE(AppendFigureLine(30, 40, 50, 60));
  ASSERT_TRUE(MakeFigureCurve(1, 1, 2, 3, 4, 5, 6));
  EXPECT_EQ(FigureCurveFlag[2], 1.0f);
  EXPECT_EQ(FigureCurveFlag[3], 1.0f);
  EXPECT_EQ(FigureCurveFlag[1], 0.0f);
  EXPECT_EQ(FigureCurveStartX[2], 1.0f);
  EXPECT_EQ(FigureCurveStartY[2], 2.0f);
  EXPECT_EQ(FigureCurveControlX[3], 3.0f);
  EXPECT_EQ(FigureCurveControlY[3], 4.0f);
  EXPECT_EQ(FigureCurveEndX[3], 5.0f);
  EXPECT_EQ(FigureCurveEndY[3], 6.0f);
  EXPECT_FALSE(MakeFigureCurve(60, 1, 2, 3, 4, 5, 6));
  EXPECT_FALSE(MakeFigureCurve(-1, 1, 2, 3, 4, 5, 6));
  canvastest::ResetTestState();
}

}  // namespace
