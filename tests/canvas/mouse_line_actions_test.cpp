// The hide, select and cut actions on the line under the mouse.
#include "canvas/line_actions.h"
#include "mouse_fixture.h"
#include "canvas/undo_redo.h"

namespace mousetest {
namespace {

using namespace talven;

// A closed quadrilateral of four lines: A B, B C, C D, D A (model = screen at zoom 10).
void Quadrilateral() {
  SetLine(0, 100, 100, 300, 120);
  SetLine(1, 300, 120, 280, 300);
  SetLine(2, 280, 300, 90, 280);
  SetLine(3, 90, 280, 100, 100);
  FigureTop = 8;
}

TEST_F(MouseTest, CutOpensAClosedFigureAtTheHitSegment) {
  struct Case {
    int mouseX, mouseY;
    int expectedTop;
    std::vector<std::pair<float, float>> entries;  // 0 .. FigureTop
  } cases[] = {
      // The second line (B to C, X decreasing, Y increasing).
      {290, 210, 10,
       {{320, 120}, {300, 120}, {300, 120}, {100, 100}, {100, 100}, {90, 280}, {90, 280}, {280, 300}, {280, 300},
        {260, 300}, {320, 120}}},
      // The first line (A to B, both increasing).
      {200, 110, 10,
       {{120, 100}, {100, 100}, {100, 100}, {90, 280}, {90, 280}, {280, 300}, {280, 300}, {300, 120}, {300, 120},
        {280, 120}, {120, 100}}},
  };
  for (const Case& c : cases) {
    ResetMouseState();
    Quadrilateral();
    messages.queueAnswer(plat::Answer::Yes);
    ToolMode = ToolCutLine;
    MouseX = c.mouseX;
    MouseY = c.mouseY;
    CutChosenLine(host, c.mouseX, c.mouseY);
    ASSERT_EQ(FigureTop, c.expectedTop);
    for (size_t e = 0; e < c.entries.size(); ++e) {
      EXPECT_EQ(FigureX[e], c.entries[e].first) << "entry " << e << " mouse " << c.mouseX;
      EXPECT_EQ(FigureY[e], c.entries[e].second) << "entry " << e << " mouse " << c.mouseX;
    }
    EXPECT_EQ(FigureAux1[3], c.mouseX == 290 ? 320.0f : 300.0f);  // the scratch copy before reordering
    EXPECT_EQ(ToolMode, ToolNone);
    EXPECT_EQ(UndoFigureX[1], 300.0f);
  }
}

TEST_F(MouseTest, CutIsRefusedWithoutRoomOrAgreement) {
  // The question answered No: only the red segment is drawn.
  Quadrilateral();
  ToolMode = ToolCutLine;
  MouseX = 290;
  MouseY = 210;
  CutChosenLine(host, 290, 210);
  EXPECT_EQ(FigureTop, 8);
  EXPECT_EQ(FigureX[3], 280.0f);
  EXPECT_EQ(ToolMode, ToolCutLine);
  EXPECT_EQ(host.canvas.pixel(290, 210), plat::clRed);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, " Message of TALVEN ");

  // Fewer than three free entries: the limit message, nothing else.
  for (int top : {118, 119}) {
    ResetMouseState();
    messages.clear();
    Quadrilateral();
    for (int e = 8; e < top; ++e) FigureX[e] = FigureY[e] = 50;
    FigureTop = top;
    messages.queueAnswer(plat::Answer::Yes);
    MouseX = 290;
    MouseY = 210;
    CutChosenLine(host, 290, 210);
    EXPECT_EQ(FigureTop, top);
    EXPECT_EQ(FigureX[3], 280.0f);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, FigureLimitText());
  }
}

TEST_F(MouseTest, CutIgnoresAxisParallelSegmentsAndMisses) {
  SetLine(0, 100, 100, 300, 100);
  SetLine(1, 300, 100, 300, 300);
  FigureTop = 4;
  // (200, 100) also lies in the box from the last entry to the unused entry
  // past it, which is no segment of the drawing.
  for (auto [x, y] : {std::pair{200, 100}, {300, 200}, {600, 500}}) {
    MouseX = x;
    MouseY = y;
    CutChosenLine(host, x, y);
  }
  EXPECT_EQ(FigureTop, 4);
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(MouseTest, HideToolZeroesAStraightLineAndUndoBringsItBack) {
  SetLine(0, 100, 100, 300, 150);
  SetLine(1, 400, 400, 500, 500);
  FigureTop = 4;
  UndoTop = 4;
  ToolMode = ToolToggleLine;
  HoverHitReady = 1;
  Press(200, 125);
  EXPECT_EQ(FigureTop, 4);
  EXPECT_EQ(FigureX[0], 0.0f);
  EXPECT_EQ(FigureY[1], 0.0f);
  EXPECT_EQ(FigureLineFlag[1], 0.0f);
  EXPECT_EQ(FigureX[2], 400.0f);
  UndoLastChange();
  EXPECT_EQ(FigureX[0], 100.0f);
  EXPECT_EQ(FigureX[1], 300.0f);
}

TEST_F(MouseTest, HideToolRefusesACurve) {
  SetLine(0, 100, 100, 300, 150);
  FigureLineFlag[1] = 0.0f;
  FigureTop = 2;
  ToolMode = ToolToggleLine;
  DrawCursor = 1;
  DeleteChosenLine(host, 0, 0);
  EXPECT_EQ(FigureX[1], 300.0f);
  EXPECT_EQ(ToolMode, ToolNone);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "Message de Talven");
  EXPECT_EQ(messages.shown()[0].text, CurveDeleteRefusedText());
}

