// The folder list and the file list bound to it: the path from the root,
// the sub-folders, entering a folder by double click or Enter, the file
// list following with its mask.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>

#include "platform/folder_lists.h"
#include "testsupport/testsupport.h"

namespace {

// Each test starts with its own small tree on disk and two bound lists. tmp is declared before the
// lists, so it is destroyed after them and the folders on disk outlive both.
class FolderLists : public ::testing::Test {
 protected:
  void SetUp() override {
    root = QDir::cleanPath(tmp.path());
    QDir(root).mkpath("Talven/2024/Robes");
    QDir(root).mkpath("Talven/2025");
    QDir(root).mkpath("Talven/.cache");
    // The names cover the listing rules: B.KVR fits the mask "*.kvr" only when case is ignored,
    // .hidden.kvr fits it but must stay out as a hidden file, and b.txt and robe-F.dec fall
    // outside it.
    for (const char* f : {"Talven/a.kvr", "Talven/B.KVR", "Talven/b.txt", "Talven/.hidden.kvr",
                          "Talven/2024/Robes/robe-F.kvr", "Talven/2024/Robes/robe-F.dec"})
      testsupport::writeAll(root + "/" + f, "x");
    // Binding comes before any folder is set, so the first setDirectory() of a test drives both
    // lists.
    folders.setFileList(&files);
    files.setMask("*.kvr");
  }
  // Compares whole paths as strings, so the path must be given without a trailing slash. Gives -1
  // when no row has it.
  int rowOf(const QString& path) const {
    for (int i = 0; i < folders.count(); ++i)
      if (folders.rowPath(i) == path) return i;
    return -1;
  }

