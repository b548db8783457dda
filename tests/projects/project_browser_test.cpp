// The project browser's listing, captions, thumbnails from a project file's
// figure part, what a project name says, and the collection folder commands.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <sys/stat.h>
#include <vector>

#include "platform/messages.h"
#include "platform/trash.h"
#include "projects/collection_folders.h"
#include "projects/project_browser.h"
#include "projects/project_record_state.h"
#include "testsupport/qstring_print.h"
#include "testsupport/project_figure_file.h"
#include "testsupport/testsupport.h"

using namespace talven;

namespace {

// ---- Listing ----------------------------------------------------------------------

TEST(BrowserListing, GarmentFilterItems) {
  // Filter 1 must refuse "-11_11_" even though "1_1" occurs inside it, so a bare search for the
  // digits would not do. Filter 12 takes names with the "--1_00_" part, which filter 0 must not
  // mistake for type 0, and filter 13 takes any name.
  const struct {
    const char* name;
    int filter;
    bool accepted;
  } cases[] = {
      {"robe-3_3_-44-120-120-F.kvr", 3, true},   {"robe-3_3_-44-120-120-F.kvr", 4, false},
      {"robe-11_11_-44-120-120-F.kvr", 11, true}, {"robe-11_11_-44-120-120-F.kvr", 1, false},
      {"robe--1_00_-44-120-120-F.kvr", 12, true}, {"robe-3_3_-44-120-120-F.kvr", 12, false},
      {"robe-3_3_-44-120-120-F.kvr", 13, true},   {"anything.kvr", 13, true},
      {"robe--1_00_-44-120-120-F.kvr", 0, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AcceptedByGarmentFilter(QString::fromUtf8(c.name), c.filter), c.accepted) << c.name << " " << c.filter;
}

// One pass yields two results: a count for each page, and the names of the active page alone, in
// the order of the input list. Five names count for women: a, b, c, EHvie and the one with the
// upper-case extension.
TEST(BrowserListing, CountsEveryPageAndKeepsTheActivePagesNames) {
  const QStringList files{
      "a-3_3_-40-120-120-F.kvr", "b-3_3_-40-120-120-F.kvr", "c-3_3_-40-120-120-F.kvr",
      "d-3_3_-40-120-120-H.kvr", "e-3_3_-40-120-120-E.kvr",
      // the letter comes from the end: a woman's project named after Eh
      "EHvie-3_3_-40-120-120-F.kvr",
      // no "kvr" in the lower-case name: not listed
      "notes.txt",
      // upper-case extension: "kvr" is looked for in the lower-case name
      "f-3_3_-40-120-120-F.KVR"};
  const BrowserListing l = ListBrowserProjects(files, 13, WomenPage);
  EXPECT_EQ(l.counts[MenPage], 1);
  EXPECT_EQ(l.counts[WomenPage], 5);
  EXPECT_EQ(l.counts[ChildPage], 1);
  EXPECT_EQ(l.counts[BasePage], 0);
  EXPECT_EQ(l.names, (QStringList{"a-3_3_-40-120-120-F.kvr", "b-3_3_-40-120-120-F.kvr", "c-3_3_-40-120-120-F.kvr",
                                  "EHvie-3_3_-40-120-120-F.kvr", "f-3_3_-40-120-120-F.KVR"}));
  EXPECT_EQ(ListBrowserProjects(files, 13, MenPage).names, QStringList{"d-3_3_-40-120-120-H.kvr"});
  // The garment filter is applied before counting, so a filter that matches no name brings the
  // page's count down to 0 as well.
  EXPECT_EQ(ListBrowserProjects(files, 4, WomenPage).counts[WomenPage], 0);
}

// The page of a project is the letter of its "-H", "-F" or "-E" suffix, also
// when other mannequin letters stand just before it.
TEST(BrowserListing, TheSuffixLetterNamesThePage) {
  // A letter of 0 means that the name has no mannequin suffix. In "ete-L-F.kvr" the "-L" stands
  // before the suffix and must not hide the F.
  struct Case {
    const char* name;
    char letter;
  } const cases[] = {
      {"robe-3_3_-40-120-120-F.kvr", 'F'}, {"robeHE-F.kvr", 'F'},  {"veste-EF-H.kvr", 'H'},
      {"shortFH-E.kvr", 'E'},              {"ete-L-F.kvr", 'F'},   {"notes.kvr", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(MannequinLetter(QString::fromUtf8(c.name)), c.letter) << c.name;
  // The same rule seen through the listing: were the first matching letter taken, the E in
  // "robeHE" would move this project to the child page.
  const BrowserListing l = ListBrowserProjects({"robeHE-F.kvr"}, 13, WomenPage);
  EXPECT_EQ(l.counts[WomenPage], 1);
  EXPECT_EQ(l.counts[ChildPage], 0);
  EXPECT_EQ(l.names, QStringList{"robeHE-F.kvr"});
}

// In language 0 the noun follows the count directly, except on the base page, while languages 1
// and 4 put it in brackets. The last argument may be left out, and setting it changes the English
// word.
TEST(BrowserListing, TabCaptions) {
  EXPECT_EQ(BrowserTabCaption(WomenPage, 3, 0), QStringLiteral("3 Femme(s)"));
  EXPECT_EQ(BrowserTabCaption(MenPage, 1, 0), QStringLiteral("1 Homme(s)"));
  EXPECT_EQ(BrowserTabCaption(ChildPage, 1, 0), QStringLiteral("1 Enfant(s)"));
  EXPECT_EQ(BrowserTabCaption(BasePage, 0, 0), QStringLiteral("0 (Base)"));
  EXPECT_EQ(BrowserTabCaption(WomenPage, 2, 1), QStringLiteral("2 (Women)"));
  EXPECT_EQ(BrowserTabCaption(WomenPage, 2, 1, true), QStringLiteral("2 (Womenen)"));
  EXPECT_EQ(BrowserTabCaption(ChildPage, 2, 4), QStringLiteral("2 (los Niños)"));
}

// ---- Thumbnails ------------------------------------------------------------------

// A project file's figure part with `lines` horizontal lines.
QByteArray ProjectBytes(int lines) {
  // A line takes two figure entries, one per end, so `lines` of 3 makes a count of 6. The lines
  // run from x 200 to x 3000 at y 200, 300, 400 and so on.
  std::vector<testsupport::FigureLine> figure;
  for (int l = 0; l < lines; ++l) figure.push_back({200.0f, 200.0f + 100.0f * l, 3000.0f, 200.0f + 100.0f * l});
  return testsupport::FigurePartBytes(figure);
}

// The bad files below start from a good one with a single thing changed, apart from the 100-byte
// and missing ones, so that a refusal can have only that cause.
TEST(Thumbnails, ReadsTheFigurePartAndRefusesIncompatibleFiles) {
  testsupport::TempHome home;
  const QString good = home.file("good.kvr");
  testsupport::writeAll(good, ProjectBytes(3));
  MiniatureFigure f;
  ASSERT_TRUE(ReadMiniatureFigure(good, &f));
  // Three lines give six entries. Entry 1 is the far end of the first line, hence x 3000.
  EXPECT_EQ(f.Top, 6);
  EXPECT_FLOAT_EQ(f.X[1], 3000.0f);

  // Shorter than the figure part, or a bad count, or a coordinate that is
  // not a number.
  testsupport::writeAll(home.file("short.kvr"), QByteArray(100, 'x'));
  EXPECT_FALSE(ReadMiniatureFigure(home.file("short.kvr"), &f));
  // One byte less than the figure part pins the exact limit of the length check, which the
  // 100-byte file alone would not.
  testsupport::writeAll(home.file("short2.kvr"), ProjectBytes(3).left(FigurePartSize - 1));
  EXPECT_FALSE(ReadMiniatureFigure(home.file("short2.kvr"), &f));
  QByteArray bad = ProjectBytes(3);
  const std::int32_t top = 121;
  // The count is patched in place at its offset in the record, so the rest of the file stays
  // valid.
  std::memcpy(bad.data() + offsetof(TProjectRecord, FigureTop), &top, 4);
  testsupport::writeAll(home.file("top.kvr"), bad);
  EXPECT_FALSE(ReadMiniatureFigure(home.file("top.kvr"), &f));
  QByteArray nan = ProjectBytes(3);
  const float q = std::numeric_limits<float>::quiet_NaN();
  // Entry 5 is the last of the six in use, at four bytes an entry. Refusing it shows that the
  // coordinates are checked up to the end and not just at the start.
  std::memcpy(nan.data() + offsetof(TProjectRecord, FigureY) + 4 * 5, &q, 4);
  testsupport::writeAll(home.file("nan.kvr"), nan);
  EXPECT_FALSE(ReadMiniatureFigure(home.file("nan.kvr"), &f));
  EXPECT_FALSE(ReadMiniatureFigure(home.file("missing.kvr"), &f));

  // A zero count stands for the entries with a positive X.
  QByteArray zero = ProjectBytes(2);
  // With the count wiped, the reader has to count for itself: two lines hold four ends, at x 200
  // and 3000, all positive, so Top becomes 4.
  std::memset(zero.data() + offsetof(TProjectRecord, FigureTop), 0, 4);
  testsupport::writeAll(home.file("zero.kvr"), zero);
  ASSERT_TRUE(ReadMiniatureFigure(home.file("zero.kvr"), &f));
  EXPECT_EQ(f.Top, 4);
}

// The picture is drawn as a miniature at a tenth of the 6616 by 14028 figure and then stretched to
// the thumbnail. The checks look at a band of rows and not at exact pixels, because stretching
// spreads the line.
TEST(Thumbnails, PictureIsTheMiniatureStretchedInto250By343) {
  testsupport::TempHome home;
  const QString path = home.file("p.kvr");
  testsupport::writeAll(path, ProjectBytes(1));
  plat::Canvas thumb;
  ASSERT_TRUE(BuildThumbnailPicture(path, 6616, 14028, plat::clBlue, 2, thumb));
  EXPECT_EQ(thumb.width(), ThumbnailWidth);
  EXPECT_EQ(thumb.height(), ThumbnailHeight);
  const QImage img = thumb.toImage();
  // The line at model y 200 lies at miniature row 20 of 1402, so near row
  // 20 * 343 / 1402 = 4 of the thumbnail; its middle is coloured.
  int coloured = 0;
  // Rows 0 to 11 leave room around the expected row 4 for the pen width and the stretching.
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 250; ++x)
      if (img.pixelColor(x, y) != QColor(Qt::white)) ++coloured;
  EXPECT_GT(coloured, 0);
  // Row 200 maps back to miniature row 200 * 1402 / 343 = 817, far below the single line at row
  // 20, so the whole row must be white.
  for (int x = 0; x < 250; ++x) EXPECT_EQ(img.pixelColor(x, 200), QColor(Qt::white)) << x;

  // An incompatible file gives a blank picture.
  testsupport::writeAll(home.file("bad.kvr"), QByteArray(100, 'x'));
  plat::Canvas blank;
  EXPECT_FALSE(BuildThumbnailPicture(home.file("bad.kvr"), 6616, 14028, plat::clBlue, 2, blank));
  const QImage b = blank.toImage();
  // A refused file still leaves a picture to show, but with 323 rows, so its height differs from
  // that of a built thumbnail.
  EXPECT_EQ(b.size(), QSize(250, 323));
  // Row 4 is where a good file would show its line.
  EXPECT_EQ(b.pixelColor(100, 4), QColor(Qt::white));
}

// The strings are compared to the character, double blank and line breaks included, so a change of
// wording has to be made here too.
TEST(Thumbnails, IncompatibleBoxTexts) {
  EXPECT_EQ(IncompatibleTitle(1, 0), QStringLiteral("Il y a 1 fichier (s) incompatible (s)"));
  EXPECT_EQ(IncompatibleTitle(2, 1), QStringLiteral("There is 2  file incompatible"));
  EXPECT_EQ(IncompatibleText(0), QString::fromUtf8("Un ou plusieurs fichiers sont incompatibles,\nou défectueux pour un "
                                                   "affichage miniature!\nPour les visualiser, utiliser l'explorateur "
                                                   "Windows."));
}

// The size index counts from 34 in steps of 2: 44 gives (44 - 34) / 2 = 5, and 40 gives 3. The
// element type is a number between two dashes, so "3_3_" is not one, and in "robe-0-5-.kvr" the
// later 5 wins over 0. For both numbers -1 means not found, since 0 is a valid value.
TEST(RecallNames, SizeFlatMarkerAndElementType) {
  const struct {
    const char* name;
    int size;
    bool flat;
    int type;
  } cases[] = {
      {"robe-3_3_-44-120-120-F.kvr", 5, false, -1},
      {"robe-36-40-x.kvr", 3, false, -1},  // the last size found wins
      {"robe-40-36-x.kvr", 3, false, -1},  // in increasing order, not position
      {"robe-L-x-2-.kvr", -1, true, 2},
      {"robe-0-5-.kvr", -1, false, 5},
      {"plain.kvr", -1, false, -1},
  };
  for (const auto& c : cases) {
    const RecallNameInfo info = ParseRecallName(QString::fromUtf8(c.name));
    EXPECT_EQ(info.sizeIndex, c.size) << c.name;
    EXPECT_EQ(info.flat, c.flat) << c.name;
    EXPECT_EQ(info.elementType, c.type) << c.name;
  }
}

// ---- Collection folders --------------------------------------------------------------

TEST(CollectionNames, CreateChecksInOrder) {
  testsupport::TempHome home;
  const QString year = home.file("2026");
  // The check for a taken name looks at the disk, so the last refusal needs a real folder.
  QDir().mkpath(year + "/Existing2026");
  // The rows follow the order of the checks, as a name can break several rules and the first one
  // decides the message. An empty name gets its own text and not the one on length. "Robes26" has
  // seven characters, one too few, while "ab/cdefghij" is long enough to get as far as the check
  // of the path.
  const struct {
    const char* name;
    const char* title;
    const char* text;  // empty: accepted
  } cases[] = {
      {"", "Information de Vardelis", "Veuillez saisir un Nom valide pour cette Collection.\n"},
      {"Utilisateur", "Information de Vardelis", "Nom réservé par Vardelis (collection par défaut).\n"},
      {"Robes26", "Information de Vardelis", "Veuillez saisir 8 caractères minimum pour un Nom de collection.\n"},
      {"Robe-2026", "Message de ORMISCA", "Les caractères '-' ,  '_' et '.' sont interdit\ndans un Nom de Vardelis !\n"},
      {"Robe.2026", "Message de ORMISCA", "Les caractères '-' ,  '_' et '.' sont interdit\ndans un Nom de Collection !\n"},
      {"Robe_2026", "Message de ORMISCA", "Les caractères '-' ,  '_' et '.' sont interdit\ndans un Nom de Collection !\n"},
      {"ab/cdefghij", "Message de ORMISCA", "Nom de collection invalide.\n"},
      {"Existing2026", "Collection-> Existing2026",
       "Il existe déjà une collection du même nom,\nveuillez saisir un nouveau Nom.\n"},
      {"Robes 2026", "", ""},  // a blank is accepted when creating
      {"Robes2026", "", ""},
  };
  for (const auto& c : cases) {
    // The title and the text are both compared, because several refusals share a title and differ
    // only in the text.
    const NameRefusal r = CheckNewCollectionName(QString::fromUtf8(c.name), year, 0);
    EXPECT_EQ(r.title, QString::fromUtf8(c.title)) << c.name;
    EXPECT_EQ(r.text, QString::fromUtf8(c.text)) << c.name;
  }
  // A language without its own text uses the English one for the new check.
  EXPECT_EQ(CheckNewCollectionName("ab/cdefghij", year, 3).text, QStringLiteral("Invalid collection name.\n"));
}

// Checking a name and renaming the folder are separate calls. The first gives the user a reason;
// the second has to hold its own against a bad name, as it is called here without the check.
TEST(CollectionNames, RenameChecksAndRename) {
  testsupport::TempHome home;
  const QString year = home.file("2026");
  QDir().mkpath(year + "/Robes2026");
  QDir().mkpath(year + "/Existing2026");
  // Unlike on creation, a blank is refused here. Names with a slash or a leading dot are refused
  // as well, although they are long enough.
  const struct {
    const char* name;
    const char* title;
  } refused[] = {
      {"", "Information de TALVEN"},        {"Utilisateur", "Information de TALVEN"},
      {"Robes26", "Information de TALVEN"}, {"Robes 2026", "Message de TALVEN"},
      {"../x2026ab", "Message de ORMISCA"}, {"ab/cdefghij", "Message de ORMISCA"},
      {".hidden2026", "Message de ORMISCA"}, {"Existing2026", "Collection-> Existing2026"},
  };
  for (const auto& c : refused)
    EXPECT_EQ(CheckRenamedCollectionName(QString::fromUtf8(c.name), year, 0).title, QString::fromUtf8(c.title)) << c.name;
  EXPECT_FALSE(CheckRenamedCollectionName("Jupes2026", year, 0).refused());

  // Both names are guarded: the new one here would move the folder out of the year, and the old
  // one in the next call would point at the year folder itself.
  EXPECT_FALSE(RenameCollectionFolder(year, "Robes2026", "../x2026ab"));
  EXPECT_FALSE(RenameCollectionFolder(year, "../2026", "Jupes2026"));
  // The refused calls must leave the folder in place, or the valid rename below would have nothing
  // to work on.
  EXPECT_TRUE(QFileInfo(year + "/Robes2026").isDir());
  EXPECT_TRUE(RenameCollectionFolder(year, "Robes2026", "Jupes2026"));
  EXPECT_TRUE(QFileInfo(year + "/Jupes2026").isDir());
  EXPECT_FALSE(QFileInfo::exists(year + "/Robes2026"));
}

// Only the first four characters are compared, but the full folder name is returned, so "2019abc"
// is found and reused for 2019. The current year itself does not count as future.
TEST(CollectionFolders, YearsMatchOnFourCharactersAndFutureYearsAreRefused) {
  EXPECT_EQ(MatchingYearFolder({"2018", "2019abc"}, "2019"), QStringLiteral("2019abc"));
  EXPECT_TRUE(MatchingYearFolder({"2018"}, "2019").isEmpty());
  EXPECT_TRUE(YearIsInFuture("2027", 2026));
  EXPECT_FALSE(YearIsInFuture("2026", 2026));
  testsupport::TempHome home;
  // The "Talven" folder has not been made at this point, so the call must create the parent along
  // with the year.
  EXPECT_TRUE(MakeYearFolder(home.file("Talven"), "2019"));
  EXPECT_TRUE(QFileInfo(home.file("Talven/2019")).isDir());
  // As a year, ".." would name the parent of the folder.
  EXPECT_FALSE(MakeYearFolder(home.file("Talven"), ".."));
}

// Deletion is recursive, so a link to a folder is the dangerous case: the link itself must go,
// while the folder it points to keeps its files.
TEST(CollectionFolders, RemoveFolderTreeNeverFollowsALink) {
  testsupport::TempHome home;
  const QString outside = home.file("outside");
  QDir().mkpath(outside);
  testsupport::writeAll(outside + "/keep.txt", "keep");
  const QString tree = home.file("tree");
  QDir().mkpath(tree + "/a/b");
  testsupport::writeAll(tree + "/a/b/f.txt", "x");
  testsupport::writeAll(tree + "/top.txt", "x");
  // Asserted, since without the link the rest of the test would pass and prove nothing.
  ASSERT_TRUE(QFile::link(outside, tree + "/a/link"));
  EXPECT_EQ(RemoveFolderTree(tree), 1);
  EXPECT_FALSE(QFileInfo::exists(tree));
  EXPECT_TRUE(QFileInfo::exists(outside + "/keep.txt"));

  // A folder to keep stays, with what is in it.
  QDir().mkpath(tree + "/Robes2026");
  testsupport::writeAll(tree + "/Robes2026/p.kvr", "x");
  // The result is 1 although the tree is still there: leaving a folder that was to be kept is not
  // a failure. A missing folder, by contrast, gives 0.
  EXPECT_EQ(RemoveFolderTree(tree, {tree + "/Robes2026"}), 1);
  EXPECT_TRUE(QFileInfo::exists(tree + "/Robes2026/p.kvr"));
  EXPECT_EQ(RemoveFolderTree(home.file("none")), 0);
  // A path it would have to cut is never acted on.
  EXPECT_EQ(RemoveFolderTree(tree + "/" + QString(1100, 'a')), 0);
}

// A project is a ".kvr" file plus a folder and several files named after its stem. All of them
// must go with it, and nothing else in the collection may.
TEST(CollectionFolders, ProjectDeletionTakesItsCompanions) {
  testsupport::TempHome home;
  const QString folder = home.file("coll");
  QDir().mkpath(folder + "/robe-3_3_-44-120-120-F/deep");
  const QString stem = "robe-3_3_-44-120-120-F";
  for (const char* ext : {".kvr", ".dec", ".old", ".sem", "old.old", "old.dec"})
    testsupport::writeAll(folder + "/" + stem + ext, "x");
  // The seven characters are the ".kvr" and the last three of the stem, so a name ending in
  // "-120-F.kvr" has a companion ending in "-12old.old".
  testsupport::writeAll(folder + "/" + stem.left(stem.size() - 3) + "old.old", "x");  // f less 7 + old.old
  testsupport::writeAll(folder + "/other.kvr", "x");
  const QString outside = home.file("outside");
  QDir().mkpath(outside);
  testsupport::writeAll(outside + "/keep.txt", "keep");
  // The link lies two levels down, so the project's folder must be removed by the same rule of not
  // following links.
  ASSERT_TRUE(QFile::link(outside, folder + "/" + stem + "/deep/link"));

  EXPECT_TRUE(DeleteProjectFiles(folder, stem + ".kvr"));
  // The System filter also lists broken links and special files, so a leftover of that kind would
  // fail the comparison too.
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList{"other.kvr"});
  EXPECT_TRUE(QFileInfo::exists(outside + "/keep.txt"));

  // A project named like a collection of the year keeps the collection.
  QDir().mkpath(folder + "/Robes2026");
  testsupport::writeAll(folder + "/Robes2026/p.kvr", "x");
  testsupport::writeAll(folder + "/Robes2026.kvr", "x");
  // The stem "Robes2026" is also the name of a collection, and without the list of folders to keep
  // it would be deleted as the project's own folder.
  EXPECT_TRUE(DeleteProjectFiles(folder, "Robes2026.kvr", {folder + "/Robes2026"}));
  EXPECT_TRUE(QFileInfo::exists(folder + "/Robes2026/p.kvr"));
  // Names that are not one path part do nothing.
  EXPECT_FALSE(DeleteProjectFiles(folder, "../other.kvr"));
  EXPECT_TRUE(QFileInfo::exists(folder + "/other.kvr"));
}

// The data home is pointed into the temporary folder, so that the trash in use is the test's own
// and not that of the user running it.
TEST(CollectionFolders, CollectionGoesToTheTrashEntryByEntry) {
  testsupport::TempHome home;
  QDir().mkpath(home.file(".local/share"));
  qputenv("XDG_DATA_HOME", QFile::encodeName(home.file(".local/share")));
  const QString year = home.file("Talven/2026");
  QDir().mkpath(year + "/Robes2026/robe");
  testsupport::writeAll(year + "/Robes2026/robe.kvr", "x");
  testsupport::writeAll(year + "/Robes2026/robe/a.dec", "x");
  const CollectionTrashResult r = TrashCollectionFolder(year, "Robes2026");
  // Cleared right after the call, before the checks, so that the setting does not reach later
  // tests.
  qunsetenv("XDG_DATA_HOME");
  EXPECT_TRUE(r.folderRemoved);
  EXPECT_TRUE(r.kept.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(year + "/Robes2026"));
  QStringList trashed;
  // Hidden is needed because the trash lies under ".local", which a plain listing would skip.
  for (QDirIterator it(home.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
       it.hasNext();)
    trashed << it.next().mid(home.path().size());
  // The file lies directly under "files". Had the collection been moved as one folder, it would be
  // found under "files/Robes2026" instead.
  EXPECT_TRUE(trashed.contains("/.local/share/Trash/files/robe.kvr")) << trashed.join(" ").toStdString();
  // The reserved collection and unsafe names are never touched.
  EXPECT_FALSE(TrashCollectionFolder(year, "Utilisateur").folderRemoved);
  EXPECT_FALSE(TrashCollectionFolder(year, "..").folderRemoved);
  // From the year folder, ".." names its parent, so the year must still be there after the
  // refusal.
  EXPECT_TRUE(QFileInfo(year).isDir());
}

// Emptying a collection is all or nothing: if the folder can't be removed, the entries already
// trashed are put back. This test makes that impossible for one of them by taking its name in the
// meantime.
TEST(CollectionFolders, AnEntryWhoseNameIsTakenWhileTrashedIsReportedAndStaysInTheTrash) {
  testsupport::TempHome home;
  testsupport::DataHome dataHome(home.file("data"));
  const QString year = home.file("Talven/2026");
  const QString collection = year + "/Robes2026";
  QDir().mkpath(collection);
  // The contents match the names so that the checks can tell an old file that was put back from
  // the new one written by the hook.
  testsupport::writeAll(collection + "/jupe.kvr", "jupe");
  testsupport::writeAll(collection + "/robe.kvr", "robe");
  // Another program writes a new "robe.kvr" the moment the old one left.
  const QString inTrash = home.file("data/Trash/files/robe.kvr");
  bool retaken = false;
  // The hook sees each status lookup of the trash code and can replace its result. The appearance
  // of "robe.kvr" in the trash is the signal that the old file has just left; until then the real
  // result is passed on.
  plat::setTrashStatusHook([&](const QString& path, bool found, struct stat& st) {
    if (retaken || !QFileInfo::exists(inTrash)) return found;
    // Set before writing, so that the hook acts once and later lookups go through unchanged.
    retaken = true;
    testsupport::writeAll(collection + "/robe.kvr", "new");
    // The status was read before the new file existed, so for this path it is read again, which
    // fills `st` and reports the file as found. Other paths keep their result.
    return path == collection + "/robe.kvr" ? ::lstat(QFile::encodeName(path).constData(), &st) == 0 : found;
  });
  const CollectionTrashResult r = TrashCollectionFolder(year, "Robes2026");
  // The hook refers to local variables, so it has to be taken out before this test returns.
  plat::setTrashStatusHook({});
  // If the hook never fired, the remaining checks would describe an ordinary run.
  ASSERT_TRUE(retaken);

  // The collection stays, with the other entry put back and the new file;
  // the old one is named to the user and waits in the trash with its record.
  EXPECT_FALSE(r.folderRemoved);
  // The two lists are distinct: the robe did leave the collection, so it is reported as left in
  // the trash and not as kept.
  EXPECT_EQ(r.kept, QStringList());
  EXPECT_EQ(r.leftInTrash, QStringList{"robe.kvr"});
  EXPECT_EQ(testsupport::readAll(collection + "/jupe.kvr"), "jupe");
  EXPECT_EQ(testsupport::readAll(collection + "/robe.kvr"), "new");
  EXPECT_EQ(testsupport::readAll(inTrash), "robe");
  // The desktop trash needs this record to know where the file came from, so it must stay for as
  // long as the file does.
  EXPECT_TRUE(QFileInfo(home.file("data/Trash/info/robe.kvr.trashinfo")).isFile());
}

}  // namespace
