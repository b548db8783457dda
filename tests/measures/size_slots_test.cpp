/*
 * Checks how graded sizes are built from a measurement table and kept in a cutting plan's slots,
 * with the code under test working almost entirely on global state. Each case fills the table and
 * names the piece's lines, then calls the slot functions. A difference is the wanted size's value
 * minus the base size's value, matched by line name, and it lands in a slot whose caption marks it
 * as in use. The created-size list mirrors the slots in use, but a position in that list is not a
 * slot number, and many cases exist to keep the two apart. Captions and differences written
 * straight into the slots show up in the list only after it is filled again.
 */
#include <cstring>

#include "measures/measure_rows.h"
#include "measures/size_slots.h"
#include "measures_fixture.h"
#include "outlines/outlines_state.h"
#include "plans/plan_selection.h"
#include "plans/plans_state.h"
#include "projects/project_record.h"
#include "projects/projects_state.h"

using namespace talven;

namespace {

class SizeSlotsTest : public MeasuresTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, so that the values below are the ones each test starts
    // from.
    MeasuresTest::SetUp();
    // These cases start with no plan line named.
    std::memset(PlanLineNames, 0, sizeof PlanLineNames);
    BaseSize = 40;
    ProjectSizeText = QStringLiteral("40");
    MeasureFileLoaded = 1;
    CutPlanReady = 1;
    GradeScaleItem = 0;  // whole differences ("1" chosen in "Zoom écart de taille")
  }

  // Row `row` named `name` with `at40` at the base size and `at38` at 38.
  static void measure(int row, const char* name, const char* at40, const char* at38) {
    plat::putField(MeasurementTable.MeasureName[row], QString::fromUtf8(name));
    plat::putField(MeasurementTable.SizeValue[3][row], QString::fromUtf8(at40));
    plat::putField(MeasurementTable.SizeValue[2][row], QString::fromUtf8(at38));
    CopyBaseSizeValue(row);
  }
  // A piece of `points` points on `plan`, every line unnamed but line 1.
  static void piece(const PlanRef& plan, int points, const char* line1) {
    CutPlanPointCount = points;
    PlanLineCount[plan.view][plan.plan] = points;
    for (int l = 0; l < PlanLines; ++l) unname(plan, l);
    plat::putField(PlanLineNames[plan.view][plan.plan][1], QString::fromUtf8(line1));
  }
  // An unnamed line holds the placeholder text rather than an empty string. The 40 bytes are
  // cleared first so that the tail of a longer earlier name cannot remain behind the placeholder.
  static void unname(const PlanRef& plan, int line) {
    std::memset(PlanLineNames[plan.view][plan.plan][line], 0, 40);
    std::memcpy(PlanLineNames[plan.view][plan.plan][line], UnnamedLineText, sizeof UnnamedLineText);
  }
  static QString caption(const PlanRef& plan, int slot) { return SizeSlotCaption(plan, slot); }

  const PlanRef plan{0, 0};
};

// An item is the column index in SizeValue, and sizes go up in twos from 34: item 1 is 36, item 2
// is 38, item 4 is 42 and item 9 is 52.
constexpr int k38 = 2;  // size items
constexpr int k40 = 3;

}  // namespace

