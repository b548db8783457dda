// Tidying the figure as plain state: deleting the selected lines and the
// lines of an added element, the restitution after an undo, the axis
// corrections and the point joining, the guide readout and the magnet.
#include <gtest/gtest.h>

#include <cstring>

#include "bust/bust_distance.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/guides.h"
#include "canvas/trace_history_state.h"
#include "canvas/line_deletion.h"
#include "canvas/mouse_state.h"
#include "canvas/point_joining.h"
#include "canvas/trace_state.h"
#include "canvas/undo_redo.h"
#include "canvas/zoom.h"
#include "elements/elements_state.h"
#include "measures/measures_state.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "program/state_reset.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace {

using namespace talven;

// The figure, the selection, the guides and the tool are globals, so a full reset before and after
// every test keeps one test from seeing the state of another. Answers to questions are queued in
// messages before the call that asks.
class TidyLogicTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(StateReset::Start); }
  void TearDown() override { ResetAllState(StateReset::Start); }

  // The line goes to the end of the figure, whatever k says. The number just labels the call, so
  // lines must be added in order, starting again from 0 after ClearFigure.
  static void Line(int k, float x0, float y0, float x1, float y1) {
    AppendFigureLine(x0, y0, x1, y1);
    (void)k;
  }
  // Selecting means copying the entry's coordinates. An entry with a coordinate of 10 or less
  // therefore does not count as selected even after this call.
  static void Select(int entry) {
    LineSelection.X[entry] = FigureX[entry];
    LineSelection.Y[entry] = FigureY[entry];
  }
  // Compares the whole struct byte by byte, so a change in any of its arrays counts, including
  // those a test never names.
  static bool SameFigure(const TFigureArrays& a, const TFigureArrays& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

  plat::ScriptedMessageService messages;
};

// ---- Deleting the selected lines -----------------------------------------------------

TEST_F(TidyLogicTest, DeletingTheSelectedLinesClearsTheirEntriesOnlyAfterYes) {
  Line(0, 100, 100, 300, 100);
  Line(1, 300, 100, 300, 400);
  Line(2, 300, 400, 100, 400);
  // Selects the first and the third line; the second, entries 2 and 3, must survive.
  for (int e : {0, 1, 4, 5}) Select(e);
  ToolMode = ToolSelectLines;
  ProjectModified = 0;
  const TFigureArrays before = Figure;

  // No: nothing changes but the undo copy.
  EXPECT_FALSE(DeleteSelectedLines());
  EXPECT_TRUE(SameFigure(Figure, before));
  // The undo copy is taken before the question is asked, so it is there even after a No.
  EXPECT_EQ(UndoFigureX[5], 100.0f);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, "Êtes-vous sûr de vouloir supprimer tout les traits du dessin en cours? ");
  EXPECT_EQ(messages.shown()[0].title, "Message de TALVEN ");
  EXPECT_EQ(messages.shown()[0].buttons, plat::Buttons::YesNo);

  messages.queueAnswer(plat::Answer::Yes);
  EXPECT_TRUE(DeleteSelectedLines());
  // Deleted entries are zeroed in place and nothing moves up: the top stays 6 and the second line
  // keeps entries 2 and 3.
  EXPECT_EQ(FigureTop, 6);
  for (int e : {0, 1, 4, 5}) {
    EXPECT_EQ(FigureX[e], 0.0f) << e;
    EXPECT_EQ(FigureY[e], 0.0f) << e;
    EXPECT_EQ(FigureLineFlag[e], 0.0f) << e;
    EXPECT_EQ(FigureCurveFlag[e], 0.0f) << e;
  }
  EXPECT_EQ(FigureX[2], 300.0f);
  EXPECT_EQ(FigureY[3], 400.0f);
  EXPECT_EQ(FigureLineFlag[3], 1.0f);
  EXPECT_EQ(ToolMode, ToolNone);
  EXPECT_EQ(RedrawFromEntry, 6);
  EXPECT_EQ(ProjectModified, 1) << "a deletion must be saved like any change";
}

