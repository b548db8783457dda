// The measuring overlays on plain canvases: heights, the four width cases
// and the same-height distances, the grid drawn line by line, the live
// length label, the plan line highlight and a line length as a measure.
#include <gtest/gtest.h>

#include <cstring>

#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "editing/line_retouch_state.h"
#include "editing/overlays.h"
#include "measures/measures_state.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "program/program_state.h"
#include "program/state_reset.h"
#include "projects/projects_state.h"

namespace talven {
namespace {

class OverlaysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState(StateReset::Start);
    PixelsPerCm = 78;
    PenWidth = 1;
    cv = plat::Canvas(800, 800);
    cv.clear(plat::clWhite);
  }
  void TearDown() override { ResetAllState(StateReset::Start); }
  static void line(float xa, float ya, float xb, float yb) { AppendFigureLine(xa, ya, xb, yb); }
  bool written(QRect box) const {
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        if (cv.pixel(x, y) != plat::clWhite && cv.pixel(x, y) != plat::clSilver) return true;
    return false;
  }
  plat::Canvas cv;
};

TEST_F(OverlaysTest, HeightsAreLabelledOnlyAboveTwoCentimetres) {
  line(500, 900, 600, 1000);
  struct Case {
    int pixelsPerCm;
    bool labelled;
    const char* label;
  };
  for (const Case& c : {Case{78, false, "Haut = 1,28"}, Case{60, false, "Haut = 1,67"}}) {
    SCOPED_TRACE(c.pixelsPerCm);
    cv.clear(plat::clWhite);
    PixelsPerCm = c.pixelsPerCm;
    const LengthLabels r = DrawHeightsOverlay(cv, 1);
    EXPECT_EQ(DimensionLineY, 1000);
    EXPECT_EQ(r.sLabel16, c.label);
    EXPECT_EQ(cv.pixel(50, 95), plat::clSilver);  // from (50, 90) down to 100
    EXPECT_EQ(written(QRect(20, 110, 60, 12)), c.labelled);
    EXPECT_EQ(DrawCursor, 2);
  }
  // A longer drop is labelled ("Haut = 3,85 cm" in the scratch buffer).
  line(800, 700, 800, 1000);
  PixelsPerCm = 78;
  cv.clear(plat::clWhite);
  DrawHeightsOverlay(cv, 1);
  EXPECT_EQ(MessageBuffer, "Haut = 3,85 cm");
  EXPECT_TRUE(written(QRect(50, 90, 60, 12)));
  EXPECT_EQ(DrawCursor, 4);
}

TEST_F(OverlaysTest, PointsAtTheMarginGetNoHeight) {
  line(15, 500, 500, 1000);  // start X 15
  line(300, 5, 500, 1000);   // start Y 5
  const LengthLabels r = DrawHeightsOverlay(cv, 1);
  EXPECT_TRUE(r.sLabel16.isEmpty());
  EXPECT_EQ(cv.allocatedTiles(), 0);
}

TEST_F(OverlaysTest, APointFarOutOfRangeGetsItsHeightLabelNowhereInThePicture) {
  // A figure typed far to the right: its height label lies far past the
  // picture's right edge, at every zoom, instead of wrapping round to the left.
  line(3.0e10f, 300, 500, 1000);
  for (int zoom : {1, 2, 4}) {
    SCOPED_TRACE(zoom);
    cv.clear(plat::clWhite);
    const LengthLabels r = DrawHeightsOverlay(cv, zoom);
    EXPECT_EQ(r.sLabel16, "Haut = 8,97");
    EXPECT_FALSE(written(QRect(0, 0, 200, 800)));
  }
}

