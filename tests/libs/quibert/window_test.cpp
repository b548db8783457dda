// The bank window in-process: opening, filtering, browsing, the ways out.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "fixture.h"
#include "libs/kit/picture_box.h"
#include "platform/widgets.h"

using quibert_test::BankFolder;
using quibert_test::chooseType;
using quibert_test::int32Bytes;

namespace {

// The number after the underscore carries the type in its hundreds: one man (1xx), two women (2xx)
// and one child (3xx). The counts 4, 2, 1 and 1 expected for the type entries come from this mix,
// so changing a name here shifts several tests.
const QStringList kFourTypes{"Homme_101.BMP", "Femme_201.BMP", "Femme_202.BMP", "Enfant_301.BMP"};

// Builds the expected 284-byte choice record: number at offset 0, source at 4, twelve zero bytes,
// then the name from offset 20. The name must bring its own terminator and fit in the remaining
// 264 bytes.
QByteArray choiceBytes(int number, int source, const QByteArray& name) {
  QByteArray r = int32Bytes(number) + int32Bytes(source) + QByteArray(12, '\0') + name;
  // Zero fill up to the full record: a 14-byte name gives 4 + 4 + 12 + 14 = 34 bytes, so 250 zeros
  // follow.
  r.append(QByteArray(284 - r.size(), '\0'));
  return r;
}

}  // namespace

TEST_F(BankFolder, OpensOnTheWomenWithoutCreatingTheLanguageFile) {
  pictures(kFourTypes);
  auto w = open();
  EXPECT_EQ(w->windowTitle(), "Banque des Modeles");
  EXPECT_EQ(w->Bank->ComboBox3->currentText(), "Femme");
  EXPECT_EQ(w->Bank->Label4->text(), "2");
  EXPECT_EQ(w->Bank->ComboBox1->currentText(), "Personnel");
  EXPECT_FALSE(w->Bank->ComboBox1->isEnabled());
  EXPECT_EQ(w->Bank->Label2->text(), "Femme_201.BMP");
  // The last argument of patterned is the picture's 1-based place in the list given to pictures():
  // Femme_201.BMP stands second in kFourTypes, hence 2.
  EXPECT_TRUE(quibert_test::samePixels(w->Picture->Image1->picture(), quibert_test::patterned(10, 20, 2)));
  EXPECT_EQ(w->ListBox1->count(), 2);
  EXPECT_FALSE(QFileInfo::exists(path("pstat7.000")));
  EXPECT_TRUE(messages.shown().empty());

  chooseType(*w, 0);
  EXPECT_EQ(w->Bank->Label4->text(), "4");
  chooseType(*w, 1);
  EXPECT_EQ(w->Bank->Label4->text(), "1");
  EXPECT_EQ(w->Bank->Label2->text(), "Homme_101.BMP");
  chooseType(*w, 3);
  EXPECT_EQ(w->Bank->Label4->text(), "1");
}

TEST_F(BankFolder, WindowTextsFollowTheLanguageRecord) {
  pictures(kFourTypes);
  // Languages 0 to 2 offer four type entries, the others six. The numbers 7 and -1 have no texts
  // of their own and share one fallback caption, which is spelled differently from that of
  // language 0. Blanks around a text belong to the expected value.
  const struct {
    int language;
    const char* caption;
    const char* cancel;
    const char* type;
    int typeCount;
  } cases[] = {{0, "Banque des Modeles", "Annul", "Femme", 4},
               {1, " Bank of the Models ", "Cancel", "Femme", 4},
               {2, "Banca di Modelli", " Annul ", "Femme", 4},
               {3, "Banco de Modelos", "Cancelación", "Femme", 6},
               {7, "Banque des Models", "Annul", "Femme", 6},
               {-1, "Banque des Models", "Annul", "Femme", 6}};
  for (const auto& c : cases) {
    // The record has to be on disk before the window is created, because opening is when it is
    // read.
    writeLanguage(c.language);
    auto w = open();
    SCOPED_TRACE(c.language);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(w->SpeedButton1->text(), QString::fromUtf8(c.cancel));
    EXPECT_EQ(w->Bank->ComboBox3->currentText(), c.type) << "every language opens on the women";
    EXPECT_EQ(w->Bank->ComboBox3->count(), c.typeCount);
    EXPECT_EQ(w->Bank->Label4->text(), "2");
    EXPECT_EQ(testsupport::readAll(path("pstat7.000")).size(), 40) << "read, never appended";
  }
}

