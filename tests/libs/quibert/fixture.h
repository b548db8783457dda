// Helpers of the mannequin-bank tests: a work folder holding a bank of
// small bitmaps, the language record, scripted messages and the window.
#pragma once

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include "libs/quibert/form3.h"
#include "libs/quibert/records.h"
#include "platform/messages.h"
#include "platform/records.h"
#include "testsupport/testsupport.h"

namespace quibert_test {

inline QByteArray int32Bytes(int v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); }

// A picture whose every pixel differs from its neighbours, so a copy that
// loses or moves pixels shows.
inline QImage patterned(int width, int height, int seed = 0) {
  QImage img(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) img.setPixel(x, y, qRgb((x * 23 + seed) & 255, (y * 11 + seed * 3) & 255, (x * y + seed) & 255));
  return img;
}

inline void savePicture(const QString& path, const QImage& img, const char* format = "BMP") {
  QDir().mkpath(QFileInfo(path).path());
  ASSERT_TRUE(img.save(path, format)) << path.toStdString();
}

inline bool samePixels(const QImage& a, const QImage& b) {
  return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

class BankFolder : public ::testing::Test {
 protected:
  testsupport::TempHome home;
  plat::ScriptedMessageService messages;
  quibert::State s;

  void TearDown() override { plat::setWriteFaultHook({}); }

  QString path(const QString& rel) const { return home.file(rel); }
  QString bank(const QString& name) const { return home.file("Mannequins/" + name); }
  // Bitmaps of `width` x `height` in "Mannequins", each with its own pixels.
  void pictures(const QStringList& names, int width = 10, int height = 20) {
    int seed = 1;
    for (const QString& n : names) savePicture(bank(n), patterned(width, height, seed++));
  }
  void writeLanguage(int language) {
    testsupport::writeAll(path("pstat7.000"), int32Bytes(language) + QByteArray(36, '\0'));
  }
  std::unique_ptr<quibert::TForm3> open() {
    QDir::setCurrent(home.path());
    return std::make_unique<quibert::TForm3>(s);
  }
  QStringList texts() const {
    QStringList out;
    for (const auto& m : messages.shown()) out.append(m.text);
    return out;
  }
  QStringList bankFiles() const { return QDir(home.file("Mannequins")).entryList(QDir::Files, QDir::Name); }
};

// Picks a type in the bank's type filter as the user does.
inline void chooseType(quibert::TForm3& w, int entry) {
  w.Bank->ComboBox3->setCurrentIndex(entry);
  emit w.Bank->ComboBox3->activated(entry);
}

}  // namespace quibert_test
