// Archives reopened from the Exportation menu, rebuilt and deleted; the
// archive item list; received archives recalled from the Importation menu.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QProgressBar>
#include <QTabWidget>
#include <QTimer>
#include <QTemporaryDir>

#include "import_fixture.h"
#include "libs/kit/picture_box.h"
#include "libs/rendal/archive_recall.h"
#include "libs/zip/zipreader.h"
#include "libs/zip/zipwriter.h"
#include "platform/records.h"
#include "platform/shell.h"
#include "platform/widgets.h"

namespace {

using rendal_test::entryNames;
using rendal_test::itemsOf;
using rendal_test::writePicture;

// Selects a row and runs the list's click handler, as a user click does.
void clickRow(QListWidget* l, int row) {
  // Making a row current does not emit itemClicked, so the signal is sent by hand. The row is made
  // current first, as with a real click, for handlers that read the current row.
  l->setCurrentRow(row);
  emit l->itemClicked(l->item(row));
}

// Hidden and system files are included so that strays show up in the comparisons. A folder that
// does not exist gives an empty list.
QStringList filesOf(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Builds real ZIP archives and drives the window through its menu actions and button handlers.
// File dialogs and questions are answered from queues in `messages`, which also records what was
// shown.
class ArchiveRecall : public rendal_test::ExportPage {
 protected:
  QTemporaryDir sources;
  // Keyed by entry name alone: when two archives of one test both hold x.jpg, the later bytes
  // replace the earlier ones here.
  std::map<QString, QByteArray> made;  // entry name -> bytes, of every archive made

  // Tests hand the shell recorder a pointer to a local vector, which no longer exists when this
  // runs, so the pointer is dropped before the base class tears down. The write hook is removed
  // here too, in case a test ended early with it set.
  void TearDown() override {
    plat::setWriteFaultHook({});
    plat::setShellRecorder(nullptr);
    rendal_test::ExportPage::TearDown();
  }
  // Writes a ZIP archive whose entries are pictures (or small files for
  // other names) named `names`.
  void makeArchive(const QString& zip, const QStringList& names) {
    std::vector<zipio::WriteItem> items;
    // The seed makes each picture's size unique within its kind: a JPEG is 30 + seed wide and 20
    // high, a bitmap 20 wide and 10 + seed high. A y.bmp in fourth place is therefore 20x14.
    // Previews are recognised by these sizes, so changing the order of names changes the expected
    // sizes.
    int seed = 1;
    for (const QString& name : names) {
      // The source file carries the seed in its name, while the archive entry below gets the plain
      // name.
      const QString file = sources.filePath(QString::number(seed) + "_" + name);
      const QString lower = name.toLower();
      if (lower.endsWith(".jpg")) writePicture(file, "jpg", 30 + seed, 20, seed);
      else if (lower.endsWith(".bmp")) writePicture(file, "bmp", 20, 10 + seed, seed);
      else testsupport::writeAll(file, "content of " + name.toUtf8());
      made[name] = testsupport::readAll(file);
      items.push_back({file, name});
      ++seed;
    }
    QDir().mkpath(QFileInfo(zip).absolutePath());
    // A failed ASSERT leaves only this helper; the calling test goes on and fails at its later
    // checks.
    ASSERT_TRUE(zipio::writeArchive(zip, items).ok);
  }
  // The queued path becomes the answer of the file dialog that the menu action opens. Triggering
  // the action with nothing queued counts as a cancelled dialog.
  void recall(rendal::TForm1& w, const QString& file) {
    messages.queueFile(file);
    w.Rappeldunearchive2->trigger();
  }
  // An archive's staging folder lies beside its ZIP file and has the same name without the ending.
  QString staging(const QString& name) const { return path("Archives_E/2024/" + name); }
  // Makes the item current without emitting a click, which is enough for the buttons that act on
  // the current item. The check for an empty result comes first because first() needs an entry.
  static void selectArchiveItem(rendal::TForm1& w, const QString& text) {
    const auto found = w.TabSheet1->CheckListBox1->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    w.TabSheet1->CheckListBox1->setCurrentItem(found.first());
  }
};

// Follows one recall from the dialog to the history file: entries are unpacked byte for byte into
// the staging folder, listed and checked, and the page, its labels and the State switch to the
// recalled archive.
TEST_F(ArchiveRecall, ARecalledArchiveFillsItsStagingFolderAndTheListAndEntersTheExportHistory) {
  auto w = openOnCollection();
  makeArchive(archive("abcdefgh"), {"x.jpg", "y.bmp"});
  recall(*w, archive("abcdefgh"));

  ASSERT_FALSE(messages.fileRequests().empty());
  EXPECT_EQ(messages.fileRequests().back().folder, path("Archives_E/2024"));
  EXPECT_EQ(messages.fileRequests().back().filter, "Archive (*.zip)");
  EXPECT_EQ(filesOf(staging("abcdefgh")), QStringList({"x.jpg", "y.bmp"}));
  EXPECT_EQ(testsupport::readAll(staging("abcdefgh") + "/x.jpg"), made["x.jpg"]);
  EXPECT_EQ(testsupport::readAll(staging("abcdefgh") + "/y.bmp"), made["y.bmp"]);
  EXPECT_EQ(itemsOf(w->TabSheet1->CheckListBox1), QStringList({"x.jpg", "y.bmp"}));
  EXPECT_EQ(rendal_test::checkedItems(w->TabSheet1->CheckListBox1), QStringList({"x.jpg", "y.bmp"}));
  EXPECT_EQ(w->TabSheet1->Label4->text(), "abcdefgh.zip");
  EXPECT_EQ(w->TabSheet1->Label22->text(), "2");
  EXPECT_EQ(w->TabSheet1->Edit1->text(), "abcdefgh");
  EXPECT_TRUE(w->TabSheet1->Edit1->isEnabled());
  EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
  // The recalled archive is open, staging stays on and nothing counts as modified yet, so leaving
  // now has no reason to rebuild it.
  EXPECT_EQ(s.recalledArchiveOpen, 1);
  EXPECT_EQ(s.stagingDisabled, 0);
  EXPECT_EQ(s.archiveModified, 0);
  EXPECT_TRUE(messages.shown().empty()) << shownTexts().join('|').toStdString();

  // The window's own timer, every 500 ms, enables sending (a busy machine
  // may hold its tick back a little).
  EXPECT_TRUE(w->Timer1->isActive());
  EXPECT_EQ(w->Timer1->interval(), 500);
  QElapsedTimer clock;
  clock.start();
  // The timer only fires while events are processed, so the loop pumps them. It ends as soon as
  // the button is enabled, and gives up after 3000 ms, which is six intervals.
  while (!w->TabSheet1->SpeedButton24->isEnabled() && clock.elapsed() < 3000)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_TRUE(w->TabSheet1->SpeedButton24->isEnabled());

  // The history file is read after the exit action has run.
  w->Sortie1->trigger();
  const QByteArray history = testsupport::readAll(path("rendal.inf"));
  ASSERT_EQ(history.size(), 4196);
  // Building the text from constData() stops at the first zero byte, so whatever follows the path
  // in the file is not compared.
  EXPECT_EQ(QString::fromLatin1(history.mid(552).constData()), archive("abcdefgh"));
  EXPECT_EQ(history.mid(284, 4), rendal_test::int32Bytes(1));
}

// An archive is created first so that the State already holds Premiere_2024.zip. If the recall
// left that file name in place, sending would pass on the wrong archive.
TEST_F(ArchiveRecall, CreatingOrSendingRightAfterARecallUsesTheRecalledArchive) {
  auto w = openOnCollection();
  addEverything(*w, "Premiere_2024");
  w->TabSheet1->SpeedButton6Click();
  ASSERT_EQ(s.archiveFileName, "Premiere_2024.zip");
  makeArchive(archive("abcdefgh"), {"x.jpg", "y.bmp"});
  recall(*w, archive("abcdefgh"));
  ASSERT_EQ(s.archiveName, "abcdefgh");
  EXPECT_EQ(s.archiveFileName, "abcdefgh.zip");
  // Whole-number division by 1000: a file of 1999 bytes counts as 1.
  EXPECT_EQ(s.archiveSizeKB, QFileInfo(archive("abcdefgh")).size() / 1000);

  std::vector<plat::ShellCall> calls;
  plat::setShellRecorder(&calls);
  // Sending puts the archive name in two places, the record in donnees.inf and the arguments of
  // the shell call, and both must name the recalled archive.
  w->TabSheet1->SpeedButton24Click();
  rendal::TArchiveRequestRecord r{};
  plat::readRecord(path("donnees.inf"), r);
  EXPECT_EQ(plat::getField(r.FilePath), "abcdefgh.zip");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].arguments, QStringList({"abcdefgh.zip"}));

