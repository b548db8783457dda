// Morvik's framing window in-process: creation fitted to the (offscreen,
// 800 x 600) screen, the track bars, the drag, "Annul", "Open", "OK" and
// "Retour", and what bad input does.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "libs/framing/window_fixture.h"
#include "libs/morvik/variant.h"
#include "platform/records.h"
#include "morvik.h"

namespace {

using framing::TForm5;
using framing_test::movedPattern;
using framing_test::pixelsMatch;

// Fixture for the window tests. Each test puts its files on disk first and then calls open(),
// because the sizes, overlay and load errors checked right after construction already come from
// those files. Button handlers are called directly, file dialogs are answered from the queue in
// `messages`, and results are read from the window's pictures or from the file that "OK" writes.
class Morvik : public framing_test::FramingWindow {
 protected:
  // A new window on each call, owned by the test. It is not shown, so tests that check visibility
  // call show() themselves.
  std::unique_ptr<TForm5> open() { return std::make_unique<TForm5>(morvik::variant()); }
};

TEST_F(Morvik, CreationFitsTheCanvasToTheWindowAndTheScreen) {
  // The sizes and position below follow from this screen size, so the test stops here on any other
  // screen.
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 600));
  writePictures();
  auto w = open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Fenêtre de Cadrage de l'image de transfert"));
  EXPECT_EQ(w->size(), QSize(790, 600));
  // (800 - 790) / 2 = 5 across, (600 - 600) / 2 = 0 down.
  EXPECT_EQ(w->pos(), QPoint(5, 0));  // centred
  EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_EQ(w->Panel1->Label5->text(), QStringLiteral("470"));
  EXPECT_EQ(w->Panel1->Label6->text(), QStringLiteral("650"));
  // The ranges are the picture's own size, not the canvas's: the vertical bar reaches 650 although
  // the canvas is 600 high.
  EXPECT_EQ(w->Panel1->trackBars->TrackBar1->maximum(), 470);
  EXPECT_EQ(w->Panel1->trackBars->TrackBar2->maximum(), 650);
  EXPECT_EQ(w->Panel1->trackBars->TrackBar1->singleStep(), 10);
  EXPECT_EQ(w->Panel1->trackBars->TrackBar2->orientation(), Qt::Vertical);
  EXPECT_EQ(w->Panel1->SpeedButton1->text(), QStringLiteral("OK"));
  EXPECT_EQ(w->Panel1->width(), 120);
  EXPECT_EQ(w->Panel2->x(), 120);  // the overlay's origin on the window
  EXPECT_EQ(w->pictures.canvas().size(), QSize(790, 600));
  // The loaded picture keeps its full height here, 50 rows more than the canvas can show.
  EXPECT_EQ(w->pictures.loaded().size(), QSize(470, 650));
  EXPECT_EQ(w->Panel2->Image2->size(), QSize(790, 600));
  // isHidden() rather than isVisible(): the window has not been shown, so isVisible() would be
  // false for any child.
  EXPECT_FALSE(w->Panel2->Image1->isHidden());
  EXPECT_EQ(w->pictures.overlay().size(), QSize(100, 100));
  EXPECT_TRUE(w->Timer1->isActive());
  EXPECT_EQ(w->Timer1->interval(), 100);
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(Morvik, OkSavesTheCanvasAtTheWindowAndScreenSize) {
  writePictures();
  auto w = open();
  w->SpeedButton1Click();
  const QImage out = written();
  // The pixel checks below need this size, hence the ASSERT.
  ASSERT_EQ(out.size(), QSize(790, 600));
  QString where;
  EXPECT_TRUE(pixelsMatch(out, out.rect(), movedPattern(QPoint(0, 0), QSize(470, 650)), &where)) << where.toStdString();
  // The picture fills columns 0 to 469, so 470 is the first column beyond it and must be white.
  EXPECT_EQ(out.pixel(470, 0), qRgb(255, 255, 255));
}

