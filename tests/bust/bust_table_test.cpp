// The standard bust table, the size choice and the saving of edited measures.
#include <cmath>
#include <limits>

#include "texts/texts_state.h"
#include "bust_fixture.h"

namespace talven {
namespace {

// Checks the way of a measure between the standard bust table, the panel's texts and BustMeasures.
// The used part of the table has seven rows, sizes 34 to 46 in steps of two, and ten measure
// columns. A size choice writes its row into the edits, whose change handlers work out the
// measures; storing takes the edits back into the table after a Yes. A copy kept in the
// preferences is filtered when read back, and the fillers then put defaults into the empty cells.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

using SizeChoice = BustTest;

TEST_F(SizeChoice, SizeFortyFourLoadsItsStandardMeasuresAndTheLegTexts) {
  // A wrong value on purpose, so that 815 below can only come from the size choice.
  BustMeasures.NeckOffsetPx = 1;
  chooseSize(5);
  const char* expected[10] = {"39", "13", "18", "82", "31", "61", "43", "100", "30", "106"};
  for (int c = 0; c < 10; ++c) EXPECT_EQ(text(ColumnEdit[c]), QLatin1String(expected[c])) << "column " << c;
  const char* legs[7] = {"55", "28", "20", "20", "26", "57", "94"};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(text(LegEdits[k]), QLatin1String(legs[k]));
  // Worked out from the texts above: bust 100 / 7 = 14.285714, waist 82 / 6 and hip 106 / 6.
  EXPECT_NEAR(BustMeasures.BustSeventh, 14.285714f, 1e-5);
  EXPECT_EQ(BustMeasures.NeckCircumference, 39.0f);
  EXPECT_EQ(BustMeasures.WaistSixth, 82.0f / 6);
  EXPECT_EQ(BustMeasures.HipSixth, 106.0f / 6);
  EXPECT_EQ(BustMeasures.NeckOffsetPx, 815.0f);
  // The edits' handlers copied the texts into the base-block edits.
  EXPECT_EQ(panel->baseBlockTexts[static_cast<int>(BaseBlockEdit::Neck)], "39");
  // The second run found the texts in place: the memo button stays off.
  EXPECT_FALSE(panel->memoEnabled);
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(SizeChoice, RunsTwiceAndClearsThePersonalSelection) {
  chooseSize(2);
  // With the front unchecked, the chosen view adds no front drawing of its own and each run counts
  // once.
  panel->front = false;
  // Drops the commands of the first choice, so that only the second one is counted.
  panel->commands.clear();
  panel->personal << "Buste 38 Personnel (0)";
  panel->personalSelected = 0;
  ChooseBustSize();  // the texts are in place: only the two runs' own redraws
  int fronts = 0;
  for (BustCommand c : panel->commands) fronts += c == BustCommand::DrawFrontView;
  EXPECT_EQ(fronts, 2);
  EXPECT_EQ(panel->personalSelected, -1);
}

// ArmTwoSevenths: the arm edit's handler sets arm / pi; only size 38 then
// takes column 4 x 2/7.
TEST_F(SizeChoice, ArmTwoSeventhsFromTheTableForSizeThirtyEightOnly) {
  for (int row = 0; row < 7; ++row) {
    SCOPED_TRACE(row);
    // Written past setText, so no handler runs. The empty text makes sure the size choice changes
    // it and so sets off the arm handler, even if two sizes share an arm measure.
    panel->texts[static_cast<int>(BustEdit::Arm)] = QString();
    chooseSize(row);
    const float arm = StandardBustDefault(row, bcArm);
    // An arm of 28 would give 28 x 2/7 = 8 for size 38 and 28 / pi = 8.91 for another size, far
    // apart for the tolerance of 1e-5.
    const float expected = row == 2 ? static_cast<float>(arm * TwoSevenths) : static_cast<float>(arm / M_PI);
    EXPECT_NEAR(BustMeasures.ArmTwoSevenths, expected, 1e-5);
    EXPECT_EQ(BustMeasures.ArmCircumference, arm);
  }
}

TEST_F(SizeChoice, ArmholeOfSizeThirtyFourWrittenOnlyAboveFive) {
  // In row 0 a stored 5 is not written and the 17 stays, while 6 is written. A stored 4 is below
  // the repair limit and becomes 18 first. Rows 1 and 3 write the 5.
  struct Case {
    int row;
    float stored;
    const char* text;
  } cases[] = {{0, 5, "17"}, {0, 6, "6"}, {0, 4, "18"} /* repaired to its default */, {1, 5, "5"}, {3, 5, "5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // A marker: if it is still there afterwards, the armhole text was not written.
    panel->texts[static_cast<int>(BustEdit::Armhole)] = QStringLiteral("17");
    StandardBustTable[c.row][bcArmhole] = c.stored;
    chooseSize(c.row);
    EXPECT_EQ(text(BustEdit::Armhole), QLatin1String(c.text));
    // The measure follows the table even when the text does not: 5 in row 0 leaves the text at 17
    // but gives a length of 5.
    EXPECT_EQ(BustMeasures.ArmholeLength, c.stored < 5 ? 18.0f : c.stored);
  }
}

TEST_F(SizeChoice, WithoutSelectionTakesTheNewProjectSizeOrLoadsNothing) {
  panel->newProjectSize = 3;  // 40
  panel->size = -1;
  ChooseBustSize();
  EXPECT_EQ(panel->size, 3);
  EXPECT_EQ(text(BustEdit::Neck), "37");

  auto fresh = std::make_unique<PlainBustPanel>();
  setBustPanel(fresh.get());
  // Index 7 would be 34 + 2 x 7 = 48, one past the last row.
  fresh->newProjectSize = 7;  // 48: the bust list has no such size
  fresh->texts[static_cast<int>(BustEdit::Thigh)] = QStringLiteral("60");
  BustMeasures.NeckOffsetPx = 0;
  ChooseBustSize();
  EXPECT_EQ(fresh->size, -1);
  EXPECT_EQ(fresh->texts[static_cast<int>(BustEdit::Neck)], "34");  // design text: nothing loaded
  // The leg texts and the neck offset are set even without a size: 60 goes back to 55, and 0 to
  // 815.
  EXPECT_EQ(fresh->texts[static_cast<int>(BustEdit::Thigh)], "55");
  EXPECT_EQ(BustMeasures.NeckOffsetPx, 815.0f);
  EXPECT_FALSE(fresh->commands.empty());
  EXPECT_EQ(fresh->commands.back(), BustCommand::DrawFrontView);
  // The local panel is destroyed at the end of this test, so the fixture's panel is installed
  // again before its pointer would dangle.
  setBustPanel(panel.get());
}

TEST(BustTable, RepairsOfTheTwoFillers) {
  // The fillers differ for small and negative values: a stored 4 or -3 becomes 96 with
  // FillDefaultBustTable and stays with FillDefaultBustMeasurements.
  struct Case {
    float stored;
    bool tableRepairs;         // FillDefaultBustTable: below 5 or not a number
    bool measurementsRepairs;  // FillDefaultBustMeasurements: 0 or not a number
  } cases[] = {{0, true, true},      {4, true, false},   {4.9f, true, false}, {5, false, false},
               {-3, true, false},    {kNaN, true, true}, {40, false, false},  {1000, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    StandardBustTable[4][bcBust] = c.stored;
    FillDefaultBustTable();
    EXPECT_EQ(StandardBustTable[4][bcBust] == 96.0f, c.tableRepairs || c.stored == 96.0f);
    // Stored afresh, because the first filler may have replaced it with the default.
    StandardBustTable[4][bcBust] = c.stored;
    FillDefaultBustMeasurements();
    EXPECT_EQ(StandardBustTable[4][bcBust] == 96.0f, c.measurementsRepairs);
  }
  StandardBustTable[7][0] = 0;  // outside the used part: untouched
  FillDefaultBustTable();
  EXPECT_EQ(StandardBustTable[7][0], 0.0f);
}

TEST(BustTable, ReadBackKeepsSaneCellsOnly) {
  // Values above 0 and below 1000 are kept, such as 0.5 and 999. The others leave the cell at 0,
  // and the filler then puts in the default neck of size 40, 37.
  struct Case {
    float copy;
    float after;  // after ReadBackBustTable and FillDefaultBustMeasurements
  } cases[] = {{41, 41}, {999, 999}, {0.5f, 0.5f}, {0, 37}, {kNaN, 37}, {kInf, 37}, {-kInf, 37}, {-1, 37}, {1000, 37}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.copy);
    float copy[400] = {};
    // The copy is flat, 20 cells to a row, so row 3 starts at 60 and the last cell is 19 x 20 + 19
    // = 399.
    copy[3 * 20 + bcNeck] = c.copy;  // size 40, neck
    copy[19 * 20 + 19] = 55;         // an unused cell stays out
    std::memset(StandardBustTable, 0, sizeof StandardBustTable);
    ReadBackBustTable(copy, 400);
    FillDefaultBustMeasurements();
    EXPECT_EQ(StandardBustTable[3][bcNeck], c.after);
    EXPECT_EQ(StandardBustTable[19][19], 0.0f);
    EXPECT_EQ(StandardBustTable[0][bcHip], 86.0f);
  }
}

using EditedMeasures = BustTest;

TEST_F(EditedMeasures, StoredMeasuresSurviveARestartThroughThePreferencesCopy) {
  chooseSize(3);
  type(BustEdit::Neck, QStringLiteral("41"));
  messages.queueAnswer(plat::Answer::Yes);
  ASSERT_TRUE(StoreEditedMeasures());
  EXPECT_EQ(messages.shown().back().title, "Message de Talven");
  EXPECT_EQ(StandardBustTable[3][bcNeck], 41.0f);

  // Exit: the preferences keep the whole table; restart: read back, fill.
  float copy[400];
  std::memcpy(copy, StandardBustTable, sizeof copy);
  std::memset(StandardBustTable, 0, sizeof StandardBustTable);
  ReadBackBustTable(copy, 400);
  // Filling comes after reading back: the 41 is no longer 0 by then and is kept, and only empty
  // cells get defaults.
  FillDefaultBustMeasurements();
  // Passing through size 38 replaces the typed text, so the 41 found at the end must come from the
  // table.
  chooseSize(2);
  chooseSize(3);
  EXPECT_EQ(text(BustEdit::Neck), "41");
}

TEST_F(EditedMeasures, WholePartOfTheEditsAfterYesOnly) {
  chooseSize(1);
  // The comma is the decimal sign, and storing cuts the fraction: 36,5 becomes 36, not 37.
  type(BustEdit::Neck, QStringLiteral("36,5"));
  messages.queueAnswer(plat::Answer::No);
  EXPECT_FALSE(StoreEditedMeasures());
  EXPECT_EQ(StandardBustTable[1][bcNeck], 35.0f);
  messages.queueAnswer(plat::Answer::Yes);
  EXPECT_TRUE(StoreEditedMeasures());
  EXPECT_EQ(StandardBustTable[1][bcNeck], 36.0f);
  EXPECT_TRUE(panel->memoEnabled);  // stays enabled
}

TEST_F(EditedMeasures, AnEditThatIsNotANumberStoresNothing) {
  chooseSize(1);
  type(BustEdit::Neck, QStringLiteral("40"));
  // Set past the handler, so the bad text is first met by StoreEditedMeasures itself.
  panel->texts[static_cast<int>(BustEdit::Arm)] = QStringLiteral("3x");
  messages.clear();
  messages.queueAnswer(plat::Answer::Yes);
  EXPECT_FALSE(StoreEditedMeasures());
  // The neck's 40 was valid but is not stored either: one bad edit holds back the whole row.
  EXPECT_EQ(StandardBustTable[1][bcNeck], 35.0f);
  // The question comes first and the error second, so the Yes was given before the text was
  // refused.
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_EQ(messages.shown()[1].text, QStringLiteral("« 3x » n'est pas une valeur numérique correcte."));
}

TEST_F(EditedMeasures, OtherLanguagesAskInEnglish) {
  LanguageIndex = 3;
  chooseSize(1);
  type(BustEdit::Neck, QStringLiteral("40"));
  messages.queueAnswer(plat::Answer::Yes);
  EXPECT_TRUE(StoreEditedMeasures());
  EXPECT_EQ(messages.shown().back().title, "Message from Talven");
  EXPECT_EQ(StandardBustTable[1][bcNeck], 40.0f);
}

TEST_F(EditedMeasures, BaseMeasuresRestoreEveryDefaultAndChooseTheSize) {
  chooseSize(3);
  // Two cells in different rows, to show that a Yes restores the whole table and not just the
  // chosen size.
  StandardBustTable[3][bcNeck] = 41;
  StandardBustTable[6][bcHip] = 120;
  messages.queueAnswer(plat::Answer::No);
  EXPECT_FALSE(ResetBustMeasurements());
  EXPECT_EQ(StandardBustTable[3][bcNeck], 41.0f);
  EXPECT_EQ(messages.shown().back().title, "Message de Talven\n");
  // Typed so that the text differs from the default, which makes the 37 below proof that the edits
  // were written again.
  type(BustEdit::Neck, QStringLiteral("41"));
  messages.queueAnswer(plat::Answer::Yes);
  EXPECT_TRUE(ResetBustMeasurements());
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 10; ++c) EXPECT_EQ(StandardBustTable[r][c], StandardBustDefault(r, c));
  EXPECT_EQ(text(BustEdit::Neck), "37");  // the size choice ran
}

}  // namespace
}  // namespace talven