  // The recalled items are checked: creation stores them all.
  w->TabSheet1->SpeedButton6Click();
  EXPECT_EQ(entryNames(archive("abcdefgh")), QStringList({"x.jpg", "y.bmp"}));
}

// The name field of a recalled archive stays open to typing, but what is
// typed there afterwards names no other archive: the item previews, the
// staging copies, the rebuild and the sending keep to the recalled one, and
// an archive of the typed name keeps its staging folder and file.
TEST_F(ArchiveRecall, ARecalledNameStaysOpenAndWhatIsTypedThereTouchesNoOtherArchive) {
  auto w = openOnCollection();
  rendal::ExportPage& e = *w->TabSheet1;
  makeArchive(archive("abcdefgh"), {"x.jpg", "y.bmp"});
  makeArchive(archive("autre_archive"), {"z.jpg"});
  const QByteArray otherArchive = testsupport::readAll(archive("autre_archive"));
  // The other archive's staging folder holds a picture of the same name.
  writePicture(staging("autre_archive") + "/x.jpg", "jpg", 50, 50, 9);

  recall(*w, archive("abcdefgh"));
  ASSERT_EQ(s.recalledArchiveOpen, 1);
  EXPECT_EQ(e.Edit1->text(), "abcdefgh");
  EXPECT_TRUE(e.Edit1->isEnabled());
  // Calling the handler directly gives one timer pass without waiting for the interval.
  w->Timer1Timer();
  EXPECT_TRUE(e.Edit1->isEnabled()) << "the button-state timer leaves it open";

  // From here the field names an archive that really exists, with its own staging folder. Code
  // that took its path from the field instead of the State would change files that the checks
  // below compare.
  e.Edit1->setText("autre_archive");
  selectArchiveItem(*w, "x.jpg");
  emit e.CheckListBox1->itemClicked(e.CheckListBox1->currentItem());
  // The recalled x.jpg was the first entry made, so it is 30 + 1 = 31 wide and 20 high; the one in
  // the other staging folder is 50x50.
  EXPECT_EQ(e.Image5->picture().size(), QSize(31, 20)) << "the recalled archive's own copy";

  e.CheckListBox3->setCurrentRow(0);
  // The source list may show more than a bare file name, so the name is cut out to match what
  // lands in the staging folder.
  const QString added = rendal::fileNamePart(e.CheckListBox3->item(0)->text());
  e.SpeedButton4Click();
  selectArchiveItem(*w, "y.bmp");
  e.SpeedButton21Click();
  EXPECT_TRUE(messages.shown().empty()) << shownTexts().join('|').toStdString();
  // One file was added and y.bmp was removed, both in the recalled archive's folder. The
  // comparison relies on the added name sorting before x.jpg.
  EXPECT_EQ(filesOf(staging("abcdefgh")), QStringList({added, "x.jpg"}));

  // The rebuild takes its entries from the staging folder, so the archive now holds the same two
  // names as the check above.
  w->SpeedButton111Click();
  EXPECT_EQ(entryNames(archive("abcdefgh")), QStringList({added, "x.jpg"}));
  EXPECT_EQ(testsupport::readAll(archive("autre_archive")), otherArchive);
  EXPECT_EQ(filesOf(staging("autre_archive")), QStringList({"x.jpg"}));
  std::vector<plat::ShellCall> calls;
  plat::setShellRecorder(&calls);
  e.SpeedButton24Click();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].arguments, QStringList({"abcdefgh.zip"}));
}

