// The per-line link and inversion flags of the created sizes and the corner
// corrections of their links, over the plan and size tables.
#include <gtest/gtest.h>

#include <vector>

#include "measures/measures_state.h"
#include "measures/size_deviation_editor.h"
#include "measures/size_grading_state.h"
#include "plans/link_corrections.h"
#include "plans/plans_state.h"
#include "program/state_reset.h"

namespace talven {
namespace {

// Checks two groups of globals: the per-line link and inversion flags, and the corner corrections.
// Both are addressed by size item, and the slot the item carries, not its place in the list, picks
// the row of the table. A flag store writes the current table first and then copies that table
// into the size's slot. A corner store adds to a base that TakeLinkCornerBase has to take
// beforehand. The tests write these globals directly, so the fixture resets the program state
// before and after each one.
class LinkCorrectionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState(StateReset::Start);
    // Base item in slot 0, two created sizes whose items carry slots 1 and
    // 4 (a size in between was deleted).
    CreatedSizeList = {{"Base : 38", 0, true}, {"Taille créée : 40", 1, true}, {"Taille créée : 44", 4, true}};
  }
  void TearDown() override { ResetAllState(StateReset::Start); }
  // View 2, plan 3. The flag tables are indexed by both, as [2][3][slot][element], while the
  // correction tables take the plan alone, as [3][slot][line].
  const PlanRef plan{2, 3};
};

TEST_F(LinkCorrectionsTest, ALineKeepsItsFlagsAtElement2LAndLine60HasNone) {
  const std::vector<std::pair<int, int>> cases = {{-1, -1}, {0, -1}, {1, 2}, {3, 6}, {59, 118}, {60, -1}, {200, -1}};
  for (const auto& [line, element] : cases) EXPECT_EQ(LineFlagEntry(line), element) << line;
}

TEST_F(LinkCorrectionsTest, AnInversionIsSetAndClearedAndCopiedIntoTheSlotTheItemCarries) {
  InvertPnFlags[100] = 1;  // another line's flag goes along with the copy
  ASSERT_TRUE(StoreLineFlag(plan, LineFlag::InvertPn, 3, 2, true));
  EXPECT_EQ(InvertPnFlags[6], 1);
  EXPECT_EQ(SizeSlotInvertPnFlags[2][3][4][6], 1) << "item 2 carries slot 4";
  EXPECT_EQ(SizeSlotInvertPnFlags[2][3][4][100], 1);
  EXPECT_EQ(SizeSlotInvertPnFlags[2][3][2][6], 0) << "not the slot equal to the item index";
  // The two inversions have separate tables, so setting one leaves the other at 0.
  EXPECT_EQ(SizeSlotInvertPnNextFlags[2][3][4][6], 0);
  EXPECT_TRUE(ShownLineFlag(LineFlag::InvertPn, 3));

  ASSERT_TRUE(StoreLineFlag(plan, LineFlag::InvertPn, 3, 2, false));
  EXPECT_EQ(InvertPnFlags[6], 0);
  EXPECT_EQ(SizeSlotInvertPnFlags[2][3][4][6], 0);

  ASSERT_TRUE(StoreLineFlag(plan, LineFlag::InvertPnNext, 2, 1, true));
  EXPECT_EQ(SizeSlotInvertPnNextFlags[2][3][1][4], 1);
}

TEST_F(LinkCorrectionsTest, WithoutASizeOrAPlaceNothingIsWrittenOutOfTheTables) {
  // The size is checked before the flag is written: a refused store leaves the current table
  // unchanged too, not just the slot's copy.
  EXPECT_FALSE(StoreLineFlag(plan, LineFlag::InvertPn, 3, -1, true)) << "no size selected";
  EXPECT_EQ(InvertPnFlags[6], 0);
  EXPECT_FALSE(StoreLineFlag(plan, LineFlag::Link, 3, 3, true)) << "no such item";
  EXPECT_EQ(LinkFlags[6], 0);
  // Line 60 has no element: nothing of the flag is written, the copy is.
  LinkFlags[10] = 1;
  // The result is true because size item 1 exists; a line without an element does not make the
  // store fail. The flag set by hand at element 10 shows that the copy still ran.
  EXPECT_TRUE(StoreLineFlag(plan, LineFlag::Link, 60, 1, true));
  EXPECT_EQ(SizeSlotLinkFlags[2][3][1][10], 1);
  EXPECT_EQ(SizeSlotLinkFlags[2][3][1][119], 0);
  EXPECT_FALSE(ShownLineFlag(LineFlag::Link, 60));
}

