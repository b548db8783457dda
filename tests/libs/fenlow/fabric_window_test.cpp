// The fabric bank window, built in-process over a fresh home.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <optional>

#include "fixture.h"
#include "libs/fenlow/bank.h"
#include "libs/fenlow/fabric_window.h"
#include "libs/kit/picture_box.h"
#include "platform/widgets.h"

namespace fenlow_test {
namespace {

const QString kWork = QStringLiteral("Documents/Vardelis");
const QString kBank = QStringLiteral("Documents/Vardelis/Tissu");

// The window reads the bank and the record while it is built, so a test calls fabrics() and
// choice() before open(). It then works the controls directly and reads the record file back.
class FabricWindow : public BankTest {
 protected:
  // Fabrics named `names` in the bank, each a 16 x 16 picture of its own.
  void fabrics(const QStringList& names) {
    // The seed shifts the red channel by 40 from one picture to the next, so that a preview of the
    // wrong fabric can be told from the right one.
    int seed = 0;
    for (const QString& n : names) picture(kBank + '/' + n, patternPicture(16, 16, seed += 40));
  }
  // "donnees.inf" with `preselect` at 4, 0x11 at 8..19 and `name` at 20.
  void choice(int preselect, const QByteArray& name = "old") {
    // The 77 at offset 0 is a value no test expects back, so a result that was not written shows
    // up. A name of up to 32 bytes keeps the record at 52.
    QByteArray r = int32Bytes(77) + int32Bytes(preselect) + QByteArray(12, '\x11') + name;
    r.append(QByteArray(52 - r.size(), '\0'));
    write(kWork + "/donnees.inf", r);
  }
  QByteArray choiceBytes() const { return bytes(kWork + "/donnees.inf"); }
  std::unique_ptr<fenlow::TForm2> open() { return std::make_unique<fenlow::TForm2>(); }
  static void click(fenlow::TForm2& w, int row) {
    // Setting the row in code is not a mouse click, so the handler is called by hand after it. The
    // order matters, as the handler works on the current row.
    w.ListBox1->setCurrentRow(row);
    w.ListBox1Click();
  }
  // Stops at the first pixel that is not white; a picture without pixels counts as white.
  static bool isWhite(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
  }
};

TEST_F(FabricWindow, OpensOnTheBankWithThePreselectedFabricAndCancelWritesNul) {
  fabrics({"a.bmp", "b.bmp", "c.bmp", "prov.bmp"});
  choice(1);
  auto w = open();
  EXPECT_EQ(w->windowTitle(), "Banque des Tissus");
  EXPECT_EQ(w->size(), QSize(328, 316));
  // The folder also holds prov.bmp, which is left out of the list and of the count in Label5.
  EXPECT_EQ(items(w->ListBox1), (QStringList{"a.bmp", "b.bmp", "c.bmp"}));
  EXPECT_EQ(w->ListBox1->currentRow(), 1);
  EXPECT_EQ(w->UpDown1->position(), 1);
  EXPECT_EQ(w->Label5->text(), "3");
  EXPECT_EQ(w->CurrentFabricFile, "b.bmp");
  // A preselected fabric is previewed but not yet chosen, so selecting and deleting wait for a
  // click or a scan.
  EXPECT_FALSE(w->SpeedButton6->isEnabled());
  EXPECT_FALSE(w->SpeedButton2->isEnabled());
  // The timer runs from the opening on. A scan that has not been started is paused, so its ticks
  // show nothing.
  EXPECT_TRUE(w->Timer1->isActive());
  EXPECT_EQ(w->Timer1->interval(), 1000);
  EXPECT_TRUE(messages.shown().empty());

  w->SpeedButton7->click();
  const QByteArray r = choiceBytes();
  ASSERT_EQ(r.size(), 52);
  // Cancelling replaces the 77 with 0 and the name with "nul", and clears the rest of the name.
  // The preselection and the 0x11 bytes come back as they were read.
  EXPECT_EQ(int32At(r, 0), 0);
  EXPECT_EQ(int32At(r, 4), 1);
  EXPECT_EQ(r.mid(8, 12), QByteArray(12, '\x11'));
  EXPECT_EQ(r.mid(20, 4), QByteArray("nul\0", 4));
  EXPECT_EQ(r.mid(24), QByteArray(28, '\0'));
}

TEST_F(FabricWindow, TheSecondTimerOfTheDesignIsThereAndNeverRuns) {
  fabrics({"a.bmp", "b.bmp"});
  choice(0);
  auto w = open();
  ASSERT_NE(w->Timer2, nullptr);
  // The lookup goes through the object name, so the timer has to be named and owned by the window,
  // not merely held in a member.
  EXPECT_EQ(w->findChild<QTimer*>("Timer2"), w->Timer2);
  EXPECT_FALSE(w->Timer2->isActive());
  w->SpeedButton1->click();  // the scan runs on Timer1 alone
  EXPECT_TRUE(w->Timer1->isActive());
  EXPECT_FALSE(w->Timer2->isActive());
}

TEST_F(FabricWindow, ClickedEntryIsReturnedByNameAndPosition) {
  fabrics({"a.bmp", "b.bmp", "c.bmp"});
  choice(1);
  auto w = open();
  click(*w, 2);
  EXPECT_TRUE(w->SpeedButton6->isEnabled());
  EXPECT_TRUE(w->SpeedButton2->isEnabled());
  EXPECT_EQ(w->Label8->text(), "2");
  EXPECT_EQ(w->Label6->text(), "c.bmp");
  EXPECT_EQ(w->Label9->text(), "c.bmp");
  w->SpeedButton6->click();
  const QByteArray r = choiceBytes();
  ASSERT_EQ(r.size(), 52);
  // The clicked row goes to offset 0, while the preselection at offset 4 keeps its 1: the choice
  // does not become the next preselection.
  EXPECT_EQ(int32At(r, 0), 2);
  EXPECT_EQ(int32At(r, 4), 1);
  EXPECT_EQ(r.mid(8, 12), QByteArray(12, '\x11'));
  EXPECT_EQ(r.mid(20, 6), QByteArray("c.bmp\0", 6));
}

TEST_F(FabricWindow, MoreThanFiveHundredFabricsAreCountedAndTheFirstFiveHundredListed) {
  // The two sides of the limit: 500 fabrics open silently, 501 bring the message. The folder is
  // emptied on each pass so that the totals do not add up.
  for (int total : {500, 501}) {
    SCOPED_TRACE(total);
    QDir(path(kBank)).removeRecursively();
    QDir().mkpath(path(kBank));
    const QByteArray one = bmpBytes(patternPicture(16, 16));
    // Three digits with leading zeros make the order by name equal the order by number. Row 499 is
    // then f499.bmp, and of 501 files f500.bmp is the one not listed.
    for (int i = 0; i < total; ++i) testsupport::writeAll(path(kBank + QString("/f%1.bmp").arg(i, 3, 10, QChar('0'))), one);
    messages.clear();
    auto w = open();
    EXPECT_EQ(w->ListBox1->count(), 500);
    EXPECT_EQ(w->Label5->text(), QString::number(total));
    EXPECT_EQ(w->ListBox1->item(499)->text(), "f499.bmp");
    if (total == 500) {
      EXPECT_TRUE(messages.shown().empty());
    } else {
      ASSERT_EQ(messages.shown().size(), 1u);
      EXPECT_EQ(messages.shown()[0].title, "Information");
      EXPECT_EQ(messages.shown()[0].text,
                "Vous avez  une banque de Tissu de plus de 500\n Motifs , et je ne peut en visualiser que 500\n"
                "  maximum  avec cette version de PERVINCA ? \n");
      EXPECT_EQ(messages.shown()[0].icon, plat::Icon::Question);
    }
  }
}

// Both banks list the normal files of their folder: a hidden file (a leading
// dot) is neither offered, counted nor returned by its position.
TEST_F(FabricWindow, HiddenFilesOfTheBanksAreNeitherListedNorCounted) {
  struct Case {
    const char* folder;
    const char* mask;
    QStringList files;
    QStringList listed;
  };
  // The hidden names fit their masks too: ".cache.bmp" matches "*.bmp" and ".DS_Store" matches
  // "*.*". The mask alone would let them in.
  const Case cases[] = {
      {"Documents/Vardelis/Tissu", "*.bmp", {".cache.bmp", "a.bmp", "b.bmp", ".zz.bmp"}, {"a.bmp", "b.bmp"}},
      {"accessoires/Chaussures", "*.*", {".DS_Store", "s1.bmp", "._s1.bmp", "s2.bmp"}, {"s1.bmp", "s2.bmp"}},
  };
  int seed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    for (const QString& n : c.files) picture(QString(c.folder) + '/' + n, patternPicture(16, 16, seed += 40));
    const fenlow::BankListing listing = fenlow::listBank(path(c.folder), c.mask);
    EXPECT_EQ(listing.names, c.listed);
    EXPECT_EQ(listing.count, c.listed.size());
  }
  // The fabric window shows and counts what the listing gives, and the
  // position it returns is that of the list.
  auto w = open();
  EXPECT_EQ(items(w->ListBox1), QStringList({"a.bmp", "b.bmp"}));
  EXPECT_EQ(w->Label5->text(), "2");
  click(*w, 1);
  w->SpeedButton6Click();
  // No record existed before this selection, which creates it. The row is 1 because the hidden
  // files, which sort ahead of a.bmp, take no position.
  const QByteArray r = choiceBytes();
  EXPECT_EQ(int32At(r, 0), 1);
  EXPECT_EQ(textAt(r, 20), "b.bmp");
}

TEST_F(FabricWindow, CreationSwatchTilesTheTopLeftSquare) {
  const QImage fabric = patternPicture(16, 16, 5);
  picture(kBank + "/a.bmp", fabric);
  choice(0);
  auto w = open();
  const QImage& shown = w->Image1->picture();
  ASSERT_EQ(shown.size(), QSize(313, 105));
  // Neither side is a multiple of 8 (313 = 39 * 8 + 1, 105 = 13 * 8 + 1), so the last column and
  // row also check a tile that is cut off: x = 312 shows column 0.
  for (int y = 0; y < 105; ++y)
    for (int x = 0; x < 313; ++x)
      ASSERT_EQ(shown.pixel(x, y), fabric.pixel(x % 8, y % 8)) << x << "," << y;
}

TEST_F(FabricWindow, SwatchOfAPictureSmallerThanTheTileIsWhiteOutsideIt) {
  const QImage tiny = patternPicture(3, 2, 9);
  const QImage s = fenlow::makeSwatch(tiny, 20, 10);
  EXPECT_EQ(s.pixel(2, 1), tiny.pixel(2, 1));
  // The tile is 8 x 8 although the picture is 3 x 2. Pixel (10, 9) falls on (2, 1) of the second
  // tile, and (5, 5) lies inside the first tile but outside the picture.
  EXPECT_EQ(s.pixel(10, 9), tiny.pixel(2, 1));
  EXPECT_EQ(s.pixel(5, 5), qRgb(255, 255, 255));
}

TEST_F(FabricWindow, ScanStepsOnceASecondAndStopsOnTheLastFabric) {
  fabrics({"a.bmp", "b.bmp", "c.bmp"});
  choice(0);
  auto w = open();
  w->SpeedButton1->click();
  EXPECT_TRUE(w->SpeedButton6->isEnabled());
  // The handler is called in place of waiting a second. The start leaves the scan at position 0,
  // so this first step shows row 1.
  w->Timer1Timer();
  EXPECT_EQ(w->Label8->text(), "1");
  EXPECT_EQ(w->Label6->text(), "b.bmp");
  EXPECT_EQ(w->ListBox1->currentRow(), 1);
  EXPECT_EQ(w->UpDown1->position(), 1);
  w->Timer1Timer();
  EXPECT_EQ(w->Label8->text(), "2");
  // The step to row 2 has already paused the scan, so this tick leaves the label alone and brings
  // no message.
  w->Timer1Timer();
  EXPECT_EQ(w->Label8->text(), "2");
  EXPECT_TRUE(w->Scan.paused);
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(FabricWindow, AnEmptyOrMissingBankSaysSoAndNeverShowsTheWorkFolder) {
  for (bool makeBank : {true, false}) {
    SCOPED_TRACE(makeBank);
    QDir(path(kBank)).removeRecursively();
    if (makeBank) QDir().mkpath(path(kBank));
    // A picture beside the bank's folder, which a window falling back to the work folder would
    // list. Writing it also creates the work folder, so only the bank itself is empty or missing.
    picture(kWork + "/loose.bmp", patternPicture(8, 8));
    messages.clear();
    auto w = open();
    EXPECT_EQ(w->ListBox1->count(), 0);
    EXPECT_EQ(w->Label5->text(), "0");
    // Starting and resuming each report the empty bank, which gives the two messages counted
    // below. Opening the window adds none.
    w->SpeedButton1->click();
    w->SpeedButton8->click();
    ASSERT_EQ(messages.shown().size(), 2u);
    for (const auto& m : messages.shown()) {
      EXPECT_EQ(m.title, "Information");
      EXPECT_EQ(m.text, QString::fromUtf8("   Aucun Tissu crée ! \n          ou \nprésent dans ce repertoir !\n"));
    }
    // The timer may stay active as long as the scan is paused; what must not happen is a running
    // scan over an empty list.
    EXPECT_FALSE(w->Timer1->isActive() && !w->Scan.paused);
    EXPECT_TRUE(QFile::exists(path(kWork + "/loose.bmp")));
  }
}

TEST_F(FabricWindow, PauseThenSelectionReturnsTheFabricShown) {
  fabrics({"a.bmp", "b.bmp", "c.bmp"});
  choice(0);
  auto w = open();
  w->SpeedButton1->click();
  w->Timer1Timer();  // shows position 1
  w->SpeedButton9->click();
  EXPECT_FALSE(w->Timer1->isActive());
  EXPECT_EQ(w->Scan.position, 0);
  // At position 0 "Reprise" does nothing.
  w->SpeedButton8->click();
  EXPECT_FALSE(w->Timer1->isActive());
  // The pause moved the scan back to 0 but left b.bmp on show. The selection returns what is
  // shown, row 1, and not the scan's position.
  w->SpeedButton6->click();
  const QByteArray r = choiceBytes();
  EXPECT_EQ(int32At(r, 0), 1);
  EXPECT_EQ(textAt(r, 20), "b.bmp");
}

TEST_F(FabricWindow, ResumeRunsTheScanAgainExceptAtTheEnds) {
  fabrics({"a.bmp", "b.bmp", "c.bmp"});
  choice(0);
  auto w = open();
  w->SpeedButton1->click();
  w->Timer1Timer();
  w->Timer1Timer();  // position 2, paused on the last
  w->SpeedButton9->click();  // position 1
  w->SpeedButton8->click();
  EXPECT_TRUE(w->Timer1->isActive());
  w->Timer1Timer();
  EXPECT_EQ(w->Label8->text(), "2");
  // Resumed on the last fabric, the scan starts again at the first.
  w->SpeedButton8->click();
  w->Timer1Timer();
  EXPECT_EQ(w->Label8->text(), "0");
  // Resuming from the last fabric shows row 0 first and then row 1, whereas a fresh start goes
  // straight to row 1.
  w->Timer1Timer();
  EXPECT_EQ(w->Label8->text(), "1");
}

TEST_F(FabricWindow, OneFabricScanShowsItAndPauses) {
  fabrics({"only.bmp"});
  choice(0);
  auto w = open();
  w->SpeedButton1->click();
  w->Timer1Timer();
  EXPECT_EQ(w->Label8->text(), "0");
  EXPECT_EQ(w->Label6->text(), "only.bmp");
  EXPECT_TRUE(w->Scan.paused);
  w->Timer1Timer();
  EXPECT_EQ(w->Label8->text(), "0");
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(FabricWindow, PreselectionOutsideTheListIsIgnored) {
  fabrics({"a.bmp", "b.bmp"});
  // Just below the list, the first row past its end, and the two limits of a 32-bit integer. The
  // lowest is written as a difference because 2147483648 does not fit an int.
  for (int preselect : {-1, 2, 500, 2147483647, -2147483647 - 1}) {
    SCOPED_TRACE(preselect);
    choice(preselect);
    auto w = open();
    EXPECT_EQ(w->ListBox1->currentRow(), -1);
    EXPECT_TRUE(isWhite(w->Image1->picture()));
    EXPECT_TRUE(w->CurrentFabricFile.isEmpty());
    // Nothing selected: "Sélection" and "Supprimer" do nothing.
    w->SpeedButton6Click();
    // Called as a slot, since click() on a disabled button does nothing and would not reach the
    // handler's own check for a selection.
    w->SpeedButton2Click();
    EXPECT_EQ(int32At(choiceBytes(), 4), preselect);
    EXPECT_TRUE(messages.shown().empty());
  }
}

TEST_F(FabricWindow, UpDownStepsThroughTheListAndStopsPastTheEnd) {
  fabrics({"a.bmp", "b.bmp"});
  choice(-1);
  auto w = open();
  w->UpDown1->click(true);  // no selection yet: the first entry
  EXPECT_EQ(w->ListBox1->currentRow(), 0);
  EXPECT_EQ(w->Label8->text(), "0");
  w->UpDown1->click(true);
  EXPECT_EQ(w->ListBox1->currentRow(), 1);
  EXPECT_EQ(w->Label9->text(), "b.bmp");
  w->UpDown1->click(true);  // position 2: the last entry again
  EXPECT_EQ(w->ListBox1->currentRow(), 1);
  w->UpDown1->click(true);  // position 3: back to 2, nothing shown
  // The up-down can rest one past the last row, here at 2, but no further. A step to 3 is taken
  // back.
  EXPECT_EQ(w->UpDown1->position(), 2);
  // The scan stays on the last row, 1, and does not follow the up-down past the end of the list.
  EXPECT_EQ(w->Scan.position, 1);
}

TEST_F(FabricWindow, NoSwatchFileIsEverWritten) {
  fabrics({"a.bmp", "b.bmp", "prov.bmp"});
  // Here prov.bmp belongs to the user. Its bytes are kept to show that drawing previews leaves the
  // file as it was.
  const QByteArray userProv = bytes(kBank + "/prov.bmp");
  choice(0);
  auto w = open();
  // Click, up-down and scan step are three ways of redrawing the preview, so each is tried before
  // the folders are checked for a swatch file.
  click(*w, 1);
  w->UpDown1->click(false);
  w->SpeedButton1->click();
  w->Timer1Timer();
  EXPECT_EQ(bytes(kBank + "/prov.bmp"), userProv);
  EXPECT_FALSE(QFile::exists(path(kWork + "/prov.bmp")));
  EXPECT_FALSE(QFile::exists(path("prov.bmp")));
}

TEST_F(FabricWindow, RecordFilesAreReadWithoutBeingCreatedOrGrown) {
  fabrics({"a.bmp"});
  // Opened with neither record file present: reading them must not leave empty ones behind.
  auto first = open();
  EXPECT_FALSE(QFile::exists(path(kWork + "/pstat7.000")));
  EXPECT_FALSE(QFile::exists(path(kWork + "/donnees.inf")));
  // The first window is gone before the files are written, so the second one reads them on its own
  // opening.
  first.reset();
  write(kWork + "/pstat7.000", languageBytes(1));
  choice(0);
  const QByteArray before = choiceBytes();
  auto w = open();
  EXPECT_EQ(bytes(kWork + "/pstat7.000"), languageBytes(1));
  EXPECT_EQ(choiceBytes(), before);
}

TEST_F(FabricWindow, ShortRecordKeepsThePreviousCallsValues) {
  fabrics({"a.bmp", "b.bmp", "c.bmp"});
  choice(2);
  // Cancelling writes the file and also leaves its values in the process-wide record, which SetUp
  // had zeroed. The temporary window is destroyed at the end of this statement.
  open()->SpeedButton7->click();  // the library's copy: 0, 2, 0x11..., "nul"
  // Only the first 6 bytes: SelectedIndex and half of PreselectIndex.
  write(kWork + "/donnees.inf", int32Bytes(9) + QByteArray("\x01\x00", 2));
  auto w = open();
  EXPECT_EQ(w->ListBox1->currentRow(), 1);  // 0x00000001 from the file's two bytes over 2's upper ones
  w->SpeedButton7->click();
  const QByteArray r = choiceBytes();
  ASSERT_EQ(r.size(), 52);
  // The short file held none of these bytes. They come from the record remembered in the process,
  // and the cancel writes a full 52 bytes again.
  EXPECT_EQ(r.mid(8, 12), QByteArray(12, '\x11'));
}

TEST_F(FabricWindow, NamesTooLongOrUnfitForAPathAreListedButNeverReturned) {
  // 44 characters, more than the 32 bytes between offset 20 and the end of the 52-byte record.
  const QString longName = QString(40, 'x') + ".bmp";
  const QString foreign = QString::fromUtf8("\u4e2d\u6587.bmp");
  // A backslash and a tab are ordinary characters in a Linux file name, so the bank can really
  // hold such files.
  const QString separator = QStringLiteral("a\\b.bmp");
  const QString control = QStringLiteral("c\td.bmp");
  fabrics({longName, foreign, separator, control});
  choice(0);
  const QByteArray before = choiceBytes();
  auto w = open();
  EXPECT_EQ(w->ListBox1->count(), 4);
  EXPECT_TRUE(items(w->ListBox1).contains(longName));
  for (int row : {0, 1, 2, 3}) {
    // Cleared for each row, so the count below covers one click and one selection together: a
    // single message, naming the fabric.
    messages.clear();
    click(*w, row);
    w->SpeedButton6->click();
    ASSERT_EQ(messages.shown().size(), 1u);
    // The name is looked up in the window's own list because the test does not rely on how these
    // four names sort.
    EXPECT_TRUE(messages.shown()[0].text.contains(w->Fabrics.names[row]));
    EXPECT_EQ(choiceBytes(), before);
  }
  // Refused names do not block leaving: the cancel still writes its "nul".
  w->SpeedButton7->click();
  EXPECT_EQ(textAt(choiceBytes(), 20), "nul");
}

TEST_F(FabricWindow, UnreadableFabricIsReportedAndLeavesThePreviewAsItWas) {
  fabrics({"a.bmp"});
  write(kBank + "/broken.bmp", "not a picture");
  choice(0);
  auto w = open();
  // The preselection has put a.bmp in the preview, so a failed load that blanked or replaced it
  // would be noticed.
  const QImage before = w->Image1->picture();
  click(*w, 1);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains("broken.bmp"));
  EXPECT_EQ(w->Image1->picture(), before);
  EXPECT_EQ(w->Label6->text(), "Aucun");
}

TEST_F(FabricWindow, FabricRemovedSinceTheListingIsReportedAndNothingElseChanges) {
  fabrics({"a.bmp", "b.bmp"});
  choice(0);
  auto w = open();
  // Removed after the listing, so the window still offers row 1 for a file that is gone.
  QFile::remove(path(kBank + "/b.bmp"));
  click(*w, 1);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains("b.bmp"));
  EXPECT_EQ(w->Label8->text(), "00000");
  // -1 is the position of a scan that has not been started; the failed click has not moved it.
  EXPECT_EQ(w->Scan.position, -1);
  EXPECT_TRUE(QFile::exists(path(kBank + "/a.bmp")));
}

// Messages that let the scan's timer fire while they are open, as a real
// message box's event loop does.
class TickingMessages : public plat::MessageService {
 public:
  // While this is null the service answers without ticking.
  fenlow::TForm2* window = nullptr;
  // Counts the calls, so a nested tick that reported a fabric itself would raise it above one.
  int shown = 0;
  plat::Answer show(const plat::MessageRequest&) override {
    ++shown;
    // Runs inside the step that asked for the message, as a nested event loop would. Without a
    // guard in the window, this tick would move the scan on to c.bmp.
    if (window) window->Timer1Timer();
    return plat::Answer::Ok;
  }
  std::optional<QString> chooseFile(const plat::FileRequest&) override { return std::nullopt; }
  int runModal(QDialog&) override { return 0; }
};

TEST_F(FabricWindow, ScanTicksWaitWhileAStepReportsAnUnreadableFabric) {
  fabrics({"a.bmp", "c.bmp"});
  write(kBank + "/b.bmp", "damaged");
  choice(-1);
  auto w = open();
  TickingMessages ticking;
  ticking.window = w.get();
  plat::setMessageService(&ticking);
  w->SpeedButton1->click();
  w->Timer1Timer();  // b.bmp: reported; the tick meanwhile does nothing
  EXPECT_EQ(ticking.shown, 1);
  // The step still counts although b.bmp could not be shown: the scan stands on 1 and the next
  // tick goes on to 2.
  EXPECT_EQ(w->Scan.position, 1);
  w->Timer1Timer();
  EXPECT_EQ(w->Label8->text(), "2");
  // The service was registered by address, so the fixture's own is put back before `ticking` goes
  // out of scope.
  plat::setMessageService(&messages);
}

TEST_F(FabricWindow, MissingWorkFolderIsAnEmptyBankAndTheFailedWriteIsReported) {
  auto w = open();
  EXPECT_EQ(w->ListBox1->count(), 0);
  // The window has to be visible first, or the check that cancelling closes it would prove
  // nothing.
  w->show();
  w->SpeedButton7->click();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains("donnees.inf"));
  EXPECT_FALSE(w->isVisible());
  // The failed write must not create the missing work folder on its way.
  EXPECT_FALSE(QFile::exists(path(kWork)));
}

