/*
 * Drives the save, save-as, rename and restore commands for a project, then the shift and crop of
 * tall figures before printing, and checks the files and global state they leave. A test sets
 * globals such as ProjectModified and ProjectFileName, queues the dialog answers in messages(),
 * and then calls the command that consumes them. Queuing has to come first, since a file dialog
 * with nothing queued counts as cancelled. Saved files are read back as raw bytes and compared
 * with the figure arrays or with one another, while saveControls() holds settings and counts the
 * side effects.
 */
#include <QDir>
#include <QtEndian>
#include <QFileInfo>
#include <cstring>

#include "platform/events.h"
#include "project_fixture.h"
#include "projects/project_files.h"
#include "projects/projects_state.h"
#include "projects/workspace_state.h"
#include "texts/texts_state.h"

using namespace talven;
using namespace projtest;

namespace {

// Exact byte size of a saved ".kvr". The fixed offsets used in the tests belong to the same
// layout, so a change to the record means updating both.
constexpr qint64 kRecordSize = 16394680;
// The dialog is given plain "Essai.kvr"; the save adds the rest of this name itself. The added
// part follows the project's state: the rename test, with other front and moulding settings, ends
// in "-L-F" instead of "-F".
const char* const kEssai = "Essai-3_3_-40-120-120-F";

// Copies the bytes out, so the offset need not be aligned for T. Nothing checks the range: offset
// + sizeof(T) must lie within the array. The value is read in the host's byte order.
template <class T>
T ReadAt(const QByteArray& bytes, std::size_t offset) {
  T v;
  std::memcpy(&v, bytes.constData() + offset, sizeof v);
  return v;
}

// Canonical paths resolve links and "..", so two spellings of one folder compare equal. A path
// that does not exist gives an empty string, so two missing folders would compare equal as well.
bool SameFolder(const QString& a, const QString& b) {
  return QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}

class ProjectSaveTest : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    saveControls().collection = 1;
    saveControls().collectionName = "Robes";
    saveControls().mannequin = 1;  // "Femme"
    recordControls().garmentType = 3;
    BustFrontView = 1;
    DrawSmallFigure();
  }
  QString inCollection(const QString& name) const { return collectionFolder() + "/" + name; }
  // The suffix is joined without a separator: "old.dec" gives "...-Fold.dec" beside the project,
  // and "" gives the path of the project's own folder.
  QString essai(const char* suffix) const { return inCollection(QString(kEssai) + suffix); }

  // A new project saved as "Essai" in the current collection.
  void saveNewProjectAsEssai() {
    // The flag must be set, because an unmodified project returns without a dialog.
    // ProjectFileName must still be empty too: that is what sends the save to the file dialog
    // instead of the yes/no/cancel question.
    ProjectModified = 1;
    messages().queueFile(inCollection("Essai.kvr"));
    SaveProjectIfModified();
  }
  // A confirmed "Sauver" of a modified project.
  void saveModified(float newX) {
    // Point 1 lies at byte 4 of the record, so each save can be recognised in the file by the x
    // value passed here.
    FigureX[1] = newX;
    ProjectModified = 1;
    messages().queueAnswer(plat::Answer::Yes);
    SaveProjectIfModified();
  }
  // Runs save-if-modified and tells whether it raised the silent abort.
  bool aborted() {
    // Just the silent abort is caught; another exception escapes and fails the test.
    try {
      SaveProjectIfModified();
    } catch (const plat::SilentAbort&) {
      return true;
    }
    return false;
  }
};

