// The dated backups of the open project and their restore, over the plain
// project controls: what is listed, what the restore asks and does in which
// order, and what a refused or failed step leaves.
#include <QDir>
#include <QFile>

#include "plans/plans_state.h"
#include "project_fixture.h"
#include "projects/project_history.h"
#include "projects/project_history_state.h"
#include "testsupport/testsupport.h"

using namespace projtest;

namespace {

// Records the project name in force when the pending plans are archived.
class ArchiveNameRecorder : public RecordingSaveControls {
 public:
  // Hides the base's list of the same name. The override below fills this one alone, and
  // archiveCount stays at 0.
  QStringList archivedUnder;
  QStringList recalled;
  void ArchiveCuttingPlan() override { archivedUnder << ProjectFileName; }
  void recallProject() override {
    // Takes down the file about to be recalled while it is still pending. The base's counter is
    // stepped by hand because the override replaces the base method.
    recalled << PendingProjectFile;
    ++recallCount;
  }
};

// Puts its own recorder in place of the base fixture's save controls and plans service. The blocks
// and editing services still go to the base's object, so their calls are counted there.
class ProjectHistoryTest : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    // Has to follow the base SetUp, which registers its own object and would otherwise replace
    // this one.
    setProjectSaveControls(&controls_);
    setPlansService(&controls_);
    // Agrees with the Robes folder made by the base fixture, where the project folder is put.
    controls_.collection = 1;
    controls_.collectionName = "Robes";
    plat::makeFolder(projectFolder());
    // Each backup holds its own name as content, so a copy shows which file it came from. The jupe
    // file has the right ending but another project's name.
    for (const char* name : {"robe-1-12-2026.dec", "robe-12-1-2027.dec", "robeold.dec", "jupe-1-1-2026.dec"})
      testsupport::writeAll(projectFolder() + "/" + name, QByteArray(name));
    // The opposite decoy: the project's name with the wrong ending.
    testsupport::writeAll(projectFolder() + "/robe-3-3-2026.kvr", "not a backup");
    ProjectFileName = "robe.kvr";
  }
  void TearDown() override {
    setProjectSaveControls(nullptr);
    setPlansService(nullptr);
    ProjectTest::TearDown();
  }
  QString projectFolder() const { return collectionFolder() + "/robe"; }
  ArchiveNameRecorder controls_;
};

// Lists backups that lie in the project's own folder, one level below the folder the listing ends
// in.
TEST_F(ProjectHistoryTest, ListsTheDecFilesHoldingTheProjectName) {
  plat::setCurrentFolder(WorkspaceFolder);
  // The order counts in this comparison. It is that of plain characters: after "robe-1" the hyphen
  // comes before the 2, and a hyphen comes before the o of "robeold".
  EXPECT_EQ(ListProjectBackups(), (QStringList{"robe-1-12-2026.dec", "robe-12-1-2027.dec", "robeold.dec"}));
  // The listing ends in the project's year and collection folder.
  EXPECT_EQ(QDir::current().absolutePath(), QDir(collectionFolder()).absolutePath());
  EXPECT_EQ(HistorySnapshotCount, 3);
  // The leading "robe" is dropped and the rest kept as it stands, while a name without it comes
  // back whole.
  EXPECT_EQ(BackupDateCaption("robe-12-1-2027.dec"), "-12-1-2027.dec");
  EXPECT_EQ(BackupDateCaption("a.dec"), "a.dec");
  // An empty name, one too short to carry the ending and two with folders in them list nothing.
  // The count has to fall to 0 each time and not keep the 3 of the good listing.
  for (const QString& name : {QString(), QString("ab"), QString("/tmp/robe.kvr"), QString("../x.kvr")}) {
    ProjectFileName = name;
    EXPECT_TRUE(ListProjectBackups().isEmpty()) << name.toStdString();
    EXPECT_EQ(HistorySnapshotCount, 0);
  }
}

// Follows one accepted restore from the question to the copied file. The project has to keep its
// own name throughout, although another file is recalled.
TEST_F(ProjectHistoryTest, TheRestoreArchivesUnderTheOwnNameRecallsTheBackupAndStaysModified) {
  // Sets up the pending plans whose archiving is checked below.
  CutPlanArchivePending = 1;
  LanguageIndex = 2;  // no Italian text: the question is asked in English
  plat::setCurrentFolder(projectFolder());  // where the backup lies
  // Queued ahead, because the question is put and answered inside the call.
  messages().queueAnswer(plat::Answer::Yes);
  EXPECT_EQ(RestoreProjectBackup("robe-12-1-2027.dec"), RestoreResult::Restored);
  ASSERT_EQ(messages().shown().size(), 1u);
  EXPECT_EQ(messages().shown()[0].title, "Date: robe-12-1-2027.dec");
  EXPECT_TRUE(messages().shown()[0].text.startsWith("Are you sure you want to restore this saved project"));
  // The archive runs under the project's name and the recall under the backup's. Were the two
  // steps to share one name, the plans would be archived under the backup.
  EXPECT_EQ(controls_.archivedUnder, QStringList{"robe.kvr"});
  EXPECT_EQ(controls_.recalled, QStringList{"robe-12-1-2027.dec"});
  EXPECT_EQ(controls_.prepareRestoreCount, 1);
  EXPECT_EQ(ProjectFileName, "robe.kvr");
  // The state now comes from the backup and the project file has not been written again, so the
  // project must still count as modified.
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_EQ(RestoreProjectPending, 0);
  EXPECT_EQ(controls_.statusText, "Schedario-> robe.kvr");
  EXPECT_TRUE(controls_.frontBustEnabled);
  EXPECT_EQ(testsupport::readAll(projectFolder() + "/robe.dec"), QByteArray("robe-12-1-2027.dec"));
}

