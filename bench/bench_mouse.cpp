// Replays a recorded drawing of 60 point-by-point lines at zoom 10 on the
// full 6,616 x 14,028 drawing surface, with mouse moves between the presses,
// and reports the time per mouse-move event and the tiles the surface and
// the tool-start picture hold. A move must neither clear nor copy the whole
// surface.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_util.h"
#include "canvas/canvas_host.h"
#include "canvas/figure_model.h"
#include "canvas/mouse_down.h"
#include "canvas/mouse_move.h"
#include "canvas/mouse_up.h"
#include "canvas/tool_starters.h"
#include "canvas/trace_state.h"
#include "platform/messages.h"

namespace {

using namespace talven;
using bench::Clock;

// The window's side of a tool start: ToolStartImage takes a copy of Image1's
// picture, as the program's window does.
class BenchStarterWindow : public StarterWindow {
 public:
  BenchStarterWindow(plat::Canvas& image, plat::Canvas& start) : image_(image), start_(start) {}
  void setInfo(const QString&, plat::TColor) override {}
  void toolStarted(int) override { start_.copyFrom(image_); }

 private:
  plat::Canvas& image_;
  plat::Canvas& start_;
};

class BenchHost : public CanvasHost {
 public:
  BenchHost() : window(canvas, startImage) {
    canvas.setSize(CanvasWidth, CanvasHeight);
    canvas.setPixel(0, 0, plat::clWhite);  // allocated, as a drawn-on image is
  }
  plat::Canvas& image1() override { return canvas; }
  plat::Canvas* toolStartImage() override { return &startImage; }
  int zoom() const override { return 10; }
  plat::TColor baseColour() const override { return plat::clBlue; }
  StarterWindow& starterWindow() override { return window; }
  int scrollBoxWidth() const override { return 1200; }
  int scrollBoxHeight() const override { return 800; }

  plat::Canvas canvas;
  plat::Canvas startImage;
  BenchStarterWindow window;
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  plat::ScriptedMessageService messages;  // the capacity messages answer themselves
  ClearFigure();
  PenWidth = 2;

  BenchHost host;
  StarterControls controls;
  controls.zoom = 10;
  // Lines to replay (60 unless given, for profiling runs).
  const int kLines = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 60) : 60;
  constexpr int kMovesPerLine = 20;
  std::vector<double> moves;
  double pressAndRelease = 0.0;

  for (int k = 0; k < kLines; ++k) {
    // The recorded drawing: six columns of ten lines over the page.
    const int ax = 300 + (k % 6) * 1000, ay = 300 + (k / 6) * 1300;
    const int bx = ax + 700, by = ay + 450 + (k % 3) * 100;
    if (!StartTool(ToolStarter::PointByPoint, controls, host.window).started) break;
    auto t0 = Clock::now();
    Image1MouseDown(host, Qt::LeftButton, ax, ay);
    Image1MouseUp(host, Qt::LeftButton, ax, ay);
    pressAndRelease += bench::msSince(t0);
    for (int m = 1; m <= kMovesPerLine; ++m) {
      const int x = ax + (bx - ax) * m / kMovesPerLine, y = ay + (by - ay) * m / kMovesPerLine;
      const auto t = Clock::now();
      Image1MouseMove(host, x, y);
      moves.push_back(bench::msSince(t));
    }
    t0 = Clock::now();
    Image1MouseDown(host, Qt::LeftButton, bx, by);
    Image1MouseUp(host, Qt::LeftButton, bx, by);
    pressAndRelease += bench::msSince(t0);
  }

  double sum = 0.0;
  for (double v : moves) sum += v;
  const double mean = moves.empty() ? 0.0 : sum / moves.size();
  const double median = bench::median(moves);
  const double p95 = bench::percentile(moves, 95);
  const double worst = bench::percentile(moves, 100);
  std::printf("surface %d x %d at zoom 10, %d lines drawn (%d entries)\n", host.canvas.width(),
              host.canvas.height(), FigureTop / 2, FigureTop);
  std::printf("mouse moves: %zu, mean %.3f ms, median %.3f ms, p95 %.3f ms, max %.3f ms (target < 5 ms)\n",
              moves.size(), mean, median, p95, worst);
  std::printf("press + release per line: %.1f ms\n", moves.empty() ? 0.0 : pressAndRelease / kLines);
  std::printf("tiles held: surface %d, tool-start picture %d (shared with the surface until drawn on)\n",
              host.canvas.allocatedTiles(), host.startImage.allocatedTiles());
  return mean < 5.0 ? 0 : 1;
}
