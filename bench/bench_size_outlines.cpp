// The outlines of ten sizes (the base and nine created) of a closed
// 120-point piece of alternating lines and curves, every corner linked, on
// the plan image at zoom 10 (6,616 x 14,028):
//  1. computing and drawing the ten outlines with their links (no base
//     piece, no hatch), target under 20 ms in all;
//  2. the same with the seam margin of every size (twice the outlines);
//  3. the whole redraw of the ten ticked sizes in the real window
//     (CheckListBox6ClickCheck: clear, ten outlines, their legends and the
//     base hatch).
#include <QApplication>
#include <QListWidget>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench_home.h"
#include "bench_util.h"
#include "canvas/figure_model.h"
#include "main/form1.h"
#include "measures/measures_panel.h"
#include "measures/measures_state.h"
#include "measures/size_grading_state.h"
#include "measures/size_panel.h"
#include "outlines/outline_engine.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "projects/projects_state.h"

using namespace talven;

namespace {

constexpr int kSizes = 10;

// 119 lines round an ellipse of 1,650 x 2,340 pixels, clockwise from its
// top, closed on its first point; every even line a curve bowed outwards.
// An up-and-left curve ends the outline after one pass; with `twoPasses`
// those lines are straight, so that the outline is drawn twice.
void PutPiece(const PlanRef& plan, bool twoPasses) {
  const double cx = 2000, cy = 3000, rx = 825, ry = 1170;
  const int v = plan.view, p = plan.plan;
  CutPlanPointCount = 120;
  PlanLineCount[v][p] = 120;
  auto at = [&](int i, double grow) {
    const double a = -M_PI / 2 + 2 * M_PI * (i % 119) / 119;
    return std::pair<float, float>(float(cx + grow * rx * std::cos(a)), float(cy + grow * ry * std::sin(a)));
  };
  for (int i = 0; i < 120; ++i) {
    std::tie(CutPlanX[v][p][i], CutPlanY[v][p][i]) = at(i, 1.0);
    CutPlanLineKind[v][p][i] = i % 2 ? 1 : 0;
    CutPlanLineAngle[v][p][i] = float(i * 3 % 360);
    if (i == 0 || i % 2) continue;
    if (twoPasses && CutPlanY[v][p][i] < CutPlanY[v][p][i - 1] && CutPlanX[v][p][i] < CutPlanX[v][p][i - 1]) {
      CutPlanLineKind[v][p][i] = 1;
      continue;
    }
    CutPlanCurveStartX[v][p][i] = CutPlanX[v][p][i - 1];
    CutPlanCurveStartY[v][p][i] = CutPlanY[v][p][i - 1];
    const double a = -M_PI / 2 + 2 * M_PI * (i - 0.5) / 119;
    CutPlanControlX[v][p][i] = float(cx + 1.02 * rx * std::cos(a));
    CutPlanControlY[v][p][i] = float(cy + 1.02 * ry * std::sin(a));
    CutPlanCurveEndX[v][p][i] = CutPlanX[v][p][i];
    CutPlanCurveEndY[v][p][i] = CutPlanY[v][p][i];
  }
}

// Size k: 0.4 k cm at both ends of every line (k = 0 is the base), every
// line linked.
void PutSize(int k) {
  std::fill(std::begin(DisplayedSizeDifference), std::end(DisplayedSizeDifference), 0.4f * k);
  std::fill(std::begin(LinkFlags), std::end(LinkFlags), 1);
}

void report(const char* what, const std::vector<double>& v, const char* target) {
  std::printf("%-58s median %7.2f ms (min %.2f, max %.2f, %zu runs)%s%s\n", what, bench::median(v),
              bench::percentile(v, 0), bench::percentile(v, 100), v.size(), target[0] ? "  target " : "", target);
}

}  // namespace

