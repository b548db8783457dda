// The accessory bank window, built in-process in a fresh work folder.
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "fixture.h"
#include "libs/fenlow/accessory_window.h"
#include "libs/kit/picture_box.h"
#include "platform/widgets.h"

namespace fenlow_test {
namespace {

// Fixture that lays out the folders, pictures and choice record a window reads, then opens the
// window and works its controls. Folders and record have to be in place before open(), since the
// tests read the result straight from the new window.
class AccessoryWindow : public BankTest {
 protected:
  // Pictures `names` in accessoires/`folder`, each of its own colour.
  void accessories(const QString& folder, const QStringList& names) {
    QDir().mkpath(path("accessoires/" + folder));
    for (const QString& n : names) picture("accessoires/" + folder + '/' + n, colourPicture(n));
  }
  // The colour follows from the name alone, so a test can rebuild the expected picture from a file
  // name and tell which entry is shown. Saturation and value are fixed, so names differ by hue
  // only.
  static QImage colourPicture(const QString& name) {
    QImage img(12, 10, QImage::Format_RGB32);
    img.fill(QColor::fromHsv(int(qHash(name) % 360), 200, 200));
    return img;
  }
  // "donnees.inf": `language` at 0, `selected` at 4, 0x22 at 12..19 and
  // 540..543, "Vieux" at 20.
  void choice(int language, int selected) {
    // The offsets add up as 4 + 4 + 4 + 8 = 20 for the first text, 280 for the second, 540 for the
    // last filler and 544 in all. The 33 at offset 8 is neither a category used here nor -1, so a
    // write to that field shows.
    QByteArray r = int32Bytes(language) + int32Bytes(selected) + int32Bytes(33) + QByteArray(8, '\x22');
    r.append(QByteArray("Vieux").leftJustified(260, '\0'));
    r.append(QByteArray("ancien.bmp").leftJustified(260, '\0'));
    r.append(QByteArray(4, '\x22'));
    write("donnees.inf", r);
  }
  QByteArray choiceBytes() const { return bytes("donnees.inf"); }
  std::unique_ptr<fenlow::TForm1> open() { return std::make_unique<fenlow::TForm1>(); }
  static void click(fenlow::TForm1& w, int row) {
    // setCurrentRow sends no click in Qt, so the handler is called by hand after it. The row has
    // to be set first, because the handler takes the entry from the list.
    w.ListBox1->setCurrentRow(row);
    w.ListBox1Click();
  }
  static void pick(fenlow::TForm1& w, int category) {
    w.ComboBox1->setCurrentIndex(category);
    w.ComboBox1Change();
  }
};

TEST_F(AccessoryWindow, OpensOnShoesAndSelectionReturnsCategoryAndFile) {
  accessories("Chaussures", {"s1.bmp", "s2.bmp"});
  accessories("Bottes", {});
  // The record asks for entry 1, which is s2.bmp when counted from zero. This lets the test tell
  // the entry highlighted from the entry shown.
  choice(0, 1);
  auto w = open();
  EXPECT_EQ(w->windowTitle(), "Banque des Accessoires");
  EXPECT_EQ(w->size(), QSize(292, 528));
  EXPECT_EQ(w->ComboBox1->currentIndex(), 5);
  EXPECT_EQ(w->ComboBox1->currentText(), "Chaussures");
  EXPECT_EQ(w->Label5->text(), "2");
  EXPECT_EQ(items(w->ListBox1), (QStringList{"s1.bmp", "s2.bmp"}));
  EXPECT_EQ(w->Label6->text(), "Chaussures");
  // The list highlights the first entry, the picture is the record's entry.
  EXPECT_EQ(w->ListBox1->currentRow(), 0);
  EXPECT_EQ(w->Label7->text(), "s1");
  EXPECT_EQ(w->Label8->text(), "0");
  EXPECT_EQ(w->Image1->picture(), colourPicture("s2.bmp"));
  EXPECT_TRUE(messages.shown().empty());

  w->SpeedButton6->click();
  const QByteArray r = choiceBytes();
  ASSERT_EQ(r.size(), 544);
  EXPECT_EQ(int32At(r, 0), 0);
  // The 1 of the record becomes 0: what is returned is the highlighted row, not the entry whose
  // picture was showing. The file name at 280 agrees with that row.
  EXPECT_EQ(int32At(r, 4), 0);
  EXPECT_EQ(int32At(r, 8), 5);
  EXPECT_EQ(r.mid(12, 8), QByteArray(8, '\x22'));
  EXPECT_EQ(r.mid(20, 11), QByteArray("Chaussures\0", 11));
  // 11 bytes of name and 249 zeros fill the 260 bytes of the text up to offset 280, so nothing of
  // an older text can remain behind the terminator.
  EXPECT_EQ(r.mid(31, 249), QByteArray(249, '\0'));
  EXPECT_EQ(r.mid(280, 7), QByteArray("s1.bmp\0", 7));
  // The filler at 12 and at 540 comes back unchanged, which shows that those bytes of the record
  // are carried through and not cleared.
  EXPECT_EQ(r.mid(540, 4), QByteArray(4, '\x22'));
}

TEST_F(AccessoryWindow, MoreThanFiveHundredAccessoriesAreCountedAndTheFirstFiveHundredListed) {
  const QByteArray one = bmpBytes(patternPicture(4, 4));
  // 500 is the last total without a message and 501 the first with one. At 501 the label still
  // gives the full total while the list stops at 500.
  for (int total : {500, 501}) {
    SCOPED_TRACE(total);
    // Each round starts from an empty folder, so the total is exactly the number of files written
    // in it.
    QDir(path("accessoires")).removeRecursively();
    QDir().mkpath(path("accessoires/Chaussures"));
    for (int i = 0; i < total; ++i)
      testsupport::writeAll(path(QString("accessoires/Chaussures/a%1.bmp").arg(i, 3, 10, QChar('0'))), one);
    choice(0, 0);
    messages.clear();
    auto w = open();
    EXPECT_EQ(w->ListBox1->count(), 500);
    EXPECT_EQ(w->Label5->text(), QString::number(total));
    if (total == 500) {
      EXPECT_TRUE(messages.shown().empty());
    } else {
      ASSERT_EQ(messages.shown().size(), 1u);
      EXPECT_EQ(messages.shown()[0].title, "Information");
      // The text is compared character by character, so its double spaces and spelling are part of
      // the expectation.
      EXPECT_EQ(messages.shown()[0].text,
                "Vous avez  une banque d'accessoires de plus de 500\n Motifs , et je ne peut en visualiser que 500\n"
                "  maximum  avec cette version ? \n");
    }
  }
}

TEST_F(AccessoryWindow, EmptyCategoryDisablesTheListAndKeepsItsEntries) {
  accessories("Chaussures", {"s1.bmp", "s2.bmp"});
  accessories("Bottes", {});
  choice(0, 0);
  auto w = open();
  // Category 1 holds no picture here. The list goes on showing the entries of category 5, and
  // switching off the controls keeps the user from choosing or deleting one of them under the
  // wrong category.
  pick(*w, 1);
  EXPECT_EQ(w->Label5->text(), "0");
  EXPECT_EQ(items(w->ListBox1), (QStringList{"s1.bmp", "s2.bmp"}));
  for (QWidget* c : std::initializer_list<QWidget*>{w->ListBox1, w->UpDown1, w->SpeedButton1, w->SpeedButton6})
    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
  // Returning to a category with pictures has to switch all four controls on again, not just
  // refill the list.
  pick(*w, 5);
  for (QWidget* c : std::initializer_list<QWidget*>{w->ListBox1, w->UpDown1, w->SpeedButton1, w->SpeedButton6})
    EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
  EXPECT_EQ(w->Label5->text(), "2");
}

TEST_F(AccessoryWindow, ListCountsFromZeroAndUpDownFromOneAndWraps) {
  accessories("Chaussures", {"s1.bmp", "s2.bmp"});
  choice(0, 0);
  auto w = open();
  click(*w, 1);
  EXPECT_EQ(w->Label8->text(), "1");
  // The click stores the zero-based row as the position, while the arrows read the position as
  // counted from one. The next step therefore goes from 1 to 2, and 2 is again the second entry,
  // row 1.
  EXPECT_EQ(w->UpDown1->position(), 1);
  EXPECT_EQ(w->Image1->picture(), colourPicture("s2.bmp"));
  w->UpDown1->click(true);  // past the last entry: the last once more
  EXPECT_EQ(w->ListBox1->currentRow(), 1);
  EXPECT_EQ(w->Label8->text(), "2");
  w->UpDown1->click(true);  // then the first
  EXPECT_EQ(w->ListBox1->currentRow(), 0);
  EXPECT_EQ(w->Label8->text(), "1");
  EXPECT_EQ(w->Image1->picture(), colourPicture("s1.bmp"));
}

TEST_F(AccessoryWindow, CancelWritesNulAndMinusOneAndKeepsTheRest) {
  accessories("Chaussures", {"s1.bmp"});
  // Entry 7 does not exist in a list of one. Cancelling must still hand back the 2 and the 7 as
  // they were, so neither opening nor cancelling may correct them.
  choice(2, 7);
  auto w = open();
  w->SpeedButton7->click();
  const QByteArray r = choiceBytes();
  ASSERT_EQ(r.size(), 544);
  EXPECT_EQ(int32At(r, 0), 2);
  EXPECT_EQ(int32At(r, 4), 7);
  // A cancelled choice is marked twice, by -1 as the category and by "nul" as the file name. The
  // category text at 20 stays as it was, so it says nothing about whether a choice was made.
  EXPECT_EQ(int32At(r, 8), -1);
  EXPECT_EQ(textAt(r, 20), "Vieux");
  EXPECT_EQ(r.mid(280, 4), QByteArray("nul\0", 4));
  EXPECT_EQ(r.mid(540, 4), QByteArray(4, '\x22'));
}

TEST_F(AccessoryWindow, NothingOutsideAccessoiresIsListed) {
  // The work folder's own files are never offered, with or without
  // "accessoires".
  write("pstat7.000", languageBytes(0));
  choice(0, 0);
  picture("host.bmp", colourPicture("host.bmp"));
  // The round without the folder has to come first, as the second round creates it.
  for (bool withFolder : {false, true}) {
    SCOPED_TRACE(withFolder);
    if (withFolder) QDir().mkpath(path("accessoires"));
    auto w = open();
    EXPECT_EQ(w->ListBox1->count(), 0);
    EXPECT_EQ(w->Label5->text(), "0");
    EXPECT_FALSE(w->SpeedButton1->isEnabled());
    EXPECT_FALSE(w->SpeedButton6->isEnabled());
    // A disabled button ignores click() in Qt, so the handler is called directly. With nothing
    // listed it must neither ask nor delete.
    w->SpeedButton1Click();
    w->SpeedButton7->click();
  }
  EXPECT_TRUE(QFile::exists(path("host.bmp")));
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(AccessoryWindow, FirstListingFallsBackOnAccessoiresItself) {
  // An empty folder name puts the pictures into accessoires itself. prov.bmp lies there too, but
  // is expected to be left out of the list.
  accessories("", {"x.bmp", "prov.bmp"});
  accessories("Chaussures", {});
  choice(0, 0);
  auto w = open();
  EXPECT_EQ(items(w->ListBox1), QStringList{"x.bmp"});
  EXPECT_EQ(w->Image1->picture(), colourPicture("x.bmp"));
  // The fallback fills the list and shows a picture, yet the list stays disabled because the
  // category's own folder is empty.
  EXPECT_FALSE(w->ListBox1->isEnabled());
  // With its own folder "accessoires/accessoires" that one is listed.
  accessories("accessoires", {"y.bmp"});
  auto w2 = open();
  EXPECT_EQ(items(w2->ListBox1), QStringList{"y.bmp"});
}

TEST_F(AccessoryWindow, TypeLabelFollowsTheRecordAndItemsTheLanguageFile) {
  struct Case {
    int recordLanguage;
    int fileLanguage;
    const char* type;
    const char* item5;
    const char* item7;
    const char* caption;
  };
  // The two languages differ in every row, so a label taken from the wrong file shows up. 9 is no
  // known language: the caption is then the French one, but item 7 reads "Cravattes" where
  // language 0 has "Cravates".
  const Case cases[] = {
      {1, 0, "Shoes", "Chaussures", "Cravates", "Banque des Accessoires"},
      {2, 1, "Chaussures", "Shoes", "Ties", "Bank of accessories"},
      {0, 2, "Chaussures", " Scarpe ", " Cravatte ", " Banca degli Accessori "},
      {1, 9, "Shoes", "Chaussures", "Cravattes", "Banque des Accessoires"},
  };
  accessories("Chaussures", {"s1.bmp"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileLanguage);
    write("pstat7.000", languageBytes(c.fileLanguage));
    choice(c.recordLanguage, 0);
    auto w = open();
    EXPECT_EQ(w->Label6->text(), c.type);
    EXPECT_EQ(w->ComboBox1->count(), 12);
    EXPECT_EQ(w->ComboBox1->itemText(5), c.item5);
    EXPECT_EQ(w->ComboBox1->itemText(7), c.item7);
    EXPECT_EQ(w->windowTitle(), c.caption);
    // Opening the window only reads the language file; even the unknown 9 is left in place.
    EXPECT_EQ(bytes("pstat7.000"), languageBytes(c.fileLanguage));
  }
  const auto& table = fenlow::categories();
  EXPECT_STREQ(table[0].english, "Put");
  // Folder and design names are separate columns and differ for this entry, so one cannot stand in
  // for the other.
  EXPECT_STREQ(table[10].folder, "Noeud");
  EXPECT_STREQ(table[10].design, "Noeux");
}

TEST_F(AccessoryWindow, DeletionAsksAndSelectsTheSecondEntry) {
  accessories("Chaussures", {"s1.bmp", "s2.bmp", "s3.bmp"});
  choice(3, 0);
  auto w = open();
  click(*w, 0);
  // The answer is queued before the click, because the question is put and answered while the
  // click is being handled.
  messages.queueAnswer(plat::Answer::Yes);
  w->SpeedButton1->click();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "s1");
  // Record language 3 has no text: asked in English.
  EXPECT_EQ(messages.shown()[0].text, "Are you sure to want to destroy this accessory ? \n");
  EXPECT_FALSE(QFile::exists(path("accessoires/Chaussures/s1.bmp")));
  EXPECT_EQ(items(w->ListBox1), (QStringList{"s2.bmp", "s3.bmp"}));
  // s2.bmp has moved up to row 0, but the selection goes to row 1, so the picture shown is s3.bmp
  // and not the entry that took the deleted one's place.
  EXPECT_EQ(w->ListBox1->currentRow(), 1);
  EXPECT_EQ(w->UpDown1->position(), 1);
  EXPECT_EQ(w->Image1->picture(), colourPicture("s3.bmp"));
  EXPECT_EQ(w->Label5->text(), "2");
  // Label7 and Label8 wait for the next click.
  EXPECT_EQ(w->Label7->text(), "s1");

  // From here on every question is answered with yes. Two more deletions empty the list, and the
  // controls that need an entry go off.
  messages.setDefaultAnswer(plat::Answer::Yes);
  w->SpeedButton1->click();
  w->SpeedButton1->click();
  EXPECT_EQ(w->ListBox1->count(), 0);
  EXPECT_FALSE(w->SpeedButton1->isEnabled());
  EXPECT_FALSE(w->SpeedButton6->isEnabled());
  EXPECT_FALSE(w->UpDown1->isEnabled());
}

TEST_F(AccessoryWindow, HiddenFieldsCarryTheNameShownAndTheNameDeletedAndKeysMoveTheList) {
  accessories("Chaussures", {"s1.bmp", "s2.bmp", "s3.bmp"});
  choice(0, 2);
  auto w = open();
  for (QLineEdit* edit : {w->Edit1, w->Edit2}) {
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isHidden());
  }
  // The category change shows the record's entry.
  EXPECT_EQ(w->Edit1->text(), "s3.bmp");
  click(*w, 1);
  EXPECT_EQ(w->Edit1->text(), "s2.bmp");
  // A key moving the list shows the entry as a click does.
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  // sendEvent delivers the key before it returns, so the checks can follow without running the
  // event loop.
  QCoreApplication::sendEvent(w->ListBox1, &down);
  EXPECT_EQ(w->ListBox1->currentRow(), 2);
  EXPECT_EQ(w->Edit1->text(), "s3.bmp");
  EXPECT_EQ(w->Label7->text(), "s3");
  EXPECT_EQ(w->Image1->picture(), colourPicture("s3.bmp"));