TEST_F(ProjectSaveTest, NewProjectSavedAsEssaiHoldsTheFigureWithItsCompanions) {
  saveNewProjectAsEssai();
  EXPECT_TRUE(messages().shown().empty()) << "a project without a name is saved as without a question";
  // Has to be fatal, since the next line takes element 0.
  ASSERT_EQ(messages().fileRequests().size(), 1u);
  const plat::FileRequest& request = messages().fileRequests()[0];
  EXPECT_EQ(request.kind, plat::FileRequest::Save);
  EXPECT_EQ(request.folder, collectionFolder());
  EXPECT_EQ(request.defaultSuffix, "kvr");

  EXPECT_EQ(ProjectFileName, essai(".kvr"));
  const QByteArray bytes = testsupport::readAll(essai(".kvr"));
  ASSERT_EQ(bytes.size(), kRecordSize);
  // Each array is stored as consecutive 4-byte floats from its own base offset. For e = 3 the
  // reads are at bytes 12, 972 and 90812.
  for (int e = 0; e < 4; ++e) {
    EXPECT_EQ(ReadAt<float>(bytes, 4 * e), FigureX[e]);
    EXPECT_EQ(ReadAt<float>(bytes, 960 + 4 * e), FigureY[e]);
    EXPECT_EQ(ReadAt<float>(bytes, 90800 + 4 * e), FigureLineLength[e]);
  }
  EXPECT_EQ(ReadAt<std::int32_t>(bytes, 92248), 4);
  // The ".old" file is a second copy of the bytes just written, not of the content they replaced.
  // The later saves in this test show the same.
  EXPECT_TRUE(testsupport::readAll(essai(".old")) == bytes);
  EXPECT_EQ(ProjectModified, 0);
  EXPECT_EQ(PrintDpi, 120);
  EXPECT_EQ(saveControls().caption, essai(".kvr"));
  EXPECT_EQ(saveControls().statusText, QString("File-> ") + kEssai + ".kvr");
  // A save must leave the work folder current, whichever folder it wrote to.
  EXPECT_TRUE(SameFolder(plat::currentFolder(), WorkspaceFolder));

  // The first confirmed save of the day adds the version files beside it.
  saveModified(3100.0f);
  const QByteArray saved = testsupport::readAll(essai(".kvr"));
  EXPECT_EQ(ReadAt<float>(saved, 4), 3100.0f);
  EXPECT_TRUE(testsupport::readAll(essai(".old")) == saved);
  EXPECT_TRUE(testsupport::readAll(essai("old.dec")) == saved);
  EXPECT_TRUE(testsupport::readAll(essai("old.old")) == saved);
  // The dated name is a literal, so the test needs a pinned date rather than the real one.
  EXPECT_TRUE(testsupport::readAll(essai("-7-3-2026.dec")) == saved);
  EXPECT_TRUE(QFileInfo(essai("")).isDir()) << "the project's folder is made";
  EXPECT_TRUE(QDir(essai("")).isEmpty()) << "a full path puts the versions beside the file";
  EXPECT_EQ(saveControls().datedPart, "-7-3-2026");
  EXPECT_EQ(ProjectModified, 0);
  EXPECT_EQ(ProjectFileName, essai(".kvr"));
  EXPECT_TRUE(SameFolder(plat::currentFolder(), WorkspaceFolder));

  // A second save that day rewrites everything but the dated version.
  saveModified(3200.0f);
  const QByteArray second = testsupport::readAll(essai(".kvr"));
  EXPECT_EQ(ReadAt<float>(second, 4), 3200.0f);
  EXPECT_TRUE(testsupport::readAll(essai("old.dec")) == second);
  EXPECT_TRUE(testsupport::readAll(essai("old.old")) == second);
  // Still holds x = 3100 from the first confirmed save, while the other copies have moved on to
  // 3200.
  EXPECT_TRUE(testsupport::readAll(essai("-7-3-2026.dec")) == saved);
}

TEST_F(ProjectSaveTest, QuestionIsAskedInEveryLanguage) {
  saveNewProjectAsEssai();
  for (int language = 0; language < 5; ++language) {
    LanguageIndex = language;
    // Drops the previous round's question, so that the count of one below belongs to this language
    // alone.
    messages().clear();
    // A different x per round, 2000 to 2004, proves that each language's Yes really wrote the
    // file.
    saveModified(2000.0f + float(language));
    ASSERT_EQ(messages().shown().size(), 1u) << "language " << language;
    const plat::MessageRequest& q = messages().shown()[0];
    EXPECT_EQ(q.title, essai(".kvr"));
    EXPECT_EQ(q.buttons, plat::Buttons::YesNoCancel);
    EXPECT_FALSE(q.text.isEmpty());
    EXPECT_EQ(ProjectModified, 0);
    EXPECT_EQ(ReadAt<float>(testsupport::readAll(essai(".kvr")), 4), 2000.0f + float(language));
  }
  LanguageIndex = 0;
  messages().clear();
  saveModified(1.0f);
  EXPECT_EQ(messages().shown()[0].text, "Voulez vous enregistrer la modification du projet ?");
}

