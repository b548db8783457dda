// The cutting plan at base size on the plan image of the window's size
// (6,616 x 14,028 at zoom 10): the redraw of a closed 119-line piece with its
// hatch (about 1,650 x 2,340 pixels), and a mouse move of the contour
// selection over a figure of 120 entries. Reports the median and worst
// times and the peak memory after the first redraw and after all of them.
#include <QApplication>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench_figure.h"
#include "bench_util.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "plans/contour_steps.h"
#include "plans/plan_drawing.h"
#include "plans/plans_state.h"

using namespace talven;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const PlanRef plan{1, 0};
  // 119 lines round an ellipse of 1,650 x 2,340 pixels, clockwise from its
  // top, closed on its first point.
  const double cx = 2000, cy = 3000, rx = 825, ry = 1170;
  CutPlanPointCount = 120;
  PlanLineCount[1][0] = 120;
  for (int i = 0; i < 120; ++i) {
    const double a = -M_PI / 2 + 2 * M_PI * (i % 119) / 119;
    CutPlanX[1][0][i] = float(cx + rx * std::cos(a));
    CutPlanY[1][0][i] = float(cy + ry * std::sin(a));
    CutPlanLineKind[1][0][i] = 1;
  }
  plat::Canvas image3(CanvasWidth, CanvasHeight);
  PlanImage image{&image3, 10, plat::clBlue};
  PieceMemorised = 1;
  PieceFilled = 0;
  const PieceHatch first = DrawCuttingPlanBase(image, plan);
  const long afterFirst = bench::peakRssKb();
  const int runs = 21;
  std::vector<double> redraw;
  for (int i = 0; i < runs; ++i) {
    const auto start = bench::Clock::now();
    DrawCuttingPlanBase(image, plan);
    redraw.push_back(bench::msSince(start));
  }
  const long afterRuns = bench::peakRssKb();
  for (int i = 0; i < 4 * runs; ++i) DrawCuttingPlanBase(image, plan);
  const long afterAll = bench::peakRssKb();
  std::printf("cutting plan redraw (119 lines, hatched %s): median %.1f ms, worst %.1f ms\n",
              first == PieceHatch::Hatched ? "yes" : "NO", bench::median(redraw), bench::percentile(redraw, 100));
  std::printf("peak memory: %ld KB after the first redraw, %ld KB after %d more, %ld KB after %d more\n", afterFirst,
              afterRuns, runs, afterAll, 4 * runs);

  // The contour selection over a figure of 60 lines (120 entries).
  bench::PutFigureOfLinesAndCurves(FigureCapacity / 2);
  ContourSurfaces s;
  s.plan = image;
  s.figure.image3 = &image3;
  s.figure.zoom = 10;
  ToolMode = ToolContourStep;
  CutPlanPointCount = 40;
  std::vector<double> moves;
  for (int i = 0; i < runs; ++i) {
    const int x = 500 + 37 * i, y = 700 + 53 * i;
    MouseX = x;
    MouseY = y;
    const auto start = bench::Clock::now();
    HoverContourStep(s, plan, x, y);
    moves.push_back(bench::msSince(start));
  }
  std::printf("contour-step mouse move (120-entry figure): median %.1f ms, worst %.1f ms\n", bench::median(moves),
              bench::percentile(moves, 100));
  return 0;
}
