// The mannequin bank window made ready (listings, type filter, first
// picture shown) over a bank of 500 bitmaps of 470 x 650 pixels. Target:
// under 300 ms.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>

#include "bench_util.h"
#include "libs/quibert/form3.h"
#include "libs/quibert/records.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir work;
  QDir(work.path()).mkpath("Mannequins");
  QImage picture(470, 650, QImage::Format_RGB32);
  picture.fill(QColor(200, 180, 160));
  const char* words[3] = {"Homme", "Femme", "Enfant"};
  for (int i = 0; i < 500; ++i) {
    const int type = i % 3;
    const QString name = QString("%1_%2.BMP").arg(words[type]).arg((type + 1) * 100 + 1 + i / 3);
    picture.save(work.filePath("Mannequins/" + name), "BMP");
  }
  QDir::setCurrent(work.path());

  quibert::State state;
  const double median = bench::medianMs(15, {}, [&] {
    quibert::TForm3 window(state);
    if (state.personalCount == 0) std::fprintf(stderr, "nothing listed\n");
  });
  std::printf("Donemannequin window ready, 500 bitmaps of 470 x 650: median %.1f ms (target < 300 ms)\n", median);
  return 0;
}