// The language outlives a window within the process, so a missing file leaves the last one read in
// force.
TEST_F(BankFolder, ShortOrMissingLanguageFileKeepsThePreviousLanguage) {
  pictures(kFourTypes);
  writeLanguage(1);
  // The window is dropped at once; opening it is enough to load language 1.
  open();
  QFile::remove(path("pstat7.000"));
  EXPECT_EQ(open()->windowTitle(), " Bank of the Models ");
  // The kept value 1 is 01 00 00 00 in memory; overwriting its first byte gives 02 00 00 00, so
  // the Italian caption is expected.
  testsupport::writeAll(path("pstat7.000"), QByteArray("\x02", 1));  // one byte: only the low byte changes
  EXPECT_EQ(open()->windowTitle(), "Banca di Modelli");
  EXPECT_EQ(testsupport::readAll(path("pstat7.000")), QByteArray("\x02", 1));
}

TEST_F(BankFolder, PortraitWithoutNumberShowsOnlyUnderEveryType) {
  pictures({"Portrait.bmp", "Femme_201.BMP"});
  auto w = open();
  EXPECT_EQ(w->Bank->Label4->text(), "1");
  chooseType(*w, 0);
  EXPECT_EQ(w->Bank->Label4->text(), "2");
  // The pictures were created in the opposite order, so this also checks that the list is sorted
  // by name.
  EXPECT_EQ(w->ListBox1->item(0)->text(), "Femme_201.BMP");
  EXPECT_EQ(w->ListBox1->item(1)->text(), "Portrait.bmp");
  for (int entry : {1, 2, 3}) {
    chooseType(*w, entry);
    for (int i = 0; i < w->ListBox1->count(); ++i) EXPECT_NE(w->ListBox1->item(i)->text(), "Portrait.bmp");
  }
}

// With three pictures the positions run from 0 to 2. Up from 2 returns to 0, while down from 0
// does not go round to 2.
TEST_F(BankFolder, UpDownStepsThroughTheListAndWrapsToTheFirst) {
  pictures({"Femme_201.BMP", "Femme_202.BMP", "Femme_203.BMP"});
  auto w = open();
  plat::UpDown* ud = w->Bank->UpDown1;
  ud->click(true);
  EXPECT_EQ(w->Bank->Label2->text(), "Femme_202.BMP");
  EXPECT_TRUE(quibert_test::samePixels(w->Picture->Image1->picture(), quibert_test::patterned(10, 20, 2)));
  ud->click(true);
  EXPECT_EQ(w->Bank->Label2->text(), "Femme_203.BMP");
  ud->click(true);
  EXPECT_EQ(ud->position(), 0);
  EXPECT_EQ(w->Bank->Label2->text(), "Femme_201.BMP");
  ud->click(false);  // at the lower bound it stays
  EXPECT_EQ(w->Bank->Label2->text(), "Femme_201.BMP");
}

TEST_F(BankFolder, TypedTypeTextFallsBackToEveryType) {
  pictures(kFourTypes);
  auto w = open();
  QLineEdit* edit = w->Bank->ComboBox3->lineEdit();
  edit->setText("Fem");
  // QLineEdit sends textEdited for typing but not for setText, so the test emits it to imitate the
  // user.
  emit edit->textEdited("Fem");
  EXPECT_EQ(w->Bank->ComboBox3->currentIndex(), 0);
  EXPECT_EQ(w->Bank->Label4->text(), "4");
}

TEST_F(BankFolder, BankWithoutBitmapsIsNotRefilteredAndEmptyBankDisablesTheWayOut) {
  quibert_test::savePicture(bank("Femme_201.jpg"), quibert_test::patterned(10, 20), "JPG");
  quibert_test::savePicture(bank("Homme_101.jpg"), quibert_test::patterned(10, 20), "JPG");
  auto w = open();
  // Listed under the entry of the creation ("Femme" in French), then never
  // filtered again: no bitmap in the bank.
  EXPECT_EQ(w->ListBox1->count(), 1);
  chooseType(*w, 0);
  EXPECT_EQ(w->ListBox1->count(), 1);

  // The second window opens on a bank folder that no longer exists, which must act like an empty
  // bank.
  QDir(home.file("Mannequins")).removeRecursively();
  auto empty = open();
  EXPECT_EQ(empty->Bank->Label4->text(), "0");
  EXPECT_FALSE(empty->SpeedButton2->isEnabled());
  // Calling the timer's handler directly spares the test the 1000 ms interval; the buttons must
  // still be off after a pass.
  empty->Timer1Timer();
  EXPECT_FALSE(empty->SpeedButton2->isEnabled());
  EXPECT_FALSE(empty->Bank->SpeedButton22->isEnabled());
  EXPECT_EQ(empty->Timer1->interval(), 1000);
  EXPECT_TRUE(empty->Timer1->isActive());
  // The handler is called directly because a click on a disabled button would do nothing, and the
  // handler itself has to cope with an empty list.
  empty->SpeedButton2Click();  // nothing to choose
  EXPECT_FALSE(QFileInfo::exists(path("donnees.inf")));
}

