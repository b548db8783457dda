// The library as outside programs use it: loaded by path into a fresh
// process (a plain C host or a Qt host), its window operated by the
// scripted driver.
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "fixture.h"
#include "libs/hosts/host_support.h"
#include "testsupport/testsupport.h"

namespace {

using lunesca_test::int32Bytes;
using lunesca_test::request;

// Each test gets its own pair of temporary folders. The library works in `work`, while the
// driver's log goes to `scratch`, so the log cannot be mistaken for something the library wrote.
class LunescaHosts : public ::testing::Test {
 protected:
  QTemporaryDir work;
  QTemporaryDir scratch;
  rendal_test::HostRun run(const char* host, const QString& script, const QStringList& options = {}) {
    return host_support::runHost(host, "DoneExpert", work.path(), script, scratch.filePath("driver.log"), options);
  }
  rendal_test::HostRun runC(const QString& script, const QStringList& options = {}) {
    return run(TALVEN_CHOST, script, options);
  }
  QByteArray file() const { return testsupport::readAll(work.filePath("donnees.inf")); }
};

}  // namespace

TEST_F(LunescaHosts, ExportsOnlyDoneExpert) {
  EXPECT_EQ(host_support::exportedSymbols(host_support::libraryPath()), QStringList({"DoneExpert"}));
}

TEST_F(LunescaHosts, EnglishSelectionWithoutAPickGivesTheFileBackUnchanged) {
  testsupport::writeAll(work.filePath("donnees.inf"), request(3, 1));
  // The title is dumped before the click because the selection button ends the window. Language 1
  // in the request is what makes the texts English.
  const rendal_test::HostRun r = runC("dump:title,SpeedButton2;click:SpeedButton2");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(r.log, QStringList({"title=Nuancier of colors", "SpeedButton2=Selection and Exit"}));
  EXPECT_EQ(file(), request(3, 1));
}

TEST_F(LunescaHosts, RedPickedWithTheMouseIsReturned) {
  testsupport::writeAll(work.filePath("donnees.inf"), request(3, 0));
  // One process calls the export twice. A cell is 13 pixels wide, so x = 120 hits cell 120 / 13 =
  // 9 and x = 16 hits cell 1. The first call saves its pick; the second draws index 1 and leaves
  // through the exit button. The mark separates the two calls in the log.
  const rendal_test::HostRun r =
      runC("clickat:CColorGrid1:120:7;dump:ProgressBar1;click:SpeedButton2;mark:second;"
           "clickat:CColorGrid1:16:7;dump:ProgressBar1;click:SpeedButton1",
           {"--calls", "2"});
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(r.log, QStringList({"ProgressBar1=255/255", "second", "ProgressBar1=319/319"}));
  // Code 9 comes from the first call; a 1 here would mean that leaving by the exit button had
  // saved the second pick.
  EXPECT_EQ(file(), request(9, 0)) << "\"Sortie\" writes nothing";
}

TEST_F(LunescaHosts, QtHostKeepsItsApplicationAndEventLoop) {
  // No donnees.inf is written beforehand, so this also covers a start without the file: the title
  // falls back to French, and leaving by the exit button must not create one.
  const rendal_test::HostRun r = run(TALVEN_QTHOST, "dump:title;click:SpeedButton1");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0);
  // The whole output is compared, so the order counts too: the export returns first, then the host
  // finds its application, its quit setting and its event loop as they were.
  EXPECT_EQ(r.out, "returned\nsame-app=1\nquit-on-last=1\nloop-alive\nexit=0\n");
  EXPECT_EQ(r.log, QStringList({"title=Nuancier de couleurs"}));
  EXPECT_FALSE(QFileInfo::exists(work.filePath("donnees.inf")));
}
