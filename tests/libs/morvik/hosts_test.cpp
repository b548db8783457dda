// Morvik as outside programs use it: loaded by path into a fresh process,
// its window operated by the scripted driver; and both framing libraries
// side by side in one process.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "libs/framing/test_pictures.h"
#include "libs/framing/hosts_support.h"
#include "testsupport/testsupport.h"

namespace {

using framing_test::movedPattern;
using framing_test::pixelsMatch;
using rendal_test::HostRun;

// Builds the file name from the library's name, so "Morvik" becomes libMorvik.so in the folder
// given by TALVEN_LIB_DIR. The fallback, a path fixed at build time, is used when that variable is
// unset or empty.
QString libraryPath(const char* name, const char* fallback) {
  const QString dir = qEnvironmentVariable("TALVEN_LIB_DIR");
  return dir.isEmpty() ? QString::fromLatin1(fallback) : dir + QStringLiteral("/lib%1.so").arg(QLatin1String(name));
}
QString morvikPath() { return libraryPath("Morvik", TALVEN_MORVIK_LIB); }
QString morvasPath() { return libraryPath("Morvas", TALVEN_MORVAS_LIB); }

class MorvikHosts : public ::testing::Test {
 protected:
  QTemporaryDir work;
  QTemporaryDir scratch;