TEST_F(TidyLogicTest, ASelectionCoordinateOfExactlyTenIsNotSelected) {
  Line(0, 10, 100, 300, 100);
  Line(1, 100, 10, 300, 400);
  // All four entries are copied, but both coordinates have to be above 10. Entry 0 fails by its X
  // and entry 2 by its Y.
  for (int e = 0; e < 4; ++e) Select(e);
  messages.queueAnswer(plat::Answer::Yes);
  EXPECT_FALSE(EntrySelected(0));
  EXPECT_TRUE(EntrySelected(1));
  EXPECT_FALSE(EntrySelected(2));
  EXPECT_FALSE(EntrySelected(-1));
  EXPECT_FALSE(EntrySelected(FigureCapacity));
  // Deletion goes by entry, not by line: each line here loses its second end and keeps its first.
  ASSERT_TRUE(DeleteSelectedLines());
  EXPECT_EQ(FigureX[0], 10.0f);
  EXPECT_EQ(FigureX[1], 0.0f);
  EXPECT_EQ(FigureY[2], 10.0f);
  EXPECT_EQ(FigureX[3], 0.0f);
}

TEST_F(TidyLogicTest, TheWarningAndTheQuestionInEveryLanguage) {
  // Without a bust view and without ModelTraceActive there is no warning. Either of the two is
  // enough to bring it up, as the next steps show.
  EXPECT_TRUE(SelectionDeleteWarning().isEmpty());
  BustFrontView = 1;
  EXPECT_TRUE(SelectionDeleteWarning().startsWith("Supprimer une droite ou une courbe d'un tracé de base"));
  BustFrontView = 0;
  ModelTraceActive = 1;
  LanguageIndex = 1;
  EXPECT_TRUE(SelectionDeleteWarning().startsWith("Removing a line or a curve from a base line"));
  // Italian, German and Spanish have no question of their own: the English
  // one is asked, and Yes deletes.
  for (int language : {2, 3, 4}) {
    LanguageIndex = language;
    messages.clear();
    EXPECT_EQ(DeleteSelectionQuestionText(), "Are you sure you want to delete all strokes from the current drawing?");
    EXPECT_EQ(DeleteSelectionQuestionTitle(), " Message of TALVEN ");
    // Empties the figure so that Line starts again at entry 0, the one selected below.
    ClearFigure();
    Line(0, 100, 100, 300, 100);
    Select(0);
    Select(1);
    messages.queueAnswer(plat::Answer::Yes);
    EXPECT_TRUE(DeleteSelectedLines()) << language;
    EXPECT_EQ(FigureX[1], 0.0f);
  }
  LanguageIndex = 0;
}

// ---- Deleting an added element ---------------------------------------------------------

TEST_F(TidyLogicTest, DeletingTheOnlyElementLeavesNoneAndThePositionOne) {
  Line(0, 100, 100, 300, 100);
  Line(1, 500, 500, 600, 600);
  AddedElementCount = 1;
  // Gives entries 2 and 3, the second line, to element 1. The first line belongs to no element and
  // must stay.
  AddedElements.EntryOwner[1][2] = AddedElements.EntryOwner[1][3] = 1;
  AddedElements.X[1][0] = 500;
  const ElementDeleteResult r = DeleteAddedElement(1, 0);
  ASSERT_TRUE(r.done);
  EXPECT_EQ(AddedElementCount, 0);
  EXPECT_EQ(r.count, 0);
  // The position does not drop below 1 even with no element left, while its label does show 0.
  EXPECT_EQ(r.position, 1);
  EXPECT_EQ(r.positionLabel, "0");
  EXPECT_FALSE(r.enableAdd);
  EXPECT_EQ(r.stepNumber, 2);
  EXPECT_EQ(LastStepNumber, 2);
  // Entry 2 took entry 3 after both were cleared, entry 3 the unused entry
  // 4: the line is gone.
  for (int e : {2, 3}) {
    EXPECT_EQ(FigureX[e], 0.0f);
    EXPECT_EQ(FigureY[e], 0.0f);
  }
  EXPECT_EQ(FigureLineFlag[2], 0.0f);
  EXPECT_EQ(FigureX[1], 300.0f);
  // The top does not shrink with the deletion, and the step number 2 agrees with these 4 entries.
  EXPECT_EQ(FigureTop, 4);
  EXPECT_EQ(BustFrontView, 1);
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_EQ(AddedElements.EntryOwner[1][2], 0);
  EXPECT_EQ(AddedElements.X[1][0], 0);
  // The undo copy still holds the line as it was before the deletion.
  EXPECT_EQ(UndoFigureX[2], 500.0f);
}

