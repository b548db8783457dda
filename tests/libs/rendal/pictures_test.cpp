/*
 * Exercises the two picture functions on files in a temporary folder: enregistrer_image writes the
 * pixmap of a label to a path, and afficher_image loads a path into a label. Results are judged by
 * picture size, so each test picks sizes that tell its pictures apart. Failed writes are provoked
 * with a hook that is set just before a save and taken away right after it.
 */
#include <QLabel>
#include <QPixmap>

#include "fixture.h"
#include "platform/records.h"
#include "rendal.h"

namespace {

// A failed load leaves a null image of size 0x0, so the size checks of the callers also catch a
// missing or unreadable file.
QImage readBack(const QString& path, const char* format) {
  QImage img;
  img.load(path, format);
  return img;
}

// "jpg" anywhere in the lower-cased file name selects JPG, even in jpg_scan.bmp. The folder does
// not count: jpg/dress.bmp is a BMP. photo.jpeg does not contain "jpg", so nothing is written for
// it.
TEST(RendalPictures, FormatFollowsTheLowerCaseFileName) {
  testsupport::TempHome home;
  QDir(home.path()).mkpath("jpg");
  QImage source(40, 30, QImage::Format_RGB32);
  source.fill(Qt::blue);
  QLabel control;
  control.setPixmap(QPixmap::fromImage(source));

  struct Case {
    const char* file;
    const char* format;  // what the file holds afterwards, or nullptr for no file
  };
  const Case cases[] = {
      {"Robe.JPG", "JPG"},
      {"jpg_scan.bmp", "JPG"},
      {"dress.bmp", "BMP"},
      {"jpg/dress.bmp", "BMP"},
      {"photo.jpeg", nullptr},
      {"photo.png", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const QString path = home.file(c.file);
    enregistrer_image(path.toUtf8().constData(), &control);
    if (!c.format) {
      EXPECT_FALSE(QFile::exists(path));
      continue;
    }
    const QImage written = readBack(path, c.format);
    EXPECT_EQ(written.size(), QSize(40, 30)) << "written as " << c.format;

    // A fresh label has no picture, so the size seen can only come from the file just written.
    QLabel shown;
    afficher_image(path.toUtf8().constData(), &shown, 0);
    EXPECT_EQ(shown.pixmap().size(), QSize(40, 30));
  }
}

TEST(RendalPictures, LoadingKeepsThePictureSizeAndIgnoresBadInput) {
  testsupport::TempHome home;
  QImage big(640, 480, QImage::Format_RGB32);
  big.fill(Qt::green);
  ASSERT_TRUE(big.save(home.file("big.jpg"), "JPG"));
  QLabel control;
  afficher_image(home.file("big.jpg").toUtf8().constData(), &control, 7);
  EXPECT_EQ(control.pixmap().size(), QSize(640, 480));

  // The label still holds the 640x480 picture from the load above, which is what the next two
  // failures must leave in place.
  testsupport::writeAll(home.file("broken.jpg"), "not a picture");
  afficher_image(home.file("broken.jpg").toUtf8().constData(), &control, 0);
  EXPECT_EQ(control.pixmap().size(), QSize(640, 480)) << "an unreadable file leaves the control unchanged";
  afficher_image(home.file("missing.bmp").toUtf8().constData(), &control, 0);
  EXPECT_EQ(control.pixmap().size(), QSize(640, 480));
  // A null path or a null control is accepted and does nothing; saving from a null control creates
  // no file.
  afficher_image(nullptr, &control, 0);
  afficher_image(home.file("big.jpg").toUtf8().constData(), nullptr, 0);
  enregistrer_image(home.file("x.jpg").toUtf8().constData(), nullptr);
  EXPECT_FALSE(QFile::exists(home.file("x.jpg")));
}

TEST(RendalPictures, SavingOverAFileReplacesItOnlyWhenWrittenWhole) {
  testsupport::TempHome home;
  plat::ScriptedMessageService messages;
  QImage first(40, 30, QImage::Format_RGB32);
  first.fill(Qt::red);
  QLabel control;
  control.setPixmap(QPixmap::fromImage(first));
  for (const char* file : {"robe.jpg", "robe.bmp"}) {
    SCOPED_TRACE(file);
    const QString path = home.file(file);
    enregistrer_image(path.toUtf8().constData(), &control);
    const QByteArray before = testsupport::readAll(path);
    ASSERT_FALSE(before.isEmpty());

    // 20x10 against the first picture's 40x30: the size read back tells which of the two the file
    // holds.
    QImage second(20, 10, QImage::Format_RGB32);
    second.fill(Qt::green);
    QLabel other;
    other.setPixmap(QPixmap::fromImage(second));
    // While this hook is set the save must fail, keep the old bytes and report once, naming the
    // path. The empty hook afterwards lets the next save through.
    plat::setWriteFaultHook([](const QString&, std::size_t written) { return written == 0; });
    enregistrer_image(path.toUtf8().constData(), &other);
    plat::setWriteFaultHook({});
    EXPECT_EQ(testsupport::readAll(path), before) << "the former content stays";
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains(path)) << messages.shown()[0].text.toStdString();
    // The count must start from zero again, for the successful save below and for the second file
    // of the loop.
    messages.clear();

    enregistrer_image(path.toUtf8().constData(), &other);
    EXPECT_EQ(readBack(path, QString(file).endsWith("jpg") ? "JPG" : "BMP").size(), QSize(20, 10));
    EXPECT_TRUE(messages.shown().empty());
  }
  // Just robe.jpg and robe.bmp may remain. Hidden files are counted too, so a leftover whose name
  // starts with a dot would show.
  EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file is left";
}

}  // namespace
