/*
 * Runs the listing helpers against real folders built under the fixture's work folder, then the
 * rules for clearing a scratch folder, and last the archive-name, file-name and year helpers,
 * which touch no files. A listing reports through the rendal::State it is given: it fills one
 * table of that State, and the test compares the table's names and their order. Clearing depends
 * on the same State, because its workFolder decides which folders may be emptied. Most checks are
 * tables of cases run in a loop, with SCOPED_TRACE or a streamed label naming the case that
 * failed.
 */
#include <functional>

#include "fixture.h"
#include "libs/rendal/listings.h"

namespace {

using rendal_test::WorkFolder;

// Gives each test a State that already points at the fixture's own folder, so listings and
// clearing work on files the test made.
class RendalListings : public WorkFolder {
 protected:
  void SetUp() override {
    // The base set-up runs first, and only then is the folder's path copied into the State.
    // clearScratchFolder refuses everything when workFolder is not set, so without the assignment
    // the cases that expect clearing would fail.
    WorkFolder::SetUp();
    s.workFolder = home.path();
  }
};

// One row of the listing test. The pointer to member `table` says which table the function fills,
// so one loop can drive functions that write to different tables.
struct ListingCase {
  const char* name;
  QStringList entries;  // below <work>/Images/2024
  // Fits the listings that take a folder; listYearFolders takes only the State and has its own
  // test.
  std::function<void(rendal::State&, const QString&)> list;
  QStringList rendal::State::*table;
  QStringList expected;
};

TEST_F(RendalListings, TablesOfFolderFixtures) {
  using rendal::State;
  // prov.bmp and Prov.bmp differ only in case, so this list needs a file system that keeps them as
  // two files. The first is skipped by the listings below and the second is kept.
  const QStringList mixed{"a.jpg", "prov.bmp", "Prov.bmp", "pstat7.000", "prog.inf", "sub/", "clip.avi"};
  const ListingCase cases[] = {
      {"collections: no dot, not old; plain files count",
       {"old/", "Old/", "2024.bak/", "Robes/", "ete/", "README", "x.jpg"},
       rendal::listCollectionSubfolders, &State::collectionTable, {"ete", "Old", "README", "Robes"}},
      {"library files skip prov.bmp, pstat7.000 and prog.inf (exact case) and folders",
       mixed, rendal::listFolderFiles, &State::folderFileTable, {"a.jpg", "clip.avi", "Prov.bmp"}},
      {"import source keeps prog.inf", mixed, rendal::listImportSourceFiles, &State::importSourceTable,
       {"a.jpg", "clip.avi", "prog.inf", "Prov.bmp"}},
      {"import all", mixed, rendal::listImportAllFiles, &State::importSourceTable,
       {"a.jpg", "clip.avi", "prog.inf", "Prov.bmp"}},
      {"jpeg mask ignores case", {"A.JPG", "b.jpg", "c.jpeg", "d.bmp", "jpg/"}, rendal::listImportJpegFiles,
       &State::importSourceTable, {"A.JPG", "b.jpg"}},
      {"raw mask", {"x.RAW", "y.raw", "z.raw.txt"}, rendal::listImportRawFiles, &State::importSourceTable,
       {"x.RAW", "y.raw"}},
      {"videos: the kind anywhere in the lower-case name",
       {"holiday.mov.txt", "clip.AVI", "a.mpg", "b.wmv", "c.jpg", "movie", "d.mpeg", "prov.bmp"},
       rendal::listImportVideoFiles, &State::importSourceTable,
       {"a.mpg", "b.wmv", "clip.AVI", "holiday.mov.txt", "movie"}},
      {"bitmaps carry the listed-folder prefix", {"dress.bmp", "prov.bmp", "a.jpg", "B.BMP", "pstat7.000"},
       rendal::listImageBitmaps, &State::bitmapListTable, {"Images/2024/B.BMP", "Images/2024/dress.bmp"}},
  };
  for (const ListingCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = path("Images/2024");
    // The cases share one folder, so what the previous case left there must go or it would be
    // listed again.
    QDir(folder).removeRecursively();
    rendal_test::makeTree(folder, c.entries);
    // Only the bitmap listing shows this prefix in its result: dress.bmp becomes
    // Images/2024/dress.bmp, while the other listings give bare names.
    s.listedFolderPrefix = "Images/2024/";
    (s.*c.table) = QStringList{"stale"};
    // The table was seeded with "stale", so a listing that appended to it instead of replacing it
    // would fail the comparison.
    c.list(s, folder);
    EXPECT_EQ(s.*c.table, c.expected);

    (s.*c.table) = QStringList{"stale"};
    // Images/1999 is not created here. The seeded entry must disappear all the same: a failed
    // listing empties the table and does not keep the former result.
    c.list(s, path("Images/1999"));
    EXPECT_TRUE((s.*c.table).isEmpty()) << "a folder that cannot be entered lists nothing";
  }
}

// A year folder needs more than a place under Images: 2014abc is taken, while 2020.old and old are
// not. The result is sorted by name.
TEST_F(RendalListings, YearFoldersComeFromImagesOnly) {
  tree({"Images/2023/", "Images/2024/", "Images/2014abc/", "Images/2020.old/", "Images/old/", "Robes/"});
  rendal::listYearFolders(s);
  EXPECT_EQ(s.yearFolderTable, QStringList({"2014abc", "2023", "2024"}));

  // The table still holds three years from the first call, so finding it empty also shows that the
  // old result was dropped.
  QDir(path("Images")).removeRecursively();
  rendal::listYearFolders(s);
  EXPECT_TRUE(s.yearFolderTable.isEmpty()) << "never the work folder in place of Images";
}

// Listings stop at a fixed count without failing: 3999 names for files and 500 for collection
// folders. What lies beyond is left out.
TEST_F(RendalListings, Limits) {
  const QString files = path("many");
  QDir().mkpath(files);
  // Zero-padded numbers make name order equal to number order. Of f0000.jpg to f4499.jpg the first
  // 3999 stay, so the last one kept is f3998.jpg. Opening for writing is enough to create each
  // empty file.
  for (int i = 0; i < 4500; ++i) QFile(QString("%1/f%2.jpg").arg(files).arg(i, 4, 10, QChar('0'))).open(QIODevice::WriteOnly);
  rendal::listFolderFiles(s, files);
  EXPECT_EQ(s.folderFileTable.size(), 3999);
  EXPECT_EQ(s.folderFileTable.last(), "f3998.jpg");
  rendal::listImportJpegFiles(s, files);
  EXPECT_EQ(s.importSourceTable.size(), 3999);

  const QString folders = path("years");
  // c000 to c519 have no dot and are not "old", so all 520 pass the name rule and only the limit
  // cuts the list.
  for (int i = 0; i < 520; ++i) QDir().mkpath(QString("%1/c%2").arg(folders).arg(i, 3, 10, QChar('0')));
  rendal::listCollectionSubfolders(s, folders);
  EXPECT_EQ(s.collectionTable.size(), 500);
}

struct ScratchCase {
  const char* folder;  // relative to the work folder, or absolute when it starts with '/'
  bool cleared;
};

// Two shapes may be cleared: Archives_R/<year>/temp, and Archives_E/<year>/<name> where the name
// passes the archive-name rule. So "court" (five letters), a name with hyphens, Utilisateur, a
// two-digit year and the year folder itself are all refused.
TEST_F(RendalListings, ClearScratchFolderClearsOnlyScratchFolders) {
  const ScratchCase cases[] = {
      {"Archives_R/2024/temp", true},
      {"Archives_R/2019/temp", true},
      {"Archives_E/2024/Vacances_2024", true},
      {"Archives_E/2024/5_3_2024_14_7", true},
      {"Archives_R/2019/../2024/temp", true},
      {"Archives_E/2024/court", false},
      {"Archives_E/2024/bad-name-2024", false},
      {"Archives_E/2024/Utilisateur", false},
      {"Archives_R/2024/other", false},
      {"Archives_R/24/temp", false},
      {"Archives_R/temp", false},
      {"Archives_E/2024", false},
      {"Images/2024", false},
      {"Images/2024/temp", false},
      {"", false},
  };
  for (const ScratchCase& c : cases) {
    SCOPED_TRACE(c.folder);
    // The function gets the path as written, while the files are made and checked at the cleaned
    // one: Archives_R/2019/../2024/temp is Archives_R/2024/temp.
    const QString folder = QDir::cleanPath(path(c.folder));
    rendal_test::makeTree(folder, {"a.jpg", "prov.bmp", "keep/inner.jpg"});
    EXPECT_EQ(rendal::clearScratchFolder(s, path(c.folder)), c.cleared);
    // The return value and the effect must agree: a.jpg is gone exactly when true was returned.
    // prov.bmp stays even in a folder that is cleared.
    EXPECT_EQ(QFile::exists(folder + "/a.jpg"), !c.cleared);
    EXPECT_TRUE(QFile::exists(folder + "/prov.bmp"));
    EXPECT_TRUE(QFile::exists(folder + "/keep/inner.jpg")) << "only plain files go";
  }
}

TEST_F(RendalListings, ClearScratchFolderRefusesRelativeOutsideAndLinkedFolders) {
  rendal_test::makeTree(path("Archives_R/2024/temp"), {"a.jpg"});
  // From here the relative name does lead to the existing scratch folder, so the refusal comes
  // from the path being relative and not from a missing folder.
  QDir::setCurrent(home.path());
  EXPECT_FALSE(rendal::clearScratchFolder(s, "Archives_R/2024/temp"));

  QTemporaryDir other;
  // The same folder shape under another root: the shape alone is not enough, the folder must lie
  // in the work folder.
  rendal_test::makeTree(other.path(), {"Archives_R/2024/temp/b.jpg", "precious.txt"});
  EXPECT_FALSE(rendal::clearScratchFolder(s, other.path() + "/Archives_R/2024/temp"));
  EXPECT_TRUE(QFile::exists(other.path() + "/Archives_R/2024/temp/b.jpg"));

  QDir().mkpath(path("Archives_R/2023"));
  // The link sits at a place that may be cleared but leads outside. Following it would delete
  // precious.txt.
  ASSERT_TRUE(QFile::link(other.path(), path("Archives_R/2023/temp")));
  EXPECT_FALSE(rendal::clearScratchFolder(s, path("Archives_R/2023/temp")));
  EXPECT_TRUE(QFile::exists(other.path() + "/precious.txt"));

  // A State whose workFolder was never set allows no clearing, even of the folder made at the
  // start of this test.
  rendal::State noWork;
  EXPECT_FALSE(rendal::clearScratchFolder(noWork, path("Archives_R/2024/temp")));
  EXPECT_TRUE(QFile::exists(path("Archives_R/2024/temp/a.jpg")));
}

// The parts are joined without padding, so 14:07 ends in 14_7. Even the short 2026_1_1_0_0 has 12
// characters, above the eight that the name rule asks for.
TEST(RendalNames, ArchiveNameFromClock) {
  const struct {
    QDateTime when;
    const char* expected;
  } cases[] = {
      {QDateTime(QDate(2024, 3, 5), QTime(14, 7)), "2024_3_5_14_7"},
      {QDateTime(QDate(2025, 12, 31), QTime(23, 59)), "2025_12_31_23_59"},
      {QDateTime(QDate(2026, 1, 1), QTime(0, 0)), "2026_1_1_0_0"},
  };
  for (const auto& c : cases) {
    const QString name = rendal::archiveNameFromClock(c.when);
    EXPECT_EQ(name, c.expected);
    EXPECT_TRUE(rendal::isValidArchiveName(name)) << "a generated name passes the archive-name rule";
  }
}

// Eight characters pass and seven do not; hyphens, spaces, slashes and dots are refused, and so is
// Utilisateur in spite of its eleven letters.
TEST(RendalNames, ArchiveNameRuleAndFileNamePart) {
  const struct {
    const char* name;
    bool valid;
  } names[] = {{"Vacances_2024", true}, {"12345678", true}, {"1234567", false}, {"Utilisateur", false},
               {"2024-3-5-14-7", false}, {"Summer 2024", false}, {"a/b_cdefgh", false}, {"..", false},
               {"", false}};
  for (const auto& c : names) EXPECT_EQ(rendal::isValidArchiveName(c.name), c.valid) << c.name;

  // The file name is what follows the last separator of either kind, so a\b/c.bmp gives c.bmp and
  // a path ending in a slash gives an empty name.
  const struct {
    const char* path;
    const char* file;
  } parts[] = {{"photo1.jpg", "photo1.jpg"}, {"C:\\Users\\x\\photo1.jpg", "photo1.jpg"},
               {"/home/x/photo1.jpg", "photo1.jpg"}, {"dir/", ""}, {"a\\b/c.bmp", "c.bmp"}};
  for (const auto& c : parts) EXPECT_EQ(rendal::fileNamePart(c.path), c.file) << c.path;
}

// Years count from 2005: 2031 is at index 2031 - 2005 = 26, in a list of 27. An earlier year gives
// an empty list and index -1.
TEST(RendalNames, YearLists) {
  EXPECT_EQ(rendal::yearItems(2007), QStringList({"2005", "2006", "2007"}));
  EXPECT_EQ(rendal::yearItems(2031).size(), 27);
  EXPECT_TRUE(rendal::yearItems(2004).isEmpty());
  EXPECT_EQ(rendal::yearIndex(2005), 0);
  EXPECT_EQ(rendal::yearIndex(2031), 26);
  EXPECT_EQ(rendal::yearIndex(2004), -1);
}

}  // namespace