TEST_F(OverlaysTest, WidthCasesByDirection) {
  struct Case {
    const char* what;
    float xa, ya, xb, yb;
    const char* label;  // empty: no width in pass 1
    QPoint silver;      // a pixel of the dimension line
  };
  const Case cases[] = {
      {"down-right", 500, 500, 1500, 1500, "L=12,82", {110, 90}},
      {"rightward", 500, 500, 1500, 500, "Larg = 12,82", {110, 100}},
      {"leftward", 1500, 500, 500, 500, "L=12,82", {80, 100}},
      {"leftward of 10", 610, 500, 600, 500, "", {}},
      {"up-right", 500, 1500, 1500, 500, "L=12,82", {110, 70}},
      {"up-left", 1500, 1500, 500, 500, "", {}},
      {"vertical", 500, 500, 500, 1500, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetAllState(StateReset::Start);
    cv.clear(plat::clWhite);
    line(c.xa, c.ya, c.xb, c.yb);
    // Pass 2 only: the line's end with itself (and its start when level).
    FigureTop = 2;
    const LengthLabels r = DrawWidthsOverlay(cv, 1);
    EXPECT_EQ(DrawCursor, 3);
    if (*c.label) {
      EXPECT_EQ(cv.pixel(c.silver.x(), c.silver.y()), plat::clSilver);
    }
    // The pass-1 label is the last unless pass 2 composed one after it.
    if (*c.label && c.ya != c.yb) {
      EXPECT_EQ(r.sLabel16, "L=0");
    }
  }
  // The rightward label is centred: at s(550) - 30 = 25, s(500) + 30 = 80.
  ResetAllState(StateReset::Start);
  cv.clear(plat::clWhite);
  line(500, 500, 600, 500);
  DrawWidthsOverlay(cv, 1);
  EXPECT_TRUE(written(QRect(25, 80, 20, 10)));
}

TEST_F(OverlaysTest, SameHeightDistancesInBothOrdersLabelledFromTwoCentimetres) {
  line(100, 500, 400, 509.9f);  // the end lies within 10 of the start's height
  const LengthLabels r = DrawWidthsOverlay(cv, 1);
  // Last pair visited: the end (400) with itself, after the end with the start.
  EXPECT_EQ(r.sLabel16, "L=0");
  // The label of end minus start stands at |trunc((150 + 100 - 20) x 0.1)| - 30 = -7 .. at y s(549.9) = 54.
  EXPECT_TRUE(written(QRect(0, 54, 20, 10)));

  ResetAllState(StateReset::Start);
  cv.clear(plat::clWhite);
  line(100, 500, 400, 510);  // 10 apart: not the same height
  DrawWidthsOverlay(cv, 1);
  EXPECT_FALSE(written(QRect(0, 54, 20, 10)));
}

// The grid as the loops describe it: at every node a full vertical and a
// full horizontal line, with a point mark first.
void ReferenceGrid(plat::Canvas& cv, int zoom, int stepCm, plat::TColor colour) {
  const GridGeometry g = GridGeometryFor(stepCm, zoom);
  const auto column = [&](int x) {
    for (int y = g.step; y < g.height - 5; y += g.step) {
      cv.pen().color = colour;
      cv.setPixel(x, y, plat::clBlack);
      cv.moveTo(x, 0);
      cv.lineTo(x, CanvasHeight);
      cv.moveTo(0, y);
      cv.lineTo(CanvasWidth, y);
    }
  };
  for (int x = g.middle; x < g.width - 5; x += g.step) column(x);
  for (int x = g.middle; x > 5; x -= g.step) column(x);
  cv.pen().width = 1;
  cv.pen().color = plat::clWhite;
  cv.brush().color = plat::clWhite;
  const QString first = QString::number(stepCm) + QStringLiteral("cm");
  cv.textOut(g.step + 10, g.step / 2, first);
  cv.textOut(g.step / 2, g.step + 10, stepCm == 10 ? QStringLiteral("10 cm") : first);
}

TEST_F(OverlaysTest, GridDrawsEachLineOnceWithTheSamePicture) {
  CanvasWidth = 2000;
  CanvasHeight = 3000;
  for (int step : {1, 5, 10}) {
    for (int width : {1, 2}) {
      SCOPED_TRACE(step * 10 + width);
      plat::Canvas fast(200, 300), slow(200, 300);
      fast.pen().width = slow.pen().width = width;
      const int progress = DrawGrid(fast, 1, step, plat::clMaroon);
      ReferenceGrid(slow, 1, step, plat::clMaroon);
      EXPECT_EQ(fast.toImage(), slow.toImage());
      EXPECT_EQ(GridStepCm, step);
      const GridGeometry g = GridGeometryFor(step, 1);
      EXPECT_EQ(progress, (g.width - 6 - g.middle) / g.step + 1 + (g.middle - 6) / g.step + 1);
    }
  }
  EXPECT_EQ(GridGeometryFor(1, 1).step, 7);  // 70 model units at 78 px/cm
  EXPECT_EQ(GridGeometryFor(5, 1).step, 39);
  EXPECT_EQ(GridGeometryFor(10, 3).step, 234);
  plat::Canvas none(100, 100);
  EXPECT_EQ(DrawGrid(none, 1, 0, plat::clMaroon), 0);
  EXPECT_EQ(DrawGrid(none, 0, 5, plat::clMaroon), 0);
  EXPECT_EQ(none.allocatedTiles(), 0);
}

TEST_F(OverlaysTest, LiveLengthLabelForTheHoveredLineOnly) {
  line(1000, 1000, 1200, 1000);
  line(10, 100, 20, 500);  // ends at X 20
  FigureLineLength[1] = 2.56f;
  AllLengthsShown = 1;
  SelectedPoint = 1;
  const std::optional<LengthLabels> r = DrawLiveLengthLabel(cv, 1, 800);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->sLabel16, "Long = 2,56");
  EXPECT_EQ(AllLengthsShown, 0);
  EXPECT_EQ(DrawCursor, 1);
  SelectedPoint = 3;
  EXPECT_FALSE(DrawLiveLengthLabel(cv, 1, 800));
  for (int bad : {0, -1, 121}) {
    SelectedPoint = bad;
    EXPECT_FALSE(DrawLiveLengthLabel(cv, 1, 800));
  }
}