TEST_F(TidyLogicTest, DeletingElementTwoOfThreeMovesTheThirdIntoItsRow) {
  Line(0, 100, 100, 300, 100);  // element 1: entries 0, 1
  Line(1, 500, 500, 600, 600);  // element 2: entries 2, 3
  Line(2, 700, 700, 800, 800);  // element 3: entries 4, 5
  AddedElementCount = 3;
  for (int row = 1; row <= 3; ++row) {
    // Row r owns entries 2r - 2 and 2r - 1, so row 2 owns 2 and 3, and row 3 owns 4 and 5.
    AddedElements.EntryOwner[row][2 * row - 2] = AddedElements.EntryOwner[row][2 * row - 1] = 1;
    AddedElements.X[row][0] = 100 * row;
    AddedElements.CurveEndY[row][1] = 7 * row;
  }
  // A marker in the last row: it has to arrive in row 28 and leave row 29 empty.
  AddedElements.EntryOwner[29][0] = 9;
  const ElementDeleteResult r = DeleteAddedElement(2, 1);
  ASSERT_TRUE(r.done);
  EXPECT_EQ(r.count, 2);
  EXPECT_EQ(r.position, 2);
  EXPECT_EQ(r.positionLabel, "2");
  EXPECT_TRUE(r.enableAdd);
  EXPECT_EQ(AddedElements.EntryOwner[2][4], 1) << "the third element's row moved up";
  EXPECT_EQ(AddedElements.EntryOwner[2][2], 0);
  EXPECT_EQ(AddedElements.X[2][0], 300);
  // Row 3 held 7 x 3 = 21 here, so the curve data moves up together with the ownership and the
  // points.
  EXPECT_EQ(AddedElements.CurveEndY[2][1], 21);
  EXPECT_EQ(AddedElements.EntryOwner[28][0], 9);
  EXPECT_EQ(AddedElements.EntryOwner[29][0], 0) << "row 29 has no successor";
  EXPECT_EQ(AddedElements.X[1][0], 100);
  // The entry shift as written: entry 2 takes entry 3 (cleared), entry 3
  // takes entry 4 (the third element's start).
  EXPECT_EQ(FigureX[2], 0.0f);
  EXPECT_EQ(FigureX[3], 700.0f);
  EXPECT_EQ(FigureX[4], 700.0f);
  EXPECT_EQ(FigureX[0], 100.0f);
}

TEST_F(TidyLogicTest, AnElementPositionOutsideOneToTwentyNineChangesNothing) {
  Line(0, 100, 100, 300, 100);
  AddedElementCount = 2;
  // Row 0 claims entry 0, so a deletion that accepted position 0 would visibly change the figure.
  AddedElements.EntryOwner[0][0] = 1;
  ProjectModified = 0;
  const TFigureArrays before = Figure;
  const TAddedElements elements = AddedElements;
  for (int p : {0, -1, 30, 99}) {
    EXPECT_FALSE(DeleteAddedElement(p, 1).done) << p;
    EXPECT_TRUE(SameFigure(Figure, before)) << p;
    EXPECT_EQ(std::memcmp(&AddedElements, &elements, sizeof elements), 0) << p;
    EXPECT_EQ(AddedElementCount, 2);
    EXPECT_EQ(ProjectModified, 0);
  }
}

// ---- Restitution --------------------------------------------------------------------------

TEST_F(TidyLogicTest, RestitutionAfterAnUndoGivesBackTheReplacedFigureWhole) {
  Line(0, 100, 100, 300, 100);
  TakeUndoCopy();
  // The number of entries is kept apart from the copied arrays; the undo below brings FigureTop
  // back to this 2.
  UndoTop = FigureTop;
  Line(1, 300, 100, 300, 400);
  MakeFigureCurve(1, 300, 100, 350, 250, 300, 400);
  // Values in the auxiliary arrays, so that a restitution that forgot one of them would fail the
  // comparison of the whole figure.
  FigureAux3[3] = 12.5f;
  FigureAux4[2] = -3.0f;
  const TFigureArrays changed = Figure;
  UndoLastChange();
  ASSERT_EQ(FigureTop, 2);
  EXPECT_EQ(FigureCurveControlX[3], 0.0f);
  ProjectModified = 0;

  RestoreLastModification();
  EXPECT_TRUE(SameFigure(Figure, changed));
  EXPECT_EQ(FigureCurveControlX[3], 350.0f);
  EXPECT_EQ(FigureAux3[3], 12.5f);
  EXPECT_EQ(FigureTop, 4);
  // The restitution also renews the undo copy and both stored tops. That is why the undo at the
  // end finds the restored figure and changes nothing.
  EXPECT_EQ(UndoTop, 4);
  EXPECT_EQ(RedoTop, 4);
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_EQ(std::memcmp(UndoFigureX, FigureX, sizeof UndoFigureX), 0);
  EXPECT_EQ(std::memcmp(UndoFigureControlX, FigureCurveControlX, sizeof UndoFigureControlX), 0);
  EXPECT_EQ(std::memcmp(UndoFigureAux4, FigureAux4, sizeof UndoFigureAux4), 0);
  // An undo now returns to the restored figure itself.
  UndoLastChange();
  EXPECT_TRUE(SameFigure(Figure, changed));
}