  // Both files are written anew for each test, since a run that saves replaces temp.bmp.
  void SetUp() override {
    framing_test::saveBmp(framing_test::patternPicture(470, 650), work.filePath("temp.bmp"));
    framing_test::saveBmp(framing_test::solidPicture(100, 100, qRgb(255, 255, 255)), work.filePath("copy.bmp"));
  }
  // `extra` is appended to the host's own options; one test uses it to load a second library into
  // the same process.
  HostRun runC(const QStringList& extra, const QString& script) {
    return framing_test::runHostOnScreen("800x600", TALVEN_CHOST,
                                QStringList{"--lib", morvikPath(), "--work", work.path(), "--driver",
                                            TALVEN_TEST_DRIVER, "--export", "Donecadrage"} + extra,
                                script, scratch.filePath("driver.log"));
  }
};

TEST_F(MorvikHosts, BothLibrariesExportOnlyDonecadrage) {
  for (const QString& lib : {morvikPath(), morvasPath()}) {
    QProcess nm;
    nm.start("nm", {"-D", "--defined-only", lib});
    ASSERT_TRUE(nm.waitForFinished(20000));
    QStringList names;
    // The symbol name is the last space-separated field of each line, after the address and the
    // type.
    for (const QString& line : QString::fromUtf8(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
      names.append(line.section(' ', -1));
    // The whole list is compared, so an additional exported symbol fails the test just as a
    // missing one does. The two libraries can be loaded together, which makes stray exports a
    // possible source of clashes.
    EXPECT_EQ(names, QStringList{"Donecadrage"}) << lib.toStdString();
  }
}

TEST_F(MorvikHosts, PlainCHostSavesTheCanvasFittedToTheScreen) {
  // The track bars go to 10 and 20 and back to 0. The saved picture must equal an unmoved one,
  // which shows that a position is absolute and that intermediate moves leave no trace.
  const HostRun r = runC({}, "dump:title,geometry,closebox,Label5,Label6,TrackBar1,TrackBar2,SpeedButton1;"
                             "set:TrackBar1:10;set:TrackBar2:20;set:TrackBar1:0;set:TrackBar2:0;click:SpeedButton1");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains("called 1"));
  EXPECT_EQ(r.value("title"), QStringLiteral("Fenêtre de Cadrage de l'image de transfert"));
  EXPECT_EQ(r.value("geometry"), QStringLiteral("5,0,790,600"));
  EXPECT_EQ(r.value("closebox"), QStringLiteral("1"));
  EXPECT_EQ(r.value("Label5"), QStringLiteral("470"));
  EXPECT_EQ(r.value("Label6"), QStringLiteral("650"));
  EXPECT_EQ(r.value("TrackBar1"), QStringLiteral("0/0/470"));
  EXPECT_EQ(r.value("TrackBar2"), QStringLiteral("0/0/650"));
  EXPECT_EQ(r.value("SpeedButton1"), QStringLiteral("OK"));
  const QImage out = framing_test::readBack(work.filePath("temp.bmp"));
  // Here the saved canvas has the size of the window, 790 x 600, and not that of the source. A
  // source of 470 x 650 therefore loses its lowest 50 rows and leaves 320 columns to its right
  // unfilled by the pattern.
  ASSERT_EQ(out.size(), QSize(790, 600));
  QString where;
  EXPECT_TRUE(pixelsMatch(out, out.rect(), movedPattern({0, 0}, {470, 650}), &where)) << where.toStdString();
}

TEST_F(MorvikHosts, RetourAndTheCloseBoxLeaveTheFilesAsTheyWere) {
  const QByteArray canvas = testsupport::readAll(work.filePath("temp.bmp"));
  const QByteArray overlay = testsupport::readAll(work.filePath("copy.bmp"));
  // Unlike Morvas, this window has a close box, and using it must discard the move just as
  // SpeedButton3 does. Neither run may change the files, so the bytes read before the loop serve
  // for both.
  for (const QString script : {"set:TrackBar1:30;click:SpeedButton3", "set:TrackBar1:30;close"}) {
    const HostRun r = runC({}, script);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_FALSE(r.log.contains("TIMEOUT")) << script.toStdString();
    EXPECT_EQ(testsupport::readAll(work.filePath("temp.bmp")), canvas);
    EXPECT_EQ(testsupport::readAll(work.filePath("copy.bmp")), overlay);
  }
}

TEST_F(MorvikHosts, BothLibrariesInOneProcessEachOpenTheirOwnWindow) {
  // The host calls Morvik first and Morvas second, and the script deals with the two windows in
  // that order, leaving each by its SpeedButton3.
  const HostRun r = runC({"--also", morvasPath()},
                         "dump:geometry,closebox,SpeedButton1;click:SpeedButton3;"
                         "dump:geometry,closebox,SpeedButton1;click:SpeedButton3");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains("called 1"));
  EXPECT_TRUE(r.out.contains("called also"));
  // Both libraries export the same name and share the framing code, so a mix-up of symbols would
  // show as two identical windows. Place, close box and button text tell them apart. Morvas is 600
  // high here because of the 800x600 screen.
  const QStringList expected{"geometry=5,0,790,600", "closebox=1",      "SpeedButton1=OK",
                             "geometry=181,3,685,600", "closebox=0", "SpeedButton1=OKkk"};
  EXPECT_EQ(r.log, expected);
}

TEST_F(MorvikHosts, QtHostKeepsItsApplicationAndDragsThePicture) {
  // The canvas is 790 x 600, so its centre is (395, 300) and a release at (405, 320) gives the
  // offset (10, 20). The same release point would mean another offset in Morvas, whose centre is
  // fixed at (235, 325).
  const HostRun r = framing_test::runHostOnScreen(
      "800x600", TALVEN_QTHOST,
      {"--lib", morvikPath(), "--work", work.path(), "--driver", TALVEN_TEST_DRIVER, "--export", "Donecadrage"},
      "drag:Image1:0,0:405,320;click:SpeedButton1", scratch.filePath("driver.log"));
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  // The host must still have its own application object and a running event loop after the call,
  // so the library may neither replace the one nor end the other.
  EXPECT_TRUE(r.out.contains("same-app=1"));
  EXPECT_TRUE(r.out.contains("loop-alive"));
  const QImage out = framing_test::readBack(work.filePath("temp.bmp"));
  QString where;
  EXPECT_TRUE(pixelsMatch(out, out.rect(), movedPattern({10, 20}, {470, 650}), &where)) << where.toStdString();
}

}  // namespace
