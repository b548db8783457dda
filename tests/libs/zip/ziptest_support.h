// Shared helpers of the ZIP tests.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <ostream>

#include "testsupport/testsupport.h"

// Readable strings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace ziptest {

// Writes `bytes` to `path`, making its folder first.
inline void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  testsupport::writeAll(path, bytes);
}

inline QByteArray readFile(const QString& path) { return testsupport::readAll(path); }

// A picture with some detail, `width` x `height`, saved in `format` ("jpg",
// "bmp"); `seed` varies the content.
inline void writePicture(const QString& path, const char* format, int width, int height, int seed = 1) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, qRgb((x * 4 + seed * 31) & 0xFF, (y * 5 + seed * 17) & 0xFF, ((x ^ y) * 3) & 0xFF));
  image.save(path, format, 95);
}

// The same, 64 x 48.
inline void writePicture(const QString& path, const char* format, int seed = 1) {
  writePicture(path, format, 64, 48, seed);
}

// Runs a tool by argument list; returns its exit code, -1 when it did not run.
inline int run(const QString& program, const QStringList& args, const QString& folder = QString(),
               QByteArray* output = nullptr) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  if (!folder.isEmpty()) p.setWorkingDirectory(folder);
  p.start(program, args);
  if (!p.waitForStarted(10000) || !p.waitForFinished(60000)) return -1;
  if (output) *output = p.readAll();
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

inline QString tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

}  // namespace ziptest