TEST_F(LinkCorrectionsTest, TheLinkIsLeftAloneWhileTheBrowserSetsTheRadios) {
  LinkChoiceEnabled = 0;
  EXPECT_TRUE(StoreLineFlag(plan, LineFlag::Link, 5, 1, true));
  EXPECT_EQ(LinkFlags[10], 0);
  LinkChoiceEnabled = 1;
  EXPECT_TRUE(StoreLineFlag(plan, LineFlag::Link, 5, 1, true));
  EXPECT_EQ(LinkFlags[10], 1);
  EXPECT_EQ(SizeSlotLinkFlags[2][3][1][10], 1);
}

TEST_F(LinkCorrectionsTest, LinkPointIsTheCorrectionDiv10TimesTheZoom) {
  struct Case {
    int value, zoom, expected;
  };
  // The division comes first and drops the fraction towards zero: 37 at zoom 3 is 3 * 3 = 9, not
  // 111 / 10 = 11, and -37 at zoom 10 is -30, not -40.
  for (const Case c : {Case{37, 10, 30}, Case{37, 3, 9}, Case{-37, 10, -30}, Case{9, 10, 0}, Case{120, 1, 12}}) {
    SizeLinkCorrections.CornerDx[3][4][7] = c.value;
    SizeLinkCorrections.CornerDy[3][4][7] = -c.value;
    SetLinkPoint(plan, 2, 7, c.zoom);
    EXPECT_EQ(LinkPoint.x, c.expected) << c.value << " at zoom " << c.zoom;
    EXPECT_EQ(LinkPoint.y, -c.expected) << c.value << " at zoom " << c.zoom;
  }
  // The last case left 12 in LinkPoint.x, so the 0 shows that the point is reset and not just left
  // alone.
  SetLinkPoint(plan, -1, 7, 10);
  EXPECT_EQ(LinkPoint.x, 0) << "no size: no correction";
}

TEST_F(LinkCorrectionsTest, AStoreAddsTenTimesThePositionToTheBaseTakenAtZero) {
  SizeLinkCorrections.CornerDx[3][1][37] = 37;
  // The base drops the units: 37 counts as 30. Position 4 then gives 30 + 40 = 70, and position 8
  // gives 30 + 80 = 110, still from the same base.
  TakeLinkCornerBase(plan, 1, 37);
  ASSERT_TRUE(StoreCornerCorrection(plan, CornerAxis::Horizontal, 1, 37, 4, {}));
  EXPECT_EQ(SizeLinkCorrections.CornerDx[3][1][37], 70);
  // A second click does not add the first offset again.
  ASSERT_TRUE(StoreCornerCorrection(plan, CornerAxis::Horizontal, 1, 37, 8, {}));
  EXPECT_EQ(SizeLinkCorrections.CornerDx[3][1][37], 110);
  // Back at 0 the base holds the last store; the vertical axis is its twin.
  TakeLinkCornerBase(plan, 1, 37);
  // The base is now 110, so position -2 gives 110 - 20 = 90.
  ASSERT_TRUE(StoreCornerCorrection(plan, CornerAxis::Horizontal, 1, 37, -2, {}));
  EXPECT_EQ(SizeLinkCorrections.CornerDx[3][1][37], 90);
  ASSERT_TRUE(StoreCornerCorrection(plan, CornerAxis::Vertical, 1, 37, 3, {}));
  EXPECT_EQ(SizeLinkCorrections.CornerDy[3][1][37], 30);

  // "Sa marge" alone writes the margin's table.
  ASSERT_TRUE(StoreCornerCorrection(plan, CornerAxis::Horizontal, 1, 37, 5, {false, true}));
  // The margin's value starts from the base taken from the size's table: 110 + 50 = 160. The 90
  // stored since then plays no part, as the base was not taken again.
  EXPECT_EQ(MarginLinkCorrections.CornerDx[3][1][37], 160);
  EXPECT_EQ(SizeLinkCorrections.CornerDx[3][1][37], 90);

  EXPECT_FALSE(StoreCornerCorrection(plan, CornerAxis::Horizontal, -1, 37, 5, {})) << "no size";
  EXPECT_FALSE(StoreCornerCorrection(plan, CornerAxis::Horizontal, 1, 120, 5, {})) << "no such line";
}

