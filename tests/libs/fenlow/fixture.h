// Helpers of the bank-window tests: a fresh home with the fabric bank or an
// accessory folder, generated pictures, record bytes and scripted messages.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

#include "libs/fenlow/records.h"
#include "platform/messages.h"
#include "platform/records.h"
#include "testsupport/testsupport.h"

namespace fenlow_test {

// A picture whose every pixel differs from its neighbours: pixel (x, y) is
// (seed + 13x, 7y, 11(x + y)) modulo 256.
inline QImage patternPicture(int w, int h, int seed = 0) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb((seed + 13 * x) & 255, (7 * y) & 255, (11 * (x + y)) & 255));
  return img;
}

inline QByteArray bmpBytes(const QImage& img) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  img.save(&buffer, "BMP");
  return bytes;
}

inline void writePicture(const QString& path, const QImage& img) {
  QDir().mkpath(QFileInfo(path).path());
  ASSERT_TRUE(img.save(path, "BMP")) << path.toStdString();
}

inline QByteArray int32Bytes(std::int32_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); }

inline std::int32_t int32At(const QByteArray& bytes, int offset) {
  std::int32_t v = 0;
  std::memcpy(&v, bytes.constData() + offset, 4);
  return v;
}

// The zero-terminated text at `offset`.
inline QByteArray textAt(const QByteArray& bytes, int offset) { return QByteArray(bytes.constData() + offset); }

inline QStringList items(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out.append(list->item(i)->text());
  return out;
}

inline QByteArray languageBytes(int language) { return int32Bytes(language) + QByteArray(36, '\x5A'); }

// A fresh home (HOMEPATH and HOME), scripted messages and the library's
// process-wide records back at zero, as in a newly loaded library.
class BankTest : public ::testing::Test {
 protected:
  testsupport::TempHome home;
  plat::ScriptedMessageService messages;

  void SetUp() override {
    fenlow::fabricChoice() = {};
    fenlow::accessoryChoice() = {};
    fenlow::languageRecord() = {};
  }
  void TearDown() override { plat::setWriteFaultHook({}); }

  QString path(const QString& relative) const { return home.file(relative); }
  QByteArray bytes(const QString& relative) const { return testsupport::readAll(path(relative)); }
  void write(const QString& relative, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path(relative)).path());
    testsupport::writeAll(path(relative), content);
  }
  void picture(const QString& relative, const QImage& img) { writePicture(path(relative), img); }

  QStringList shownTexts() const {
    QStringList out;
    for (const plat::MessageRequest& m : messages.shown()) out.append(m.text);
    return out;
  }
};

}  // namespace fenlow_test