TEST_F(Morvik, TrackBarsDragAndAnnulPlaceThePicture) {
  writePictures();
  // Taken before the window opens, to show at the end that saving leaves the overlay file alone.
  const QByteArray overlayBytes = testsupport::readAll(file("copy.bmp"));
  auto w = open();
  QSlider* x = w->Panel1->trackBars->TrackBar1;
  QSlider* y = w->Panel1->trackBars->TrackBar2;
  x->setValue(10);
  y->setValue(20);
  QString where;
  // The picture's corner lands on (10, 20). Its bottom edge would be at 20 + 650 = 670, so the
  // canvas cuts it at 600.
  EXPECT_TRUE(pixelsMatch(w->pictures.canvas(), w->pictures.canvas().rect(), movedPattern({10, 20}, {470, 650}), &where))
      << where.toStdString();
  EXPECT_TRUE(w->Timer1->isActive());

  // A drag over the overlay control: the canvas centre follows the pointer.
  drag(w->Panel2->Image1, QPoint(1, 1), QPoint(395 + 30, 300 - 40));
  // The canvas centre is (395, 300) and the pointer ends at (425, 260), so the offset is (30,
  // -40). It replaces the bars' (10, 20) and is not added to it.
  EXPECT_TRUE(pixelsMatch(w->pictures.canvas(), w->pictures.canvas().rect(), movedPattern({30, -40}, {470, 650}), &where))
      << where.toStdString();
  // Moving without the button does nothing.
  hover(w->Panel2->Image2, QPoint(5, 5));
  // With the offset still (30, -40), this spot shows the picture's pixel (0, 40). Had the hover
  // counted as a drag to (5, 5), the offset would be (-390, -295).
  EXPECT_EQ(w->pictures.canvas().pixel(30, 0), qRgb(0, 40, 7));

  w->SpeedButton2Click();  // "Annul"
  EXPECT_EQ(x->value(), 0);
  EXPECT_EQ(y->value(), 0);
  // Saving after "Annul" shows that the picture itself went back to the corner, not only the two
  // bars.
  w->SpeedButton1Click();
  const QImage out = written();
  EXPECT_TRUE(pixelsMatch(out, out.rect(), movedPattern({0, 0}, {470, 650}), &where)) << where.toStdString();
  EXPECT_EQ(testsupport::readAll(file("copy.bmp")), overlayBytes);
}

TEST_F(Morvik, WithoutPicturesTheSizesAreZeroAndNothingIsOverlaid) {
  auto w = open();
  EXPECT_EQ(w->Panel1->Label5->text(), QStringLiteral("0"));
  EXPECT_EQ(w->Panel1->Label6->text(), QStringLiteral("0"));
  EXPECT_EQ(w->Panel1->trackBars->TrackBar1->maximum(), 0);
  EXPECT_EQ(w->Panel1->trackBars->TrackBar2->maximum(), 0);
  EXPECT_TRUE(w->pictures.overlay().isNull());
  EXPECT_TRUE(messages.shown().empty());
  w->SpeedButton1Click();
  // Without a canvas file "OK" still writes one: a white picture of the window's canvas size.
  EXPECT_EQ(written(), framing_test::solidPicture(790, 600, qRgb(255, 255, 255)));
}

TEST_F(Morvik, OpenReadsBitmapsJpegAndIconsCutToTheCanvas) {
  writePictures();
  // Larger than the 790 x 600 canvas both ways, so opening it has to cut. One flat colour is
  // enough, as only sizes are checked for it.
  const QImage grey = framing_test::solidPicture(900, 700, qRgb(128, 128, 128));
  grey.save(file("a.jpg"), "JPG", 100);
  grey.save(file("b.jpeg"), "JPG", 100);
  framing_test::solidPicture(32, 32, qRgb(128, 128, 128)).save(file("c.ico"), "ICO");
  // "JPG" stands in the name but not as the extension: the file must still be read as a bitmap.
  framing_test::saveBmp(framing_test::patternPicture(300, 200), file("scan_JPG.bmp"));
  auto w = open();
  // The patterned bitmap comes last because the pixel check after the loop looks at whatever was
  // opened last.
  for (const char* name : {"a.jpg", "b.jpeg", "c.ico", "scan_JPG.bmp"}) {
    SCOPED_TRACE(name);
    // Moved off zero before each opening, so that the return to 0 below is a real change.
    w->Panel1->trackBars->TrackBar1->setValue(50);
    messages.queueFile(file(QString::fromLatin1(name)));
    w->SpeedButton4Click();
    EXPECT_TRUE(messages.shown().empty()) << (messages.shown().empty() ? "" : messages.shown()[0].text.toStdString());
    EXPECT_EQ(w->pictures.canvas().size(), QSize(790, 600));
    // An opened picture is brought to the canvas size, whether larger (900 x 700) or smaller (32 x
    // 32). The one loaded at creation kept its own 470 x 650.
    EXPECT_EQ(w->pictures.loaded().size(), QSize(790, 600));
    EXPECT_EQ(w->Panel1->trackBars->TrackBar1->value(), 0);
    EXPECT_EQ(w->Panel1->trackBars->TrackBar1->maximum(), 470);  // the maxima of creation stay
    EXPECT_EQ(w->Panel1->Label5->text(), QStringLiteral("470"));
  }
  // The last one, a bitmap, at its place and white beyond.
  QString where;
  EXPECT_TRUE(pixelsMatch(w->pictures.canvas(), w->pictures.canvas().rect(), movedPattern({0, 0}, {300, 200}), &where))
      << where.toStdString();
  ASSERT_EQ(messages.fileRequests().size(), 4u);
  EXPECT_EQ(messages.fileRequests()[0].filter,
            QStringLiteral("Tout (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;Fichier image JPEG (*.jpg);;"
                           "Fichier image JPEG (*.jpeg);;Bitmaps (*.bmp);;Icônes (*.ico);;"
                           "MétaFichiers améliorés (*.emf);;MetaFichiers (*.wmf)"));
}

