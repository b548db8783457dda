// The personal bank file: layout, round trip, hostile files, the three
// savers and their failure.
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "texts/texts_state.h"
#include "bust_fixture.h"
#include "platform/cp1252.h"
#include "elements/elements_state.h"

namespace talven {
namespace {

// Checks the personal bank as bytes on disk and as the globals filled from it. The file holds 21
// rows of 120 four-byte values, the bust count at 10080, 120 names of 30 bytes from 10084, ten
// element arrays of 1485000 bytes from 13684, and three closing whole numbers, which adds up to
// this size. Tests either fill the globals and inspect the saved file, or write a file and inspect
// what a load leaves. Every offset below depends on this layout, so a change to the record breaks
// them together.
constexpr qint64 kBankSize = 14863696;

// Copies the four bytes instead of casting the pointer, which avoids alignment and aliasing
// trouble in a char buffer. The bytes are taken in the order of the machine running the test.
std::int32_t int32At(const QByteArray& bytes, qsizetype offset) {
  std::int32_t v;
  std::memcpy(&v, bytes.constData() + offset, 4);
  return v;
}
float floatAt(const QByteArray& bytes, qsizetype offset) { return std::bit_cast<float>(int32At(bytes, offset)); }

class PersonalBank : public BustTest {
 protected:
  testsupport::TempHome home;  // the current folder: the bank's folder