// Two archives share a name but not their contents. Only the name of the chosen file counts: the
// entries come from the one in the year folder, and nothing is unpacked beside the file that was
// picked.
TEST_F(ArchiveRecall, TheArchiveOfTheYearFolderIsRecalledThereWhereverTheFileWasChosen) {
  auto w = openOnCollection();
  makeArchive(archive("abcdefgh"), {"x.jpg"});
  makeArchive(path("Ailleurs/abcdefgh.zip"), {"autre.jpg"});
  recall(*w, path("Ailleurs/abcdefgh.zip"));
  EXPECT_EQ(filesOf(staging("abcdefgh")), QStringList({"x.jpg"}));
  EXPECT_FALSE(QFileInfo::exists(path("Ailleurs/abcdefgh")));
  EXPECT_EQ(itemsOf(w->TabSheet1->CheckListBox1), QStringList({"x.jpg"}));
}

// A refused recall must cost nothing: the archive in work, its list, the history and the year
// folder all stay as they were, and the user gets one message with the reason.
TEST_F(ArchiveRecall, NamesThatAreNoArchiveNamesAndUnreadableArchivesRecallNothing) {
  auto w = openOnCollection();
  addEverything(*w, "En_cours_2024");
  const QStringList inWork = itemsOf(w->TabSheet1->CheckListBox1);
  makeArchive(path("Archives_E/2024/.zip"), {"x.jpg"});
  makeArchive(path("Archives_E/2024/ab-cdefgh.zip"), {"x.jpg"});
  makeArchive(path("Archives_E/2024/court.zip"), {"x.jpg"});
  testsupport::writeAll(path("Archives_E/2024/abimeeee.zip"), "no archive");
  makeArchive(path("Ailleurs/seulement.zip"), {"x.jpg"});
  makeArchive(path("Archives_E/2024/occupeee.zip"), {"x.jpg"});
  // A plain file holds the path that the staging folder would need, so that folder cannot be made
  // although the archive itself is readable.
  testsupport::writeAll(path("Archives_E/2024/occupeee"), "a file where the staging folder goes");
  struct Case {
    const char* file;
    const char* message;
  };
  // The rows show three kinds of refusal. Empty, hyphenated or too short names fail the name rule;
  // abimeeee.zip is no ZIP, and seulement.zip exists only outside the year folder, so neither can
  // be read there; occupeee.zip has its staging path taken.
  const Case cases[] = {
      {"Archives_E/2024/.zip", "son nom n'est pas un nom d'archive valide"},
      {"Archives_E/2024/ab-cdefgh.zip", "son nom n'est pas un nom d'archive valide"},
      {"Archives_E/2024/court.zip", "son nom n'est pas un nom d'archive valide"},
      {"Archives_E/2024/abimeeee.zip", "ne peut pas être lue"},
      {"Ailleurs/seulement.zip", "ne peut pas être lue"},
      {"Archives_E/2024/occupeee.zip", "ne peut pas être utilisé"},
  };
  // Taken after all archives are in place, so a staging folder made by a refused recall shows up
  // as a difference.
  const QStringList yearBefore = QDir(path("Archives_E/2024")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    messages.clear();
    recall(*w, path(c.file));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains(QString::fromUtf8(c.message)))
        << messages.shown()[0].text.toStdString();
    EXPECT_EQ(itemsOf(w->TabSheet1->CheckListBox1), inWork) << "the archive in work stays";
    EXPECT_EQ(s.archiveName, "En_cours_2024");
    EXPECT_EQ(s.recalledArchiveOpen, 0);
    EXPECT_EQ(s.exportHistory.HistoryCounter, 0) << "nothing enters the history";
    EXPECT_EQ(QDir(path("Archives_E/2024")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), yearBefore);
    EXPECT_EQ(testsupport::readAll(path("Archives_E/2024/occupeee")), "a file where the staging folder goes");
  }
  // A cancelled dialog relists the source and changes nothing else.
  messages.clear();
  // The list is emptied first, so the four items counted below can only come from the relisting.
  w->TabSheet1->CheckListBox3->clear();
  w->Rappeldunearchive2->trigger();
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(w->TabSheet1->CheckListBox3->count(), 4);
  EXPECT_EQ(itemsOf(w->TabSheet1->CheckListBox1), inWork);
}

