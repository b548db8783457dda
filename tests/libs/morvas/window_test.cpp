// Morvas' framing window in-process: the fixed 470 x 650 canvas, the spin
// edits, the drag around the fixed centre, "Open" at the picture's own
// size, and the overlay that appears with the first drawing.
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include "libs/framing/window_fixture.h"
#include "libs/morvas/variant.h"
#include "platform/records.h"
#include "morvas.h"

namespace {

using framing::TForm5;
using framing_test::movedPattern;
using framing_test::pixelsMatch;

// Most tests call the button handlers directly on a window that is not shown, so no event loop or
// host process is needed. The base fixture supplies the files and the scripted messages.
class Morvas : public framing_test::FramingWindow {
 protected:
  std::unique_ptr<TForm5> open() { return std::make_unique<TForm5>(morvas::variant()); }
  QImage white(QSize s) { return framing_test::solidPicture(s.width(), s.height(), qRgb(255, 255, 255)); }
};

TEST_F(Morvas, TheWindowAsDesigned) {
  writePictures();
  auto w = open();
  EXPECT_EQ(w->pos(), QPoint(181, 3));
  // The content keeps its designed height of 727 even where the window itself is smaller.
  EXPECT_EQ(w->Content->size(), QSize(685, 727));
  // The offscreen screen is 600 high: the window keeps to it and scrolls.
  EXPECT_EQ(w->size(), QSize(685, 600));
  EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_EQ(w->Panel1->width(), 57);
  EXPECT_EQ(w->Panel1->SpeedButton1->text(), QStringLiteral("OKkk"));
  EXPECT_EQ(w->Panel1->SpeedButton1->width(), 41);
  // Label5 and trackBars are null in this variant, which carries spinEdits instead. Code shared
  // between variants has to test these pointers before using them.
  EXPECT_EQ(w->Panel1->Label5, nullptr);
  EXPECT_EQ(w->Panel1->trackBars, nullptr);
  QSpinBox* x = w->Panel1->spinEdits->CSpinEdit2;
  QSpinBox* y = w->Panel1->spinEdits->CSpinEdit1;
  EXPECT_EQ(x->minimum(), -450);
  EXPECT_EQ(x->maximum(), 450);
  EXPECT_EQ(y->minimum(), -420);
  EXPECT_EQ(y->maximum(), 420);
  EXPECT_EQ(x->singleStep(), 10);
  EXPECT_EQ(x->toolTip(), QStringLiteral("Déplacement vers la gauche ou vers la droite de l'image à transférer"));
  EXPECT_EQ(y->toolTip(), QStringLiteral("Déplacement vers le haut ou vers le bas de l'image à transférer"));
  EXPECT_EQ(w->Panel2->x(), 57);
  EXPECT_TRUE(w->Panel2->Image1->isHidden());
  // The overlay shows with the first drawing of the timer.
  EXPECT_FALSE(w->Panel2->Image2->overlayShown());
  // The timer's handler is called directly in place of waiting for it. It brings up the overlay
  // and stops the timer, so it fires once per request.
  w->Timer1Timer();
  EXPECT_TRUE(w->Panel2->Image2->overlayShown());
  EXPECT_FALSE(w->Timer1->isActive());
}

TEST_F(Morvas, OkkkWithoutAMoveWritesTheOriginal) {
  writePictures();
  auto w = open();
  w->SpeedButton1Click();
  EXPECT_EQ(written(), framing_test::patternPicture(470, 650));
}

TEST_F(Morvas, OkkkWritesInTheFolderOfTheCallEvenWhenTheCurrentOneChanged) {
  writePictures();
  auto w = open();
  // The current folder changes between opening and saving. The window must remember the folder it
  // was opened in; a relative path resolved at saving time would put temp.bmp in `elsewhere`.
  QTemporaryDir elsewhere;
  ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
  w->Panel1->spinEdits->CSpinEdit2->setValue(10);
  w->SpeedButton1Click();
  // Put back before `elsewhere` is deleted at the end of the test, which would otherwise leave the
  // process in a folder that no longer exists.
  QDir::setCurrent(home.path());
  EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("temp.bmp")));
  QString where;
  const QImage out = written();
  EXPECT_TRUE(pixelsMatch(out, out.rect(), movedPattern({10, 0}, {470, 650}), &where)) << where.toStdString();
}

