// Folder listings of the year folder and of the measurement files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "main/folders.h"
#include "program/program_state.h"
#include "measures/measure_file.h"
#include "measures/measures_state.h"
#include "platform/cp1252.h"
#include "platform/paths.h"
#include "projects/projects_state.h"
#include "projects/workspace_state.h"
#include "testsupport/testsupport.h"

using namespace talven;

namespace {
// The content is a single byte, because the listings under test go by name and kind, not by what a
// file holds.
void touch(const QString& path) { testsupport::writeAll(path, "x"); }
}  // namespace

TEST(CollectionListing, KeepsNamesWithoutDotsExceptOld) {
  testsupport::TempHome home;
  QDir d(home.path());
  for (const char* f : {"B", "old", "B.bak", "a", "Old2"}) d.mkdir(f);
  touch(home.file("C"));       // a file without extension is listed too
  touch(home.file("D.kvr"));   // projects of "Utilisateur" are not
  // The order ignores case, so "a" comes before "B" although 'B' has the lower character code.
  // "B.bak" and "D.kvr" drop out by their dot, while "old" must match as a whole name, since
  // "Old2" stays.
  EXPECT_EQ(CollectionEntries(home.path(), 120), QStringList({"a", "B", "C", "Old2"}));
}

TEST(CollectionListing, HoldsAtMost120Names) {
  testsupport::TempHome home;
  QDir d(home.path());
  // Padding to three digits makes name order equal number order: "c000" to "c124" exist, and the
  // limit of 120 cuts off "c120" to "c124".
  for (int i = 0; i < 125; ++i) d.mkdir(QStringLiteral("c%1").arg(i, 3, 10, QLatin1Char('0')));
  const QStringList names = CollectionEntries(home.path(), 120);
  ASSERT_EQ(names.size(), 120);
  EXPECT_EQ(names.first(), "c000");
  EXPECT_EQ(names.last(), "c119");
}

TEST(CollectionListing, EmptyFolderLeavesNoStaleNames) {
  testsupport::TempHome home;
  WorkspaceFolder = home.path();
  QDir d(home.path());
  d.mkpath("full/A");
  d.mkpath("full/B");
  d.mkpath("empty");

  // The listing reads whatever folder is current and ends in WorkspaceFolder, so the folder has to
  // be set again before the second call.
  plat::setCurrentFolder(home.file("full"));
  ListCollectionFolders();
  EXPECT_EQ(CollectionFolderCount, 2);
  EXPECT_EQ(plat::getField(UserFolderList[1]), "B");
  EXPECT_EQ(QDir::current().absolutePath(), QDir(home.path()).absolutePath());

  plat::setCurrentFolder(home.file("empty"));
  ListCollectionFolders();
  EXPECT_EQ(CollectionFolderCount, 0);
  // Rows 0 and 1 held "A" and "B" from the first listing; resetting the count alone would leave
  // them readable.
  EXPECT_EQ(plat::getField(UserFolderList[0]), "");
  EXPECT_EQ(plat::getField(UserFolderList[1]), "");
}

TEST(MeasurementListing, TextFilesOnlyAndBackToTheWorkFolder) {
  testsupport::TempHome home;
  WorkspaceFolder = home.path();
  // A folder whose name ends in ".txt" lies among the files, so the count of 2 also shows that
  // folders are skipped.
  QDir(home.path()).mkpath("Historique/sub.txt");
  // "a_fil.TXT" checks that the extension matches in either case, "c.txt.bak" that ".txt" must be
  // the end of the name.
  for (const char* f : {"b_fem.txt", "a_fil.TXT", "notes.doc", "c.txt.bak"}) touch(home.file(QStringLiteral("Historique/") + f));
  plat::setCurrentFolder(home.file("Historique"));
  ListMeasurementFiles();
  ASSERT_EQ(HistoryFileCount, 2);
  EXPECT_EQ(plat::getField(HistoryFileList[0]), "a_fil.TXT");
  EXPECT_EQ(plat::getField(HistoryFileList[1]), "b_fem.txt");
  EXPECT_EQ(plat::getField(HistoryFileList[2]), "");
  EXPECT_EQ(QDir::current().absolutePath(), QDir(home.path()).absolutePath());
}

TEST(StoreNames, ClearsEveryRowAndCuts) {
  char rows[3][260];
  // Filled with 'z', the rows hold no terminator, so a row left untouched cannot pass for an empty
  // one.
  std::memset(rows, 'z', sizeof rows);
  // The return value counts the rows stored, not the names offered: of four names, "quatre" finds
  // no row.
  EXPECT_EQ(StoreNames(rows, 3, {"un", "deux", "trois", "quatre"}), 3);
  EXPECT_STREQ(rows[2], "trois");
  std::memset(rows, 'z', sizeof rows);
  EXPECT_EQ(StoreNames(rows, 3, {"seul"}), 1);
  EXPECT_STREQ(rows[0], "seul");
  EXPECT_EQ(rows[1][0], 0);
  // The last byte of an unused row is zero too, so the row is cleared over its full 260 bytes and
  // not just ended at its first.
  EXPECT_EQ(rows[2][259], 0);
}

TEST(ReplaceCharTest, ReplacesEveryOccurrence) {
  EXPECT_EQ(plat::replaceChar("Talven\\2024\\Robe", '\\', '/'), "Talven/2024/Robe");
  EXPECT_EQ(plat::replaceChar("12,5", ',', '.'), "12.5");
  EXPECT_EQ(plat::replaceChar("", 'x', 'y'), "");
}
