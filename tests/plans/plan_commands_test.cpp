// Storing, opening and deleting the cutting plans of a view, over the plan
// tables and as the project record stores them.
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>
#include <memory>
#include <vector>

#include "measures/measure_table_state.h"
#include "measures/measures_state.h"
#include "platform/cp1252.h"
#include "plans/contour_steps.h"
#include "plans/plan_commands.h"
#include "plans/plans_state.h"
#include "program/state_reset.h"
#include "projects/project_record.h"
#include "projects/project_record_state.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

// Plan j of view v holds j + 3 points at X = 100 (v + 1) + j, with a
// line name, a size name, differences, flags and lengths of its own.
void FillPlan(int v, int j) {
  // Nearly every value depends on j, so a plan that moves to another slot can be recognised there.
  // The counts run from 3 for plan 0 to 12 for plan 9.
  PlanLineCount[v][j] = j + 3;
  for (int i = 0; i < PlanLines; ++i) {
    CutPlanX[v][j][i] = 100.0f * (v + 1) + j;
    CutPlanY[v][j][i] = float(i);
    CutPlanLineKind[v][j][i] = j;
    CutPlanLineLength[v][j][i] = 1.5f + j;
    // Multiples of 0.25 are exact in a float, which lets the tests compare them with EXPECT_EQ. Of
    // the size slots, number 2 alone gets differences and flags.
    SizeSlotDifferences[v][j][2][i] = 0.25f * (j + 1);
    SizeSlotLinkFlags[v][j][2][i] = j + 1;
    SizeSlotInvertPnFlags[v][j][2][i] = j + 7;
  }
  std::snprintf(PlanLineNames[v][j][1], 40, "name %d", j);
  std::snprintf(SizeSlotNames[v][j][0], 30, "Taille 38 %d", j);
}

class PlanCommandsTest : public ::testing::Test {
 protected:
  // The plan tables are globals, so plans left by one test would otherwise count as stored in the
  // next.
  void SetUp() override { ResetAllState(StateReset::Start); }
  void TearDown() override { ResetAllState(StateReset::Start); }
};

TEST_F(PlanCommandsTest, ItemTextsAndStoredSlots) {
  LanguageIndex = 0;
  EXPECT_EQ(PlanItemText(2), QStringLiteral("Isolation 2"));
  LanguageIndex = 1;
  EXPECT_EQ(PlanItemText(1), QStringLiteral("Insulation 1"));
  LanguageIndex = 3;  // German: English
  EXPECT_EQ(DeletePlanText(), QStringLiteral("Are you sure you want to delete this Insulation from the list ?"));
  EXPECT_EQ(SavePendingIsolationText(), QStringLiteral("Do you want to save the current insulation? "));
  // The delete's title reads "of", the step question's "from".
  EXPECT_EQ(DeletePlanTitle(), QStringLiteral("Message of Talven"));
  EXPECT_EQ(PlanDialogTitle(), QStringLiteral("Message from Talven"));
  LanguageIndex = 0;
  EXPECT_EQ(DeletePlanTitle(), QStringLiteral("Message de Talven"));
  PlanLineCount[1][0] = 4;
  PlanLineCount[1][3] = 2;
  // A slot counts as stored when its line count is not 0, so the empty slots 1 and 2 are passed
  // over and the list can have gaps.
  EXPECT_EQ(StoredPlanSlots(1), (std::vector<int>{0, 3}));
  // Views run from 0 to 3. An index outside them gives an empty list instead of a read beyond the
  // table.
  EXPECT_TRUE(StoredPlanSlots(4).empty());
  EXPECT_TRUE(StoredPlanSlots(-1).empty());
}

