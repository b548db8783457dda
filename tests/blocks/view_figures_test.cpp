// The stored figure of each view, the reset of the base arrays and the
// selected plan's view slot.
#include <gtest/gtest.h>

#include <QVariant>
#include <cstring>

#include "blocks/blocks_state.h"
#include "blocks/view_figures.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "plans/plan_selection.h"
#include "plans/plans_state.h"
#include "program/state_reset.h"

namespace talven {
namespace {

class ViewFiguresTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(StateReset::Start); }
  void TearDown() override { ResetAllState(StateReset::Start); }
};

TEST_F(ViewFiguresTest, WithoutAViewFlagStoreAndLoadChangeNothing) {
  FigureX[0] = 100.6f;
  FigureTop = 4;
  ViewFigures[pvBack].Current.X[0] = 7.0f;
  ViewFigures[pvBack].Current.Count = 30;
  StoreFigureInActiveView(PlanRef{});
  LoadFigureFromActiveView();
  EXPECT_EQ(FigureX[0], 100.6f);
  EXPECT_EQ(FigureTop, 4);
  for (const TViewFigureSlot& v : ViewFigures) EXPECT_EQ(v.Current.X[0], v.Current.Count == 30 ? 7.0f : 0.0f);
  EXPECT_EQ(ViewFigures[pvFront].Current.Count, 0);
}

TEST_F(ViewFiguresTest, ALoadedViewComesBackAsWholeNonNegativeNumbersWithItsLengths) {
  BustFrontView = 1;
  FigureX[0] = 100.6f;
  FigureX[1] = -3.6f;
  FigureY[1] = 812.75f;
  FigureCurveControlY[5] = -0.4f;
  FigureAux3[7] = 2.9f;
  FigureLineLength[1] = 12.34f;
  FigureLineAngle[1] = -45.5f;
  FigureTop = 30;
  std::strcpy(PlanLineNames[1][0][1], "Taille");
  StoreFigureInActiveView(PlanRef{});
  EXPECT_EQ(ViewFigures[pvFront].Current.X[1], -3.6f);  // stored as it is
  EXPECT_EQ(ViewFigures[pvFront].Current.Count, 30);

  std::memset(&Figure, 0, sizeof Figure);
  FigureTop = 0;
  LoadFigureFromActiveView();
  EXPECT_EQ(FigureX[0], 100.0f);
  EXPECT_EQ(FigureX[1], 3.0f);
  EXPECT_EQ(FigureY[1], 812.0f);
  EXPECT_EQ(FigureCurveControlY[5], 0.0f);
  EXPECT_EQ(FigureAux3[7], 2.0f);
  EXPECT_EQ(FigureLineLength[1], 12.34f);
  EXPECT_EQ(FigureLineAngle[1], -45.5f);
  EXPECT_EQ(FigureTop, 30);
  EXPECT_STREQ(PlanLineNames[1][0][1], "Taille");
}

TEST_F(ViewFiguresTest, EachViewKeepsItsOwnFigure) {
  BustBackView = 1;
  FigureX[2] = 55.0f;
  FigureTop = 28;
  StoreFigureInActiveView(PlanRef{});
  BustBackView = 0;
  BustProfileView = 1;
  FigureX[2] = 77.0f;
  FigureTop = 16;
  StoreFigureInActiveView(PlanRef{});
  BustProfileView = 0;
  BustBackView = 1;
  LoadFigureFromActiveView();
  EXPECT_EQ(FigureX[2], 55.0f);
  EXPECT_EQ(FigureTop, 28);
  EXPECT_EQ(ViewFigures[pvProfile].Current.Count, 16);
  EXPECT_EQ(ViewFigures[pvFront].Current.Count, 0);
}

// The back view keeps a copy of the line names of the plan that holds the
// drawing's names; the other views take none.
TEST_F(ViewFiguresTest, TheBackViewTakesTheLineNamesOfTheNamesPlan) {
  std::strcpy(PlanLineNames[0][0][3], "Tour de taille");
  std::strcpy(PlanLineNames[3][2][3], "Carrure");
  FigureTop = 4;
  BustBackView = 1;
  StoreFigureInActiveView(PlanRef{});  // no plan selected: plan 0 of view 0
  EXPECT_STREQ(ViewFigures[pvBack].Current.LineNames[3], "Tour de taille");
  EXPECT_EQ(std::memcmp(ViewFigures[pvBack].Current.LineNames, PlanLineNames[0][0], sizeof PlanLineNames[0][0]), 0);
  StoreFigureInActiveView(PlanRef{3, 2});
  EXPECT_STREQ(ViewFigures[pvBack].Current.LineNames[3], "Carrure");

  BustBackView = 0;
  for (int* flag : {&BustFrontView, &BustProfileView}) {
    *flag = 1;
    StoreFigureInActiveView(PlanRef{});
    *flag = 0;
  }
  EXPECT_EQ(ViewFigures[pvFront].Current.LineNames[3][0], '\0');
  EXPECT_EQ(ViewFigures[pvProfile].Current.LineNames[3][0], '\0');
}

