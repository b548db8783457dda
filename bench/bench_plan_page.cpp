// The cutting-plan page on the real main window: the plan zoom change from
// 9 to 10 with an isolated piece (119 lines, hatched) over a figure of 60
// lines, with the drawing zoom change it runs; and the archive of a project
// whose four views hold 40 plans of 119 lines. Reports the median and worst
// times, the tiles the plan image holds against its whole size, and the peak
// memory before and after the zoom changes.
#include <QApplication>
#include <QSlider>
#include <QComboBox>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench_figure.h"
#include "bench_home.h"
#include "bench_util.h"
#include "canvas/figure_model.h"
#include "main/form1.h"
#include "measures/measures_panel.h"
#include "plans/plan_page.h"
#include "plans/plans_state.h"
#include "platform/messages.h"
#include "program/state_reset.h"

using namespace talven;

namespace {

// Plan p of view v: 119 lines round an ellipse, closed on its first point.
void PutPlan(int v, int p) {
  const double cx = 2000, cy = 3000, rx = 825, ry = 1170;
  PlanLineCount[v][p] = 120;
  for (int i = 0; i < 120; ++i) {
    const double a = -M_PI / 2 + 2 * M_PI * (i % 119) / 119;
    CutPlanX[v][p][i] = float(cx + rx * std::cos(a));
    CutPlanY[v][p][i] = float(cy + ry * std::sin(a));
    CutPlanLineKind[v][p][i] = 1;
    CutPlanLineLength[v][p][i] = 12.5f;
  }
}

}  // namespace

int main(int argc, char** argv) {
  bench::OffscreenHome home;
  QApplication app(argc, argv);
  plat::ScriptedMessageService messages;
  ResetAllState(StateReset::Start);
  auto form = std::make_unique<TForm1>();
  bench::PutFigureOfLinesAndCurves(FigureCapacity / 2);
  for (int v = 0; v < PlanViews; ++v)
    for (int p = 0; p < PlansPerView; ++p) PutPlan(v, p);
  CutPlanPointCount = 120;
  QComboBox* views = form->measures().sComboBox15;
  views->clear();
  views->addItem(QStringLiteral("Sélection"), 0);
  views->addItem(QStringLiteral("Face"), 1);
  views->setCurrentIndex(1);
  form->measures().sComboBox14->clear();
  form->measures().sComboBox14->addItem(QStringLiteral("Isolation 1"), 0);
  form->measures().sComboBox14->setCurrentIndex(0);
  PieceMemorised = 1;
  IsolationMode = 1;
  form->sTrackBar2->setValue(10);

  const long before = bench::peakRssKb();
  const int runs = 9;
  std::vector<double> zoom;
  for (int i = 0; i < runs; ++i) {
    form->sTrackBar2->setValue(9);
    const auto start = bench::Clock::now();
    form->sTrackBar2->setValue(10);
    zoom.push_back(bench::msSince(start));
  }
  const long after = bench::peakRssKb();
  const plat::Canvas& image3 = form->Image3->canvas();
  const int tiles = ((image3.width() + plat::Canvas::kTileSize - 1) / plat::Canvas::kTileSize) *
                    ((image3.height() + plat::Canvas::kTileSize - 1) / plat::Canvas::kTileSize);
  std::printf("plan zoom change 9 -> 10 (isolated 119-line piece, 60-line figure, drawing zoom too): median %.1f ms, "
              "worst %.1f ms\n",
              bench::median(zoom), bench::percentile(zoom, 100));
  std::printf("Image3 %d x %d holds %d tiles of %d; peak memory %ld KB before, %ld KB after (a whole picture is "
              "%ld KB)\n",
              image3.width(), image3.height(), image3.allocatedTiles(), tiles, before, after,
              long(image3.width()) * image3.height() * 4 / 1024);
  std::printf("target: < 200 ms, no whole-picture allocation\n");

  const QString archive = home.path() + QStringLiteral("/robe.dec");
  std::vector<double> writes;
  for (int i = 0; i < runs; ++i) {
    const auto start = bench::Clock::now();
    if (!WriteCutPlanArchive(archive, 3, nullptr)) std::printf("archive write failed\n");
    writes.push_back(bench::msSince(start));
  }
  std::printf("archive of 40 plans (one 16,394,680-byte record): median %.1f ms, worst %.1f ms\n",
              bench::median(writes), bench::percentile(writes, 100));
  std::printf("target: < 100 ms\n");
  form->close();
  return 0;
}
