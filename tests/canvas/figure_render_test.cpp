/*
 * Paints small figures on the fixture's canvases and reads single pixels back to see what was
 * drawn, where and in which colour. The main renderers place a model coordinate at trunc(v x zoom
 * / 10); the work image, the second figure and the move previews divide by 10 div zoom instead.
 * Hits on lines and curves follow the globals MouseX and MouseY, while hits on points follow the
 * position passed in. SetLine does not move FigureTop, so each test sets the count itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "canvas/figure_model.h"
#include "canvas/figure_render.h"
#include "canvas/trace_state.h"
#include "canvas_fixture.h"
#include "elements/elements_state.h"

using namespace talven;
using canvastest::Base;
using canvastest::CanvasTest;
using canvastest::Element;
using canvastest::SetLine;
using plat::clBlack;
using plat::clRed;
using plat::clWhite;

namespace {

// ---- Line hit test --------------------------------------------------------

struct LineHitCase {
  // Printed when the case fails. The capital letters in these texts name the boxes that the hit
  // test tries.
  const char* what;
  float sx, sy, ex, ey;  // the line, model units
  int zoom;
  int mouseX, mouseY;
  // Selects the catch margin, 30 x (index + 1) pixels: indexes 0 to 3 give 30, 60, 90 and 120.
  int catchIndex;
  bool hit;
};

// The hit test reads the figure and needs no canvas, so this does not build on CanvasTest and has
// to reset the globals itself on both sides of a case.
class LineHit : public ::testing::TestWithParam<LineHitCase> {
 protected:
  void SetUp() override { canvastest::ResetTestState(); }
  void TearDown() override { canvastest::ResetTestState(); }
};

// The line fills entries 0 and 1, and the hit test is asked about entry 1: a line is named by its
// end entry.
TEST_P(LineHit, AsTheRendererTestsIt) {
  const LineHitCase& c = GetParam();
  SetLine(0, c.sx, c.sy, c.ex, c.ey);
  FigureTop = 2;
  EXPECT_EQ(LineUnderPosition(1, c.mouseX, c.mouseY, c.zoom, c.catchIndex), c.hit) << c.what;
}

// The zoom 3 rows separate the conversions. For B, model X 1000 is 300 by the tenth but 333 by the
// step, so a mouse at 320 misses and one at 340 hits. For E, mouse 1005 gives 1005 div 10 x 3 =
// 300, equal to the line's 300, while 1015 gives 303 and misses. For H, 2000 gives 600, inside 300
// to 900, and 3100 gives 930, outside.
const LineHitCase kLineHitCases[] = {
    // A horizontal line: only the margins (F, G) can catch it.
    {"50 px below, first margin (30)", 1000, 1000, 3000, 1000, 10, 2000, 1050, 0, false},
    {"50 px below, second margin (60)", 1000, 1000, 3000, 1000, 10, 2000, 1050, 1, true},
    {"on the margin's edge (inclusive)", 1000, 1000, 3000, 1000, 10, 2000, 1030, 0, true},
    {"35 px below: the shifted box F", 1000, 1000, 3000, 1000, 10, 2000, 1035, 0, true},
    {"41 px below: outside F and G", 1000, 1000, 3000, 1000, 10, 2000, 1041, 0, false},
    {"past the end, inside F", 1000, 1000, 3000, 1000, 10, 3035, 1000, 0, true},
    {"past the end, outside F", 1000, 1000, 3000, 1000, 10, 3041, 1000, 0, false},
    {"before the start (strict)", 1000, 1000, 3000, 1000, 10, 970, 1000, 0, false},
    // Rightward and downward: D, then the margins below.
    {"inside the box (D)", 1000, 1000, 3000, 2000, 10, 2000, 1500, 0, true},
    {"100 px below, margin 30", 1000, 1000, 3000, 2000, 10, 2000, 2100, 0, false},
    {"100 px below, margin 90", 1000, 1000, 3000, 2000, 10, 2000, 2100, 2, false},
    {"100 px below, margin 120", 1000, 1000, 3000, 2000, 10, 2000, 2100, 3, true},
    // Leftward and upward: A; the margins never apply to a reversed line.
    {"reversed, inside the box (A)", 3000, 2000, 1000, 1000, 10, 2000, 1500, 0, true},
    {"reversed, just below the box", 3000, 2000, 1000, 1000, 10, 2000, 2010, 3, false},
    // Leftward and downward: B takes X with the step factor (10 div 3 = 3).
    {"B at zoom 3, inside s() but left of E.x / d", 3000, 1000, 1000, 2000, 3, 320, 400, 0, false},
    {"B at zoom 3, right of E.x / d", 3000, 1000, 1000, 2000, 3, 340, 400, 0, true},
    // E: the vertical through the start, mouse taken in model tens x zoom.
    {"E at zoom 3", 1000, 1000, 1000, 3000, 3, 1005, 1500, 0, true},
    {"E at zoom 3, one ten further", 1000, 1000, 1000, 3000, 3, 1015, 1500, 0, false},
    // H: inside the box once the mouse is taken in model tens x zoom.
    {"H at zoom 3", 1000, 1000, 3000, 3000, 3, 2000, 2000, 0, true},
    {"H at zoom 3, beyond the box", 1000, 1000, 3000, 3000, 3, 3100, 3100, 0, false},
};

// Turns every row into a test of its own, so each one starts from reset globals and fails
// separately.
INSTANTIATE_TEST_SUITE_P(Cases, LineHit, ::testing::ValuesIn(kLineHitCases));

// At zoom 10 a model unit is one pixel, so image1 has to grow past the fixture's 800 x 600 to hold
// X 3000. The mouse is 50 pixels below the line: outside margin 30, inside margin 60.
TEST_F(CanvasTest, LineUnderTheMouseIsDrawnRedWithTheSecondMarginOnly) {
  image1.setSize(3200, 1200);
  surfaces.zoom = 10;
  SetLine(0, 1000, 1000, 3000, 1000);
  FigureTop = 2;
  MouseX = 2000;
  MouseY = 1050;

  surfaces.lineCatchIndex = 0;
  DrawFigureLines(surfaces, MouseX, MouseY);
  EXPECT_EQ(image1.pixel(2000, 1000), Base);
  EXPECT_EQ(LineHitFlag, 0.0f);

  surfaces.lineCatchIndex = 1;
  DrawFigureLines(surfaces, MouseX, MouseY);
  EXPECT_EQ(image1.pixel(2000, 1000), clRed);
  EXPECT_EQ(image1.pixel(1000, 1000), clRed);
  EXPECT_EQ(LineHitFlag, 1.0f);
  // The end entry of the line that was hit: 2 x 0 + 1.
  EXPECT_EQ(SelectedPoint, 1);
}

TEST_F(CanvasTest, ArmedSelectionStopsAtTheFirstLineHit) {
  surfaces.zoom = 10;
  SetLine(0, 100, 100, 300, 100);
  SetLine(1, 100, 300, 300, 300);
  SetLine(2, 100, 500, 300, 500);
  FigureTop = 6;
  MouseX = 200;
  MouseY = 300;

  // While armed, the scan breaks off at the hit and leaves DrawCursor on that line's end entry, 3,
  // so later lines cannot overwrite the result.
  SelectionArmed = 1.0f;
  DrawFigureLines(surfaces, 0, 0);
  EXPECT_EQ(DrawCursor, 3);
  EXPECT_EQ(LineHitFlag, 1.0f);
  EXPECT_EQ(SelectedPoint, 3);
  EXPECT_EQ(image1.pixel(200, 500), clWhite) << "the scan stopped before line 2";

  SelectionArmed = 0.0f;
  DrawFigureLines(surfaces, 0, 0);
  EXPECT_GT(DrawCursor, 5);
  EXPECT_EQ(LineHitFlag, 0.0f) << "the last line scanned was not hit";
  EXPECT_EQ(SelectedPoint, 3);
  EXPECT_EQ(image1.pixel(200, 300), clRed);
  EXPECT_EQ(image1.pixel(200, 500), Base);
}

// ---- Conversions as drawn ----------------------------------------------------

TEST_F(CanvasTest, AtZoom3MainRenderersUseTheTenthAndWorkImageTheStepFactor) {
  // Zoom 3 is used because the two conversions part there: model X 300 falls on column 90 by the
  // tenth and on column 100 by the step. Testing at zoom 1, 2, 5 or 10 could not tell them apart.
  surfaces.zoom = 3;
  SetLine(0, 300, 300, 300, 1500);  // vertical at model X 300
  FigureTop = 2;

  DrawFigurePoints(surfaces, 0, 0);
  for (plat::Canvas* cv : {&image1, &image3}) {
    EXPECT_EQ(cv->pixel(90, 300), Base);   // 300 x 0.1 x 3
    EXPECT_EQ(cv->pixel(100, 300), clWhite);
  }
  DrawFigurePointsOnWorkImage(surfaces, 0, 0);
  EXPECT_EQ(work.pixel(100, 300), Base);  // 300 / (10 div 3)
  EXPECT_EQ(work.pixel(90, 300), clWhite);
  // The line's end, 1500 / 3 = 500. PointMarkersShown is not set here, so this disc does not
  // depend on it.
  EXPECT_EQ(work.pixel(100, 500), clRed) << "the work image always draws the point discs";
}

struct ZoomCase {
  int zoom;
  int x0, x1, y;  // expected screen position of the line (1000,700)-(1500,700)
};

// CanvasTest already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class LinePixels : public CanvasTest, public ::testing::WithParamInterface<ZoomCase> {};

// At zoom 7 the line runs from 1000 x 0.7 = 700 to 1050 on row 490, where the step conversion
// would start it at 1000. The probes stop one pixel short of the end and two beyond it, leaving
// the exact end pixel open.
TEST_P(LinePixels, HorizontalLineLandsOnItsScreenRow) {
  const ZoomCase& c = GetParam();
  image1.setSize(1200, 1200);
  image3.setSize(1200, 1200);
  surfaces.zoom = c.zoom;
  SetLine(0, 1000, 700, 1500, 700);
  FigureTop = 2;
  Repaint();
  // The curve pass redraws the last line of the figure on Image3 in black.
  for (plat::Canvas* cv : {&image1, &image3}) {
    const plat::TColor colour = cv == &image1 ? Base : clBlack;
    EXPECT_EQ(cv->pixel(c.x0, c.y), colour);
    EXPECT_EQ(cv->pixel((c.x0 + c.x1) / 2, c.y), colour);
    EXPECT_EQ(cv->pixel(c.x1 - 1, c.y), colour);
    EXPECT_EQ(cv->pixel(c.x0 - 2, c.y), clWhite);
    EXPECT_EQ(cv->pixel(c.x1 + 2, c.y), clWhite);
    // The rows just above and below stay white because ResetTestState sets a pen one pixel wide.
    EXPECT_EQ(cv->pixel((c.x0 + c.x1) / 2, c.y - 1), clWhite);
    EXPECT_EQ(cv->pixel((c.x0 + c.x1) / 2, c.y + 1), clWhite);
  }
}

INSTANTIATE_TEST_SUITE_P(Zooms, LinePixels,
                         ::testing::Values(ZoomCase{1, 100, 150, 70}, ZoomCase{4, 400, 600, 280},
                                           ZoomCase{7, 700, 1050, 490}));

TEST_F(CanvasTest, CurveFollowsItsBezierAtTwoZooms) {
  image1.setSize(1300, 1300);
  image3.setSize(1300, 1300);
  // Line 0 is a curve (its chord hidden), line 1 a straight line after it.
  SetLine(0, 1000, 1000, 3000, 1000);
  // Hiding the chord and making the curve have to follow SetLine, which sets the line flags to 1
  // and the curve flags to 0.
  FigureLineFlag[0] = FigureLineFlag[1] = 0.0f;
  MakeFigureCurve(0, 1000, 1000, 2000, 2000, 3000, 1000);
  // Being last, this line takes the black redraw on image3, so the curve can be checked there in
  // the base colour.
  SetLine(1, 3000, 1000, 3000, 300);
  FigureTop = 4;

  struct {
    int zoom, midX, midY, chordY;
  } cases[] = {{2, 400, 350, 200}, {4, 800, 700, 400}};
  // In model units the middle of the curve is X (1000 + 12000 + 3000) / 8 = 2000 and Y (1000 +
  // 12000 + 1000) / 8 = 1750, which is (400, 350) at zoom 2 and (800, 700) at zoom 4.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zoom);
    surfaces.zoom = c.zoom;
    Repaint();
    // B(1/2) = (P0 + 6 C + P3) / 8 with both inner points at C.
    EXPECT_TRUE(Near(image1, c.midX, c.midY, Base));
    EXPECT_TRUE(Near(image3, c.midX, c.midY, Base));
    EXPECT_EQ(image1.pixel(c.midX, c.chordY), clWhite) << "hidden chord";
    // Halfway between the curve and its chord: the shape is an outline and is not filled.
    EXPECT_EQ(image1.pixel(c.midX, (c.midY + c.chordY) / 2), clWhite);
  }
}

TEST_F(CanvasTest, StraightLinesBezierIsPaintedWhite) {
  // Leftover curve points on a straight line: its Bézier erases.
  SetLine(0, 1000, 1000, 3000, 1000);
  MakeFigureCurve(0, 1000, 1000, 2000, 2000, 3000, 1000);
  FigureCurveFlag[0] = FigureCurveFlag[1] = 0.0f;  // straight, curve points left over
  FigureTop = 2;
  surfaces.zoom = 2;
  SharedIndex = 5;  // no last-line step
  image1.brush().color = clBlack;
  // White strokes would not show on a white picture, so it is blackened first. The corner checked
  // at the end stays black, which shows that the curve pass does not clear the image.
  image1.fillRect(0, 0, image1.width(), image1.height());
  DrawFigureCurves(surfaces, 0, 0);
  EXPECT_TRUE(Near(image1, 400, 350, clWhite));
  EXPECT_EQ(image1.pixel(10, 10), clBlack);
}

// ---- Removed lines and visibility ------------------------------------------

TEST_F(CanvasTest, LineRemovedByAStepBackDoesNotStayVisible) {
  SetLine(0, 1000, 1000, 3000, 1000);
  SetLine(1, 1000, 3000, 3000, 3000);
  FigureTop = 4;
  Repaint();
  ASSERT_EQ(image1.pixel(200, 300), Base);

  FigureTop = 2;  // the last line was undone; its entries keep their values
  Repaint();
  EXPECT_EQ(image1.pixel(200, 100), Base);
  EXPECT_EQ(image1.pixel(200, 300), clWhite);
  EXPECT_EQ(image3.pixel(200, 300), clWhite);

  // DrawFigureLines alone over the stale picture must not bring it back.
  image1.brush().color = clWhite;
  image1.fillRect(0, 0, image1.width(), image1.height());
  DrawFigureLines(surfaces, 0, 0);
  EXPECT_EQ(image1.pixel(200, 300), clWhite);
}

TEST_F(CanvasTest, StrokeInProgressIsDrawnByTheLineRenderer) {
  SetLine(0, 1000, 1000, 3000, 1000);
  SetLine(1, 1000, 3000, 3000, 3000);  // entry 3 is the end being placed
  // Three entries count as one full line plus a start. The renderer draws the second pair all the
  // same, reading its end from entry 3, which FigureTop does not yet cover.
  FigureTop = 3;
  DrawFigureLines(surfaces, 0, 0);
  EXPECT_EQ(image1.pixel(200, 100), Base);
  EXPECT_EQ(image1.pixel(200, 300), Base);

  // FigureTop 1: the first pair only.
  image1.brush().color = clWhite;
  image1.fillRect(0, 0, image1.width(), image1.height());
  FigureTop = 1;
  DrawFigureLines(surfaces, 0, 0);
  EXPECT_EQ(image1.pixel(200, 100), Base);
  EXPECT_EQ(image1.pixel(200, 300), clWhite);
}

TEST_F(CanvasTest, HiddenLineIsPaintedWhite) {
  SetLine(0, 1000, 1000, 3000, 1000);
  FigureLineFlag[0] = FigureLineFlag[1] = 0.0f;
  // A visible line comes last, so the hidden one is not the line that the curve pass redraws.
  SetLine(1, 1000, 3000, 3000, 3000);
  FigureTop = 4;
  Repaint();
  EXPECT_EQ(image1.pixel(200, 100), clWhite);
  EXPECT_EQ(image3.pixel(200, 100), clWhite);
  EXPECT_EQ(image1.pixel(200, 300), Base);
}

// A hidden line is painted white, but a deleted one must not be painted at all, or it would wipe
// the corner at (0, 0). The black patch reveals such a stroke, and the mouse at (2, 2) is close
// enough to catch a line lying at the origin.
TEST_F(CanvasTest, DeletedLineIsNeitherDrawnNorHit) {
  SetLine(0, 0, 0, 0, 0);  // deleted: coordinates 0, end flags 0
  FigureLineFlag[1] = 0.0f;
  SetLine(1, 1000, 3000, 3000, 3000);
  FigureTop = 4;
  MouseX = 2;
  MouseY = 2;
  image1.brush().color = clBlack;
  image1.fillRect(0, 0, 5, 5);
  DrawFigureLines(surfaces, 0, 0);
  EXPECT_NE(SelectedPoint, 1);
  EXPECT_EQ(image1.pixel(0, 0), clBlack);
}

// With fewer than two entries these two passes return before touching the picture. DrawFigureLines
// differs: with FigureTop at 1 it draws the first pair.
TEST_F(CanvasTest, EmptyOrSingleEntryFigureLeavesTheImagesAlone) {
  for (int top : {0, 1}) {
    SCOPED_TRACE(top);
    FigureTop = top;
    image1.brush().color = clBlack;
    image1.fillRect(0, 0, image1.width(), image1.height());
    DrawFigurePoints(surfaces, 0, 0);
    DrawFigureCurves(surfaces, 0, 0);
    EXPECT_EQ(image1.pixel(400, 300), clBlack);
    EXPECT_EQ(image1.pixel(0, 0), clBlack);
  }
}

TEST_F(CanvasTest, FullFigureDrawsAllSixtyLines) {
  surfaces.zoom = 10;
  // Sixty verticals, 12 pixels apart, from X 30 to 30 + 12 x 59 = 738, which fits the 800 pixel
  // picture and stays right of the limit at 20.
  for (int k = 0; k < 60; ++k) SetLine(k, 30 + 12 * k, 50, 30 + 12 * k, 500);
  FigureTop = 120;
  Repaint();
  for (int k = 0; k < 60; ++k) {
    EXPECT_EQ(image1.pixel(30 + 12 * k, 300), Base) << k;
    EXPECT_EQ(image3.pixel(30 + 12 * k, 300), k == 59 ? clBlack : Base) << k;
  }
}

// The counts of 5000 are far beyond the 120 entries, so each renderer has to bound its own loop.
// No pixel is checked: the test passes when all the calls return.
TEST_F(CanvasTest, CorruptCountNeverScansPastTheArrays) {
  for (int k = 0; k < 60; ++k) SetLine(k, 30 + 12 * k, 50, 30 + 12 * k, 500);
  FigureTop = 5000;
  surfaces.zoom = 10;
  Repaint();
  DrawCurvesWithHover(surfaces, 0, 0);
  PreviewDrawingMove(surfaces, 0, 0);
  DrawPointNumbers(surfaces);
  SecondFigureCount = 5000;
  DrawSecondFigurePoints(surfaces, 0, 0);
  DrawSecondFigureCurves(surfaces, 0, 0);
  SUCCEED();
}

// ---- Colours, markers, point hits -------------------------------------------

TEST_F(CanvasTest, ElementLinesTakeTheElementColour) {
  SetLine(0, 1000, 1000, 3000, 1000);
  SetLine(1, 1000, 2000, 3000, 2000);
  SetLine(2, 1000, 3000, 3000, 3000);
  FigureTop = 6;
  ElementColouring = 1;
  BaseTraceTop = 4;

  DrawFigurePoints(surfaces, 0, 0);
  for (plat::Canvas* cv : {&image1, &image3}) {
    EXPECT_EQ(cv->pixel(200, 100), Base);
    EXPECT_EQ(cv->pixel(200, 200), Base);
    EXPECT_EQ(cv->pixel(200, 300), Element);
  }

  // Wiped so that the next checks see what DrawFigureLines paints by itself: with element
  // colouring on, it leaves the base lines out.
  image1.brush().color = clWhite;
  image1.fillRect(0, 0, image1.width(), image1.height());
  DrawFigureLines(surfaces, 0, 0);
  EXPECT_EQ(image1.pixel(200, 100), clWhite) << "base lines are not repainted";
  EXPECT_EQ(image1.pixel(200, 200), clWhite);
  EXPECT_EQ(image1.pixel(200, 300), Element);
}

// The end point is at screen (300, 100). Row 97 is off the line but within the disc's radius of 5,
// and row 90 is outside it.
TEST_F(CanvasTest, MarkersDrawRedDiscsOnlyWhenShown) {
  SetLine(0, 1000, 1000, 3000, 1000);
  FigureTop = 2;
  surfaces.zoom = 1;
  DrawFigurePoints(surfaces, 0, 0);
  EXPECT_NE(image1.pixel(300, 97), clRed);
  PointMarkersShown = 1;
  DrawFigurePoints(surfaces, 0, 0);
  EXPECT_EQ(image1.pixel(300, 97), clRed);  // disc of the end point, radius 5
  EXPECT_EQ(image1.pixel(100, 97), clRed);  // disc of entry 0
  EXPECT_EQ(image3.pixel(300, 97), clRed);
  EXPECT_EQ(image1.pixel(300, 90), clWhite);
}

// Both distances must be below 3: (52, 48) is 2 away each way and hits, while (53, 50) is 3 away
// and misses. The renderer and PointUnderPosition have to agree on every case.
TEST_F(CanvasTest, PointHitUsesAStrictSquareOfThreePixels) {
  SetLine(0, 100, 100, 500, 500);  // end point at screen (50, 50), zoom 1
  FigureTop = 2;
  struct {
    int x, y;
    bool hit;
  } cases[] = {{50, 50, true}, {52, 48, true}, {53, 50, false}, {50, 47, false}, {47, 53, false}};
  for (const auto& c : cases) {
    // Only a hit writes these, so they are set off the picture first; otherwise an earlier hit
    // would pass for a new one.
    PointScreenX = PointScreenY = -1;
    DrawFigurePoints(surfaces, c.x, c.y);
    EXPECT_EQ(PointScreenX == c.x && PointScreenY == c.y, c.hit) << c.x << "," << c.y;
    EXPECT_EQ(PointUnderPosition(1, c.x, c.y, 1), c.hit);
  }
}

// Points far beyond the screen range (a runaway development) or not a
// number are drawn and hit-tested at the held position: the figure's other
// lines draw and hit as before, the far points hit nothing near the picture.
TEST_F(CanvasTest, PointsBeyondTheScreenRangeLeaveTheRestOfTheFigureAlone) {
  const float nan = std::nanf("");
  SetLine(0, 100, 100, 500, 500);  // end point at screen (50, 50)
  SetLine(1, 3e10f, 3e10f, 1e30f, -1e30f);
  // Not-a-number converts to 0, so at zoom 1 entry 4 lies at (0, 20) and entry 5 at (30, 0), both
  // clear of the positions probed below.
  SetLine(2, nan, 200, 300, nan);
  SetLine(3, 300, 2e10f, -3e10f, 400);
  FigureCurveFlag[6] = FigureCurveFlag[7] = 1.0f;
  FigureCurveStartX[6] = 300;
  FigureCurveStartY[6] = 2e10f;
  FigureCurveControlX[7] = -1e30f;
  FigureCurveControlY[7] = nan;
  FigureCurveEndX[7] = -3e10f;
  FigureCurveEndY[7] = 400;
  FigureTop = 8;
  for (int zoom : {1, 3, 10}) {
    SCOPED_TRACE(zoom);
    surfaces.zoom = zoom;
    MouseX = MouseY = 0;
    Repaint();
    DrawCurvesWithHover(surfaces, 0, 0);
    PreviewDrawingMove(surfaces, 5, 5);
    DrawPointNumbers(surfaces);
    for (int e = 2; e < 8; ++e)
      for (auto [x, y] : {std::pair{0, 0}, std::pair{50 * zoom, 50 * zoom}, std::pair{799, 599}})
        EXPECT_FALSE(PointUnderPosition(e, x, y, zoom)) << e << " at " << x << "," << y;
  }
  surfaces.zoom = 1;
  Repaint();
  EXPECT_NE(image1.pixel(30, 30), clWhite) << "line 0 still drawn";
  EXPECT_TRUE(PointUnderPosition(1, 50, 50, 1));
}

// The limit is in model units: X 20 would fall on column 2 at zoom 1, and that column has to stay
// white.
TEST_F(CanvasTest, PointsAtOrLeftOfX20AreNotDrawn) {
  SetLine(0, 20, 1000, 20, 3000);
  SetLine(1, 1000, 1000, 1000, 3000);
  FigureTop = 4;
  DrawFigurePoints(surfaces, 0, 0);
  EXPECT_EQ(image1.pixel(2, 200), clWhite);
  EXPECT_EQ(image1.pixel(100, 200), Base);
}

TEST_F(CanvasTest, RectangleToolRedrawsTheLastLineInTheBaseColour) {
  SetLine(0, 1000, 1000, 3000, 1000);
  SetLine(1, 1000, 3000, 3000, 3000);
  FigureLineFlag[2] = FigureLineFlag[3] = 0.0f;  // hidden, but the rectangle shows it
  FigureTop = 4;
  ToolMode = ToolRectangle;
  DrawFigurePoints(surfaces, 0, 0);
  EXPECT_EQ(image1.pixel(200, 300), Base);
  EXPECT_EQ(image3.pixel(200, 300), Base);
}

// ---- Twins and previews -------------------------------------------------------

TEST_F(CanvasTest, WorkImageCurvesAreBlackAtTheStepConversion) {
  // The curve's end falls at 2700 / 3 = 900, beyond the fixture's width of 800.
  work.setSize(1000, 1000);
  surfaces.zoom = 3;
  SetLine(0, 900, 900, 2700, 900);
  MakeFigureCurve(0, 900, 900, 1800, 1800, 2700, 900);
  FigureTop = 2;
  SharedIndex = 5;
  DrawFigureCurvesOnWorkImage(surfaces, 0, 0);
  // w: (300,300), (600,600) twice, (900,300): midpoint (600, 525).
  EXPECT_TRUE(Near(work, 600, 525, clBlack));
  EXPECT_EQ(work.pixel(900, 300), clRed) << "disc at the curve's end entry";
}

// With a count of 3, entries 2 and 3 are the line in progress: X 600 / 3 = 200, from row 100 to
// row 300. The finished line would fall on column 100, and this pass leaves it out.
TEST_F(CanvasTest, SecondFigureDrawsTheLineBeingMadeAtTheStepConversion) {
  surfaces.zoom = 3;
  SecondFigure.X[0] = 300;
  SecondFigure.Y[0] = 300;
  SecondFigure.X[1] = 300;
  SecondFigure.Y[1] = 900;
  SecondFigure.LineFlag[0] = 1.0f;
  SecondFigure.X[2] = 600;
  SecondFigure.Y[2] = 300;
  SecondFigure.X[3] = 600;
  SecondFigure.Y[3] = 900;
  SecondFigureCount = 3;
  DrawSecondFigurePoints(surfaces, 0, 0);
  EXPECT_EQ(image1.pixel(200, 200), clBlack);  // w(600) = 200
  EXPECT_EQ(image3.pixel(200, 200), clBlack);
  EXPECT_EQ(image1.pixel(100, 200), clWhite) << "lines of the loop are not drawn";

  image1.brush().color = clBlack;
  image1.fillRect(0, 0, 10, 10);
  // One entry makes no line, yet the black patch turns white. This differs from DrawFigurePoints,
  // which leaves the images alone at such a count.
  SecondFigureCount = 1;
  DrawSecondFigurePoints(surfaces, 0, 0);
  EXPECT_EQ(image1.pixel(5, 5), clWhite) << "the images are cleared before the count test";
}

// The shift is the mouse minus the last click, (70 - 50, 60 - 50) = (20, 10), added in screen
// pixels after conversion. The line moves from column 100 to 120, and its end disc from row 300 to
// 310.
TEST_F(CanvasTest, DragPreviewShiftsTheWholeFigure) {
  surfaces.zoom = 3;
  SetLine(0, 300, 300, 300, 900);  // w: (100,100)-(100,300)
  FigureTop = 2;
  LastClickX = 50;
  LastClickY = 50;
  MouseX = 70;
  MouseY = 60;
  PreviewDrawingMove(surfaces, 0, 0);
  EXPECT_EQ(image1.pixel(120, 200), Base);
  EXPECT_EQ(image1.pixel(100, 200), clWhite);
  EXPECT_EQ(image1.pixel(120, 310), clRed);
}

TEST_F(CanvasTest, SelectedLinesPreviewShiftsOnlyTheSelection) {
  surfaces.zoom = 3;
  SetLine(0, 300, 300, 300, 900);
  SetLine(1, 900, 300, 900, 900);
  FigureTop = 4;
  LineSelection.X[3] = 900;
  LineSelection.Y[3] = 900;
  LastClickX = 0;
  LastClickY = 0;
  MouseX = 20;
  MouseY = 0;
  PreviewSelectedLinesMove(surfaces, 0, 0);
  EXPECT_EQ(image1.pixel(100, 200), Base) << "unselected line in place";
  EXPECT_EQ(image1.pixel(320, 200), Base) << "selected line shifted";
  EXPECT_EQ(image1.pixel(300, 200), clWhite);
}

// The control point lies on the chord, so the curve is straight and passes through (200, 150) at
// zoom 1. Moving the mouse to X 50, left of the start at 100, has to clear the flag and give the
// base colour back.
TEST_F(CanvasTest, CurveHoverDrawsTheCurveUnderTheMouseInRed) {
  SetLine(0, 1000, 1000, 3000, 2000);
  MakeFigureCurve(0, 1000, 1000, 2000, 1500, 3000, 2000);
  FigureTop = 2;
  MouseX = 200;
  MouseY = 150;
  DrawCurvesWithHover(surfaces, 0, 0);
  EXPECT_EQ(LineHitFlag, 1.0f);
  EXPECT_TRUE(Near(image1, 200, 150, clRed));
  MouseX = 50;
  DrawCurvesWithHover(surfaces, 0, 0);
  EXPECT_EQ(LineHitFlag, 0.0f);
  EXPECT_TRUE(Near(image1, 200, 150, Base));
}

TEST_F(CanvasTest, PointNumbersAreWrittenBesideEachPoint) {
  SetLine(0, 1000, 1000, 3000, 1000);
  FigureTop = 2;
  DrawPointNumbers(surfaces);
  // Looks for any ink in a 10 x 10 box instead of exact pixels, so the result does not hang on the
  // shape of the font. No line renderer runs here, so ink in a box comes from the numbers.
  auto inked = [&](int x0, int y0) {
    for (int y = y0; y < y0 + 10; ++y)
      for (int x = x0; x < x0 + 10; ++x)
        if (image1.pixel(x, y) != clWhite) return true;
    return false;
  };
  EXPECT_TRUE(inked(110, 100));  // "P0" right of the start point
  EXPECT_TRUE(inked(280, 100));  // "P1" left of the end point
  EXPECT_FALSE(inked(200, 150));
}

}  // namespace

namespace {

// A canvas gets its storage when something is first drawn on it. Clearing must not count as
// drawing, or two pictures of 6610 x 14020 pixels would be allocated just to be white. Reading a
// pixel works without storage and gives white.
TEST_F(CanvasTest, ClearingANeverDrawnImageAllocatesNothing) {
  image1.setSize(6610, 14020);
  image3.setSize(6610, 14020);
  surfaces.zoom = 10;
  SecondFigureCount = 0;
  DrawSecondFigurePoints(surfaces, 0, 0);
  EXPECT_FALSE(image1.isAllocated());
  EXPECT_FALSE(image3.isAllocated());
  EXPECT_EQ(image1.pixel(100, 100), clWhite);
}

}  // namespace