TEST_F(ProjectSaveTest, AnswersToTheQuestion) {
  saveNewProjectAsEssai();
  const QByteArray saved = testsupport::readAll(essai(".kvr"));

  // Not modified: nothing is asked or written.
  messages().clear();
  EXPECT_FALSE(aborted());
  EXPECT_TRUE(messages().shown().empty());
  // This version file comes from a confirmed save, not from the first save-as, so its absence
  // shows that no such save ran.
  EXPECT_FALSE(QFileInfo::exists(essai("old.dec")));

  // No: marked unmodified, nothing written; the next save asks nothing.
  FigureX[1] = 777.0f;
  ProjectModified = 1;
  messages().queueAnswer(plat::Answer::No);
  EXPECT_FALSE(aborted());
  // No clears the flag although point 1 still holds 777 in memory, so the change is not asked
  // about again until something else marks the project modified.
  EXPECT_EQ(ProjectModified, 0);
  EXPECT_TRUE(testsupport::readAll(essai(".kvr")) == saved);
  messages().clear();
  EXPECT_FALSE(aborted());
  EXPECT_TRUE(messages().shown().empty());

  // Cancel: the calling command stops, nothing is written, still modified.
  ProjectModified = 1;
  messages().queueAnswer(plat::Answer::Cancel);
  EXPECT_TRUE(aborted());
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_TRUE(testsupport::readAll(essai(".kvr")) == saved);
  EXPECT_FALSE(QFileInfo::exists(essai("old.dec")));
  EXPECT_TRUE(SameFolder(plat::currentFolder(), WorkspaceFolder));
}

