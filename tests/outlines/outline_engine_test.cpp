// The outline offset engine without a window: the size outline, the size
// outline grown by the margin, the base seam-margin outline and the corner
// link, read as step lists and as pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <random>
#include <vector>

#include "canvas/figure_model.h"
#include "canvas/mouse_state.h"
#include "measures/measures_state.h"
#include "outlines/outline_engine.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"
#include "program/state_reset.h"

namespace talven {
namespace {

constexpr PlanRef kPlan{1, 2};

struct Pt {
  float x, y;
};

void SetStraightPlan(const std::vector<Pt>& pts) {
  CutPlanPointCount = int(pts.size());
  for (int i = 0; i < int(pts.size()); ++i) {
    CutPlanX[kPlan.view][kPlan.plan][i] = pts[i].x;
    CutPlanY[kPlan.view][kPlan.plan][i] = pts[i].y;
    CutPlanLineKind[kPlan.view][kPlan.plan][i] = 1;
  }
}

// Line `i` becomes a curve from its start to its end through `control`.
void MakeCurve(int i, Pt control) {
  const int v = kPlan.view, p = kPlan.plan;
  CutPlanLineKind[v][p][i] = 0;
  CutPlanCurveStartX[v][p][i] = CutPlanX[v][p][i - 1];
  CutPlanCurveStartY[v][p][i] = CutPlanY[v][p][i - 1];
  CutPlanControlX[v][p][i] = control.x;
  CutPlanControlY[v][p][i] = control.y;
  CutPlanCurveEndX[v][p][i] = CutPlanX[v][p][i];
  CutPlanCurveEndY[v][p][i] = CutPlanY[v][p][i];
}

OutlineContext Context(int zoom = 10) {
  OutlineContext c;
  c.plan = kPlan;
  c.zoom = zoom;
  c.pixelsPerCm = 78;
  c.mouseX = c.mouseY = -100;
  c.sizeSlot = 1;
  return c;
}

OutlineStep Seg(int x0, int y0, int x1, int y1) { return {OutlineStep::Segment, {QPoint(x0, y0), QPoint(x1, y1), {}, {}}}; }
OutlineStep Bez(QPoint s, QPoint c, QPoint e) { return {OutlineStep::Bezier, {s, c, c, e}}; }

// The steps without their line numbers, to compare with expectations.
std::vector<OutlineStep> Shapes(const OutlineDrawing& d) {
  std::vector<OutlineStep> out = d.steps;
  for (OutlineStep& s : out) s.line = 0;
  return out;
}

class OutlineEngineTest : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  // The program's start state, without margins and without the flags of a
  // size shown before.
  static void Clean() {
    ResetAllState(StateReset::Start);
    std::fill(std::begin(MarginWidths), std::end(MarginWidths), 0.0f);
    for (auto* flags : {LinkFlags, InvertPnFlags, InvertPnNextFlags}) std::fill(flags, flags + PlanLines, 0);
    std::fill(std::begin(LineHFlags), std::end(LineHFlags), 0.0f);
  }
  void TearDown() override { ResetAllState(StateReset::Start); }
  void AllDifferences(float v) { std::fill(std::begin(DisplayedSizeDifference), std::end(DisplayedSizeDifference), v); }
  // The rectangle of the examples, differences 1.0 in entries 1 to 8.
  void Rectangle() {
    SetStraightPlan({{100, 100}, {500, 100}, {500, 400}, {100, 400}, {100, 100}});
    for (int k = 1; k <= 8; ++k) DisplayedSizeDifference[k] = 1.0f;
  }
};

TEST_F(OutlineEngineTest, OffsetStepGrowsInStages) {
  const int expected[10] = {7, 15, 26, 39, 39, 78, 78, 78, 78, 78};
  for (int z = 1; z <= 10; ++z) EXPECT_EQ(OutlineOffsetStep(78, z), expected[z - 1]) << z;
}

TEST_F(OutlineEngineTest, RectangleIsDrawnTwiceInTheSizeColour) {
  Rectangle();
  const OutlineDrawing d = ComputeSizeOutline(Context(10));
  const std::vector<OutlineStep> once = {Seg(100, 22, 578, 22), Seg(578, 22, 578, 322), Seg(578, 478, 22, 478),
                                         Seg(22, 478, 22, 100)};
  std::vector<OutlineStep> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(Shapes(d), twice);
  EXPECT_EQ(d.colour, plat::clSkyBlue);
  EXPECT_FALSE(d.hatch);
  EXPECT_EQ(PieceFilled, 0);
  EXPECT_EQ(d.linesProcessed, 8);
  EXPECT_EQ(DrawCursor, 5);

  const OutlineDrawing half = ComputeSizeOutline(Context(5));
  const std::vector<OutlineStep> at5 = {Seg(50, 11, 289, 11), Seg(289, 11, 289, 161), Seg(289, 239, 11, 239),
                                        Seg(11, 239, 11, 50)};
  const std::vector<OutlineStep> halfSteps = Shapes(half);
  ASSERT_GE(halfSteps.size(), 4u);
  EXPECT_EQ(std::vector<OutlineStep>(halfSteps.begin(), halfSteps.begin() + 4), at5);

  // Zooms 4 and 5 use the same step, 6 and 10 too.
  EXPECT_EQ(Shapes(ComputeSizeOutline(Context(4)))[0], Seg(40, 1, 239, 1));
  EXPECT_EQ(Shapes(ComputeSizeOutline(Context(6)))[0], Seg(60, -18, 378, -18));
}

TEST_F(OutlineEngineTest, RectangleIsPaintedInTheSizeColour) {
  Rectangle();
  plat::Canvas canvas(700, 600);
  PaintOutline(canvas, ComputeSizeOutline(Context(10)));
  EXPECT_EQ(canvas.pixel(300, 22), plat::clSkyBlue);
  EXPECT_EQ(canvas.pixel(578, 200), plat::clSkyBlue);
  EXPECT_EQ(canvas.pixel(300, 478), plat::clSkyBlue);
  EXPECT_EQ(canvas.pixel(22, 300), plat::clSkyBlue);
  EXPECT_EQ(canvas.pixel(300, 100), plat::clWhite);  // the base piece is not drawn
  EXPECT_EQ(canvas.pen().width, 2);
}

TEST_F(OutlineEngineTest, PaintingGivesThePixelsOfEveryStepDrawnInTurn) {
  Rectangle();
  LinkFlags[4] = LinkFlags[6] = LinkFlags[8] = 1;
  DisplayedSizeDifference[5] = 0.5f;
  const OutlineDrawing d = ComputeSizeOutline(Context(10));
  plat::Canvas painted(700, 600), stepByStep(700, 600);
  PaintOutline(painted, d);
  stepByStep.pen().color = stepByStep.brush().color = d.colour;
  stepByStep.pen().width = 2;
  for (const OutlineStep& s : d.steps) PaintOutlineStep(stepByStep, s);
  EXPECT_EQ(painted.toImage(), stepByStep.toImage());
  EXPECT_EQ(painted.penPos(), stepByStep.penPos());
  // An XOR pen draws every step, repeats included.
  painted.clear(plat::clWhite);
  stepByStep.clear(plat::clWhite);
  painted.pen().mode = stepByStep.pen().mode = plat::PenMode::Xor;
  PaintOutline(painted, d);
  for (const OutlineStep& s : d.steps) PaintOutlineStep(stepByStep, s);
  EXPECT_EQ(painted.toImage(), stepByStep.toImage());
}

TEST_F(OutlineEngineTest, BaseSizeTakesTheBaseColourAndAskForTheHatch) {
  Rectangle();
  DisplayedSizeDifference[2] = 0.0f;
  const OutlineDrawing d = ComputeSizeOutline(Context(10));
  EXPECT_EQ(d.colour, plat::clMenuHighlight);
  EXPECT_TRUE(d.hatch);
  EXPECT_EQ(PieceFilled, 1);
  // Line 1 runs right and level: the seed goes above its start.
  EXPECT_EQ(FillSeed[0], 110.0f);
  EXPECT_EQ(FillSeed[1], 90.0f);
}

// Line 2 of a three-point plan, from (1000, 1000), in every class, every
// difference 1 cm (78 pixels at zoom 10): its first drawn step.
TEST_F(OutlineEngineTest, EveryClassShiftsItsPoints) {
  struct Case {
    const char* name;
    Pt p0, p2;
    bool curve;
    Pt control;
    std::optional<OutlineStep> step;  // none: the line is not drawn
  };
  const Pt up{1000, 600};
  const std::vector<Case> cases = {
      {"S1", up, {1400, 1000}, false, {}, Seg(922, 922, 1478, 922)},
      {"S1 of 3 units", up, {1003, 1000}, false, {}, Seg(922, 922, 1081, 922)},
      {"S1 of 1 unit", up, {1001, 1000}, false, {}, Seg(922, 922, 1079, 922)},
      {"S2", up, {1400, 1300}, false, {}, Seg(1078, 922, 1478, 1222)},
      {"S3", up, {1050, 1400}, false, {}, Seg(1078, 922, 1128, 1322)},
      {"S3 of 5 units", up, {1000, 1005}, false, {}, Seg(1078, 922, 1078, 927)},
      {"S4", up, {900, 1300}, false, {}, Seg(1078, 1078, 978, 1378)},
      {"S5", up, {600, 1000}, false, {}, Seg(1078, 1078, 522, 1078)},
      {"S6", up, {600, 1050}, false, {}, Seg(1078, 1078, 522, 1128)},
      {"S7", up, {600, 700}, false, {}, Seg(922, 1078, 522, 778)},
      {"S8", up, {1050, 600}, false, {}, Seg(922, 1078, 972, 600)},
      {"S9", up, {1400, 600}, false, {}, Seg(922, 922, 1322, 522)},
      {"between S2 and S3", up, {1100, 1300}, false, {}, std::nullopt},
      {"C1", up, {1400, 1400}, true, {1300, 1100}, Bez({1078, 922}, {1378, 1022}, {1478, 1322})},
      {"C2", up, {600, 1400}, true, {700, 1100}, Bez({1078, 1078}, {778, 1178}, {678, 1478})},
      {"C3", up, {600, 600}, true, {700, 900}, Bez({922, 1078}, {622, 978}, {522, 678})},
      {"C4", up, {1400, 600}, true, {1300, 900}, Bez({922, 922}, {1222, 822}, {1322, 522})},
      {"C5", up, {1000, 1400}, true, {1100, 1200}, Bez({922, 1078}, {1022, 1278}, {1078, 1478})},
      {"C6", {700, 1300}, {1400, 1000}, true, {1200, 900}, Bez({1078, 922}, {1200, 822}, {1322, 922})},
      {"level leftward curve, next point lower", {700, 1300}, {600, 1000}, true, {800, 900}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clean();
    AllDifferences(1.0f);
    SetStraightPlan({c.p0, {1000, 1000}, c.p2});
    if (c.curve) MakeCurve(2, c.control);
    const OutlineDrawing d = ComputeSizeOutline(Context(10));
    const auto it = std::find_if(d.steps.begin(), d.steps.end(), [](const OutlineStep& s) { return s.line == 2; });
    if (!c.step) {
      EXPECT_EQ(it, d.steps.end());
      continue;
    }
    ASSERT_NE(it, d.steps.end());
    OutlineStep got = *it;
    got.line = 0;
    EXPECT_EQ(got, *c.step);
  }
}

// The start of the first link drawn for line `line` (the previous end PE
// it starts from), or (-1, -1).
QPoint LinkStartOf(const OutlineDrawing& d, int line) {
  for (const OutlineStep& s : d.steps)
    if (s.kind == OutlineStep::Link && s.line == line) return s.points[0];
  return {-1, -1};
}

TEST_F(OutlineEngineTest, TheHFlagMovesTheFirstDownRightLineAndHidesARisingOne) {
  // Line 1 long, down and right (S2); line 2 level to the left (S5), linked.
  SetStraightPlan({{1000, 1000}, {1400, 1300}, {1000, 1300}});
  DisplayedSizeDifference[1] = 1.0f;
  DisplayedSizeDifference[2] = 2.0f;
  LinkFlags[4] = 1;
  OutlineDrawing d = ComputeSizeOutline(Context(10));
  EXPECT_EQ(Shapes(d)[0], Seg(1156, 922, 1556, 1144));
  EXPECT_EQ(LinkStartOf(d, 2), QPoint(1556, 1144));
  LineHFlags[2] = 1.0f;
  d = ComputeSizeOutline(Context(10));
  EXPECT_EQ(Shapes(d)[0], Seg(1078, 922, 1556, 1144));
  EXPECT_EQ(LinkStartOf(d, 2), QPoint(1556, 1456)) << "the previous end lies below the drawn end";

  // Line 2 rising to the right (S9), then back left (S5, linked).
  Clean();
  SetStraightPlan({{1000, 600}, {1000, 1000}, {1400, 600}, {1000, 600}});
  AllDifferences(1.0f);
  LinkFlags[6] = 1;
  d = ComputeSizeOutline(Context(10));
  EXPECT_EQ(std::count_if(d.steps.begin(), d.steps.end(),
                          [](const OutlineStep& s) { return s.kind == OutlineStep::Segment && s.line == 2; }),
            2) << "once in each pass";
  EXPECT_EQ(LinkStartOf(d, 3), QPoint(1478, 522)) << "the next point lies to the left";
  LineHFlags[4] = 1.0f;
  d = ComputeSizeOutline(Context(10));
  EXPECT_EQ(std::count_if(d.steps.begin(), d.steps.end(),
                          [](const OutlineStep& s) { return s.kind == OutlineStep::Segment && s.line == 2; }),
            0);
  EXPECT_EQ(LinkStartOf(d, 3), QPoint(1322, 522));
}

TEST_F(OutlineEngineTest, CornerLinkPointAndCorrections) {
  struct Case {
    QPoint l0, l1;
    int cornerDx;
    int slot;
    QPoint corner;
  };
  const Case cases[] = {
      {{100, 100}, {150, 120}, 0, 1, {140, 85}},    // acute turn to the right
      {{100, 100}, {150, 120}, 25, 1, {160, 85}},   // 25 div 10 = 2, times zoom 10
      {{100, 100}, {150, 120}, -25, 1, {120, 85}},
      {{100, 100}, {150, 120}, 25, -1, {140, 85}},  // no size selected: no correction
      {{100, 100}, {150, 120}, 25, 15, {140, 85}},  // a slot outside the table
      {{100, 100}, {50, 120}, 0, 1, {60, 114}},     // leftward: the corner lies below
      {{100, 100}, {100, 300}, 0, 1, {100, 100}},   // straight down: the corner on the start
      {{100, 100}, {103, 101}, 0, 1, {103, 99}},    // nearly straight, 3 pixels
      {{500, 100}, {-400, 100}, 0, 1, {-220, 357}}, // reflex: the link goes back
  };
  for (const Case& c : cases) {
    SizeLinkCorrections.CornerDx[kPlan.plan][1][7] = c.cornerDx;
    LinkCornerPoints[0][0] = c.l0.x(), LinkCornerPoints[0][1] = c.l0.y();
    LinkCornerPoints[1][0] = c.l1.x(), LinkCornerPoints[1][1] = c.l1.y();
    DrawCursor = 7;
    OutlineContext ctx = Context(10);
    ctx.sizeSlot = c.slot;
    const OutlineStep s = ComputeCornerLink(ctx, SizeLinkCorrections);
    EXPECT_EQ(s.points[0], c.l0);
    EXPECT_EQ(s.points[1], c.corner) << c.l1.x() << " " << c.cornerDx << " " << c.slot;
    EXPECT_EQ(s.points[2], c.l1);
    EXPECT_EQ(LinkCornerPoints[2][0], c.corner.x());
    EXPECT_EQ(LinkCornerPoints[2][1], c.corner.y());
  }
}

TEST_F(OutlineEngineTest, CornerLinkEndsAreCorrectedInPlace) {
  SizeLinkCorrections.NextStartDx[kPlan.plan][1][7] = 30;
  SizeLinkCorrections.NextStartDy[kPlan.plan][1][7] = -10;
  SizeLinkCorrections.PrevEndDy[kPlan.plan][1][7] = 19;
  LinkCornerPoints[0][0] = 100, LinkCornerPoints[0][1] = 100;
  LinkCornerPoints[1][0] = 150, LinkCornerPoints[1][1] = 120;
  DrawCursor = 7;
  ComputeCornerLink(Context(10), SizeLinkCorrections);
  EXPECT_EQ(LinkCornerPoints[1][0], 180);
  EXPECT_EQ(LinkCornerPoints[1][1], 110);
  EXPECT_EQ(LinkCornerPoints[0][1], 110);
}

TEST_F(OutlineEngineTest, PreviousEndXCorrectionUsesItsWideRows) {
  // Plan 0, slot 3 is flat row 3 of the table either way.
  SizeLinkCorrections.PrevEndDx[0][3][9] = 40;
  LinkCornerPoints[0][0] = 100, LinkCornerPoints[0][1] = 100;
  LinkCornerPoints[1][0] = 150, LinkCornerPoints[1][1] = 120;
  DrawCursor = 9;
  OutlineContext ctx = Context(10);
  ctx.plan = {1, 0};
  ctx.sizeSlot = 3;
  ComputeCornerLink(ctx, SizeLinkCorrections);
  EXPECT_EQ(LinkCornerPoints[0][0], 140);
  // Plan 1, slot 0 lies 120 rows on: row 8 of plan 0 in the 15-slot layout.
  SizeLinkCorrections.PrevEndDx[8][0][9] = -20;
  LinkCornerPoints[0][0] = 100;
  ctx.plan = {1, 1};
  ctx.sizeSlot = 0;
  ComputeCornerLink(ctx, SizeLinkCorrections);
  EXPECT_EQ(LinkCornerPoints[0][0], 80);
  // Plan 9 lies past the whole record: no correction, nothing read.
  LinkCornerPoints[0][0] = 100;
  ctx.plan = {1, 9};
  ctx.sizeSlot = 14;
  ComputeCornerLink(ctx, SizeLinkCorrections);
  EXPECT_EQ(LinkCornerPoints[0][0], 100);
}

TEST_F(OutlineEngineTest, LinksOfPatternBOncePerPassAndPatternATwiceInTheClosingPass) {
  Rectangle();
  LinkFlags[4] = 1;  // line 2, class S3 (pattern B)
  OutlineDrawing d = ComputeSizeOutline(Context(10));
  auto links = [](const OutlineDrawing& o, int line) {
    return std::count_if(o.steps.begin(), o.steps.end(),
                         [line](const OutlineStep& s) { return s.kind == OutlineStep::Link && s.line == line; });
  };
  EXPECT_EQ(links(d, 2), 2);
  LinkFlags[4] = 0;
  LinkFlags[6] = 1;  // line 3, class S5 (pattern A)
  d = ComputeSizeOutline(Context(10));
  EXPECT_EQ(links(d, 3), 3);
  // Its link runs from the end of line 2 to the start of line 3.
  const auto it = std::find_if(d.steps.begin(), d.steps.end(), [](const OutlineStep& s) { return s.kind == OutlineStep::Link; });
  ASSERT_NE(it, d.steps.end());
  EXPECT_EQ(it->points[0], QPoint(578, 322));
  EXPECT_EQ(it->points[2], QPoint(578, 478));
}

TEST_F(OutlineEngineTest, ClosingPassDependsOnTheLastLine) {
  // A last line of class S3 gives no closing pass.
  SetStraightPlan({{100, 400}, {100, 100}, {500, 100}, {500, 400}});
  AllDifferences(1.0f);
  EXPECT_EQ(ComputeSizeOutline(Context(10)).linesProcessed, 3);
  // A plan where no line fits a class: one pass, nothing drawn.
  SetStraightPlan({{0, 0}, {100, 50}, {200, 100}});
  const OutlineDrawing none = ComputeSizeOutline(Context(10));
  EXPECT_EQ(none.linesProcessed, 2);
  EXPECT_TRUE(none.steps.empty());
  // A last line of class S8 closes the outline, unless a C3 curve came
  // before it.
  SetStraightPlan({{100, 100}, {500, 100}, {500, 400}, {300, 250}, {100, 400}, {100, 100}});
  EXPECT_EQ(ComputeSizeOutline(Context(10)).linesProcessed, 10);
  MakeCurve(3, {450, 300});
  EXPECT_EQ(ComputeSizeOutline(Context(10)).linesProcessed, 5);
}

TEST_F(OutlineEngineTest, EmptyAndOnePointPlansDrawNothing) {
  CutPlanPointCount = 0;
  EXPECT_FALSE(ComputeSizeOutline(Context()).touchesCanvas);
  EXPECT_FALSE(ComputeBaseMarginOutline(Context()).touchesCanvas);
  SetStraightPlan({{100, 100}});
  EXPECT_FALSE(ComputeSizeOutline(Context()).touchesCanvas);
  const OutlineDrawing base = ComputeBaseMarginOutline(Context());
  EXPECT_TRUE(base.touchesCanvas);
  EXPECT_TRUE(base.endsWhite);
  EXPECT_TRUE(base.steps.empty());
}

TEST_F(OutlineEngineTest, HoverWithinThreePixelsOfTheFigureEntry) {
  Rectangle();
  FigureX[1] = 500, FigureY[1] = 100;
  for (const auto& [x, y, hit] : std::vector<std::tuple<int, int, bool>>{{502, 98, true}, {503, 100, false}, {500, 97, false}}) {
    PointScreenX = PointScreenY = -1;
    OutlineContext ctx = Context(10);
    ctx.mouseX = x, ctx.mouseY = y;
    ComputeSizeOutline(ctx);
    EXPECT_EQ(PointScreenX == x && PointScreenY == y, hit) << x << "," << y;
  }
}

TEST_F(OutlineEngineTest, EntriesPastTheTablesReadAsZero) {
  // A 120-point zigzag: lines 60 and above have no difference entries.
  std::vector<Pt> pts;
  for (int i = 0; i < 120; ++i) pts.push_back({float(100 + 400 * i), i % 2 ? 500.0f : 100.0f});
  SetStraightPlan(pts);
  AllDifferences(1.0f);
  std::fill(std::begin(LinkFlags), std::end(LinkFlags), 1);
  std::fill(std::begin(InvertPnFlags), std::end(InvertPnFlags), 1);
  std::fill(std::begin(InvertPnNextFlags), std::end(InvertPnNextFlags), 1);
  std::fill(std::begin(LineHFlags), std::end(LineHFlags), 1.0f);
  std::fill(std::begin(MarginWidths), std::end(MarginWidths), 1.0f);
  for (auto compute : {ComputeSizeOutline, ComputeSizeMarginOutline, ComputeBaseMarginOutline}) {
    const OutlineDrawing d = compute(Context(10));
    EXPECT_LE(d.linesProcessed, 2 * 119);
    EXPECT_EQ(DrawCursor, 120);
  }
}

TEST_F(OutlineEngineTest, AHundredAndTwentyPointPlanWithTenSizesAndEveryFlagStaysInItsTables) {
  // Alternating curves and lines, every flag set, large corrections in every
  // table, ten sizes at every zoom: nothing is read past a table (checked
  // under the sanitizers) and every point stays within the canvas's reach.
  const int v = kPlan.view, p = kPlan.plan;
  CutPlanPointCount = 120;
  for (int i = 0; i < 120; ++i) {
    CutPlanX[v][p][i] = float(100 + 50 * (i % 40) + (i % 3) * 7);
    CutPlanY[v][p][i] = float(100 + 40 * (i / 2) - (i % 5) * 30);
    CutPlanLineKind[v][p][i] = i % 2;
    if (i > 0 && i % 2 == 0) MakeCurve(i, {CutPlanX[v][p][i] + 13, CutPlanY[v][p][i] - 11});
  }
  for (auto* flags : {LinkFlags, InvertPnFlags, InvertPnNextFlags}) std::fill(flags, flags + PlanLines, 1);
  std::fill(std::begin(LineHFlags), std::end(LineHFlags), 1.0f);
  std::fill(std::begin(MarginWidths), std::end(MarginWidths), 1.5f);
  std::fill(&SizeLinkCorrections.CornerDx[0][0][0], &SizeLinkCorrections.CornerDx[0][0][0] + 6 * 18000, 2147483600);
  std::fill(&MarginLinkCorrections.CornerDx[0][0][0], &MarginLinkCorrections.CornerDx[0][0][0] + 6 * 18000, -2147483600);
  plat::Canvas canvas(700, 600);
  for (int zoom = 1; zoom <= 10; ++zoom)
    for (int size = 0; size < 10; ++size) {
      std::fill(std::begin(DisplayedSizeDifference), std::end(DisplayedSizeDifference), size * 0.5f - 2.0f);
      OutlineContext ctx = Context(zoom);
      ctx.sizeSlot = size + 5;
      for (auto compute : {ComputeSizeOutline, ComputeSizeMarginOutline, ComputeBaseMarginOutline}) {
        const OutlineDrawing d = compute(ctx);
        for (const OutlineStep& s : d.steps)
          for (const QPoint& q : s.points) ASSERT_LE(std::max(std::abs(q.x()), std::abs(q.y())), 100000);
        PaintOutline(canvas, d);
      }
    }
}

TEST_F(OutlineEngineTest, RandomPlansEndWithinTwoPasses) {
  std::mt19937 rng(38);
  std::uniform_real_distribution<float> coord(0, 3000), diff(-3, 3);
  for (int round = 0; round < 200; ++round) {
    const int n = 1 + int(rng() % 120);
    std::vector<Pt> pts;
    for (int i = 0; i < n; ++i) pts.push_back({coord(rng), coord(rng)});
    SetStraightPlan(pts);
    for (int i = 1; i < n; ++i)
      if (rng() % 2) MakeCurve(i, {coord(rng), coord(rng)});
    for (float& v : DisplayedSizeDifference) v = diff(rng);
    for (float& v : MarginWidths) v = diff(rng);
    for (auto* flags : {LinkFlags, InvertPnFlags, InvertPnNextFlags})
      for (int k = 0; k < PlanLines; ++k) flags[k] = int(rng() % 2);
    const int zoom = 1 + int(rng() % 10);
    EXPECT_LE(ComputeSizeOutline(Context(zoom)).linesProcessed, 2 * std::max(n - 1, 0));
    EXPECT_LE(ComputeSizeMarginOutline(Context(zoom)).linesProcessed, 2 * std::max(n - 1, 0));
    EXPECT_EQ(ComputeBaseMarginOutline(Context(zoom)).linesProcessed, std::max(n - 1, 0));
  }
}

TEST_F(OutlineEngineTest, MarginOutlineWithoutMarginsIsTheSizeOutline) {
  Rectangle();
  LinkFlags[6] = 1;
  const OutlineDrawing size = ComputeSizeOutline(Context(10));
  const OutlineDrawing margin = ComputeSizeMarginOutline(Context(10));
  EXPECT_EQ(margin.steps, size.steps);
  EXPECT_EQ(margin.colour, size.colour);
}

TEST_F(OutlineEngineTest, MarginOutlineAddsTheStartMarginToEveryOffset) {
  Rectangle();
  for (int k = 1; k <= 8; ++k) DisplayedSizeDifference[k] = 0.0f;
  DisplayedSizeDifference[1] = 1.0f;                  // line 1, start
  MarginWidths[1] = 1.0f, MarginWidths[2] = 2.0f;     // line 1: only its start margin counts
  MarginWidths[3] = 0.5f;
  const OutlineDrawing d = ComputeSizeMarginOutline(Context(10));
  // Line 1 (S1): start (X0 - w(D0 + M1), Y0 - w(D1 + M1)), end (X1 + w(D3 + M1), Y1 - w(D2 + M1)).
  EXPECT_EQ(Shapes(d)[0], Seg(22, -56, 578, 22));
  // The base colour (entry 2 is 0) and the hatch, whatever the margins.
  EXPECT_EQ(d.colour, plat::clMenuHighlight);
  EXPECT_TRUE(d.hatch);
  // A difference of -1 cm and a margin of 1 cm cancel out.
  DisplayedSizeDifference[1] = -1.0f;
  EXPECT_EQ(Shapes(ComputeSizeMarginOutline(Context(10)))[0], Seg(22, 100, 578, 22));
}

TEST_F(OutlineEngineTest, TheFirstLinkOfAnUpLeftFirstLineStartsByTheSizeDifferenceAlone) {
  // Line 1 up and to the left (S7, linked), line 2 back down and right.
  SetStraightPlan({{1000, 1000}, {600, 700}, {1000, 1000}});
  DisplayedSizeDifference[1] = 1.0f;
  LinkFlags[2] = 1;
  MarginWidths[1] = 1.0f;
  const std::pair<OutlineDrawing (*)(const OutlineContext&), QPoint> cases[] = {
      {ComputeSizeOutline, QPoint(922, 1078)}, {ComputeSizeMarginOutline, QPoint(844, 1156)}};
  for (const auto& [compute, end] : cases) {
    const OutlineDrawing d = compute(Context(10));
    const auto link = std::find_if(d.steps.begin(), d.steps.end(),
                                   [](const OutlineStep& s) { return s.kind == OutlineStep::Link && s.line == 1; });
    ASSERT_NE(link, d.steps.end());
    // From the last point (1000, 1000), right of the one before it: moved
    // right and up by one centimetre of size difference, margin or not; to
    // the start of the shifted line, margin included.
    EXPECT_EQ(link->points[0], QPoint(1078, 922));
    EXPECT_EQ(link->points[2], end);
  }
}

TEST_F(OutlineEngineTest, BaseMarginOutlineOfTheRectangle) {
  SetStraightPlan({{300, 300}, {700, 300}, {700, 600}, {300, 600}, {300, 300}});
  std::fill(std::begin(MarginWidths), std::end(MarginWidths), 1.0f);
  const OutlineDrawing d = ComputeBaseMarginOutline(Context(10));
  const std::vector<OutlineStep> expected = {
      Seg(222, 222, 778, 222),
      Seg(778, 222, 778, 222), Seg(778, 222, 778, 678),  // zero-length join, then the line
      Seg(778, 678, 778, 678), Seg(778, 678, 222, 678),
      Seg(222, 678, 222, 678), Seg(222, 678, 222, 222)};
  EXPECT_EQ(Shapes(d), expected);
  EXPECT_EQ(d.colour, plat::clScrollBar);
  EXPECT_TRUE(d.endsWhite);
  EXPECT_FALSE(d.hatch);

  plat::Canvas canvas(900, 800);
  canvas.pen().color = plat::clRed;
  PaintOutline(canvas, d);
  EXPECT_EQ(canvas.pen().color, plat::clWhite);
  EXPECT_EQ(canvas.brush().color, plat::clWhite);
  EXPECT_EQ(canvas.pen().width, 2);
  EXPECT_EQ(canvas.pixel(500, 222), canvas.pixel(778, 400));
  EXPECT_NE(canvas.pixel(500, 222), plat::clWhite);
}

TEST_F(OutlineEngineTest, BaseMarginJoinsAndTheirExceptions) {
  std::fill(std::begin(MarginWidths), std::end(MarginWidths), 1.0f);
  // A first line of class S8 gets a join from the shifted last point
  // (entry N - 1 shifted by widths N - 1 and N - 2).
  SetStraightPlan({{300, 600}, {300, 300}, {700, 300}, {300, 600}});
  MarginWidths[1] = 2.0f;
  OutlineDrawing d = ComputeBaseMarginOutline(Context(10));
  ASSERT_GE(d.steps.size(), 2u);
  EXPECT_EQ(Shapes(d)[0], Seg(222, 678, 144, 756));
  EXPECT_EQ(Shapes(d)[1], Seg(144, 756, 222, 222));
  MarginWidths[1] = 1.0f;
  // A first line of class S5 leaves the previous end in the first link point.
  SetStraightPlan({{700, 300}, {300, 300}, {300, 600}, {700, 300}});
  d = ComputeBaseMarginOutline(Context(10));
  EXPECT_EQ(LinkCornerPoints[0][0], 622);
  EXPECT_EQ(LinkCornerPoints[0][1], 378);
  EXPECT_EQ(Shapes(d)[0], Seg(778, 378, 222, 378));  // no join on line 1
}

}  // namespace
}  // namespace talven
