// The recent-project table and the data side of a new project.
#include <gtest/gtest.h>

#include <cstring>

#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_history_state.h"
#include "canvas/mouse_state.h"
#include "canvas/trace_state.h"
#include "editing/retouch_memos_state.h"
#include "elements/elements_state.h"
#include "program/program_state.h"
#include "measures/measures_state.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "printing/printing_state.h"
#include "program/state_reset.h"
#include "projects/new_project.h"
#include "projects/project_open.h"
#include "projects/projects_state.h"
#include "projects/workspace_state.h"
#include "testsupport/qstring_print.h"

using namespace talven;

namespace {

// The recent table and its counter are globals, so each test starts from a reset. After it the
// counter is 0, which makes slot 1, not slot 0, the first one recorded.
class RecentTableTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramState(StateReset::Start); }
  // Resetting again on the way out keeps recorded paths from reaching the tests that run without
  // this fixture.
  void TearDown() override { SetUp(); }
};

}  // namespace

TEST_F(RecentTableTest, CounterRunsOnAndWrapsAfterTheLastSlot) {
  struct Case {
    int storedCounter;
    int slot;
  };
  // Slot after the stored counter; a counter outside 0..14 starts again at 0.
  const Case cases[] = {{0, 1}, {5, 6}, {13, 14}, {14, 0}, {-4, 0}, {99, 0}};
  for (const Case& c : cases) {
    SetUp();
    // The counter is written directly to reach values that recording alone would not produce, such
    // as -4 and 99.
    Preferences.RecentCounter = c.storedCounter;
    // Recording goes to the slot after the counter: 13 gives 14, the last of 15 slots, and 14
    // gives 0. From -4 or 99 it goes to 0, not to -3 or 100.
    EXPECT_EQ(RecordRecentProject("/p/a.kvr", false), c.slot) << c.storedCounter;
    EXPECT_EQ(Preferences.RecentCounter, c.slot);
    EXPECT_EQ(Preferences.RecentSlot, c.slot);
    EXPECT_EQ(RecentProjectPath(c.slot), "/p/a.kvr");
  }
}

TEST_F(RecentTableTest, FifteenthRecordAfterAGivenOneReusesItsSlot) {
  const int first = RecordRecentProject("/p/first.kvr", false);
  // With the first path in slot 1, these fourteen fill slots 2 to 14 and then 0, so the next
  // record is the first to come round to slot 1.
  for (int i = 0; i < 14; ++i) RecordRecentProject(QStringLiteral("/p/%1.kvr").arg(i), false);
  EXPECT_EQ(RecentProjectPath(first), "/p/first.kvr");
  EXPECT_EQ(RecordRecentProject("/p/again.kvr", false), first);
  EXPECT_EQ(RecentProjectPath(first), "/p/again.kvr");
}

TEST_F(RecentTableTest, ListedPathIsSkippedOnlyWhenAsked) {
  const int slot = RecordRecentProject("/p/robe.kvr", false);
  EXPECT_EQ(FindRecentProject("/p/robe.kvr"), slot);
  // With true, a path already listed gives -1 and the counter stays where it was, so the next
  // record loses no slot.
  EXPECT_EQ(RecordRecentProject("/p/robe.kvr", true), -1);
  EXPECT_EQ(Preferences.RecentCounter, slot);
  // A dialog open records it again in the next slot.
  EXPECT_EQ(RecordRecentProject("/p/robe.kvr", false), slot + 1);
  // The lookup is case-sensitive: these are two different paths.
  EXPECT_EQ(FindRecentProject("/p/ROBE.kvr"), -1);
}

TEST_F(RecentTableTest, PathsThatDoNotFitASlotAreNotRecorded) {
  // The limit is 259 characters: the slash and 258 letters fit, while one more letter makes 260
  // and is refused.
  const QString longest = "/" + QString(258, 'a');
  const QString tooLong = "/" + QString(259, 'a');
  struct Case {
    QString path;
    bool recorded;
  };
  // The last two rows are about encoding, not length: é exists in Windows-1252, U+4E2D does not.
  const Case cases[] = {{longest, true},
                        {tooLong, false},
                        {QString(), false},
                        {QStringLiteral("/p/jupe é.kvr"), true},
                        {QStringLiteral("/p/\u4e2d.kvr"), false}};
  for (const Case& c : cases) {
    SetUp();
    const int slot = RecordRecentProject(c.path, false);
    // A refusal shows as a negative slot and, below, as a counter still at its reset value of 0.
    EXPECT_EQ(slot >= 0, c.recorded) << c.path.size();
    if (c.recorded) EXPECT_EQ(RecentProjectPath(slot), c.path);
    else EXPECT_EQ(Preferences.RecentCounter, 0);
  }
}

