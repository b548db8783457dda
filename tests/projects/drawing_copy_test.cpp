// Copy and paste of a drawing through the drawing clipboard: what the paste
// gives back, where the line names go, the entry count kept inside the
// figure whatever the buffer holds, and the trace kept before moulding left
// alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bust/moulded_mode.h"
#include "canvas/figure_model.h"
#include "canvas/line_lengths.h"
#include "canvas/trace_state.h"
#include "editing/figure_snapshots_state.h"
#include "plans/plans_state.h"
#include "program/state_reset.h"
#include "projects/drawing_clipboard_state.h"
#include "projects/drawing_copy.h"

namespace talven {
namespace {

class DrawingCopyTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(StateReset::Start); }
  void TearDown() override { ResetAllState(StateReset::Start); }

  // A figure of `lines` lines whose every member and tail differ with `seed`,
  // named in plan `plan`.
  static void drawFigure(int lines, float seed, PlanRef plan) {
    ClearFigure();
    for (int l = 0; l < lines; ++l) AppendFigureLine(seed + l, seed + 2 * l, seed + 3 * l, seed + 4 * l);
    for (int i = 0; i < 2 * lines; ++i) {
      FigureAux2[i] = seed + 0.5f * i;
      FigureCurveControlY[i] = seed - i;
      FigureSpareValue[i] = seed * 2;
      FigureLineLength[i] = seed / 10 + i;
      FigureLineAngle[i] = seed + 90;
      std::snprintf(PlanLineNames[plan.view][plan.plan][i], 40, "Ligne %g-%d", seed, i);
    }
    ChosenLine = 3;
    FirstChosenLine = 2;
    SelectionArmed = 1.0f;
    LineHitFlag = 1.0f;
  }