TEST_F(FabricWindow, FailedWriteIsReportedAndKeepsTheOldRecordAndTheWindow) {
  fabrics({"a.bmp"});
  choice(0);
  const QByteArray before = choiceBytes();
  auto w = open();
  click(*w, 0);
  // The hook makes each write fail until TearDown removes it, so both the selection and the cancel
  // below meet it.
  plat::setWriteFaultHook([](const QString&, std::size_t) { return false; });
  w->show();
  w->SpeedButton6->click();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains("donnees.inf"));
  EXPECT_EQ(choiceBytes(), before);
  // After a failed selection the window stays, and the choice is not lost. Cancelling closes it
  // even when its own write fails.
  EXPECT_TRUE(w->isVisible());
  // "Annuler" reports too, then leaves.
  w->SpeedButton7->click();
  EXPECT_EQ(messages.shown().size(), 2u);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(choiceBytes(), before);
}

TEST_F(FabricWindow, DeletionAsksAndRebuildsTheList) {
  fabrics({"a.bmp", "b.bmp", "c.bmp"});
  choice(0);
  auto w = open();
  click(*w, 1);
  // The first answer refuses the deletion, so the same click can be repeated below with the file
  // and the selection still in place.
  messages.queueAnswer(plat::Answer::No);
  w->SpeedButton2->click();
  EXPECT_TRUE(QFile::exists(path(kBank + "/b.bmp")));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "Message de Quenmarl");
  EXPECT_EQ(messages.shown()[0].text, QString::fromUtf8("êtes vous sure de vouloir détruire cette Image ? \n"));
  EXPECT_EQ(messages.shown()[0].buttons, plat::Buttons::YesNo);

  messages.queueAnswer(plat::Answer::Yes);
  w->SpeedButton2->click();
  EXPECT_FALSE(QFile::exists(path(kBank + "/b.bmp")));
  EXPECT_EQ(items(w->ListBox1), (QStringList{"a.bmp", "c.bmp"}));
  // The rebuilt list goes back to its first fabric; c.bmp, which moved up into the deleted row 1,
  // is not selected.
  EXPECT_EQ(w->ListBox1->currentRow(), 0);
  EXPECT_EQ(w->Label6->text(), "a.bmp");
  EXPECT_EQ(w->Label5->text(), "2");
}