  QByteArray bank(const char* name = "buste_person.bin") const {
    return testsupport::readAll(home.file(QLatin1String(name)));
  }
  // Two busts in the list and the arrays, as two "Mémo" leave them.
  void twoBusts() {
    chooseSize(2);
    type(BustEdit::Neck, QStringLiteral("36,5"));
    ASSERT_TRUE(MemoPersonalBust());
    type(BustEdit::Neck, QStringLiteral("41"));
    ASSERT_TRUE(MemoPersonalBust());
  }
};

TEST_F(PersonalBank, ExitWritesTheWholeRecordAndItsTwoCopies) {
  plat::setFixedNow(QDateTime(QDate(2027, 3, 5), QTime(18, 0)));
  twoBusts();
  EXPECT_TRUE(SavePersonalBank());
  EXPECT_TRUE(SavePersonalBankCopy());
  EXPECT_TRUE(SavePersonalBankBackup());
  const QByteArray main = bank();
  ASSERT_EQ(main.size(), kBankSize);
  // The count written is 2 although a Memo leaves PersonalBustCount as it was read, so a save must
  // not take it from that variable.
  EXPECT_EQ(int32At(main, 10080), 2);
  EXPECT_EQ(plat::fromCp1252(main.constData() + 10084, 30), "Buste 38 Personnel (0)");
  EXPECT_EQ(plat::fromCp1252(main.constData() + 10114, 30), "Buste 38 Personnel (1)");
  EXPECT_EQ(floatAt(main, 0), 36.5f);
  EXPECT_EQ(floatAt(main, 4), 41.0f);
  EXPECT_EQ(int32At(main, 480 * 13), 2);  // the buttock curve as a whole number
  EXPECT_EQ(int32At(main, 14863684), 5);
  EXPECT_EQ(bank("5-3-2027.bin"), main);
  EXPECT_EQ(bank("old_buste_person.bin"), main);
  EXPECT_EQ(PersonalBankCopyName(), "5-3-2027");
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PersonalBank, RoundTripIsByteExact) {
  // A well-formed bank: finite values, whole numbers in row 13, names of
  // more than five characters, any element part.
  QByteArray bytes(kBankSize, '\0');
  QRandomGenerator rng(25);
  for (qsizetype i = 0; i < bytes.size(); i += 4) {
    const quint32 v = rng.generate();
    std::memcpy(bytes.data() + i, &v, 4);
  }
  for (int k = 0; k < 21; ++k)
    for (int i = 0; i < 120; ++i) {
      // Row 13 is stored as a whole number and the other rows as float bits. Random float bits in
      // row 13 would not come back the same after the conversion on load and save.
      const std::int32_t raw = k == 13 ? static_cast<std::int32_t>(rng.bounded(4))
                                       : std::bit_cast<std::int32_t>(static_cast<float>(rng.bounded(2000)) / 7.0f);
      std::memcpy(bytes.data() + 480 * k + 4 * i, &raw, 4);
    }
  const std::int32_t count = 3;
  std::memcpy(bytes.data() + 10080, &count, 4);
  for (int i = 0; i < 120; ++i) {
    char name[30] = {};
    plat::putField(name, QStringLiteral("Buste %1 Personnel (%2)").arg(34 + 2 * (i % 7)).arg(i));
    std::memcpy(bytes.data() + 10084 + 30 * i, name, 30);
  }
  // Element coordinates inside the limits a load keeps, and the count of
  // slots in use that a save writes.
  const bool coordinate[10] = {true, true, false, false, true, true, true, true, true, true};
  for (int k = 0; k < 10; ++k)
    for (qsizetype i = 0; coordinate[k] && i < 1485000; i += 4) {
      const std::int32_t v = static_cast<std::int32_t>(rng.bounded(20000001)) - 10000000;
      std::memcpy(bytes.data() + 13684 + 1485000 * k + i, &v, 4);
    }
  std::int32_t inUse = 0;
  // A slot takes 30 whole numbers, 120 bytes, and counts as in use when its second X is above
  // zero; hence the + 4. There are 5 x 5 x 5 x 99 = 12375 slots. The file must carry this count
  // because a save works it out again.
  for (qsizetype slot = 0; slot < 5 * 5 * 5 * 99; ++slot) inUse += int32At(bytes, 13684 + 120 * slot + 4) > 0;
  std::memcpy(bytes.data() + 14863688, &inUse, 4);
  // A save writes 5 here, so any other value would break the byte comparison. The very last whole
  // number stays random and has to survive the load and the save.
  const std::int32_t marker = 5;
  std::memcpy(bytes.data() + 14863684, &marker, 4);
  testsupport::writeAll(home.file("buste_person.bin"), bytes);

  EXPECT_EQ(LoadPersonalBank(), plat::ReadStatus::Ok);
  EXPECT_EQ(PersonalBustCount, 3);
  EXPECT_EQ(BankElementCount, inUse);
  FillPersonalBustList();
  EXPECT_EQ(panel->personal.size(), 3);
  ASSERT_TRUE(SavePersonalBank());
  EXPECT_TRUE(bank() == bytes);
}

TEST_F(PersonalBank, ExitKeepsTheElementBankInTheThreeFiles) {
  plat::setFixedNow(QDateTime(QDate(2023, 1, 1), QTime(9, 0)));
  std::memset(&ElementBank, 0, sizeof ElementBank);
  ElementBank.X[0][0][0][1][0] = 1200;
  // The second X of slot 1 makes that slot count as in use, giving the count 1 expected below. Its
  // place in the file is 13684 + 120 + 4 = 13808.
  ElementBank.X[0][0][0][1][1] = 1350;
  ElementBank.Y[0][0][0][1][1] = -20000000;  // beyond what a load keeps
  ElementBank.LineFlag[0][0][0][1][0] = 1;
  ElementBank.CurveFlag[4][4][4][98][29] = 7;
  ASSERT_TRUE(SavePersonalBankFiles());
  const QByteArray main = bank();
  ASSERT_EQ(main.size(), kBankSize);
  EXPECT_EQ(bank("1-1-2023.bin"), main);
  EXPECT_EQ(bank("old_buste_person.bin"), main);
  EXPECT_EQ(int32At(main, 14863684), 5);
  EXPECT_EQ(int32At(main, 14863688), 1);
  EXPECT_EQ(int32At(main, 14863692), 0);
  EXPECT_EQ(int32At(main, 13808), 1350);

  // Saves the bank as it was before the load. The load limits one Y to -10000000, so that entry is
  // checked by itself and then set back, letting the byte comparison cover all the rest.
  std::vector<char> saved(reinterpret_cast<const char*>(&ElementBank),
                          reinterpret_cast<const char*>(&ElementBank) + sizeof ElementBank);
  std::memset(&ElementBank, 0, sizeof ElementBank);
  BankElementCount = 0;
  ASSERT_EQ(LoadPersonalBank(), plat::ReadStatus::Ok);
  EXPECT_EQ(BankElementCount, 1);
  EXPECT_EQ(ElementBank.Y[0][0][0][1][1], -10000000);
  ElementBank.Y[0][0][0][1][1] = -20000000;
  EXPECT_EQ(std::memcmp(saved.data(), &ElementBank, sizeof ElementBank), 0);
}

// The stored count is limited to 0 through 12375 but not compared with the slots: every slot in
// these files is empty, and yet 6 is read as 6.
TEST_F(PersonalBank, ElementCountFromTheFileIsKeptInsideTheBank) {
  for (const auto& [stored, expected] : {std::pair{-5, 0}, std::pair{6, 6}, std::pair{12375, 12375},
                                         std::pair{99999, 12375}}) {
    QByteArray bytes(kBankSize, '\0');
    std::memcpy(bytes.data() + 14863688, &stored, 4);
    testsupport::writeAll(home.file("buste_person.bin"), bytes);
    LoadPersonalBank();
    EXPECT_EQ(BankElementCount, expected) << stored;
  }
}

TEST_F(PersonalBank, ValueThirteenIsStoredTruncated) {
  struct Case {
    float value;
    std::int32_t stored;
  } cases[] = {{3.9f, 3}, {-2.5f, -2}, {0.2f, 0}, {1e12f, 2147483647}, {-1e12f, -2147483647 - 1}};
  // Conversion drops the decimals toward zero and stops at the ends of the 32-bit range, so 1e12
  // becomes 2147483647. Row 12 next to it is written as a float, which shows that the conversion
  // touches row 13 alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    PersonalBustValue[13][5] = c.value;
    PersonalBustValue[12][5] = 1.1f;
    ASSERT_TRUE(SavePersonalBank());
    const QByteArray bytes = bank();
    EXPECT_EQ(int32At(bytes, 480 * 13 + 20), c.stored);
    EXPECT_EQ(floatAt(bytes, 480 * 12 + 20), 1.1f);
    LoadPersonalBank();
    EXPECT_EQ(PersonalBustValue[13][5], static_cast<float>(c.stored));
  }
}

TEST_F(PersonalBank, HostileFilesLoadClampedAndStayUnchanged) {
  QRandomGenerator rng(2025);
  auto randomBytes = [&](qint64 size) {
    QByteArray b(size, '\0');
    for (qsizetype i = 0; i + 4 <= b.size(); i += 4) {
      const quint32 v = rng.generate();
      std::memcpy(b.data() + i, &v, 4);
    }
    return b;
  };
  QByteArray nanBank(kBankSize, '\xff');  // every value NaN, count -1, names without NUL
  QByteArray hugeCount = randomBytes(kBankSize);
  const std::int32_t big = 5000;
  std::memcpy(hugeCount.data() + 10080, &big, 4);
  // The sizes cover no bytes at all, a file ending inside the values, one ending just after the
  // count with no names, a full record and one longer than the record. The order matters, because
  // the check after the loop relies on hugeCount being last.
  const QByteArray files[] = {QByteArray(),      randomBytes(100), randomBytes(10084), randomBytes(kBankSize),
                              randomBytes(30 * 1024 * 1024), nanBank, hugeCount};
  for (const QByteArray& file : files) {
    SCOPED_TRACE(file.size());
    testsupport::writeAll(home.file("buste_person.bin"), file);
    LoadPersonalBank();
    EXPECT_GE(PersonalBustCount, 0);
    EXPECT_LE(PersonalBustCount, 120);
    for (int k = 0; k < 21; ++k)
      for (int i = 0; i < 120; ++i) ASSERT_TRUE(std::isfinite(PersonalBustValue[k][i])) << k << " " << i;
    // Names in the file may lack a terminator. The last byte has to be zero after a load, or
    // reading the name as text would run into the next one.
    for (auto& name : PersonalBustName) ASSERT_EQ(name[29], '\0');
    EXPECT_LE(StartupPersonalBustNames().size(), PersonalBustCount);
    EXPECT_TRUE(bank() == file);  // no write-back
    EXPECT_GE(BankElementCount, 0);
    EXPECT_LE(BankElementCount, 12375);
    const std::int32_t* xs = &ElementBank.X[0][0][0][0][0];
    const std::int32_t* ends = &ElementBank.CurveEndY[0][0][0][0][0];
    // 371250 is 12375 slots of 30 points, so both coordinate arrays are walked from end to end.
    for (int i = 0; i < 371250; ++i) {
      ASSERT_LE(std::abs(xs[i]), 10000000) << i;
      ASSERT_LE(std::abs(ends[i]), 10000000) << i;
    }
  }
  EXPECT_EQ(PersonalBustCount, 120);  // the last file: 5000 kept to 120
  testsupport::writeAll(home.file("buste_person.bin"), nanBank);
  LoadPersonalBank();
  // The stored count is -1, which becomes 0. Each name is filled to the last byte, so 29
  // characters remain once the terminator is in place.
  EXPECT_EQ(PersonalBustCount, 0);
  EXPECT_EQ(plat::getField(PersonalBustName[0]).size(), 29);
}

TEST_F(PersonalBank, MissingFileIsNotCreated) {
  // Values left from earlier use have to be cleared even when there is no file, otherwise the old
  // busts would seem to come from the bank.
  PersonalBustCount = 4;
  PersonalBustValue[0][0] = 3;
  EXPECT_EQ(LoadPersonalBank(), plat::ReadStatus::Missing);
  EXPECT_FALSE(QFileInfo::exists(home.file("buste_person.bin")));
  EXPECT_EQ(PersonalBustCount, 0);
  EXPECT_EQ(PersonalBustValue[0][0], 0.0f);
}

TEST_F(PersonalBank, WriteFailureIsReportedOnceAndKeepsTheOldFile) {
  twoBusts();
  ASSERT_TRUE(SavePersonalBank());
  const QByteArray before = bank();
  // One more bust makes the memory differ from the file, so an unchanged file really shows that
  // the failed save replaced nothing.
  type(BustEdit::Neck, QStringLiteral("44"));
  ASSERT_TRUE(MemoPersonalBust());
  // The hook returns false to make a write fail. Here that happens after 4 MB of a record of about
  // 14 MB, so part of the data is already written. The leading slash keeps old_buste_person.bin
  // from matching.
  plat::setWriteFaultHook([](const QString& path, std::size_t written) {
    return !(path.endsWith(QLatin1String("/buste_person.bin")) && written >= 4u * 1024 * 1024);
  });
  EXPECT_FALSE(SavePersonalBank());
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, "La banque personnelle n'a pas pu être enregistrée.");
  EXPECT_TRUE(bank() == before);
  EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList{"buste_person.bin"});  // no temporary left

  // All three failing at exit: one report.
  plat::setWriteFaultHook([](const QString&, std::size_t) { return false; });
  messages.clear();
  LanguageIndex = 1;
  EXPECT_FALSE(SavePersonalBankFiles());
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, "The personal bank could not be saved.");
  EXPECT_TRUE(bank() == before);
}