// Two ways of saving a changed archive: the next recall asks first, while the exit button does not
// ask. In both cases the new ZIP holds what is in the staging folder.
TEST_F(ArchiveRecall, AChangedRecalledArchiveIsRebuiltFromItsStagingFolderBeforeTheNextRecall) {
  auto w = openOnCollection();
  makeArchive(archive("abcdefgh"), {"x.jpg", "y.bmp"});
  makeArchive(archive("ijklmnop"), {"z.jpg"});
  recall(*w, archive("abcdefgh"));
  selectArchiveItem(*w, "y.bmp");
  w->TabSheet1->SpeedButton21Click();
  EXPECT_EQ(filesOf(staging("abcdefgh")), QStringList({"x.jpg"}));
  ASSERT_EQ(s.archiveModified, 1);

  // This answers the save question that the second recall asks because the first archive was
  // modified.
  messages.queueAnswer(plat::Answer::Yes);
  recall(*w, archive("ijklmnop"));
  EXPECT_EQ(messages.shown().size(), 1u) << "the save question";
  EXPECT_EQ(entryNames(archive("abcdefgh")), QStringList({"x.jpg"}));
  EXPECT_EQ(itemsOf(w->TabSheet1->CheckListBox1), QStringList({"z.jpg"}));
  EXPECT_EQ(w->TabSheet1->Edit1->text(), "ijklmnop");
  EXPECT_EQ(filesOf(staging("abcdefgh")), QStringList({"x.jpg"})) << "the staging folder stays";

  // The exit button rebuilds without asking.
  w->TabSheet1->SpeedButton7Click();
  // Drops the messages so far, so that the later check for none covers only the steps from here to
  // the exit button.
  messages.clear();
  w->TabSheet1->SpeedButton23Click();
  EXPECT_EQ(w->TabSheet1->Label4->text(), "Archive_E\\ijklmnop.zip");
  w->TabSheet1->CheckListBox3->setCurrentRow(0);
  w->TabSheet1->SpeedButton4Click();
  // Reading the row after the click is fine here, since the source list still holds the item that
  // was added.
  const QString added = rendal::fileNamePart(w->TabSheet1->CheckListBox3->item(0)->text());
  w->SpeedButton111Click();
  EXPECT_TRUE(messages.shown().empty()) << shownTexts().join('|').toStdString();
  // z.jpg was the only entry before; it is no longer there, and the archive holds just the added
  // picture.
  EXPECT_EQ(entryNames(archive("ijklmnop")), QStringList({added}));
  EXPECT_EQ(s.archiveModified, 0);
  // The size kept in the State is refreshed from the rebuilt file, with the same division by 1000.
  EXPECT_EQ(s.archiveSizeKB, QFileInfo(archive("ijklmnop")).size() / 1000);
}

