// The built library as host programs use it: loaded with dlopen by the
// plain C host and the Qt host, its window operated by the test driver, and
// called in-process through the static twin.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "fenlow.h"
#include "fixture.h"
#include "libs/fenlow/accessory_window.h"
#include "libs/fenlow/fabric_window.h"
#include "libs/rendal/hosts_fixture.h"

namespace fenlow_test {
namespace {

using rendal_test::HostRun;
using rendal_test::runHost;

// HOME a fresh folder and HOMEPATH unset for the child processes; the host
// runs in a folder of its own.
class FenlowHosts : public BankTest {
 protected:
  // Serves as the host's work folder and holds the driver's log. It lies outside the home, so a
  // record written to the wrong place can be told apart.
  QTemporaryDir hostFolder;
  QByteArray oldHomePath;

  void SetUp() override {
    BankTest::SetUp();
    // Read after the base SetUp, so this is the value in force for the fixture's home.
    oldHomePath = qgetenv("HOMEPATH");
    // Child processes inherit the environment, so both variables have to be settled before a host
    // is started.
    qunsetenv("HOMEPATH");
    qputenv("HOME", home.path().toUtf8());
  }
  void TearDown() override {
    // Put back before the base class cleans up, which undoes the steps of SetUp in reverse order.
    qputenv("HOMEPATH", oldHomePath);
    BankTest::TearDown();
  }
  QString log() const { return hostFolder.filePath("driver.log"); }
  // Resolves symbolic links, so that two spellings of one folder compare equal. The folder has to
  // exist, or the result is empty.
  QString canonical(const QString& p) const { return QDir(p).canonicalPath(); }
  QString cwdOf(const QString& out) const {
    for (const QString& line : out.split('\n'))
      if (line.startsWith("cwd=")) return canonical(line.mid(4));
    // Not a possible canonical path, so output without a "cwd=" line fails the comparison and says
    // why.
    return "<none>";
  }
  void fabricBank() {
    for (const char* n : {"a.bmp", "b.bmp", "c.bmp", "prov.bmp"})
      picture(QString("Documents/Vardelis/Tissu/") + n, patternPicture(16, 16));
    // 4 + 4 + 12 + 32 = 52 bytes: row 1 preselected, marked bytes in the middle and an empty name.
    write("Documents/Vardelis/donnees.inf",
          int32Bytes(0) + int32Bytes(1) + QByteArray(12, '\x11') + QByteArray(32, '\0'));
  }
  QStringList chostArgs(const char* exportName, const QString& work) const {
    return {"--lib", TALVEN_FENLOW_LIB, "--work", work, "--export", exportName, "--driver", TALVEN_TEST_DRIVER};
  }
};

TEST_F(FenlowHosts, ExportsOnlyTheTwoEntryPoints) {
  QProcess nm;
  nm.start("nm", {"-D", "--defined-only", TALVEN_FENLOW_LIB});
  ASSERT_TRUE(nm.waitForFinished(30000));
  QStringList symbols;
  // The symbol's name is the last field of each line that nm prints, after the address and the
  // type letter.
  for (const QString& line : QString::fromUtf8(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
    symbols.append(line.section(' ', -1));
  symbols.sort();
  EXPECT_EQ(symbols, (QStringList{"Doneaccessoires", "Donetissu"}));
}

TEST_F(FenlowHosts, PlainHostCancelsTheFabricBankAndFindsTheWorkFolderCurrent) {
  fabricBank();
  // The values are dumped before the click, since the window closes on it and the host then ends.
  const HostRun r = runHost(TALVEN_CHOST, chostArgs("Donetissu", hostFolder.path()),
                            "dump:title,ListBox1,Label5;click:SpeedButton7", log());
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(r.value("title"), "Banque des Tissus");
  EXPECT_EQ(r.value("ListBox1"), "a.bmp,b.bmp,c.bmp");
  EXPECT_EQ(r.value("Label5"), "3");
  EXPECT_FALSE(r.log.contains("TIMEOUT"));
  // The host was started with another work folder, so the library itself has made the home's work
  // folder current and left it so.
  EXPECT_EQ(cwdOf(r.out), canonical(path("Documents/Vardelis")));
  const QByteArray back = bytes("Documents/Vardelis/donnees.inf");
  ASSERT_EQ(back.size(), 52);
  EXPECT_EQ(int32At(back, 0), 0);
  EXPECT_EQ(int32At(back, 4), 1);
  EXPECT_EQ(back.mid(8, 12), QByteArray(12, '\x11'));
  EXPECT_EQ(back.mid(20, 4), QByteArray("nul\0", 4));
  EXPECT_FALSE(QFile::exists(hostFolder.filePath("donnees.inf")));
  EXPECT_FALSE(QFile::exists(hostFolder.filePath("prov.bmp")));
}

TEST_F(FenlowHosts, PlainHostChoosesAnAccessoryAndKeepsItsFolder) {
  const QString work = path("work");
  writePicture(work + "/accessoires/Chaussures/s1.bmp", patternPicture(10, 10));
  writePicture(work + "/accessoires/Chaussures/s2.bmp", patternPicture(10, 10, 50));
  QDir().mkpath(work + "/accessoires/Bottes");
  // 12 bytes of integers, 8 marked, 520 for the names and 4 marked make 544. The names are read
  // back at 20 and 280, and the marks on both sides show whether a write strays.
  QByteArray in = int32Bytes(0) + int32Bytes(1) + int32Bytes(0) + QByteArray(8, '\x22') + QByteArray(520, '\0') +
                  QByteArray(4, '\x22');
  testsupport::writeAll(work + "/donnees.inf", in);
  // Row 1 is "Bottes", whose folder is empty; row 5 is "Chaussures". Going through the empty one
  // first shows that the list is filled again on a new pick.
  const HostRun r = runHost(TALVEN_CHOST, chostArgs("Doneaccessoires", work),
                            "dump:title,ComboBox1,Label5;pick:ComboBox1:1;dump:Label5;pick:ComboBox1:5;"
                            "click:SpeedButton6",
                            log());
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(r.value("title"), "Banque des Accessoires");
  EXPECT_TRUE(r.value("ComboBox1").startsWith("5|Boutons,Bottes,"));
  // Label5 is dumped twice, so the zero of the empty folder is looked for in the whole log.
  EXPECT_TRUE(r.log.contains("Label5=0"));
  EXPECT_EQ(cwdOf(r.out), canonical(work));
  const QByteArray back = testsupport::readAll(work + "/donnees.inf");
  ASSERT_EQ(back.size(), 544);
  // Offset 4 is the row in the file list, 0 for s1.bmp, and offset 8 the row of the folder picked,
  // 5.
  EXPECT_EQ(int32At(back, 4), 0);
  EXPECT_EQ(int32At(back, 8), 5);
  EXPECT_EQ(back.mid(12, 8), QByteArray(8, '\x22'));
  EXPECT_EQ(textAt(back, 20), "Chaussures");
  EXPECT_EQ(textAt(back, 280), "s1.bmp");
  EXPECT_EQ(back.mid(540), QByteArray(4, '\x22'));
}

// Both banks step through their list with an up-down whose arrows lie side
// by side: the increasing one on the right, on the same row.
TEST_F(FenlowHosts, TheListUpDownsOfBothBanksAreHorizontal) {
  fabricBank();
  const QString work = path("work");
  writePicture(work + "/accessoires/Chaussures/s1.bmp", patternPicture(10, 10));
  struct Case {
    const char* exportName;
    QString folder;
  };
  // Each bank runs in the folder that holds its pictures or its host's files, with the same driver
  // script.
  for (const Case& c : {Case{"Donetissu", hostFolder.path()}, Case{"Doneaccessoires", work}}) {
    SCOPED_TRACE(c.exportName);
    const HostRun r = runHost(TALVEN_CHOST, chostArgs(c.exportName, c.folder), "rect:UpDown1_up,UpDown1_down;end",
                              log());
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList up = r.value("UpDown1_up").split(',');
    const QStringList down = r.value("UpDown1_down").split(',');
    ASSERT_EQ(up.size(), 4) << r.value("UpDown1_up").toStdString();
    ASSERT_EQ(down.size(), 4) << r.value("UpDown1_down").toStdString();
    // The first number of a rectangle is its left edge and the second its top. Stacked arrows
    // would share the first and differ in the second.
    EXPECT_GT(up[0].toInt(), down[0].toInt()) << "the increasing arrow on the right";
    EXPECT_EQ(up[1].toInt(), down[1].toInt()) << "both arrows on one row";
  }
}

TEST_F(FenlowHosts, QtHostKeepsItsApplicationAndLoop) {
  fabricBank();
  const HostRun r = runHost(TALVEN_QTHOST,
                            {"--lib", TALVEN_FENLOW_LIB, "--work", hostFolder.path(), "--driver", TALVEN_TEST_DRIVER,
                             "--export", "Donetissu"},
                            "click:SpeedButton1;wait:1300;click:SpeedButton9;dump:Label8;click:SpeedButton6", log());
  // The timer has a period of 1000 ms, so a wait of 1300 covers one step and ends before the
  // second, due at 2000.
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains("same-app=1"));
  EXPECT_TRUE(r.out.contains("quit-on-last=1"));
  EXPECT_TRUE(r.out.contains("loop-alive"));
  // The scan's timer has shown the second fabric (or, on a slow machine,
  // the third); "Pause" then "Sélection" return the fabric shown.
  const QString shown = r.value("Label8");
  ASSERT_TRUE(shown == "1" || shown == "2") << shown.toStdString();
  const QByteArray back = bytes("Documents/Vardelis/donnees.inf");
  // The row shown and the row returned must agree, whichever step the pause caught.
  EXPECT_EQ(int32At(back, 0), shown.toInt());
  EXPECT_EQ(textAt(back, 20), shown == "1" ? "b.bmp" : "c.bmp");
}

TEST_F(FenlowHosts, StaticTwinRunsBothWindowsInProcess) {
  fabricBank();
  const QString work = path("work");
  writePicture(work + "/accessoires/Chaussures/s1.bmp", patternPicture(10, 10));
  QStringList seen;
  // The handler stands in for the modal loop: it gets the dialog, works its buttons and returns
  // the result, so no driver is needed.
  messages.setModalHandler([&](QDialog& d) {
    seen.append(d.objectName());
    if (auto* fabric = qobject_cast<fenlow::TForm2*>(&d)) {
      // A call made while a window is open returns at once.
      Donetissu();
      Doneaccessoires();
      fabric->ListBox1->setCurrentRow(2);
      fabric->ListBox1Click();
      fabric->SpeedButton6->click();
    } else if (auto* accessory = qobject_cast<fenlow::TForm1*>(&d)) {
      accessory->SpeedButton7->click();
    }
    return int(QDialog::Accepted);
  });
  // Starts away from the work folder, so that the change of current folder made by the call can be
  // seen.
  QDir::setCurrent(hostFolder.path());
  Donetissu();
  EXPECT_EQ(canonical(QDir::currentPath()), canonical(path("Documents/Vardelis")));
  const QByteArray fabric = bytes("Documents/Vardelis/donnees.inf");
  EXPECT_EQ(int32At(fabric, 0), 2);
  EXPECT_EQ(fabric.mid(20, 6), QByteArray("c.bmp\0", 6));

  // The accessory bank works in the current folder, so that is set before the call; its record is
  // then written there.
  QDir::setCurrent(work);
  Doneaccessoires();
  EXPECT_EQ(canonical(QDir::currentPath()), canonical(work));
  // The accessory window was cancelled, and the folder row comes back as -1.
  EXPECT_EQ(int32At(testsupport::readAll(work + "/donnees.inf"), 8), -1);
  // Just one entry for each outer call: had the nested calls opened a window, the handler would
  // have recorded it here.
  EXPECT_EQ(seen, (QStringList{"TForm2", "TForm1"}));
}

}  // namespace
}  // namespace fenlow_test