TEST_F(ProjectSaveTest, FailedWriteKeepsThePreviousFileAndStopsTheCaller) {
  saveNewProjectAsEssai();
  const QByteArray saved = testsupport::readAll(essai(".kvr"));
  // Matched against the end of the path. ".old" therefore hits both "...-F.old" and
  // "...-Fold.old", while "old.dec" leaves the dated ".dec" alone.
  const struct { const char* failing; } cases[] = {{".kvr"}, {".old"}, {"old.dec"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    const QString failing = c.failing;
    // Returning false makes the write fail. The limit of 8,000,000 bytes is about half of the
    // 16,394,680-byte record, so the failure strikes in the middle of a file. The name is captured
    // by value because the hook stays installed after this round's local variable is gone.
    plat::setWriteFaultHook([failing](const QString& path, std::size_t written) {
      return !(path.endsWith(failing) && written > 8000000);
    });
    FigureX[1] = 555.0f;
    ProjectModified = 1;
    messages().clear();
    messages().queueAnswer(plat::Answer::Yes);
    EXPECT_TRUE(aborted());
    EXPECT_EQ(ProjectModified, 1);
    EXPECT_EQ(ProjectFileName, essai(".kvr"));
    // The first message is the save question, the second the report of the failure.
    ASSERT_EQ(messages().shown().size(), 2u);
    EXPECT_TRUE(messages().shown()[1].text.contains("not saved"));
    // Compared in this case alone: when a companion file fails, the project file itself may
    // already hold the new figure.
    if (failing == ".kvr") {
      EXPECT_TRUE(testsupport::readAll(essai(".kvr")) == saved);
    }
    EXPECT_TRUE(SameFolder(plat::currentFolder(), WorkspaceFolder));
  }
  // An empty hook removes the fault; left installed, it would go on failing matching writes.
  plat::setWriteFaultHook({});
}

TEST_F(ProjectSaveTest, BrowserOpenedProjectKeepsItsVersionsInItsFolder) {
  saveNewProjectAsEssai();
  // The form of the name decides where versions go. With a full path they lie beside the project
  // file; with a relative one they go into the folder named after the project, and just ".old"
  // stays beside it.
  ProjectFileName = QString(kEssai) + ".kvr";  // relative to the collection folder
  saveModified(4000.0f);
  const QString folder = essai("");
  const QByteArray saved = testsupport::readAll(essai(".kvr"));
  EXPECT_EQ(ReadAt<float>(saved, 4), 4000.0f);
  EXPECT_TRUE(testsupport::readAll(essai(".old")) == saved);
  EXPECT_TRUE(testsupport::readAll(folder + "/" + kEssai + "old.dec") == saved);
  EXPECT_TRUE(testsupport::readAll(folder + "/" + kEssai + "old.old") == saved);
  EXPECT_TRUE(testsupport::readAll(folder + "/" + kEssai + "-7-3-2026.dec") == saved);
  EXPECT_FALSE(QFileInfo::exists(essai("old.dec")));
  // The name stays relative after the save, so the next save also puts its versions in the folder.
  EXPECT_EQ(ProjectFileName, QString(kEssai) + ".kvr");
}

TEST_F(ProjectSaveTest, ModelFolderProjectIsSavedThere) {
  saveControls().modelChecked = true;
  // The same kind of relative name is looked up in the model folder instead of the collection when
  // modelChecked is set.
  ProjectFileName = "modele-3_3_-40-120-120-F.kvr";
  saveModified(10.0f);
  EXPECT_TRUE(QFileInfo::exists(ModelFolderPath() + "/modele-3_3_-40-120-120-F.kvr"));
  EXPECT_TRUE(QFileInfo::exists(ModelFolderPath() + "/modele-3_3_-40-120-120-F/modele-3_3_-40-120-120-Fold.dec"));
}

TEST_F(ProjectSaveTest, CancelledSaveAsDialogDoesNotMarkTheProjectSaved) {
  ProjectModified = 1;
  // No file is queued, so the dialog is cancelled. SaveProjectIfModified turns that into the
  // silent abort, whereas SaveProjectAs, called directly below, returns Cancelled.
  EXPECT_TRUE(aborted()) << "a caller that needed the save stops";
  EXPECT_EQ(messages().fileRequests().size(), 1u);
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_TRUE(ProjectFileName.isEmpty());

  // Names a file that was never written, so the final existence check would reveal a write made
  // despite the cancel.
  ProjectFileName = essai(".kvr");
  EXPECT_EQ(SaveProjectAs(), SaveResult::Cancelled);
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_EQ(ProjectFileName, essai(".kvr"));
  EXPECT_FALSE(QFileInfo::exists(essai(".kvr")));
}

TEST_F(ProjectSaveTest, ExistingFileIsKeptOnYesAndReplacedOnNo) {
  // The file is placed under the completed name, although the dialog returns plain "Essai.kvr".
  // The existence check must therefore run after the suffix has been added.
  testsupport::writeAll(essai(".kvr"), "ancien");
  // Yes keeps the existing file and shows the dialog again.
  messages().queueFile(inCollection("Essai.kvr"));
  messages().queueAnswer(plat::Answer::Yes);
  messages().queueFile(inCollection("Autre.kvr"));
  EXPECT_EQ(SaveProjectAs(), SaveResult::Saved);
  EXPECT_EQ(messages().fileRequests().size(), 2u);
  EXPECT_EQ(testsupport::readAll(essai(".kvr")), QByteArray("ancien"));
  EXPECT_EQ(ProjectFileName, inCollection("Autre-3_3_-40-120-120-F.kvr"));
  ASSERT_EQ(messages().shown().size(), 1u);
  EXPECT_EQ(messages().shown()[0].text, "This file exist already   Want to you it preserves !");
  EXPECT_EQ(messages().shown()[0].title, "Message of Vardelis");

  // No replaces it; the question is asked in German too.
  LanguageIndex = 3;
  messages().clear();
  messages().queueFile(inCollection("Essai.kvr"));
  messages().queueAnswer(plat::Answer::No);
  // One queued file is enough here: No goes on with the same name and does not show the dialog
  // again.
  EXPECT_EQ(SaveProjectAs(), SaveResult::Saved);
  EXPECT_EQ(messages().shown().size(), 1u);
  EXPECT_EQ(testsupport::readAll(essai(".kvr")).size(), kRecordSize);
}

TEST_F(ProjectSaveTest, SaveAsFolders) {
  struct Case {
    const char* collection;
    bool autoSave;
    // Used when autoSave is off; with autoSave on, the model question is not asked.
    plat::Answer modelAnswer;
    const char* expectedFolder;  // below the workspace
  };
  const Case cases[] = {
      {"Robes", true, plat::Answer::No, "/Talven/2026/Robes"},
      {"../../Ailleurs", true, plat::Answer::No, "/Talven/2026"},  // not a folder name
      {"Robes", false, plat::Answer::Yes, "/Modele_talven/"},
      {"Robes", false, plat::Answer::No, "/Talven/2026/Robes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedFolder);
    messages().clear();
    saveControls().collectionName = c.collection;
    saveControls().autoSave = c.autoSave;
    if (!c.autoSave) messages().queueAnswer(c.modelAnswer);
    // With no file queued each round ends as cancelled, so the case tests the proposed folder
    // without writing a project.
    EXPECT_EQ(SaveProjectAs(), SaveResult::Cancelled);
    ASSERT_EQ(messages().fileRequests().size(), 1u);
    // Compared as text, so the trailing slash of the model folder is part of the expectation.
    EXPECT_EQ(messages().fileRequests()[0].folder, WorkspaceFolder + c.expectedFolder);
    EXPECT_EQ(messages().shown().size(), c.autoSave ? 0u : 1u);
  }
}

TEST_F(ProjectSaveTest, SaveAsArchivesAPendingCuttingPlan) {
  // The flag alone triggers the archiving: one archive and one repaint are expected from a single
  // save.
  CutPlanArchivePending = 1;
  messages().queueFile(inCollection("Essai.kvr"));
  EXPECT_EQ(SaveProjectAs(), SaveResult::Saved);
  EXPECT_EQ(saveControls().archiveCount, 1);
  EXPECT_EQ(saveControls().repaintCount, 1);
}

TEST_F(ProjectSaveTest, NewNameCarriesTheCuttingPlanArchiveOver) {
  saveNewProjectAsEssai();
  testsupport::writeAll(essai(".dec"), "plans");
  // The trace was settled by the caller: the moulded version kept.
  BustFrontView = 0;
  MouldedMode = 0;
  MouldedVersionKept = 1;
  messages().queueFile(inCollection("Suite.kvr"));
  // The first argument tells whether settling the trace changed the figure; it matters when the
  // dialog is cancelled. MenuItem also copies the old name's ".dec" archive to the new name, which
  // ProjectButton does not.
  SaveProjectUnderNewName(true, NewNameSave::MenuItem);
  const QString suite = inCollection("Suite-3_3_-40-120-120-L-F");
  EXPECT_EQ(ProjectFileName, suite + ".kvr");
  EXPECT_EQ(testsupport::readAll(suite + ".dec"), QByteArray("plans"));
  // The save itself neither asks nor touches the trace.
  EXPECT_TRUE(messages().shown().empty());
  EXPECT_EQ(saveControls().frontBlockCount, 0);
  EXPECT_EQ(saveControls().storeCount, 0);
  EXPECT_EQ(saveControls().returnCount, 0);
  EXPECT_EQ(ProjectModified, 0);
  const QByteArray written = testsupport::readAll(suite + ".kvr");
  // Guards the raw read below, which needs bytes 2718264 to 2718267.
  ASSERT_GE(written.size(), 2718264 + 4);
  EXPECT_EQ(qFromLittleEndian<std::int32_t>(written.constData() + 2718264), 1) << "MouldedVersionKept in the new file";

  // An existing archive of the new name is never replaced.
  testsupport::writeAll(inCollection("Trois-3_3_-40-120-120-L-F.dec"), "mien");
  messages().queueFile(inCollection("Trois.kvr"));
  // The project is now "Suite", whose own archive holds "plans". That would be carried over if
  // "mien" were not already there.
  SaveProjectUnderNewName(false, NewNameSave::MenuItem);
  EXPECT_EQ(testsupport::readAll(inCollection("Trois-3_3_-40-120-120-L-F.dec")), QByteArray("mien"));
}

// The project button's save under a new name goes through the save alone:
// the old name's cutting-plan archive stays where it is, and the work
// folder is current afterwards.
TEST_F(ProjectSaveTest, TheProjectButtonsNewNameCarriesNoArchiveOver) {
  saveNewProjectAsEssai();
  testsupport::writeAll(essai(".dec"), "plans");
  messages().queueFile(inCollection("Suite.kvr"));
  SaveProjectUnderNewName(false, NewNameSave::ProjectButton);
  // Only the start is compared, because the save completes the name from the project's state.
  EXPECT_TRUE(ProjectFileName.startsWith(inCollection("Suite-"))) << ProjectFileName.toStdString();
  EXPECT_TRUE(QFileInfo::exists(ProjectFileName));
  EXPECT_FALSE(QFileInfo::exists(CutPlanArchiveName(ProjectFileName)));
  EXPECT_EQ(testsupport::readAll(essai(".dec")), QByteArray("plans"));
  // Checks the folder of the process itself, which relative paths in Qt file calls depend on.
  EXPECT_EQ(QDir::current().absolutePath(), QDir(WorkspaceFolder).absolutePath());
}

TEST_F(ProjectSaveTest, CancelledNewNameKeepsTheNameAndMarksOnlyWhatChanged) {
  saveNewProjectAsEssai();
  for (const NewNameSave from : {NewNameSave::MenuItem, NewNameSave::ProjectButton}) {
    SCOPED_TRACE(from == NewNameSave::MenuItem ? "menu item" : "project button");
    // Both rounds share one project, so the second is meaningful only if the first cancel left the
    // name alone.
    ASSERT_EQ(ProjectFileName, essai(".kvr"));
    messages().clear();
    ProjectModified = 0;  // unmodified, but settling the trace changed the figure
    // Nothing is queued, so the dialog is cancelled. Unlike SaveProjectIfModified, this command
    // returns normally; an abort escaping here would fail the test.
    SaveProjectUnderNewName(true, from);
    EXPECT_TRUE(messages().shown().empty());
    EXPECT_EQ(ProjectFileName, essai(".kvr"));
    EXPECT_EQ(ProjectModified, 1) << "the return from the moulding changed the figure";
    EXPECT_EQ(ProjectNameWork, essai(".kvr"));

    // Nothing changed before the command, nothing to save after its cancel.
    ProjectModified = 0;
    SaveProjectUnderNewName(false, from);
    EXPECT_EQ(ProjectFileName, essai(".kvr"));
    EXPECT_EQ(ProjectModified, 0);
  }
}

TEST_F(ProjectSaveTest, RestoreOfThePreviousVersion) {
  saveNewProjectAsEssai();
  const QString project = essai(".kvr");

  // No: nothing happens.
  messages().queueAnswer(plat::Answer::No);
  RestorePreviousProjectVersion();
  EXPECT_EQ(saveControls().recallCount, 0);

  // Yes: the ".old" copy is recalled under the project's own name.
  messages().queueAnswer(plat::Answer::Yes);
  RestorePreviousProjectVersion();
  EXPECT_EQ(saveControls().recallCount, 1);
  // Content and name are kept apart: the figure comes from ".old" while ProjectFileName stays on
  // the ".kvr". With the project marked modified, the next save can write the recalled version
  // over the current file.
  EXPECT_EQ(PendingProjectFile, essai(".old"));
  EXPECT_EQ(VersionRecallPending, 1);
  EXPECT_EQ(ProjectFileName, project);
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_TRUE(saveControls().frontBustEnabled) << "no upper-case L in the name";

  // Without a ".old" copy nothing is recalled and nothing is marked for saving.
  QFile::remove(essai(".old"));
  ProjectModified = 0;
  messages().clear();
  messages().queueAnswer(plat::Answer::Yes);
  RestorePreviousProjectVersion();
  // Still one, from the earlier Yes: the missing copy stops the command before the recall.
  EXPECT_EQ(saveControls().recallCount, 1);
  EXPECT_EQ(ProjectModified, 0);
  EXPECT_EQ(messages().shown().size(), 2u);
}

TEST_F(ProjectSaveTest, PendingPlansAreArchivedUnderTheProjectsNameBeforeAPreviousVersionIsRestored) {
  saveNewProjectAsEssai();
  CutPlanArchivePending = 1;
  saveControls().archivedUnder.clear();
  messages().queueAnswer(plat::Answer::Yes);
  RestorePreviousProjectVersion();
  // Exactly one entry, under the ".kvr" name. Archiving after the switch to the ".old" file could
  // file the plans under the wrong project.
  EXPECT_EQ(saveControls().archivedUnder, QStringList{essai(".kvr")});
  EXPECT_EQ(saveControls().recallCount, 1);
  // The flag is global, so it is put back here instead of being left pending.
  CutPlanArchivePending = 0;
}

}  // namespace

namespace {

// Checks the preparation of tall figures for printing. The canvas size and page height are
// globals, so they are kept before each test and put back before the base class tears down.
class PrintPreparationTest : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    DrawSmallFigure();  // lowest point at 2,500 px, well above 110 cm
    canvasW_ = CanvasWidth;
    canvasH_ = CanvasHeight;
    pageH_ = PageHeight;
  }
  void TearDown() override {
    CanvasWidth = canvasW_;
    CanvasHeight = canvasH_;
    PageHeight = pageH_;
    ToolMode = ToolNone;
    ProjectTest::TearDown();
  }
  // A figure reaching below 110 cm (8,580 px at 78 px/cm).
  void makeTall() {
    FigureY[0] = 90.0f;    // not above 100: skipped when looking for the shift
    FigureY[1] = 650.7f;   // first above 100: shift trunc(650.7 - 400) = 250
    // 20 px past the 8,580 px limit, which is enough to make the figure count as tall.
    FigureY[3] = 8600.0f;
    FigureCurveStartY[2] = 650.7f;
    FigureCurveEndY[3] = 8600.0f;
    FigureCurveControlY[3] = 5000.0f;
    FigureY[10] = 9999.0f;  // beyond FigureTop: neither tested nor moved
  }
  int canvasW_ = 0, canvasH_ = 0, pageH_ = 0;
};

