// The canvas press: prologue, stroke tools, snapping, the distance-and-angle
// line, the multi-press tools and the point tools.
#include <cmath>

#include "canvas/mouse_down.h"
#include "projects/projects_state.h"
#include "mouse_fixture.h"

namespace mousetest {
namespace {

using namespace talven;

// Drives the canvas press handler through whole tool sequences and checks the entries it leaves in
// the shared figure arrays. A tool is chosen either with Start, which goes through the real
// starter and its checks, or by writing ToolMode and the step variables directly. Presses then add
// entries at FigureTop, while variables such as StrokeStarted and TwoPointState carry the progress
// from one press to the next, so the order of the clicks matters. Tests that loop over cases reset
// the state in each pass for that reason. At the fixture's zoom of 10 one pixel is one model unit.
TEST_F(MouseTest, PressWithoutToolChangesOnlyThePrologue) {
  SetLine(0, 100, 100, 300, 100);
  FigureTop = 2;
  MouseX = 7;
  Press(150, 150);
  EXPECT_EQ(FigureTop, 2);
  EXPECT_EQ(ProjectModified, 0);
  EXPECT_EQ(MouseX, 7);
  EXPECT_EQ(MouseButtonDown, 0);
  EXPECT_EQ(FigureX[2], 0.0f);
}

// A press in screen pixels at a given zoom and the model point it must store.
struct ZoomCase {
  int zoom, x, y;
  float modelX, modelY;
};

TEST_F(MouseTest, PointByPointPressStoresTenOverZoom) {
  // Model = screen * 10 / zoom, truncated: at zoom 3, 50 gives 166.67 and is stored as 166, and at
  // zoom 7, 100 gives 142.86 and is stored as 142.
  const ZoomCase cases[] = {{3, 100, 50, 333, 166}, {10, 100, 50, 100, 50}, {1, 100, 50, 1000, 500},
                            {7, 100, 50, 142, 71}};
  for (const ZoomCase& c : cases) {
    ResetMouseState();
    host.zoomValue = c.zoom;
    Start(ToolStarter::PointByPoint);
    Press(c.x, c.y);
    EXPECT_EQ(FigureTop, 1) << "zoom " << c.zoom;
    EXPECT_EQ(FigureX[0], c.modelX) << "zoom " << c.zoom;
    EXPECT_EQ(FigureY[0], c.modelY) << "zoom " << c.zoom;
    EXPECT_EQ(StrokeStarted, 1);
  }
}

TEST_F(MouseTest, PointByPointDrawsOneLineWithItsLengthAndEnds) {
  Start(ToolStarter::PointByPoint);
  Click(100, 100);
  Click(256, 100);  // 156 pixels = 2 cm at zoom 10
  EXPECT_EQ(FigureTop, 2);
  EXPECT_EQ(ToolMode, ToolNone);
  EXPECT_EQ(FigureX[1], 256.0f);
  EXPECT_NEAR(FigureLineLength[1], 2.0f, 0.001f);
  // A drawn line has its length on both of its entries, whereas the length pass over the whole
  // figure leaves the start entry alone.
  EXPECT_NEAR(FigureLineLength[0], 2.0f, 0.001f);
  // The angle is in degrees: 1 / 157 of a radian is about 0.365. A level line therefore does not
  // read as exactly 0.
  EXPECT_NEAR(FigureLineAngle[1], 0.367, 0.01);  // atan2(1, 157)
  EXPECT_EQ(LineCount, 2);
  // A third press does nothing: the tool has ended.
  Click(300, 300);
  EXPECT_EQ(FigureTop, 2);
}

TEST_F(MouseTest, StartingALineLeavesThePreviousLineLengthAlone) {
  PointByPointLine(100, 100, 256, 100);
  const float previous = FigureLineLength[1];
  Start(ToolStarter::PointByPoint);
  // The new start goes to entry 2, right behind the end entry that holds the previous line's
  // length.
  Click(400, 400);
  EXPECT_EQ(FigureLineLength[1], previous);
}

TEST_F(MouseTest, ContinuousLinesSharePointsAndADoubleClickAddsNoEntry) {
  Start(ToolStarter::ContinuousLines);
  Click(100, 100);
  Click(300, 100);
  EXPECT_EQ(ToolMode, ToolContinuousLines);
  // The click inside the double click writes the end and a restart entry, taking FigureTop from 3
  // to 5. The double-click handler then ends the tool, so the press that follows it adds nothing.
  DoubleClick(300, 300);
  const float expected[][2] = {{100, 100}, {300, 100}, {300, 100}, {300, 300}, {300, 300}};
  ASSERT_EQ(FigureTop, 5);  // the restart entry of the last line stays
  for (int e = 0; e < 5; ++e) {
    EXPECT_EQ(FigureX[e], expected[e][0]) << "entry " << e;
    EXPECT_EQ(FigureY[e], expected[e][1]) << "entry " << e;
  }
  EXPECT_EQ(ToolMode, ToolNone);
  EXPECT_EQ(StrokeStarted, 0);
  EXPECT_EQ(host.lastStepLabel, "2");
}

// A straightened line moves its end: the next line of the chain begins
// there, not at the press, so no short stub joins the two.
TEST_F(MouseTest, ContinuousLinesGoOnFromTheStraightenedEnd) {
  host.straighten = true;
  Start(ToolStarter::ContinuousLines);
  Click(100, 100);
  Click(300, 112);  // within 20 of the start's Y: made horizontal
  ASSERT_EQ(FigureTop, 3);
  EXPECT_EQ(FigureY[1], 100.0f);
  EXPECT_EQ(FigureX[2], FigureX[1]);
  EXPECT_EQ(FigureY[2], 100.0f) << "the next line starts at the straightened end";
  // This end is 300 below the start, far outside the 20 that straightens, so it is stored as
  // pressed.
  Click(300, 400);
  EXPECT_EQ(FigureX[3], 300.0f);
  EXPECT_EQ(FigureY[3], 400.0f);
}

TEST_F(MouseTest, ContinuousLinesStopWhenTheStarterRefuses) {
  // 118 used entries leave room for exactly one line, in entries 118 and 119. The chain's restart
  // would need entry 120, which does not exist.
  FigureTop = 118;
  for (int e = 0; e < 118; ++e) FigureX[e] = FigureY[e] = 50;
  Start(ToolStarter::ContinuousLines);
  Click(100, 100);
  Click(300, 100);  // 120 entries: the restart is refused
  EXPECT_EQ(FigureTop, 120);
  EXPECT_EQ(ToolMode, ToolNone);
  // An ASSERT, because back() on an empty list is undefined.
  ASSERT_FALSE(messages.shown().empty());
  EXPECT_EQ(messages.shown().back().text, FigureLimitText());
}

TEST_F(MouseTest, AStrokeNeverWritesPastTheFigure) {
  FigureTop = 120;
  // ToolMode is written directly because the starter refuses a full figure, and the press
  // handler's own limit check would not be reached.
  ToolMode = ToolPointByPoint;  // as if left running
  // A write to entry 120 of the point arrays would land in this neighbouring array, so its first
  // value shows whether one happened.
  const float after = Figure.FigureLineFlag[0];
  Press(100, 100);
  EXPECT_EQ(FigureTop, 120);
  EXPECT_EQ(ToolMode, ToolNone);
  EXPECT_EQ(Figure.FigureLineFlag[0], after);  // the array after FigureX/Y is untouched
  ASSERT_FALSE(messages.shown().empty());
  EXPECT_EQ(messages.shown().back().text, FigureLimitText());
}

TEST_F(MouseTest, PressSnapsToThePendingGridPoint) {
  GridShown = 1;
  SnapPending = 1;
  SnapPoint[0] = 120;
  SnapPoint[1] = 240;
  Start(ToolStarter::PointByPoint);
  // The press is 2 and 4 pixels off the grid point. The entry takes the grid point, while MouseX
  // keeps the raw 118.
  Press(118, 236);
  EXPECT_EQ(FigureX[0], 120.0f);
  EXPECT_EQ(FigureY[0], 240.0f);
  EXPECT_EQ(SnapPending, 0);
  EXPECT_EQ(MouseX, 118);
}

TEST_F(MouseTest, PressSnapsOntoANearbyPoint) {
  struct Case {
    int pressX;
    int selected;  // SelectedPoint before the press
    bool lands;
  } cases[] = {{508, 0, true}, {525, 3, true}, {530, 3, false}};
  // The presses are 8, 25 and 30 pixels from the end at X = 500, the last two with that entry
  // already selected. At 25 the press still lands on the point, at 30 it does not.
  for (const Case& c : cases) {
    ResetMouseState();
    SetLine(0, 100, 100, 300, 100);
    SetLine(1, 300, 400, 500, 400);
    // Two lines fill entries 0 to 3, so the pressed point is read back from entry 4.
    FigureTop = 4;
    SelectedPoint = c.selected;
    Start(ToolStarter::PointByPoint);
    Press(c.pressX, 400);
    EXPECT_EQ(FigureX[4] == 500.0f, c.lands) << "press at " << c.pressX;
  }
}

struct AngleCase {
  double angle;
  float endX, endY;
};

TEST_F(MouseTest, DistanceAndAngleDrawsTheTypedLengthWithItsDecimals) {
  // 12.7 cm is 12.7 * 78 = 990.6 pixels. Angle 0 ends at X 1990.6, stored as 1990; 180 at 9.4,
  // stored as 9; 90 goes down the screen to Y 1490.
  const AngleCase cases[] = {{0, 1990, 496}, {90, 1000, 1490}, {180, 9, 501}};
  for (const AngleCase& c : cases) {
    ResetMouseState();
    // The fixture's 800 by 600 canvas cannot hold ends as far out as X 1990 and Y 1490.
    host.canvas.setSize(2200, 1800);
    // Stands in for the user's typing and runs inside Press. It refers to the loop variable, which
    // is fine as long as it is set anew in each pass.
    host.lineDialog = [&] {
      DialogLength = 12.7;
      LineAngle = c.angle;
    };
    Start(ToolStarter::LineLengthAngle);
    Press(1000, 500);
    ASSERT_EQ(FigureTop, 2) << "angle " << c.angle;
    EXPECT_EQ(FigureX[0], 1000.0f);
    EXPECT_EQ(FigureY[0], 500.0f);
    EXPECT_EQ(FigureX[1], c.endX) << "angle " << c.angle;
    EXPECT_EQ(FigureY[1], c.endY) << "angle " << c.angle;
    // The typed length is kept: one worked back from the truncated pixels, 990 / 78, would be
    // 12.69.
    EXPECT_FLOAT_EQ(FigureLineLength[1], 12.7f);
    EXPECT_EQ(ToolMode, ToolNone);
  }
}

TEST_F(MouseTest, LineEndUsesTheCosineForEveryAngle) {
  // An angle of 0 has a zero tangent; the end must still be a number.
  const EndPixel e = LineEndPixel(100, 100, 2.0, 0.0, 10);
  EXPECT_EQ(e.x, 256);
  EXPECT_EQ(e.y, 100);
  const EndPixel z5 = LineEndPixel(100, 100, 2.0, 0.0, 5);  // d = 2: half the pixels
  EXPECT_EQ(z5.x, 178);
}

TEST_F(MouseTest, DistanceAndAngleCancelledAddsNothing) {
  // The dialog reports a cancel through the shared flag. The press answers with one undo and
  // clears the flag, so that it does not carry over to the next dialog.
  host.lineDialog = [] { DialogCancelled = 1; };
  Start(ToolStarter::LineLengthAngle);
  Press(1000, 500);
  EXPECT_EQ(host.undoCalls, 1);
  EXPECT_EQ(DialogCancelled, 0);
  EXPECT_EQ(FigureTop, 0);
}

TEST_F(MouseTest, RectangleWritesEachSideOnItsOwnEntries) {
  // The first corner left of the second gives the horizontal side, then the vertical one. With the
  // corners the other way round, the left side comes first and then the top.
  struct Case {
    int fx, fy, sx, sy;
    float entries[4][2];
  } cases[] = {
      {100, 100, 300, 200, {{100, 100}, {300, 100}, {300, 100}, {300, 200}}},
      {300, 100, 100, 200, {{100, 200}, {100, 100}, {100, 100}, {300, 100}}},
  };
  for (const Case& c : cases) {
    ResetMouseState();
    SetLine(0, 20, 20, 40, 20);
    // A length on the earlier line's end entry, just before the rectangle's first entry, which
    // must stay as it is.
    FigureLineLength[1] = 7.5f;
    FigureTop = 2;
    ToolMode = ToolRectangle;
    TwoPointState = 1;
    Click(c.fx, c.fy);
    Click(c.sx, c.sy);
    Image1DblClick(host);
    ASSERT_EQ(FigureTop, 6);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(FigureX[2 + k], c.entries[k][0]) << "entry " << 2 + k;
      EXPECT_EQ(FigureY[2 + k], c.entries[k][1]) << "entry " << 2 + k;
    }
    EXPECT_FLOAT_EQ(FigureLineLength[1], 7.5f);
    EXPECT_FLOAT_EQ(FigureLineLength[2], 2.56f);
    EXPECT_FLOAT_EQ(FigureLineLength[3], 2.56f);
    EXPECT_FLOAT_EQ(FigureLineLength[4], 1.28f);
    EXPECT_FLOAT_EQ(FigureLineLength[5], 1.28f);
    EXPECT_EQ(ToolMode, ToolNone);
  }
}

TEST_F(MouseTest, BisectorAddsTheSecondPointAndTheMidpoint) {
  // The half differences are taken from whichever outer point has the smaller X. From (100, 100):
  // 201 / 2 = 100 and 101 / 2 = 50 give (200, 150). From (100, 201) the Y half is -50, giving
  // (200, 151). With equal X no midpoint is added and only the second point is stored.
  struct Case {
    int firstX, thirdX;
    int entries;
    float midX, midY;
  } cases[] = {  // halves truncated toward zero, from the first or the third point
      {100, 301, 2, 200, 150}, {301, 100, 2, 200, 151}, {100, 100, 1, 0, 0}};
  for (const Case& c : cases) {
    ResetMouseState();
    ToolMode = ToolBisectorPoint;
    TwoPointState = 1;
    Click(c.firstX, 100);
    Click(250, 250);
    Click(c.thirdX, 201);
    EXPECT_EQ(TwoPointState, 4);
    Image1DblClick(host);
    ASSERT_EQ(FigureTop, c.entries) << c.firstX << " " << c.thirdX;
    EXPECT_EQ(FigureX[0], 250.0f);
    if (c.entries == 2) {
      EXPECT_EQ(FigureX[1], c.midX);
      EXPECT_EQ(FigureY[1], c.midY);
    }
  }
}

TEST_F(MouseTest, MovePointSelectsTheLaterCoincidentEntryAndAnchorsOnTheEarlier) {
  SetLine(0, 100, 100, 300, 100);
  SetLine(1, 300, 100, 300, 300);
  FigureTop = 4;
  ToolMode = ToolMovePoint;
  Press(300, 100);
  EXPECT_EQ(PointHit, 1);
  // Entries 1 and 2 both lie at (300, 100). The later one is selected, but the anchor is the far
  // end of the earlier one's line, entry 0; entry 2's own line would give (300, 300).
  EXPECT_EQ(SelectedPoint, 2);
  EXPECT_EQ(AnchorPoint[0], 100);
  EXPECT_EQ(AnchorPoint[1], 100);
}

TEST_F(MouseTest, MovePointOnEntryZeroHasNoAnchor) {
  SetLine(0, 100, 100, 300, 100);
  FigureTop = 2;
  // Entry 0 has no entry before it to anchor on, so this planted value must stay.
  AnchorPoint[0] = 77;
  ToolMode = ToolMovePoint;
  Press(100, 100);
  EXPECT_EQ(SelectedPoint, 0);
  EXPECT_EQ(AnchorPoint[0], 77);
  EXPECT_EQ(StrokeStarted, 1);
}

TEST_F(MouseTest, DeletePointClearsBothEntriesOfTheLine) {
  SetLine(0, 100, 100, 300, 100);
  SetLine(1, 400, 400, 500, 500);
  FigureTop = 4;
  ToolMode = ToolDeletePoint;
  Press(300, 100);
  // The line is zeroed in place and the count stays, so the second line keeps entries 2 and 3.
  EXPECT_EQ(FigureTop, 4);
  EXPECT_EQ(FigureX[0], 0.0f);
  EXPECT_EQ(FigureX[1], 0.0f);
  EXPECT_EQ(FigureLineFlag[1], 0.0f);
  EXPECT_EQ(FigureX[2], 400.0f);
}

TEST_F(MouseTest, MeasureToolShowsTheDistanceOfItsTwoPoints) {
  host.zoomValue = 5;
  host.vertical = true;
  ToolMode = ToolMeasureLine;
  Press(100, 100);
  EXPECT_EQ(MeasureP1Pending, 1);
  // The first press only stores the origin. The second measures 78 * 10 / 5 = 156 model units, 156
  // / 78 = 2 cm, and becomes the new origin.
  Press(100, 178);  // 78 pixels at zoom 5 = 2 cm
  EXPECT_EQ(host.measureText, "2");
  EXPECT_EQ(MeasureOrigin[1], 178);
  EXPECT_EQ(MeasureP1Pending, 0);
}

TEST_F(MouseTest, PointOnAxisPlacesItsPointThroughTheDialog) {
  SetLine(0, 100, 100, 300, 100);
  FigureTop = 2;
  ToolMode = ToolPointOnAxis;
  Click(100, 100);
  EXPECT_EQ(PointOnLineState, 1);
  EXPECT_EQ(PointOnLineEntry, 2);
  // The fake dialog writes the point at FigureTop without counting it; the press handler raises
  // FigureTop to 3 after the dialog accepts.
  Press(300, 100);
  EXPECT_EQ(FigureTop, 3);
  EXPECT_EQ(FigureX[2], 300.0f);
  EXPECT_EQ(PointOnLineState, 5);
  EXPECT_EQ(PointOnLineEntry, 5);
}

TEST_F(MouseTest, PointOnAxisCancelledPlacesNothing) {
  SetLine(0, 100, 100, 300, 100);
  FigureTop = 2;
  // The fake dialog now returns false before writing anything, and the handler must then leave the
  // count alone.
  host.pointDialogAccepts = false;
  ToolMode = ToolPointOnAxis;
  Click(100, 100);
  Press(300, 100);
  EXPECT_EQ(FigureTop, 2);
}

}  // namespace
}  // namespace mousetest
