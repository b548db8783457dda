/*
 * Checks the binary record files of a work folder by calling the read and write functions
 * directly, with no window opened. Most tests fill a record struct, write its raw bytes, call a
 * reader on the shared state `s`, and compare `s` with what was stored. The writing tests go the
 * other way and inspect the bytes left on disk. Because one state serves a whole test, they also
 * show what a reader leaves alone when its file is missing or short.
 */
#include <cstring>

#include "fixture.h"
#include "libs/rendal/records.h"

namespace {

using rendal_test::WorkFolder;

class RendalRecords : public WorkFolder {
 protected:
  // The readers and writers receive only the state, so `s.workFolder` has to name the test's
  // folder before any of them is called.
  void SetUp() override {
    WorkFolder::SetUp();
    s.workFolder = home.path();
  }
};

TEST_F(RendalRecords, ReadersNeverCreateFiles) {
  rendal::readExchangeRecord(s);
  EXPECT_FALSE(rendal::readClientsFile(s));
  rendal::loadExportHistory(s);
  rendal::loadImportHistory(s);
  rendal::readLanguageFile(s);
  EXPECT_TRUE(QDir(home.path()).entryList(QDir::Files).isEmpty());
}

// Every field gets a distinct non-zero value, the unused ones too, because the final comparison is
// byte for byte. A save that rebuilt the record from slots and language alone would lose the
// counter, the slot number or the 0x5A filler.
TEST_F(RendalRecords, HistoryLoadsFifteenSlotsAndSavesThemBackUnchanged) {
  rendal::TArchiveHistory h{};
  h.LanguageIndex = 2;
  h.HistoryCounter = 14;
  h.HistorySlot = 6;
  std::memset(h.Unused1, 0x5A, sizeof h.Unused1);
  h.Unused2 = 0x01020304;
  for (int k = 0; k < 15; ++k) plat::putField(h.ArchivePaths[k], QString("Archives_R/2024/arch_%1.zip").arg(k));
  const QByteArray original(reinterpret_cast<const char*>(&h), sizeof h);
  // Two copies: only the first record counts.
  testsupport::writeAll(path("rendal.inf"), original + original);
  testsupport::writeAll(path("rendal1.inf"), original);

  rendal::loadExportHistory(s);
  rendal::loadImportHistory(s);
  EXPECT_EQ(s.languageIndex, 2) << "the export history carries the window language";
  for (int k = 0; k < 15; ++k) {
    EXPECT_EQ(s.exportHistorySlots[k], QString("Archives_R/2024/arch_%1.zip").arg(k));
    EXPECT_EQ(s.importHistorySlots[k], s.exportHistorySlots[k]);
  }
  ASSERT_TRUE(rendal::saveExportHistory(s));
  ASSERT_TRUE(rendal::saveImportHistory(s));
  EXPECT_EQ(testsupport::readAll(path("rendal.inf")), original) << "rewritten whole, one record";
  EXPECT_EQ(testsupport::readAll(path("rendal1.inf")), original);
}

TEST_F(RendalRecords, SavedHistoryTakesTheWindowLanguageAndSlots) {
  s.languageIndex = 1;
  s.importHistorySlots[3] = "Archives_R/2024/été.zip";
  ASSERT_TRUE(rendal::saveImportHistory(s));
  const QByteArray bytes = testsupport::readAll(path("rendal1.inf"));
  ASSERT_EQ(bytes.size(), 4196);
  rendal::TArchiveHistory h;
  std::memcpy(&h, bytes.constData(), sizeof h);
  EXPECT_EQ(h.LanguageIndex, 1);
  EXPECT_EQ(plat::getField(h.ArchivePaths[3]), "Archives_R/2024/été.zip");
  // "Archives_R/" takes 11 bytes and "2024/" 5, so index 16 is the first accented letter. It is
  // the single byte 0xE9; UTF-8 text would have two bytes here.
  EXPECT_EQ(static_cast<unsigned char>(h.ArchivePaths[3][16]), 0xE9) << "Windows-1252 text";
  EXPECT_EQ(plat::getField(h.ArchivePaths[2]), "");
}

// The file holds two ints, 8 of the record's 544 bytes. They replace Unused0 and StartMode, so
// StartMode goes from 4 to 2, while FilePath keeps what was in memory. The size check shows that
// reading does not pad the file to full length.
TEST_F(RendalRecords, ShortFileLeavesTheRestOfTheBufferAsTheLastWindowLeftIt) {
  s.request.StartMode = 4;
  plat::putField(s.request.FilePath, "photo1.jpg");
  testsupport::writeAll(path("donnees.inf"), rendal_test::int32Bytes(9) + rendal_test::int32Bytes(2));
  rendal::readExchangeRecord(s);
  EXPECT_EQ(s.request.Unused0, 9);
  EXPECT_EQ(s.request.StartMode, 2);
  EXPECT_EQ(plat::getField(s.request.FilePath), "photo1.jpg");
  EXPECT_EQ(QFileInfo(path("donnees.inf")).size(), 8);
}

TEST_F(RendalRecords, ExchangeRecordIsWrittenBackWithItsUnusedBytes) {
  QByteArray bytes(544, '\0');
  // Neighbouring bytes differ, so a shifted or cleared part shows up: byte 0 is 3, byte 1 is 10,
  // and the pattern repeats after 256 bytes.
  for (int i = 0; i < 544; ++i) bytes[i] = char(i * 7 + 3);
  testsupport::writeAll(path("donnees.inf"), bytes);
  rendal::readExchangeRecord(s);
  plat::putField(s.request.FilePath, "5_3_2024_14_7.zip");
  ASSERT_TRUE(rendal::writeExchangeRecord(s));
  const QByteArray back = testsupport::readAll(path("donnees.inf"));
  ASSERT_EQ(back.size(), 544);
  EXPECT_EQ(back.left(20), bytes.left(20));
  // FilePath occupies bytes 20 to 279, so what precedes and follows it must come back untouched.
  // The new name has 17 characters, hence the 18 bytes compared below with the terminator.
  EXPECT_EQ(back.mid(280), bytes.mid(280));
  EXPECT_EQ(back.mid(20, 18), QByteArray("5_3_2024_14_7.zip\0", 18));
}

TEST_F(RendalRecords, ClientsFileSettings) {
  struct Case {
    const char* name;
    int clientCount, playerChoice, volume;
    int expectCount, expectPlayer, expectVolume;
  };
  // The count is limited to 0..100 and a player choice of 0 or 7 becomes 1, but the volume index
  // is kept as stored: 12 stays 12, and the settings dialog has to cope with it.
  const Case cases[] = {
      {"ordinary", 3, 2, 4, 3, 2, 4},
      {"VLC", 0, 3, 0, 0, 3, 0},
      {"empty file values mean the built-in viewer", 0, 0, 0, 0, 1, 0},
      {"unknown player", 1, 7, 0, 1, 1, 0},
      {"count above the table keeps 100 names", 250, 1, 9, 100, 1, 9},
      {"negative count", -5, 1, 0, 0, 1, 0},
      {"volume outside the list", 0, 1, 12, 0, 1, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rendal::TClientsRecord r{};
    // All 100 names are filled whatever the count, so the count alone decides how many are read.
    // With 250 stored, the last name must be client99.
    for (int i = 0; i < 100; ++i) plat::putField(r.ClientNames[i], QString("client%1").arg(i));
    r.ClientCount = c.clientCount;
    r.PlayerChoice = c.playerChoice;
    r.AttachmentVolumeIndex = c.volume;
    plat::putField(r.QuickTimePlayerPath, "/opt/qt/player");
    plat::putField(r.VlcPlayerPath, "/usr/bin/vlc");
    testsupport::writeAll(path("clients.inf"), QByteArray(reinterpret_cast<const char*>(&r), sizeof r));
    ASSERT_TRUE(rendal::readClientsFile(s));
    EXPECT_EQ(s.clientCount, c.expectCount);
    EXPECT_EQ(s.clientNames.size(), c.expectCount);
    if (c.expectCount > 0) {
      EXPECT_EQ(s.clientNames.last(), QString("client%1").arg(c.expectCount - 1));
    }
    EXPECT_EQ(s.playerChoice, c.expectPlayer);
    EXPECT_EQ(s.attachmentVolumeIndex, c.expectVolume);
    EXPECT_EQ(s.quickTimePlayerPath, "/opt/qt/player");
    EXPECT_EQ(s.vlcPlayerPath, "/usr/bin/vlc");
    EXPECT_EQ(s.viewerCommand, "drumvelt.exe ");
  }
}

TEST_F(RendalRecords, ClientNameFieldsAreReadWithinTheirWidth) {
  rendal::TClientsRecord r{};
  std::memset(r.ClientNames[0], 'A', 30);  // no terminator
  plat::putField(r.ClientNames[1], "Bob");
  r.ClientCount = 2;
  testsupport::writeAll(path("clients.inf"), QByteArray(reinterpret_cast<const char*>(&r), sizeof r));
  ASSERT_TRUE(rendal::readClientsFile(s));
  EXPECT_EQ(s.clientNames, QStringList({QString(30, 'A'), "Bob"}));
}

TEST_F(RendalRecords, MissingClientsFileKeepsThePreviousSettings) {
  s.playerChoice = 3;
  s.vlcPlayerPath = "/usr/bin/vlc";
  EXPECT_FALSE(rendal::readClientsFile(s));
  EXPECT_EQ(s.playerChoice, 3);
  EXPECT_EQ(s.vlcPlayerPath, "/usr/bin/vlc");
}

// The value is not limited to the known languages: 7 is stored in the state as it is, and the code
// choosing texts must have its own fallback.
TEST_F(RendalRecords, LanguageComesFromTheFirstInt) {
  for (int language : {0, 1, 2, 7}) {
    rendal_test::WorkFolder::writeLanguage(language);
    rendal::readLanguageFile(s);
    EXPECT_EQ(s.languageIndex, language);
  }
  EXPECT_EQ(QFileInfo(path("pstat7.000")).size(), 40) << "read, never appended";
}

}  // namespace