TEST_F(RecentTableTest, InvalidSlotsReadEmpty) {
  // Filling the last slot directly shows that 14 is still readable, so the empty results for -1
  // and 15 come from the range limit and not from an empty table.
  plat::putField(RecentProjectMenu[14], "/p/x.kvr");
  EXPECT_EQ(RecentProjectPath(14), "/p/x.kvr");
  for (int slot : {-1, 15, 1000}) EXPECT_TRUE(RecentProjectPath(slot).isEmpty()) << slot;
}

TEST(BrowserFolder, ModelYearAndCollection) {
  WorkspaceFolder = "/h/Documents/Vardelis";
  plat::putField(YearFolder, "2024");
  // The model flag wins: neither the year nor the collection name appears in the path.
  EXPECT_EQ(BrowserProjectFolder(true, "Robes"), "/h/Documents/Vardelis/Modele_talven/");
  // Without a collection the year folder itself is given. Each result ends in a slash, so a file
  // name can be appended directly.
  EXPECT_EQ(BrowserProjectFolder(false, QString()), "/h/Documents/Vardelis/Talven/2024/");
  EXPECT_EQ(BrowserProjectFolder(false, "Robes"), "/h/Documents/Vardelis/Talven/2024/Robes/");
  // A collection name that could leave the year folder is not used.
  EXPECT_EQ(BrowserProjectFolder(false, ".."), "/h/Documents/Vardelis/Talven/2024/");
}

TEST(NewProjectData, EveryGroupIsEmptiedToItsNewProjectValue) {
  // A project with something in every group.
  AppendFigureLine(10, 20, 30, 40);
  // Each value set here differs from its new-project value; an equal one would pass even if its
  // group were never emptied.
  FigureUndo.X[3] = 5;
  FigureRedo.LineFlag[2] = 1;
  ViewFigures[1].Current.X[0] = 7;
  ViewFigures[1].Current.Count = 4;
  TraceHistory.Member[0][1][2][3] = 9;
  TraceHistoryTop[1][2] = 3;
  MemoFigures[0][1][2][3] = 9;
  MemoTop[1][2] = 4;
  GuideX[3] = 100;
  GuideCount = 4;
  ToolMode = 7;
  BustFrontView = 1;
  MouldedMode = 1;
  BustKeyPoints.X[5] = 3;
  // Slot 0 is emptied while slot 3 survives, so the measures cannot simply be zeroed as a block.
  BaseMeasures.Slot[0] = 44;
  BaseMeasures.Slot[3] = 12;  // kept
  BaseMeasures.EaseIndex = 5;
  CutPlanX[2][3][4] = 8;
  CutPlanPointCount = 6;
  PlanLineCount[1][1] = 3;
  plat::putField(PlanLineNames[1][2][3], "devant");
  plat::putField(SavedPlanLineNames[1][2][3], "devant");
  // Link flags are 1 in a new project, so 0 is the value that shows they are refilled.
  SizeSlotLinkFlags[1][2][3][4] = 0;
  SizeSlotDifferences[0][0][0][0] = 2;
  SizeLinkCorrections.CornerDx[1][1][1] = 5;
  MarginWidths[7] = 3;
  AddedElementCount = 2;
  AddedElements.EntryOwner[1][2] = 1;
  plat::putField(MeasurementFileName, "robe.txt");
  CanvasWidth = 10;
  PrintDpi = 300;
  ProjectFileName = "/p/old.kvr";
  ProjectModified = 1;

  ClearProjectForNewProject("46");

  EXPECT_EQ(FigureTop, 0);
  // Line flags and margin widths go to 1 over the whole capacity, not only for entries in use. The
  // redo copy's line flag goes to 0 instead.
  for (int e = 0; e < FigureCapacity; ++e) {
    ASSERT_EQ(FigureX[e], 0.0f);
    ASSERT_EQ(FigureLineFlag[e], 1.0f);
    ASSERT_EQ(MarginWidths[e], 1.0f);
  }
  EXPECT_EQ(FigureUndo.X[3], 0.0f);
  EXPECT_EQ(FigureRedo.LineFlag[2], 0.0f);
  EXPECT_EQ(ViewFigures[1].Current.X[0], 0.0f);
  EXPECT_EQ(ViewFigures[1].Current.Count, 0);
  EXPECT_EQ(TraceHistory.Member[0][1][2][3], 0.0f);
  EXPECT_EQ(TraceHistoryTop[1][2], 0);
  EXPECT_EQ(MemoFigures[0][1][2][3], 0.0f);
  EXPECT_EQ(MemoTop[1][2], 0);
  EXPECT_EQ(GuideX[3], 0);
  EXPECT_EQ(GuideCount, 0);
  EXPECT_EQ(ToolMode, ToolNone);
  EXPECT_EQ(BustFrontView, 0);
  EXPECT_EQ(MouldedMode, 0);
  EXPECT_EQ(BustKeyPoints.X[5], 0.0f);
  EXPECT_EQ(FrontNeckHeight, 30.0f);
  EXPECT_EQ(BackNeckHeight, 37.0f);
  EXPECT_EQ(BaseMeasures.Slot[0], 0.0f);
  EXPECT_EQ(BaseMeasures.Slot[3], 12.0f);
  EXPECT_EQ(BaseMeasures.EaseIndex, 1);
  EXPECT_EQ(CutPlanX[2][3][4], 0.0f);
  EXPECT_EQ(CutPlanPointCount, 0);
  EXPECT_EQ(PlanLineCount[1][1], 0);
  // Current line names get a placeholder text, whereas the saved names become empty.
  EXPECT_EQ(plat::getField(PlanLineNames[1][2][3]), QStringLiteral("Non identifié!"));
  EXPECT_EQ(plat::getField(SavedPlanLineNames[1][2][3]), "");
  EXPECT_EQ(SizeSlotLinkFlags[1][2][3][4], 1);
  EXPECT_EQ(SizeSlotLinkFlags[3][9][14][119], 1);
  EXPECT_EQ(SizeSlotDifferences[0][0][0][0], 0.0f);
  EXPECT_EQ(SizeLinkCorrections.CornerDx[1][1][1], 0);
  EXPECT_EQ(AddedElementCount, 0);
  EXPECT_EQ(AddedElements.EntryOwner[1][2], 0);
  EXPECT_EQ(plat::getField(MeasurementFileName), "");
  // The canvas size follows from the page size, four pages wide and six high, so the 10 set above
  // must be gone.
  EXPECT_EQ(CanvasWidth, 4 * PageWidth);
  EXPECT_EQ(CanvasHeight, 6 * PageHeight);
  EXPECT_EQ(PrintDpi, 120);
  EXPECT_TRUE(ProjectFileName.isEmpty());
  // One text argument sets three values: the text itself and both numeric sizes.
  EXPECT_EQ(ProjectSizeText, "46");
  EXPECT_EQ(CurrentSize, 46);
  EXPECT_EQ(BaseSize, 46);
  // The save question, not the emptying, decides the modification mark.
  EXPECT_EQ(ProjectModified, 1);
  // This test has no fixture to reset the globals, so the mark is cleared by hand for whatever
  // runs next.
  ProjectModified = 0;
}

