// The bank on disk without a window: names, listings, import names and
// picture copies.
#include <QBuffer>

#include "fixture.h"
#include "libs/quibert/bank.h"
#include "platform/cp1252.h"

using namespace quibert;
using quibert_test::BankFolder;

// In "x_abc12y34.bmp" the search starts after the underscore, passes "abc", reads 12 and stops at
// "y". Without an underscore, or without digits after it, the result is 0. A run too large for the
// range gives 1000000000 instead of overflowing.
TEST(QuibertNames, TypeNumberIsTheFirstDigitRunAfterTheFirstUnderscore) {
  const struct {
    const char* name;
    int number;
  } cases[] = {{"Femme_204.BMP", 204}, {"Homme_101.bmp", 101}, {"Portrait.bmp", 0}, {"Enfant_.bmp", 0},
               {"a_b_c.jpg", 0},       {"x_abc12y34.bmp", 12}, {"_7", 7},            {"Femme_2_9.BMP", 2},
               {"big_99999999999999.bmp", 1000000000}};
  for (const auto& c : cases) EXPECT_EQ(parseTypeNumber(QString::fromUtf8(c.name)), c.number) << c.name;
}

// A purely positional rule, unlike parseTypeNumber. "Homme_1010.BMP" loses ".BMP" and leaves
// "010", read as 10. "Femme_20.BMP" leaves "_20", which is no number, and "a.bmp" has just one
// character before its last four. Both give nullopt, not 0.
TEST(QuibertNames, ChosenNumberIsTheThreeCharactersBeforeTheLastFour) {
  EXPECT_EQ(chosenNumber("Femme_204.BMP"), 204);
  EXPECT_EQ(chosenNumber("X999.jpg"), 999);
  EXPECT_EQ(chosenNumber("Homme_1010.BMP"), 10);  // the three before ".BMP"
  EXPECT_EQ(chosenNumber("Portrait.bmp"), std::nullopt);
  EXPECT_EQ(chosenNumber("Femme_20.BMP"), std::nullopt);
  EXPECT_EQ(chosenNumber("a.bmp"), std::nullopt);
}

TEST(QuibertNames, TypeFilterKeepsTheHundredsOfEachType) {
  const QStringList names{"Homme_100.bmp", "Homme_199.BMP", "Femme_200.BMP", "Femme_299.bmp",
                          "Enfant_300.bmp", "Enfant_399.bmp", "Enfant_400.bmp", "Portrait.bmp"};
  // Type 0 keeps every name, even "Portrait.bmp", which has no number.
  EXPECT_EQ(filterByType(names, 0), names);
  EXPECT_EQ(filterByType(names, 1), QStringList({"Homme_100.bmp", "Homme_199.BMP"}));
  EXPECT_EQ(filterByType(names, 2), QStringList({"Femme_200.BMP", "Femme_299.bmp"}));
  EXPECT_EQ(filterByType(names, 3), QStringList({"Enfant_300.bmp", "Enfant_399.bmp"}));
  // Only types 1 to 3 have a range, so 4 finds nothing although "Enfant_400.bmp" is in the list.
  EXPECT_TRUE(filterByType(names, 4).isEmpty());
  EXPECT_TRUE(filterByType(names, -1).isEmpty());
  // The type comes from the number alone.
  EXPECT_EQ(filterByType({"Homme_250.bmp"}, 2), QStringList({"Homme_250.bmp"}));
}

TEST(QuibertRecord, FileNameKeepsTheOlderBytesAfterItsTerminator) {
  // Zeroed first, because the check below also looks at the bytes after the terminator.
  TMannequinChoiceRecord r{};
  setPictureFileName(r, "Femme_201.BMP");
  setPictureFileName(r, "F_2.BMP");
  // "F_2.BMP" and its terminator take bytes 0 to 7, so bytes 8 to 13 still hold "1.BMP" and the
  // terminator of the longer name. The literal is split because "\01" would be read as one octal
  // escape.
  EXPECT_EQ(QByteArray(r.PictureFileName, 14), QByteArray("F_2.BMP\0" "1.BMP\0", 14));
  setPictureFileName(r, QString(400, 'x'));
  // 400 characters are cut to 263, at indexes 0 to 262, which leaves index 263 for the terminator.
  EXPECT_EQ(r.PictureFileName[262], 'x');
  EXPECT_EQ(r.PictureFileName[263], '\0');
}

