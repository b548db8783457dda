// The cutting plan on the plan image and the piece isolation by contour
// steps: drawing, hatch, line lengths and the selection clicks, on a small
// triangle figure, without a window.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstring>
#include <numbers>

#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "outlines/outlines_service.h"
#include "outlines/outlines_state.h"
#include "plans/contour_steps.h"
#include "plans/plan_drawing.h"
#include "plans/plans_state.h"
#include "program/state_reset.h"
#include "projects/project_record.h"
#include "projects/project_record_state.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

constexpr PlanRef kPlan{1, 0};
constexpr int kSide = 2400;

// The triangle A (1000, 1000), B (2000, 1500), C (1000, 2000).
constexpr float kTri[4][2] = {{1000, 1000}, {2000, 1500}, {1000, 2000}, {1000, 1000}};

void SetPlanPoints(int count) {
  CutPlanPointCount = count;
  PlanLineCount[kPlan.view][kPlan.plan] = count;
  for (int i = 0; i < count; ++i) {
    CutPlanX[1][0][i] = kTri[i][0];
    CutPlanY[1][0][i] = kTri[i][1];
    CutPlanLineKind[1][0][i] = 1;
  }
}

// The figure of the same triangle: lines A-B, B-C, C-A.
void SetTriangleFigure() {
  ClearFigure();
  for (int k = 0; k < 3; ++k) AppendFigureLine(kTri[k][0], kTri[k][1], kTri[k + 1][0], kTri[k + 1][1]);
}

int CountColour(const plat::Canvas& c, plat::TColor colour) {
  const QImage img = c.toImage();
  const QRgb want = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  int n = 0;
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) n += (row[x] | 0xFF000000u) == (want | 0xFF000000u);
  }
  return n;
}

class PlanDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState(StateReset::Start);
    PixelsPerCm = 78;
    canvas.setSize(kSide, kSide);
    canvas.clear(plat::clWhite);
    surfaces.plan = {&canvas, 10, plat::clBlue};
    surfaces.figure.image3 = &canvas;
    surfaces.figure.zoom = 10;
  }
  void TearDown() override { ResetAllState(StateReset::Start); }
  plat::Canvas canvas;
  ContourSurfaces surfaces;
};

TEST_F(PlanDrawingTest, ClosedTriangleIsHatchedGreyAndOpenOneIsNot) {
  SetPlanPoints(4);
  const IsolationOutcome closed = IsolatePiece(surfaces, kPlan);
  EXPECT_EQ(closed.hatch, PieceHatch::Hatched);
  EXPECT_GT(CountColour(canvas, HatchColour), 1000);
  EXPECT_EQ(CountColour(canvas, TrialFillColour), 0);
  EXPECT_EQ(canvas.pixel(10, 10), plat::clWhite);
  EXPECT_EQ(canvas.pixel(1007, 1008), HatchColour);  // (x + y) mod 8 = 7, inside
  EXPECT_EQ(canvas.pixel(1007, 1009), plat::clWhite);  // between two hatch lines
  EXPECT_EQ(canvas.pixel(1500, 1200), plat::clWhite);  // outside, right of the top edge

  // Without its closing line the outline is open: the trial fill is taken
  // back and no hatch is drawn.
  canvas.clear(plat::clWhite);
  SetPlanPoints(3);
  PieceFilled = 0;
  const IsolationOutcome open = IsolatePiece(surfaces, kPlan);
  EXPECT_EQ(open.hatch, PieceHatch::Open);
  EXPECT_EQ(CountColour(canvas, HatchColour), 0);
  EXPECT_EQ(CountColour(canvas, TrialFillColour), 0);
}

TEST_F(PlanDrawingTest, SeedOutsideOrOnAColourIsSkipped) {
  SetPlanPoints(4);
  DrawCuttingPlanBase(surfaces.plan, kPlan);  // computes the seed, not memorised: no hatch
  EXPECT_EQ(PieceFilled, 1);
  EXPECT_EQ(FillSeed[0], 1010.0f);
  EXPECT_EQ(FillSeed[1], 1010.0f);
  FillSeed[0] = -5;
  EXPECT_EQ(FillPieceOnCuttingPlan(surfaces.plan, kPlan), PieceHatch::Skipped);
  FillSeed[0] = 1000;  // on the left edge of the triangle
  FillSeed[1] = 1500;
  EXPECT_EQ(FillPieceOnCuttingPlan(surfaces.plan, kPlan), PieceHatch::Skipped);
  FillSeed[0] = 2200;  // outside the piece, on white
  EXPECT_EQ(FillPieceOnCuttingPlan(surfaces.plan, kPlan), PieceHatch::Open);
  EXPECT_EQ(CountColour(canvas, HatchColour), 0);
}

