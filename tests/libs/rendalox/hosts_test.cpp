// The library as outside programs use it: loaded by path into a fresh
// process by the plain C host, its window operated by the scripted driver.
#include <QProcess>
#include <QTemporaryDir>

#include "libs/rendal/fixture.h"
#include "libs/kit/records.h"
#include "libs/rendal/hosts_fixture.h"

namespace {

// An unset or empty TALVEN_LIB_DIR falls back to the path built into the test; otherwise only the
// directory changes and the file name libRendalox.so is fixed.
QString libraryPath() {
  const QString dir = qEnvironmentVariable("TALVEN_LIB_DIR");
  return dir.isEmpty() ? QStringLiteral(TALVEN_LIBRARY) : dir + QStringLiteral("/libRendalox.so");
}

TEST(RendaloxHosts, ExportsOnlyRendalox) {
  QProcess nm;
  // -D reads the dynamic symbol table, and --defined-only leaves out what the library imports from
  // others.
  nm.start("nm", {"-D", "--defined-only", libraryPath()});
  // Also fails when nm cannot be started, since waitForFinished() then returns false.
  ASSERT_TRUE(nm.waitForFinished(20000));
  ASSERT_EQ(nm.exitCode(), 0);
  QStringList symbols;
  for (const QString& line : QString::fromUtf8(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
    symbols.append(line.section(' ', -1));
  // An exact match: a helper that becomes visible by accident fails here as much as a missing
  // Rendalox does.
  EXPECT_EQ(symbols, QStringList({"Rendalox"}));
}

TEST(RendaloxHosts, FirstCallFromTheCHostLeavesTheRecordsAlone) {
  QTemporaryDir work;
  QTemporaryDir scratch;
  rendal_test::makeTree(work.path(), {"Images/2024/a.bmp", "Images/2024/b.jpg"});
  QByteArray history(4196, '\0');
  // Gives 1, 4, 7 and so on, wrapping at a byte, so a cleared, shortened or rewritten file differs
  // from it.
  for (int i = 0; i < history.size(); ++i) history[i] = char(i * 3 + 1);
  testsupport::writeAll(work.filePath("rendal.inf"), history);
  testsupport::writeAll(work.filePath("rendal1.inf"), history);

  // The driver dumps the widgets before it clicks Sortie1, which ends the run. Its log and the
  // screen file go to scratch, so that work holds only what the test and the host run put there.
  const rendal_test::HostRun r = rendal_test::runHost(
      TALVEN_CHOST, {"--lib", libraryPath(), "--export", "Rendalox", "--work", work.path(), "--driver", TALVEN_TEST_DRIVER},
      "dump:title,geometry,PageControl1,closebox;click:Sortie1", scratch.filePath("driver.log"),
      "2024-03-05T14:07:00", 15000,
      rendal_test::offscreenWithScreen(scratch.filePath("screen.json"), 1280, 1024));
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_FALSE(r.log.contains("TIMEOUT"));
  EXPECT_EQ(r.value("title"), "Volet Exportation : Création d'une Archive (ZIP)");
  EXPECT_EQ(r.value("geometry"), "69,10,917,707");
  EXPECT_EQ(r.value("PageControl1"), "TabSheet1");
  EXPECT_EQ(r.value("closebox"), "0");
  EXPECT_TRUE(QFileInfo(work.filePath("Archives_E")).isDir());
  EXPECT_TRUE(QFileInfo(work.filePath("Archives_R")).isDir());
  EXPECT_EQ(testsupport::readAll(work.filePath("rendal.inf")), history);
  EXPECT_EQ(testsupport::readAll(work.filePath("rendal1.inf")), history);
  // None of these existed before the call, and a first run must not create them.
  for (const char* file : {"donnees.inf", "pstat7.000", "clients.inf"})
    EXPECT_FALSE(QFile::exists(work.filePath(file))) << file;
}

TEST(RendaloxHosts, TheImportPageSpeaksEnglishOnceChosen) {
  QTemporaryDir work;
  QTemporaryDir scratch;
  rendal_test::makeTree(work.path(), {"Images/2024/a.jpg"});
  dialogkit::TArchiveRequestRecord request{};
  // The other fields stay zero. With this request the window opens on TabSheet2, where the test
  // above, without one, gets TabSheet1.
  request.StartMode = 1;
  const QByteArray bytes(reinterpret_cast<const char*>(&request), sizeof request);
  testsupport::writeAll(work.filePath("donnees.inf"), bytes);

  // SpeedButton2 is dumped before and after Anglais1 is clicked, so the log holds it twice; the
  // checks below therefore look for whole lines, Importer for the first and Import with a trailing
  // space for the second.
  const rendal_test::HostRun r = rendal_test::runHost(
      TALVEN_CHOST, {"--lib", libraryPath(), "--export", "Rendalox", "--work", work.path(), "--driver", TALVEN_TEST_DRIVER},
      "dump:PageControl1,SpeedButton2;click:Anglais1;dump:title,Importation,Langue1,SpeedButton2;click:Sortie1",
      scratch.filePath("driver.log"), "2024-03-05T14:07:00", 15000,
      rendal_test::offscreenWithScreen(scratch.filePath("screen.json"), 1280, 1024));
  ASSERT_TRUE(r.finished) << r.log.join('\n').toStdString() << r.err.toStdString();
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QStringList& lines = r.log;
  const std::string all = lines.join('\n').toStdString();
  EXPECT_FALSE(lines.contains("TIMEOUT")) << all;
  EXPECT_TRUE(lines.contains("PageControl1=TabSheet2")) << all;
  EXPECT_TRUE(lines.contains("SpeedButton2=Importer"));
  EXPECT_TRUE(lines.contains("title=Shutter Import: Receipt of an Archive (ZIP)"));
  EXPECT_TRUE(lines.contains("Importation=Recall of an Archive(ZIP)|-")) << all;
  EXPECT_TRUE(lines.contains("Langue1=Fan\u00e7ais|English|Italian")) << all;
  EXPECT_TRUE(lines.contains("SpeedButton2=Import "));
  EXPECT_EQ(testsupport::readAll(work.filePath("donnees.inf")), bytes) << "the request is left as it was";
}

}  // namespace
