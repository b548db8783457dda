// The preference records: reading, rewriting and the files they leave.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstring>

#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "program/program_state.h"
#include "main/preferences.h"
#include "platform/cp1252.h"
#include "platform/records.h"
#include "program/state_reset.h"
#include "testsupport/testsupport.h"
#include "texts/texts_state.h"

using namespace talven;

namespace {

// The home only has to be built first: the path is worked out from it on each call and the file
// need not exist.
QString prefsFile(const testsupport::TempHome& home) { return home.file("Documents/para_windows_1.bin"); }

// Takes the record as it lies in memory, so a comparison with a file covers the whole layout, byte
// for byte, and not only the fields a test has set.
QByteArray recordBytes(const TPreferences& p) { return QByteArray(reinterpret_cast<const char*>(&p), sizeof p); }

// Each test gets a new home directory and freshly reset program and texts state. Both are needed
// because LoadPreferences fills globals, which would otherwise carry one test's values into the
// next.
class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState(StateReset::Start);
    ResetTextsState(StateReset::Start);
    // Opening a file for writing does not create its directory, so Documents has to exist before a
    // test puts a record there.
    QDir(home.path()).mkpath("Documents");
  }
  testsupport::TempHome home;
};

}  // namespace

TEST_F(PreferencesTest, FirstStartCreatesOneFullRecord) {
  ASSERT_FALSE(QFile::exists(prefsFile(home)));
  EXPECT_TRUE(LoadPreferences());
  EXPECT_EQ(QFile(prefsFile(home)).size(), 30136);
  EXPECT_EQ(LanguageIndex, 0);
  // Reading again never appends a second copy.
  EXPECT_TRUE(LoadPreferences());
  EXPECT_EQ(QFile(prefsFile(home)).size(), 30136);
}

TEST_F(PreferencesTest, StoredLanguageRecentPathAndCarriedValueAreTaken) {
  TPreferences stored{};
  stored.LanguageIndex = 1;
  stored.CarriedValue = 4242;
  stored.RecentCounter = 3;
  plat::putField(stored.RecentProjectPaths[0], "C:/Talven/2024/robe.kvr");
  plat::putField(stored.RecentProjectPaths[14], "dernier.kvr");
  // A non-zero pattern in the reserved bytes makes the final comparison fail if loading ever drops
  // or clears bytes that no setting uses.
  std::memset(stored.Reserved2, 0x5A, sizeof stored.Reserved2);
  testsupport::writeAll(prefsFile(home), recordBytes(stored));

  LoadPreferences();
  EXPECT_EQ(LanguageIndex, 1);
  EXPECT_EQ(CarriedValue, 4242);
  EXPECT_EQ(plat::fromCp1252(RecentProjectMenu[0], 260), "C:/Talven/2024/robe.kvr");
  EXPECT_EQ(plat::fromCp1252(RecentProjectMenu[14], 260), "dernier.kvr");
  EXPECT_EQ(plat::fromCp1252(RecentProjectMenu[1], 260), "");
  // The rewrite keeps the record as read, once.
  EXPECT_EQ(testsupport::readAll(prefsFile(home)), recordBytes(stored));
}