// While writing fails, the old ZIP must stay byte for byte, the change must stay marked and the
// archive must stay open, so that the user can try again once writing works.
TEST_F(ArchiveRecall, AFailedRebuildKeepsTheOldArchiveAndTheArchiveInWork) {
  auto w = openOnCollection();
  makeArchive(archive("abcdefgh"), {"x.jpg", "y.bmp"});
  recall(*w, archive("abcdefgh"));
  selectArchiveItem(*w, "y.bmp");
  w->TabSheet1->SpeedButton21Click();
  const QByteArray before = testsupport::readAll(archive("abcdefgh"));
  // The hook decides by path and treats abcdefgh.zip itself differently from any other file. While
  // it is set, the rebuild cannot finish.
  plat::setWriteFaultHook([](const QString& p, std::size_t) { return !p.endsWith("abcdefgh.zip"); });

  messages.queueAnswer(plat::Answer::Yes);
  w->TabSheet1->SpeedButton19Click();
  // Two messages: the save question, answered with Yes, and then the report of the failure.
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_TRUE(messages.shown()[1].text.startsWith("L'archive n'a pas pu être reconstruite"))
      << messages.shown()[1].text.toStdString();
  EXPECT_EQ(testsupport::readAll(archive("abcdefgh")), before);
  EXPECT_EQ(s.archiveModified, 1);
  EXPECT_EQ(s.recalledArchiveOpen, 1) << "the archive stays in work";
  EXPECT_EQ(itemsOf(w->TabSheet1->CheckListBox1), QStringList({"x.jpg"}));

  // The exit button does not leave the window over a failed rebuild.
  messages.clear();
  w->SpeedButton111Click();
  // One message only, since the exit button rebuilds without a question and just the failure is
  // reported.
  EXPECT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(w->Timer1->isActive()) << "the window is still open";
  EXPECT_EQ(testsupport::readAll(archive("abcdefgh")), before);
  // No partly written file with ".zip-" in its name may remain beside the archive, hidden or not.
  EXPECT_TRUE(QDir(path("Archives_E/2024")).entryList(QDir::Files | QDir::Hidden).filter(".zip-").isEmpty());

  // With the hook gone the same click succeeds, which shows that the failed attempts lost neither
  // the change nor the staging folder. The stopped timer is the sign that the window has closed.
  plat::setWriteFaultHook({});
  w->SpeedButton111Click();
  EXPECT_EQ(entryNames(archive("abcdefgh")), QStringList({"x.jpg"}));
  EXPECT_FALSE(w->Timer1->isActive());
}