TEST_F(BankFolder, ListingsSkipTheirOwnNamesWithTheirOwnCaseRules) {
  QDir().mkpath(bank(""));
  // Some names differ only in case, so the test needs a case-sensitive file system.
  for (const char* n : {"Femme_201.BMP", "b.JPG", "man.BMP", "MAN.bmp", "prov.bmp", "Prov.bmp", "notes.txt",
                        "pic.jpeg", ".hidden.bmp", "x.bmpz"})
    testsupport::writeAll(bank(n), "x");
  // A folder with a bitmap's name: the listings must hold files only.
  QDir().mkpath(bank("sub.bmp"));
  // "man.bmp" is left out in any case, while both spellings of "prov.bmp" stay. "x.bmpz" passes
  // but "pic.jpeg" does not. The order ignores case: "b.JPG" comes before "Femme_201.BMP".
  EXPECT_EQ(listPersonalPictures(home.path()),
            QStringList({"b.JPG", "Femme_201.BMP", "Prov.bmp", "prov.bmp", "x.bmpz"}));
  // The reverse rule: only the exact "prov.bmp" is left out, and both spellings of "man.bmp" stay.
  EXPECT_EQ(listImportPictures(home.path()),
            QStringList({"b.JPG", "Femme_201.BMP", "MAN.bmp", "man.BMP", "Prov.bmp", "x.bmpz"}));
  // "*.bmp" without "prov.bmp" (exact case) and "man.bmp" (any case).
  EXPECT_EQ(countPersonalBitmaps(home.path()), 2);
  // A missing folder reads as an empty bank, not as an error.
  EXPECT_TRUE(listPersonalPictures(home.file("nowhere")).isEmpty());
  EXPECT_EQ(countPersonalBitmaps(home.file("nowhere")), 0);
}

TEST_F(BankFolder, ListingsHoldTheFirst500NamesInNameOrder) {
  QDir().mkpath(bank(""));
  // Zero-padded to four digits, so that name order is also number order and the 500th name is
  // known to be P_0499.
  for (int i = 0; i < 520; ++i) testsupport::writeAll(bank(QString("P_%1.bmp").arg(i, 4, 10, QChar('0'))), "x");
  const QStringList names = listPersonalPictures(home.path());
  ASSERT_EQ(names.size(), kMaxNames);
  EXPECT_EQ(names.first(), "P_0000.bmp");
  EXPECT_EQ(names.last(), "P_0499.bmp");
  EXPECT_EQ(listImportPictures(home.path()).size(), kMaxNames);
  // The count stops at the limit too, although 520 bitmaps exist.
  EXPECT_EQ(countPersonalBitmaps(home.path()), kMaxNames);
}

TEST_F(BankFolder, ImportNamesCountTheTypeWordAndSkipTakenNumbers) {
  QDir().mkpath(bank(""));
  int number = 0;
  // The first number tried is type * 100 + count + 1, here 100 + 0 + 1.
  EXPECT_EQ(makeImportName(home.path(), 1, &number), "Homme_101.BMP");
  EXPECT_EQ(number, 101);
  EXPECT_EQ(makeImportName(home.path(), 0), std::nullopt);
  EXPECT_EQ(makeImportName(home.path(), 4), std::nullopt);

  // Two women's pictures, one of them holding the number the count gives.
  testsupport::writeAll(bank("Femme_201.BMP"), "x");
  testsupport::writeAll(bank("femme_203.bmp"), "x");  // other case: not counted, but taken
  // Counted for its type word although it has no number.
  testsupport::writeAll(bank("Femme_x.jpg"), "x");
  // "Femme" is counted twice, so 200 + 2 + 1 = 203 is tried first. "femme_203.bmp" holds it, and
  // the search moves on to 204.
  EXPECT_EQ(makeImportName(home.path(), 2, &number), "Femme_204.BMP");
  testsupport::writeAll(bank("Femme_204.BMP"), "x");
  // Now three are counted: 204 is tried, found taken, and 205 follows.
  EXPECT_EQ(makeImportName(home.path(), 2), "Femme_205.BMP");
  // "Homme" is not "homme".
  testsupport::writeAll(bank("homme_101.bmp"), "x");
  // The lower-case file adds nothing to the count, so 101 is tried first, but it does occupy that
  // number.
  EXPECT_EQ(makeImportName(home.path(), 1), "Homme_102.BMP");
}

