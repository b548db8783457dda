// The work on a shown size at zoom 10: a browse of the size-difference panel
// (sUpDown2) on a closed 60-point plan with two sizes checked, on the real
// window; and the preview that follows the mouse while the drawing is
// dragged on the plan image (6,616 x 14,028), over a figure of 120 entries,
// the first move apart from the next ones. Reports median and worst times.
#include <QApplication>
#include <QComboBox>
#include <QSlider>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench_figure.h"
#include "bench_home.h"
#include "bench_util.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "main/form1.h"
#include "measures/measures_panel.h"
#include "measures/size_difference_panel.h"
#include "measures/size_grading_state.h"
#include "measures/size_panel.h"
#include "outlines/margins.h"
#include "plans/plan_lines_panel.h"
#include "plans/plans_state.h"
#include "platform/messages.h"

using namespace talven;

int main(int argc, char** argv) {
  bench::OffscreenHome home;
  QApplication app(argc, argv);
  plat::ScriptedMessageService messages;
  const int runs = 21;

  // The drag preview.
  bench::PutFigureOfLinesAndCurves(FigureCapacity / 2);
  plat::Canvas image3(CanvasWidth, CanvasHeight);
  image3.clear(plat::clWhite);
  LastClickX = LastClickY = 400;
  MouseX = MouseY = 401;
  auto start = bench::Clock::now();
  RedrawFigureOnCuttingPlanImage(image3, 10, CanvasHeight);
  const double first = bench::msSince(start);
  std::vector<double> moves;
  for (int i = 0; i < runs; ++i) {
    MouseX = 402 + 3 * i;
    MouseY = 401 + 2 * i;
    start = bench::Clock::now();
    RedrawFigureOnCuttingPlanImage(image3, 10, CanvasHeight);
    moves.push_back(bench::msSince(start));
  }
  std::printf("drag preview on the plan image (120-entry figure): first move %.1f ms, then median %.2f ms, worst %.2f ms\n",
              first, bench::median(moves), bench::percentile(moves, 100));

  // The browse on the real window.
  auto form = std::make_unique<TForm1>();
  form->sTrackBar2->setValue(10);
  CutPlanReady = 1;
  CutPlanPointCount = PlanLineCount[0][0] = 60;
  for (int i = 0; i < 60; ++i) {
    const double a = -M_PI / 2 + 2 * M_PI * (i % 59) / 59;
    CutPlanX[0][0][i] = float(2000 + 800 * std::cos(a));
    CutPlanY[0][0][i] = float(3000 + 1100 * std::sin(a));
    CutPlanLineKind[0][0][i] = 1;
  }
  form->measures().sComboBox15->setCurrentIndex(0);
  form->measures().sComboBox14->clear();
  form->measures().sComboBox14->addItem(QStringLiteral("1"));
  form->measures().sComboBox14->setCurrentIndex(0);
  QStringList lines;
  for (int k = 1; k < 60; ++k) lines << QStringLiteral("P%1->P%2").arg(k - 1).arg(k);
  form->planLines().sComboBox1->addItems(lines);
  CreatedSizeList = {{QStringLiteral("Base : 38"), 0, true}, {QString::fromUtf8("Taille créée : 40"), 1, true}};
  CreatedSizeSelection = 1;
  form->sizes().showCreatedSizes();
  std::vector<double> browses;
  for (int i = 0; i < runs; ++i) {
    form->sizeDifferences().sUpDown2->setPosition(1 + 2 * i);
    start = bench::Clock::now();
    form->sizeDifferences().sUpDown2Click();
    browses.push_back(bench::msSince(start));
  }
  std::printf("line browse (60-point plan, two sizes checked): median %.1f ms, worst %.1f ms (plan image: %d tiles drawn)\n",
              bench::median(browses), bench::percentile(browses, 100), form->Image3->canvas().allocatedTiles());
  form->close();
  return 0;
}
