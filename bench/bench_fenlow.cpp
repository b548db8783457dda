// The fabric bank window: time until the window is ready over a bank of 500
// fabrics (the list limit), and the time of one scan step (swatch drawn and
// shown). Targets: ready under 200 ms, one step under 5 ms.
// Usage: bench_fenlow [fabrics=500] [side=256] [runs=10]
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench_util.h"
#include "libs/fenlow/fabric_window.h"
#include "libs/kit/picture_box.h"

namespace {

QImage fabric(int side, int seed) {
  QImage img(side, side, QImage::Format_RGB32);
  for (int y = 0; y < side; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < side; ++x) line[x] = qRgb((x * 3 + seed) & 255, (y * 5 + seed) & 255, ((x ^ y) + seed) & 255);
  }
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 500;
  const int side = argc > 2 ? std::max(8, atoi(argv[2])) : 256;
  const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 10;

  QTemporaryDir home;
  qunsetenv("HOMEPATH");
  qputenv("HOME", home.path().toUtf8());
  const QString bank = home.path() + "/Documents/Vardelis/Tissu";
  QDir().mkpath(bank);
  for (int i = 0; i < count; ++i) fabric(side, i).save(bank + QString("/tissu%1.bmp").arg(i, 4, 10, QChar('0')), "BMP");
  QDir::setCurrent(home.path());

  // Ready: built (listing, records, preselected swatch), shown and painted.
  const double ready = bench::medianMs(runs, {}, [] {
    fenlow::TForm2 w;
    w.show();
    QApplication::processEvents();
  });

  fenlow::TForm2 w;
  w.show();
  QApplication::processEvents();
  std::vector<double> steps;
  w.Timer1->stop();
  for (int round = 0; round < runs; ++round) {
    w.Scan.start(w.ListedFabricCount());
    for (int i = 0; i + 1 < w.ListedFabricCount(); ++i) {
      const auto start = bench::Clock::now();
      w.Timer1Timer();
      w.Image1->repaint();
      steps.push_back(bench::msSince(start));
    }
  }
  std::printf("fabric bank: %d fabrics of %d x %d pixels, %d runs\n", count, side, side, runs);
  std::printf("window ready: median %.2f ms (target < 200 ms)\n", ready);
  std::printf("scan step: median %.3f ms, 95th percentile %.3f ms, max %.3f ms (target < 5 ms)\n",
              bench::median(steps), bench::percentile(steps, 95), bench::percentile(steps, 100));
  return 0;
}
