// One drag step of the framing window on a 790 x 1,080 canvas (a window as
// wide as its design on a 1,080-line screen): clear what the picture leaves
// uncovered, draw the picture at the pointer, paint the canvas and the
// transparent overlay for the window. Target: under 8 ms median, so the
// picture follows the pointer smoothly. Prints the median, the slowest
// step and the peak resident memory.
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <vector>

#include "bench_util.h"
#include "libs/framing/compose.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QSize canvasSize(790, 1080);
  QImage picture(1200, 1400, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x % 256, y % 256, 7));
  QImage overlaySource(400, 400, QImage::Format_RGB32);
  overlaySource.fill(Qt::white);
  for (int i = 0; i < 400; ++i) overlaySource.setPixel(i, i, qRgb(0, 0, 0));
  const QImage overlay = framing::transparentOverlay(overlaySource);
  QImage canvas = framing::resizedCanvas(picture, canvasSize);
  // The window's surface: the picture area right of the 120-pixel panel.
  QImage surface(canvasSize.width() - 120, canvasSize.height(), QImage::Format_RGB32);

  std::vector<double> times;
  for (int step = 0; step < 400; ++step) {
    const QPoint pointer(200 + (step * 7) % 400, 300 + (step * 11) % 500);
    const QPoint at(pointer.x() - canvasSize.width() / 2, pointer.y() - canvasSize.height() / 2);
    const auto start = bench::Clock::now();
    framing::composeCanvas(canvas, picture, at);
    QPainter p(&surface);
    framing::paintFramed(p, canvas, overlay, surface.rect());
    p.end();
    times.push_back(bench::msSince(start));
  }
  std::printf("framing drag step 790x1080: median %.3f ms, max %.3f ms (target < 8 ms)\n", bench::median(times),
              bench::percentile(times, 100));
  std::printf("peak memory: %ld KB\n", bench::peakRssKb());
  return 0;
}
