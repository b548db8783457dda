// Restoring a bank file and importing a previous-version bank without a
// window: what is restored, what is refused, and that no file is created or
// written by either.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstring>
#include <memory>
#include <vector>

#include "bust/bust_state.h"
#include "bust/personal_bank.h"
#include "elements/bank_restore.h"
#include "elements/elements_state.h"
#include "platform/cp1252.h"
#include "program/state_reset.h"
#include "testsupport/testsupport.h"

using namespace talven;

namespace {

// The coordinate arrays start at byte 13684. Ten of 1,485,000 bytes end at 14,863,684, and three
// 4-byte integers complete the 14,863,696 bytes.
constexpr qsizetype kBankSize = 14863696;

// Writes four bytes in the machine's own byte order; memcpy allows any alignment. Nothing checks
// the range, so offset + 4 must not exceed the size of the array.
void putInt(QByteArray& bytes, qsizetype offset, std::int32_t v) { std::memcpy(bytes.data() + offset, &v, 4); }

class BankRestoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState(StateReset::Start);
    // The tests pass bare file names to the bank functions, which then resolve inside the
    // temporary home.
    QDir::setCurrent(home.path());
  }
  // Returns a separate copy of the whole bank, so a later comparison shows any byte that changed.
  std::vector<char> bankBytes() const {
    const char* p = reinterpret_cast<const char*>(&ElementBank);
    return {p, p + sizeof ElementBank};
  }
  testsupport::TempHome home;
};

TEST_F(BankRestoreTest, RestoreReadsTheWholeBankAndItsBusts) {
  QByteArray bytes(kBankSize, '\0');
  // A slot holds 30 entries of 4 bytes, so 120 skips slot 0 and 4 more skips entry 0.
  putInt(bytes, 13684 + 120 + 4, 1500);        // X of view 0, types 0, slot 1, entry 1
  // The Y array follows the X array, 1,485,000 bytes on. The value 99999999 is expected back as
  // 10000000, limited rather than refused.
  putInt(bytes, 13684 + 1485000 + 120, 99999999);  // Y beyond the limit
  putInt(bytes, 10080, 1);
  // Copies the 22 characters without a terminator; the zero-filled array supplies it.
  std::memcpy(bytes.data() + 10084, "Buste 40 Personnel (0)", 22);
  putInt(bytes, 14863688, 1);
  testsupport::writeAll(home.file("5-3-2022.bin"), bytes);
  EXPECT_EQ(RestoreBankFile("5-3-2022.bin"), BankRestoreOutcome::Restored);
  EXPECT_EQ(ElementBank.X[0][0][0][1][1], 1500);
  EXPECT_EQ(ElementBank.Y[0][0][0][1][0], 10000000);
  EXPECT_EQ(PersonalBustCount, 1);
  EXPECT_EQ(plat::getField(PersonalBustName[0]), "Buste 40 Personnel (0)");
  EXPECT_EQ(BankElementCount, 1);
  EXPECT_TRUE(testsupport::readAll(home.file("5-3-2022.bin")) == bytes);  // never written back
}

TEST_F(BankRestoreTest, MissingFilesAndUnsafeNamesRestoreNothing) {
  // Non-zero markers, so that a refused file that still cleared the bank or the count would be
  // noticed.
  ElementBank.X[1][2][3][4][1] = 77;
  PersonalBustCount = 2;
  const auto before = bankBytes();
  for (const char* name : {"old_buste_person.bin", "../buste_person.bin", "", "a/b.bin"}) {
    EXPECT_EQ(RestoreBankFile(QString::fromLatin1(name)), BankRestoreOutcome::Unreadable) << name;
    EXPECT_EQ(ImportPreviousBankElements(QString::fromLatin1(name)), BankRestoreOutcome::Unreadable) << name;
  }
  EXPECT_TRUE(bankBytes() == before);
  EXPECT_EQ(PersonalBustCount, 2);
  // A failed read must not leave a new, empty file behind.
  EXPECT_FALSE(QFileInfo::exists(home.file("old_buste_person.bin")));
}

