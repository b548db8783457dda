// The import page in its window: opening single files, importing into the
// picture library, deleting and emptying, previews and the enlarged view.
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTabWidget>

#include "import_fixture.h"
#include "libs/kit/picture_box.h"
#include "platform/shell.h"
#include "platform/widgets.h"

namespace {

using rendal::SourceKind;
using rendal_test::checkedItems;
using rendal_test::itemsOf;

// Works the window as a user would and checks three things afterwards: the widgets, the shared
// state `s`, and the files on disk. A test writes its files, opens the window, picks a source
// through the scripted dialog and then presses buttons or calls handlers. Answers for dialogs and
// questions are queued in `messages` before the click that needs them, because the click runs to
// its end before returning. Where a test loops over answers, it clears the recorded messages and,
// if needed, rebuilds the folder, so that cases do not see each other's results.
class ImportWindow : public rendal_test::ImportPage {
 protected:
  void SetUp() override {
    ImportPage::SetUp();
    writeRequest(1);
  }
  // A file with `bytes` below the work folder, its folders made.
  void put(const QString& rel, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path(rel)).absolutePath());
    testsupport::writeAll(path(rel), bytes);
  }
};

// Follows one window through four openings: a bitmap, the same bitmap again, a JPEG through the
// menu, and a cancelled dialog. Each stage compares with the list and the menu size left by the
// one before.
TEST_F(ImportWindow, OpeningAPictureListsItsFolderAndKeepsACopy) {
  rendal_test::writePicture(path("in/photo.bmp"), "bmp", 50, 40);
  rendal_test::writePicture(path("in/PHOTO2.JPG"), "jpg", 30, 20);
  // "prov.bmp" and "pstat7.000" are expected to be missing from the list, so five files in the
  // folder give three rows.
  tree({"in/notes.txt", "in/prov.bmp", "in/pstat7.000"});
  auto w = open();

  openSource(*w, SourceKind::Image, path("in/photo.bmp"));
  ASSERT_EQ(messages.fileRequests().size(), 1u);
  EXPECT_EQ(messages.fileRequests()[0].filter,
            "Fichier (JPG) (*.jpg);;Fichier (BMP) (*.bmp);;Fichier (RAW) (*.raw)");
  // A bitmap lists the other files of its folder too, even a text file, all ticked. The order
  // ignores case: "photo.bmp" comes before "PHOTO2.JPG".
  const QStringList all{"notes.txt", "photo.bmp", "PHOTO2.JPG"};
  EXPECT_EQ(itemsOf(w->TabSheet2->CheckListBox2), all);
  EXPECT_EQ(checkedItems(w->TabSheet2->CheckListBox2), all);
  EXPECT_EQ(w->TabSheet2->CheckListBox2->currentRow(), 1) << "the chosen picture is selected";
  EXPECT_EQ(w->TabSheet2->Image1->picture().size(), QSize(50, 40)) << "and shown";
  EXPECT_EQ(w->TabSheet2->Label12->text(), "photo.bmp");
  EXPECT_EQ(w->TabSheet2->Label16->text(), "3");
  EXPECT_EQ(s.checkedSourceCount, 3);
  EXPECT_EQ(s.listedFolderPath, path("in"));
  EXPECT_EQ(s.lastItemPath, path("in/photo.bmp"));
  EXPECT_EQ(w->TabSheet2->CheckListBox2->toolTip(), "Cliquer sur le nom du fichier pour visionner cette photo.");
  // Opening alone already copies the picture into the "temp" folder of the received archives,
  // before anything is imported.
  EXPECT_EQ(testsupport::readAll(path("Archives_R/2024/temp/photo.bmp")), testsupport::readAll(path("in/photo.bmp")));
  EXPECT_TRUE(QFileInfo(path("Archives_E/2024")).isDir());
  EXPECT_EQ(s.archiveModified, 1);

  // Opening it again keeps the first copy and enters nothing new.
  const QByteArray first = testsupport::readAll(path("in/photo.bmp"));
  // The source is rewritten with another width, so its bytes differ from `first`; a copy that
  // replaced the old one would show up in the comparison below.
  rendal_test::writePicture(path("in/photo.bmp"), "bmp", 60, 40, 9);
  // Counts the menu entries, since a path new to the history adds one and a known path adds none.
  const int menuItems = int(w->Importation->actions().size());
  openSource(*w, SourceKind::Image, path("in/photo.bmp"));
  EXPECT_EQ(testsupport::readAll(path("Archives_R/2024/temp/photo.bmp")), first);
  EXPECT_EQ(w->Importation->actions().size(), menuItems);

  // A JPEG picture lists the JPEG pictures of its folder only; the
  // "Importation" menu opens a source as the button does.
  messages.queueFile(path("in/PHOTO2.JPG"));
  // The kind is not set again: the menu uses the radio button left on by the calls above.
  w->Rappeldunearchive1->trigger();
  EXPECT_EQ(itemsOf(w->TabSheet2->CheckListBox2), QStringList({"PHOTO2.JPG"}));
  EXPECT_EQ(w->Importation->actions().size(), menuItems + 1);

  // Cancelling leaves the list and the history as they were.
  messages.queueFile(std::nullopt);
  w->TabSheet2->SpeedButton8->click();
  EXPECT_EQ(itemsOf(w->TabSheet2->CheckListBox2), QStringList({"PHOTO2.JPG"}));
  EXPECT_EQ(w->Importation->actions().size(), menuItems + 1);
  // Previews are switched off while a source opens; a cancelled dialog must switch them back on
  // too, or later clicks would show nothing.
  EXPECT_TRUE(s.sourcePreviewEnabled);
}