  QTemporaryDir tmp;
  QString root;
  plat::DirectoryListBox folders;
  plat::FileListBox files;
};

TEST_F(FolderLists, ShowThePathFromTheRootThenTheSubFoldersAndTheMatchingFiles) {
  // The trailing slash is deliberate: directory() must give the path back without it.
  ASSERT_TRUE(folders.setDirectory(root + "/Talven/"));
  EXPECT_EQ(folders.directory(), root + "/Talven");
  const QStringList parts = folders.directory().split('/', Qt::SkipEmptyParts);
  // "/", each part of the path, then the two visible sub-folders.
  ASSERT_EQ(folders.count(), 1 + parts.size() + 2);
  EXPECT_EQ(folders.rowPath(0), "/");
  EXPECT_EQ(folders.rowLevel(0), 0);
  // The root takes row 0, so the folder shown sits at the row equal to its number of parts. With
  // /tmp/x as root, /tmp/x/Talven has 3 parts: rows 0 to 3 are the path, rows 4 and 5 are 2024 and
  // 2025 at level 4, 6 rows in all.
  const int here = parts.size();
  EXPECT_EQ(folders.rowPath(here), root + "/Talven");
  EXPECT_EQ(folders.item(here)->text(), "Talven");
  EXPECT_EQ(folders.rowLevel(here), here);
  EXPECT_EQ(folders.currentRow(), here);
  EXPECT_EQ(folders.item(here + 1)->text(), "2024");
  EXPECT_EQ(folders.rowPath(here + 2), root + "/Talven/2025");
  EXPECT_EQ(folders.rowLevel(here + 2), here + 1);
  EXPECT_TRUE(folders.rowPath(folders.count()).isEmpty());

  EXPECT_EQ(files.directory(), root + "/Talven");
  // The order ignores case too; by character code B.KVR would come before a.kvr.
  EXPECT_EQ(files.files(), (QStringList{"a.kvr", "B.KVR"}));
  EXPECT_EQ(files.itemIndex(), -1);
  EXPECT_TRUE(files.fileName().isEmpty());
  files.setItemIndex(1);
  EXPECT_EQ(files.fileName(), root + "/Talven/B.KVR");
  // Index 2 is one past the two files, and it clears the selection instead of keeping row 1.
  files.setItemIndex(2);
  EXPECT_EQ(files.itemIndex(), -1);
  // A semicolon separates patterns, and a file is listed when one of them fits, here again
  // whatever the case.
  files.setMask("*.txt;*.KVR");
  EXPECT_EQ(files.files(), (QStringList{"a.kvr", "B.KVR", "b.txt"}));
}

TEST_F(FolderLists, ADoubleClickOrEnterEntersTheFolderOfTheRow) {
  ASSERT_TRUE(folders.setDirectory(root + "/Talven"));
  int changed = 0, fileChanged = 0;
  QObject::connect(&folders, &plat::DirectoryListBox::changed, [&] { ++changed; });
  QObject::connect(&files, &plat::FileListBox::changed, [&] { ++fileChanged; });
  files.setItemIndex(0);
  EXPECT_EQ(fileChanged, 1);

  // Down into a year, then a collection.
  emit folders.itemDoubleClicked(folders.item(rowOf(root + "/Talven/2024")));
  EXPECT_EQ(folders.directory(), root + "/Talven/2024");
  EXPECT_EQ(changed, 1);
  EXPECT_TRUE(files.files().isEmpty());
  EXPECT_EQ(fileChanged, 2) << "the selection went with the old folder";
  // Moving the current row does not enter the folder by itself; the key press that follows does.
  folders.setCurrentRow(rowOf(root + "/Talven/2024/Robes"));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // sendEvent() delivers before it returns and leaves the event to its caller, so a local event
  // will do and the results can be checked at once.
  QCoreApplication::sendEvent(&folders, &enter);
  EXPECT_EQ(folders.directory(), root + "/Talven/2024/Robes");
  EXPECT_EQ(files.files(), QStringList{"robe-F.kvr"});
  EXPECT_EQ(changed, 2);

  // Up to an ancestor.
  folders.openRow(rowOf(root + "/Talven"));
  EXPECT_EQ(folders.directory(), root + "/Talven");
  EXPECT_EQ(files.files(), (QStringList{"a.kvr", "B.KVR"}));
  EXPECT_EQ(changed, 3);

  // The same folder again relists but is no change; a missing one is refused.
  testsupport::writeAll(root + "/Talven/c.kvr", "x");
  QDir(root).mkpath("Talven/2026");
  EXPECT_TRUE(folders.setDirectory(root + "/Talven"));
  EXPECT_EQ(changed, 3);
  EXPECT_EQ(files.files(), (QStringList{"a.kvr", "B.KVR", "c.kvr"}));
  EXPECT_NE(rowOf(root + "/Talven/2026"), -1);
  EXPECT_FALSE(folders.setDirectory(root + "/missing"));
  // The path exists but is a file, so existence alone is not enough.
  EXPECT_FALSE(folders.setDirectory(root + "/Talven/a.kvr"));
  EXPECT_FALSE(folders.setDirectory(QString()));
  EXPECT_EQ(folders.directory(), root + "/Talven");
  EXPECT_EQ(changed, 3);
  folders.openRow(-1);
  folders.openRow(folders.count());
  EXPECT_EQ(folders.directory(), root + "/Talven");
}

TEST_F(FolderLists, RefreshFollowsTheFileSystemAndTheRootHasNoParentRow) {
  ASSERT_TRUE(folders.setDirectory(root + "/Talven/2025"));
  EXPECT_TRUE(files.files().isEmpty());
  // The file and the folder appear after 2025 was listed, so refresh() has to read the disk again
  // for both lists.
  testsupport::writeAll(root + "/Talven/2025/new.kvr", "x");
  QDir(root).mkpath("Talven/2025/Hiver");
  folders.refresh();
  EXPECT_EQ(files.files(), QStringList{"new.kvr"});
  EXPECT_NE(rowOf(root + "/Talven/2025/Hiver"), -1);

  ASSERT_TRUE(folders.setDirectory("/"));
  EXPECT_EQ(folders.directory(), "/");
  EXPECT_EQ(folders.rowPath(0), "/");
  EXPECT_EQ(folders.currentRow(), 0);
  for (int i = 1; i < folders.count(); ++i) {
    EXPECT_EQ(folders.rowLevel(i), 1);
    // Joining "/" and a name with another slash would give "//name".
    EXPECT_FALSE(folders.rowPath(i).startsWith("//")) << folders.rowPath(i).toStdString();
  }

  // A file list bound later starts in the folder shown.
  plat::FileListBox late;
  folders.setFileList(&late);
  EXPECT_EQ(late.directory(), "/");
  folders.setFileList(nullptr);
  ASSERT_TRUE(folders.setDirectory(root + "/Talven"));
  // Once unbound, the late list stays at "/" while the folder list moves on.
  EXPECT_EQ(late.directory(), "/");
}

}  // namespace