TEST_F(BankFolder, OkWritesTheChosenBitmapAndTheRecord) {
  pictures(kFourTypes);
  auto w = open();
  // The timer pass comes first: click() has no effect on a button that is still disabled.
  w->Timer1Timer();
  ASSERT_TRUE(w->SpeedButton2->isEnabled());
  w->SpeedButton2->click();
  EXPECT_FALSE(w->isVisible());
  // The length 14 counts the 13 characters of the name and its terminator; the number 201 is taken
  // from the name.
  EXPECT_EQ(testsupport::readAll(path("donnees.inf")), choiceBytes(201, 2, QByteArray("Femme_201.BMP\0", 14)));
  QImage man;
  ASSERT_TRUE(man.load(path("Man.bmp"), "BMP"));
  EXPECT_TRUE(quibert_test::samePixels(man, quibert_test::patterned(10, 20, 2)));
  EXPECT_FALSE(QFileInfo::exists(path("pstat7.000")));

  // "Annul" in the same process keeps the source and name of that "OK".
  auto again = open();
  again->SpeedButton1->click();
  // Cancelling resets just the number to 0. Source and name come from the choice state, which
  // outlives the first window.
  EXPECT_EQ(testsupport::readAll(path("donnees.inf")), choiceBytes(0, 2, QByteArray("Femme_201.BMP\0", 14)));
}

// The two ways out differ on disk: closing the window leaves no record, whereas cancelling writes
// one, filled with zeros as long as nothing was chosen in this process.
TEST_F(BankFolder, CancelBeforeAnyChoiceWritesZerosAndCloseButtonWritesNothing) {
  pictures(kFourTypes);
  auto w = open();
  w->show();
  w->close();
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(QFileInfo::exists(path("donnees.inf")));
  EXPECT_FALSE(QFileInfo::exists(path("Man.bmp")));
  open()->SpeedButton1->click();
  EXPECT_EQ(testsupport::readAll(path("donnees.inf")), QByteArray(284, '\0'));
}

// The name is listed among the women, yet its digits do not stand right before the extension as in
// Femme_201.BMP. OK then has no number to write, so it tells the user and keeps the window open.
TEST_F(BankFolder, NameWithoutNumberIsToldAndWritesNothing) {
  pictures({"Femme_201_long.BMP"});
  auto w = open();
  w->show();
  w->SpeedButton2Click();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains("Femme_201_long.BMP"));
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(QFileInfo::exists(path("donnees.inf")));
  EXPECT_FALSE(QFileInfo::exists(path("Man.bmp")));
}

// The name field of the record is reused between choices without being cleared, and readers of the
// record have to stop at the terminator.
TEST_F(BankFolder, ShorterNameLeavesTheOlderBytesAfterItsTerminator) {
  pictures({"Femme_2_longer_name_123.BMP"});
  auto first = open();
  chooseType(*first, 0);  // its type number is 2: listed under every type only
  first->SpeedButton2Click();
  QFile::remove(bank("Femme_2_longer_name_123.BMP"));
  pictures({"Femme_299.BMP"});
  open()->SpeedButton2Click();
  const QByteArray bytes = testsupport::readAll(path("donnees.inf"));
  ASSERT_EQ(bytes.size(), 284);
  EXPECT_EQ(bytes.mid(0, 4), int32Bytes(299));
  // The 14 bytes of the new name and its terminator cover "Femme_2_longer"; the 13 bytes
  // "_name_123.BMP" of the old name stay behind, and two zeros make up 29.
  EXPECT_EQ(bytes.mid(20, 29), QByteArray("Femme_299.BMP\0_name_123.BMP\0\0", 29));
}

// OK saves the picture first and the record second, so a failure of the first must leave both
// files and the choice state as they were.
TEST_F(BankFolder, FailedWritesAreReportedAndKeepThePreviousFiles) {
  pictures(kFourTypes);
  testsupport::writeAll(path("donnees.inf"), "old record");
  testsupport::writeAll(path("Man.bmp"), "old picture");
  // "Man.bmp" fails: no record either, the window stays open.
  plat::setWriteFaultHook([](const QString& p, std::size_t) { return !p.endsWith("Man.bmp"); });
  auto w = open();
  w->show();
  w->SpeedButton2Click();
  EXPECT_TRUE(w->isVisible());
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains("Man.bmp"));
  EXPECT_EQ(testsupport::readAll(path("donnees.inf")), "old record");
  EXPECT_EQ(testsupport::readAll(path("Man.bmp")), "old picture");
  // The number is still 0 because the choice is not taken over when its picture could not be
  // saved.
  EXPECT_EQ(s.choice.ChosenNumber, 0);

  // The record fails: reported, the window stays open.
  plat::setWriteFaultHook([](const QString& p, std::size_t) { return !p.endsWith("donnees.inf"); });
  // This time the picture may be written and just the record is refused, which is the second point
  // where OK can fail.
  w->SpeedButton2Click();
  EXPECT_TRUE(w->isVisible());
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_TRUE(messages.shown()[1].text.contains("donnees.inf"));
  EXPECT_EQ(testsupport::readAll(path("donnees.inf")), "old record");

  // "Annul" failing is reported and still leaves.
  w->SpeedButton1Click();
  // Unlike OK, cancelling closes the window even when its record cannot be written; the message
  // count goes from 2 to 3.
  EXPECT_EQ(messages.shown().size(), 3u);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(testsupport::readAll(path("donnees.inf")), "old record");
}

