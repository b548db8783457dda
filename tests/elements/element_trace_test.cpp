// Elements on the trace without a window: adding and mirroring stored
// elements after the figure, their rows, owner marks and line selection,
// the refusals, the browser's wrap and selection, and removing them all
// with the later lines kept.
#include <gtest/gtest.h>

#include <cstring>

#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "elements/element_bank.h"
#include "elements/element_trace.h"
#include "elements/elements_state.h"
#include "program/state_reset.h"

using namespace talven;

namespace {

// Fixture that puts the shared globals into a known empty state; some tests call SetUp again
// midway to start a second case from nothing.
class ElementTraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState(StateReset::Start);
    // Figure and LineSelection are zeroed whole after the reset, because tests expect 0 in entries
    // that no step wrote.
    std::memset(&Figure, 0, sizeof Figure);
    std::memset(&LineSelection, 0, sizeof LineSelection);
    FigureTop = 0;
  }
  // `lines` straight lines on the figure from FigureTop, X from `x`.
  static void DrawLines(int lines, float x = 500) {
    // Each line takes two entries, 50 apart in X, and the next line starts 100 further on. With 14
    // lines from 500, entries 0..27 are filled and entry 27 lies at 500 + 1300 + 50 = 1850.
    for (int k = 0; k < lines; ++k) {
      for (int i = 0; i < 2; ++i) {
        FigureX[FigureTop] = x + 100 * k + 50 * i;
        FigureY[FigureTop] = 700;
        FigureLineFlag[FigureTop] = 1;
        ++FigureTop;
      }
    }
  }
  // A stored element of `lines` lines, X of its first point `x0`, with a
  // curve on its first line.
  static void Store(const ElementSelection& sel, int slot, int lines, int x0) {
    // The bank is indexed by view, tracing slot, element type, slot and entry, so the tracing item
    // has to go through TracingTypeSlot first. Only the even entries, where a line starts, get a
    // line flag.
    auto& b = ElementBank;
    const int t = TracingTypeSlot(sel.tracingItem);
    for (int k = 0; k < lines; ++k) {
      b.X[sel.view][t][sel.elementType][slot][2 * k] = x0 + 200 * k;
      b.X[sel.view][t][sel.elementType][slot][2 * k + 1] = x0 + 200 * k + 100;
      b.Y[sel.view][t][sel.elementType][slot][2 * k] = 2000;
      b.Y[sel.view][t][sel.elementType][slot][2 * k + 1] = 2100;
      b.LineFlag[sel.view][t][sel.elementType][slot][2 * k] = 1;
    }
    b.CurveFlag[sel.view][t][sel.elementType][slot][0] = 1;
    b.CurveStartX[sel.view][t][sel.elementType][slot][0] = x0;
    b.ControlX[sel.view][t][sel.elementType][slot][0] = x0 + 40;
    b.ControlY[sel.view][t][sel.elementType][slot][0] = 2040;
    b.CurveEndX[sel.view][t][sel.elementType][slot][0] = x0 + 100;
    // Stands in for viewing the element: the add takes the number of entries to copy from this
    // global, so it must be counted after the points are written.
    ElementEntryCount = CountElementEntries(sel, slot);
  }
  // View 0, tracing item 1, element type 2.
  const ElementSelection sel{0, 1, 2};
};