TEST_F(PreferencesTest, OnlyAFileThatIsNotExactlyOneRecordIsWrittenAtStart) {
  TPreferences stored{};
  stored.LanguageIndex = 1;
  const QByteArray one = recordBytes(stored);
  struct Case {
    const char* what;
    QByteArray file;
    bool written;
  };
  const Case cases[] = {
      {"exactly one record", one, false},
      {"a record with a second copy behind it", one + one, true},
      {"a short record", one.left(100), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::writeAll(prefsFile(home), c.file);
    int writes = 0;
    // Counts the writes aimed at the preferences file and returns true, which lets them go
    // through: the two written cases must still end with a repaired file.
    plat::setWriteFaultHook([&](const QString& path, std::size_t) {
      if (path == prefsFile(home)) ++writes;
      return true;
    });
    EXPECT_TRUE(LoadPreferences());
    // The hook refers to the loop's local counter, so it is removed before that counter goes out
    // of scope.
    plat::setWriteFaultHook({});
    EXPECT_EQ(writes > 0, c.written);
    EXPECT_EQ(LanguageIndex, 1);
    EXPECT_EQ(testsupport::readAll(prefsFile(home)), one);
  }
}

TEST_F(PreferencesTest, ShortFileFillsOnlyItsLength) {
  // The length is given because the text holds zero bytes; without it the array would end after
  // the first byte. The four bytes are a little-endian 1, and CarriedValue at offset 20724 lies
  // beyond them, so it stays 0.
  testsupport::writeAll(prefsFile(home), QByteArray("\x01\x00\x00\x00", 4));
  LoadPreferences();
  EXPECT_EQ(LanguageIndex, 1);
  EXPECT_EQ(CarriedValue, 0);
  EXPECT_EQ(QFile(prefsFile(home)).size(), 30136);
}

TEST_F(PreferencesTest, SaveWritesStateBackAtItsOffsets) {
  LoadPreferences();
  LanguageIndex = 1;
  CarriedValue = 77;
  plat::putField(RecentProjectMenu[0], "robe.kvr");
  StandardBustTable[0][0] = 34.5f;
  StandardBustTable[19][19] = 52.25f;
  ASSERT_TRUE(SavePreferences());

  const QByteArray bytes = testsupport::readAll(prefsFile(home));
  ASSERT_EQ(bytes.size(), 30136);
  // Copying the bytes out avoids reading an integer through a pointer that may not be aligned for
  // it.
  auto i32 = [&](int off) {
    std::int32_t v;
    std::memcpy(&v, bytes.constData() + off, 4);
    return v;
  };
  auto f32 = [&](int off) {
    float v;
    std::memcpy(&v, bytes.constData() + off, 4);
    return v;
  };
  EXPECT_EQ(i32(0), 1);
  EXPECT_EQ(i32(20724), 77);
  // This constructor stops at the first zero byte, so the check also needs the stored path to be
  // terminated.
  EXPECT_EQ(QByteArray(bytes.constData() + 432), QByteArray("robe.kvr"));
  EXPECT_FLOAT_EQ(f32(28536), 34.5f);
  // Cell [19][19] is number 19 * 20 + 19 = 399. Its four bytes start at 30132 and end at 30136,
  // the end of the record.
  EXPECT_FLOAT_EQ(f32(28536 + 399 * 4), 52.25f);
  // The table is a global, so the two cells are cleared again for the tests that run later.
  StandardBustTable[0][0] = 0;
  StandardBustTable[19][19] = 0;
}

TEST(FormatSettingsRecord, SizeIndexOutsideTheListIsSize34) {
  struct Case {
    int stored;
    int index;
    int size;
  };
  // Valid indexes run from 0 to 9 and give 34 + 2 * index, so 8 gives 50. Just outside, 10 and -1
  // fall back to index 0, size 34, as does the far value 1000.
  const Case cases[] = {{0, 0, 34}, {1, 1, 36}, {8, 8, 50}, {9, 9, 52}, {10, 0, 34}, {-1, 0, 34}, {1000, 0, 34}};
  for (const Case& c : cases) {
    testsupport::TempHome home;
    TFormatSettings stored{};
    stored.SizeIndex = c.stored;
    testsupport::writeAll(home.file("stat7.fig"), QByteArray(reinterpret_cast<const char*>(&stored), sizeof stored));
    FormatSettings = {};
    ReadFormatSettingsRecord();
    EXPECT_EQ(FormatSettings.SizeIndex, c.index) << c.stored;
    EXPECT_EQ(SizeOfIndex(FormatSettings.SizeIndex), c.size) << c.stored;
  }
}

TEST(FormatSettingsRecord, MissingFileIsNotCreatedAndReadsZero) {
  testsupport::TempHome home;
  // Starts from a non-zero choice, so the zero expected below can only come from the read clearing
  // the settings.
  FormatSettings.DpiChoice = 3;
  ReadFormatSettingsRecord();
  EXPECT_FALSE(QFile::exists(home.file("stat7.fig")));
  EXPECT_EQ(FormatSettings.DpiChoice, 0);
}

TEST(ProgramInfoRecord, IsAlwaysZeroBytes) {
  testsupport::TempHome home;
  // The old file is longer than the record. If writing did not cut it, 5000 - 2872 = 2128 bytes of
  // 'x' would remain at the end.
  testsupport::writeAll(home.file("prog.inf"), QByteArray(5000, 'x'));
  ASSERT_TRUE(WriteProgramInfo());
  EXPECT_EQ(testsupport::readAll(home.file("prog.inf")), QByteArray(2872, '\0'));
}
