// The work on a shown size at zoom 10: a browse of the size-difference panel
// (sUpDown2) on a closed 60-point plan with two sizes checked, on the real
// window; and the preview that follows the mouse while the drawing is
// dragged on the plan image (6,616 x 14,028), over a figure of 120 entries,
// the first move apart from the next ones. Reports median and worst times.
#include <QApplication>
#include <QComboBox>
#include <QSlider>
#include <algorithm>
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
#include "measures/measures_state.h"
#include "measures/size_difference_panel.h"
#include "measures/size_grading_state.h"
#include "measures/size_panel.h"
#include "measures/size_slots.h"
#include "outlines/outlines_state.h"
#include "outlines/margins.h"
#include "plans/plan_lines_panel.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "projects/projects_state.h"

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
  // Base 38 and 40 created, both checked: each browse draws the piece, both
  // outlines with their corner links (every line linked) and the legends.
  BaseSize = CurrentSize = 38;
  ProjectSizeText = QStringLiteral("38");
  IsolationMode = 1;
  plat::putField(SizeSlotNames[0][0][0], QStringLiteral("Base : 38"));
  plat::putField(SizeSlotNames[0][0][1], QString::fromUtf8("Taille créée : 40"));
  for (int e = 1; e < PlanLines; ++e) {
    SizeSlotDifferences[0][0][1][e] = 0.5f;
    SizeSlotLinkFlags[0][0][0][e] = SizeSlotLinkFlags[0][0][1][e] = 1;
  }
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
  // The outline of 40 stands half a centimetre (39 pixels) outside the
  // piece's top point (2000, 1900): the browse drew real outlines.
  const plat::Canvas& plan = form->Image3->canvas();
  int outlinePixels = 0;
  for (int y = 1900 - 60; y < 1900; ++y) outlinePixels += plan.pixel(2000, y) != plat::clWhite;
  std::printf("line browse (60-point plan, two sizes checked): median %.1f ms, worst %.1f ms (plan image: %d tiles "
              "drawn, %d outline pixels above the top point)\n",
              bench::median(browses), bench::percentile(browses, 100), plan.allocatedTiles(), outlinePixels);
  // With the seam margins shown, each size is drawn twice.
  MarginsShown = 1;
  std::fill(std::begin(MarginWidths), std::end(MarginWidths), 0.5f);
  browses.clear();
  for (int i = 0; i < runs; ++i) {
    form->sizeDifferences().sUpDown2->setPosition(1 + 2 * i);
    start = bench::Clock::now();
    form->sizeDifferences().sUpDown2Click();
    browses.push_back(bench::msSince(start));
  }
  std::printf("line browse with the seam margins shown: median %.1f ms, worst %.1f ms\n", bench::median(browses),
              bench::percentile(browses, 100));
  form->close();
  return 0;
}
