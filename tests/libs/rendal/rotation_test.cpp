// Quarter turns of library photos: the pixel mappings, the question, the
// progress and the safe rewrite of the file in its own format.
#include <QBuffer>
#include <QImage>
#include <QProgressBar>

#include "import_fixture.h"
#include "libs/kit/picture_box.h"
#include "libs/rendal/pictures.h"
#include "platform/records.h"

namespace {

using rendal_test::writePicture;

// A picture whose every pixel differs from the others.
QImage numbered(int w, int h) {
  // Red and green hold the low 8 bits of x and y, blue their higher bits. For x = 639, y = 479
  // that is red 127, green 223 and blue (2 << 4) | 1 = 33. Colours stay unique while both sides
  // are at most 4096 pixels.
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4 | (y >> 8)) & 0xFF));
  return image;
}

// A left turn moves source pixel (i, j) to (j, w-1-i), a right turn to (h-1-j, i). In a 3x2
// picture, (2, 0) goes to (0, 0) on the left turn and (0, 0) goes to (1, 0) on the right one. The
// sizes include a single column and uneven sides, where swapped width and height would show at
// once.
TEST(PhotoTurns, LeftAndRightAreExactQuarterTurns) {
  for (const QSize size : {QSize(3, 2), QSize(1, 5), QSize(70, 33), QSize(640, 480)}) {
    SCOPED_TRACE(size.width());
    const QImage src = numbered(size.width(), size.height());
    const int w = src.width(), h = src.height();
    std::vector<int> columns;
    const QImage left = rendal::turnLeft(src, [&](int done) { columns.push_back(done); });
    const QImage right = rendal::turnRight(src);
    ASSERT_EQ(left.size(), QSize(h, w));
    ASSERT_EQ(right.size(), QSize(h, w));
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        ASSERT_EQ(left.pixel(j, w - 1 - i), src.pixel(i, j));
        ASSERT_EQ(right.pixel(h - 1 - j, i), src.pixel(i, j));
      }
    ASSERT_EQ(columns.size(), static_cast<std::size_t>(w)) << "one step per source column";
    EXPECT_EQ(columns.front(), 1);
    EXPECT_EQ(columns.back(), w);
    // Each turn undoes the other without loss, so the inverse is compared as a whole image rather
    // than by size.
    EXPECT_EQ(rendal::turnRight(left), src);
    EXPECT_EQ(rendal::turnLeft(right), src);
  }
  EXPECT_TRUE(rendal::turnLeft(QImage()).isNull());
}

// The extension decides the format, in either letter case: bmp and JPG are written, png is refused
// with NoFormat before a file appears. A BMP comes back pixel for pixel, whereas JPEG is lossy, so
// only its size is compared.
TEST(PhotoTurns, PicturesAreWrittenWholeOrNotAtAll) {
  testsupport::TempHome home;
  const QImage picture = numbered(40, 30);
  const QString bmp = home.file("photo.bmp");
  const QString jpg = home.file("Photo.JPG");
  EXPECT_EQ(rendal::writePicture(bmp, picture), rendal::PictureWrite::Written);
  EXPECT_EQ(rendal::readPicture(bmp), picture);
  EXPECT_EQ(rendal::writePicture(jpg, picture), rendal::PictureWrite::Written);
  EXPECT_EQ(rendal::readPicture(jpg).size(), QSize(40, 30));
  EXPECT_EQ(rendal::writePicture(home.file("photo.png"), picture), rendal::PictureWrite::NoFormat);
  EXPECT_FALSE(QFile::exists(home.file("photo.png")));

  const QByteArray before = testsupport::readAll(bmp);
  // A hook returning false makes the write fail. The old bytes must survive, and hidden files are
  // listed as well so that a leftover temporary would raise the count above the bmp and the jpg.
  plat::setWriteFaultHook([](const QString&, std::size_t) { return false; });
  EXPECT_EQ(rendal::writePicture(bmp, numbered(10, 10)), rendal::PictureWrite::Failed);
  plat::setWriteFaultHook({});
  EXPECT_EQ(testsupport::readAll(bmp), before);
  EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file is left";
  // A null image counts as a failed write and leaves the existing photo as it was.
  EXPECT_EQ(rendal::writePicture(bmp, QImage()), rendal::PictureWrite::Failed);
  EXPECT_EQ(testsupport::readAll(bmp), before);
}

