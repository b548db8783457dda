// Drawing speed of the canvas at the sizes the program uses: a figure of
// lines and curves on a zoom-10 drawing (6,616 x 14,028), and a flood fill
// of an A4-sized drawing (1,654 x 2,338). Prints medians in ms and the peak
// resident memory.
#include <QGuiApplication>
#include <cstdio>
#include <random>
#include <vector>

#include "bench_util.h"
#include "platform/canvas.h"

namespace {

// The ends of a stroke are p[0] and p[3], and p[1] and p[2] are the control points of a curve. A
// straight line gets control points too, but drawFigure ignores them.
struct Entry {
  bool curve;
  QPoint p[4];
};

// 120 points making 60 strokes, every other one a Bézier, spread over the
// whole surface.
std::vector<Entry> makeFigure(int w, int h) {
  // The fixed seed makes repeated runs of the program draw the same figure, so their times can be
  // compared.
  std::mt19937 rng(2022);
  // Both bounds are inclusive, hence the - 1; w and h must be at least 1.
  std::uniform_int_distribution<int> dx(0, w - 1), dy(0, h - 1);
  std::vector<Entry> fig;
  for (int i = 0; i < 60; ++i) {
    Entry e{};
    // Odd indexes are curves, so i = 0 to 59 gives 30 lines and 30 curves.
    e.curve = i % 2 == 1;
    e.p[0] = QPoint(dx(rng), dy(rng));
    // The end point takes its random numbers before the control points do. Reordering these lines
    // would change the figure, and with it the times.
    e.p[3] = QPoint(dx(rng), dy(rng));
    e.p[1] = QPoint(dx(rng), dy(rng));
    e.p[2] = QPoint(dx(rng), dy(rng));
    fig.push_back(e);
  }
  return fig;
}

void drawFigure(plat::Canvas& cv, const std::vector<Entry>& fig) {
  for (const Entry& e : fig) {
    if (e.curve) {
      cv.polyBezier(e.p, 4);
    } else {
      cv.moveTo(e.p[0].x(), e.p[0].y());
      cv.lineTo(e.p[3].x(), e.p[3].y());
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int runs = 15;

  {
    plat::Canvas cv(6616, 14028);
    const auto fig = makeFigure(cv.width(), cv.height());
    // This is printed before the first stroke to show whether creating the canvas alone reserves
    // its pixels.
    std::printf("tiled canvas 6616x14028 allocated before drawing: %s, peak RSS %ld MB\n",
                cv.isAllocated() ? "yes" : "no", bench::peakRssKb() / 1024);
    for (int width : {1, 3}) {
      cv.pen().width = width;
      cv.pen().color = plat::clBlack;
      const double t = bench::medianMs(runs, nullptr, [&] { drawFigure(cv, fig); });
      std::printf("figure of 120 points (30 lines, 30 curves), pen width %d, 6616x14028: median %.2f ms\n",
                  width, t);
    }
    cv.pen().width = 1;
    cv.pen().mode = plat::PenMode::NotXor;
    const double tx = bench::medianMs(runs, nullptr, [&] { drawFigure(cv, fig); });
    std::printf("same figure, pen mode not-xor: median %.2f ms\n", tx);
    // Pen settings stay on the canvas between measurements, so the mode goes back to Copy before
    // the full redraw is timed.
    cv.pen().mode = plat::PenMode::Copy;
    cv.brush().color = plat::clWhite;
    const double tr = bench::medianMs(runs, nullptr, [&] {
      cv.fillRect(0, 0, cv.width(), cv.height());
      drawFigure(cv, fig);
    });
    // The total rounds up in each direction so that partly used edge tiles count. If tiles were
    // 256 pixels wide, a width of 6616 would need (6616 + 255) / 256 = 26 of them.
    std::printf("full redraw (clear 6616x14028 + figure): median %.2f ms, %d tiles of %d held\n", tr,
                cv.allocatedTiles(), ((cv.width() + plat::Canvas::kTileSize - 1) / plat::Canvas::kTileSize) *
                    ((cv.height() + plat::Canvas::kTileSize - 1) / plat::Canvas::kTileSize));
  }

  {
    plat::Canvas cv(1654, 2338);
    // With a clear brush the rectangle is only an outline. The fills start at (800, 1200), well
    // inside it.
    cv.brush().style = plat::BrushStyle::Clear;
    cv.rectangle(10, 10, 1644, 2328);
    // Tells whether the inside was last filled red. All three fill measurements share it, so each
    // one carries on from the colour the previous one left.
    bool red = false;
    // Alternate the fill colour so every run fills the whole inside.
    auto fill = [&](plat::BrushStyle style) {
      cv.brush().style = style;
      cv.brush().color = red ? plat::clWhite : plat::clRed;
      cv.floodFill(800, 1200, plat::clBlack, plat::FillStyle::Border);
      red = !red;
    };
    // The surface fill comes before the hatched one because it spreads over a single colour, and a
    // hatch would leave the inside in more than one.
    const double ts = bench::medianMs(runs, nullptr, [&] {
      cv.brush().style = plat::BrushStyle::Solid;
      cv.brush().color = red ? plat::clWhite : plat::clRed;
      // The third argument is the colour to replace, so it must match what is there now. The first
      // run has red false and paints red over white; the next has red true and paints white over
      // red.
      cv.floodFill(800, 1200, red ? plat::clRed : plat::clWhite, plat::FillStyle::Surface);
      red = !red;
    });
    std::printf("flood fill, surface, solid brush, 1654x2338 inside a rectangle: median %.2f ms\n", ts);
    const double tb = bench::medianMs(runs, nullptr, [&] { fill(plat::BrushStyle::Solid); });
    std::printf("flood fill, border, solid brush: median %.2f ms\n", tb);
    // A border fill is given the outline's colour instead of the inside's, so it can run over the
    // pattern left by the previous hatched run.
    const double th = bench::medianMs(runs, nullptr, [&] { fill(plat::BrushStyle::DiagCross); });
    std::printf("flood fill, border, hatched brush: median %.2f ms\n", th);
  }

  // A peak never goes down, so this figure still includes the large canvas, although that one was
  // destroyed at the end of its block.
  std::printf("peak resident memory: %ld MB\n", bench::peakRssKb() / 1024);
  return 0;
}