// Neither ending gives an image operation, "RAW" for its capitals and "peg" for its letters, so
// the list stays empty while the path is remembered all the same.
TEST_F(ImportWindow, UnknownPictureEndingsListNothingButEnterTheHistory) {
  tree({"in/scan.RAW", "in/photo.jpeg"});
  auto w = open();
  for (const char* file : {"in/scan.RAW", "in/photo.jpeg"}) {
    SCOPED_TRACE(file);
    openSource(*w, SourceKind::Image, path(file));
    EXPECT_EQ(w->TabSheet2->CheckListBox2->count(), 0);
    // The counter points at the slot filled last, so reading through it checks the path entered in
    // this round.
    EXPECT_EQ(s.importHistorySlots[s.importHistory.HistoryCounter], path(file));
  }
  EXPECT_TRUE(messages.shown().empty());
}

// The destination has to be chosen before the source is opened, because the refusal compares the
// chosen file's folder with it.
TEST_F(ImportWindow, AFileOfTheDestinationFolderIsRefused) {
  tree({"Images/2024/Robes/r.jpg", "in/x.jpg"});
  auto w = open();
  chooseDestination(*w, "Robes");
  messages.queueFile(path("Images/2024/Robes/r.jpg"));
  // The second entry cancels the dialog that comes back after the refusal. openSource queues a
  // single file, so the steps are written out here.
  messages.queueFile(std::nullopt);
  w->TabSheet2->RadioButton19->setChecked(true);
  w->TabSheet2->SpeedButton8->click();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, QString::fromUtf8("Le dossier source ne peut pas être celui de destination.\n"
                                                        " Modifier l'un des deux dossier !\n"));
  EXPECT_EQ(messages.fileRequests().size(), 2u) << "the dialog is shown again";
  EXPECT_EQ(w->TabSheet2->ComboBox5->currentIndex(), 0) << "back to the default collection";
  EXPECT_EQ(w->TabSheet2->CheckListBox2->count(), 0);
  // The refused path is not entered: the counter still has its starting value.
  EXPECT_EQ(s.importHistory.HistoryCounter, 0);
  EXPECT_TRUE(s.sourcePreviewEnabled);
}

// Contrast with a bitmap opened as an image, which ticks the whole folder.
TEST_F(ImportWindow, AllFilesKindTicksOnlyTheChosenFile) {
  tree({"in/a.txt", "in/b.doc", "in/c.jpg"});
  auto w = open();
  openSource(*w, SourceKind::AllFiles, path("in/b.doc"));
  EXPECT_EQ(messages.fileRequests()[0].filter, "Tous (*.*)");
  EXPECT_EQ(itemsOf(w->TabSheet2->CheckListBox2), QStringList({"a.txt", "b.doc", "c.jpg"}));
  EXPECT_EQ(checkedItems(w->TabSheet2->CheckListBox2), QStringList({"b.doc"}));
  EXPECT_EQ(w->TabSheet2->CheckListBox2->currentRow(), 1);
  EXPECT_EQ(w->TabSheet2->Label12->text(), "b.doc");
  EXPECT_EQ(w->TabSheet2->Label16->text(), "1");
  EXPECT_FALSE(w->TabSheet2->CheckBox1->isChecked());
  // The label shows the one tick, while the stored count at this point is the three listed files.
  EXPECT_EQ(s.checkedSourceCount, 3);
}

TEST_F(ImportWindow, VideoKindListsTheVideosOfTheFolder) {
  tree({"in/clip.avi", "in/x.jpg", "in/holiday.mov.txt", "in/notes.txt"});
  auto w = open();
  openSource(*w, SourceKind::Video, path("in/clip.avi"));
  // "holiday.mov.txt" is listed because "mov" is looked for anywhere in the name.
  EXPECT_EQ(itemsOf(w->TabSheet2->CheckListBox2), QStringList({"clip.avi", "holiday.mov.txt"}));
  EXPECT_EQ(w->TabSheet2->CheckListBox2->toolTip(), "Double cliquer pour voir cette vidéo.");
  EXPECT_EQ(w->TabSheet2->Image1->picture().size(), QSize(700, 700));
  EXPECT_EQ(w->TabSheet2->CheckListBox2->currentRow(), 0);
  EXPECT_FALSE(w->TabSheet2->ProgressBar2->isEnabled());

  // A chosen name without a video extension lists nothing.
  w = open();
  openSource(*w, SourceKind::Video, path("in/notes.txt"));
  // The folder does hold "clip.avi", but the chosen name decides first whether the folder is
  // listed at all.
  EXPECT_EQ(w->TabSheet2->CheckListBox2->count(), 0);
}