TEST_F(PrintPreparationTest, FigureAbove110CmIsLeftAlone) {
  FigureY[10] = 9999.0f;  // beyond FigureTop
  ToolMode = ToolContinuousLines;
  // Taken after the out-of-range point is set, so the later byte comparison covers that value too.
  const TFigureArrays before = Figure;
  plat::Canvas image3(10, 10);
  image3.setPixel(3, 3, plat::clRed);
  ShiftTallFigureForPrint();
  EXPECT_FALSE(CropFigureImageForPrint(image3));
  EXPECT_FALSE(CropCuttingPlanImageForPrint(image3));
  EXPECT_EQ(0, std::memcmp(&before, &Figure, sizeof Figure));
  EXPECT_EQ(image3.width(), 10);
  EXPECT_EQ(image3.pixel(3, 3), plat::clRed);
  EXPECT_EQ(PageHeight, pageH_);
  // The tool is kept here, whereas a figure that really is shifted resets it to ToolNone.
  EXPECT_EQ(ToolMode, ToolContinuousLines);
  EXPECT_EQ(saveControls().traceSnapshotCount, 1) << "the snapshot comes first";
  // One snapshot from each of the two crop calls, taken even though neither had anything to crop.
  EXPECT_EQ(saveControls().planSnapshotCount, 2);
  EXPECT_EQ(saveControls().zoomCount, 0);
}