  struct Figure15 {
    TFigureSnapshot arrays;
    float length[FigureCapacity], angle[FigureCapacity];
    int top;
    static Figure15 Now() {
      Figure15 f;
      std::memcpy(&f.arrays, &Figure, sizeof f.arrays);
      std::memcpy(f.length, FigureLineLength, sizeof f.length);
      std::memcpy(f.angle, FigureLineAngle, sizeof f.angle);
      f.top = FigureTop;
      return f;
    }
    bool operator==(const Figure15& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
  };
};

TEST_F(DrawingCopyTest, PasteGivesBackTheCopiedFigureInAnotherProjectAndPlan) {
  drawFigure(5, 100.0f, {1, 2});
  const Figure15 copied = Figure15::Now();
  const std::string unnamed = PlanLineNames[1][2][10];
  CopyDrawing(PlanRef{1, 2});
  EXPECT_TRUE(Figure15::Now() == copied) << "the copy changes nothing of the figure";

  // Another project: the window is emptied and another figure drawn.
  ResetAllState(StateReset::ProjectClosed);
  drawFigure(2, 700.0f, {3, 0});
  ChosenLine = FirstChosenLine = 0;
  SelectionArmed = LineHitFlag = 0.0f;
  const std::string otherPlan = PlanLineNames[1][2][0];

  PasteDrawing(PlanRef{3, 0});
  EXPECT_TRUE(Figure15::Now() == copied);
  EXPECT_EQ(FigureTop, 10);
  EXPECT_EQ(ChosenLine, 3);
  EXPECT_EQ(FirstChosenLine, 2);
  EXPECT_EQ(SelectionArmed, 1.0f);
  EXPECT_EQ(LineHitFlag, 1.0f);
  // The names go into the plan selected at the paste, all 120 of them.
  EXPECT_STREQ(PlanLineNames[3][0][0], "Ligne 100-0");
  EXPECT_STREQ(PlanLineNames[3][0][9], "Ligne 100-9");
  EXPECT_EQ(PlanLineNames[3][0][10], unnamed);
  EXPECT_EQ(PlanLineNames[1][2][0], otherPlan) << "only the plan selected at the paste is written";

  // One copy pastes any number of times.
  ClearFigure();
  PasteDrawing(PlanRef{3, 0});
  EXPECT_TRUE(Figure15::Now() == copied);
}

TEST_F(DrawingCopyTest, WithoutAPlanTheDrawingGoesWithoutLineNames) {
  drawFigure(3, 50.0f, {0, 0});
  CopyDrawing(std::nullopt);
  for (const auto& name : DrawingClipboard.Trace.LineNames) ASSERT_STREQ(name, "");

  // Pasted with no plan selected: no plan's names are touched.
  std::strcpy(PlanLineNames[2][4][0], "Carrure");
  PasteDrawing(std::nullopt);
  EXPECT_EQ(FigureTop, 6);
  EXPECT_STREQ(PlanLineNames[2][4][0], "Carrure");
  EXPECT_STREQ(PlanLineNames[0][0][0], "Ligne 50-0");
  // Pasted into a plan: that plan's lines are unnamed like the copy's.
  PasteDrawing(PlanRef{2, 4});
  EXPECT_STREQ(PlanLineNames[2][4][0], "");
}

TEST_F(DrawingCopyTest, PasteBeforeAnyCopyBringsAnEmptyFigure) {
  drawFigure(4, 300.0f, {0, 1});
  PasteDrawing(PlanRef{0, 1});
  EXPECT_EQ(FigureTop, 0);
  const Figure15 now = Figure15::Now();
  Figure15 empty;
  std::memset(&empty, 0, sizeof empty);
  EXPECT_TRUE(now == empty);
  for (const auto& name : PlanLineNames[0][1]) ASSERT_STREQ(name, "");
}

// The buffer's count and line indices are kept inside the figure's 120
// entries, whatever they hold: checked on the values themselves, so the
// test holds in every build, and then walked by the length computation
// (clean under AddressSanitizer and UndefinedBehaviorSanitizer).
TEST_F(DrawingCopyTest, PasteKeepsTheEntryCountAndLineIndicesInsideTheFigure) {
  struct Case {
    int count, chosen, expectTop, expectChosen;
  };
  for (const Case c : {Case{500, 900, 120, 119}, Case{120, 119, 120, 119}, Case{121, 120, 120, 119},
                       Case{-7, -3, 0, 0}, Case{40, 12, 40, 12}}) {
    drawFigure(20, 10.0f, {0, 0});
    CopyDrawing(PlanRef{0, 0});
    DrawingClipboard.State.FigureTop = c.count;
    DrawingClipboard.State.ChosenLine = c.chosen;
    DrawingClipboard.State.FirstChosenLine = c.chosen;
    PasteDrawing(PlanRef{0, 0});
    EXPECT_EQ(FigureTop, c.expectTop) << c.count;
    EXPECT_EQ(ChosenLine, c.expectChosen) << c.chosen;
    EXPECT_EQ(FirstChosenLine, c.expectChosen) << c.chosen;
    // Everything that walks the figure's entries stays inside them.
    ComputeFigureLineLengths(nullptr);
  }
}

TEST_F(DrawingCopyTest, ACopyBetweenAMouldingAndItsReturnLeavesTheTraceKeptBeforeMoulding) {
  drawFigure(3, 20.0f, {1, 0});
  const Figure15 beforeMoulding = Figure15::Now();
  KeepTraceBeforeMoulding(PlanRef{1, 0});
  const TTraceState keptState = MouldTraceState;

  // The moulded trace is copied (into another project, say).
  drawFigure(6, 900.0f, {1, 0});
  const Figure15 moulded = Figure15::Now();
  CopyDrawing(PlanRef{1, 0});
  EXPECT_EQ(TraceCopyBuffer.Arrays.X[0], 20.0f);
  EXPECT_EQ(std::memcmp(&MouldTraceState, &keptState, sizeof keptState), 0);

  // The return gives back the trace before moulding; the paste the copy.
  GiveBackTraceBeforeMoulding(PlanRef{1, 0});
  EXPECT_TRUE(Figure15::Now() == beforeMoulding);
  EXPECT_STREQ(PlanLineNames[1][0][0], "Ligne 20-0");
  PasteDrawing(PlanRef{1, 0});
  EXPECT_TRUE(Figure15::Now() == moulded);
  EXPECT_STREQ(PlanLineNames[1][0][0], "Ligne 900-0");
}

TEST_F(DrawingCopyTest, TheClipboardOutlivesProjectsAndGoesOnlyAtAStartReset) {
  drawFigure(2, 5.0f, {0, 0});
  CopyDrawing(PlanRef{0, 0});
  for (StateReset what : {StateReset::NewProject, StateReset::ProjectClosed, StateReset::CollectionChanged}) {
    ResetAllState(what);
    EXPECT_EQ(DrawingClipboard.State.FigureTop, 4);
    EXPECT_EQ(DrawingClipboard.Trace.Arrays.X[0], 5.0f);
  }
  ResetAllState(StateReset::Start);
  EXPECT_EQ(DrawingClipboard.State.FigureTop, 0);
  EXPECT_EQ(DrawingClipboard.Trace.Arrays.X[0], 0.0f);
}

}  // namespace
}  // namespace talven