TEST_F(ImportWindow, TicksAreCountedAndToutTicksEverything) {
  tree({"in/a.bmp", "in/b.bmp", "in/c.bmp"});
  auto w = open();
  openSource(*w, SourceKind::Image, path("in/a.bmp"));
  // Changed from code, not by a click: the count and the label have to follow the item's own
  // change of state.
  w->TabSheet2->CheckListBox2->item(1)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(s.checkedSourceCount, 2);
  EXPECT_EQ(w->TabSheet2->Label16->text(), "2");
  // The box is still on although one row is off, so the first click clears all rows and the second
  // ticks all three, including the one unticked by hand.
  w->TabSheet2->CheckBox1->click();
  EXPECT_TRUE(checkedItems(w->TabSheet2->CheckListBox2).isEmpty());
  EXPECT_EQ(w->TabSheet2->Label16->text(), "0");
  EXPECT_EQ(s.checkedSourceCount, 0);
  w->TabSheet2->CheckBox1->click();
  EXPECT_EQ(checkedItems(w->TabSheet2->CheckListBox2).size(), 3);
  EXPECT_EQ(s.checkedSourceCount, 3);
}

// SpeedButton2 imports the selected row. The blank turns into an underscore only in the library
// name; the source list goes on showing the real file name.
TEST_F(ImportWindow, ImportingTheSelectedItemReplacesBlanksAndAsksBeforeReplacing) {
  put("in/my photo.avi", "first");
  auto w = open();
  openSource(*w, SourceKind::AllFiles, path("in/my photo.avi"));
  w->TabSheet2->SpeedButton2->click();
  const QString target = path("Images/2024/my_photo.avi");
  EXPECT_EQ(testsupport::readAll(target), "first");
  EXPECT_EQ(itemsOf(w->TabSheet2->ListBox1), QStringList({"my_photo.avi"}));
  EXPECT_EQ(itemsOf(w->TabSheet2->CheckListBox2), QStringList({"my photo.avi"}));
  EXPECT_TRUE(messages.shown().empty());

  // New bytes under the same source name make it visible whether an answer replaced the library
  // file.
  put("in/my photo.avi", "second");
  struct Case {
    plat::Answer answer;
    QByteArray expected;
    bool barHidden;
  };
  // The order matters: No and Cancel leave "first" in place for the next round, and Yes, which
  // overwrites it, comes last.
  for (const Case& c : {Case{plat::Answer::No, "first", true}, Case{plat::Answer::Cancel, "first", true},
                        Case{plat::Answer::Yes, "second", false}}) {
    SCOPED_TRACE(int(c.answer));
    messages.clear();
    // Shown by hand in each round, so a hidden bar afterwards is the work of the answer: No and
    // Cancel hide it, Yes leaves it visible.
    w->TabSheet2->ProgressBar3->show();
    messages.queueAnswer(c.answer);
    w->TabSheet2->SpeedButton2->click();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "my_photo.avi");
    EXPECT_EQ(messages.shown()[0].text, QString::fromUtf8("Ce fichier éxiste déjà, voulez vous le remplacer?"));
    EXPECT_EQ(messages.shown()[0].buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(testsupport::readAll(target), c.expected);
    EXPECT_EQ(w->TabSheet2->ProgressBar3->isHidden(), c.barHidden);
    EXPECT_TRUE(s.sourcePreviewEnabled);
  }
}

