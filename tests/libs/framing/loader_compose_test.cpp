// The picture loader (by extension), the canvas composition, the overlay's
// transparent colour, the dialog filter and the sizes of creation.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>

#include "libs/framing/compose.h"
#include "libs/framing/framing.h"
#include "libs/framing/picture_loader.h"
#include "libs/framing/test_pictures.h"
#include "testsupport/testsupport.h"

namespace {

using framing::PictureFormats;
using framing_test::patternPicture;

// Checks the steps that bring a picture to the screen: loading by extension, placing it on a white
// canvas, painting an overlay on top, and working out window, canvas and drag positions. The
// loader tests write files into the fixture's temporary folder; the others need no files and
// compare results with reference pixels or numbers. The overlay test chains two steps, as
// transparentOverlay prepares the image that paintFramed then draws over the canvas.
class Loader : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(Loader, ReadsByExtensionWhatTheLibraryAllows) {
  const QImage grey = framing_test::solidPicture(40, 30, qRgb(128, 128, 128));
  grey.save(path("a.jpg"), "JPG", 95);
  grey.save(path("b.JPEG"), "JPG", 95);
  grey.save(path("c.ico"), "ICO");
  grey.save(path("d.bmp"), "BMP");
  grey.save(path("photo_jpg.bmp"), "BMP");  // a bitmap whose name merely holds "jpg"
  // These three hold filler bytes, not pictures, and are expected to be refused with a message
  // naming the file, whatever formats are allowed.
  testsupport::writeAll(path("e.emf"), QByteArray(100, 'x'));
  testsupport::writeAll(path("f.wmf"), QByteArray(100, 'x'));
  testsupport::writeAll(path("g.png"), QByteArray(100, 'x'));

  PictureFormats withJpeg;
  withJpeg.jpeg = true;
  PictureFormats withoutJpeg;