TEST_F(SizeSlotsTest, CreatingASizeStoresEachNamedLinesDifferenceInTheFirstFreeSlot) {
  measure(0, "Tour", "80,0", "79,0");
  piece(plan, 3, "Tour");
  ASSERT_FALSE(OpenSizePanel(plan).returnToBase);
  ASSERT_EQ(CreatedSizeList.size(), 1u);
  EXPECT_EQ(caption(plan, 0), QStringLiteral("Base : 40"));
  EXPECT_EQ(IsolationMode, 1);

  const SizeCreationOutcome out = CreateSize(plan, k38);
  ASSERT_EQ(out.kind, SizeCreationOutcome::Created);
  EXPECT_EQ(out.build.slot, 1);
  EXPECT_TRUE(out.build.itemAdded);
  EXPECT_EQ(out.itemCount, 2);
  EXPECT_EQ(CreatedSizeList[1].slot, 1);
  EXPECT_EQ(caption(plan, 1), QStringLiteral("Taille créée : 38"));
  EXPECT_FLOAT_EQ(SizeSlotDifferences[0][0][1][1], -1.0f);
  EXPECT_FLOAT_EQ(SizeSlotDifferences[0][0][1][2], -1.0f);
  EXPECT_EQ(SizeSlotDifferences[0][0][1][3], 0.0f) << "line 2 is unnamed";
  EXPECT_EQ(SizeTableChanged, 1);
  EXPECT_EQ(GradedOutlineShown, 1);
  EXPECT_EQ(CutPlanArchivePending, 1);

  // The project record keeps them where the file expects them.
  ASSERT_TRUE(PackProject());
  const char* record = reinterpret_cast<const char*>(&ProjectRecord);
  float stored[2];
  // Fixed byte offsets pin the record layout, so moving or resizing a field ahead of them fails
  // here. The two floats are entries 1 and 2 of slot 1.
  std::memcpy(stored, record + 2392464, sizeof stored);
  EXPECT_EQ(stored[0], -1.0f);
  EXPECT_EQ(stored[1], -1.0f);
  EXPECT_EQ(QByteArray(record + 2680010), plat::toCp1252("Taille créée : 38"));
  // In code page 1252 each é takes one byte, so the caption has 17 bytes; in UTF-8 it would have
  // 19. The two captions start 30 bytes apart, the width of one slot name.
  EXPECT_EQ(std::strlen(record + 2680010), 17u);
  EXPECT_EQ(QByteArray(record + 2679980), QByteArray("Base : 40"));

  // A second click rewrites the size's own slot (not the selected base item's)
  // and adds no item.
  ASSERT_EQ(CreatedSizeSelection, 0);
  plat::putField(MeasurementTable.SizeValue[2][0], QStringLiteral("78"));
  const SizeCreationOutcome again = CreateSize(plan, k38);
  EXPECT_FALSE(again.build.itemAdded);
  EXPECT_EQ(CreatedSizeList.size(), 2u);
  EXPECT_FLOAT_EQ(SizeSlotDifferences[0][0][1][1], -2.0f);
  EXPECT_EQ(caption(plan, 0), QStringLiteral("Base : 40"));
  EXPECT_EQ(SizeSlotDifferences[0][0][0][1], 0.0f);
}

TEST_F(SizeSlotsTest, DifferencesFollowTheTableAndTheScale) {
  struct Case {
    const char* at40;
    const char* at38;
    int scaleItem;
    float expected;
  };
  // Scale item 0 keeps the whole difference, while the other items tried, -1 included, halve it.
  // An empty cell on either side gives 0, but text that is no number counts as 0, so "abc" gives 0
  // - 80 = -80. The comma is the decimal separator.
  const Case cases[] = {
      {"80,0", "79,0", 0, -1.0f}, {"80,0", "79,0", 1, -0.5f}, {"80,0", "79,0", 2, -0.5f},
      {"80,0", "79,0", -1, -0.5f},
      {"80", "", 0, 0.0f},        {"", "79", 0, 0.0f},        {"80", "abc", 0, -80.0f},
      {"36,5", "35,25", 0, -1.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at40 << " -> " << c.at38 << " item " << c.scaleItem);
    measure(0, "Tour", c.at40, c.at38);
    GradeScaleItem = c.scaleItem;
    TargetSize = 38;
    DeviationRow = 0;
    EXPECT_FLOAT_EQ(ComputeSizeDeviations(), c.expected);
  }
  // Rows run from 0 to 119; the values just outside give 0 instead of reading past the table.
  for (int row : {-1, 120}) {
    DeviationRow = row;
    EXPECT_EQ(ComputeSizeDeviations(), 0.0f);
  }
  // The row is made valid again so that the 0 below comes from the size alone: 39 has no column.
  DeviationRow = 0;
  TargetSize = 39;
  EXPECT_EQ(ComputeSizeDeviations(), 0.0f);
}

TEST_F(SizeSlotsTest, TheLastMatchingRowWinsAndUnknownNamesKeepZero) {
  // Rows 0 and 5 both match "Tour" and the later one wins, giving 77 - 80 = -3. Had row 6 matched
  // without regard to case, the result would be -10.
  measure(0, "Tour", "80", "79");
  measure(5, "Tour", "80", "77");
  measure(6, "tour", "80", "70");  // case counts
  piece(plan, 4, "Tour");
  plat::putField(PlanLineNames[0][0][2], QStringLiteral("Inconnu"));
  ASSERT_EQ(BuildSizeFromBase(plan, k38).kind, SizeBuildOutcome::Built);
  EXPECT_FLOAT_EQ(DisplayedSizeDifference[1], -3.0f);
  EXPECT_FLOAT_EQ(DisplayedSizeDifference[2], -3.0f);
  EXPECT_EQ(DisplayedSizeDifference[3], 0.0f);
  EXPECT_EQ(DisplayedSizeDifference[4], 0.0f);
  EXPECT_EQ(DisplayedSizeDifference[0], 0.0f);
}

