// Release and double click: the drawing step, the capacity warning, guide
// drops, the drags, closing a stroke; and the drawing-step history.
#include "canvas/draw_history.h"
#include "canvas/mouse_up.h"
#include "mouse_fixture.h"

namespace mousetest {
namespace {

using namespace talven;

// The right press draws entry 0, but its release is ignored: the button still counts as down and
// no step is shown. It takes the plain Release at the same point to clear MouseButtonDown.
TEST_F(MouseTest, RightButtonReleaseChangesNothing) {
  Start(ToolStarter::PointByPoint);
  talven::Image1MouseDown(host, Qt::RightButton, 100, 100);
  EXPECT_EQ(FigureTop, 1);  // a right press draws like a left one
  talven::Image1MouseUp(host, Qt::RightButton, 100, 100);
  EXPECT_EQ(MouseButtonDown, 1);
  EXPECT_EQ(ShownStepNumber, 0);
  Release(100, 100);
  EXPECT_EQ(MouseButtonDown, 0);
}

// Two entries make one line and one step, so after the third line the history holds 6 entries at
// step 3.
TEST_F(MouseTest, ThreeLinesAreThreeStepsThatCanBeSteppedThrough) {
  PointByPointLine(100, 100, 300, 100);
  PointByPointLine(300, 150, 300, 300);
  PointByPointLine(300, 350, 100, 350);
  EXPECT_EQ(host.lastStepLabel, "3");
  EXPECT_EQ(LastStepNumber, 3);
  EXPECT_EQ(TraceHistoryTop[1][3], 6);
  // The indices read slot 1, step 2, entry 2. That entry is the start of the second line, at X
  // 300.
  EXPECT_EQ(TraceHistory.Member[0][1][2][2], 300.0f);  // step 2 holds the second line
  ASSERT_EQ(ShownStepNumber, 3);

  EXPECT_TRUE(StepHistoryBack(host));
  EXPECT_EQ(ShownStepNumber, 2);
  EXPECT_EQ(FigureTop, 4);
  EXPECT_EQ(host.shownStepLabel, "2");
  EXPECT_EQ(FigureX[4], 0.0f);  // the third line is gone from the figure
  EXPECT_TRUE(StepHistoryBack(host));
  EXPECT_EQ(FigureTop, 2);
  EXPECT_FALSE(StepHistoryBack(host));  // at step 1 the back button disables itself
  EXPECT_FALSE(host.backEnabled);
  EXPECT_TRUE(host.forwardEnabled);
  EXPECT_EQ(FigureTop, 2);

  EXPECT_TRUE(StepHistoryForward(host));
  // Two forward calls lead from step 1 back to step 3, the last one. The third call finds nothing
  // further, returns false and switches its button off.
  EXPECT_TRUE(StepHistoryForward(host));
  EXPECT_EQ(FigureTop, 6);
  EXPECT_FALSE(StepHistoryForward(host));
  EXPECT_FALSE(host.forwardEnabled);
}

TEST_F(MouseTest, StepBackSkipsUnrecordedStepsAndStopsAtTheBottom) {
  PointByPointLine(100, 100, 300, 100);
  // A tool that adds two lines at once leaves step 2 unrecorded.
  SetLine(1, 100, 200, 300, 200);
  SetLine(2, 100, 300, 300, 300);
  FigureTop = 6;
  // With 6 entries the figure is recorded at 6 / 2 = step 3. Step 2 stays empty, so going back has
  // to pass over it to step 1.
  RecordFigureHistoryStep(host);
  LastStepNumber = ShownStepNumber = 3;
  EXPECT_TRUE(StepHistoryBack(host));
  EXPECT_EQ(ShownStepNumber, 1);
  EXPECT_EQ(FigureTop, 2);

  // Nothing recorded below: the figure and the step stay.
  std::memset(&TraceHistory, 0, sizeof TraceHistory);
  ShownStepNumber = 3;
  FigureTop = 6;
  EXPECT_FALSE(StepHistoryBack(host));
  EXPECT_EQ(ShownStepNumber, 3);
  EXPECT_EQ(FigureTop, 6);
}

// The back view wins over the others with slot 3, the profile view takes slot 2, and the front
// view shares slot 1 with no view at all. For 40 entries the step is 40 / 2 = 20, and 13 less on a
// bust view, giving 7.
TEST_F(MouseTest, HistorySlotFollowsTheView) {
  struct Case {
    int front, back, profile, slot, step;
  } cases[] = {{0, 0, 0, 1, 20}, {1, 0, 0, 1, 7}, {0, 0, 1, 2, 7}, {0, 1, 0, 3, 7}, {1, 1, 1, 3, 7}};
  for (const Case& c : cases) {
    ResetMouseState();
    BustFrontView = c.front;
    BustBackView = c.back;
    BustProfileView = c.profile;
    for (int e = 0; e < 40; ++e) FigureX[e] = 50;
    FigureTop = 40;
    ASSERT_TRUE(RecordFigureHistoryStep().recorded);
    EXPECT_EQ(TraceHistoryTop[c.slot][c.step], 40) << c.front << c.back << c.profile;
  }
  // On a bust view a figure smaller than the bust's own lines is no step.
  ResetMouseState();
  BustFrontView = 1;
  // Ten entries would give step 10 / 2 - 13 = -8, which is no place in the history.
  FigureTop = 10;
  EXPECT_FALSE(RecordFigureHistoryStep().recorded);
}

TEST_F(MouseTest, HistoryRefusesMoreThanTheFigureHolds) {
  // One line too many: the call reports overLimit and cuts FigureTop back to 120. Both step
  // counters are then set to 47, not to 120 / 2 = 60.
  FigureTop = 122;
  const HistoryRecordResult r = RecordFigureHistoryStep();
  EXPECT_TRUE(r.overLimit);
  EXPECT_EQ(FigureTop, 120);
  EXPECT_EQ(LastStepNumber, 47);
  EXPECT_EQ(ShownStepNumber, 47);
  EXPECT_EQ(r.info, "Vous avez atteint la capacité maximum de 120 traits sur ce tracé");
}

TEST_F(MouseTest, StepRecordingStopsAtTheCapacity) {
  struct Case {
    int top, bust;
    bool recorded;
    QString label;
  } cases[] = {{98, 0, true, "49"}, {98, 1, true, "36"}, {100, 0, false, ""}};
  for (const Case& c : cases) {
    ResetMouseState();
    // Cleared by hand, or the "36" of the second case could still stand here when the third case
    // expects an empty label.
    host.lastStepLabel.clear();
    host.info.clear();
    BustFrontView = c.bust;
    // The figure is filled up to one line short of the wanted size, so that the last line comes
    // from real clicks and its release does the recording.
    for (int e = 0; e < c.top - 2; ++e) FigureX[e] = FigureY[e] = 50;
    FigureTop = c.top - 2;
    PointByPointLine(100, 100, 300, 100);
    EXPECT_EQ(FigureTop, c.top);
    // 98 entries give step 49, or 49 - 13 = 36 on the bust. At 100 entries step 50 must stay
    // unwritten, and the red warning appears instead.
    const int step = c.top / 2 - (c.bust ? 13 : 0);
    EXPECT_EQ(TraceHistoryTop[1][step] == c.top, c.recorded) << c.top;
    EXPECT_EQ(host.lastStepLabel, c.label) << c.top;
    if (!c.recorded) {
      EXPECT_EQ(host.info, "Capacité maximum de 120 droites atteinte sur cette version de TALVEN!");
      EXPECT_EQ(host.infoColour, plat::clRed);
    }
  }
}

TEST_F(MouseTest, CapacityWarningIsEnglishWithItsTrailingBlank) {
  LanguageIndex = 1;
  EXPECT_EQ(StepCapacityText(), "Maximum capacity of 120 lines reached on this version of TALVEN! ");
}

// The first click gives entry 0, the second entries 1 and 2, the third entries 3 and 4, and the
// double click entry 5. Four pixels off, at 1040, entry 5 is set to exactly 1000, the first point;
// five pixels off it stays open.
TEST_F(MouseTest, AStrokeEndingNearItsFirstPointIsClosed) {
  struct Case {
    int offset;
    bool closed;
  } cases[] = {{4, true}, {5, false}};
  for (const Case& c : cases) {
    ResetMouseState();
    host.zoomValue = 1;  // 4 pixels are 40 model units: beyond the point snapping
    Start(ToolStarter::ContinuousLines);
    Click(100, 100);
    Click(300, 100);
    Click(300, 300);
    DoubleClick(100 + c.offset, 100 + c.offset);
    ASSERT_GE(FigureTop, 6);
    EXPECT_EQ(FigureX[5] == 1000.0f && FigureY[5] == 1000.0f, c.closed) << "offset " << c.offset;
  }
}

TEST_F(MouseTest, MovingSelectedLinesMovesExactlyTheirEntries) {
  host.zoomValue = 5;
  SetLine(0, 100, 100, 300, 100);
  SetLine(1, 400, 400, 500, 500);
  FigureCurveControlX[3] = 450;
  FigureTop = 4;
  // The select tool marks line 1 at its own entries 2 and 3.
  ToolMode = ToolSelectLines;
  // Set by hand, because no mouse move comes before this press.
  HoverHitReady = 1;
  Press(225, 225);  // the middle of line 1 at zoom 5
  // A coordinate above 10 in LineSelection marks an entry as selected. Entry 1 of the other line
  // must keep its 0.
  ASSERT_GT(LineSelection.X[2], 10.0f);
  ASSERT_GT(LineSelection.X[3], 10.0f);
  EXPECT_EQ(LineSelection.X[1], 0.0f);

  ToolMode = ToolMoveLines;
  Press(100, 100);
  // Ten pixels at zoom 5 are 10 x 10 / 5 = 20 model units. The shift is the way from press to
  // release, wherever the press lies, and the curve control point of entry 3 goes along from 450
  // to 470.
  Move(110, 100);
  Release(110, 100);
  EXPECT_EQ(FigureX[0], 100.0f);
  EXPECT_EQ(FigureX[1], 300.0f);
  EXPECT_EQ(FigureX[2], 420.0f);
  EXPECT_EQ(FigureX[3], 520.0f);
  EXPECT_EQ(FigureY[3], 500.0f);
  EXPECT_EQ(FigureCurveControlX[3], 470.0f);
  EXPECT_EQ(ToolMode, ToolNone);
  EXPECT_GE(host.storeCalls, 1);
}

TEST_F(MouseTest, MovedLinesUpdateOnlyAnElementRowThatExists) {
  SetLine(0, 100, 100, 300, 100);
  FigureTop = 2;
  // Rows 0 to 29 all claim entry 0, so an update of a wrong row would show up as an X of 100.
  for (int row = 0; row < 30; ++row) AddedElements.EntryOwner[row][0] = 1;
  for (int element : {0, 1, 29, 30, 99, -1}) {
    std::memset(AddedElements.X, 0, sizeof AddedElements.X);
    host.element = element;
    ToolMode = ToolMoveLines;
    Press(100, 100);
    // Released on the pixel of the press, the lines shift by 0, so a valid row receives exactly
    // the 100 of entry 0.
    Release(100, 100);
    const bool updated = element >= 1 && element <= 29;
    // Keeps the test itself from reading outside the table; for such elements the case just has to
    // get through the release.
    if (element >= 0 && element < AddedElementRows) {
      EXPECT_EQ(AddedElements.X[element][0] == 100, updated) << "element " << element;
    }
  }
}

TEST_F(MouseTest, RepositioningShiftsTheWholeFigureButNeverPastEntry119) {
  for (int e = 0; e < 120; ++e) {
    FigureX[e] = 100;
    FigureY[e] = 100;
  }
  FigureCurveEndY[0] = 5;  // the word after FigureCurveEndX[119]
  FigureTop = 120;
  host.zoomValue = 1;
  ToolMode = ToolRepositionDrawing;
  Press(10, 10);
  // At zoom 1 the move of 5 and 2 pixels is a shift of 50 and 20 units.
  Move(15, 12);
  Release(15, 12);
  EXPECT_EQ(FigureX[0], 150.0f);
  EXPECT_EQ(FigureY[119], 120.0f);
  EXPECT_EQ(FigureCurveEndX[119], 50.0f);
  // An X shift running one entry too far would add 50 here and leave 55.
  EXPECT_EQ(FigureCurveEndY[0], 5.0f);
  EXPECT_EQ(ToolMode, ToolNone);
}

TEST_F(MouseTest, GuideDropsStayWithinTheList) {
  // A guide takes two entries, so a drop raises the count by 2 up to 50. A picked-up guide
  // restores PrevGuideCount instead, and the drag ends in every case, even when nothing is added.
  struct Case {
    int count, hover, picked, prev, expected;
  } cases[] = {
      {0, 0, 0, 0, 2},     // first guide
      {48, 0, 0, 0, 50},   // the last place
      {50, 0, 0, 0, 50},   // full: not added
      {6, 1, 1, 10, 10},   // a picked-up guide goes back to the list as it was
      {6, 1, 0, 2, 6},     // a new guide over an old one is not added
  };
  for (const Case& c : cases) {
    ResetMouseState();
    GuideDragMode = 2;
    GuideCount = c.count;
    GuideHover = c.hover;
    GuidePickedUp = c.picked;
    PrevGuideCount = c.prev;
    GuideDragging = 1;
    Release(10, 10);
    EXPECT_EQ(GuideCount, c.expected) << c.count << " " << c.hover;
    EXPECT_EQ(GuideDragging, 0);
  }
}

TEST_F(MouseTest, PointAtDistanceAddsItsLastEntryOnTheReleaseAfterAMove) {
  SetLine(0, 100, 100, 300, 100);
  FigureTop = 2;
  host.zoomValue = 5;
  ToolMode = ToolPointAtDistance;
  Click(50, 50);  // entry 0 at the step factor: 100 / 2
  EXPECT_EQ(PointOnLineEntry, 2);
  // At zoom 5 this press gives entry 2 at (300, 100) and sets state 5. A release in that state
  // adds nothing; the move raises it to 10, and the next release writes entry 3 at twice the pixel
  // position.
  Press(150, 50);
  EXPECT_EQ(FigureTop, 3);
  EXPECT_EQ(PointOnLineState, 5);
  Release(150, 50);
  EXPECT_EQ(FigureTop, 3);
  Move(160, 80);
  EXPECT_EQ(PointOnLineState, 10);
  Release(160, 80);
  EXPECT_EQ(FigureTop, 4);
  EXPECT_EQ(FigureX[3], 320.0f);
  EXPECT_EQ(FigureY[3], 160.0f);
  EXPECT_EQ(PointOnLineState, 0);
}

TEST_F(MouseTest, DoubleClickEndsEveryTool) {
  for (std::uint8_t code : {ToolShowPoints, ToolCurveOnLine, ToolMovePoint, ToolSelectLines, ToolPointByPoint}) {
    ResetMouseState();
    ToolMode = code;
    // Set by hand, so that the zeros below come from the double click.
    StrokeStarted = LineChosen = 1;
    Image1DblClick(host);
    EXPECT_EQ(ToolMode, ToolNone) << int(code);
    EXPECT_EQ(StrokeStarted, 0);
    EXPECT_EQ(LineChosen, 0);
  }
}

}  // namespace
}  // namespace mousetest