  messages.queueAnswer(plat::Answer::Yes);
  w->SpeedButton1->click();
  EXPECT_EQ(w->Edit2->text(), "s3.bmp");
  EXPECT_FALSE(QFile::exists(path("accessoires/Chaussures/s3.bmp")));
  // The entry shown after the deletion.
  EXPECT_EQ(w->Edit1->text(), "s2.bmp");
}

TEST_F(AccessoryWindow, EnglishWindowOffersTheSecondDeletion) {
  accessories("Chaussures", {"s1.bmp", "s2.bmp"});
  accessories("", {"s1.bmp"});
  write("pstat7.000", languageBytes(1));
  choice(0, 0);
  auto w = open();
  click(*w, 0);
  // The first answer refuses the file in the category, the second accepts the one of the same name
  // in accessoires itself. Only the latter may disappear.
  messages.queueAnswer(plat::Answer::No);
  messages.queueAnswer(plat::Answer::Yes);
  w->SpeedButton1->click();
  ASSERT_EQ(messages.shown().size(), 2u);
  // The first question follows the record's language, 0, and the second belongs to the English
  // window, so one deletion asks in two languages.
  EXPECT_EQ(messages.shown()[0].text, QString::fromUtf8("Etes vous sure de vouloir détruire cette accessoire ? \n"));
  EXPECT_EQ(messages.shown()[1].title, "Message of Onderil6");
  EXPECT_EQ(messages.shown()[1].text, "be you sour of vouloir to destroy this Image? \n");
  EXPECT_EQ(messages.shown()[1].icon, plat::Icon::None);
  EXPECT_TRUE(QFile::exists(path("accessoires/Chaussures/s1.bmp")));
  EXPECT_FALSE(QFile::exists(path("accessoires/s1.bmp")));
  // The selection goes to the second entry even though the category's own file was kept.
  EXPECT_EQ(w->ListBox1->currentRow(), 1);
}

TEST_F(AccessoryWindow, UnreturnableNameShowsAMessageAndWritesNothing) {
  const QString foreign = QString::fromUtf8("\u4e2d.bmp");
  accessories("Chaussures", {foreign});
  choice(0, 0);
  // The bytes are taken before the window opens, so the comparison covers opening as well as the
  // refused choice.
  const QByteArray before = choiceBytes();
  auto w = open();
  EXPECT_EQ(items(w->ListBox1), QStringList{foreign});
  w->SpeedButton6->click();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(choiceBytes(), before);
}

TEST_F(AccessoryWindow, UnreadablePictureIsReportedAndLeavesTheChoiceOff) {
  accessories("Chaussures", {});
  write("accessoires/Chaussures/notes.txt", "text");
  choice(0, 5);
  auto w = open();
  // The listing does not filter by file type: a text file is offered, and only loading it as a
  // picture fails. The record's entry 5 lies outside the list, and there is still just one
  // message.
  EXPECT_EQ(items(w->ListBox1), QStringList{"notes.txt"});
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains("notes.txt"));
  EXPECT_FALSE(w->SpeedButton6->isEnabled());
}

TEST_F(AccessoryWindow, RecordFilesAreNeverCreatedAndAMissingRecordKeepsTheLibrarysCopy) {
  accessories("Chaussures", {"s1.bmp"});
  auto w = open();
  EXPECT_FALSE(QFile::exists(path("donnees.inf")));
  EXPECT_FALSE(QFile::exists(path("pstat7.000")));
  w->SpeedButton6->click();
  QByteArray r = choiceBytes();
  ASSERT_EQ(r.size(), 544);
  EXPECT_EQ(int32At(r, 8), 5);
  // The record outlives both its file and the first window: the second window finds no file, yet
  // its cancel writes the category text chosen before. Tests that depend on the record's content
  // therefore need to write it with choice() first.
  QFile::remove(path("donnees.inf"));
  auto again = open();
  again->SpeedButton7->click();
  r = choiceBytes();
  EXPECT_EQ(textAt(r, 20), "Chaussures");
  EXPECT_EQ(textAt(r, 280), "nul");
}

}  // namespace
}  // namespace fenlow_test
