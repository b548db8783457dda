// The memo rows without a window: storing, recalling, and removing an entry
// with the later memos moving down in all four arrays.
#include <gtest/gtest.h>

#include "canvas/figure_model.h"
#include "editing/figure_snapshots_state.h"
#include "editing/retouch_memos.h"
#include "editing/retouch_memos_state.h"
#include "program/state_reset.h"

using namespace talven;

namespace {

class RetouchMemosTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(StateReset::Start); }
  void TearDown() override { ResetAllState(StateReset::Start); }
  // Memo m of row 1 stored from a figure and copy buffer marked `mark`.
  static void storeMarked(int m, float mark, int top) {
    FigureX[0] = mark;
    FigureCurveControlY[119] = mark;
    TraceCopyBuffer.Arrays.ControlY[5] = mark + 0.5f;
    FigureTop = top;
    StoreMemo(1, m);
  }
};

TEST_F(RetouchMemosTest, RemovingAnEntryMovesTheLaterMemosWithIt) {
  for (int m = 0; m < MemoListSize; ++m) storeMarked(m, 10.0f * (m + 1), 2 * (m + 1));
  RemoveMemo(1, 2);
  const float expected[4] = {10, 20, 40, 50};
  for (int m = 0; m < 4; ++m) {
    EXPECT_EQ(MemoTop[1][m], int(expected[m] / 5)) << m;
    EXPECT_EQ(MemoCopyBufferTop[1][m], int(expected[m] / 5)) << m;
    ASSERT_TRUE(RecallMemo(1, m));
    EXPECT_EQ(FigureX[0], expected[m]) << m;
    EXPECT_EQ(FigureCurveControlY[119], expected[m]) << m;
    EXPECT_EQ(TraceCopyBuffer.Arrays.ControlY[5], expected[m] + 0.5f) << m;
  }
  // The last position is cleared in all four arrays.
  EXPECT_EQ(MemoTop[1][4], 0);
  EXPECT_EQ(MemoCopyBufferTop[1][4], 0);
  EXPECT_EQ(MemoFigures[0][1][4][0], 0.0f);
  EXPECT_EQ(MemoCopyBuffer[14][1][4][5], 0.0f);
}

TEST_F(RetouchMemosTest, PositionsAndRowsOutsideTheListAreLeftAlone) {
  FigureTop = 6;
  for (auto [row, m] : {std::pair{-1, 0}, {5, 0}, {1, -1}, {1, 5}, {1, 119}}) {
    StoreMemo(row, m);
    EXPECT_FALSE(RecallMemo(row, m)) << row << " " << m;
    RemoveMemo(row, m);
  }
  EXPECT_EQ(FigureTop, 6);
  EXPECT_EQ(MemoTop[1][5], 0);
  // A figure count outside the figure is stored held to it.
  FigureTop = 300;
  StoreMemo(1, 0);
  EXPECT_EQ(MemoTop[1][0], FigureCapacity);
  MemoCopyBufferTop[1][0] = 500;
  ASSERT_TRUE(RecallMemo(1, 0));
  EXPECT_EQ(FigureTop, FigureCapacity);
}

TEST(RetouchMemoNames, ByLanguage) {
  EXPECT_EQ(MemoEntryName(1, 0), "Trace in progress");
  EXPECT_EQ(MemoEntryName(1, 3), "Trace in progress");
  EXPECT_EQ(MemoEntryName(2, 0), QString::fromUtf8("Mémo retouche N° 2"));
  EXPECT_EQ(MemoEntryName(3, 1), QString::fromUtf8("Retouching memo N° 3"));
  for (int language : {2, 3, 4}) EXPECT_EQ(MemoEntryName(4, language), "4");
}

}  // namespace