// SpeedButton1 imports the ticked rows in list order. Only "b.avi" is already in the library, so
// one question comes up, between "a.avi" and the rest.
TEST_F(ImportWindow, ImportingEveryTickedItemGoesOnAfterNoAndStopsAtCancel) {
  tree({"Images/2024/Robes/"});
  for (const char* n : {"a.avi", "b.avi", "c.avi", "d.avi"}) put(QStringLiteral("in/") + n, n);
  struct Case {
    plat::Answer answer;
    QStringList library;
  };
  // "c.avi" is unticked and absent in both cases. After No the run skips "b.avi" and still copies
  // "d.avi"; after Cancel it ends there, so "d.avi" is missing as well.
  for (const Case& c : {Case{plat::Answer::No, {"a.avi", "b.avi", "d.avi"}}, Case{plat::Answer::Cancel, {"a.avi", "b.avi"}}}) {
    SCOPED_TRACE(int(c.answer));
    // Cleared for each answer, otherwise the files copied under No would raise extra questions
    // under Cancel.
    QDir(path("Images/2024/Robes")).removeRecursively();
    tree({"Images/2024/Robes/"});
    testsupport::writeAll(path("Images/2024/Robes/b.avi"), "older");
    messages.clear();
    auto w = open();
    chooseDestination(*w, "Robes");
    openSource(*w, SourceKind::AllFiles, path("in/a.avi"));
    // The "all files" kind leaves this box off with just the chosen row ticked, so one click ticks
    // all four.
    w->TabSheet2->CheckBox1->click();  // tick everything
    w->TabSheet2->CheckListBox2->item(2)->setCheckState(Qt::Unchecked);
    messages.queueAnswer(c.answer);
    w->TabSheet2->SpeedButton1->click();
    EXPECT_EQ(rendal_test::treeOf(path("Images/2024/Robes")), c.library);
    // Neither answer may touch the file already there; its content would read "b.avi" if it had
    // been replaced.
    EXPECT_EQ(testsupport::readAll(path("Images/2024/Robes/b.avi")), "older");
    EXPECT_EQ(messages.shown().size(), 1u) << "only the replace question";
    EXPECT_TRUE(s.sourcePreviewEnabled);
    EXPECT_TRUE(w->TabSheet2->ProgressBar3->isHidden()) << "hidden by the answer";
    EXPECT_EQ(w->TabSheet2->ProgressBar3->value(), 0);
  }
}

TEST_F(ImportWindow, CompressionReencodesJpegPicturesOnly) {
  rendal_test::writePicture(path("in/a.jpg"), "jpg", 120, 90, 2);
  rendal_test::writePicture(path("in/b.bmp"), "bmp", 30, 20, 3);
  auto w = open();
  // Turning compression on enables the quality list and picks entry 4; turning it off, at the end,
  // goes back to entry 0.
  w->TabSheet2->CheckBox4->click();
  EXPECT_TRUE(w->TabSheet2->ComboBox9->isEnabled());
  EXPECT_EQ(w->TabSheet2->ComboBox9->currentIndex(), 4);
  EXPECT_EQ(w->TabSheet2->ComboBox9->currentText(), "Compression JPG (60%)");
  EXPECT_EQ(w->TabSheet2->Label41->text(), "(Moyenne)");
  // Opened through the bitmap on purpose: that lists the whole folder, so one import run handles
  // both a bitmap and a JPEG.
  openSource(*w, SourceKind::Image, path("in/b.bmp"));
  w->TabSheet2->SpeedButton1->click();
  // The bitmap must arrive byte for byte, whereas the JPEG below has new bytes but the same 120 by
  // 90 pixels.
  EXPECT_EQ(testsupport::readAll(path("Images/2024/b.bmp")), testsupport::readAll(path("in/b.bmp")));
  const QByteArray stored = testsupport::readAll(path("Images/2024/a.jpg"));
  EXPECT_NE(stored, testsupport::readAll(path("in/a.jpg")));
  EXPECT_EQ(QImage::fromData(stored).size(), QSize(120, 90));
  EXPECT_FALSE(QFile::exists(path("in/prov.jpg")));
  w->TabSheet2->CheckBox4->click();
  EXPECT_FALSE(w->TabSheet2->ComboBox9->isEnabled());
  EXPECT_EQ(w->TabSheet2->ComboBox9->currentIndex(), 0);
  EXPECT_EQ(w->TabSheet2->Label41->text(), "(Haute)");
}

TEST_F(ImportWindow, AFailedImportSaysSo) {
  // Written before the window opens, so the message checked below is the English one.
  writeLanguage(1);
  put("in/a.avi", "a");
  put("in/b.avi", "b");
  auto w = open();
  openSource(*w, SourceKind::AllFiles, path("in/a.avi"));
  // The library's year folder cannot be made: "Images" is a file.
  testsupport::writeAll(path("Images"), "in the way");
  w->TabSheet2->SpeedButton2->click();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.startsWith("These files could not be imported:\na.avi\n"));

  // A source that disappeared is reported as well.
  QFile::remove(path("Images"));
  QFile::remove(path("in/b.avi"));
  messages.clear();
  // Ticks both rows. "b.avi" is gone from disk but still listed, because the list was read when
  // the source was opened.
  w->TabSheet2->CheckBox1->click();
  w->TabSheet2->SpeedButton1->click();
  ASSERT_EQ(messages.shown().size(), 1u);
  // The line breaks on both sides make sure the name stands on a line of its own.
  EXPECT_TRUE(messages.shown()[0].text.contains("\nb.avi\n"));
  EXPECT_FALSE(messages.shown()[0].text.contains("a.avi"));
  // One missing source does not hold back the others: "a.avi" is imported in the same run and
  // appears in the library list.
  EXPECT_EQ(testsupport::readAll(path("Images/2024/a.avi")), "a");
  EXPECT_EQ(itemsOf(w->TabSheet2->ListBox1), QStringList({"a.avi"}));
}