// ---- Axis corrections and joining -------------------------------------------------------

TEST_F(TidyLogicTest, AxisCorrectionAlignsStrictlyWithinThirtyScreenPixels) {
  // The distance is measured on the screen, as units x zoom / 10. At zoom 3, 99 units are 29.7
  // pixels and align, while 100 units are exactly 30 and do not.
  struct Case {
    int zoom;
    float endY;
    float endX;
    bool yOnly;
    float expectedY;
    float expectedX;
  } cases[] = {
      {10, 129, 400, false, 100, 400},     // 29 pixels: aligned
      {10, 129.9f, 400, false, 100, 400},  // 29.9: aligned
      {10, 130, 400, false, 130, 400},     // 30: not
      {10, 70.5f, 400, false, 100, 400},   // below as well
      {1, 399, 400, false, 100, 400},      // 29.9 pixels at zoom 1
      {1, 400, 129, false, 400, 100},      // 300 units apart in Y, X within
      {1, 400, 129, true, 400, 129},       // the horizontal correction leaves X
      {3, 199, 400, false, 100, 400},      // 29.7 pixels at zoom 3
      {3, 200, 400, false, 200, 400},      // 30 pixels
  };
  for (const Case& c : cases) {
    ClearFigure();
    Line(0, 100, 100, c.endX, c.endY);
    CorrectAxes(c.zoom, c.yOnly);
    EXPECT_EQ(FigureY[1], c.expectedY) << c.zoom << " " << c.endY;
    EXPECT_EQ(FigureX[1], c.expectedX) << c.zoom << " " << c.endX;
    EXPECT_EQ(FigureX[0], 100.0f);
  }
  // A run of nearly aligned entries takes its first entry's value; two
  // entries are enough.
  ClearFigure();
  // The run crosses from one line to the next: entries 1 and 2, at Y 110 and 120, both take the
  // 100 of entry 0. Entry 3 at 1000 is too far away and ends it.
  Line(0, 100, 100, 500, 110);
  Line(1, 900, 120, 900, 1000);
  CorrectAxes(10, false);
  EXPECT_EQ(FigureY[1], 100.0f);
  EXPECT_EQ(FigureY[2], 100.0f);
  EXPECT_EQ(FigureX[3], 900.0f);
  EXPECT_EQ(FigureY[3], 1000.0f);
}

TEST_F(TidyLogicTest, JoiningMovesEntriesWithinTheZoomDistanceAndSnapsCurveEnds) {
  // The distances equal 30 x (10 / zoom) with the division in whole numbers. Zoom 3 thus gives 30
  // x 3 = 90 instead of 100, and zoom 6 gives 30.
  EXPECT_EQ(JoinDistance(1), 300);
  EXPECT_EQ(JoinDistance(2), 150);
  EXPECT_EQ(JoinDistance(3), 90);
  EXPECT_EQ(JoinDistance(5), 60);
  EXPECT_EQ(JoinDistance(6), 30);
  EXPECT_EQ(JoinDistance(10), 30);

  Line(0, 1000, 1000, 3000, 1000);
  Line(1, 1089, 1089, 3000, 3000);  // 89 from entry 0 in X and Y: joins
  Line(2, 1090, 5000, 5000, 1090);  // 90 in X: stays
  // Curve ends have a limit of their own, tighter than the 90 units for points at this zoom: 25
  // units snap and 35 do not.
  FigureCurveEndX[5] = 5025;        // 25 from its entry: snaps
  FigureCurveEndY[5] = 1080;
  FigureCurveStartX[4] = 1125;      // 35 in X: stays
  FigureCurveStartY[4] = 5000;
  JoinClosePoints(3);
  EXPECT_EQ(FigureX[2], 1000.0f);
  EXPECT_EQ(FigureY[2], 1000.0f);
  EXPECT_EQ(FigureX[4], 1090.0f);
  EXPECT_EQ(FigureCurveEndX[5], 5000.0f);
  EXPECT_EQ(FigureCurveEndY[5], 1090.0f);
  EXPECT_EQ(FigureCurveStartX[4], 1125.0f);

  // Two entries are never joined.
  ClearFigure();
  // The two points are 10 units apart, far inside the 300 units of zoom 1, so it is the size of
  // the figure that prevents the join.
  Line(0, 1000, 1000, 1010, 1010);
  JoinClosePoints(1);
  EXPECT_EQ(FigureX[1], 1010.0f);
}