TEST_F(SizeSlotsTest, ALargePieceGradesLinesOneTo59Only) {
  piece(plan, 71, "Tour");
  for (int l = 1; l <= 70; ++l) plat::putField(PlanLineNames[0][0][l], QStringLiteral("Tour"));
  measure(0, "Tour", "80", "79");
  const SizeBuildOutcome out = BuildSizeFromBase(plan, k38);
  ASSERT_EQ(out.kind, SizeBuildOutcome::Built);
  EXPECT_EQ(out.lineCount, 70);
  EXPECT_FLOAT_EQ(DisplayedSizeDifference[117], -1.0f);
  EXPECT_FLOAT_EQ(DisplayedSizeDifference[118], -1.0f) << "line 59";
  EXPECT_EQ(DisplayedSizeDifference[119], 0.0f);
  EXPECT_EQ(SizeSlotDifferences[0][0][0][119], 0.0f);
}

// Slots 0 and 2 are in use with a gap at 1, so the list has two items while slot 2 is taken. Using
// the list length as the next slot would overwrite size 42.
TEST_F(SizeSlotsTest, ANewSizeNeverOverwritesAnotherSizesSlot) {
  measure(0, "Tour", "80", "79");
  plat::putField(MeasurementTable.SizeValue[4][0], QStringLiteral("82"));
  plat::putField(MeasurementTable.SizeValue[1][0], QStringLiteral("78"));
  piece(plan, 3, "Tour");
  plat::putField(SizeSlotNames[0][0][0], QStringLiteral("Base : 40"));
  plat::putField(SizeSlotNames[0][0][2], QStringLiteral("Taille créée : 42"));
  SizeSlotDifferences[0][0][2][1] = 2.0f;
  ASSERT_EQ(FillCreatedSizeList(plan), 2);  // slot 1 was deleted
  EXPECT_EQ(CreatedSizeList[1].slot, 2);

  // The new item is appended, so the list now carries slots 0, 2 and 1 in that order. The
  // difference for 36 is 78 - 80 = -2.
  const SizeBuildOutcome out = BuildSizeFromBase(plan, 1);  // 36
  EXPECT_EQ(out.slot, 1) << "the free slot, not the list position";
  EXPECT_EQ(CreatedSizeList.back().slot, 1);
  EXPECT_EQ(caption(plan, 2), QStringLiteral("Taille créée : 42"));
  EXPECT_EQ(SizeSlotDifferences[0][0][2][1], 2.0f);
  EXPECT_FLOAT_EQ(SizeSlotDifferences[0][0][1][1], -2.0f);

  // The caption exists, nothing selected: its own item's slot is rewritten.
  CreatedSizeSelection = -1;
  plat::putField(MeasurementTable.SizeValue[4][0], QStringLiteral("83"));
  const SizeBuildOutcome again = BuildSizeFromBase(plan, 4);  // 42
  EXPECT_EQ(again.slot, 2);
  EXPECT_FLOAT_EQ(SizeSlotDifferences[0][0][2][1], 3.0f);
  EXPECT_FLOAT_EQ(SizeSlotDifferences[0][0][1][1], -2.0f);
}

TEST_F(SizeSlotsTest, FifteenSlotsInUseLeaveNoRoomForANewSize) {
  measure(0, "Tour", "80", "79");
  piece(plan, 3, "Tour");
  // The captions carry the numbers 0 to 14, so none matches 38. The build therefore needs a new
  // slot instead of rewriting one, and must fail without touching any difference.
  for (int s = 0; s < SizeSlots; ++s) plat::putField(SizeSlotNames[0][0][s], QStringLiteral("Taille créée : %1").arg(s));
  ASSERT_EQ(FillCreatedSizeList(plan), 15);
  EXPECT_EQ(FirstFreeSizeSlot(plan), -1);
  const SizeBuildOutcome out = BuildSizeFromBase(plan, k38);
  EXPECT_EQ(out.kind, SizeBuildOutcome::NoFreeSlot);
  EXPECT_EQ(CreatedSizeList.size(), 15u);
  for (int s = 0; s < SizeSlots; ++s) EXPECT_EQ(SizeSlotDifferences[0][0][s][1], 0.0f);
}