TEST_F(ArchiveRecall, DeletingAnArchiveSaysWhetherTheFileIsGone) {
  auto w = openOnCollection();
  makeArchive(archive("ancienne_2023"), {"x.jpg"});
  // A folder with something in it carries a ZIP name; deleting it as a file fails, which gives the
  // failure cases their target.
  QDir().mkpath(path("Archives_E/2024/dossier.zip/dedans"));
  struct Case {
    const char* file;
    int language;
    const char* text;
    bool goneAfter;
  };
  // What counts is whether the path is gone afterwards: a file that was missing from the start
  // gives the success text. The language index picks the wording, here 0 for French, 1 for English
  // and 2 for Italian.
  const Case cases[] = {
      {"Archives_E/2024/ancienne_2023.zip", 0, "L'archive sélectionnée a bien été supprimée.\n", true},
      {"Archives_E/2024/manquante.zip", 1, "The selected archive has been suppressed well.\n", true},
      {"Archives_E/2024/dossier.zip", 2, "Non è stato possibile eliminare l'archivio selezionato.\n", false},
      {"Archives_E/2024/dossier.zip", 0, "L'archive sélectionnée n'a pas pu être supprimée.\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    messages.clear();
    s.languageIndex = c.language;
    messages.queueFile(path(c.file));
    w->SupprimeruneArchiveZIP1->trigger();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, path(c.file));
    EXPECT_EQ(messages.shown()[0].text, QString::fromUtf8(c.text));
    // The text shown and the state of the disk must agree, for the failures as well as the
    // successes.
    EXPECT_EQ(QFileInfo::exists(path(c.file)), !c.goneAfter);
    EXPECT_EQ(messages.fileRequests().back().folder, path("Archives_E/2024"));
  }
  messages.clear();
  w->SupprimeruneArchiveZIP1->trigger();  // cancelled
  EXPECT_TRUE(messages.shown().empty());
}