  struct Case {
    const char* file;
    // A reference, so the format sets have to outlive the table; both are locals declared before
    // it.
    const PictureFormats& formats;
    bool loads;
  };
  const Case cases[] = {
      {"a.jpg", withJpeg, true},     {"b.JPEG", withJpeg, true},    {"c.ico", withJpeg, true},
      {"d.bmp", withJpeg, true},     {"photo_jpg.bmp", withJpeg, true},
      {"a.jpg", withoutJpeg, false}, {"b.JPEG", withoutJpeg, false}, {"c.ico", withoutJpeg, true},
      {"e.emf", withJpeg, false},    {"f.wmf", withoutJpeg, false}, {"g.png", withJpeg, false},
      {"missing.jpg", withJpeg, false}, {"missing.bmp", withJpeg, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const framing::LoadedPicture got = framing::loadPicture(path(c.file), c.formats);
    EXPECT_EQ(got.ok(), c.loads) << got.message.toStdString();
    if (c.loads) {
      ASSERT_EQ(got.picture.size(), QSize(40, 30));
      // JPEG is lossy, so the grey may drift by up to 3; one tolerance serves the exact formats
      // too.
      EXPECT_NEAR(qRed(got.picture.pixel(20, 15)), 128, 3);
    } else {
      EXPECT_TRUE(got.picture.isNull());
      EXPECT_TRUE(got.message.contains(QString::fromLatin1(c.file))) << got.message.toStdString();
    }
  }
}

TEST_F(Loader, DamagedJpegAndIconGiveAMessage) {
  testsupport::writeAll(path("bad.jpg"), QByteArray::fromHex("ffd8ffe000104a464946") + QByteArray(50, '\0'));
  testsupport::writeAll(path("bad.ico"), QByteArray(40, '\x01'));
  PictureFormats f;
  f.jpeg = true;
  for (const char* name : {"bad.jpg", "bad.ico"}) {
    const framing::LoadedPicture got = framing::loadPicture(path(name), f);
    EXPECT_FALSE(got.ok()) << name;
    EXPECT_FALSE(got.message.isEmpty());
  }
}

TEST_F(Loader, AJpegDecodesOnlyTheKeptPart) {
  patternPicture(900, 700).save(path("big.jpg"), "JPG", 100);
  PictureFormats f;
  f.jpeg = true;
  const framing::LoadedPicture got = framing::loadPicture(path("big.jpg"), f, QSize(470, 650));
  ASSERT_TRUE(got.ok()) << got.message.toStdString();
  EXPECT_EQ(got.picture.size(), QSize(470, 650));
  // Red equals the column in the pattern, so about 200 shows that the picture was cut, not shrunk:
  // scaling 900 columns to 470 would bring column 383 here, with red 383 - 256 = 127.
  EXPECT_NEAR(qRed(got.picture.pixel(200, 300)), 200, 6);
}

// The composition against a pixel-by-pixel reference.
TEST(Compose, MovesThePictureOverWhite) {
  const QImage picture = patternPicture(50, 40);
  // The offsets cover partial and complete misses: at (49, 39) a single picture pixel stays
  // visible, at (-5, -7) the canvas starts with picture pixel (5, 7), and the last three leave
  // only white.
  const QPoint offsets[] = {{0, 0}, {10, 20}, {-5, -7}, {49, 39}, {60, 0}, {0, -40}, {-100, -100}};
  for (const QPoint at : offsets) {
    SCOPED_TRACE(QStringLiteral("%1,%2").arg(at.x()).arg(at.y()).toStdString());
    // The fill colour is neither white nor expected anywhere, so a pixel that composeCanvas fails
    // to repaint is caught.
    QImage canvas = framing_test::solidPicture(50, 40, qRgb(1, 2, 3));  // stale content
    framing::composeCanvas(canvas, picture, at);
    QString where;
    EXPECT_TRUE(framing_test::pixelsMatch(canvas, canvas.rect(), [&](int x, int y) {
      const QPoint src = QPoint(x, y) - at;
      return picture.rect().contains(src) ? picture.pixel(src) : qRgb(255, 255, 255);
    }, &where)) << where.toStdString();
  }
}

TEST(Compose, ResizingCutsOrExtendsWithWhite) {
  const QImage picture = patternPicture(600, 800);
  const QImage cut = framing::resizedCanvas(picture, QSize(470, 650));
  EXPECT_EQ(cut, picture.copy(0, 0, 470, 650));
  const QImage grown = framing::resizedCanvas(patternPicture(100, 50), QSize(120, 60));
  EXPECT_EQ(grown.pixel(99, 49), qRgb(99, 49, 7));
  EXPECT_EQ(grown.pixel(100, 0), qRgb(255, 255, 255));
  EXPECT_EQ(grown.pixel(0, 50), qRgb(255, 255, 255));
  // A null picture is accepted and gives a canvas that is entirely white.
  EXPECT_EQ(framing::resizedCanvas(QImage(), QSize(3, 2)), framing_test::solidPicture(3, 2, qRgb(255, 255, 255)));
}

TEST(Compose, TheOverlayLeavesOutItsBottomLeftColour) {
  // Green fills the corner (0, 9), which makes it the key colour. The two pixels set next differ
  // from it and must stay opaque.
  QImage overlay = framing_test::solidPicture(10, 10, qRgb(0, 255, 0));
  overlay.setPixel(3, 3, qRgb(200, 0, 0));
  overlay.setPixel(9, 0, qRgb(0, 0, 9));
  const QImage shown = framing::transparentOverlay(overlay);
  EXPECT_EQ(qAlpha(shown.pixel(0, 9)), 0);
  EXPECT_EQ(qAlpha(shown.pixel(5, 5)), 0);
  EXPECT_EQ(shown.pixel(3, 3), qRgb(200, 0, 0));
  EXPECT_EQ(shown.pixel(9, 0), qRgb(0, 0, 9));

  // Painted over a canvas: the canvas shows through the key colour.
  const QImage canvas = patternPicture(20, 20);
  // The image starts with undefined content, so paintFramed has to draw the canvas itself. Pixel
  // (15, 15) lies outside the 10 x 10 overlay and checks that part.
  QImage screen(20, 20, QImage::Format_RGB32);
  QPainter p(&screen);
  framing::paintFramed(p, canvas, shown, screen.rect());
  p.end();
  EXPECT_EQ(screen.pixel(5, 5), canvas.pixel(5, 5));
  EXPECT_EQ(screen.pixel(3, 3), qRgb(200, 0, 0));
  EXPECT_EQ(screen.pixel(15, 15), canvas.pixel(15, 15));
}

TEST(Compose, DialogFilterBecomesBlankSeparatedPatterns) {
  // Labels and patterns alternate between bars. A bracketed pattern list in the label is replaced,
  // not doubled; a label without one gets it added. Qt separates filters with two semicolons and
  // patterns with blanks.
  EXPECT_EQ(framing::fileDialogFilter(QStringLiteral("Tout (*.jpg;*.bmp)|*.jpg;*.bmp|Bitmaps (*.bmp)|*.bmp")),
            QStringLiteral("Tout (*.jpg *.bmp);;Bitmaps (*.bmp)"));
  EXPECT_EQ(framing::fileDialogFilter(QStringLiteral("Images|*.png;*.gif")), QStringLiteral("Images (*.png *.gif)"));
  EXPECT_EQ(framing::fileDialogFilter(QString()), QString());
}

TEST(Placement, SizesOfCreation) {
  framing::Variant screenFit;
  screenFit.windowSize = QSize(790, 727);
  screenFit.canvas = framing::CanvasRule::FitToScreen;
  framing::Variant fixed;
  fixed.windowSize = QSize(685, 727);
  fixed.canvas = framing::CanvasRule::Fixed;
  fixed.fixedCanvas = QSize(470, 650);
  struct Case {
    const framing::Variant& v;
    QSize loaded, screen, window, canvas;
  };
  // With FitToScreen the height is capped by the screen, 727 becoming 600, and the canvas equals
  // the window. The width stays 790 unless the picture is wider than the screen: 1000 against 800
  // gives 800, even though that widens the window. Fixed ignores both picture and screen.
  const Case cases[] = {
      {screenFit, {470, 650}, {800, 600}, {790, 600}, {790, 600}},
      {screenFit, {0, 0}, {800, 600}, {790, 600}, {790, 600}},
      {screenFit, {1000, 50}, {800, 600}, {800, 600}, {800, 600}},
      {screenFit, {700, 50}, {640, 480}, {640, 480}, {640, 480}},
      {screenFit, {500, 50}, {640, 480}, {790, 480}, {790, 480}},  // only a wider picture narrows the window
      {fixed, {600, 800}, {800, 600}, {685, 727}, {470, 650}},
  };
  for (const Case& c : cases) {
    const framing::Placement p = framing::placeFor(c.v, c.loaded, c.screen);
    EXPECT_EQ(p.window, c.window);
    EXPECT_EQ(p.canvas, c.canvas);
  }
}

TEST(Placement, DragPutsTheCanvasCentreUnderThePointer) {
  framing::Variant centre;
  centre.drag = framing::DragRule::CanvasCentre;
  framing::Variant fixed;
  fixed.drag = framing::DragRule::FixedCentre;
  fixed.dragCentre = QPoint(235, 325);
  EXPECT_EQ(framing::dragPosition(centre, QPoint(395, 300), QSize(790, 600)), QPoint(0, 0));
  // Halves are rounded down: 791 / 2 is 395 and 601 / 2 is 300, and the pointer at the origin
  // makes both negative.
  EXPECT_EQ(framing::dragPosition(centre, QPoint(0, 0), QSize(791, 601)), QPoint(-395, -300));
  EXPECT_EQ(framing::dragPosition(fixed, QPoint(250, 350), QSize(470, 650)), QPoint(15, 25));
  // FixedCentre subtracts dragCentre whatever the canvas size; half of 900 would have given (-215,
  // -125).
  EXPECT_EQ(framing::dragPosition(fixed, QPoint(235, 325), QSize(900, 900)), QPoint(0, 0));
}

}  // namespace
