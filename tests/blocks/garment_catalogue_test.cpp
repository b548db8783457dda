// The garment-type catalogue without a window: the per-type tables, the
// points the back shares with the front, the short trousers' knee and ankle
// and the skirt's hip points.
#include <gtest/gtest.h>

#include "blocks/blocks_state.h"
#include "blocks/garment_catalogue.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "program/state_reset.h"

namespace talven {
namespace {

// The tests read and write global state, so it is reset on both sides: before, against what an
// earlier test left, and after, for whatever runs next.
class GarmentCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(StateReset::Start); }
  void TearDown() override { ResetAllState(StateReset::Start); }
  // Front entry i holds 1000 + i in every copied member, the back 0.
  static void FillFront() {
    // A different value for each index lets a test tell which front entry was copied: 1016 can
    // come from entry 16 alone. These whole numbers are exact in a float, so backHas() may compare
    // with ==.
    TViewFigure& f = ViewFigures[pvFront].Current;
    for (int i = 0; i < FigureCapacity; ++i) {
      const float v = 1000.0f + i;
      f.X[i] = f.Y[i] = f.ControlX[i] = f.ControlY[i] = v;
      f.CurveEndX[i] = f.CurveEndY[i] = f.CurveStartX[i] = f.CurveStartY[i] = v;
    }
    ViewFigures[pvBack].Current = TViewFigure{};
  }
  static bool backHas(int i) { return ViewFigures[pvBack].Current.X[i] == 1000.0f + i; }
};

TEST_F(GarmentCatalogueTest, TypeTablesFollowTheCatalogue) {
  EXPECT_EQ(GarmentTypeCaption(gtFittedBlouse, 0), QString::fromUtf8("Chemisier cintré"));
  EXPECT_EQ(GarmentTypeCaption(gtStraightTShirts, 1), QStringLiteral("Right T-shirts"));
  EXPECT_EQ(GarmentTypeCaption(gtFittedDress, 3), QStringLiteral("Fitted dress"));
  EXPECT_TRUE(GarmentTypeCaption(-1, 0).isEmpty());
  // Both tables are indexed by type, 0 to 11. An invalid type gives a drawing scroll of -1, since
  // 0 is a valid position for several types.
  const int drawing[] = {0, 0, 88, 32, 400, 0, 56, 56, 72, 0, 56, 56};
  const int pictures[] = {0, 0, 60, 60, 120, 120, 180, 180, 240, 240, 300, 300};
  for (int t = 0; t < GarmentTypeCount; ++t) {
    EXPECT_EQ(GarmentDrawingScroll(t), drawing[t]) << t;
    EXPECT_EQ(GarmentPictureRow(t), pictures[t]) << t;
  }
  EXPECT_EQ(GarmentDrawingScroll(-1), -1);
  EXPECT_EQ(GarmentFigureCount(gtShortSkirt, true), 30);
  EXPECT_EQ(GarmentFigureCount(gtShortSkirt, false), 0);
  EXPECT_EQ(GarmentFigureCount(gtLongPants, false), 100);
  EXPECT_EQ(GarmentFigureCount(gtLongCoat, true), 28);
  // The fitted dress leaves the shoulder-to-shoulder width alone; the short
  // skirt and the trousers write none of these values.
  EXPECT_EQ(GarmentTypePanelValues(gtFittedDress)->largeur_epaule_epaule11, nullptr);
  EXPECT_EQ(GarmentTypePanelValues(gtShortSkirt), nullptr);
  EXPECT_EQ(GarmentTypePanelValues(gtShortPants), nullptr);
  EXPECT_STREQ(GarmentTypePanelValues(gtLongCoat)->longueur_bras111, "59");
}

// Seeds are key points divided by ten and then moved 30 aside. Point 4 at (3000, 5000) gives (300
// - 30, 500 - 30) = (270, 470). Point 7 goes 30 to the right, and 30 up for the bodices or 30 down
// for the long trousers. Its Y of 6005 shows that the half is dropped: 600.5 - 30 gives 570 and
// 600.5 + 30 gives 630.
TEST_F(GarmentCatalogueTest, FillSeedsSitBesideKeyPointsFourAndSeven) {
  BustKeyPoints.X[4] = 3000;
  BustKeyPoints.Y[4] = 5000;
  BustKeyPoints.X[7] = 4000;
  BustKeyPoints.Y[7] = 6005;
  EXPECT_EQ(GarmentFillSeeds(gtFittedBlouse), (std::vector<QPoint>{{270, 470}, {430, 570}}));
  EXPECT_EQ(GarmentFillSeeds(gtFittedTShirts), (std::vector<QPoint>{{430, 570}}));
  EXPECT_EQ(GarmentFillSeeds(gtLongPants), (std::vector<QPoint>{{430, 630}}));
  EXPECT_TRUE(GarmentFillSeeds(gtShortSkirt).empty());
  EXPECT_TRUE(GarmentFillSeeds(-1).empty());
}

