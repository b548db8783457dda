// The size deviation editor's logic: the line flags' entry, the lookup of
// the browsed line's measurement, "Appliquer" on the table and the backup
// of the columns at the editor's opening.
#include <gtest/gtest.h>

#include "canvas/figure_model.h"
#include "measures/measures_state.h"
#include "measures/size_deviation_editor.h"
#include "measures/size_grading_state.h"
#include "measures/size_slots.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "program/state_reset.h"
#include "projects/projects_state.h"

using namespace talven;

// Declared in the global namespace because GoogleTest finds a printer by argument-dependent
// lookup, in the namespace of QString itself; inside the unnamed namespace below it would not be
// found.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const PlanRef kPlan{0, 0};

// The state under test is global, so it is reset on both sides of a test and nothing set here
// carries over into the next one.
class SizeDeviationEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState(StateReset::Start);
    // Row 3 "Tour de taille": 34 "64,0", 36 "66,0", 38 "68,5", 40 empty.
    plat::putField(MeasurementTable.MeasureName[3], QStringLiteral("Tour de taille"));
    // Cells are addressed column first, row second; column c holds size 34 + 2 * c, so [2][3] is
    // size 38 of row 3.
    plat::putField(MeasurementTable.SizeValue[0][3], QStringLiteral("64,0"));
    plat::putField(MeasurementTable.SizeValue[1][3], QStringLiteral("66,0"));
    plat::putField(MeasurementTable.SizeValue[2][3], QStringLiteral("68,5"));
    plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("Hanche"));
    plat::putField(MeasurementTable.SizeValue[0][0], QStringLiteral("90"));
    CutPlanLineLength[0][0][2] = 12.345f;
  }
  void TearDown() override { ResetAllState(StateReset::Start); }
  static QString cell(int column, int row) { return plat::getField(MeasurementTable.SizeValue[column][row]); }
};

TEST_F(SizeDeviationEditorTest, FlagEntryIsTwiceTheLine) {
  EXPECT_EQ(LineFlagEntry(1), 2);
  EXPECT_EQ(LineFlagEntry(3), 6);
  EXPECT_EQ(LineFlagEntry(0), -1);
  EXPECT_EQ(LineFlagEntry(60), -1);
  EXPECT_TRUE(SetLineFlag(LineHFlags, 3, true));
  EXPECT_EQ(LineHFlags[6], 1.0f);
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_TRUE(SetLineFlag(LineHFlags, 3, false));
  EXPECT_EQ(LineHFlags[6], 0.0f);
  // The two successful calls above left this at 1; it is cleared so that the refused call can be
  // seen to leave it alone.
  ProjectModified = 0;
  EXPECT_FALSE(SetLineFlag(LineVFlags, 0, true)) << "no line selected: nothing set";
  EXPECT_EQ(ProjectModified, 0);
}

TEST_F(SizeDeviationEditorTest, LookupShowsDifferencesToSize34AndStopsAtAnEmptySize) {
  // An edit shows the size's value minus the one at 34: 66,0 - 64,0 gives "2" and 68,5 - 64,0
  // gives "4,5". Size 40 is empty, so from column 3 on the edits carry no value, which is not the
  // same as "0".
  const LineMeasureLookup found = LookupLineMeasure(kPlan, 2, QStringLiteral("Tour de taille"));
  EXPECT_TRUE(found.found);
  EXPECT_EQ(EditorMeasureRow, 3);
  EXPECT_EQ(found.edits[0], QStringLiteral("0"));
  EXPECT_EQ(found.edits[1], QStringLiteral("2"));
  EXPECT_EQ(found.edits[2], QStringLiteral("4,5"));
  for (int c = 3; c < MeasureSizes; ++c) EXPECT_FALSE(found.edits[c].has_value()) << c;
  // A found measurement puts its table value at 34 in the browsed length; the failed lookup below
  // falls back on the 12.345 stored for the line, rounded to the hundredth.
  EXPECT_EQ(BrowsedCutLineLength, 64.0f);
  // Not found: the row of the previous lookup stays; the length is the line's.
  const LineMeasureLookup missing = LookupLineMeasure(kPlan, 2, QString::fromUtf8("Non identifié!"));
  EXPECT_FALSE(missing.found);
  EXPECT_EQ(EditorMeasureRow, 3);
  EXPECT_FLOAT_EQ(BrowsedCutLineLength, 12.35f);
}