TEST(NewProjectData, SizeTextThatIsNoSizeKeepsTheSize) {
  CurrentSize = BaseSize = 40;
  ProjectSizeText = "40";
  // Empty text, an odd number, a number past the largest size and plain letters are all refused.
  // Nothing is reset between rounds, so each refusal must leave 40 in place for the next.
  for (const char* text : {"", "41", "54", "abc"}) {
    ClearProjectForNewProject(QLatin1String(text));
    EXPECT_EQ(CurrentSize, 40) << text;
    EXPECT_EQ(BaseSize, 40) << text;
    EXPECT_EQ(ProjectSizeText, "40") << text;
  }
}

TEST(NewProjectData, BustSizeItemAndInformationLine) {
  struct Case {
    int size, item;
  };
  // Items count even sizes from 34: (40 - 34) / 2 = 3 and (52 - 34) / 2 = 9. Size 35 needs its own
  // refusal, since integer division would turn it into item 0.
  const Case cases[] = {{34, 0}, {40, 3}, {52, 9}, {33, -1}, {35, -1}, {54, -1}};
  for (const Case& c : cases) EXPECT_EQ(BustSizeItemForSize(c.size), c.item) << c.size;
  // The first argument picks the language, 0 for French and 1 for English; the size is inserted in
  // the text.
  EXPECT_EQ(NewProjectInfoText(0, 42),
            QStringLiteral("Nouveau projet: taille 42, vous pouvez créer un tracé à plat ou utiliser un buste avec au "
                           "sans talven de base.  "));
  EXPECT_EQ(NewProjectInfoText(1, 36),
            "New project: size 36, you can create a flat outline or use a bust with without a basic pattern.  ");
  // A language number without a text gives an empty string, not one of the other languages.
  EXPECT_TRUE(NewProjectInfoText(2, 36).isEmpty());
}