TEST_F(ImportWindow, DeletingALibraryFileUnticksItsSourceItem) {
  tree({"in/a.bmp", "in/b.bmp"});
  auto w = open();
  openSource(*w, SourceKind::Image, path("in/a.bmp"));
  w->TabSheet2->SpeedButton1->click();
  ASSERT_EQ(itemsOf(w->TabSheet2->ListBox1), QStringList({"a.bmp", "b.bmp"}));
  // Opening a source sets this flag already; it is cleared so that only the deletion can set it
  // again.
  s.archiveModified = 0;
  w->TabSheet2->ListBox1->setCurrentRow(1);
  // Selecting a row from code runs no click handler, and it is the click that enables this button,
  // so the test enables it itself.
  w->TabSheet2->SpeedButton27->setEnabled(true);
  w->TabSheet2->SpeedButton27->click();
  EXPECT_FALSE(QFile::exists(path("Images/2024/b.bmp")));
  EXPECT_TRUE(QFile::exists(path("in/b.bmp")));
  EXPECT_EQ(checkedItems(w->TabSheet2->CheckListBox2), QStringList({"a.bmp"}));
  EXPECT_EQ(itemsOf(w->TabSheet2->ListBox1), QStringList({"a.bmp"}));
  // The deleted row 1 was the last, so the selection falls back to row 0.
  EXPECT_EQ(w->TabSheet2->ListBox1->currentRow(), 0);
  EXPECT_EQ(s.archiveModified, 1);
}

TEST_F(ImportWindow, EmptyingTheDestinationKeepsItsCollections) {
  tree({"Images/2024/a.jpg", "Images/2024/b.avi", "Images/2024/prov.bmp", "Images/2024/Robes/r.jpg"});
  // No comes first because it must leave the files for the Yes round to delete.
  for (plat::Answer answer : {plat::Answer::No, plat::Answer::Yes}) {
    SCOPED_TRACE(int(answer));
    messages.clear();
    auto w = open();
    messages.queueAnswer(answer);
    w->TabSheet2->SpeedButton20->click();
    ASSERT_EQ(messages.shown().size(), 1u);
    // Nothing follows the arrow when no collection is chosen; the last part of the test gets
    // "Robes" there.
    EXPECT_EQ(messages.shown()[0].title, "Collection-> ");
    EXPECT_EQ(messages.shown()[0].buttons, plat::Buttons::YesNo);
    const QStringList kept = answer == plat::Answer::Yes
                                 ? QStringList{"Robes", "Robes/r.jpg", "prov.bmp"}
                                 : QStringList{"Robes", "Robes/r.jpg", "a.jpg", "b.avi", "prov.bmp"};
    EXPECT_EQ(rendal_test::treeOf(path("Images/2024")), kept);
  }
  auto w = open();
  // Relies on the Yes round having spared "Robes/r.jpg": with the collection chosen, that file is
  // now the one to go.
  chooseDestination(*w, "Robes");
  messages.clear();
  messages.queueAnswer(plat::Answer::Yes);
  w->TabSheet2->SpeedButton20->click();
  EXPECT_EQ(messages.shown()[0].title, "Collection-> Robes");
  EXPECT_EQ(rendal_test::treeOf(path("Images/2024/Robes")), QStringList());
}