// The figure holds 28 entries and the element 6, so the copy lands on entries 28..33 and the top
// becomes 34.
TEST_F(ElementTraceTest, AddCopiesTheElementAfterTheFigureWithItsRowOwnerMarksAndSelection) {
  DrawLines(14);  // 28 entries
  Store(sel, 1, 3, 1000);
  ASSERT_EQ(ElementEntryCount, 6);
  ASSERT_EQ(AddElementToTrace(sel, 1, false), AddOutcome::Added);
  EXPECT_EQ(FigureTop, 34);
  EXPECT_EQ(AddedElementCount, 1);
  EXPECT_EQ(ShownElementNumber, 1);
  EXPECT_FLOAT_EQ(FigureX[28], 1000);
  EXPECT_FLOAT_EQ(FigureX[29], 1100);
  // Figure entry 32 is element entry 4, the start of its third line: 1000 + 2 * 200 = 1400.
  EXPECT_FLOAT_EQ(FigureX[32], 1400);
  // Control and curve end lie one entry later on the figure.
  EXPECT_FLOAT_EQ(FigureCurveControlX[29], 1040);
  EXPECT_FLOAT_EQ(FigureCurveEndX[29], 1100);
  // Row 1 owns exactly the six copied entries; the marks of all other entries must stay 0, since
  // removal has to tell added entries from drawn ones.
  for (int e = 0; e < 120; ++e) EXPECT_EQ(AddedElements.EntryOwner[1][e], e >= 28 && e < 34 ? 1 : 0) << e;
  EXPECT_EQ(AddedElements.X[1][0], 1000);
  EXPECT_EQ(AddedElements.X[1][5], 1500);
  EXPECT_EQ(AddedElements.ControlX[1][0], 1040);
  EXPECT_EQ(AddedElements.CurveFlag[1][0], 1);
  // Position e + 1 from entry e, position e from entry e - 1.
  EXPECT_FLOAT_EQ(LineSelection.X[29], 1000);
  EXPECT_FLOAT_EQ(LineSelection.ControlX[29], 1040);
  // Position 28 takes entry 27, the last drawn point before the element, and position 34 takes
  // entry 33, the element's last point at 1000 + 400 + 100 = 1500.
  EXPECT_FLOAT_EQ(LineSelection.X[28], FigureX[27]);
  EXPECT_FLOAT_EQ(LineSelection.X[34], 1500);
}

// Mirroring maps X to 6600 - X, twice the axis at 3300: 1000 becomes 5600 and 5000 becomes 1600.
TEST_F(ElementTraceTest, SymMirrorsAboutTheAxisWithoutRaisingTheShownNumber) {
  for (int x0 : {1000, 5000}) {  // left and right of X = 3300
    // Clears what the previous pass left, so that both passes count rows and entries from 0.
    SetUp();
    Store(sel, 1, 2, x0);
    ASSERT_EQ(AddElementToTrace(sel, 1, false), AddOutcome::Added);
    ASSERT_EQ(AddElementToTrace(sel, 1, true), AddOutcome::Added);
    EXPECT_EQ(AddedElementCount, 2);
    EXPECT_EQ(ShownElementNumber, 1);
    EXPECT_EQ(FigureTop, 8);
    EXPECT_EQ(AddedElements.X[2][0], 6600 - x0);
    EXPECT_EQ(AddedElements.X[2][3], 6600 - (x0 + 300));
    EXPECT_EQ(AddedElements.Y[2][0], 2000);  // Y stays
    EXPECT_EQ(AddedElements.CurveStartX[2][0], 6600 - x0);
    EXPECT_EQ(AddedElements.ControlX[2][0], 6600 - (x0 + 40));
    EXPECT_EQ(AddedElements.CurveEndX[2][0], 6600 - (x0 + 100));
    // Zero control points are mirrored too.
    EXPECT_EQ(AddedElements.ControlX[2][2], 6600);
    // The plain copy fills entries 0..3, so the mirrored one starts at entry 4.
    EXPECT_FLOAT_EQ(FigureX[4], float(6600 - x0));
    // Both copies go with "Tout retirer".
    EXPECT_EQ(RemoveAddedElements(), 8);
    EXPECT_EQ(FigureTop, 0);
    EXPECT_FLOAT_EQ(FigureX[0], 0);
  }
}

// An entry count of 0 is no refusal: a row is used up while the figure keeps its 4 entries.
TEST_F(ElementTraceTest, AddWithNothingViewedAddsAnEmptyRow) {
  DrawLines(2);
  ElementEntryCount = 0;
  EXPECT_EQ(AddElementToTrace(sel, 1, false), AddOutcome::Added);
  EXPECT_EQ(AddedElementCount, 1);
  EXPECT_EQ(FigureTop, 4);
}

TEST_F(ElementTraceTest, RefusesWhatDoesNotFitAndAThirtiethElement) {
  Store(sel, 1, 3, 1000);
  FigureTop = 115;  // 115 + 6 > 120
  EXPECT_EQ(AddElementToTrace(sel, 1, false), AddOutcome::DoesNotFit);
  EXPECT_EQ(AddedElementCount, 0);
  EXPECT_EQ(FigureTop, 115);
  // 114 + 6 = 120 is still accepted, so the limit is inclusive.
  FigureTop = 114;  // exactly fits
  EXPECT_EQ(AddElementToTrace(sel, 1, false), AddOutcome::Added);
  EXPECT_EQ(FigureTop, 120);

  SetUp();
  // With empty elements the figure never fills, so only the limit of 29 rows can cause the
  // refusal.
  ElementEntryCount = 0;
  for (int i = 0; i < MaxAddedElements; ++i) ASSERT_EQ(AddElementToTrace(sel, 1, false), AddOutcome::Added);
  EXPECT_EQ(AddElementToTrace(sel, 1, true), AddOutcome::TooMany);
  EXPECT_EQ(AddedElementCount, 29);
}