TEST_F(PersonalBank, BackupAlwaysGoesToTheBackupFile) {
  struct Case {
    const char* name;
    const char* written;
  } cases[] = {{"", "old_buste_person.bin"},
               {"a.b", "old_buste_person.bin"},
               {"1-1-2023.bin", "old_buste_person.bin"},  // a restored history point stays as it was
               {"../escape.bin", "old_buste_person.bin"}};
  // Whatever PersonalBankFileName holds, the result goes to the same file. Removing it after each
  // case makes the next one prove that it was written anew.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::putField(PersonalBankFileName, QString::fromLatin1(c.name));
    ASSERT_TRUE(SavePersonalBankBackup());
    EXPECT_EQ(QFileInfo(home.file(QLatin1String(c.written))).size(), kBankSize);
    QFile::remove(home.file(QLatin1String(c.written)));
  }
  EXPECT_FALSE(QFileInfo::exists(home.file("../escape.bin")));
  EXPECT_FALSE(QFileInfo::exists(home.file("1-1-2023.bin")));
}

TEST_F(PersonalBank, ElementPartTravelsThroughTheBankWithItsCount) {
  QByteArray bytes(kBankSize, '\0');
  // The step is a multiple of 4, so each byte is the lowest of a whole number on a little-endian
  // machine. Values stay at 250 or less and pass the coordinate limits unchanged.
  for (qsizetype i = 13684; i < 14863684; i += 996) bytes[i] = static_cast<char>(i % 251);  // low bytes
  const std::int32_t elements = 17;
  std::memcpy(bytes.data() + 14863688, &elements, 4);
  testsupport::writeAll(home.file("buste_person.bin"), bytes);
  LoadPersonalBank();
  twoBusts();
  ASSERT_TRUE(SavePersonalBank());
  const QByteArray after = bank();
  EXPECT_TRUE(after.mid(13684, 14850000) == bytes.mid(13684, 14850000));
  // The count is that of the slots in use, not the one read.
  std::int32_t inUse = 0;
  // The filled positions never meet the second X of a slot: 996 and 120 are both multiples of 12,
  // and 4 is not. The count therefore comes to 0, and the save writes that while BankElementCount
  // stays at the 17 read.
  for (qsizetype slot = 0; slot < 5 * 5 * 5 * 99; ++slot) inUse += int32At(bytes, 13684 + 120 * slot + 4) > 0;
  EXPECT_EQ(BankElementCount, 17);
  EXPECT_EQ(int32At(after, 14863688), inUse);
}