TEST_F(PlanDrawingTest, SeedFollowsTheFirstLineDirection) {
  struct Case { float x0, y0, x1, y1, sx, sy; } cases[] = {
      {1000, 1000, 2000, 1500, 1010, 1010},  // right and down
      {2000, 1000, 1000, 1500, 1990, 990},   // left and down
      {2000, 1000, 1000, 1000, 1990, 990},   // left, level
      {1000, 1000, 1000, 1500, 1010, 990},   // straight down
      {1000, 1500, 2000, 1000, 1010, 1490},  // right and up
      {1000, 1000, 2000, 1000, 1010, 990},   // right, level
  };
  for (const Case& c : cases) {
    CutPlanX[1][0][0] = c.x0, CutPlanY[1][0][0] = c.y0, CutPlanX[1][0][1] = c.x1, CutPlanY[1][0][1] = c.y1;
    ComputeFillSeed(kPlan, 1, 10);
    EXPECT_EQ(FillSeed[0], c.sx) << c.x1 << "," << c.y1;
    EXPECT_EQ(FillSeed[1], c.sy) << c.x1 << "," << c.y1;
  }
}

TEST_F(PlanDrawingTest, ScreenMappingOnePointAndGradingOverlay) {
  SetPlanPoints(1);
  canvas.setPixel(5, 5, plat::clRed);
  DrawCuttingPlanBase(surfaces.plan, kPlan);
  EXPECT_FALSE(canvas.isAllocated());  // a one-point plan: all white

  // A horizontal line from model X 1,000: at zoom 10 from image X 1,000, at
  // zoom 3 from 300.
  SetPlanPoints(2);
  CutPlanY[1][0][1] = 1000;
  for (int zoom : {10, 3}) {
    canvas.clear(plat::clWhite);
    surfaces.plan.zoom = zoom;
    DrawCuttingPlanBase(surfaces.plan, kPlan);
    const int at = 100 * zoom;
    EXPECT_EQ(canvas.pixel(at + 1, at), plat::clBlue) << zoom;
    EXPECT_EQ(canvas.pixel(at - 3, at), plat::clWhite) << zoom;
  }
  // Drawn over the picture once when the grading asks, then cleared again.
  canvas.setPixel(5, 5, plat::clRed);
  GradingChangedForPlan = 1;
  DrawCuttingPlanBase(surfaces.plan, kPlan);
  EXPECT_EQ(canvas.pixel(5, 5), plat::clRed);
  EXPECT_EQ(GradingChangedForPlan, 0);
  DrawCuttingPlanBase(surfaces.plan, kPlan);
  EXPECT_EQ(canvas.pixel(5, 5), plat::clWhite);
  // An empty plan leaves the picture alone.
  canvas.setPixel(5, 5, plat::clRed);
  CutPlanPointCount = 0;
  DrawCuttingPlanBase(surfaces.plan, kPlan);
  EXPECT_EQ(canvas.pixel(5, 5), plat::clRed);
}

TEST_F(PlanDrawingTest, LineNearTheLeftEdgeIsLeftOut) {
  CutPlanPointCount = 2;
  CutPlanX[1][0][0] = 150, CutPlanY[1][0][0] = 500, CutPlanX[1][0][1] = 900, CutPlanY[1][0][1] = 500;
  CutPlanLineKind[1][0][1] = 1;
  surfaces.plan.zoom = 1;  // start at image X 15
  DrawCuttingPlanBase(surfaces.plan, kPlan);
  EXPECT_EQ(canvas.pixel(50, 50), plat::clWhite);
  DrawCuttingPlanPieces(surfaces.plan, kPlan);  // the red point at its end still shows
  EXPECT_EQ(canvas.pixel(90, 50), plat::clRed);
}

TEST_F(PlanDrawingTest, PieceLineLengthsTruncateToWholePixels) {
  struct Case { float x1, y1; double cm; } cases[] = {{178, 100, 1.0}, {146.9f, 162.9f, 0.98976}, {100, 100, 0.0}};
  for (const Case& c : cases) {
    CutPlanPointCount = 2;
    CutPlanX[1][0][0] = 100, CutPlanY[1][0][0] = 100, CutPlanX[1][0][1] = c.x1, CutPlanY[1][0][1] = c.y1;
    ComputePieceLineLengths(kPlan);
    EXPECT_NEAR(CutPlanLineLength[1][0][1], c.cm, 1e-5) << c.x1;
    EXPECT_NEAR(CurrentLineLength, c.cm, 1e-5) << c.x1;
  }
}

// ---- Contour steps on the triangle figure ------------------------------------

