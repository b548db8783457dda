// The library as outside programs use it: loaded by path into a fresh
// process (a plain C host or a Qt host), its window operated by the
// scripted driver.
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>

#include "fixture.h"
#include "hosts_fixture.h"

namespace {

// A non-empty TALVEN_LIB_DIR overrides the path built in at compile time: /tmp/lib gives
// /tmp/lib/libRendal.so. A variable set to nothing counts as unset, since qEnvironmentVariable
// returns an empty string for both.
QString libraryPath() {
  const QString dir = qEnvironmentVariable("TALVEN_LIB_DIR");
  return dir.isEmpty() ? QStringLiteral(TALVEN_RENDAL_LIB) : dir + QStringLiteral("/libRendal.so");
}

using rendal_test::HostRun;

// Both folders are made anew for each test and removed with it. The driver's log goes to
// `scratch`, which keeps it out of the folder whose files the tests check.
class RendalHosts : public ::testing::Test {
 protected:
  QTemporaryDir work;
  QTemporaryDir scratch;

  // The log path is the same for each run of a test; runHost deletes the old file before it starts
  // the host, so lines of an earlier run cannot mix in.
  HostRun run(const QString& program, const QStringList& args, const QString& script,
          const QString& fixedNow = QString()) {
    return rendal_test::runHost(program, args, script, scratch.filePath("driver.log"), fixedNow);
  }