TEST_F(ImportWindow, SourcePreviewsStepAndSkipVideos) {
  rendal_test::writePicture(path("in/a.bmp"), "bmp", 20, 10);
  rendal_test::writePicture(path("in/b.jpg"), "jpg", 30, 10);
  // 41 letters and ".txt" make a name of 45 characters, long enough to be aligned right so that
  // its end stays visible. It sorts last, giving the rows a.bmp, b.jpg, c.avi and the long name.
  tree({"in/c.avi", "in/" + QString(41, 'n') + ".txt"});
  auto w = open();
  openSource(*w, SourceKind::AllFiles, path("in/a.bmp"));
  ASSERT_EQ(w->TabSheet2->CheckListBox2->count(), 4);

  clickRow(w->TabSheet2->CheckListBox2, 1);
  EXPECT_EQ(w->TabSheet2->Image1->picture().size(), QSize(30, 10));
  // The enlarged view's picture is kept in step with the small preview even while the view is
  // closed.
  EXPECT_EQ(w->TabSheet2->Image8->picture().size(), QSize(30, 10));
  EXPECT_EQ(w->TabSheet2->Label12->text(), "b.jpg");
  EXPECT_TRUE(w->TabSheet2->Label12->alignment() & Qt::AlignLeft);

  clickRow(w->TabSheet2->CheckListBox2, 2);  // a video: white preview, name unchanged
  EXPECT_EQ(w->TabSheet2->Image1->picture().size(), QSize(282, 390));
  EXPECT_EQ(w->TabSheet2->Label12->text(), "b.jpg");
  // The name label stays on the last previewed picture, but the remembered path does move on to
  // the video.
  EXPECT_EQ(s.lastItemPath, path("in/c.avi"));

  w->TabSheet2->UpDown1->click(true);  // to the long name
  EXPECT_EQ(w->TabSheet2->CheckListBox2->currentRow(), 3);
  EXPECT_TRUE(w->TabSheet2->Label12->alignment() & Qt::AlignRight);
  // Stepping forward wraps from row 3 to row 0, while stepping back from row 0 does not wrap to
  // the end.
  w->TabSheet2->UpDown1->click(true);  // past the last: back to the first
  EXPECT_EQ(w->TabSheet2->CheckListBox2->currentRow(), 0);
  EXPECT_EQ(w->TabSheet2->UpDown1->position(), 0);
  EXPECT_EQ(w->TabSheet2->Image1->picture().size(), QSize(20, 10));
  EXPECT_EQ(w->TabSheet2->Label12->text(), "a.bmp");
  w->TabSheet2->UpDown1->click(false);  // back from the first stays there
  EXPECT_EQ(w->TabSheet2->CheckListBox2->currentRow(), 0);

  // Set by hand to the value it has during an opening or an import; the click still selects the
  // row, but the label must not change.
  s.sourcePreviewEnabled = false;
  clickRow(w->TabSheet2->CheckListBox2, 1);
  EXPECT_EQ(w->TabSheet2->Label12->text(), "a.bmp") << "no preview while a source opens or an import runs";
}

TEST_F(ImportWindow, TheSourcePreviewFollowsTheKeyboardAndTheArchiveNameHasItsPicture) {
  rendal_test::writePicture(path("in/a.bmp"), "bmp", 20, 10);
  rendal_test::writePicture(path("in/b.jpg"), "jpg", 30, 10);
  auto w = open();
  rendal::ImportPage& p = *w->TabSheet2;
  // The picture beside the name of the last unpacked archive.
  ASSERT_NE(p.Image6, nullptr);
  EXPECT_FALSE(p.Image6->pixmap().isNull());
  // Only the relation to the label is checked, left of it and at the same height, so both can be
  // moved together.
  EXPECT_LT(p.Image6->geometry().right(), p.Label1->geometry().left());
  EXPECT_EQ(p.Image6->geometry().top(), p.Label1->geometry().top());

  openSource(*w, SourceKind::Image, path("in/a.bmp"));
  ASSERT_EQ(p.CheckListBox2->count(), 2);
  clickRow(p.CheckListBox2, 0);
  ASSERT_EQ(p.Label12->text(), "a.bmp");
  const auto key = [&](int k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    // sendEvent delivers the key at once and straight to the list, so no focus or event loop is
    // needed.
    QCoreApplication::sendEvent(p.CheckListBox2, &press);
  };
  key(Qt::Key_Down);
  EXPECT_EQ(p.CheckListBox2->currentRow(), 1);
  EXPECT_EQ(p.Label12->text(), "b.jpg");
  EXPECT_EQ(p.Image1->picture().size(), QSize(30, 10));
  // A key that does not move the selection previews nothing again.
  p.Label12->setText("-");
  key(Qt::Key_Down);
  EXPECT_EQ(p.Label12->text(), "-");
  // Selecting from code runs no click.
  p.CheckListBox2->setCurrentRow(0);
  EXPECT_EQ(p.Label12->text(), "-");
}

