// Every dialog library's window as a host program shows it, in French,
// English and Italian: loaded by the plain C host, read by the scripted
// driver with its pages turned, no button shows neither a caption nor a
// picture, and no caption is wider than its control.
#include <gtest/gtest.h>

#include <QStringList>

#include "libs/hosts/library_windows.h"
#include "libs/rendal/hosts_fixture.h"
#include "testsupport/testsupport.h"

namespace {

QString libraryFile(const char* name) {
  QString dir = qEnvironmentVariable("TALVEN_LIB_DIR");
  if (dir.isEmpty()) dir = QStringLiteral(TALVEN_BUILT_LIB_DIR);
  return dir + QLatin1Char('/') + QLatin1String(name);
}

// What the driver read under `key`, one control a line.
std::string found(const QStringList& log, const QString& key) {
  for (const QString& line : log)
    if (line.startsWith(key + QLatin1Char('='))) return line.mid(key.size() + 1).replace('|', '\n').toStdString();
  return "<not read>";
}

TEST(LibraryWindows, EveryButtonShowsACaptionOrAPictureAndNoCaptionIsCut) {
  for (const library_windows::Window& window : library_windows::kWindows) {
    for (int lang : {0, 1, 2}) {
      SCOPED_TRACE(std::string(window.name) + ", language " + std::to_string(lang));
      testsupport::TempHome work;
      window.inputs(work.path(), lang);
      const rendal_test::HostRun r = rendal_test::runHost(
          QStringLiteral(TALVEN_CHOST),
          {"--lib", libraryFile(window.library), "--work", work.path(), "--driver", TALVEN_TEST_DRIVER, "--export",
           window.entry},
          QStringLiteral("read;end"), work.file("driver.log"));
      ASSERT_TRUE(r.finished);
      EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
      EXPECT_EQ(found(r.log, "blank"), "") << "buttons showing neither caption nor picture";
      EXPECT_EQ(found(r.log, "cut"), "") << "captions wider than their control";
    }
  }
}

}  // namespace