TEST_F(FabricWindow, DeletingTheLastFabricLeavesOnlyCancel) {
  fabrics({"a.bmp"});
  choice(0);
  auto w = open();
  click(*w, 0);
  messages.setDefaultAnswer(plat::Answer::Yes);
  w->SpeedButton2->click();
  EXPECT_EQ(w->ListBox1->count(), 0);
  EXPECT_TRUE(isWhite(w->Image1->picture()));
  // With no fabric left these five have nothing to act on. The cancel button is left out of the
  // loop because it must stay usable.
  for (QPushButton* b : {w->SpeedButton1, w->SpeedButton6, w->SpeedButton2, w->SpeedButton8, w->SpeedButton9})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_TRUE(w->SpeedButton7->isEnabled());
  EXPECT_EQ(w->Label5->text(), "0");
}

TEST_F(FabricWindow, DeletionQuestionFollowsTheLanguageAndFallsBackOnEnglish) {
  struct Case {
    int language;
    const char* title;
    const char* text;
  };
  // Language 3 has no texts of its own and gets the English question. Titles and texts are
  // compared exactly, with their leading and trailing spaces.
  const Case cases[] = {
      {1, " Message of Pervinca", "Are you sure to want to destroy this Picture? \n "},
      {2, "Messaggio di Pervinca", "Siete sicure di volere distruggere questa Immagine ? \n "},
      {3, " Message of Pervinca", "Are you sure to want to destroy this Picture? \n "},
  };
  fabrics({"a.bmp"});
  choice(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    write(kWork + "/pstat7.000", languageBytes(c.language));
    messages.clear();
    auto w = open();
    click(*w, 0);
    // No answer is queued here. The file has to survive the question, since the next pass clicks
    // row 0 again.
    w->SpeedButton2->click();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, c.title);
    EXPECT_EQ(messages.shown()[0].text, c.text);
  }
}