// A click on an archive item takes one of three ways: a picture opens the enlarged view, a video
// goes to an external viewer, and a name holding "gif" brings a message. The arrows then move
// through the same list.
TEST_F(ArchiveRecall, ArchiveItemsArePreviewedPlayedOrRefusedAndSteppedThrough) {
  auto w = openOnCollection();
  makeArchive(archive("abcdefgh"), {"clip.avi", "gift.jpg", "x.jpg", "y.bmp"});
  recall(*w, archive("abcdefgh"));
  rendal::ExportPage& page = *w->TabSheet1;
  ASSERT_EQ(itemsOf(page.CheckListBox1), QStringList({"clip.avi", "gift.jpg", "x.jpg", "y.bmp"}));
  std::vector<plat::ShellCall> calls;
  plat::setShellRecorder(&calls);

  // A picture: the enlarged view at its place, with the staged picture.
  clickRow(page.CheckListBox1, 2);
  EXPECT_FALSE(page.PageControl2->isHidden());
  EXPECT_EQ(page.PageControl2->geometry(), QRect(128, 5, 385, 588));
  // x.jpg is the third entry, so it is 30 + 3 = 33 wide. The arrow control takes over the clicked
  // row, from which stepping goes on.
  EXPECT_EQ(page.Image5->picture().size(), QSize(33, 20));
  EXPECT_EQ(page.UpDown3->position(), 2);
  EXPECT_EQ(page.Label22->text(), "4");

  // A video: the viewer, in the staging folder.
  clickRow(page.CheckListBox1, 0);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].program, "drumvelt.exe");
  EXPECT_EQ(calls[0].arguments, QStringList({"clip.avi"}));
  EXPECT_EQ(calls[0].workingFolder, staging("abcdefgh"));
  // Playing a video closes the enlarged view that the picture before it had opened.
  EXPECT_TRUE(page.PageControl2->isHidden());

  // "gift" holds "gif": the format message.
  messages.clear();
  clickRow(page.CheckListBox1, 1);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text,
            "Ce format de fichier n'est lisible que dans Ormisca\navec le Player QuickTime ou VLC Média Player.\n");
  EXPECT_EQ(messages.shown()[0].title, "Information de Ormisca");

  // Stepping: right past the last comes back to the first, left stops there.
  clickRow(page.CheckListBox1, 3);
  // y.bmp is the fourth entry, so it is 10 + 4 = 14 high.
  EXPECT_EQ(page.Image5->picture().size(), QSize(20, 14));
  page.UpDown3->click(true);
  EXPECT_EQ(page.CheckListBox1->currentRow(), 0);
  EXPECT_EQ(page.UpDown3->position(), 0);
  page.UpDown3->click(false);
  EXPECT_EQ(page.CheckListBox1->currentRow(), 0);
  // From row 0, two steps to the right lead over row 1 to row 2. Stepping passes over items that
  // are not pictures one by one and does not skip them.
  page.UpDown3->click(true);
  page.UpDown3->click(true);
  EXPECT_EQ(page.CheckListBox1->currentRow(), 2);

  page.SpeedButton26->click();
  EXPECT_TRUE(page.PageControl2->isHidden());
}

// Each button acts as a switch on its own preview: one click ends the stretching and the second
// brings it back.
TEST_F(ArchiveRecall, ViewSizeButtonsSwitchTheirPreviews) {
  auto w = openOnCollection();
  struct Case {
    QPushButton* button;
    dialogkit::PictureBox* picture;
  };
  const Case cases[] = {{w->TabSheet2->SpeedButton47, w->TabSheet2->Image1},
                        {w->TabSheet1->SpeedButton48, w->TabSheet1->Image3},
                        {w->TabSheet2->SpeedButton50, w->TabSheet2->Image2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button->objectName().toStdString());
    EXPECT_TRUE(c.picture->stretch()) << "stretched in the design";
    c.button->click();
    EXPECT_FALSE(c.picture->stretch());
    c.button->click();
    EXPECT_TRUE(c.picture->stretch());
  }
}

using ReceivedRecall = ArchiveRecall;