TEST_F(TidyLogicTest, BaseTraceJoinLooksAtTheFirstTwentyNineEntriesOnly) {
  // Sixteen lines make 32 entries, so the join stops at its own limit and not at the end of the
  // figure. Neighbouring lines are 1000 units apart.
  for (int k = 0; k < 16; ++k) Line(k, 1000.0f * k + 1000, 1000, 1000.0f * k + 1000, 9000);
  // Entry 28 and 29 lie 100 units from entry 0.
  FigureX[28] = FigureX[29] = 1100;
  FigureY[28] = FigureY[29] = 1100;
  JoinBaseTracePoints();
  EXPECT_EQ(FigureX[28], 1000.0f);
  EXPECT_EQ(FigureY[28], 1000.0f);
  // The first 29 entries are 0 to 28, so entry 29 stays although it lies on the same spot as entry
  // 28 did.
  EXPECT_EQ(FigureX[29], 1100.0f);
}

// ---- Guides and magnet -------------------------------------------------------------------

TEST_F(TidyLogicTest, AVerticalGuideIsHoveredStrictlyWithinTenPixels) {
  GuideX[0] = GuideX[1] = 400;
  GuideY[0] = 0;
  GuideY[1] = 1000;
  // A flag of 1 on the first entry goes with a vertical guide, the kind that drag mode 2 moves
  // along X.
  GuideFlag[0] = 1;
  GuideCount = GuideEnd = 2;
  MouseY = 700;
  for (int x = 385; x <= 415; ++x) {
    MouseX = x;
    // Cleared on each pass, so that the 2 expected below cannot be left over from the previous x.
    GuideDragMode = 0;
    const GuideHoverResult r = UpdateRulerHover(1);
    const bool inside = x >= 391 && x <= 409;
    EXPECT_EQ(r.hit, inside) << x;
    EXPECT_EQ(GuideHover, inside ? 1 : 0) << x;
    if (inside) {
      EXPECT_EQ(GuideDragMode, 2);
      EXPECT_EQ(r.caption, "Pos X:");
      EXPECT_EQ(r.deltaCaption, "X-X-1:");
      EXPECT_EQ(r.left, x);
      // The readout sits at the mouse X and 30 pixels below the mouse: 700 + 30.
      EXPECT_EQ(r.top, 730);
    }
  }
  // 405 pixels at 78 per cm: 51.92 cm from the left, 9.92 from the middle;
  // the last guide entry (400) lies 51.28 cm in.
  MouseX = 405;
  const GuideHoverResult r = UpdateRulerHover(1);
  // The decimal sign may be a comma or a point, so it is unified before comparing.
  EXPECT_EQ(QString(r.position).replace(',', '.'), "9.92");
  EXPECT_EQ(QString(r.delta).replace(',', '.'), "0.64");
}

TEST_F(TidyLogicTest, GuideReadoutWithoutGuidesAndAFullGuideList) {
  // No guide: nothing hovered, nothing read before entry 0.
  GuideEnd = 2;
  GuideCount = 0;
  GuideY[0] = GuideY[1] = 300;
  // The hit comes from Y, 305 being 5 pixels from the guide at 300; X is far off on purpose.
  MouseX = 5000;
  MouseY = 305;
  const GuideHoverResult r = UpdateRulerHover(1);
  ASSERT_TRUE(r.hit);
  EXPECT_EQ(r.caption, "Pos Y:");
  EXPECT_EQ(r.delta, "0");
  EXPECT_EQ(GuideDragMode, 3);

  // 25 guides: a ruler press marks nothing past the arrays.
  GuideCount = GuideEntries;
  // A copy of all flags, to show that a press with a full list writes none of them. The drag
  // itself still starts.
  int flags[GuideEntries];
  std::memcpy(flags, GuideFlag, sizeof flags);
  StartGuideDrag(true);
  EXPECT_EQ(GuideCount, GuideEntries);
  EXPECT_EQ(std::memcmp(flags, GuideFlag, sizeof flags), 0);
  EXPECT_EQ(GuideDragMode, 2);
  EXPECT_EQ(GuideDragging, 1);
  // With 4 entries in use, entry 4 is the next free one; its flag becomes 0 for a horizontal guide
  // and 1 for a vertical one.
  GuideCount = 4;
  StartGuideDrag(false);
  EXPECT_EQ(GuideFlag[4], 0);
  EXPECT_EQ(GuideDragMode, 3);
  StartGuideDrag(true);
  EXPECT_EQ(GuideFlag[4], 1);
}