TEST_F(SizeDeviationEditorTest, ApplyWritesBaseValuePlusTheDifference) {
  // The project's size has to differ from the displayed 38, or the apply is refused. The lookup
  // then leaves row 3 in EditorMeasureRow, the row written below.
  CurrentSize = 40;
  LookupLineMeasure(kPlan, 2, QStringLiteral("Tour de taille"));
  DisplayedGradeSize = 38;
  // The sum starts from the value at 34, not from the last result: the second case gives 64,5 +
  // 5,5 = 70, where adding to the 69,5 already in the cell would give 75. A whole result has no
  // decimals, a point is read like a comma, and "abc" counts as 0.
  struct Case { const char* base; const char* difference; const char* written; } cases[] = {
      {"64,0", "5,5", "69,5"}, {"64,5", "5,5", "70"}, {"64,3", "5,5", "69,8"}, {"64,0", "5.5", "69,5"},
      {"64,0", "abc", "64"}};
  for (const Case& c : cases) {
    plat::putField(MeasurementTable.SizeValue[0][3], QString::fromUtf8(c.base));
    EXPECT_EQ(ApplySizeDeviation(QString::fromUtf8(c.difference)), DeviationApply::Applied);
    EXPECT_EQ(cell(2, 3), QString::fromUtf8(c.written)) << c.base << " + " << c.difference;
    EXPECT_EQ(cell(1, 3), QStringLiteral("66,0")) << "only the shown size's column changes";
  }
  EXPECT_EQ(MeasureTableChanged, 1);
  EXPECT_EQ(SizeTableChanged, 1);
}

TEST_F(SizeDeviationEditorTest, TheProjectSizeIsRefusedAndBackupsCoverEveryRow) {
  CurrentSize = 38;
  DisplayedGradeSize = 38;
  EXPECT_EQ(ApplySizeDeviation(QStringLiteral("5,5")), DeviationApply::ProjectSize);
  EXPECT_EQ(cell(2, 3), QStringLiteral("68,5"));
  EXPECT_EQ(MeasureTableChanged, 0);

  // A row beyond the 30th comes back too.
  plat::putField(MeasurementTable.MeasureName[100], QStringLiteral("Bras"));
  plat::putField(MeasurementTable.SizeValue[0][100], QStringLiteral("30"));
  // The copy has to be taken before the apply. Row 100 is still empty at size 38 here, so the
  // restore empties the cell again after 30 + 2 = 32 was written to it.
  KeepColumnsAtEditorOpening();
  CurrentSize = 34;
  LookupLineMeasure(kPlan, 1, QStringLiteral("Bras"));
  EXPECT_EQ(EditorMeasureRow, 100);
  ApplySizeDeviation(QStringLiteral("2"));
  EXPECT_EQ(cell(2, 100), QStringLiteral("32"));
  RestoreColumnsFromEditorOpening();
  EXPECT_EQ(cell(2, 100), QString());
  EXPECT_EQ(MeasureTableChanged, 0);
}