  HostRun runC(const QStringList& options, const QString& script, const QString& fixedNow = QString()) {
    return run(TALVEN_CHOST,
               QStringList{"--lib", libraryPath(), "--work", work.path(), "--driver", TALVEN_TEST_DRIVER} + options,
               script, fixedNow);
  }
};

// nm -D lists the dynamic symbols and --defined-only drops those the library merely imports, so
// one more visible function or variable fails the exact comparison.
TEST_F(RendalHosts, ExportsOnlyTheThreeEntryPoints) {
  QProcess nm;
  nm.start("nm", {"-D", "--defined-only", libraryPath()});
  // waitForFinished also returns false when nm could not be started, so the test ends here before
  // it reads a meaningless exit code.
  ASSERT_TRUE(nm.waitForFinished(20000));
  ASSERT_EQ(nm.exitCode(), 0);
  QStringList symbols;
  // A line reads address, type, name, such as `0000000000001139 T Rendal`; the section at index -1
  // is the last field, `Rendal`.
  for (const QString& line : QString::fromUtf8(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
    symbols.append(line.section(' ', -1));
  // QString compares by code unit, which puts the capital R before the small letters of the other
  // two names.
  symbols.sort();
  EXPECT_EQ(symbols, QStringList({"Rendal", "afficher_image", "enregistrer_image"}));
}

TEST_F(RendalHosts, ImportRequestInEnglishLeftThroughTheMenu) {
  const HostRun r = runC({"--lang", "1", "--mode", "1"}, "dump:title,PageControl1;click:Sortie1");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
  EXPECT_TRUE(r.out.contains("called 1\n"));
  // On a string list, contains looks for a whole line equal to TIMEOUT, not for the word inside a
  // line.
  EXPECT_FALSE(r.log.contains("TIMEOUT"));
  EXPECT_EQ(r.value("title"),
            "Shutter Import: Receipt of an Archive (ZIP), file (JPEG, BMP, MOV, AVI, MPEG, MPG, WMV, RAW,)");
  EXPECT_EQ(r.value("PageControl1"), "TabSheet2");

  // What the host wrote comes back untouched.
  QByteArray expected(544, '\0');
  // The pattern is cut to eight bits: byte 0 is 3, byte 37 would be 262 and becomes 6. A byte that
  // the library clears or moves would then differ.
  for (int i = 0; i < 544; ++i) expected[i] = char(i * 7 + 3);
  // Offset 4 holds the int 1, and the 260 bytes from offset 20 are zero, as no --file is given.
  // Both replacements keep their lengths, so the record stays at 544 bytes.
  expected.replace(4, 4, rendal_test::int32Bytes(1));
  expected.replace(20, 260, QByteArray(260, '\0'));
  EXPECT_EQ(testsupport::readAll(work.filePath("donnees.inf")), expected);
  EXPECT_EQ(QFileInfo(work.filePath("rendal.inf")).size(), 4196);
  EXPECT_EQ(QFileInfo(work.filePath("rendal1.inf")).size(), 4196);
  EXPECT_TRUE(QFileInfo(work.filePath("Archives_E")).isDir());
  EXPECT_TRUE(QFileInfo(work.filePath("Archives_R")).isDir());
  EXPECT_EQ(QFileInfo(work.filePath("pstat7.000")).size(), 40);
}

// The name joins year, month, day, hour and minute with underscores, without leading zeros or
// seconds: 14:07 on 5 March 2024 gives 2024_3_5_14_7.
TEST_F(RendalHosts, GivenFileStartsANewArchiveNamedFromTheClock) {
  const HostRun r = runC({"--lang", "0", "--mode", "4", "--file", "photo1.jpg"},
                     "dump:title,PageControl1,Edit1,Label4;click:SpeedButton111", "2024-03-05T14:07:00");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.value("PageControl1"), "TabSheet1");
  EXPECT_EQ(r.value("title"), "Volet Exportation : Création d'une Archive (ZIP)");
  EXPECT_EQ(r.value("Edit1"), "2024_3_5_14_7");
  EXPECT_EQ(r.value("Label4"), "2024_3_5_14_7");
  EXPECT_TRUE(r.out.contains("filepath=photo1.jpg\n")) << "the request is not rewritten";
}

// The waits give the event loop time to act on each request before the next step. The log is
// compared whole, so a missing or additional line fails too.
TEST_F(RendalHosts, EscAndCloseRequestsLeaveTheWindowOpen) {
  const HostRun r = runC({"--lang", "2", "--mode", "2"},
                     "key:Escape;wait:150;close;wait:150;mark:still-open;dump:PageControl1;click:SpeedButton111");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.log, QStringList({"still-open", "PageControl1=TabSheet1"}));
  EXPECT_EQ(r.exitCode, 0);
}

// One script runs across the three calls: each dump reads the window of the current call, and the
// click after it closes that window, through SpeedButton45 in the second call.
TEST_F(RendalHosts, LoadCallUnloadLoadAgain) {
  const HostRun r = runC({"--lang", "1", "--mode", "1", "--calls", "3", "--reload"},
                     "dump:PageControl1;click:Sortie1;dump:PageControl1;click:SpeedButton45;"
                     "dump:PageControl1;click:Sortie1");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
  EXPECT_TRUE(r.out.contains("called 3\n"));
  EXPECT_EQ(r.log, QStringList({"PageControl1=TabSheet2", "PageControl1=TabSheet2", "PageControl1=TabSheet2"}));
}

TEST_F(RendalHosts, TwoCallsWhileLoaded) {
  const HostRun r = runC({"--lang", "0", "--mode", "2", "--calls", "2"},
                     "dump:Importation;click:Sortie1;dump:Importation;click:Sortie1");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(r.out.contains("called 2\n"));
  // value() finds just the first of two lines with the same name, so the number of lines is what
  // shows that both calls opened a window.
  EXPECT_EQ(r.log.size(), 2);
}

TEST_F(RendalHosts, QtHostKeepsItsApplicationAndEventLoop) {
  // This host gets no --lang, so the test writes the language file itself: the int 1 and 36 zero
  // bytes, 40 in all.
  testsupport::writeAll(work.filePath("pstat7.000"), rendal_test::int32Bytes(1) + QByteArray(36, '\0'));
  const HostRun r = run(TALVEN_QTHOST, {"--lib", libraryPath(), "--work", work.path(), "--driver", TALVEN_TEST_DRIVER},
                    "dump:PageControl1;click:SpeedButton111");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
  EXPECT_EQ(r.out, "returned\nsame-app=1\nquit-on-last=1\nloop-alive\nexit=0\n");
  EXPECT_EQ(r.log, QStringList({"PageControl1=TabSheet1"}));
  EXPECT_EQ(QFileInfo(work.filePath("rendal.inf")).size(), 4196);
}

}  // namespace

