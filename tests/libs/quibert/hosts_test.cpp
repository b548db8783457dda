// The library as outside programs use it: loaded by path into a fresh
// process (a plain C host or a Qt host), its window operated by the
// scripted driver; and in-process through the static twin.
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "fixture.h"
#include "libs/hosts/host_support.h"
#include "quibert.h"

namespace {

using rendal_test::HostRun;

// Runs the library in a host process of its own for each test. SetUp() fills the bank in `work`,
// run() starts the host there with a script for the driver, and the tests then compare the exit
// code, the host's output, the driver's log and the files left in `work`. The log goes to
// `scratch`, so it does not mix with the files the library writes.
class QuibertHosts : public ::testing::Test {
 protected:
  QTemporaryDir work;
  QTemporaryDir scratch;

  void SetUp() override {
    // Each picture has its own seed, in list order, so Femme_201.BMP gets seed 2. The check of
    // "Man.bmp" relies on this.
    int seed = 1;
    for (const char* n : {"Homme_101.BMP", "Femme_201.BMP", "Femme_202.BMP", "Enfant_301.BMP"})
      quibert_test::savePicture(work.filePath(QString("Mannequins/") + n), quibert_test::patterned(10, 20, seed++));
  }
  HostRun run(const char* host, const QString& script, const QStringList& options = {}) {
    return host_support::runHost(host, "Donemannequin", work.path(), script, scratch.filePath("driver.log"), options);
  }
  HostRun runC(const QStringList& options, const QString& script) { return run(TALVEN_CHOST, script, options); }
  QByteArray record() const { return testsupport::readAll(work.filePath("donnees.inf")); }
};

TEST_F(QuibertHosts, ExportsOnlyDonemannequin) {
  // Compares the whole list, so one more exported symbol fails the test just as a missing one
  // does.
  EXPECT_EQ(host_support::exportedSymbols(host_support::libraryPath()), QStringList({"Donemannequin"}));
}

TEST_F(QuibertHosts, PlainCHostChoosesAWomanWithoutALanguageFile) {
  const HostRun r = runC({}, "dump:title,ComboBox3,Label4,ComboBox1;pick:ComboBox3:0;dump:Label4;"
                             "pick:ComboBox3:1;dump:Label4;pick:ComboBox3:2;click:SpeedButton2");
  // Checked first, since exit code and log mean little for a host that did not end.
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_FALSE(r.log.contains("TIMEOUT"));
  EXPECT_EQ(r.value("title"), "Banque des Modeles");
  // The number before the bar is the current entry: "Femme" is preselected.
  EXPECT_EQ(r.value("ComboBox3"), "2|Tous les Projets,Homme,Femme,Enfant");
  EXPECT_EQ(r.value("ComboBox1"), "2|Classique,Modern,Personnel");
  // Label4 follows the filter: two women at the start, four pictures for all types, one man.
  EXPECT_EQ(r.log.filter("Label4=").join(','), "Label4=2,Label4=4,Label4=1");
  EXPECT_TRUE(r.out.contains("called 1\n")) << r.out.toStdString();
  EXPECT_TRUE(r.out.contains("\nfilepath=Femme_201.BMP\n")) << r.out.toStdString();

  // Two integers (number 201, type 2) and 12 zero bytes put the name at byte 20. Zeros then fill
  // the record to 284 bytes.
  QByteArray expected = quibert_test::int32Bytes(201) + quibert_test::int32Bytes(2) + QByteArray(12, '\0') +
                        QByteArray("Femme_201.BMP");
  expected.append(QByteArray(284 - expected.size(), '\0'));
  EXPECT_EQ(record(), expected);
  QImage man;
  ASSERT_TRUE(man.load(work.filePath("Man.bmp"), "BMP"));
  EXPECT_TRUE(quibert_test::samePixels(man, quibert_test::patterned(10, 20, 2)));
  // Running without a language file must not create one.
  EXPECT_FALSE(QFileInfo::exists(work.filePath("pstat7.000")));
}

TEST_F(QuibertHosts, CancelInTheSameProcessKeepsTheLastChoicesNameAndCloseWritesNothing) {
  testsupport::writeAll(work.filePath("pstat7.000"), quibert_test::int32Bytes(1) + QByteArray(36, '\0'));
  // One process opens the window three times. The first call chooses the child's picture, the
  // second is closed and the third cancelled. The waits let the next window come up before the
  // script goes on.
  const HostRun r = runC({"--calls", "3"}, "dump:title;pick:ComboBox3:3;click:SpeedButton2;"
                                           "wait:100;mark:second;close;wait:100;mark:third;click:SpeedButton1");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains("called 3\n"));
  EXPECT_FALSE(r.log.contains("TIMEOUT"));
  EXPECT_EQ(r.log, QStringList({"title= Bank of the Models ", "second", "third"}));
  EXPECT_EQ(r.value("title"), " Bank of the Models ");
  // Cancelling writes number 0 and type 2, but the name is still that of the first call's choice,
  // because the process keeps it between calls.
  QByteArray expected = quibert_test::int32Bytes(0) + quibert_test::int32Bytes(2) + QByteArray(12, '\0') +
                        QByteArray("Enfant_301.BMP");
  expected.append(QByteArray(284 - expected.size(), '\0'));
  EXPECT_EQ(record(), expected);
  EXPECT_EQ(testsupport::readAll(work.filePath("pstat7.000")).size(), 40);
}

TEST_F(QuibertHosts, CloseButtonAloneWritesNothing) {
  const HostRun r = runC({}, "close");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(r.out.contains("called 1\n"));
  EXPECT_FALSE(r.log.contains("TIMEOUT"));
  // Closing differs from cancelling with SpeedButton1, which does write the record.
  EXPECT_FALSE(QFileInfo::exists(work.filePath("donnees.inf")));
  EXPECT_FALSE(QFileInfo::exists(work.filePath("Man.bmp")));
}

TEST_F(QuibertHosts, QtHostKeepsItsApplicationAndEventLoop) {
  const HostRun r = run(TALVEN_QTHOST, "dump:Label4;click:SpeedButton1");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0);
  // The exact text shows that the host's own application object and event loop are still there
  // after the call returns.
  EXPECT_EQ(r.out, "returned\nsame-app=1\nquit-on-last=1\nloop-alive\nexit=0\n");
  EXPECT_EQ(r.log, QStringList({"Label4=2"}));
  EXPECT_EQ(record().size(), 284);
}

using quibert_test::BankFolder;

TEST_F(BankFolder, EntryPointRunsInProcessThroughTheStaticTwin) {
  pictures({"Femme_204.BMP"});
  QString caption;
  // The handler is given the dialog and acts as the user. The cast to a reference throws if
  // another kind of dialog appears.
  messages.setModalHandler([&](QDialog& d) {
    auto& w = dynamic_cast<quibert::TForm3&>(d);
    caption = w.windowTitle();
    w.SpeedButton2->click();
    return 0;
  });
  // The library finds its files through the current folder, which belongs to the whole process, so
  // it is put back at the end for later tests. The checks in between are EXPECTs, so the restoring
  // line is always reached.
  const QString before = QDir::currentPath();
  QDir::setCurrent(home.path());
  Donemannequin();
  EXPECT_EQ(caption, "Banque des Modeles");
  EXPECT_EQ(testsupport::readAll(path("donnees.inf")).mid(0, 8),
            quibert_test::int32Bytes(204) + quibert_test::int32Bytes(2));
  // This is the library's own state, not the fixture's `s`, which this test does not pass to it.
  EXPECT_EQ(quibert::state().choice.ChosenNumber, 204);
  QDir::setCurrent(before);
}

}  // namespace