// Each history item recalls by the kind of its file: a ZIP is unpacked into the temp folder of the
// year, a bitmap has its folder listed and a copy kept there, and a picture with an upper-case
// ending only opens the page.
TEST_F(ReceivedRecall, ImportHistoryItemsRecallTheirSlot) {
  makeArchive(path("Archives_R/2024/recu.zip"), {"a.jpg", "b.bmp"});
  writePicture(path("Recus/photo.bmp"), "bmp", 1);
  writePicture(path("Recus/autre.jpg"), "jpg", 2);
  writePicture(path("Recus/PHOTO.JPG"), "jpg", 3);
  writeHistory("rendal1.inf", 0,
               {{0, path("Archives_R/2024/recu.zip")}, {1, path("Recus/photo.bmp")}, {2, path("Recus/PHOTO.JPG")}});
  writeRequest(2);
  auto w = open();
  const QList<QAction*> items = w->Importation->actions();
  // Five items: the recall action, a separator and one for each of the three stored paths, in slot
  // order.
  ASSERT_EQ(items.size(), 5);
  EXPECT_EQ(items[0], w->Rappeldunearchive1);
  EXPECT_TRUE(items[1]->isSeparator());
  EXPECT_EQ(items[2]->text(), path("Archives_R/2024/recu.zip"));
  EXPECT_EQ(items[3]->text(), path("Recus/photo.bmp"));
  EXPECT_EQ(items[4]->text(), path("Recus/PHOTO.JPG"));

  items[2]->trigger();
  EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet2);
  EXPECT_EQ(s.importHistory.HistorySlot, 0);
  EXPECT_EQ(w->TabSheet2->Label1->text(), "recu.zip");
  EXPECT_EQ(itemsOf(w->TabSheet2->CheckListBox2), QStringList({"a.jpg", "b.bmp"}));
  EXPECT_EQ(testsupport::readAll(path("Archives_R/2024/temp/a.jpg")), made["a.jpg"]);
  EXPECT_EQ(s.checkedSourceCount, 2);

  // A bitmap: its folder listed, a copy kept in the received folder.
  items[3]->trigger();
  EXPECT_EQ(s.importHistory.HistorySlot, 1);
  // The whole folder of the bitmap is listed, sorted without regard to case, and the recalled file
  // becomes the current item.
  EXPECT_EQ(itemsOf(w->TabSheet2->CheckListBox2), QStringList({"autre.jpg", "photo.bmp", "PHOTO.JPG"}));
  EXPECT_EQ(w->TabSheet2->CheckListBox2->currentItem()->text(), "photo.bmp");
  EXPECT_TRUE(QFileInfo::exists(path("Archives_R/2024/temp/photo.bmp")));

  // Upper-case endings recall nothing beyond activating the page.
  w->showExportPage();
  // The export page was shown just before, so finding the import page in front proves that the
  // click switched to it. The slot and the current path move on too, although nothing is listed or
  // copied.
  items[4]->trigger();
  EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet2);
  EXPECT_EQ(s.importHistory.HistorySlot, 2);
  EXPECT_EQ(w->TabSheet2->Label1->text(), "...");
  EXPECT_EQ(s.currentArchivePath, path("Recus/PHOTO.JPG"));
  EXPECT_FALSE(QFileInfo::exists(path("Archives_R/2024/temp/PHOTO.JPG")));
}

TEST(RecallLogic, NamesAndRoutesOfRecalledPaths) {
  struct Case {
    const char* path;
    const char* name;
    bool recallable;
  };
  // The name lies between the last separator, of either kind, and the ending. It is recallable
  // only under the limits also seen for archive names: sept777 has seven characters, one too few,
  // and blanks and hyphens are refused.
  const Case names[] = {
      {"/w/Archives_E/2024/abcdefgh.zip", "abcdefgh", true},
      {"C:\\w\\Archives_E\\2024\\abcdefgh.zip", "abcdefgh", true},
      {"/w/.zip", "", false},
      {"/w/ab-cdefgh.zip", "ab-cdefgh", false},
      {"/w/Utilisateur.zip", "Utilisateur", false},
      {"/w/sept777.zip", "sept777", false},
      {"/w/avec blanc.zip", "avec blanc", false},
      {"zip", "", false},
  };
  for (const Case& c : names) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(rendal::recalledArchiveName(c.path), c.name);
    EXPECT_EQ(rendal::isRecallableName(rendal::recalledArchiveName(c.path)), c.recallable);
  }

  using R = rendal::RecallRoute;
  // The rows fit a reading of the last three characters one by one: z gives Archive, b or B gives
  // Bitmap and j gives Jpeg. So .ZIP and .JPG lead nowhere, .Bmb gives Bitmap twice and zbj gives
  // all three. The vectors are compared whole, so order and repeats count.
  const std::pair<const char*, std::vector<R>> routes[] = {
      {"/r/a.zip", {R::Archive}},  {"/r/a.ZIP", {}},          {"/r/a.bmp", {R::Bitmap}},
      {"/r/a.BMP", {R::Bitmap}},   {"/r/a.Bmb", {R::Bitmap, R::Bitmap}},
      {"/r/a.jpg", {R::Jpeg}},     {"/r/a.JPG", {}},          {"/r/a.raw", {}},
      {"/r/zbj", {R::Archive, R::Bitmap, R::Jpeg}},
  };
  for (const auto& [path, expected] : routes) {
    SCOPED_TRACE(path);
    EXPECT_EQ(rendal::recallRoutes(path), expected);
  }
}

}  // namespace