TEST_F(SizeSlotsTest, TheListShowsTheSlotsInUseEachWithItsSlot) {
  const PlanRef other{2, 7};
  plat::putField(SizeSlotNames[2][7][0], QStringLiteral("Base : 40"));
  plat::putField(SizeSlotNames[2][7][3], QStringLiteral("Base"));  // 4 characters: free
  plat::putField(SizeSlotNames[2][7][14], QStringLiteral("Taille créée : 52"));
  PlanLineCount[2][7] = 12;
  // Selecting a plan loads its point count and rebuilds the list, with every item checked and none
  // selected. Slot 3 is skipped because its caption is too short to count as in use.
  EXPECT_EQ(SelectCuttingPlan(other), 2);
  EXPECT_EQ(CutPlanPointCount, 12);
  EXPECT_EQ(CreatedSizeList[1].slot, 14);
  EXPECT_TRUE(CreatedSizeList[0].checked && CreatedSizeList[1].checked);
  EXPECT_EQ(CreatedSizeSelection, -1);
  EXPECT_EQ(FirstFreeSizeSlot(other), 1);
  // The stored count is cut to 120, so that later loops over the points stay within the arrays.
  PlanLineCount[2][7] = 9999;  // a damaged count
  SelectCuttingPlan(other);
  EXPECT_EQ(CutPlanPointCount, 120);
}

TEST_F(SizeSlotsTest, ChoosingASizeCountsItsMissingValues) {
  measure(0, "Tour", "80", "79");
  measure(1, "Bras", "30", "");
  plat::putField(MeasurementTable.SizeValue[9][0], QStringLiteral("0,5"));
  plat::putField(MeasurementTable.SizeValue[8][0], QStringLiteral("0,5"));
  plat::putField(MeasurementTable.SizeValue[9][1], QStringLiteral("33"));
  plat::putField(MeasurementTable.SizeValue[8][1], QStringLiteral("abc"));
  struct Case {
    int item;
    int missing;
    const char* warning;
  };
  // One value is missing in each of the first three cases: at 52 the "0,5" of row 0, at 50 the
  // "abc" of row 1, and at 38 the empty cell of row 1. However the count arises, creating stays
  // enabled and a single message is shown.
  const Case cases[] = {{9, 1, "1 Mauvaise mesure!"}, {8, 1, "1 Mauvaise mesure!"}, {k38, 1, "1 Mauvaise mesure!"},
                        {k40, 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    messages->clear();
    const SizeChoiceOutcome out = ChooseSize(c.item, k40);
    EXPECT_TRUE(out.createEnabled);
    EXPECT_EQ(out.missingValues, c.missing);
    EXPECT_EQ(out.warning, QString::fromUtf8(c.warning));
    EXPECT_EQ(messages->shown().size(), c.missing > 0 ? 1u : 0u);
  }
  // The base size can still be created here because the panel was not opened, so no base item is
  // in the list.
  const SizeChoiceOutcome base = ChooseSize(k40, k40);
  EXPECT_EQ(base.sizeText, QStringLiteral("40 (base)"));
  EXPECT_EQ(base.createCaption, QStringLiteral("Créer taille 40"));

  // "0,5" at 50 is a value; at 52 it is missing.
  plat::putField(MeasurementTable.SizeValue[8][1], QStringLiteral("31"));
  EXPECT_EQ(ChooseSize(8, k40).missingValues, 0);
}

TEST_F(SizeSlotsTest, TheBaseSizeIsAlreadyCreated) {
  piece(plan, 3, "Tour");
  // Opening the panel adds the base item to the list, and that is what makes choosing 40 count as
  // already created.
  OpenSizePanel(plan);
  const SizeChoiceOutcome out = ChooseSize(k40, k40);
  EXPECT_TRUE(out.alreadyCreated);
  EXPECT_FALSE(out.createEnabled);
  EXPECT_EQ(out.warning, QStringLiteral("Taille déjà créée !"));
  EXPECT_TRUE(out.warningRed);

  MeasureFileLoaded = 0;
  const SizeChoiceOutcome noData = ChooseSize(k38, k40);
  EXPECT_EQ(noData.warning, QStringLiteral("Aucune donnée !"));
}

TEST_F(SizeSlotsTest, NoPieceOrNoTableCreatesNothing) {
  measure(0, "Tour", "80", "79");
  // The piece is set up only further down, so this call fails for want of points. The next one has
  // a piece but no table, and neither may leave a list item or a caption behind.
  const SizeCreationOutcome none = CreateSize(plan, k38);
  EXPECT_EQ(none.kind, SizeCreationOutcome::NoPiece);
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown().back().title, QStringLiteral("Message de Vardelis"));
  EXPECT_EQ(messages->shown().back().text,
            QStringLiteral("Aucune isolation utilisable pour créer une taille différente\nà partir d'une pièce de "
                           "talven, isolé le plan de coupe. !\n"));
  piece(plan, 3, "Tour");
  MeasureFileLoaded = 0;
  EXPECT_EQ(CreateSize(plan, k38).kind, SizeCreationOutcome::NoTable);
  EXPECT_TRUE(CreatedSizeList.empty());
  EXPECT_EQ(SizeTableChanged, 0);
  for (int s = 0; s < SizeSlots; ++s) EXPECT_TRUE(caption(plan, s).isEmpty());
}