TEST_F(Morvik, AFailedOpenKeepsTheCanvasShown) {
  writePictures();
  testsupport::writeAll(file("m.emf"), QByteArray(64, 'x'));
  // Starts with a bitmap's signature but is only 32 bytes long, too short for a bitmap's headers.
  // "gone.jpg" in the loop is never created, which adds the missing-file case.
  testsupport::writeAll(file("broken.bmp"), QByteArray("BM") + QByteArray(30, '\xff'));
  auto w = open();
  // A failed opening must not reset the bar as a successful one does, so it starts away from 0.
  w->Panel1->trackBars->TrackBar1->setValue(10);
  const QImage before = w->pictures.canvas();
  for (const char* name : {"m.emf", "broken.bmp", "gone.jpg"}) {
    SCOPED_TRACE(name);
    // Cleared on each round, so that the count of one below belongs to this file alone.
    messages.clear();
    messages.queueFile(file(QString::fromLatin1(name)));
    w->SpeedButton4Click();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains(QString::fromLatin1(name)));
    EXPECT_EQ(w->pictures.canvas(), before);
    EXPECT_EQ(w->Panel1->trackBars->TrackBar1->value(), 10);
  }
  messages.clear();
  w->SpeedButton4Click();  // cancelled
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(w->pictures.canvas(), before);
}

TEST_F(Morvik, AFailedSaveSaysSoAndKeepsTheFileAndTheWindow) {
  writePictures();
  const QByteArray original = testsupport::readAll(canvasFile());
  auto w = open();
  // Shown so that isVisible() below can tell a window that stayed open from one that closed.
  w->show();
  w->Panel1->trackBars->TrackBar1->setValue(10);
  // True lets a write go on. The save may therefore begin but is refused once bytes have been
  // written, the case where a partial file could be left.
  plat::setWriteFaultHook([](const QString&, std::size_t written) { return written == 0; });
  w->SpeedButton1Click();
  // Removed before the assertions, since an ASSERT leaves the test at once and the second "OK"
  // needs working writes.
  plat::setWriteFaultHook(nullptr);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("temp.bmp")));
  EXPECT_EQ(testsupport::readAll(canvasFile()), original);
  EXPECT_TRUE(w->isVisible());
  // The two files are the canvas and the overlay.
  EXPECT_EQ(QDir(home.path()).entryList(QDir::Files).size(), 2);  // no temporary file left
  // The same window can try again, and closes only once the save succeeds.
  w->SpeedButton1Click();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(written().size(), QSize(790, 600));
}

TEST_F(Morvik, AnUnreadableCanvasFileIsReportedAndNotOverwritten) {
  // Only the overlay is valid, so the single message expected below can come only from the canvas
  // file.
  writeOverlay();
  const QByteArray hostile = QByteArray::fromHex("424d") + QByteArray(12, '\0') + QByteArray::fromHex("28000000") +
                             QByteArray::fromHex("ffffff7f") + QByteArray::fromHex("ffffff7f") + QByteArray(40, '\0');
  testsupport::writeAll(canvasFile(), hostile);
  auto w = open();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("temp.bmp")));
  EXPECT_EQ(w->Panel1->Label5->text(), QStringLiteral("0"));
  // No picture was loaded, so "OK" must leave the unreadable file byte for byte as it was, unlike
  // the case with no file at all, where a white canvas is written.
  w->SpeedButton1Click();
  EXPECT_EQ(testsupport::readAll(canvasFile()), hostile);

  // A picture opened afterwards is what "OK" then writes.
  framing_test::saveBmp(framing_test::patternPicture(50, 50), file("new.bmp"));
  auto again = open();
  messages.queueFile(file("new.bmp"));
  again->SpeedButton4Click();
  again->SpeedButton1Click();
  // Opening a good picture lifts the refusal: the file that could not be read is now replaced.
  EXPECT_EQ(written().size(), QSize(790, 600));
}

TEST_F(Morvik, RetourAndTheCloseBoxWriteNothing) {
  writePictures();
  const QByteArray original = testsupport::readAll(canvasFile());
  auto w = open();
  w->show();
  // Moves the picture, so there is a change that leaving the window must discard.
  w->Panel1->trackBars->TrackBar1->setValue(40);
  w->SpeedButton3Click();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(testsupport::readAll(canvasFile()), original);

  auto other = open();
  other->show();
  other->Panel1->trackBars->TrackBar2->setValue(40);
  other->close();  // the window manager's close: closes, as with title-bar buttons it should
  // Lets events still queued by the close run before the window and the file are checked.
  QCoreApplication::processEvents();
  EXPECT_FALSE(other->isVisible());
  EXPECT_EQ(testsupport::readAll(canvasFile()), original);
}

}  // namespace

// The export itself, called in-process through the static twin.
TEST(MorvikExport, ReturnsWhenTheWindowIsLeft) { framing_test::expectExportReturnsWhenLeft(&Donecadrage); }