// Drives the turn buttons of the import page on real files under Images/2024. A test creates its
// photos first, opens the window with one selected, then turns it with a prepared answer and
// compares the file, the preview and the messages.
class PhotoRotation : public rendal_test::ImportPage {
 protected:
  void TearDown() override {
    // The write fault hook outlives the test that sets it. Clearing it here covers a test that a
    // failed ASSERT ends before its own reset.
    plat::setWriteFaultHook({});
    rendal_test::ImportPage::TearDown();
  }
  QString photo(const QString& name) const { return path("Images/2024/" + name); }
  // The window on the library of 2024; `name` selected in ListBox1.
  std::unique_ptr<rendal::TForm1> openOn(const QString& name) {
    writeRequest(1);
    auto w = open();
    select(*w, name);
    return w;
  }
  static void select(rendal::TForm1& w, const QString& name) {
    // ASSERT in this void helper returns from the helper only; the calling test goes on after a
    // missing name.
    const auto found = w.TabSheet2->ListBox1->findItems(name, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << name.toStdString();
    w.TabSheet2->ListBox1->setCurrentItem(found.first());
    // Calls the timer's handler directly, so the window reacts to the new selection without
    // waiting for a tick.
    w.Timer1Timer();
  }
  void turn(rendal::TForm1& w, bool right, plat::Answer answer) {
    // The answer is queued before the click because `click()` runs synchronously: the question is
    // asked, and the file rewritten, before it returns.
    messages.queueAnswer(answer);
    (right ? w.TabSheet2->SpeedButton52 : w.TabSheet2->SpeedButton51)->click();
  }
};

TEST_F(PhotoRotation, TurnsRewriteTheSelectedPhotoInItsOwnFormat) {
  QDir().mkpath(path("Images/2024"));
  ASSERT_TRUE(numbered(3, 2).save(photo("petit.bmp"), "BMP"));
  ASSERT_TRUE(numbered(640, 480).save(photo("grand.bmp"), "BMP"));
  auto w = openOn("petit.bmp");
  rendal::ImportPage& page = *w->TabSheet2;
  ASSERT_TRUE(page.SpeedButton51->isEnabled());

  turn(*w, false, plat::Answer::Yes);
  // One message means the question alone; a successful turn reports nothing further.
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "Photo-> petit.bmp");
  EXPECT_TRUE(messages.shown()[0].text.startsWith(QString::fromUtf8("Etes vous sûre de vouloir faire tourner cette "
                                                                    "photo de 90° vers la gauche")));
  EXPECT_EQ(messages.shown()[0].buttons, plat::Buttons::YesNo);
  QImage turned(photo("petit.bmp"), "BMP");
  ASSERT_EQ(turned.size(), QSize(2, 3));
  // With a width of 3, the left turn sends (2, 0) to (0, 3-1-2) = (0, 0).
  EXPECT_EQ(turned.pixel(0, 0), numbered(3, 2).pixel(2, 0)) << "the former top-right pixel";
  EXPECT_EQ(page.Image2->picture().size(), QSize(2, 3)) << "the preview shows the file as stored";
  EXPECT_TRUE(page.SpeedButton51->isEnabled());
  EXPECT_TRUE(page.SpeedButton52->isEnabled());
  EXPECT_EQ(page.ListBox1->currentItem()->text(), "petit.bmp");
  EXPECT_TRUE(page.ProgressBar5->isHidden());
  // The maximum is 250 after turning a photo only 3 columns wide, so the bar's range is not the
  // number of columns.
  EXPECT_EQ(page.ProgressBar5->maximum(), 250);

  turn(*w, true, plat::Answer::Yes);
  // QImage equality also compares the pixel format, and the BMP reader may choose another one, so
  // the loaded picture is brought to the format of `numbered` first.
  EXPECT_EQ(QImage(photo("petit.bmp"), "BMP").convertToFormat(QImage::Format_RGB32), numbered(3, 2))
      << "left then right gives back the exact pixels";

  select(*w, "grand.bmp");
  turn(*w, true, plat::Answer::Yes);
  turned = QImage(photo("grand.bmp"), "BMP");
  ASSERT_EQ(turned.size(), QSize(480, 640));
  // The right turn of 640x480 takes (0, 0) to (479, 0) and the far corner (639, 479) to (0, 639).
  // Both corners lie beyond 255 on an axis, where the blue bits are needed to tell pixels apart.
  EXPECT_EQ(turned.pixel(479, 0), numbered(640, 480).pixel(0, 0));
  EXPECT_EQ(turned.pixel(0, 639), numbered(640, 480).pixel(639, 479));

  // No changes nothing.
  const QByteArray before = testsupport::readAll(photo("grand.bmp"));
  turn(*w, false, plat::Answer::No);
  EXPECT_EQ(testsupport::readAll(photo("grand.bmp")), before);
  EXPECT_TRUE(page.SpeedButton51->isEnabled());
}