TEST_F(SizeSlotsTest, HostileIndicesAreNoPlanNoSizeNoItem) {
  // Views run from 0 to 3 and plans from 0 to 9. The pair 3, 9 below is the last valid one.
  for (auto [v, p] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 10}, {-1, -1}}) EXPECT_FALSE(SelectedPlan(v, p));
  ASSERT_TRUE(SelectedPlan(3, 9));
  EXPECT_EQ(SelectedPlan(3, 9)->plan, 9);
  // With a piece and a table in place, the failures in the loop can only come from the item index.
  piece(plan, 3, "Tour");
  for (int item : {-1, 10, 1000}) {
    EXPECT_FALSE(ChooseSize(item, k40).valid);
    EXPECT_EQ(BuildSizeFromBase(plan, item).kind, SizeBuildOutcome::Invalid);
    EXPECT_EQ(CreateSize(plan, item).kind, SizeCreationOutcome::Failed);
    EXPECT_FALSE(ShowCreatedSize(plan, item));
  }
  EXPECT_TRUE(SizeSlotCaption(plan, 15).isEmpty());
  EXPECT_TRUE(SizeSlotCaption(plan, -1).isEmpty());
  EXPECT_TRUE(PlanLineNameEntry(plan, 120).isEmpty());
  EXPECT_TRUE(PlanLineNameEntry(plan, -1).isEmpty());
  ReselectCreatedSize();  // empty list
  EXPECT_EQ(CreatedSizeSelection, -1);
  // At most 120 points are taken, which makes 119 lines since each line joins two neighbouring
  // points. A negative count gives no lines.
  CutPlanPointCount = 5000;
  EXPECT_EQ(ListPieceLineNames(plan).items.size(), 119);
  EXPECT_EQ(ShownPlanLineCount(), 119);
  CutPlanPointCount = -4;
  EXPECT_TRUE(ListPieceLineNames(plan).items.isEmpty());
  EXPECT_EQ(ShownPlanLineCount(), 0);
}

TEST_F(SizeSlotsTest, ShowingASizeLoadsItsSlotAndReselectingFollowsIt) {
  plat::putField(SizeSlotNames[0][0][0], QStringLiteral("Base : 40"));
  plat::putField(SizeSlotNames[0][0][4], QStringLiteral("Taille créée : 44"));
  SizeSlotDifferences[0][0][4][7] = 1.5f;
  SizeSlotLinkFlags[0][0][4][3] = 0;
  SizeSlotInvertPnFlags[0][0][4][3] = 1;
  FillCreatedSizeList(plan);
  // The argument is the list position: item 1 carries slot 4. Its size, 44, comes from the
  // caption, and the slot's differences and flags are copied to the displayed ones.
  ASSERT_TRUE(ShowCreatedSize(plan, 1));
  EXPECT_EQ(DisplayedGradeSize, 44);
  EXPECT_EQ(DisplayedSizeItem, 1);
  EXPECT_EQ(DisplayedSizeDifference[7], 1.5f);
  EXPECT_EQ(LinkFlags[3], 0);
  EXPECT_EQ(LinkFlags[4], 1);
  EXPECT_EQ(InvertPnFlags[3], 1);

  ReselectCreatedSize();
  EXPECT_EQ(CreatedSizeSelection, -1) << "nothing selected: nothing done";
  // Reselecting moves an existing selection to the displayed item. It does nothing when there is
  // no selection, and keeps the current one when the displayed item is not in the list.
  CreatedSizeSelection = 0;
  ReselectCreatedSize();
  EXPECT_EQ(CreatedSizeSelection, 1);
  DisplayedSizeItem = 7;
  ReselectCreatedSize();
  EXPECT_EQ(CreatedSizeSelection, 1) << "no item 7";
}