class ContourStepsTest : public PlanDrawingTest {
 protected:
  void SetUp() override {
    PlanDrawingTest::SetUp();
    SetTriangleFigure();
    LanguageIndex = 0;
  }
  ContourClick Click(int x, int y) { return AppendContourPoint(surfaces, kPlan, x, y); }
};

TEST_F(ContourStepsTest, StepsRoundTheTriangleAndEndWithDefaultNames) {
  const PlanMessage rule = StartContourSelection(surfaces);
  EXPECT_EQ(rule.colour, plat::clFuchsia);
  EXPECT_TRUE(rule.text.startsWith(QStringLiteral("Règle de base : Tracer les plans de coupe dans le sens de "
                                                  "l'aiguille d'une montre, ")));
  EXPECT_EQ(ToolMode, ToolContourStep);
  EXPECT_EQ(StepContourSelection, 1);
  for (auto [x, y] : {std::pair{1000, 1000}, {2000, 1500}, {1000, 2000}, {1002, 1001}}) {
    HoverContourStep(surfaces, kPlan, x, y);
    EXPECT_TRUE(Click(x, y).appended);
  }
  std::memset(PlanLineNames[1][0][2], 0, 40);
  const PlanMessage naming = EndContourSelection(kPlan);
  EXPECT_EQ(CutPlanPointCount, 4);
  EXPECT_EQ(ToolMode, ToolNone);
  EXPECT_EQ(naming.colour, plat::clMaroon);
  EXPECT_TRUE(naming.text.startsWith(QStringLiteral("Une fois le plan de coupe créé et mémorisé (M), il faut nommer ")));
  EXPECT_STREQ(PlanLineNames[1][0][2], UnnamedLineText);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(CutPlanX[1][0][i], kTri[i][0]) << i;
    EXPECT_EQ(CutPlanY[1][0][i], kTri[i][1]) << i;
  }
  EXPECT_NEAR(CutPlanLineLength[1][0][1], std::sqrt(1000.0 * 1000 + 500 * 500) / 78, 1e-3);
  EXPECT_EQ(CutPlanArchivePending, 1);
}

TEST_F(ContourStepsTest, FirstClickHasNoStepAndChordAngleIsDefinedEverywhere) {
  StartContourSelection(surfaces);
  Click(1000, 1000);
  EXPECT_EQ(CutPlanLineLength[1][0][0], 0.0f);
  EXPECT_EQ(CutPlanChordAngle[1][0][0], 0.0f);
  struct Case { int x, y; float angle; } cases[] = {
      {1100, 1000, 0}, {1100, 1100, 45}, {1000, 1100, 90}, {900, 1100, 135}, {900, 1000, 180}, {900, 900, -135},
      {1000, 900, -90}, {1100, 900, -45}};
  for (const Case& c : cases) {
    CutPlanPointCount = 1;
    ClickCount = 1;
    AnchorPoint[0] = 1000, AnchorPoint[1] = 1000;
    Click(c.x, c.y);
    EXPECT_NEAR(CutPlanChordAngle[1][0][1], c.angle, 1e-4) << c.x << "," << c.y;
    EXPECT_NEAR(CutPlanLineLength[1][0][1], std::hypot(c.x - 1000, c.y - 1000) / 78.0, 1e-4);
  }
  // A click far from any point appends the last picked point again.
  CutPlanPointCount = 1;
  Click(1000, 1000);
  Click(1600, 600);
  EXPECT_EQ(CutPlanX[1][0][2], 1000.0f);
}

TEST_F(ContourStepsTest, DirectionWarningWhenTheThirdPointRisesAgain) {
  StartContourSelection(surfaces);
  // Y goes 1000, 1500, 1200 (a figure with such points).
  ClearFigure();
  AppendFigureLine(1000, 1000, 1500, 1500);
  AppendFigureLine(1500, 1500, 2000, 1200);
  EXPECT_FALSE(Click(1000, 1000).warning.shown());
  EXPECT_FALSE(Click(1500, 1500).warning.shown());
  const ContourClick third = Click(2000, 1200);
  EXPECT_EQ(third.warning.colour, plat::clFuchsia);
  EXPECT_TRUE(third.warning.text.startsWith(
      QStringLiteral("Message: Ambiguïté sur le sens de traçage du plan de coupe en cours. ")));
  LanguageIndex = 2;  // no text in Italian: the English
  EXPECT_TRUE(WarnContourDirection(kPlan).text.startsWith(
      QStringLiteral("Message: Ambiguousness on the sense of tracing of the cut plan in progress. ")));
}