// The guidance of the plan page exists in French and English; the other
// languages read the English.
TEST_F(PlanCommandsTest, ThePageGuidanceOfOtherLanguagesIsTheEnglish) {
  const QString french[] = {QStringLiteral("il y a 3 plan (s) de coupe déjà créés sur ce projet."),
                            QStringLiteral("Règle de base : Tracer les plans de coupe"),
                            QStringLiteral("Message: Ambiguïté sur le sens de traçage"),
                            QStringLiteral("Une fois le plan de coupe créé et mémorisé (M)")};
  const QString english[] = {QStringLiteral("there is 3 cutting plan already created on this project."),
                             QStringLiteral("Basic rule: Draw the cutting planes clockwise"),
                             QStringLiteral("Message: Ambiguousness on the sense of tracing"),
                             QStringLiteral("Once the cutting plane has been created and memorized (M)")};
  struct Case { int language; const QString* texts; } cases[] = {
      {0, french}, {1, english}, {2, english}, {3, english}, {4, english}};
  for (const Case& c : cases) {
    LanguageIndex = c.language;
    SCOPED_TRACE(c.language);
    EXPECT_EQ(PlansOfViewText(3), c.texts[0]);
    // The three long texts are compared by their opening words, which is enough to tell the
    // languages apart.
    EXPECT_TRUE(ContourRuleText().startsWith(c.texts[1])) << ContourRuleText().toStdString();
    EXPECT_TRUE(ContourDirectionText().startsWith(c.texts[2])) << ContourDirectionText().toStdString();
    EXPECT_TRUE(ContourNamingText().startsWith(c.texts[3])) << ContourNamingText().toStdString();
  }
}

TEST_F(PlanCommandsTest, TheLineNameBoxListsNamesLongerThanFiveCharacters) {
  plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("Tour de taille"));
  plat::putField(MeasurementTable.MeasureName[1], QStringLiteral("Dos"));
  // Six characters is the shortest name that gets in; "Dos" with three stays out.
  plat::putField(MeasurementTable.MeasureName[7], QStringLiteral("Hanche"));
  // The list closes the gaps: "Hanche" is entry 1 here but measure 7 in the table, so a list
  // position cannot serve as a measure index.
  EXPECT_EQ(ListedMeasureNames(), (QStringList{"Tour de taille", "Hanche"}));
}

TEST_F(PlanCommandsTest, StoreWritesTheCountTheRecordSaves) {
  // The store takes the number of points from this global; the plan reference just says which slot
  // receives it.
  CutPlanPointCount = 4;
  StoreIsolatedPlan({2, 3});
  FinishStoringPlan();
  EXPECT_EQ(PieceMemorised, 1);
  EXPECT_EQ(StepContourSelection, 0);
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_EQ(MeasureFileModified, 1);
  // The record is filled from the globals by PackProject, so it must run after the store for the
  // new count to be in it.
  ASSERT_TRUE(PackProject());
  std::int32_t saved = 0;
  // Reads the count by its byte position, so a shift in the record's layout fails here even if the
  // field names still match. With ten 4-byte counts per view, view 2 plan 3 is 4 * 23 = 92 bytes
  // after the first count.
  std::memcpy(&saved, reinterpret_cast<const char*>(&ProjectRecord) + 375316 + 4 * (10 * 2 + 3), 4);
  EXPECT_EQ(saved, 4);
}

TEST_F(PlanCommandsTest, NewTakesTheFirstFreeUnlistedSlotAndRefusesAnEleventh) {
  PlanLineCount[1][0] = 4;
  CutPlanPointCount = 9;
  // A leftover length in the free slot; opening a new plan there has to clear it.
  CutPlanLineLength[1][1][5] = 3.0f;
  EXPECT_EQ(OpenNewPlan(1, {0}), 1);
  EXPECT_EQ(CutPlanPointCount, 0);
  EXPECT_EQ(CutPlanLineLength[1][1][5], 0.0f);
  EXPECT_EQ(PieceMemorised, 0);
  EXPECT_EQ(MeasureFileModified, 1);
  // Slot 1 still has a count of 0, so the count alone would offer it again. The list of slots
  // passed in is what keeps it taken.
  EXPECT_EQ(OpenNewPlan(1, {0, 1}), 2);  // slot 1 opened, never stored: still listed
  // A count of 1 is enough to make a slot taken, which leaves none of the ten free.
  for (int j = 0; j < PlansPerView; ++j) PlanLineCount[2][j] = 1;
  CutPlanPointCount = 5;
  EXPECT_EQ(OpenNewPlan(2, {}), -1);
  // The refusal comes before the point count is reset, so the plan being worked on keeps its 5
  // points.
  EXPECT_EQ(CutPlanPointCount, 5);
}