TEST_F(MouseTest, LineActionsIgnoreAPressThatHitsNoLine) {
  SetLine(0, 100, 100, 300, 150);
  FigureTop = 2;
  for (std::uint8_t code : {ToolToggleLine, ToolSelectLines, ToolRestoreLine}) {
    ToolMode = code;
    HoverHitReady = 1;
    Press(700, 550);
    EXPECT_EQ(FigureX[0], 100.0f) << int(code);
    EXPECT_EQ(FigureX[2], 0.0f) << int(code);
    EXPECT_EQ(LineSelection.X[2], 0.0f) << int(code);
    // The restore tool ends at the missed press, as at a hit.
    EXPECT_EQ(ToolMode, code == ToolRestoreLine ? std::uint8_t{ToolNone} : code);
  }
  // Past the figure, the actions write nothing either.
  for (int cursor : {2, 3, 119, 120, 500, 0, -1}) {
    DrawCursor = cursor;
    DeleteChosenLine(host, 0, 0);
    DrawCursor = cursor;
    ToggleLineSelection(host, 0, 0);
  }
  EXPECT_EQ(FigureX[0], 100.0f);
  EXPECT_EQ(LineSelection.X[0], 0.0f);
  EXPECT_EQ(LineSelection.X[119], 0.0f);
}

TEST_F(MouseTest, SelectionTogglesAtTheLineOwnEntries) {
  SetLine(0, 100, 100, 300, 150);
  FigureCurveControlX[1] = 222;
  FigureTop = 2;
  DrawCursor = 1;
  ToggleLineSelection(host, 0, 0);
  EXPECT_EQ(LineSelection.X[0], 100.0f);
  EXPECT_EQ(LineSelection.X[1], 300.0f);
  EXPECT_EQ(LineSelection.ControlX[1], 222.0f);
  EXPECT_EQ(LineSelection.LineFlag[1], 1);
  EXPECT_EQ(LineSelection.X[2], 0.0f);

  // Any one of the four values above 10 makes it a selected line.
  std::memset(&LineSelection, 0, sizeof LineSelection);
  LineSelection.Y[0] = 50;
  DrawCursor = 1;
  ToggleLineSelection(host, 0, 0);
  EXPECT_EQ(LineSelection.Y[0], 0.0f);
  EXPECT_EQ(LineSelection.X[1], 0.0f);
}

TEST_F(MouseTest, SelectToolRefusesALineAtThePageMargin) {
  SetLine(0, 8, 100, 300, 150);
  FigureTop = 2;
  ToolMode = ToolSelectLines;
  HoverHitReady = 1;
  Press(150, 125);
  EXPECT_EQ(host.cursor, CanvasCursorNo);
  EXPECT_EQ(LineSelection.X[1], 0.0f);
}

TEST_F(MouseTest, RestoreToolStraightensTheCurveAndEnds) {
  SetLine(0, 100, 100, 300, 150);
  MakeFigureCurve(0, 100, 100, 200, 300, 300, 150);
  FigureLineFlag[0] = FigureLineFlag[1] = 0.0f;
  FigureTop = 2;
  ToolMode = ToolRestoreLine;
  HoverHitReady = 1;
  Press(200, 125);
  EXPECT_EQ(FigureCurveFlag[0], 0.0f);
  EXPECT_EQ(FigureLineFlag[1], 1.0f);
  EXPECT_EQ(FigureCurveControlX[1], 0.0f);
  EXPECT_EQ(FigureCurveStartX[0], 0.0f);
  EXPECT_EQ(ToolMode, ToolNone);
}

TEST_F(MouseTest, CurveToolChoosesTheLineThenPlacesItsControlPoint) {
  SetLine(0, 100, 100, 300, 150);
  FigureTop = 2;
  ToolMode = ToolCurveOnLine;
  Press(200, 125);
  EXPECT_EQ(LineChosen, 1);
  EXPECT_EQ(ChosenLine, 1);
  EXPECT_EQ(FigureCurveFlag[0], 1.0f);
  EXPECT_EQ(FigureCurveStartX[0], 100.0f);
  EXPECT_EQ(FigureCurveEndX[1], 300.0f);
  EXPECT_EQ(FigureCurveControlX[1], 200.0f);
  Release(200, 125);
  SelectionArmed = 1.0f;
  Move(220, 60);
  EXPECT_EQ(FigureLineFlag[1], 0.0f);  // the preview bends the line
  EXPECT_EQ(HoverHitReady, 1);
  Press(220, 60);
  EXPECT_EQ(FigureCurveControlX[1], 220.0f);
  EXPECT_EQ(FigureCurveControlY[1], 60.0f);
  EXPECT_EQ(ToolMode, ToolNone);
}

}  // namespace
}  // namespace mousetest