TEST_F(PersonalBank, DeletedBustsDoNotComeBackAfterARestart) {
  chooseSize(2);
  for (int i = 0; i < 3; ++i) {
    type(BustEdit::Neck, QString::number(30 + i));
    ASSERT_TRUE(MemoPersonalBust());
  }
  ASSERT_TRUE(SavePersonalBank());
  // Deleting the middle bust moves the third into its place but leaves a copy of its name in the
  // third slot, which the save also writes.
  panel->personalSelected = 1;
  messages.queueAnswer(plat::Answer::Yes);
  ASSERT_TRUE(DeletePersonalBust());
  ASSERT_TRUE(SavePersonalBank());
  // The file still holds the former third name behind the count.
  const QByteArray bytes = bank();
  EXPECT_EQ(int32At(bytes, 10080), 2);
  EXPECT_EQ(plat::fromCp1252(bytes.constData() + 10084 + 60, 30), "Buste 38 Personnel (2)");

  // Restart.
  std::memset(PersonalBustName, 0, sizeof PersonalBustName);
  LoadPersonalBank();
  FillPersonalBustList();
  EXPECT_EQ(panel->personal, QStringList({"Buste 38 Personnel (0)", "Buste 38 Personnel (2)"}));
  EXPECT_EQ(panel->personalCountText, "2");
}

}  // namespace
}  // namespace talven
