// Steps of the canvas press that a tool's own tests do not reach: a press
// beside every line with the restore tool, the straightening shown at once,
// the line flag while the point readout runs with the button down, the
// start of the next continuous line at a zoom that does not divide 10.
#include <functional>

#include "mouse_fixture.h"

namespace mousetest {
namespace {

using namespace talven;

// Whether any pixel of the column x, rows y0..y1, has the colour c.
bool ColumnHas(const plat::Canvas& cv, int x, int y0, int y1, plat::TColor c) {
  for (int y = y0; y <= y1; ++y)
    if (cv.pixel(x, y) == c) return true;
  return false;
}

TEST_F(MouseTest, PressStepsOfTheDrawingTools) {
  struct Case {
    const char* name;
    std::function<void()> run;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"restore tool pressed beside every line ends without writing",
       [this] {
         SetLine(0, 100, 100, 300, 150);
         MakeFigureCurve(0, 100, 100, 200, 300, 300, 150);
         FigureTop = 2;
         ToolMode = ToolRestoreLine;
         HoverHitReady = 1;
         Press(700, 550);
       },
       [] {
         EXPECT_EQ(ToolMode, ToolNone);
         EXPECT_EQ(FigureCurveFlag[0], 1.0f);
         EXPECT_EQ(FigureCurveControlX[1], 200.0f);
         EXPECT_EQ(FigureX[2], 0.0f);
         EXPECT_EQ(FigureLineFlag[2], 1.0f);
         EXPECT_EQ(FigureLineFlag[3], 1.0f);
       }},
      {"curve from the end points shows its straightened line at the second press",
       [this] {
         SetLine(0, 500, 400, 600, 400);
         FigureTop = 2;
         host.straighten = true;
         ToolMode = ToolCurveFromEndpoints;
         Click(100, 100);
         Move(300, 115);
         // The rubber band of the move, before the press.
         ASSERT_TRUE(ColumnHas(host.canvas, 280, 110, 117, plat::clBlue));
         Press(300, 115);
       },
       [this] {
         EXPECT_EQ(FigureY[3], 100.0f);
         EXPECT_FALSE(ColumnHas(host.canvas, 280, 110, 117, plat::clBlue));
         EXPECT_EQ(host.canvas.pixel(550, 400), plat::clBlue);  // the figure is drawn again
       }},
      {"point readout with the button down leaves the line flag at -1",
       [this] {
         SetLine(0, 500, 400, 600, 400);
         FigureTop = 2;
         ToolMode = ToolPointByPoint;
         Press(100, 100);
       },
       [] {
         EXPECT_EQ(LineHitFlag, -1.0f);
         EXPECT_EQ(LineChosen, 0);
         EXPECT_EQ(SelectionArmed, 0.0f);
         EXPECT_EQ(FigureTop, 3);
       }},
      {"continuous lines at zoom 3 go on from the exact end of the straightened line",
       [this] {
         host.zoomValue = 3;
         host.straighten = true;
         Start(ToolStarter::ContinuousLines);
         Click(100, 100);
         Click(200, 103);  // within 20 model units of the start's Y: made horizontal
       },
       [] {
         ASSERT_EQ(FigureTop, 3);
         EXPECT_EQ(FigureX[1], 666.0f);
         EXPECT_EQ(FigureY[1], 333.0f);
         EXPECT_EQ(FigureX[2], FigureX[1]) << "the next line starts where the last one ends";
         EXPECT_EQ(FigureY[2], FigureY[1]);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetMouseState();
    host.canvas.clear(plat::clWhite);
    host.straighten = false;
    host.zoomValue = 10;
    c.run();
    c.check();
  }
}

}  // namespace
}  // namespace mousetest