TEST_F(Morvas, SpinEditsMoveThePictureAndTheOverlayStaysUntouched) {
  writePictures();
  const QByteArray overlay = testsupport::readAll(file("copy.bmp"));
  auto w = open();
  w->Panel1->spinEdits->CSpinEdit2->setValue(10);
  w->Panel1->spinEdits->CSpinEdit1->setValue(20);
  // Changing a spin edit starts the timer again, which draws the overlay back over the moved
  // picture.
  EXPECT_TRUE(w->Timer1->isActive());
  w->SpeedButton1Click();
  const QImage out = written();
  ASSERT_EQ(out.size(), QSize(470, 650));
  QString where;
  EXPECT_TRUE(pixelsMatch(out, out.rect(), movedPattern({10, 20}, {470, 650}), &where)) << where.toStdString();
  // The overlay is drawn on screen above the picture, but it must not end up in the saved canvas,
  // nor may its own file change.
  EXPECT_EQ(testsupport::readAll(file("copy.bmp")), overlay);
}

TEST_F(Morvas, TheCanvasIsCutOrExtendedTo470By650) {
  // The three sizes are larger both ways, smaller both ways, and of the right width but too high.
  // The result has the fixed size each time.
  for (const QSize size : {QSize(600, 800), QSize(300, 200), QSize(470, 900)}) {
    SCOPED_TRACE(size.width());
    writePictures(size);
    auto w = open();
    w->SpeedButton1Click();
    const QImage out = written();
    ASSERT_EQ(out.size(), QSize(470, 650));
    QString where;
    // The pattern's source size is passed along with a zero offset, so the check also covers the
    // area that a small picture such as 300 x 200 does not fill.
    EXPECT_TRUE(pixelsMatch(out, out.rect(), movedPattern({0, 0}, size), &where)) << where.toStdString();
  }
}

TEST_F(Morvas, DragPlacesThePictureAroundTheCanvasCentre) {
  writePictures();
  auto w = open();
  // The centre is (235, 325), so a release at (250, 350) places the picture at (15, 25).
  drag(w->Panel2->Image2, QPoint(0, 0), QPoint(250, 350));
  QString where;
  EXPECT_TRUE(pixelsMatch(w->pictures.canvas(), w->pictures.canvas().rect(), movedPattern({15, 25}, {470, 650}), &where))
      << where.toStdString();
  EXPECT_TRUE(w->Panel2->Image2->overlayShown());
  EXPECT_TRUE(w->Timer1->isActive());  // the release asks for the overlay again
  // Positions are absolute and not added to the previous drag. Adding would leave the picture at
  // (15, 25) after a release at the centre.
  drag(w->Panel2->Image2, QPoint(0, 0), QPoint(235, 325));  // pointer at the centre: back at the start
  EXPECT_EQ(w->pictures.canvas(), framing_test::patternPicture(470, 650));
}

TEST_F(Morvas, AnnulAfterSeveralMovesGoesBackToTheStart) {
  writePictures();
  auto w = open();
  w->Panel1->spinEdits->CSpinEdit2->setValue(-30);
  w->Panel1->spinEdits->CSpinEdit1->setValue(400);
  // Released at (10, 10), the picture goes to (10 - 235, 10 - 325) = (-225, -315), so much of it
  // leaves the canvas. The undo below still has to restore all of it, which it can do only from
  // the original picture and not from the moved canvas.
  drag(w->Panel2->Image2, QPoint(0, 0), QPoint(10, 10));
  w->Panel1->spinEdits->CSpinEdit2->setValue(450);
  w->SpeedButton2Click();
  EXPECT_EQ(w->Panel1->spinEdits->CSpinEdit2->value(), 0);
  EXPECT_EQ(w->Panel1->spinEdits->CSpinEdit1->value(), 0);
  w->SpeedButton1Click();
  EXPECT_EQ(written(), framing_test::patternPicture(470, 650));
}