TEST_F(ContourStepsTest, LimitsOfThePointCount) {
  StartContourSelection(surfaces);
  // (N-1) on an empty plan: nothing below zero.
  EXPECT_FALSE(RemoveLastContourPoint(surfaces, kPlan));
  EXPECT_EQ(CutPlanPointCount, 0);
  EXPECT_EQ(PlanLineCount[1][0], 0);
  // A 121st point is refused and changes nothing.
  ToolMode = ToolContourStep;
  CutPlanPointCount = PlanLines;
  CutPlanArchivePending = 0;
  const ContourClick refused = Click(1000, 1000);
  EXPECT_TRUE(refused.refused);
  EXPECT_FALSE(refused.appended);
  EXPECT_EQ(CutPlanPointCount, PlanLines);
  EXPECT_EQ(CutPlanArchivePending, 0);
  // A hover entry outside the figure is never read.
  CutPlanPointCount = 1;
  HoverPoint = -7;
  HoverContourStep(surfaces, kPlan, 5, 5);
  HoverPoint = 5000;
  HoverContourStep(surfaces, kPlan, 5, 5);
}

// The line a click stores is the one the last mouse move followed: the
// visible straight line of the hover entry, the figure's first point (entry
// 0) included, whose line is the first of the figure.
TEST_F(ContourStepsTest, TheHoverEntryDecidesTheKindOfTheStoredLine) {
  struct Case {
    const char* name;
    int hover;          // the hover entry left by the previous move
    float flag;         // FigureLineFlag of that entry
    int kind;           // the kind the click then stores
    bool rubberLine;    // the rubber line to the mouse is drawn
    double angle;       // HoverLineAngle after the move
  } cases[] = {
      {"first figure point, visible line", 0, 1.0f, 1, true, std::atan2(-100.0, 300.0) * 180 / std::numbers::pi},
      {"first figure point, hidden line", 0, 0.0f, 0, false, 7.0},
      {"later figure point, visible line", 2, 1.0f, 1, true, std::atan2(-100.0, 300.0) * 180 / std::numbers::pi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetTriangleFigure();
    FigureLineFlag[c.hover] = c.flag;
    CutPlanPointCount = 0;
    StartContourSelection(surfaces);
    Click(1000, 1000);  // point A, figure entry 0
    // The previous move followed a curve.
    HoverLineKind = 0;
    HoverLineAngle = 7.0;
    HoverPoint = SelectedPoint = c.hover;
    // Above the triangle: no line under the mouse, no point near it.
    HoverContourStep(surfaces, kPlan, 1300, 900);
    EXPECT_EQ(HoverLineKind, c.kind);
    EXPECT_NEAR(HoverLineAngle, c.angle, 1e-6);
    EXPECT_EQ(canvas.pixel(1150, 950) == plat::clBlue, c.rubberLine);
    Click(1300, 900);
    EXPECT_EQ(CutPlanLineKind[1][0][1], c.kind);
  }
}

TEST_F(ContourStepsTest, RemovingTheLastPointShowsTheFigureWithTheShorterPiece) {
  StartContourSelection(surfaces);
  Click(1000, 1000);
  Click(2000, 1500);
  Click(1000, 2000);
  PlanLineCount[1][0] = 3;
  EXPECT_TRUE(RemoveLastContourPoint(surfaces, kPlan));
  EXPECT_EQ(CutPlanPointCount, 2);
  EXPECT_EQ(PlanLineCount[1][0], 2);
  EXPECT_EQ(CutPlanX[1][0][2], 1000.0f);  // the removed point keeps its values
  EXPECT_EQ(StepContourSelection, 1);
  const plat::TColor highlight = plat::resolveColor(plat::clMenuHighlight);
  // The two-point piece A-B in the highlight colour, the figure's C-A line
  // still drawn.
  EXPECT_EQ(canvas.pixel(1500, 1250), highlight);
  EXPECT_NE(canvas.pixel(1000, 1500), plat::clWhite);
}

TEST_F(ContourStepsTest, IsolationResetsInactiveMarginsAndNamesTheBaseSize) {
  SetPlanPoints(4);
  MarginWidths[7] = 2.5f;
  ProjectSizeText = QStringLiteral("38");
  IsolatePiece(surfaces, kPlan);
  for (float w : MarginWidths) EXPECT_EQ(w, 1.0f);
  // As saved: the 120 floats of the margin widths are 1.0.
  ASSERT_TRUE(PackProject());
  float saved[120];
  std::memcpy(saved, reinterpret_cast<const char*>(&ProjectRecord) + 91760, sizeof saved);
  for (float w : saved) EXPECT_EQ(w, 1.0f);
  EXPECT_EQ(DisplayedSizeText, QStringLiteral("38"));
  EXPECT_EQ(ToolMode, ToolIsolatePiece);
  EXPECT_EQ(IsolationMode, 1);
  EXPECT_EQ(EndContourSelection(kPlan).text, QString());
  EXPECT_EQ(ToolMode, ToolNone);
}

}  // namespace
}  // namespace talven