TEST_F(BankFolder, ImportNumbersStayInTheirRangeAndStopWhenItIsFull) {
  QDir().mkpath(bank(""));
  // 98 children: numbers 302 to 399; the count points past the range's end,
  // the search wraps round to the one free number.
  for (int n = 302; n <= 399; ++n) testsupport::writeAll(bank(QString("Enfant_%1.BMP").arg(n)), "x");
  // Raises the count to 99 without using a number, so the first try would be 300 + 99 + 1 = 400,
  // outside the range.
  testsupport::writeAll(bank("Enfant_extra.bmp"), "x");
  int number = 0;
  EXPECT_EQ(makeImportName(home.path(), 3, &number), "Enfant_301.BMP");
  testsupport::writeAll(bank("Enfant_301.BMP"), "x");
  // With 301 to 399 all taken the search ends with no name instead of going round again.
  EXPECT_EQ(makeImportName(home.path(), 3), std::nullopt);
  // 99 women never spill over into the children's numbers.
  for (int n = 201; n <= 299; ++n) testsupport::writeAll(bank(QString("Femme_%1.BMP").arg(n)), "x");
  EXPECT_EQ(makeImportName(home.path(), 2), std::nullopt);
}

TEST_F(BankFolder, ImportCopiesBitmapsByteForByteAndConvertsOtherPictures) {
  QDir().mkpath(bank(""));
  const QImage img = quibert_test::patterned(12, 7);
  quibert_test::savePicture(path("in/a.bmp"), img);
  quibert_test::savePicture(path("in/b.jpg"), img, "JPG");
  quibert_test::savePicture(path("in/c.bmp"), img, "PNG");  // another format under a bitmap name
  QString error;
  ASSERT_TRUE(importPicture(path("in/a.bmp"), bank("Homme_101.BMP"), &error));
  EXPECT_EQ(testsupport::readAll(bank("Homme_101.BMP")), testsupport::readAll(path("in/a.bmp")));
  // Both sources go to the same target, so the second import also shows that an existing file is
  // replaced.
  for (const char* from : {"in/b.jpg", "in/c.bmp"}) {
    ASSERT_TRUE(importPicture(path(from), bank("Homme_102.BMP"), &error)) << from;
    EXPECT_TRUE(testsupport::readAll(bank("Homme_102.BMP")).startsWith("BM"));
    QImage back;
    ASSERT_TRUE(loadBankPicture(home.path(), "Homme_102.BMP", &back));
    // Only the size is compared here, because JPEG does not keep exact pixels.
    EXPECT_EQ(back.size(), img.size());
  }
  QImage back;
  // The target now holds the loop's last source, the PNG data, so exact pixels can be expected.
  ASSERT_TRUE(loadBankPicture(home.path(), "Homme_102.BMP", &back));
  EXPECT_TRUE(quibert_test::samePixels(back, img)) << "a lossless source keeps its pixels";
}

TEST_F(BankFolder, ImportFailuresLeaveNothingBehind) {
  QDir().mkpath(bank(""));
  testsupport::writeAll(path("garbage.jpg"), "not a picture at all");
  QString error;
  EXPECT_FALSE(importPicture(path("garbage.jpg"), bank("Homme_101.BMP"), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(importPicture(path("missing.bmp"), bank("Homme_101.BMP"), &error));
  quibert_test::savePicture(path("a.bmp"), quibert_test::patterned(4, 4));
  // Refuses every write, so this valid bitmap can fail only while being copied.
  plat::setWriteFaultHook([](const QString&, std::size_t) { return false; });
  EXPECT_FALSE(importPicture(path("a.bmp"), bank("Homme_101.BMP"), &error));
  plat::setWriteFaultHook({});
  // Covers all three attempts: neither a target nor a partial file may remain.
  EXPECT_EQ(bankFiles(), QStringList());
}