TEST_F(Morvas, OpenKeepsThePicturesOwnSizeAndRefusesJpeg) {
  writePictures();
  framing_test::saveBmp(framing_test::patternPicture(600, 500), file("big.bmp"));
  framing_test::solidPicture(40, 40, qRgb(9, 9, 9)).save(file("photo.jpg"), "JPG");
  framing_test::solidPicture(32, 32, qRgb(20, 40, 60)).save(file("i.ico"), "ICO");
  auto w = open();
  // A value other than 0 makes a reset visible: the refused JPEG has to leave it at 20, while a
  // picture that opens sets it back to 0.
  w->Panel1->spinEdits->CSpinEdit2->setValue(20);
  const QImage before = w->pictures.canvas();
  // Queues the answer to the file dialog, so SpeedButton4Click() goes on with this file without a
  // user.
  messages.queueFile(file("photo.jpg"));
  w->SpeedButton4Click();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("photo.jpg")));
  EXPECT_EQ(w->pictures.canvas(), before);
  EXPECT_EQ(w->Panel1->spinEdits->CSpinEdit2->value(), 20);

  messages.queueFile(file("big.bmp"));
  w->SpeedButton4Click();
  EXPECT_EQ(messages.shown().size(), 1u);
  // An opened picture sets the canvas size itself. The fixed 470 x 650 applies to temp.bmp as read
  // at the start.
  EXPECT_EQ(w->pictures.canvas().size(), QSize(600, 500));
  EXPECT_EQ(w->Panel1->spinEdits->CSpinEdit2->value(), 0);
  // A move of the larger picture leaves no trace of it where it moved from.
  w->Panel1->spinEdits->CSpinEdit2->setValue(10);
  // A move of 10 to the right uncovers columns 0 to 9. The point (5, 480) lies in that strip and
  // inside the 500 rows, so it has to be white and not a remnant of the picture.
  EXPECT_EQ(w->pictures.canvas().pixel(5, 600 - 120), qRgb(255, 255, 255));
  w->SpeedButton1Click();
  QString where;
  const QImage out = written();
  ASSERT_EQ(out.size(), QSize(600, 500));
  EXPECT_TRUE(pixelsMatch(out, out.rect(), movedPattern({10, 0}, {600, 500}), &where)) << where.toStdString();

  messages.queueFile(file("i.ico"));
  w->SpeedButton4Click();
  EXPECT_EQ(w->pictures.canvas().size(), QSize(32, 32));
  EXPECT_EQ(w->pictures.canvas().pixel(5, 5), qRgb(20, 40, 60));
}

TEST_F(Morvas, OnlyItsOwnButtonsCloseTheWindow) {
  writePictures();
  const QByteArray original = testsupport::readAll(canvasFile());
  auto w = open();
  // Without show() the window would be invisible from the start, and the visibility checks would
  // say nothing.
  w->show();
  w->close();
  w->reject();  // Esc
  // Lets any close that was merely queued take effect before the window is found still open.
  QCoreApplication::processEvents();
  EXPECT_TRUE(w->isVisible());
  // A pending move makes the last check meaningful: SpeedButton3 closes the window and drops the
  // change, leaving the file byte for byte as it was.
  w->Panel1->spinEdits->CSpinEdit1->setValue(30);
  w->SpeedButton3Click();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(testsupport::readAll(canvasFile()), original);
}

TEST_F(Morvas, ATruncatedCanvasFileIsReportedAndKept) {
  // A good overlay is written so that the one message expected can come from the canvas alone.
  writeOverlay();
  QByteArray bytes;
  {
    framing_test::saveBmp(framing_test::patternPicture(470, 650), canvasFile());
    // The first 5000 bytes keep the start of the file but lack most of the pixel rows, so the
    // picture can be recognised as a bitmap and still not be read in full.
    bytes = testsupport::readAll(canvasFile()).left(5000);
    testsupport::writeAll(canvasFile(), bytes);
  }
  auto w = open();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("temp.bmp")));
  EXPECT_EQ(w->pictures.canvas(), white({470, 650}));
  // The white canvas is a substitute for a picture that could not be read. Saving it would destroy
  // what is left of the user's file, so this button must leave the 5000 bytes in place.
  w->SpeedButton1Click();
  EXPECT_EQ(testsupport::readAll(canvasFile()), bytes);
}

TEST_F(Morvas, AnUnreadableOverlayIsReportedAndLeftAlone) {
  framing_test::saveBmp(framing_test::patternPicture(470, 650), canvasFile());
  // The first two bytes are the bitmap signature and the other 60 are meaningless, so the file
  // looks like a bitmap until its header is read.
  const QByteArray hostile = QByteArray("BM") + QByteArray(60, '\x7f');
  testsupport::writeAll(file("copy.bmp"), hostile);
  auto w = open();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("copy.bmp")));
  // A bad overlay is left null, and the painting code has to cope with that. The canvas is
  // unaffected and can still be edited and saved.
  EXPECT_TRUE(w->pictures.overlay().isNull());
  w->Timer1Timer();  // painting without an overlay
  // grab() renders the whole window into a pixmap, which forces the paint code to run although the
  // window is not shown.
  w->grab();
  w->SpeedButton1Click();
  EXPECT_EQ(written(), framing_test::patternPicture(470, 650));
  EXPECT_EQ(testsupport::readAll(file("copy.bmp")), hostile);
}

}  // namespace

// The export itself, called in-process through the static twin.
TEST(MorvasExport, ReturnsWhenTheWindowIsLeft) { framing_test::expectExportReturnsWhenLeft(&Donecadrage); }
