// The safety limits of the collection folder commands: a rename stays inside
// its year folder and never acts on a link, the folder-tree removal refuses
// paths it would have to cut, and deleting a project keeps the year's
// collection folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "platform/records.h"
#include "projects/collection_folders.h"
#include "testsupport/qstring_print.h"
#include "testsupport/testsupport.h"

using namespace talven;

namespace {

// Talven/2026 with two collections, a file beside them, and a folder
// outside the year that links point to.
struct YearTree {
  testsupport::TempHome home;
  QString year = home.file("Talven/2026");
  QString outside = home.file("outside");
  YearTree() {
    QDir().mkpath(year + "/Robes2026");
    QDir().mkpath(year + "/Existing2026");
    QDir().mkpath(home.file("Talven/2025/Robes2025"));
    testsupport::writeAll(year + "/Robes2026/robe.kvr", "x");
    testsupport::writeAll(year + "/Existing2026/jupe.kvr", "x");
    testsupport::writeAll(year + "/notes2026.txt", "x");
    QDir().mkpath(outside);
    testsupport::writeAll(outside + "/keep.txt", "keep");
  }
};

TEST(CollectionRename, StaysInsideTheYearFolderAndNeverActsOnALink) {
  enum Setup { Plain, SourceLinkOutside, SourceLinkInYear, TargetDanglingLink, TargetLinkToFolder };
  const struct {
    const char* from;
    const char* to;
    Setup setup;
    bool renamed;
  } cases[] = {
      {"Robes2026", "Jupes2026", Plain, true},
      // Names that would leave the year folder or name a deeper one.
      {"Robes2026", "../Jupes2026", Plain, false},
      {"Robes2026", "../2025/Jupes2025", Plain, false},
      {"Robes2026", "Existing2026/Jupes2026", Plain, false},
      {"Robes2026", "..\\Jupes2026", Plain, false},
      {"Robes2026", "..", Plain, false},
      {"Robes2026", ".", Plain, false},
      {"Robes2026", "", Plain, false},
      {"Robes2026", ".Jupes2026", Plain, false},
      {"Robes2026", "Jupes\n2026", Plain, false},
      {"../2025/Robes2025", "Jupes2026", Plain, false},
      {"..", "Jupes2026", Plain, false},
      {"/tmp", "Jupes2026", Plain, false},
      // Nothing to rename, or the name is taken (by a folder or a file).
      {"Absent2026", "Jupes2026", Plain, false},
      {"notes2026.txt", "Jupes2026", Plain, false},
      {"Robes2026", "Existing2026", Plain, false},
      {"Robes2026", "notes2026.txt", Plain, false},
      {"Utilisateur", "Jupes2026", Plain, false},
      // A link is never renamed, nor replaced, whatever it points to.
      {"Lien2026", "Jupes2026", SourceLinkOutside, false},
      {"Lien2026", "Jupes2026", SourceLinkInYear, false},
      {"Robes2026", "Lien2026", TargetDanglingLink, false},
      {"Robes2026", "Lien2026", TargetLinkToFolder, false},
  };
  for (const auto& c : cases) {
    YearTree t;
    QDir().mkpath(t.year + "/Utilisateur");
    switch (c.setup) {
      case Plain: break;
      case SourceLinkOutside: ASSERT_TRUE(QFile::link(t.outside, t.year + "/Lien2026")); break;
      case SourceLinkInYear: ASSERT_TRUE(QFile::link(t.year + "/Existing2026", t.year + "/Lien2026")); break;
      case TargetDanglingLink: ASSERT_TRUE(QFile::link(t.home.file("gone"), t.year + "/Lien2026")); break;
      case TargetLinkToFolder: ASSERT_TRUE(QFile::link(t.outside, t.year + "/Lien2026")); break;
    }
    const QStringList before = testsupport::treeSnapshot(t.home.path());
    const QString from = QString::fromUtf8(c.from);
    const QString to = QString::fromUtf8(c.to);
    EXPECT_EQ(RenameCollectionFolder(t.year, from, to), c.renamed) << c.from << " -> " << c.to;
    if (c.renamed) {
      QStringList expected;
      for (QString line : before) expected << line.replace("Talven/2026/" + from, "Talven/2026/" + to);
      expected.sort();
      EXPECT_EQ(testsupport::treeSnapshot(t.home.path()), expected) << c.from << " -> " << c.to;
    } else {
      // A refusal leaves every folder, file and link as it was.
      EXPECT_EQ(testsupport::treeSnapshot(t.home.path()), before) << c.from << " -> " << c.to;
    }
  }
}

// A folder at `base` + "/…" whose path is exactly `length` characters,
// made of parts no longer than a file name may be.
QString pathOfLength(const QString& base, int length) {
  QString path = base;
  while (length - path.size() > 201) path += QLatin1Char('/') + QString(200, QLatin1Char('d'));
  const int last = length - path.size() - 1;
  if (last < 1) return QString();
  return path + QLatin1Char('/') + QString(last, QLatin1Char('e'));
}

TEST(FolderTreeRemoval, PathsLongerThan1023CharactersAreNeverActedOn) {
  enum Setup { Tree, EmptyFolder, TopLinkToFolder, Missing, Kept };
  const struct {
    const char* what;
    int length;  // of the path given, 0: a short one
    Setup setup;
    int result;
    bool removed;
  } cases[] = {
      {"short tree", 0, Tree, 1, true},
      {"1,000 characters", 1000, Tree, 1, true},
      {"1,023 characters", 1023, EmptyFolder, 1, true},
      {"1,024 characters", 1024, Tree, 0, false},
      {"1,024 characters, empty", 1024, EmptyFolder, 0, false},
      {"1,100 characters", 1100, Tree, 0, false},
      {"a link to a folder", 0, TopLinkToFolder, 0, false},
      {"no such folder", 0, Missing, 0, false},
      {"a folder to keep", 0, Kept, 0, false},
  };
  for (const auto& c : cases) {
    testsupport::TempHome home;
    const QString outside = home.file("outside");
    QDir().mkpath(outside);
    testsupport::writeAll(outside + "/keep.txt", "keep");
    QString path = c.length ? pathOfLength(home.file("t"), c.length) : home.file("tree");
    ASSERT_EQ(path.size(), c.length ? c.length : path.size()) << c.what;
    QStringList keep;
    switch (c.setup) {
      case Tree:
      case Kept:
        ASSERT_TRUE(QDir().mkpath(path + "/a")) << c.what;
        testsupport::writeAll(path + "/a/f", "x");
        testsupport::writeAll(path + "/g", "x");
        if (c.setup == Kept) keep << path + "/";
        break;
      case EmptyFolder: ASSERT_TRUE(QDir().mkpath(path)) << c.what; break;
      case TopLinkToFolder: ASSERT_TRUE(QFile::link(outside, path)); break;
      case Missing: break;
    }
    const QStringList before = testsupport::treeSnapshot(home.path());
    EXPECT_EQ(RemoveFolderTree(path, keep), c.result) << c.what;
    if (c.removed) {
      EXPECT_FALSE(QFileInfo::exists(path)) << c.what;
    } else {
      EXPECT_EQ(testsupport::treeSnapshot(home.path()), before) << c.what;
    }
    EXPECT_TRUE(QFileInfo::exists(outside + "/keep.txt")) << c.what;
  }
}

TEST(FolderTreeRemoval, EntriesWhosePathWouldBeCutAreLeft) {
  testsupport::TempHome home;
  // A folder whose path leaves room for short names but not for a long one.
  const QString path = pathOfLength(home.file("t"), 1010);
  ASSERT_TRUE(QDir().mkpath(path + "/sub"));
  testsupport::writeAll(path + "/short", "x");
  const QString longName = QString(20, QLatin1Char('n'));  // 1,031 characters with the folder
  testsupport::writeAll(path + "/" + longName, "x");
  // Cut to 1,023 characters, the long entry's path would name this one.
  testsupport::writeAll(path + "/" + longName.left(12), "x");
  EXPECT_EQ(RemoveFolderTree(path), 1);
  EXPECT_FALSE(QFileInfo::exists(path + "/short"));
  EXPECT_FALSE(QFileInfo::exists(path + "/sub"));
  EXPECT_FALSE(QFileInfo::exists(path + "/" + longName.left(12)));
  EXPECT_TRUE(QFileInfo::exists(path + "/" + longName));
}

TEST(ProjectDeletion, KeepsTheYearsCollectionFolders) {
  const struct {
    const char* what;
    const char* folder;  // below Talven
    const char* file;
  } cases[] = {
      {"a project named like a collection, in the year folder", "2026", "Robes2026.kvr"},
      {"a project whose folder links to a collection", "2026/Existing2026", "jupe.kvr"},
  };
  for (const auto& c : cases) {
    YearTree t;
    const QString folder = t.home.file("Talven/") + QString::fromUtf8(c.folder);
    const QString file = QString::fromUtf8(c.file);
    const QString stem = file.left(file.size() - 4);
    testsupport::writeAll(folder + "/" + file, "x");
    testsupport::writeAll(folder + "/" + stem + ".dec", "x");
    QDir().mkpath(folder + "/" + stem);
    testsupport::writeAll(folder + "/" + stem + "/part.txt", "x");
    ASSERT_TRUE(QFile::link(t.year + "/Robes2026", folder + "/" + stem + "/lien"));
    const QStringList collections = YearCollectionFolders(t.year);
    EXPECT_EQ(collections, (QStringList{t.year + "/Existing2026", t.year + "/Robes2026"}));

    EXPECT_TRUE(DeleteProjectFiles(folder, file, collections)) << c.what;
    EXPECT_FALSE(QFileInfo::exists(folder + "/" + file)) << c.what;
    EXPECT_FALSE(QFileInfo::exists(folder + "/" + stem + ".dec")) << c.what;
    // Every collection of the year stays with what it holds.
    EXPECT_TRUE(QFileInfo::exists(t.year + "/Robes2026/robe.kvr")) << c.what;
    EXPECT_TRUE(QFileInfo::exists(t.year + "/Existing2026/jupe.kvr") || file == "jupe.kvr") << c.what;
    EXPECT_TRUE(QFileInfo(t.year + "/Existing2026").isDir()) << c.what;
    EXPECT_TRUE(QFileInfo::exists(t.outside + "/keep.txt")) << c.what;
  }
}

TEST(CollectionTrash, AnEntryTheTrashRefusesBringsTheTrashedOnesBack) {
  YearTree t;
  const testsupport::DataHome data(t.home.file("data"));
  const QString collection = t.year + "/Robes2026";
  testsupport::writeAll(collection + "/jupe.kvr", "jupe");
  QDir().mkpath(collection + "/robe");
  testsupport::writeAll(collection + "/robe/robe-1-5-2026.dec", "dated");
  const QStringList before = testsupport::treeSnapshot(t.year);
  // The entries go in name order: jupe.kvr, robe, robe.kvr; the last one is
  // refused.
  plat::setWriteFaultHook([](const QString& path, std::size_t) { return !path.endsWith("/files/robe.kvr"); });
  const CollectionTrashResult r = TrashCollectionFolder(t.year, "Robes2026");
  plat::setWriteFaultHook({});
  EXPECT_FALSE(r.folderRemoved);
  EXPECT_EQ(r.kept, QStringList{"robe.kvr"});
  EXPECT_EQ(r.leftInTrash, QStringList());
  EXPECT_EQ(testsupport::treeSnapshot(t.year), before);
  EXPECT_EQ(testsupport::treeSnapshot(t.home.file("data/Trash")), (QStringList{"files/", "info/"}));
}

}  // namespace