TEST_F(PrintPreparationTest, TallFigureIsMovedUpByItsShift) {
  makeTall();
  int shift = 0;
  ASSERT_TRUE(TallFigurePrintShift(&shift));
  EXPECT_EQ(shift, 250);
  ShiftTallFigureForPrint();
  // Point 0 is passed over when the shift is chosen but still moves with the rest, ending at -160.
  EXPECT_FLOAT_EQ(FigureY[0], 90.0f - 250.0f);
  // The shift is a whole number of pixels, so the fraction survives: 650.7 - 250 = 400.7.
  EXPECT_FLOAT_EQ(FigureY[1], 400.7f);
  EXPECT_FLOAT_EQ(FigureY[3], 8350.0f);
  EXPECT_FLOAT_EQ(FigureCurveStartY[2], 400.7f);
  EXPECT_FLOAT_EQ(FigureCurveEndY[3], 8350.0f);
  EXPECT_FLOAT_EQ(FigureCurveControlY[3], 4750.0f);
  EXPECT_FLOAT_EQ(FigureX[3], 3000.0f);
  EXPECT_FLOAT_EQ(FigureY[10], 9999.0f);
  EXPECT_EQ(ToolMode, ToolNone);
  EXPECT_EQ(saveControls().zoomCount, 1);
}