TEST_F(PlanCommandsTest, DeletingTheFirstOfThreeMovesEverythingDown) {
  for (int v = 0; v < PlanViews; ++v)
    for (int j = 0; j < 3; ++j) FillPlan(v, j);
  // The first index of this table is the plan, with no view, so the views share its values.
  // Deleting a plan of one view leaves them in place, as checked below.
  SizeLinkCorrections.CornerDx[1][2][5] = 42;
  ASSERT_TRUE(PackProject());
  // The second PackProject overwrites ProjectRecord, so the first state is kept as a copy. The
  // record is several hundred kilobytes, hence the heap and not the stack.
  auto before = std::make_unique<TProjectRecord>(ProjectRecord);

  DeletePlan({1, 0});
  EXPECT_EQ(ProjectModified, 1);
  for (int j = 0; j < 2; ++j) {
    // Slot j now holds former plan j + 1, whose count is (j + 1) + 3. The other expected values
    // shift in the same way: X in slot 0 is 200 + 1 = 201.
    EXPECT_EQ(PlanLineCount[1][j], j + 4) << j;
    EXPECT_EQ(CutPlanX[1][j][7], 200.0f + j + 1);
    EXPECT_EQ(CutPlanLineKind[1][j][7], j + 1);
    EXPECT_EQ(CutPlanLineLength[1][j][7], 2.5f + j);  // moved plans keep their lengths
    EXPECT_EQ(QString::fromLatin1(PlanLineNames[1][j][1]), QStringLiteral("name %1").arg(j + 1));
    EXPECT_EQ(QString::fromLatin1(SizeSlotNames[1][j][0]), QStringLiteral("Taille 38 %1").arg(j + 1));
    EXPECT_EQ(SizeSlotDifferences[1][j][2][9], 0.25f * (j + 2));
    EXPECT_EQ(SizeSlotLinkFlags[1][j][2][9], j + 2);
    EXPECT_EQ(SizeSlotInvertPnFlags[1][j][2][9], j + 8);
  }
  // The former third plan now sits in slot 1, so slot 2 must be emptied or that plan would appear
  // twice.
  EXPECT_EQ(PlanLineCount[1][2], 0);
  EXPECT_EQ(CutPlanX[1][2][7], 0.0f);
  EXPECT_EQ(SizeSlotNames[1][2][0][0], 0);
  EXPECT_EQ(SizeLinkCorrections.CornerDx[1][2][5], 42);

  // As saved: the counts of view slot 1 are the former plans 2 and 3, then
  // 0; every other view slot is byte-identical.
  ASSERT_TRUE(PackProject());
  const TProjectRecord& after = ProjectRecord;
  EXPECT_EQ(after.PlanLineCount[1][0], 4);
  EXPECT_EQ(after.PlanLineCount[1][1], 5);
  EXPECT_EQ(after.PlanLineCount[1][2], 0);
  // View 1 is left out because it is the one that changed. The rows are compared whole, so a
  // change in a slot that was never filled would show as well.
  for (int v : {0, 2, 3}) {
    EXPECT_EQ(std::memcmp(after.PlanLineCount[v], before->PlanLineCount[v], sizeof after.PlanLineCount[v]), 0) << v;
    EXPECT_EQ(std::memcmp(after.SizeSlotDifferences[v], before->SizeSlotDifferences[v],
                          sizeof after.SizeSlotDifferences[v]), 0) << v;
    EXPECT_EQ(std::memcmp(after.SizeSlotNames[v], before->SizeSlotNames[v], sizeof after.SizeSlotNames[v]), 0) << v;
  }
}

TEST_F(PlanCommandsTest, DeletingInAFullViewEmptiesTheLastSlotOnly) {
  // With all ten slots in use there is no empty slot behind the last one to move down, so slot 9
  // has to be cleared explicitly.
  for (int j = 0; j < PlansPerView; ++j) FillPlan(2, j);
  // The last slot of the next view must survive the delete, which shows that the move stays inside
  // view 2.
  FillPlan(3, 9);
  DeletePlan({2, 4});
  // Slot 3 lies before the deleted one and keeps 3 + 3 = 6. Slot 4 takes the 8 of former slot 5,
  // and slot 8 the 12 of former slot 9.
  EXPECT_EQ(PlanLineCount[2][3], 6);
  EXPECT_EQ(PlanLineCount[2][4], 8);
  EXPECT_EQ(PlanLineCount[2][8], 12);
  EXPECT_EQ(PlanLineCount[2][9], 0);
  EXPECT_EQ(CutPlanX[2][9][0], 0.0f);
  EXPECT_EQ(PlanLineNames[2][9][1][0], 0);
  EXPECT_EQ(PlanLineCount[3][9], 12);
}