TEST_F(ProjectHistoryTest, NoOrAMissingOrForeignFileChangesNothing) {
  ProjectModified = 1;
  // With no answer queued the question counts as refused. This is the only call here that asks,
  // hence the single message expected below.
  EXPECT_EQ(RestoreProjectBackup("robe-12-1-2027.dec"), RestoreResult::Declined);  // No
  for (const char* name : {"gone.dec", "../robe.kvr", ""})
    EXPECT_EQ(RestoreProjectBackup(name), RestoreResult::NotAsked) << name;
  ProjectFileName.clear();
  EXPECT_EQ(RestoreProjectBackup("robe-12-1-2027.dec"), RestoreResult::NotAsked);
  EXPECT_EQ(messages().shown().size(), 1u);
  EXPECT_EQ(controls_.recallCount, 0);
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_FALSE(QFile::exists(projectFolder() + "/robe.dec"));
}

// Fails the copy alone: the restore itself still reports success and the earlier robe.dec keeps
// its content.
TEST_F(ProjectHistoryTest, AFailedCopyLeavesTheOldFileByteForByte) {
  testsupport::writeAll(projectFolder() + "/robe.dec", "previous");
  // The hook returns false to make a write fail, and does so for robe.dec only.
  plat::setWriteFaultHook([](const QString& path, std::size_t) { return !path.endsWith("/robe.dec"); });
  plat::setCurrentFolder(projectFolder());
  messages().queueAnswer(plat::Answer::Yes);
  EXPECT_EQ(RestoreProjectBackup("robe-1-12-2026.dec"), RestoreResult::Restored);
  EXPECT_EQ(testsupport::readAll(projectFolder() + "/robe.dec"), QByteArray("previous"));
  EXPECT_EQ(ProjectFileName, "robe.kvr");
  // The user is told, after the restore question.
  ASSERT_EQ(messages().shown().size(), 2u);
  EXPECT_EQ(messages().shown()[1].icon, plat::Icon::Warning);
  EXPECT_TRUE(messages().shown()[1].text.contains("robe-1-12-2026.dec")) << messages().shown()[1].text.toStdString();
  // A check of its own: "robe-1-12-2026.dec" does not contain "robe.dec", so both names must be in
  // the text.
  EXPECT_TRUE(messages().shown()[1].text.contains("robe.dec"));
}

TEST_F(ProjectHistoryTest, OnlyABackupFoundInTheCurrentFolderIsCopiedAndThere) {
  // The collection folder holds a file of the backup's name too.
  testsupport::writeAll(collectionFolder() + "/robe-12-1-2027.dec", "beside the project");
  // In the third case nothing is copied, yet the restore itself is still expected to succeed.
  const struct {
    const char* what;
    QString current;
    QString copied;  // where robe.dec appears, empty: nowhere
  } cases[] = {
      {"the collection folder", collectionFolder(), collectionFolder() + "/robe.dec"},
      {"the project folder", projectFolder(), projectFolder() + "/robe.dec"},
      {"the work folder, without the backup", WorkspaceFolder, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A copy left by the previous case would otherwise be taken for one made in this case.
    for (const QString& folder : {collectionFolder(), projectFolder(), QString(WorkspaceFolder)})
      QFile::remove(folder + "/robe.dec");
    // Name, folder and answer are set anew for each case, since a restore works on the first two
    // and uses up the third.
    ProjectFileName = "robe.kvr";
    plat::setCurrentFolder(c.current);
    messages().queueAnswer(plat::Answer::Yes);
    ASSERT_EQ(RestoreProjectBackup("robe-12-1-2027.dec"), RestoreResult::Restored);
    // Looks in all three folders, so a copy in the wrong place fails too. The source is read from
    // the current folder, and its content differs between collection and project folder, which
    // shows that the right one was taken.
    for (const QString& folder : {collectionFolder(), projectFolder(), QString(WorkspaceFolder)}) {
      const QString dec = folder + "/robe.dec";
      if (dec == c.copied)
        EXPECT_EQ(testsupport::readAll(dec), testsupport::readAll(c.current + "/robe-12-1-2027.dec"));
      else
        EXPECT_FALSE(QFile::exists(dec)) << dec.toStdString();
    }
  }
}

}  // namespace