TEST_F(BankFolder, UnreadablePictureIsReportedAndNeverChosenInItsPlace) {
  pictures({"Femme_201.BMP"});
  // The content starts with the two bytes of a JPEG but holds no image, so decoding fails whatever
  // format is tried.
  testsupport::writeAll(bank("Femme_202.BMP"), "\xff\xd8 not a bitmap");
  auto w = open();
  // Opening shows Femme_201.BMP, so the broken file has not been reported yet; stepping to it
  // brings the message.
  EXPECT_TRUE(messages.shown().empty());
  w->Bank->UpDown1->click(true);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains("Femme_202.BMP"));
  EXPECT_TRUE(quibert_test::samePixels(w->Picture->Image1->picture(), quibert_test::patterned(10, 20, 1)))
      << "the area keeps its picture";
  // The area still shows picture 201 while 202 is selected. OK must not write the old pixels under
  // the new name.
  w->SpeedButton2Click();
  EXPECT_FALSE(QFileInfo::exists(path("Man.bmp"))) << "the previous picture is not saved under the new choice";
  EXPECT_FALSE(QFileInfo::exists(path("donnees.inf")));
}

TEST_F(BankFolder, DeleteAsksAndRemovesThePictureShown) {
  pictures(kFourTypes);
  auto w = open();
  w->SpeedButton22Click();  // answered No
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "Femme_201.BMP");
  EXPECT_EQ(messages.shown()[0].text, QString::fromUtf8("Etes vous sûre de vouloir Détruire ce Mannequin ?\n"));
  EXPECT_EQ(bankFiles().size(), 4);

  // Without a queued answer the question above counted as No; the Yes has to be queued before the
  // handler asks.
  messages.queueAnswer(plat::Answer::Yes);
  w->SpeedButton22Click();
  EXPECT_FALSE(QFileInfo::exists(bank("Femme_201.BMP")));
  // The list is read again after the deletion: two women become one, and the next picture takes
  // the place of the removed one.
  EXPECT_EQ(w->Bank->Label4->text(), "1");
  EXPECT_EQ(w->Bank->Label2->text(), "Femme_202.BMP");
}

TEST_F(BankFolder, DeleteQuestionWithoutItsLanguageIsAskedInEnglish) {
  pictures(kFourTypes);
  writeLanguage(3);
  auto w = open();
  messages.queueAnswer(plat::Answer::Yes);
  w->SpeedButton22Click();
  ASSERT_EQ(messages.shown().size(), 1u);
  // Language 3 has its own window texts but none for this question, so the English wording is
  // used.
  EXPECT_EQ(messages.shown()[0].text, "Are you sure to want to Destroy this Mannequin ? \n ");
  EXPECT_EQ(bankFiles().size(), 3);
}

TEST_F(BankFolder, OkOnAPictureConvertedFromJpegWritesItsPixels) {
  quibert_test::savePicture(path("drop/photo.jpg"), quibert_test::patterned(30, 40), "JPG");
  QDir().mkpath(bank(""));
  auto w = open();
  // The type is chosen before the import because it decides the new name: women in an empty bank
  // give Femme_201.BMP.
  chooseType(*w, 2);
  w->ImportDroppedFiles({path("drop/photo.jpg")});
  EXPECT_EQ(bankFiles(), QStringList({"Femme_201.BMP"}));
  EXPECT_EQ(w->Bank->Label4->text(), "1");
  EXPECT_TRUE(messages.shown().empty());
  w->SpeedButton2Click();
  QImage man;
  ASSERT_TRUE(man.load(path("Man.bmp"), "BMP"));
  // JPEG is lossy, so the pixels may differ from the pattern; the size of 30 by 40 must survive
  // the conversion.
  EXPECT_EQ(man.size(), QSize(30, 40));
  EXPECT_EQ(testsupport::readAll(path("donnees.inf")).mid(0, 4), int32Bytes(201));
}