// One array of a plan slot: its name and its bytes in the tables.
struct SlotArray {
  const char* name;
  // Points into the global tables and owns nothing, so what it shows changes with them.
  void* data;
  std::size_t size;
  // Makes a deep copy, so the result keeps the bytes of this moment even when the table is
  // overwritten later.
  QByteArray bytes() const { return QByteArray(static_cast<const char*>(data), qsizetype(size)); }
};

// Every array of plan slot [v][j].
std::vector<SlotArray> SlotArrays(int v, int j) {
  // The slot is taken by reference so that sizeof gives the whole array; passed by value it would
  // decay to a pointer and give the pointer's size.
  const auto of = [](const char* name, auto& slot) { return SlotArray{name, &slot, sizeof slot}; };
  return {of("CutPlanX", CutPlanX[v][j]),
          of("CutPlanY", CutPlanY[v][j]),
          of("CutPlanControlX", CutPlanControlX[v][j]),
          of("CutPlanControlY", CutPlanControlY[v][j]),
          of("CutPlanCurveStartX", CutPlanCurveStartX[v][j]),
          of("CutPlanCurveStartY", CutPlanCurveStartY[v][j]),
          of("CutPlanCurveEndX", CutPlanCurveEndX[v][j]),
          of("CutPlanCurveEndY", CutPlanCurveEndY[v][j]),
          of("CutPlanLineKind", CutPlanLineKind[v][j]),
          of("CutPlanLineAngle", CutPlanLineAngle[v][j]),
          of("CutPlanLineLength", CutPlanLineLength[v][j]),
          of("CutPlanChordAngle", CutPlanChordAngle[v][j]),
          of("PlanLineNames", PlanLineNames[v][j]),
          of("PlanLineCount", PlanLineCount[v][j]),
          of("SizeSlotNames", SizeSlotNames[v][j]),
          of("SizeSlotDifferences", SizeSlotDifferences[v][j]),
          of("SizeSlotLinkFlags", SizeSlotLinkFlags[v][j]),
          of("SizeSlotInvertPnNextFlags", SizeSlotInvertPnNextFlags[v][j]),
          of("SizeSlotInvertPnFlags", SizeSlotInvertPnFlags[v][j])};
}

TEST_F(PlanCommandsTest, TheFreedSlotHoldsWhatAnUnusedSlotHoldsAtStart) {
  std::vector<QByteArray> unused;
  // Must run before the fill below: these copies are the reference for an unused slot.
  for (const SlotArray& a : SlotArrays(3, 9)) unused.push_back(a.bytes());
  // Every value of the ten plans set to a byte no start value holds.
  for (int j = 0; j < PlansPerView; ++j)
    for (const SlotArray& a : SlotArrays(3, j)) std::memset(a.data, 0x41, a.size);
  // Deleting slot 0 moves the nine others down and frees slot 9, the one whose start bytes were
  // kept.
  DeletePlan({3, 0});
  const std::vector<SlotArray> freed = SlotArrays(3, 9);
  // The loop pairs the two lists by index, so a difference in length has to stop the test here.
  ASSERT_EQ(freed.size(), unused.size());
  for (std::size_t i = 0; i < freed.size(); ++i) {
    const QByteArray bytes = freed[i].bytes();
    // The freed slot has no line names: the selection of a plan stored
    // there names its lines when it ends.
    if (std::strcmp(freed[i].name, "PlanLineNames") == 0)
      EXPECT_EQ(bytes.count('\0'), bytes.size()) << freed[i].name;
    else
      EXPECT_TRUE(bytes == unused[i]) << freed[i].name;
  }
  // The slot before it took the plan that was there.
  EXPECT_EQ(SizeSlotLinkFlags[3][8][0][0], 0x41414141);
}

}  // namespace
}  // namespace talven