TEST_F(ImportWindow, LibraryClicksRefuseSomeFormatsAndAlignLongNames) {
  // The lengths include the extension: 36 and 4 make 40, 26 and 4 make 30.
  const QString name40 = QString(36, 'r') + ".bmp";
  const QString name30 = QString(26, 's') + ".bmp";
  rendal_test::writePicture(path("Images/2024/" + name40), "bmp", 25, 15);
  rendal_test::writePicture(path("Images/2024/" + name30), "bmp", 35, 15);
  tree({"Images/2024/drawing.jpg", "Images/2024/giftbox.jpg"});
  auto w = open();
  // Read once for all lookups, as nothing below adds or removes library files.
  const QStringList rows = itemsOf(w->TabSheet2->ListBox1);
  auto rowOf = [&](const QString& n) { return int(rows.indexOf(n)); };

  // Refused for letters inside the name, "raw" and "gif", not for the extension.
  for (const char* refused : {"drawing.jpg", "giftbox.jpg"}) {
    SCOPED_TRACE(refused);
    messages.clear();
    clickRow(w->TabSheet2->ListBox1, rowOf(refused));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QString::fromUtf8("Ce format de fichier n'est lisible que dans Ormisca\navec le "
                                                          "Player QuickTime ou VLC Média Player.\n"));
  }
  clickRow(w->TabSheet2->ListBox1, rowOf(name40));
  EXPECT_EQ(w->TabSheet2->Label14->text(), name40);
  EXPECT_TRUE(w->TabSheet2->Label14->alignment() & Qt::AlignRight);
  EXPECT_EQ(w->TabSheet2->Image2->picture().size(), QSize(25, 15));
  clickRow(w->TabSheet2->ListBox1, rowOf(name30));
  EXPECT_TRUE(w->TabSheet2->Label14->alignment() & Qt::AlignLeft) << "30 characters after a click";

  // The step starts from the control's own position, not from the selected row. The rows are
  // drawing, giftbox, the r name and the s name, so position 2 and one step forward give row 3.
  w->TabSheet2->UpDown4->setPosition(rowOf(name30) - 1);
  w->TabSheet2->UpDown4->click(true);
  EXPECT_EQ(w->TabSheet2->ListBox1->currentRow(), rowOf(name30));
  EXPECT_EQ(w->TabSheet2->Label14->text(), name30);
  // Clicking and stepping have different limits: the same 30 characters are aligned left after the
  // click above and right here.
  EXPECT_TRUE(w->TabSheet2->Label14->alignment() & Qt::AlignRight) << "30 characters after a step";
  EXPECT_EQ(w->TabSheet2->Image2->picture().size(), QSize(35, 15));
}

// The button is enabled only for a library file whose name is also in the source list: "a.bmp" is
// in both, "z.bmp" in the library alone.
TEST_F(ImportWindow, RemoveButtonFollowsTheSourceList) {
  tree({"in/a.bmp", "Images/2024/a.bmp", "Images/2024/z.bmp"});
  auto w = open();
  openSource(*w, SourceKind::Image, path("in/a.bmp"));
  clickRow(w->TabSheet2->ListBox1, 0);
  EXPECT_TRUE(w->TabSheet2->SpeedButton27->isEnabled());
  clickRow(w->TabSheet2->ListBox1, 1);
  EXPECT_FALSE(w->TabSheet2->SpeedButton27->isEnabled());
}

TEST_F(ImportWindow, EnlargedViewShowsClosesAndDrags) {
  rendal_test::writePicture(path("in/a.bmp"), "bmp", 20, 10);
  auto w = open();
  openSource(*w, SourceKind::Image, path("in/a.bmp"));
  w->TabSheet2->SpeedButton43->click();
  EXPECT_FALSE(w->TabSheet2->PageControl3->isHidden());
  EXPECT_EQ(w->TabSheet2->PageControl3->geometry(), QRect(152, 5, 385, 588));
  EXPECT_EQ(w->TabSheet2->Image8->picture().size(), QSize(20, 10));

  // A press and release without a move closes it.
  w->TabSheet2->PageControl3MouseDown(QPoint(10, 10));
  w->TabSheet2->PageControl3MouseUp();
  EXPECT_TRUE(w->TabSheet2->PageControl3->isHidden());

  // A drag moves it and leaves it open; the button puts it back.
  w->TabSheet2->SpeedButton42->click();
  w->TabSheet2->PageControl3MouseDown(QPoint(10, 10));
  w->TabSheet2->PageControl3MouseMove(QPoint(30, 15), false);
  EXPECT_EQ(w->TabSheet2->PageControl3->pos(), QPoint(152, 5)) << "no move without the left button";
  // The shift is the distance from the press: 30 - 10 = 20 across and 15 - 10 = 5 down, so (152,
  // 5) becomes (172, 10).
  w->TabSheet2->PageControl3MouseMove(QPoint(30, 15), true);
  w->TabSheet2->PageControl3MouseUp();
  EXPECT_EQ(w->TabSheet2->PageControl3->pos(), QPoint(172, 10));
  EXPECT_FALSE(w->TabSheet2->PageControl3->isHidden());
  // The same button closes an open view, and the place is reset on closing, so a dragged view does
  // not reopen where it was left.
  w->TabSheet2->SpeedButton42->click();
  EXPECT_TRUE(w->TabSheet2->PageControl3->isHidden());
  EXPECT_EQ(w->TabSheet2->PageControl3->pos(), QPoint(152, 5));
  w->TabSheet2->SpeedButton42->click();
  w->TabSheet2->SpeedButton44->click();
  EXPECT_TRUE(w->TabSheet2->PageControl3->isHidden());

  // Real mouse events on the view reach the same handlers.
  w->show();
  w->TabSheet2->SpeedButton42->click();
  const QPoint inside(100, 100);
  // Press and release at one point, with no move between, so the view has to close as in the
  // direct calls above.
  QMouseEvent press(QEvent::MouseButtonPress, inside, w->TabSheet2->PageControl3->mapToGlobal(inside), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w->TabSheet2->PageControl3, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, inside, w->TabSheet2->PageControl3->mapToGlobal(inside), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w->TabSheet2->PageControl3, &release);
  EXPECT_TRUE(w->TabSheet2->PageControl3->isHidden());
  w->closeWindow();
}