// The distance between key points 3 and 4 is 100.75 - 90 = 10.75. The fitted blouse cuts it to the
// whole 10, stores that in BustOffsetX and shifts points 4 and 7 by -10 and +10. The short dress
// shifts by the full 10.75.
TEST_F(GarmentCatalogueTest, FrontShiftsOfTheFittedBlouseKeepTheWholeOffset) {
  BustKeyPoints.X[3] = 100.75f;
  BustKeyPoints.X[4] = 90.0f;
  SetGarmentFrontShifts(gtFittedBlouse);
  EXPECT_EQ(BustOffsetX, 10);
  EXPECT_EQ(KeyPointShifts.X[4], -10.0f);
  EXPECT_EQ(KeyPointShifts.X[7], 10.0f);
  // Set back to 0 so that the check after the short dress proves that this type does not write the
  // offset.
  BustOffsetX = 0;
  SetGarmentFrontShifts(gtShortDress);
  EXPECT_EQ(BustOffsetX, 0);
  EXPECT_FLOAT_EQ(KeyPointShifts.X[4], -10.75f);
  EXPECT_FLOAT_EQ(KeyPointShifts.X[7], 10.75f);
}

TEST_F(GarmentCatalogueTest, AdjustModelPointsCopiesTheSharedEntriesByType) {
  PixelsPerCm = 78;
  BackNeckHeight = 37.0f;
  BustKeyPoints.Y[17] = 500.0f;
  FillFront();
  AdjustModelPoints(gtFittedBlouse, 78);
  for (int i = 0; i <= 21; ++i) EXPECT_TRUE(backHas(i)) << i;
  // Entry 22 is not a copy of front entry 22: its values are those of front entry 16 (1000 + 16),
  // and the curve end of entry 23 is that of front entry 0.
  EXPECT_EQ(ViewFigures[pvBack].Current.X[22], 1016.0f);
  EXPECT_EQ(ViewFigures[pvBack].Current.CurveStartY[22], 1016.0f);
  EXPECT_EQ(ViewFigures[pvBack].Current.CurveEndX[23], 1000.0f);
  // In numbers 3198 + 500 - 2886 = 812, where 500 is the Y of key point 17 and 37 is
  // BackNeckHeight.
  EXPECT_FLOAT_EQ(FigureCurveControlY[23], 41 * 78 + 500 - 37 * 78);
  EXPECT_FALSE(backHas(24));

  // The skirt: entries 15 to 34 only, never 22 and 23 from the back's own.
  FillFront();
  // FillFront() has just emptied the back again; without that, entries copied for the previous
  // type would pass for copies of this one.
  AdjustModelPoints(gtShortSkirt, 78);
  EXPECT_FALSE(backHas(14));
  for (int i = 15; i <= 34; ++i) EXPECT_TRUE(backHas(i)) << i;
  EXPECT_FALSE(backHas(35));

  FillFront();
  AdjustModelPoints(gtShortPants, 78);
  for (int i = 20; i <= 49; ++i) EXPECT_TRUE(backHas(i)) << i;
  EXPECT_FALSE(backHas(50));

  FillFront();
  AdjustModelPoints(gtFittedDress, 78);
  for (int i : {0, 21, 26, 31}) EXPECT_TRUE(backHas(i)) << i;
  EXPECT_FALSE(backHas(32));

  // No type: nothing copied.
  FillFront();
  AdjustModelPoints(-1, 78);
  EXPECT_FALSE(backHas(0));
  EXPECT_EQ(ViewFigures[pvBack].Current.Count, 0);
}