TEST_F(SizeSlotsTest, ShowOrHideTogglesOnItemOne) {
  EXPECT_FALSE(ToggleCreatedSizes());
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown().back().title, QStringLiteral("Message de Vardelis"));
  plat::putField(SizeSlotNames[0][0][0], QStringLiteral("Base : 40"));
  plat::putField(SizeSlotNames[0][0][1], QStringLiteral("Taille créée : 38"));
  plat::putField(SizeSlotNames[0][0][2], QStringLiteral("Taille créée : 42"));
  FillCreatedSizeList(plan);  // all checked
  // The base item stays checked when the others are hidden. A second call finds item 1 unchecked
  // and checks them all again.
  ASSERT_TRUE(ToggleCreatedSizes());
  EXPECT_TRUE(CreatedSizeList[0].checked);
  EXPECT_FALSE(CreatedSizeList[1].checked);
  EXPECT_FALSE(CreatedSizeList[2].checked);
  ASSERT_TRUE(ToggleCreatedSizes());
  for (const CreatedSizeItem& item : CreatedSizeList) EXPECT_TRUE(item.checked);
  CreatedSizeSelection = 0;
  EXPECT_FALSE(SizeCorrectionEnabled());
  CreatedSizeSelection = 2;
  EXPECT_TRUE(SizeCorrectionEnabled());
}

TEST_F(SizeSlotsTest, OpeningThePanelChecksLinesOneToNMinusThree) {
  piece(plan, 10, "A");
  for (int l = 2; l <= 7; ++l) plat::putField(PlanLineNames[0][0][l], QStringLiteral("B"));
  SizePanelOpening out = OpenSizePanel(plan);  // lines 8 and 9 unnamed
  EXPECT_FALSE(out.returnToBase);
  EXPECT_TRUE(messages->shown().empty());
  EXPECT_EQ(out.planLabel, QStringLiteral("1"));
  EXPECT_EQ(out.itemCount, 1);
  EXPECT_EQ(CreatedSizeSelection, 0);
  EXPECT_EQ(IsolationMode, 1);

  // Cleared so that the check after the refused opening shows the mode was not switched on again.
  IsolationMode = 0;
  unname(plan, 7);
  out = OpenSizePanel(plan);
  EXPECT_TRUE(out.returnToBase);
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_TRUE(messages->shown().back().text.startsWith(QStringLiteral("Une ou plusieurs droites")));
  EXPECT_EQ(IsolationMode, 0);
  EXPECT_EQ(out.itemCount, 1) << "the base item is not added twice";

  MeasureFileLoaded = 0;
  EXPECT_TRUE(OpenSizePanel(plan).noTable);
}

TEST_F(SizeSlotsTest, ReturningToTheBaseSizeLeavesNothingSelectedOrChecked) {
  plat::putField(SizeSlotNames[0][0][0], QStringLiteral("Base : 40"));
  PlanLineCount[0][0] = 6;
  MarginActive = 1;
  // The list will hold one item, so 3 would point past its end if the selection were not reset.
  CreatedSizeSelection = 3;
  EXPECT_TRUE(ReturnToBaseSize(plan));
  EXPECT_EQ(MarginActive, 0);
  EXPECT_EQ(CutPlanPointCount, 6);
  ASSERT_EQ(CreatedSizeList.size(), 1u);
  EXPECT_FALSE(CreatedSizeList[0].checked);
  EXPECT_EQ(CreatedSizeSelection, -1);

  CutPlanPointCount = 0;
  MarginActive = 1;
  // The margin is switched off even without a plan; only the result tells the caller that there is
  // nothing to draw.
  EXPECT_FALSE(ReturnToBaseSize(std::nullopt)) << "no plan: no piece to draw";
  EXPECT_EQ(MarginActive, 0);
}

TEST_F(SizeSlotsTest, TheRebuildReadsEveryRowAndKeepsTheCaption) {
  measure(0, "Tour", "80", "79");
  measure(30, "Loin", "80", "70");
  piece(plan, 4, "Tour");
  plat::putField(PlanLineNames[0][0][2], QStringLiteral("Loin"));
  OpenSizePanel(plan);
  CreateSize(plan, k38);
  EXPECT_FLOAT_EQ(SizeSlotDifferences[0][0][1][3], -10.0f) << "creation reads every row";
  // The extra space is only in the stored caption and serves as a marker: a rebuild that wrote the
  // caption again would lose it. The list item keeps the plain text and is selected, so the edited
  // size is slot 1.
  plat::putField(SizeSlotNames[0][0][1], QStringLiteral("Taille créée : 38 "));
  CreatedSizeList[1].caption = QStringLiteral("Taille créée : 38");
  CreatedSizeSelection = 1;
  EXPECT_EQ(RefreshEditedSize(plan, k38), 2);
  EXPECT_FLOAT_EQ(SizeSlotDifferences[0][0][1][3], -10.0f) << "row 30 keeps its difference through the rebuild";
  EXPECT_FLOAT_EQ(SizeSlotDifferences[0][0][1][1], -1.0f);
  EXPECT_EQ(caption(plan, 1), QStringLiteral("Taille créée : 38 ")) << "caption unchanged";
}

