// One zoom change at zoom 10 with a full figure (60 lines, every other one a
// curve) and the rulers on, drawn on pictures of the sizes the main window
// uses. Reports the time of a change from zoom 9 to 10 and of a repeated
// change at zoom 10, and the tiles Image1 holds afterwards.
#include <QApplication>
#include <cstdio>
#include <vector>

#include "bench_figure.h"
#include "bench_util.h"
#include "canvas/figure_model.h"
#include "canvas/zoom.h"
#include "platform/canvas.h"

using namespace talven;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  bench::PutFigureOfLinesAndCurves(FigureCapacity / 2);
  PenWidth = 2;

  plat::Canvas image1, image2, image3(CanvasWidth, CanvasHeight), work;
  const QSize at10 = ImageSizeForZoom(CanvasWidth, CanvasHeight, 10);
  plat::Canvas rulerH(at10.width() - 20, 30), rulerV(30, at10.height() - 20);
  ZoomTargets t;
  t.figure.image1 = &image1;
  t.figure.image3 = &image3;
  t.figure.workImage = &work;
  t.figure.baseColour = plat::clBlue;
  t.figure.elementColour = plat::clGreen;
  t.image2 = &image2;
  t.rulerH = &rulerH;
  t.rulerV = &rulerV;

  RunZoomChange(t, 10);  // first drawing at full size
  const int runs = 7;
  std::vector<double> change, repeat;
  for (int i = 0; i < runs; ++i) {
    RunZoomChange(t, 9);
    auto start = bench::Clock::now();
    RunZoomChange(t, 10);
    change.push_back(bench::msSince(start));
    start = bench::Clock::now();
    RunZoomChange(t, 10);
    repeat.push_back(bench::msSince(start));
  }
  std::printf("Image1 %d x %d, Image3 %d x %d, %d entries, rulers on\n", image1.width(), image1.height(),
              image3.width(), image3.height(), FigureTop);
  std::printf("zoom change 9 -> 10: median %.1f ms (min %.1f, max %.1f)\n", bench::median(change),
              bench::percentile(change, 0), bench::percentile(change, 100));
  std::printf("zoom change at 10:   median %.1f ms (min %.1f, max %.1f)\n", bench::median(repeat),
              bench::percentile(repeat, 0), bench::percentile(repeat, 100));
  std::printf("Image1 holds %d tiles of %d\n", image1.allocatedTiles(),
              ((image1.width() + plat::Canvas::kTileSize - 1) / plat::Canvas::kTileSize) *
                  ((image1.height() + plat::Canvas::kTileSize - 1) / plat::Canvas::kTileSize));
  std::printf("target: < 100 ms\n");
  return 0;
}