TEST_F(GarmentCatalogueTest, ShortPantsKneeAndAnkleGoToTheBustAndTheFigure) {
  BustGuidePoints[1] = 100.0f;  // first guide point Y
  BustGuidePoints[3] = 110.0f;  // second guide point Y
  // Both lengths are 40, and 40 * 7.8 = 312, so the results differ only through the guide points:
  // the knee adds the second one, 10 * (312 + 110) = 4220, and the ankle the first, 10 * (312 +
  // 100) = 4120.
  SetShortPantsKneeAndAnkle(40, 40, 7.8);
  const float knee = 10 * (40 * 7.8f + 110);
  const float ankle = 10 * (40 * 7.8f + 100);
  for (int p : {32, 34, 44, 46}) EXPECT_FLOAT_EQ(BustKeyPoints.Y[p], knee) << p;
  for (int p : {36, 38, 40, 42}) EXPECT_FLOAT_EQ(BustKeyPoints.Y[p], ankle) << p;
  for (int e : {31, 33, 34, 40}) EXPECT_FLOAT_EQ(FigureY[e], knee) << e;
  for (int e : {35, 37, 39, 41}) EXPECT_FLOAT_EQ(FigureY[e], ankle) << e;
}

TEST_F(GarmentCatalogueTest, SkirtHipCurvesMoveInWithTheButtockChoice) {
  // The hip offset is 16 * 7.8 = 124.8, so the hips lie at 375.2 and 624.8 around the half width
  // of 500. Curve points cut this to 375, while the key points keep the fraction. In Y the curve
  // starts at the guide point's 1000, passes 1100, half the hip depth lower, and ends at 1000 +
  // 390.
  BustMeasures.HipSixth = 16.0f;
  BustMeasures.HipDepthPx = 200.0f;
  BustGuidePoints[0] = 300;
  BustGuidePoints[1] = 1000;
  BustGuidePoints[2] = 700;
  BustGuidePoints[3] = 1000;
  SkirtStepInput in;
  in.waistAxis = 10;
  in.hipAxis = 14;
  in.skirtHeight = 390;
  in.k = 7.8;
  in.halfWidth = 500;
  // "1/4": the curves lie on the hip width itself.
  SkirtCurves c = ComputeSkirtStep(in);
  ASSERT_EQ(c.left.size(), 4u);
  EXPECT_EQ(c.left[0], QPoint(300, 1000));
  EXPECT_EQ(c.left[1], QPoint(static_cast<int>(500 - 16 * 7.8), 1100));
  EXPECT_EQ(c.left[3], QPoint(static_cast<int>(500 - 16 * 7.8), 1390));
  EXPECT_FLOAT_EQ(BustKeyPoints.X[19], static_cast<float>(500 - 16 * 7.8));
  EXPECT_FLOAT_EQ(BustKeyPoints.X[24], static_cast<float>(500 + 16 * 7.8));
  EXPECT_FLOAT_EQ(BustKeyPoints.Y[24], 1390.0f);
  // "4/4": three quarters of the axis difference in from the hips; the key
  // points stay on the hip width.
  in.buttockIndex = 3;
  c = ComputeSkirtStep(in);
  // The axes differ by 14 - 10 = 4 and three quarters of that is 3, so the curve lies at 500 + 13
  // * 7.8 = 601.4, cut to 601.
  EXPECT_EQ(c.right[1].x(), static_cast<int>(500 + (16 - 3.0) * 7.8));
  EXPECT_FLOAT_EQ(BustKeyPoints.X[18], static_cast<float>(500 + 16 * 7.8));
}

TEST_F(GarmentCatalogueTest, TheTypeChangeEmptiesTheFigureButKeepsItsCount) {
  // One line takes two entries, hence the count of 2. Emptying zeroes their coordinates but leaves
  // both the count and the line flags, while the undo and redo copies are cleared as well.
  AppendFigureLine(100, 200, 900, 200);
  FigureUndo.X[0] = 5;
  FigureRedo.CurveFlag[3] = 1;
  ClearFigureForGarmentType();
  EXPECT_EQ(FigureTop, 2);
  EXPECT_EQ(FigureX[1], 0.0f);
  EXPECT_EQ(FigureLineFlag[1], 1.0f);
  EXPECT_EQ(FigureUndo.X[0], 0.0f);
  EXPECT_EQ(FigureRedo.CurveFlag[3], 0.0f);
  // The figure holds ten times the bust's key point coordinates, so 321 becomes 3210. Entry 28
  // ends up as a curve, with its line flag off.
  BustKeyPoints.X[18] = 321;
  PresetGarmentLines13And14();
  EXPECT_EQ(FigureCurveEndX[27], 3210.0f);
  EXPECT_EQ(FigureLineFlag[28], 0.0f);
  EXPECT_EQ(FigureCurveFlag[28], 1.0f);
}

}  // namespace
}  // namespace talven