TEST_F(SizeSlotsTest, SizeColumnsAreBackedUpWhole) {
  plat::putField(MeasurementTable.SizeValue[0][0], QStringLiteral("1"));
  plat::putField(MeasurementTable.SizeValue[9][119], QStringLiteral("119"));
  BackupSizeColumns();
  // The table is wiped between backup and restore, so the first and last cells can only come back
  // from the copy.
  MeasurementTable = TMeasurementFile{};
  RestoreSizeColumns();
  EXPECT_EQ(plat::getField(MeasurementTable.SizeValue[0][0]), QStringLiteral("1"));
  EXPECT_EQ(plat::getField(MeasurementTable.SizeValue[9][119]), QStringLiteral("119"));
}

TEST_F(SizeSlotsTest, TheLineListAndItsLengths) {
  CutPlanPointCount = 4;
  CutPlanX[0][0][0] = 0;
  CutPlanX[0][0][1] = 780;
  CutPlanY[0][0][2] = 0;
  CutPlanX[0][0][2] = 780;
  CutPlanY[0][0][2] = 390;
  // The scale is global, so it is saved and put back to keep the value 78 from reaching other
  // tests.
  const int savedPerCm = PixelsPerCm;
  PixelsPerCm = 78;
  ComputePieceLineLengths(plan);
  PixelsPerCm = savedPerCm;
  // A length is stored under the line's end point: 780 / 78 = 10 cm up to point 1, then 390 / 78 =
  // 5 cm up to point 2. The chord angle of the first line is stored under index 0 instead.
  EXPECT_FLOAT_EQ(CutPlanLineLength[0][0][1], 10.0f);
  EXPECT_FLOAT_EQ(CutPlanLineLength[0][0][2], 5.0f);
  CutPlanChordAngle[0][0][0] = 12.345f;
  PieceLineList lines = ListPieceLineNames(plan);
  EXPECT_EQ(lines.items, (QStringList{"P0->P1", "P1->P2", "P2->P3"}));
  EXPECT_EQ(lines.firstLength, QStringLiteral("10"));
  EXPECT_EQ(lines.firstAngle, QStringLiteral("12,35"));
  EXPECT_EQ(SavedCutPlanPointCount, 4);
  EXPECT_EQ(CutPlanLineBackup[0][1], 780.0f);
  // Before a contour was selected in this run the list is the same: one
  // item per line, as every reader of the list takes it.
  CutPlanReady = 0;
  lines = ListPieceLineNames(plan);
  EXPECT_EQ(lines.items, (QStringList{"P0->P1", "P1->P2", "P2->P3"}));
  CutPlanChordAngle[0][0][0] = 0;
}

