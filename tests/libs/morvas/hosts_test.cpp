// Morvas as outside programs use it: loaded by path into a fresh process,
// its window operated by the scripted driver.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "libs/framing/hosts_support.h"
#include "libs/framing/test_pictures.h"
#include "testsupport/testsupport.h"

namespace {

using framing_test::movedPattern;
using framing_test::pixelsMatch;
using rendal_test::HostRun;

// TALVEN_LIB_DIR, when set and not empty, selects the folder of the library under test; otherwise
// the path compiled into the test is used.
QString morvasPath() {
  const QString dir = qEnvironmentVariable("TALVEN_LIB_DIR");
  return dir.isEmpty() ? QStringLiteral(TALVEN_MORVAS_LIB) : dir + QStringLiteral("/libMorvas.so");
}

class MorvasHosts : public ::testing::Test {
 protected:
  QTemporaryDir work;
  QTemporaryDir scratch;

  // The default size equals the fixed canvas, so nothing is cut or extended unless a test asks for
  // it. The second picture is the overlay, a white square.
  void writePictures(QSize canvas = QSize(470, 650)) {
    framing_test::saveBmp(framing_test::patternPicture(canvas.width(), canvas.height()), work.filePath("temp.bmp"));
    framing_test::saveBmp(framing_test::solidPicture(100, 100, qRgb(255, 255, 255)), work.filePath("copy.bmp"));
  }
  // The screen size is a parameter because the window's height depends on it: 727 on a 1920x1080
  // screen, but 600 on an 800x600 one.
  HostRun run(const char* screen, const QString& host, const QString& script) {
    return framing_test::runHostOnScreen(screen, host,
                                         {"--lib", morvasPath(), "--work", work.path(), "--driver",
                                          TALVEN_TEST_DRIVER, "--export", "Donecadrage"},
                                         script, scratch.filePath("driver.log"));
  }
  QImage written() const { return framing_test::readBack(work.filePath("temp.bmp")); }
};

TEST_F(MorvasHosts, TheWindowAtItsDesignedPlaceWithoutTitleBarButtons) {
  writePictures();
  // The geometry is dumped a second time after the close request and the Escape key. That line can
  // be logged only if the window is still there; SpeedButton3 then ends it. Spin edits are dumped
  // as value/minimum/maximum.
  const HostRun r = run("1920x1080", TALVEN_CHOST,
                        "dump:title,geometry,closebox,SpeedButton1,CSpinEdit2,CSpinEdit1;close;key:Escape;"
                        "dump:geometry;click:SpeedButton3");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QStringList expected{"title=Fenêtre de Cadrage de l'image de transfert",
                             "geometry=181,3,685,727",
                             "closebox=0",
                             "SpeedButton1=OKkk",
                             "CSpinEdit2=0/-450/450",
                             "CSpinEdit1=0/-420/420",
                             "geometry=181,3,685,727"};  // the close request and Esc left it open
  EXPECT_EQ(r.log, expected);
}

TEST_F(MorvasHosts, SpinEditsThenOkkkWriteTheMovedCanvas) {
  writePictures();
  // Taken before the run so that the last check can show that saving leaves the overlay file
  // alone, byte for byte.
  const QByteArray overlay = testsupport::readAll(work.filePath("copy.bmp"));
  // CSpinEdit2 moves horizontally and CSpinEdit1 vertically, so the numbering is the reverse of x,
  // y and the expected offset is {10, 20}.
  const HostRun r = run("800x600", TALVEN_CHOST, "set:CSpinEdit2:10;set:CSpinEdit1:20;click:SpeedButton1");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains("called 1"));
  const QImage out = written();
  ASSERT_EQ(out.size(), QSize(470, 650));
  QString where;
  EXPECT_TRUE(pixelsMatch(out, out.rect(), movedPattern({10, 20}, {470, 650}), &where)) << where.toStdString();
  EXPECT_EQ(testsupport::readAll(work.filePath("copy.bmp")), overlay);
}

TEST_F(MorvasHosts, ALargerCanvasIsCutToItsTopLeft) {
  // Both sides exceed the canvas. Without a move, the saved picture is the top left 470 x 650 part
  // at its original scale, not a reduced copy.
  writePictures(QSize(600, 800));
  const HostRun r = run("800x600", TALVEN_CHOST, "click:SpeedButton1");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(written(), framing_test::patternPicture(600, 800).copy(0, 0, 470, 650));
}

TEST_F(MorvasHosts, RetourLeavesTheCanvasByteIdentical) {
  writePictures();
  const QByteArray canvas = testsupport::readAll(work.filePath("temp.bmp"));
  // A move is made first, so the test shows that leaving by SpeedButton3 discards pending changes.
  // Comparing bytes and not pixels also catches a file rewritten with the same picture.
  const HostRun r = run("800x600", TALVEN_CHOST, "set:CSpinEdit2:40;click:SpeedButton3");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(testsupport::readAll(work.filePath("temp.bmp")), canvas);
}

TEST_F(MorvasHosts, QtHostDragThenAnnulAfterMoves) {
  writePictures();
  // The offset is measured from the canvas centre, 470 / 2 = 235 and 650 / 2 = 325, to the release
  // point: 250 - 235 = 15 and 350 - 325 = 25. The press point does not enter into it.
  HostRun r = run("800x600", TALVEN_QTHOST, "drag:Image2:0,0:250,350;click:SpeedButton1");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains("same-app=1"));
  EXPECT_TRUE(r.out.contains("loop-alive"));
  QString where;
  QImage out = written();
  EXPECT_TRUE(pixelsMatch(out, out.rect(), movedPattern({15, 25}, {470, 650}), &where)) << where.toStdString();

  // The first run has overwritten temp.bmp with the moved picture, so fresh files are needed
  // before the second.
  writePictures();
  // Spin edits and a drag are mixed before SpeedButton2, which must undo them together: both
  // values return to 0 and the picture saved afterwards is the original.
  r = run("800x600", TALVEN_QTHOST,
          "set:CSpinEdit2:100;drag:Image2:0,0:10,10;set:CSpinEdit1:-50;click:SpeedButton2;"
          "dump:CSpinEdit2,CSpinEdit1;click:SpeedButton1");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.value("CSpinEdit2"), QStringLiteral("0/-450/450"));
  EXPECT_EQ(r.value("CSpinEdit1"), QStringLiteral("0/-420/420"));
  EXPECT_EQ(written(), framing_test::patternPicture(470, 650));
}

}  // namespace