namespace {

// On a 1,920 × 1,080 screen the window is its design size at the top-left
// corner, and the controls of both pages' bottom rows lie inside it.
TEST_F(RendalHosts, WindowIsItsDesignSizeWithEveryControlInside) {
  const QString platform = rendal_test::offscreenWithScreen(scratch.filePath("screen.json"), 1920, 1080);
  const QStringList importRow{"SpeedButton2",  "SpeedButton1",  "SpeedButton27", "SpeedButton20",
                              "CheckBox4",     "ComboBox9",     "SpeedButton45", "SpeedButton47",
                              "SpeedButton50", "SpeedButton51", "SpeedButton52", "ProgressBar5"};
  const QStringList exportRow{"SpeedButton19", "SpeedButton6", "SpeedButton24", "SpeedButton111", "CheckBox8",
                              "ComboBox4",     "UpDown2",      "UpDown3",       "SpeedButton48"};
  // run() has no parameter for the platform, so runHost is called directly.
  const HostRun r = rendal_test::runHost(
      TALVEN_CHOST,
      {"--lib", libraryPath(), "--work", work.path(), "--driver", TALVEN_TEST_DRIVER, "--lang", "0", "--mode", "1"},
      "wait:100;dump:frame;rect:" + importRow.join(',') + ",designArea;click:Sortie1",
      scratch.filePath("driver.log"), QString(), 15000, platform);
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(r.value("frame"), "0,0,1024,735");
  const QRect window(0, 0, 1024, 735);
  for (const QString& name : importRow) {
    const QStringList v = r.value(name).split(',');
    ASSERT_EQ(v.size(), 4) << name.toStdString() << " " << r.value(name).toStdString();
    const QRect rect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
    // Touching the edge counts as inside: a 102 by 8 control at 922,727 ends at column 1023 and
    // row 734, the window's last ones.
    EXPECT_TRUE(window.contains(rect)) << name.toStdString() << " at " << r.value(name).toStdString();
  }

  // The second run replaces driver.log, but `r` already holds the lines of the first and can still
  // be read below.
  const HostRun e = rendal_test::runHost(
      TALVEN_CHOST,
      {"--lib", libraryPath(), "--work", work.path(), "--driver", TALVEN_TEST_DRIVER, "--lang", "0", "--mode", "2"},
      "wait:100;dump:frame;rect:" + exportRow.join(',') + ";click:Sortie1", scratch.filePath("driver.log"),
      QString(), 15000, platform);
  ASSERT_TRUE(e.finished);
  EXPECT_EQ(e.value("frame"), "0,0,1024,735");
  for (const QString& name : exportRow) {
    const QStringList v = e.value(name).split(',');
    ASSERT_EQ(v.size(), 4) << name.toStdString();
    EXPECT_TRUE(window.contains(QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt())))
        << name.toStdString() << " at " << e.value(name).toStdString();
  }
  // The up-down keeps its design size instead of stretching.
  EXPECT_TRUE(e.value("UpDown2").endsWith(",34,20")) << e.value("UpDown2").toStdString();
  // The leading comma makes the width match whole: a width of 134 would not pass for 34.
  EXPECT_TRUE(e.value("UpDown3").endsWith(",34,20")) << e.value("UpDown3").toStdString();
  EXPECT_TRUE(r.value("ProgressBar5").endsWith(",102,8")) << r.value("ProgressBar5").toStdString();
}

// On a screen smaller than the design the window, its frame included, fits
// the screen in both directions; a direction the screen holds keeps its
// design length.
TEST_F(RendalHosts, WindowFitsAScreenSmallerThanItsDesign) {
  struct Case {
    int width, height;
    bool frame;  // the platform draws a 2-pixel frame round the window
    const char* expected;
  };
  // The frame adds 2 pixels on each side, so 1024 by 735 becomes 1028 by 739. On 1200 by 600 the
  // width 1028 fits and stays, while the height 739 is cut to 600.
  const Case cases[] = {{800, 600, false, "0,0,800,600"},   {800, 600, true, "0,0,800,600"},
                        {1200, 600, true, "0,0,1028,600"}, {800, 900, true, "0,0,800,739"},
                        {1200, 900, true, "0,0,1028,739"}};
  // The platform is chosen when a process starts, so each case needs its own host. A failed ASSERT
  // leaves the whole test, and the later cases do not run.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.frame ? " framed" : ""));
    const QString platform =
        rendal_test::offscreenWithScreen(scratch.filePath("small.json"), c.width, c.height, c.frame);
    const HostRun r = rendal_test::runHost(
        TALVEN_CHOST,
        {"--lib", libraryPath(), "--work", work.path(), "--driver", TALVEN_TEST_DRIVER, "--lang", "0", "--mode", "1"},
        "wait:100;dump:frame;click:Sortie1", scratch.filePath("driver.log"), QString(), 15000, platform);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.value("frame"), c.expected);
  }
}

}  // namespace