TEST_F(ImportWindow, EnlargedViewOfTheExportPreview) {
  auto w = open();
  // An unusual size, so that the enlarged picture can be recognised as a copy of this preview.
  w->TabSheet1->Image3->setBlank(33, 22);
  w->TabSheet1->SpeedButton41->click();
  EXPECT_FALSE(w->TabSheet1->PageControl2->isHidden());
  EXPECT_EQ(w->TabSheet1->PageControl2->geometry(), QRect(152, 5, 385, 588));
  EXPECT_EQ(w->TabSheet1->Image5->picture().size(), QSize(33, 22));
  w->TabSheet1->PageControl2->move(200, 50);
  w->TabSheet1->SpeedButton41->click();
  EXPECT_TRUE(w->TabSheet1->PageControl2->isHidden());
  EXPECT_EQ(w->TabSheet1->PageControl2->pos(), QPoint(152, 5)) << "placed back also when it hides";
}

TEST_F(ImportWindow, ExportPageButtonsOnTheArchiveFolders) {
  std::vector<plat::ShellCall> calls;
  // Shell calls are collected in `calls` while the recorder is set, so the test can read which
  // folder would be opened.
  plat::setShellRecorder(&calls);
  auto w = open();
  w->TabSheet1->Edit1->setText("something");
  w->TabSheet1->SpeedButton28->click();
  EXPECT_TRUE(w->TabSheet1->Edit1->text().isEmpty());
  w->TabSheet1->SpeedButton29->click();
  // Taken off before the first ASSERT, which may leave the test early: `calls` is a local, and the
  // recorder must not keep pointing at it.
  plat::setShellRecorder(nullptr);
  // Two buttons were pressed but one call is expected: SpeedButton28 only clears the name field.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].program, "openFolder");
  EXPECT_EQ(calls[0].arguments, QStringList({path("Archives_E/2024")}));
}

}  // namespace

namespace {

// The import page opens a picture of another folder holding a file of the
// same name; the export page still stages its own collection's file.
TEST_F(ImportWindow, StagingCopiesComeFromTheExportYearAndCollection) {
  // Two files with one name and different text, so the staged copy tells by its content which
  // folder it came from.
  put("Images/2024/Robes/photo.jpg", "from the collection");
  put("elsewhere/photo.jpg", "from elsewhere");
  auto w = open();
  rendal::ExportPage& e = *w->TabSheet1;
  e.ComboBox1->setCurrentIndex(e.ComboBox1->findText("Robes"));
  e.ComboBox1Change();
  // This makes "elsewhere" the import page's source folder and the next line sets another
  // destination, so nothing on that page points to "Robes" any more.
  openSource(*w, SourceKind::Image, path("elsewhere/photo.jpg"));
  chooseDestination(*w, "Utilisateur");

  w->showExportPage();
  // The name typed here becomes the staging folder under the year, as the path in the check below
  // shows.
  e.Edit1->setText("Melange_2024");
  e.CheckListBox3->setCurrentRow(int(itemsOf(e.CheckListBox3).indexOf("photo.jpg")));
  e.SpeedButton4Click();
  EXPECT_EQ(testsupport::readAll(path("Archives_E/2024/Melange_2024/photo.jpg")), "from the collection");

  // Paging shows the export list's own items too.
  e.UpDown2->setPosition(0);
  // Position 0 stands for the first row of the export list; the handler is run directly, as a step
  // would run it.
  e.UpDown2Click();
  EXPECT_EQ(e.Label28->text(), "photo.jpg");
}

}  // namespace

namespace {

// "Image" chosen and a ZIP archive picked: nothing is listed and nothing
// is said, and the path still enters the history.
TEST_F(ImportWindow, AnArchivePickedAsAnImageListsNothingAndSaysNothing) {
  // Two bytes are enough: the name alone decides here, and "zip" or "ZIP" gives no image
  // operation.
  put("in/photos.zip", "PK");
  put("in/PHOTOS2.ZIP", "PK");
  auto w = open();
  for (const char* file : {"in/photos.zip", "in/PHOTOS2.ZIP"}) {
    SCOPED_TRACE(file);
    messages.clear();
    openSource(*w, SourceKind::Image, path(file));
    EXPECT_EQ(w->TabSheet2->CheckListBox2->count(), 0);
    EXPECT_EQ(shownTexts(), QStringList{});
    // New paths are appended to the menu, so the one just opened is its last entry.
    EXPECT_EQ(w->Importation->actions().last()->text(), path(file));
  }
}

}  // namespace