TEST_F(PrintPreparationTest, PlanPicturesAreCroppedInPlace) {
  makeTall();
  // The plan at full scale: its rows move up by the shift (250), in place.
  plat::Canvas image3(700, 1500);
  image3.clear(plat::clWhite);
  image3.brush().color = plat::clRed;
  image3.fillRect(0, 260, 700, 261);   // 10 rows below the shift
  image3.brush().color = plat::clBlue;
  image3.fillRect(0, 400, 700, 401);   // first row of the plan crop
  image3.fillRect(0, 1499, 700, 1500);  // the last row
  const int tilesBefore = image3.allocatedTiles();
  // A colour used nowhere in the picture, set just before the call, shows whether the crop's white
  // fill leaves the caller's brush changed.
  image3.brush().color = plat::clGreen;
  // Every row moves up by 250: 260 lands on 10, 400 on 150 and 1499 on 1249. Rows 1250 to 1499
  // then have no source and must be cleared to white, or old rows would print twice.
  ASSERT_TRUE(CropFigureImageForPrint(image3));
  EXPECT_EQ(image3.width(), 700);
  EXPECT_EQ(image3.height(), 1500);
  EXPECT_EQ(image3.pixel(5, 10), plat::clRed);
  EXPECT_EQ(image3.pixel(5, 9), plat::clWhite);
  EXPECT_EQ(image3.pixel(5, 150), plat::clBlue);
  EXPECT_EQ(image3.pixel(5, 1249), plat::clBlue) << "the last row moved up";
  EXPECT_EQ(image3.pixel(5, 1250), plat::clWhite) << "below the picture's end: white";
  EXPECT_EQ(image3.pixel(699, 1499), plat::clWhite);
  // The allowance is 2 x 22 = 44 extra tiles for a picture 700 px wide, far fewer than a full copy
  // of its 1,500 rows would take.
  EXPECT_LE(image3.allocatedTiles(), tilesBefore + 2 * (700 / 32 + 1)) << "no second picture";
  EXPECT_EQ(image3.brush().color, plat::clGreen) << "the brush is the caller's";
  EXPECT_EQ(PageWidth, 1654);
  EXPECT_EQ(PageHeight, 2339);

  // The plan at zoom 1: rows 400 to 1,402 stretched over 1,402 rows.
  plat::Canvas plan(700, 1500);
  plan.clear(plat::clWhite);
  plan.brush().color = plat::clBlue;
  plan.fillRect(0, 400, 700, 401);
  // This crop starts at row 400, not at the shift of 250. Its 1,002 source rows are enlarged about
  // 1.4 times, so the blue row 400 covers output row 0. The result is 1,404 rows high, which
  // leaves rows 1402 and 1403 without a source.
  ASSERT_TRUE(CropCuttingPlanImageForPrint(plan));
  EXPECT_EQ(plan.width(), 661);
  EXPECT_EQ(plan.height(), 1404);
  EXPECT_EQ(plan.pixel(100, 0), plat::clBlue);
  EXPECT_EQ(plan.pixel(100, 1403), plat::clWhite) << "the last two rows stay blank";
}

}  // namespace