TEST_F(FabricWindow, TextsFollowTheLanguage) {
  struct Case {
    int language;
    const char* caption;
    const char* label7;
    const char* cancel;
    const char* remove;
  };
  // Language 7 takes the same caption and file label as 0, but not the same buttons: "Annuler" in
  // place of "Annulation", and "Supprimer->" without the space.
  const Case cases[] = {
      {0, "Banque des Tissus", "Fichiers Tissus", "Annulation", "Supprimer ->"},
      {1, "Bank of Fabrics", " Files Cloths", "Cancellation", "Suppress ->"},
      {2, " Banca dei Tessuti ", "Schedari Tessuti", "Annullare", "Sopprimere ->"},
      {7, "Banque des Tissus", "Fichiers Tissus", "Annuler", "Supprimer->"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // Written before the window is built, which is when it picks its texts. No bank is needed, as
    // the window opens on an empty one too.
    write(kWork + "/pstat7.000", languageBytes(c.language));
    auto w = open();
    EXPECT_EQ(w->windowTitle(), c.caption);
    EXPECT_EQ(w->Label7->text(), c.label7);
    EXPECT_EQ(w->SpeedButton7->text(), c.cancel);
    EXPECT_EQ(w->SpeedButton2->text(), c.remove);
    EXPECT_EQ(w->ComboBox1->itemText(0), "Standard");
  }
}

}  // namespace
}  // namespace fenlow_test