TEST_F(ViewFiguresTest, AStoredOrKeptCountIsHeldToTheFigure) {
  BustProfileView = 1;
  for (auto [stored, top] : {std::pair{500, 120}, {-7, 0}, {120, 120}, {27, 27}}) {
    ViewFigures[pvProfile].Current.Count = stored;
    LoadFigureFromActiveView();
    EXPECT_EQ(FigureTop, top) << stored;
  }
  TTraceState kept{};
  kept.FigureTop = 9999;
  GiveBackTraceState(kept);
  EXPECT_EQ(FigureTop, 120);
  kept.FigureTop = -1;
  GiveBackTraceState(kept);
  EXPECT_EQ(FigureTop, 0);
}

TEST_F(ViewFiguresTest, TheResetEmptiesTheFigureAndNamesEveryPlanLineUnidentified) {
  for (int i = 0; i < FigureCapacity; ++i) {
    FigureX[i] = FigureY[i] = FigureCurveControlX[i] = 5.0f;
    FigureLineFlag[i] = 0.0f;
    FigureCurveFlag[i] = 1.0f;
    FigureAux1[i] = FigureSpareValue[i] = 3.0f;
    FigureLineLength[i] = 4.0f;
    UndoFigureX[i] = RedoFigureLineFlag[i] = SecondFigure.LineLength[i] = 6.0f;
  }
  FigureTop = UndoTop = SecondFigureCount = RedrawFromEntry = 40;
  ChosenLine = PointHit = StrokeStarted = 3;
  SelectionArmed = LineHitFlag = 1.0f;
  ToolMode = ToolRectangle;
  std::strcpy(PlanLineNames[2][7][33], "Dos");
  ViewFigures[pvFront].Current.X[0] = 9.0f;

  ResetBustBaseArrayState();
  EXPECT_EQ(FigureTop, 0);
  EXPECT_EQ(UndoTop, 0);
  EXPECT_EQ(SecondFigureCount, 0);
  EXPECT_EQ(RedrawFromEntry, 0);
  EXPECT_EQ(ChosenLine + PointHit + StrokeStarted, 0);
  EXPECT_EQ(SelectionArmed + LineHitFlag, 0.0f);
  EXPECT_EQ(ToolMode, ToolNone);
  for (int i = 0; i < FigureCapacity; ++i) {
    ASSERT_EQ(FigureLineFlag[i], 1.0f);
    ASSERT_EQ(FigureCurveFlag[i], 0.0f);
    ASSERT_EQ(FigureX[i] + FigureY[i] + FigureCurveControlX[i] + FigureLineLength[i], 0.0f);
    ASSERT_EQ(UndoFigureX[i] + RedoFigureLineFlag[i] + SecondFigure.LineLength[i], 0.0f);
    ASSERT_EQ(FigureAux1[i], 3.0f);  // carried members stay
    ASSERT_EQ(FigureSpareValue[i], 3.0f);
  }
  EXPECT_EQ(ViewFigures[pvFront].Current.X[0], 9.0f);
  const unsigned char unnamed[] = {0x4E, 0x6F, 0x6E, 0x20, 0x69, 0x64, 0x65, 0x6E,
                                   0x74, 0x69, 0x66, 0x69, 0xE9, 0x21, 0x00};
  for (int v = 0; v < PlanViews; ++v)
    for (int p = 0; p < PlansPerView; ++p)
      for (int l = 0; l < PlanLines; ++l) ASSERT_EQ(0, std::memcmp(PlanLineNames[v][p][l], unnamed, sizeof unnamed));
}

TEST_F(ViewFiguresTest, TheViewListsItemDataIsTheViewSlot) {
  // "Sélection", "Face", "Profile": the third item carries slot 3.
  EXPECT_EQ(PlanViewSlotOfItem(2, QVariant(int(plvProfile))), 3);
  EXPECT_EQ(PlanViewSlotOfItem(1, QVariant(int(plvFront))), 1);
  EXPECT_EQ(PlanViewSlotOfItem(0, QVariant(int(plvFreeTrace))), 0);
  // No selection, or data that is no slot, is no plan.
  EXPECT_EQ(PlanViewSlotOfItem(-1, QVariant(2)), -1);
  EXPECT_EQ(PlanViewSlotOfItem(1, QVariant(QStringLiteral("Face"))), -1);
  EXPECT_FALSE(SelectedPlan(PlanViewSlotOfItem(1, QVariant(QStringLiteral("Face"))), 0));
  EXPECT_FALSE(SelectedPlan(PlanViewSlotOfItem(1, QVariant(7)), 0));
  // An item the page has not given data stands for its own index.
  EXPECT_EQ(PlanViewSlotOfItem(2, QVariant()), 2);
  ASSERT_TRUE(SelectedPlan(PlanViewSlotOfItem(2, QVariant(3)), 9));
  EXPECT_EQ(SelectedPlan(PlanViewSlotOfItem(2, QVariant(3)), 9)->view, 3);
}

TEST_F(ViewFiguresTest, PlanFlagsStartCleared) {
  StepContourSelection = PieceMemorised = 1;
  ResetPlansState(StateReset::NewProject);
  EXPECT_EQ(StepContourSelection, 0);
  EXPECT_EQ(PieceMemorised, 0);
}

}  // namespace
}  // namespace talven