int main(int argc, char** argv) {
  const bench::OffscreenHome home;
  QApplication app(argc, argv);
  const int runs = 21;

  // ---- 1 and 2: the engine on a plan image of the window's size ----
  const PlanRef plan{1, 0};
  plat::Canvas image3(CanvasWidth, CanvasHeight);
  OutlineContext ctx;
  ctx.plan = plan;
  ctx.zoom = 10;
  ctx.sizeSlot = 1;
  std::fill(std::begin(MarginWidths), std::end(MarginWidths), 1.0f);
  std::size_t steps = 0;
  auto drawSizes = [&](bool withMargin) {
    steps = 0;
    for (int k = 0; k < kSizes; ++k) {
      PutSize(k);
      const OutlineDrawing d = ComputeSizeOutline(ctx);
      PaintOutline(image3, d);
      steps += d.steps.size();
      if (!withMargin) continue;
      const OutlineDrawing m = ComputeSizeMarginOutline(ctx);
      PaintOutline(image3, m);
      steps += m.steps.size();
    }
  };
  for (const bool twoPasses : {false, true}) {
    PutPiece(plan, twoPasses);
    image3.clear(plat::clWhite);
    // The image holds the piece already when the outlines are drawn (the
    // base piece is drawn first on every redraw): a first untimed round
    // draws on the picture's part the piece covers.
    std::vector<double> outlines, margins, computeOnly;
    drawSizes(true);
    for (int r = 0; r < runs; ++r) {
      const auto start = bench::Clock::now();
      drawSizes(false);
      outlines.push_back(bench::msSince(start));
    }
    const std::size_t outlineSteps = steps;
    for (int r = 0; r < runs; ++r) {
      const auto start = bench::Clock::now();
      drawSizes(true);
      margins.push_back(bench::msSince(start));
    }
    for (int r = 0; r < runs; ++r) {
      const auto start = bench::Clock::now();
      for (int k = 0; k < kSizes; ++k) {
        PutSize(k);
        ComputeSizeOutline(ctx);
      }
      computeOnly.push_back(bench::msSince(start));
    }
    std::printf("%s: ten outlines draw %zu lines, curves and links; with margins %zu\n",
                twoPasses ? "piece drawn in two passes" : "piece drawn in one pass", outlineSteps, steps);
    report("ten size outlines with their links (zoom 10)", outlines, "< 20 ms");
    report("  of which computing the ten outlines", computeOnly, "");
    report("ten size outlines and their margin outlines", margins, "");
  }

  // ---- 3: the redraw of the ten ticked sizes in the window ----
  plat::ScriptedMessageService messages;
  messages.setDefaultAnswer(plat::Answer::Yes);
  auto form = std::make_unique<TForm1>();
  form->sTrackBar2->setValue(10);
  const PlanRef windowPlan{0, 0};
  PutPiece(windowPlan, true);
  ProjectSizeText = QStringLiteral("34");
  CreatedSizeList.clear();
  for (int k = 0; k < kSizes; ++k) {
    const QString caption = k == 0 ? QStringLiteral("Base : 34") : QStringLiteral("Taille créée : ") + QString::number(34 + 2 * k);
    plat::putField(SizeSlotNames[0][0][k], caption);
    std::fill(std::begin(SizeSlotDifferences[0][0][k]), std::end(SizeSlotDifferences[0][0][k]), 0.4f * k);
    std::fill(std::begin(SizeSlotLinkFlags[0][0][k]), std::end(SizeSlotLinkFlags[0][0][k]), 1);
    CreatedSizeList.push_back({caption, k, true});
  }
  form->measures().sComboBox15->setCurrentIndex(0);
  form->measures().sComboBox14->clear();
  form->measures().sComboBox14->addItem(QStringLiteral("1"));
  form->measures().sComboBox14->setCurrentIndex(0);
  CreatedSizeSelection = 0;
  form->sizes().showCreatedSizes();
  IsolationMode = 1;
  PieceMemorised = 1;
  std::vector<double> redraw;
  for (int r = 0; r < runs; ++r) {
    const auto start = bench::Clock::now();
    form->sizes().CheckListBox6ClickCheck();
    redraw.push_back(bench::msSince(start));
  }
  report("redraw of the ten ticked sizes (CheckListBox6ClickCheck)", redraw, "");
  std::printf("legends drawn: %d (expected %d)\n", CheckedSizesDrawn, kSizes + 30 * (kSizes - 1));
  form->close();
  return 0;
}