TEST_F(LinkCorrectionsTest, OuiCopiesTheLinesSixValuesToEveryCreatedSizeButTheBase) {
  // Gives the six tables consecutive values from base, so a copy that mixes up two tables shows.
  auto fill = [](TLinkCorrections& c, int slot, int line, int base) {
    int k = 0;
    for (auto* t : {c.CornerDx, c.CornerDy, c.NextStartDx, c.NextStartDy, c.PrevEndDx, c.PrevEndDy})
      t[3][slot][line] = base + k++;
  };
  fill(SizeLinkCorrections, 1, 5, 100);
  SizeLinkCorrections.CornerDx[3][4][6] = 9;  // another line of the target
  // Item 1 is the source and item 0 the base, which leaves item 2 in slot 4 as the one size
  // written.
  EXPECT_EQ(CopyCornerToAllSizes(plan, 1, 5, {}), 1);
  int k = 0;
  for (auto* t : {SizeLinkCorrections.CornerDx, SizeLinkCorrections.CornerDy, SizeLinkCorrections.NextStartDx,
                  SizeLinkCorrections.NextStartDy, SizeLinkCorrections.PrevEndDx, SizeLinkCorrections.PrevEndDy}) {
    EXPECT_EQ(t[3][4][5], 100 + k) << "table " << k;
    EXPECT_EQ(t[3][0][5], 0) << "the base keeps its own, table " << k;
    ++k;
  }
  EXPECT_EQ(SizeLinkCorrections.CornerDx[3][4][6], 9);
  EXPECT_EQ(MarginLinkCorrections.CornerDx[3][4][5], 0) << "only the size's table";

  // Now the source is item 2, slot 4, and the target is item 1, slot 1. The sixth table,
  // PrevEndDy, holds 50 + 5 = 55.
  fill(MarginLinkCorrections, 4, 5, 50);
  EXPECT_EQ(CopyCornerToAllSizes(plan, 2, 5, {false, true}), 1);
  EXPECT_EQ(MarginLinkCorrections.CornerDx[3][1][5], 50);
  EXPECT_EQ(MarginLinkCorrections.PrevEndDy[3][1][5], 55);
}

TEST_F(LinkCorrectionsTest, AnnulerGivesBackTheTablesAsTheyWereAtOpening) {
  SizeLinkCorrections.CornerDx[1][2][3] = 7;
  MarginLinkCorrections.PrevEndDy[9][14][119] = -4;
  SaveLinkCorrections();
  // One value is changed and one zeroed, in different tables, so the restore has to bring back
  // both the size's and the margin's corrections.
  SizeLinkCorrections.CornerDx[1][2][3] = 70;
  MarginLinkCorrections.PrevEndDy[9][14][119] = 0;
  RestoreLinkCorrections();
  EXPECT_EQ(SizeLinkCorrections.CornerDx[1][2][3], 7);
  EXPECT_EQ(MarginLinkCorrections.PrevEndDy[9][14][119], -4);
}

}  // namespace
}  // namespace talven