TEST_F(OverlaysTest, CurvedPlanLineFollowsItsBezierWithLabelsAtTheChord) {
  const int v = 0, p = 0, i = 3;
  CutPlanX[v][p][i - 1] = 1000;
  CutPlanY[v][p][i - 1] = 1000;
  CutPlanX[v][p][i] = 3000;
  CutPlanY[v][p][i] = 1000;
  CutPlanLineKind[v][p][i] = 0;
  CutPlanCurveStartX[v][p][i] = 1000;
  CutPlanCurveStartY[v][p][i] = 2000;
  CutPlanControlX[v][p][i] = 2000;
  CutPlanControlY[v][p][i] = 4000;
  CutPlanCurveEndX[v][p][i] = 3000;
  CutPlanCurveEndY[v][p][i] = 2000;
  HighlightPieceLine(cv, i, 7, -1, 1);  // out-of-range view and plan read as 0
  EXPECT_EQ(cv.pixel(100, 200), plat::clFuchsia);   // the curve's start
  EXPECT_EQ(cv.pixel(200, 100), plat::clWhite);     // the chord is not drawn
  EXPECT_TRUE(written(QRect(110, 100, 10, 8)));     // "P2"
  EXPECT_TRUE(written(QRect(280, 100, 10, 8)));     // "P3"
  EXPECT_EQ(cv.brush().color, plat::clWhite);
  EXPECT_EQ(cv.pen().color, plat::clNone);

  // A straight line starting at X 10 or less goes on from the pen.
  cv.clear(plat::clWhite);
  CutPlanLineKind[v][p][i] = 1;
  CutPlanX[v][p][i - 1] = 10;
  cv.moveTo(100, 300);
  HighlightPieceLine(cv, i, 0, 0, 1);
  EXPECT_EQ(cv.pixel(200, 200), plat::clFuchsia);  // on the way from (100, 300) to (300, 100)
}

TEST_F(OverlaysTest, LineLengthAsMeasureChecksItsLineRowAndSize) {
  FigureLineLength[1] = 12.346f;
  ProjectSizeText = QStringLiteral("52");
  plat::putField(MeasurementTable.SizeValue[9][0], QStringLiteral("7"));
  StoredLineMeasure r = StoreLineLengthAsMeasure(0, 0);
  EXPECT_TRUE(r.stored);
  EXPECT_EQ(r.sEdit3, "12,35");
  EXPECT_FALSE(r.enableSaveButton);  // the row had a value
  EXPECT_EQ(plat::getField(MeasurementTable.SizeValue[9][0]), "12,35");

  plat::putField(MeasurementTable.SizeValue[9][1], QStringLiteral("abc"));
  EXPECT_TRUE(StoreLineLengthAsMeasure(0, 1).enableSaveButton);  // not a number counts as 0

  for (auto [lineIndex, row] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{0, 120}, std::pair{60, 0}})
    EXPECT_FALSE(StoreLineLengthAsMeasure(lineIndex, row).stored);

  ProjectSizeText = QStringLiteral("33");
  const TMeasurementFile before = MeasurementTable;
  r = StoreLineLengthAsMeasure(0, 4);
  EXPECT_TRUE(r.stored);
  EXPECT_EQ(std::memcmp(&before, &MeasurementTable, sizeof before), 0);
}

}  // namespace
}  // namespace talven
