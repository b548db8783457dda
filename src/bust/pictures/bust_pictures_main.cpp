// Writes the six bust thumbnails into the folder given as the argument (the
// "Buste" folder beside the program): front, back and profile, with and
// without arms, drawn from the bust views.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "bust/bust_project.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: bust_pictures <folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "bust_pictures: cannot create %s\n", argv[1]);
    return 1;
  }
  using talven::BustSide;
  for (BustSide side : {BustSide::Front, BustSide::Back, BustSide::Profile}) {
    for (bool arms : {false, true}) {
      const QString name = talven::BustPictureFileName(side, arms);
      const QString tmp = QDir(folder).filePath(name + QStringLiteral(".tmp"));
      const QString path = QDir(folder).filePath(name);
      if (!talven::RenderBustPicture(side, arms).save(tmp, "JPG", 90)) {
        std::fprintf(stderr, "bust_pictures: cannot write %s\n", qPrintable(tmp));
        return 1;
      }
      QFile::remove(path);
      if (!QFile::rename(tmp, path)) {
        std::fprintf(stderr, "bust_pictures: cannot write %s\n", qPrintable(path));
        return 1;
      }
    }
  }
  return 0;
}