// The selection takes position e from entry e - 1, which for an element starting at entry 0 would
// be entry -1; position 0 must stay 0 instead.
TEST_F(ElementTraceTest, AnElementAtEntryZeroReadsNothingBeforeIt) {
  Store(sel, 1, 1, 1000);
  ASSERT_EQ(AddElementToTrace(sel, 1, false), AddOutcome::Added);
  EXPECT_FLOAT_EQ(LineSelection.X[0], 0);
  EXPECT_FLOAT_EQ(LineSelection.X[1], 1000);
}

// Removing entries 28..33 moves the later lines from 34..37 down to 28..31, and the top goes from
// 38 to 32.
TEST_F(ElementTraceTest, RemovingClosesTheGapsAndKeepsLaterLines) {
  DrawLines(14);  // entries 0..27
  Store(sel, 1, 3, 1000);
  ASSERT_EQ(AddElementToTrace(sel, 1, false), AddOutcome::Added);  // 28..33
  DrawLines(2, 4000);                                              // 34..37
  ASSERT_EQ(FigureTop, 38);
  EXPECT_EQ(RemoveAddedElements(), 6);
  EXPECT_EQ(FigureTop, 32);
  EXPECT_FLOAT_EQ(FigureX[27], 550 + 1300);
  EXPECT_FLOAT_EQ(FigureX[28], 4000);
  EXPECT_FLOAT_EQ(FigureX[31], 4150);
  EXPECT_FLOAT_EQ(FigureLineFlag[31], 1);
  // The entries freed at the end are zeroed, so no copy of the moved lines is left above the new
  // top.
  for (int e = 32; e < 120; ++e) EXPECT_FLOAT_EQ(FigureX[e], 0) << e;
  EXPECT_EQ(AddedElementCount, 0);
  EXPECT_EQ(ShownElementNumber, 0);
  EXPECT_EQ(AddedElements.X[1][0], 0);
  for (int e = 0; e < 120; ++e) EXPECT_EQ(AddedElements.EntryOwner[1][e], 0);
}

TEST_F(ElementTraceTest, BrowserWrapsAndSelectsTheRowsLines) {
  // No rows gives position 1, a position past the count gives 1, and 0 gives the last row. Only 0
  // is tried as the step back to the end: -4 with three rows gives 1.
  const struct { int position, count, expected; } cases[] = {
      {1, 0, 1}, {5, 0, 1}, {3, 2, 1}, {0, 2, 2}, {2, 2, 2}, {1, 3, 1}, {-4, 3, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapAddedPosition(c.position, c.count), c.expected) << c.position << c.count;

  DrawLines(2);
  Store(sel, 1, 1, 1000);
  ASSERT_EQ(AddElementToTrace(sel, 1, false), AddOutcome::Added);  // 4..5
  Store(sel, 2, 2, 3000);
  ASSERT_EQ(AddElementToTrace(sel, 2, false), AddOutcome::Added);  // 6..9
  // Row 2 owns entries 6..9, so its selection covers positions 7..10, the last at 3000 + 200 + 100
  // = 3300. Position 5, which belongs to row 1, is cleared, as each selection replaces the one
  // before.
  SelectAddedElement(2);
  EXPECT_FLOAT_EQ(LineSelection.X[5], 0);
  EXPECT_FLOAT_EQ(LineSelection.X[7], 3000);
  EXPECT_FLOAT_EQ(LineSelection.X[10], 3300);
  EXPECT_EQ(LineSelection.LineFlag[7], 1);
  SelectAddedElement(1);
  EXPECT_FLOAT_EQ(LineSelection.X[5], 1000);
  EXPECT_FLOAT_EQ(LineSelection.X[7], 0);
  SelectAddedElement(40);  // no such row: nothing selected
  EXPECT_FLOAT_EQ(LineSelection.X[5], 0);
}

}  // namespace