TEST_F(SizeDeviationEditorTest, TheWalkBackWritesNamedLinesIntoTheSlotAndKeepsTheOthers) {
  // A piece of 4 points: line 1 "Tour de taille" (row 3), line 2 unnamed,
  // line 3 "Hanche" (row 0, row past 29 too: the walk reads every row).
  CutPlanReady = 1;
  // Four points make three lines, the number the walk returns below.
  CutPlanPointCount = PlanLineCount[0][0] = 4;
  plat::putField(PlanLineNames[0][0][1], QStringLiteral("Tour de taille"));
  plat::putField(PlanLineNames[0][0][3], QStringLiteral("Hanche"));
  // Row 0 loses its name so that "Hanche" is found at row 40.
  plat::putField(MeasurementTable.MeasureName[0], QString());
  plat::putField(MeasurementTable.MeasureName[40], QStringLiteral("Hanche"));
  plat::putField(MeasurementTable.SizeValue[2][40], QStringLiteral("93"));
  plat::putField(BaseSizeValues[3], QStringLiteral("64,0"));
  plat::putField(BaseSizeValues[40], QStringLiteral("90"));
  GradeScaleItem = 0;
  // The second value of an item is its slot: item 1 carries slot 4, so the walk's results are read
  // from slot 4, not slot 1.
  CreatedSizeList = {{QStringLiteral("Base : 34"), 0, true}, {QString::fromUtf8("Taille créée : 38"), 4, true}};
  std::fill(std::begin(DisplayedSizeDifference), std::end(DisplayedSizeDifference), 7.0f);
  LinkFlags[5] = 1;

  EXPECT_EQ(WalkSizeBackToOpening(kPlan, 1, 38), 3);
  const float* slot = SizeSlotDifferences[0][0][4];
  EXPECT_FLOAT_EQ(slot[1], 4.5f);
  EXPECT_FLOAT_EQ(slot[2], 4.5f);
  EXPECT_FLOAT_EQ(slot[3], 7.0f) << "an unnamed line keeps its pair";
  EXPECT_FLOAT_EQ(slot[4], 7.0f);
  EXPECT_FLOAT_EQ(slot[5], 3.0f);
  EXPECT_FLOAT_EQ(slot[6], 3.0f);
  EXPECT_EQ(SizeSlotLinkFlags[0][0][4][5], 1);
  // No such item: nothing stored.
  SizeSlotDifferences[0][0][4][1] = 0.0f;
  // The list has two items, so item 5 leads to no slot; the entry was zeroed first so that a stray
  // 4.5 would show.
  WalkSizeBackToOpening(kPlan, 5, 38);
  EXPECT_FLOAT_EQ(SizeSlotDifferences[0][0][4][1], 0.0f);

  EXPECT_EQ(SizeNamedInCaption(QString::fromUtf8("Taille créée : 38")), 38);
  EXPECT_EQ(SizeNamedInCaption(QStringLiteral("Base : 52")), 52);
  EXPECT_EQ(SizeNamedInCaption(QStringLiteral("Base")), 0);
}

TEST_F(SizeDeviationEditorTest, OpeningRefusesWithoutACreatedSizeOrATableAndChecksTheSelectedSize) {
  // The reset left no created size at all, which is told apart from a list holding the base alone.
  EXPECT_EQ(OpenDeviationEditor(kPlan), EditorOpening::NoSize);
  CreatedSizeList = {{QStringLiteral("Base : 34"), 0, true}};
  EXPECT_EQ(OpenDeviationEditor(kPlan), EditorOpening::OnlyBase);
  CreatedSizeList = {{QStringLiteral("Base : 34"), 0, false},
                     {QString::fromUtf8("Taille créée : 38"), 1, true},
                     {QString::fromUtf8("Taille créée : 40"), 2, false}};
  MeasureFileLoaded = 0;
  EXPECT_EQ(OpenDeviationEditor(kPlan), EditorOpening::NoTable);
  MeasureFileLoaded = 1;
  // The selection is an index into the list: item 2, size 40, ends up checked together with the
  // base, while item 1 loses its check.
  CreatedSizeSelection = 2;
  DisplayedSizeItem = 2;
  EXPECT_EQ(OpenDeviationEditor(kPlan), EditorOpening::Opened);
  EXPECT_TRUE(CreatedSizeList[0].checked);
  EXPECT_FALSE(CreatedSizeList[1].checked);
  EXPECT_TRUE(CreatedSizeList[2].checked);
  CreatedSizeSelection = -1;
  EXPECT_EQ(OpenDeviationEditor(kPlan), EditorOpening::Opened);
  EXPECT_EQ(CreatedSizeSelection, 0) << "an item is selected";
}

}  // namespace