TEST_F(TidyLogicTest, MagnetMarksTheGridNodeNearTheMouseAndErasesItAway) {
  plat::Canvas cv;
  cv.setSize(661, 1402);
  cv.clear(plat::clWhite);
  GridStepCm = 5;
  // Nodes at x = 330 + 39 i, y = 39 j at zoom 1.
  MouseX = 371;
  MouseY = 41;
  SnapResult r = SnapPointToGrid(cv, 1);
  EXPECT_TRUE(r.marked);
  EXPECT_EQ(SnapPoint[0], 369);
  EXPECT_EQ(SnapPoint[1], 39);
  EXPECT_EQ(SnapPending, 1);
  EXPECT_NE(cv.pixel(369, 39), plat::clWhite);
  // Left of the origin too.
  MouseX = 330 - 39 * 3 + 2;
  // The mouse is at (215, 154), 2 pixels from the node at i = -3, j = 4, which is (213, 156).
  MouseY = 78 * 2 - 2;
  r = SnapPointToGrid(cv, 1);
  EXPECT_TRUE(r.marked);
  EXPECT_EQ(SnapPoint[0], 213);
  EXPECT_EQ(SnapPoint[1], 156);
  // Far from any node on white: the marker goes.
  MouseX = 350;
  // About halfway between nodes: 330 and 369 in X, 39 and 78 in Y, all 19 or 20 pixels away.
  MouseY = 58;
  r = SnapPointToGrid(cv, 1);
  EXPECT_FALSE(r.marked);
  EXPECT_TRUE(r.erased);
  EXPECT_EQ(SnapPending, 0);
  EXPECT_EQ(cv.pixel(213, 156), plat::clWhite);
  // A step of 0 falls back to 5 cm (the loops always advance).
  GridStepCm = 0;
  MouseX = 371;
  MouseY = 41;
  EXPECT_TRUE(SnapPointToGrid(cv, 1).marked);
  EXPECT_EQ(SnapPoint[0], 369);
  // Outside the image the pixel is neither white nor red: nothing erased.
  MouseX = -100;
  MouseY = -100;
  EXPECT_FALSE(SnapPointToGrid(cv, 1).erased);
  EXPECT_FALSE(ProbeSnapNeighbourhood(cv).erased);
  // The marker set just before at (369, 39) is still pending.
  EXPECT_EQ(SnapPending, 1);
}

TEST_F(TidyLogicTest, MagnetMarksAGuideCrossing) {
  plat::Canvas cv;
  cv.setSize(400, 400);
  cv.clear(plat::clWhite);
  // The guides are drawn straight onto the canvas and the guide arrays stay empty, because the
  // probe goes by the pixels around the mouse.
  cv.pen().color = plat::clRed;
  cv.pen().width = 1;
  cv.moveTo(0, 200);
  cv.lineTo(400, 200);
  cv.moveTo(150, 0);
  cv.lineTo(150, 400);
  MouseX = 150;
  MouseY = 201;
  EXPECT_TRUE(ProbeSnapNeighbourhood(cv).marked);
  EXPECT_EQ(SnapPoint[0], 150);
  // The snap point is the mouse position, one pixel below the crossing at (150, 200), and not the
  // crossing itself.
  EXPECT_EQ(SnapPoint[1], 201);
  EXPECT_EQ(SnapPending, 1);
  MouseX = 300;
  MouseY = 300;
  EXPECT_TRUE(ProbeSnapNeighbourhood(cv).erased);
  EXPECT_EQ(SnapPending, 0);
  // Once erased, a further probe on the white area does not mark a point again.
  EXPECT_FALSE(ProbeSnapNeighbourhood(cv).marked);
}