TEST_F(BankRestoreTest, ImportReadsThePreviousLayoutOnly) {
  QByteArray v2(PreviousBankMinimumSize, '\0');
  // In this layout the arrays start 3,360 bytes earlier, at 10324, so slot 1, entry 0 of X is at
  // 10324 + 120 = 10444 and entry 1 at 10448.
  putInt(v2, 10444, 1000);
  putInt(v2, 10448, 1100);
  putInt(v2, 14860328, 1);
  testsupport::writeAll(home.file("v2.bin"), v2);
  EXPECT_EQ(ImportPreviousBankElements("v2.bin"), BankRestoreOutcome::Restored);
  EXPECT_EQ(ElementBank.X[0][0][0][1][0], 1000);
  EXPECT_EQ(ElementBank.X[0][0][0][1][1], 1100);
  EXPECT_EQ(BankElementCount, 1);
  EXPECT_TRUE(testsupport::readAll(home.file("v2.bin")) == v2);

  // A current bank (shifted by 3,360 bytes in the old layout) and a file too
  // short are refused and change nothing.
  QByteArray current(kBankSize, '\0');
  // The non-zero integer right after the arrays marks a current bank; with it the import must
  // refuse the file although it is long enough.
  putInt(current, 14863684, 5);
  putInt(current, 13684 + 120, 4242);
  // The third file is one byte below the minimum, which tests the exact edge of the size check.
  const QByteArray files[] = {current, QByteArray(100, 'x'), QByteArray(PreviousBankMinimumSize - 1, '\0'),
                              QByteArray()};
  const auto before = bankBytes();
  for (const QByteArray& file : files) {
    testsupport::writeAll(home.file("other.bin"), file);
    EXPECT_EQ(ImportPreviousBankElements("other.bin"), BankRestoreOutcome::NotPreviousVersion) << file.size();
    EXPECT_TRUE(bankBytes() == before);
  }
  // A longer file of the old program without the current marker is read.
  QByteArray longer(kBankSize + 10, '\0');
  // The file is longer than a current bank but has zero at the marker's place, so length alone
  // must not cause a refusal.
  putInt(longer, 10444, 3000);
  testsupport::writeAll(home.file("other.bin"), longer);
  EXPECT_EQ(ImportPreviousBankElements("other.bin"), BankRestoreOutcome::Restored);
  EXPECT_EQ(ElementBank.X[0][0][0][1][0], 3000);
}

TEST_F(BankRestoreTest, HostileFilesRestoreAndImportWithinLimits) {
  // A fixed seed gives the same bytes in each run, so a failure can be repeated.
  QRandomGenerator rng(41);
  auto randomBytes = [&](qsizetype size) {
    QByteArray b(size, '\0');
    for (qsizetype i = 0; i + 4 <= size; i += 4) {
      const quint32 v = rng.generate();
      std::memcpy(b.data() + i, &v, 4);
    }
    return b;
  };
  const QByteArray files[] = {QByteArray(), randomBytes(100), randomBytes(kBankSize), randomBytes(30 * 1024 * 1024)};
  for (const QByteArray& file : files) {
    testsupport::writeAll(home.file("h.bin"), file);
    // Outcomes are ignored on purpose: random bytes may be accepted or refused, but the counts and
    // coordinates must stay within their limits either way.
    RestoreBankFile("h.bin");
    ImportPreviousBankElements("h.bin");
    EXPECT_GE(BankElementCount, 0);
    // 5 views x 5 tracing types x 5 element types x 99 slots = 12375.
    EXPECT_LE(BankElementCount, 12375);
    EXPECT_GE(PersonalBustCount, 0);
    EXPECT_LE(PersonalBustCount, 120);
    const std::int32_t* xs = &ElementBank.X[0][0][0][0][0];
    // Walks the X array as one flat run of 371250 values. A step of 7 shares no factor with the 30
    // entries of a slot, so each entry position gets sampled.
    for (int i = 0; i < 371250; i += 7) ASSERT_LE(std::abs(xs[i]), 10000000);
    EXPECT_TRUE(testsupport::readAll(home.file("h.bin")) == file);
  }
}

TEST_F(BankRestoreTest, HistoryEntriesAreUsedOnlyAsListedAndSafe) {
  PersonalBustFileCount = 2;
  plat::putField(PersonalBustFileList[0], QStringLiteral("5-3-2022"));
  plat::putField(PersonalBustFileList[1], QStringLiteral("a very long history entry name of forty chars"));
  EXPECT_TRUE(HistoryEntryUsable("5-3-2022"));
  EXPECT_TRUE(HistoryEntryUsable("a very long history entry name of forty chars"));
  // Well formed but not in the list, so it is refused.
  EXPECT_FALSE(HistoryEntryUsable("6-3-2022"));
  EXPECT_FALSE(HistoryEntryUsable(""));
  // Being listed is not enough: a name that points to the parent folder is refused as well.
  plat::putField(PersonalBustFileList[1], QStringLiteral(".."));
  EXPECT_FALSE(HistoryEntryUsable(".."));
  // An empty entry stands for the bank file itself, so its caption is the file name without "Date:
  // ".
  EXPECT_EQ(HistoryCaption(""), "buste_person.bin");
  EXPECT_EQ(HistoryCaption("a very long history entry name of forty chars"),
            "Date: a very long history entry name of forty chars");
  // The second argument selects the language of the name: 0 gives the French one, 1 the English
  // one.
  EXPECT_EQ(RestoredTypeName(1, 0), "Ceinture");
  EXPECT_EQ(RestoredTypeName(1, 1), "belt");
}

}  // namespace