TEST_F(PhotoRotation, JpegPhotosAreEncodedAgainAtQualityNinety) {
  writePicture(photo("robe.jpg"), "jpg", 64, 48, 3);
  // Decoded before the turn, which overwrites the file. The expected bytes then come from the same
  // steps, decode, turn right, encode at 90, so that another quality or a second encoding pass
  // would make them differ.
  const QImage decoded = rendal::readPicture(photo("robe.jpg"));
  auto w = openOn("robe.jpg");
  turn(*w, true, plat::Answer::Yes);
  QByteArray expected;
  QBuffer buffer(&expected);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(rendal::turnRight(decoded).save(&buffer, "JPG", 90));
  EXPECT_EQ(testsupport::readAll(photo("robe.jpg")), expected);
}

// The language is changed in the state while the window is open, so the question must pick its
// text at the moment of the click. Answering No leaves the photo unturned for the next case and
// keeps the count at one message.
TEST_F(PhotoRotation, QuestionsFollowTheLanguageWithEnglishForOthers) {
  writePicture(photo("robe.bmp"), "bmp", 8, 6, 1);
  auto w = openOn("robe.bmp");
  struct Case {
    int language;
    bool right;
    const char* title;
    const char* start;
  };
  const Case cases[] = {
      {1, false, "Photo-> robe.bmp", "Are you sure to want to make turn this photo of 90° toward the left"},
      {2, true, "Foto-> robe.bmp", "Siete sicure di volere fare girare questa foto di 90° verso la destra"},
      {7, true, "Photo-> robe.bmp", "Are you sure to want to make turn this photo of 90° toward the right"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    messages.clear();
    s.languageIndex = c.language;
    turn(*w, c.right, plat::Answer::No);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, c.title);
    EXPECT_TRUE(messages.shown()[0].text.startsWith(QString::fromUtf8(c.start))) << messages.shown()[0].text.toStdString();
  }
}

// Three ways to end without a rewrite: the write fails, the jpg cannot be decoded, and the name
// has neither format. In each the question is still asked first, and the bytes on disk must stay
// identical.
TEST_F(PhotoRotation, AFailedOrImpossibleWriteKeepsTheFile) {
  writePicture(photo("robe.bmp"), "bmp", 8, 6, 1);
  testsupport::writeAll(photo("abime.jpg"), "not a picture");
  writePicture(photo("dessin.png"), "png", 8, 6, 1);
  auto w = openOn("robe.bmp");
  const QByteArray robe = testsupport::readAll(photo("robe.bmp"));
  // Only paths ending in "robe.bmp" fail.
  plat::setWriteFaultHook([](const QString& p, std::size_t) { return !p.endsWith("robe.bmp"); });
  turn(*w, false, plat::Answer::Yes);
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_TRUE(messages.shown()[1].text.startsWith(QString::fromUtf8("L'image n'a pas pu être enregistrée")));
  EXPECT_EQ(testsupport::readAll(photo("robe.bmp")), robe);
  EXPECT_EQ(w->TabSheet2->Image2->picture().size(), QSize(8, 6)) << "the preview shows the file as it stays";
  // The trailing dot keeps the photo itself out of the filter, so only names that extend it, as a
  // temporary file's would, can match.
  EXPECT_TRUE(QDir(path("Images/2024")).entryList(QDir::Files | QDir::Hidden).filter("robe.bmp.").isEmpty());
  plat::setWriteFaultHook({});

  const QByteArray abime = testsupport::readAll(photo("abime.jpg"));
  select(*w, "abime.jpg");
  // Cleared after the selection, so that the count covers only the messages of the turn itself.
  messages.clear();
  turn(*w, false, plat::Answer::Yes);
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_TRUE(messages.shown()[1].text.startsWith(QString::fromUtf8("Cette photo ne peut pas être lue")));
  EXPECT_EQ(testsupport::readAll(photo("abime.jpg")), abime);

  // A name of neither format is not decoded and not written, silently.
  const QByteArray png = testsupport::readAll(photo("dessin.png"));
  select(*w, "dessin.png");
  messages.clear();
  turn(*w, true, plat::Answer::Yes);
  ASSERT_EQ(messages.shown().size(), 2u) << "the question, then the preview's format message";
  EXPECT_TRUE(messages.shown()[1].text.startsWith("Ce format"));
  EXPECT_EQ(testsupport::readAll(photo("dessin.png")), png);
  // The buttons must come back even when nothing was written, or the user could not turn the next
  // photo.
  EXPECT_TRUE(w->TabSheet2->SpeedButton52->isEnabled());
}

}  // namespace