namespace {

TEST_F(SizeSlotsTest, DeletingASizeEmptiesTheSlotItsItemCarriesAndNoOther) {
  // This hides the fixture's plan of the same name. A view and plan other than 0 would reveal code
  // that ignores the indices.
  const PlanRef plan{1, 2};
  ProjectSizeText = QStringLiteral("38");
  CutPlanPointCount = 5;
  const char* captions[] = {"Base : 38", "Taille créée : 40", "Taille créée : 42"};
  for (int s = 0; s < 3; ++s) {
    plat::putField(SizeSlotNames[1][2][s], QString::fromUtf8(captions[s]));
    // Each slot gets its own value, 1, 2 or 3, so the loop below can tell an emptied slot from an
    // untouched or shifted one.
    for (int i = 0; i < PlanLines; ++i) SizeSlotDifferences[1][2][s][i] = 1.0f + s;
  }
  SizeSlotLinkFlags[1][2][1][6] = 1;
  SizeLinkCorrections.CornerDx[2][1][3] = 40;
  ASSERT_EQ(FillCreatedSizeList(plan), 3);
  DisplayedSizeDifference[4] = 2.0f;
  // Both flags start at 0, so the 1s checked later must come from the deletion.
  SizeTableChanged = ProjectModified = 0;

  const SizeDeletion out = DeleteCreatedSize(plan, 1);
  EXPECT_TRUE(out.deleted);
  EXPECT_EQ(out.itemCount, 2);
  EXPECT_FALSE(RecreateBaseSizeItem(plan)) << "items remain";
  ASSERT_EQ(CreatedSizeList.size(), 2u);
  ASSERT_EQ(CreatedSizeList.size(), 2u);
  EXPECT_EQ(CreatedSizeList[1].caption, QString::fromUtf8("Taille créée : 42"));
  EXPECT_EQ(CreatedSizeList[1].slot, 2) << "the later item keeps its slot";
  EXPECT_EQ(SizeSlotNames[1][2][1][0], '\0');
  for (int i = 0; i < PlanLines; ++i) {
    ASSERT_EQ(SizeSlotDifferences[1][2][1][i], 0.0f) << i;
    ASSERT_EQ(SizeSlotDifferences[1][2][0][i], 1.0f) << "the base slot, though its caption holds no 40";
    ASSERT_EQ(SizeSlotDifferences[1][2][2][i], 3.0f) << i;
    ASSERT_EQ(DisplayedSizeDifference[i], 0.0f) << i;
  }
  EXPECT_EQ(SizeSlotLinkFlags[1][2][1][6], 1) << "flags and corrections stay";
  EXPECT_EQ(SizeLinkCorrections.CornerDx[2][1][3], 40);
  EXPECT_EQ(SizeTableChanged, 1);
  EXPECT_EQ(ProjectModified, 1);
  // A new size now takes the freed slot, never the one of 42.
  EXPECT_EQ(FirstFreeSizeSlot(plan), 1);

  // No such item: nothing changes.
  SizeTableChanged = 0;
  EXPECT_FALSE(DeleteCreatedSize(plan, 5).deleted);
  EXPECT_FALSE(DeleteCreatedSize(plan, -1).deleted);
  EXPECT_EQ(SizeTableChanged, 0);
  EXPECT_EQ(CreatedSizeList.size(), 2u);
}

TEST_F(SizeSlotsTest, DeletingTheLastItemBringsTheBaseItemBackInSlot0) {
  const PlanRef plan{0, 0};
  ProjectSizeText = QStringLiteral("38");
  struct Case {
    int language;
    int points;
    const char* caption;  // null: the list stays empty
  };
  for (const Case c : {Case{0, 5, "Base : 38"}, Case{1, 5, "Based : 38"}, Case{2, 5, "Based : 38"},
                       Case{0, 0, nullptr}}) {
    LanguageIndex = c.language;
    CutPlanPointCount = c.points;
    // Clearing all names leaves slot 3 as the only one in use, so item 0 carries slot 3 and the
    // deletion must empty that slot rather than slot 0.
    std::memset(SizeSlotNames, 0, sizeof SizeSlotNames);
    plat::putField(SizeSlotNames[0][0][3], QString::fromUtf8("Taille créée : 40"));
    // A leftover value in the unused base slot. Bringing the base item back has to zero it, or the
    // base size would show a difference.
    SizeSlotDifferences[0][0][0][7] = 4.0f;
    ASSERT_EQ(FillCreatedSizeList(plan), 1);
    const SizeDeletion out = DeleteCreatedSize(plan, 0);
    EXPECT_EQ(SizeSlotNames[0][0][3][0], '\0');
    EXPECT_EQ(out.itemCount, 0);
    EXPECT_TRUE(CreatedSizeList.empty()) << "the base item comes back only after the redraw";
    // Without points there is no piece to have a base size, so the list stays empty.
    if (!c.caption) {
      EXPECT_FALSE(RecreateBaseSizeItem(plan));
      EXPECT_TRUE(CreatedSizeList.empty());
      continue;
    }
    CreatedSizeSelection = 0;
    // The caption is built from the language's word and the project size, 38, and is written to
    // slot 0 as well as to the list. The new item is neither checked nor selected, although the
    // selection was 0 beforehand.
    EXPECT_TRUE(RecreateBaseSizeItem(plan)) << c.language;
    EXPECT_EQ(CreatedSizeSelection, -1) << "nothing selected";
    ASSERT_EQ(CreatedSizeList.size(), 1u);
    EXPECT_FALSE(CreatedSizeList[0].checked);
    EXPECT_EQ(CreatedSizeList[0].caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(CreatedSizeList[0].slot, 0);
    EXPECT_EQ(SizeSlotCaption(plan, 0), QString::fromUtf8(c.caption));
    EXPECT_EQ(SizeSlotDifferences[0][0][0][7], 0.0f);
  }
  // The language is global and would otherwise carry over into later tests.
  LanguageIndex = 0;
}

}  // namespace