TEST_F(TidyLogicTest, BlinkTickDrawsTheSelectionOnlyUnderTheSelectTool) {
  plat::Canvas cv;
  cv.setSize(300, 300);
  cv.clear(plat::clWhite);
  Line(0, 500, 1000, 2500, 1000);
  Select(0);
  Select(1);
  AddedElementCount = 1;
  ToolMode = ToolSelectLines;
  BlinkTickResult r = BlinkTick(cv, 1, false);
  EXPECT_FALSE(r.stopTimer);
  EXPECT_FALSE(r.disableElementButtons);
  // At zoom 1 the line runs from (50, 100) to (250, 100) in pixels. It is checked at its middle,
  // where it covers rows 99 to 101 and leaves row 103 white.
  for (int y : {99, 100, 101}) EXPECT_EQ(cv.pixel(150, y), plat::resolveColor(plat::clMenuHighlight)) << y;
  EXPECT_EQ(cv.pixel(150, 103), plat::clWhite);
  cv.clear(plat::clWhite);
  ToolMode = ToolPointByPoint;
  // No element left, so this tick asks for the element buttons to be disabled. The other tool
  // makes it stop the timer and draw nothing.
  AddedElementCount = 0;
  r = BlinkTick(cv, 1, false);
  EXPECT_TRUE(r.stopTimer);
  EXPECT_TRUE(r.disableElementButtons);
  EXPECT_EQ(cv.pixel(150, 100), plat::clWhite);
  EXPECT_FALSE(r.snapRan);
  // The guides in red while the rulers show.
  GuideX[0] = 0;
  GuideX[1] = 300;
  GuideY[0] = GuideY[1] = 50;
  GuideCount = 2;
  BlinkTick(cv, 1, true);
  EXPECT_EQ(cv.pixel(100, 50), plat::clRed);
}

TEST_F(TidyLogicTest, MagnetPressedTwiceIsOff) {
  // Switching the magnet on shows the rulers too and leaves no tool active; switching it off hides
  // the rulers again.
  EXPECT_TRUE(ToggleMagnet());
  EXPECT_EQ(MagnetMode, 1);
  EXPECT_EQ(RulersShown, 1);
  EXPECT_EQ(ToolMode, ToolNone);
  EXPECT_FALSE(ToggleMagnet());
  EXPECT_EQ(MagnetMode, 0);
  EXPECT_EQ(RulersShown, 0);
}

}  // namespace

namespace {

TEST(BustDistance, APointMovedRightOfTheAxisRecordsItsSide) {
  using namespace talven;
  ResetAllState(StateReset::Start);
  FigureY[3] = 456.7f;
  // The axis is at 601 / 2 = 300. More than 10 pixels to the right, the distance is kept exactly,
  // 11 / 78 x 10 = 1.41; otherwise it goes to the left side, cut to whole steps of 10.
  struct Case {
    int mouseX;
    float right;
    float left;
  } cases[] = {
      {300 + 5, 0, 0},          // 5 pixels right: recorded on the left, 0
      {300 + 11, 11 / 78.0f * 10, 0},
      {300 + 10, 0, 0},         // exactly 10: left
      {300 - 160, 0, 20},       // 160 left: trunc(2.05) x 10
      {0, 0, 0},                // no mouse position: d = 0
  };
  for (const Case& c : cases) {
    // Zeroed for each case, so that the side not written reads 0 and no value of the case before
    // remains.
    std::memset(&MouldProjection, 0, sizeof MouldProjection);
    MouseX = c.mouseX;
    RecordMovedPointBustDistance(3, 601);
    EXPECT_FLOAT_EQ(MouldProjection.RightDistance[3], c.right) << c.mouseX;
    EXPECT_FLOAT_EQ(MouldProjection.LeftDistance[3], c.left) << c.mouseX;
    // The entry's Y of 456.7 is stored as a whole number, cut and not rounded.
    EXPECT_EQ(MouldProjection.EntryY[3], 456);
  }
  // Indices just outside the figure at both ends must be accepted without effect.
  RecordMovedPointBustDistance(-1, 601);
  RecordMovedPointBustDistance(FigureCapacity, 601);
  // This test has no fixture to reset the shared state, so it does that itself at its start and
  // here.
  ResetAllState(StateReset::Start);
}

}  // namespace
