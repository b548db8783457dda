// The element bank without a window: slots in use, counts, the packing of
// figure entries into stored integers and back, the trace copy, and the
// store, change, write-back and delete actions with their refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "canvas/figure_model.h"
#include "bust/moulded_mode.h"
#include "canvas/trace_state.h"
#include "editing/figure_snapshots_state.h"
#include "elements/element_bank.h"
#include "elements/elements_state.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "program/state_reset.h"

using namespace talven;

namespace {

class ElementBankTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState(StateReset::Start);
    std::memset(&Figure, 0, sizeof Figure);
    FigureTop = 0;
  }
  // A straight line appended to the figure.
  static void AddLine(float x1, float y1, float x2, float y2) {
    FigureX[FigureTop] = x1;
    FigureY[FigureTop] = y1;
    FigureLineFlag[FigureTop] = 1;
    FigureX[FigureTop + 1] = x2;
    FigureY[FigureTop + 1] = y2;
    FigureLineFlag[FigureTop + 1] = 1;
    FigureTop += 2;
  }
  // A stored element of `lines` lines in the slot.
  static void FillSlot(const ElementSelection& sel, int slot, int lines, int mark = 100) {
    const int t = TracingTypeSlot(sel.tracingItem);
    for (int k = 0; k < lines; ++k) {
      ElementBank.X[sel.view][t][sel.elementType][slot][2 * k] = mark + k;
      ElementBank.X[sel.view][t][sel.elementType][slot][2 * k + 1] = mark + k + 1;
      ElementBank.Y[sel.view][t][sel.elementType][slot][2 * k] = 50;
      ElementBank.LineFlag[sel.view][t][sel.elementType][slot][2 * k] = 1;
    }
  }
  static std::vector<char> BankBytes() {
    const char* p = reinterpret_cast<const char*>(&ElementBank);
    return {p, p + sizeof ElementBank};
  }
};

TEST_F(ElementBankTest, BankValuesLieWhereTheFileKeepsThem) {
  const char* base = reinterpret_cast<const char*>(&ElementBank);
  EXPECT_EQ(reinterpret_cast<const char*>(&ElementBank.CurveEndY) - base, 9 * 1485000);
  EXPECT_EQ(reinterpret_cast<const char*>(&ElementBank.ControlX[2][3][4][5][6]) -
                reinterpret_cast<const char*>(&ElementBank.ControlX),
            297000 * 2 + 59400 * 3 + 11880 * 4 + 120 * 5 + 4 * 6);
}

TEST_F(ElementBankTest, TracingTypesFromTheFifthShareTheOthersSlot) {
  const int cases[][2] = {{0, 0}, {3, 3}, {4, 4}, {8, 4}, {11, 4}, {-1, 4}};
  for (const auto& c : cases) EXPECT_EQ(TracingTypeSlot(c[0]), c[1]) << c[0];
  // "Pantalon long" (4) and "Robe cintré" (11) see the same elements.
  FillSlot({0, 4, 2}, 1, 1);
  EXPECT_EQ(CountSelectionElements({0, 4, 2}), 1);
  EXPECT_EQ(CountSelectionElements({0, 11, 2}), 1);
  EXPECT_EQ(CountSelectionElements({0, 3, 2}), 0);
}

TEST_F(ElementBankTest, SlotsInUseByXOfEntryOne) {
  FillSlot({1, 0, 0}, 1, 2);
  FillSlot({1, 0, 0}, 0, 1);  // a file filled slot 0: it counts
  FillSlot({1, 0, 2}, 3, 1);
  ElementBank.X[1][0][2][4][0] = 500;  // entry 1 empty: not in use
  ElementBank.X[1][0][4][5][1] = -3;   // not above 0
  EXPECT_EQ(CountSelectionElements({1, 0, 0}), 2);
  EXPECT_EQ(BankElementCount, 2);
  CountElementTypes({1, 0, 3});
  EXPECT_EQ((std::vector<int>(ElementTypeCounts, ElementTypeCounts + 5)), (std::vector<int>{2, 0, 1, 0, 0}));
  EXPECT_EQ(ElementTypeCountSum(), 3);
  // Entries counted by their odd entries only, up to the first lines.
  EXPECT_EQ(CountElementEntries({1, 0, 0}, 1), 4);
  ElementBank.X[1][0][0][1][7] = 9;  // a line after a gap counts as well
  EXPECT_EQ(CountElementEntries({1, 0, 0}, 1), 6);
}

TEST_F(ElementBankTest, PackingTruncatesTowardZeroAndMovesCurveDataToTheStartEntry) {
  FigureTop = 10;
  BaseTraceTop = 10;
  FigureX[10] = 812.75f;
  FigureY[10] = -2.9f;
  FigureX[11] = 900.5f;
  FigureY[11] = 40;
  FigureLineFlag[10] = FigureLineFlag[11] = 1;
  FigureCurveFlag[10] = 1;
  FigureCurveStartX[10] = 812.75f;
  FigureCurveControlX[11] = 1200;
  FigureCurveControlY[11] = 1800;
  FigureCurveEndX[11] = 900.5f;
  FigureTop = 12;
  const ElementSelection sel{0, 1, 2};
  PackElementEntries(sel, 1);
  EXPECT_EQ(ElementBank.X[0][1][2][1][0], 812);
  EXPECT_EQ(ElementBank.Y[0][1][2][1][0], -2);
  EXPECT_EQ(ElementBank.CurveStartX[0][1][2][1][0], 812);
  EXPECT_EQ(ElementBank.ControlX[0][1][2][1][0], 1200);
  EXPECT_EQ(ElementBank.ControlY[0][1][2][1][0], 1800);
  EXPECT_EQ(ElementBank.CurveEndX[0][1][2][1][0], 900);
  EXPECT_EQ(ElementBank.CurveFlag[0][1][2][1][0], 1);
  // Back onto the figure: the same relative places, as whole numbers.
  std::memset(&Figure, 0, sizeof Figure);
  FigureTop = 30;
  UnpackElementEntries(sel, 1, 2);
  EXPECT_EQ(FigureX[30], 812.0f);
  EXPECT_EQ(FigureY[30], -2.0f);
  EXPECT_EQ(FigureCurveControlX[31], 1200.0f);
  EXPECT_EQ(FigureCurveEndX[31], 900.0f);
  EXPECT_EQ(FigureTop, 30) << "left to the caller";
}

TEST_F(ElementBankTest, PackingAndUnpackingStayInsideTheFigure) {
  // A full figure: the entry after the last reads as 0, nothing is written past 119.
  FigureTop = 120;
  BaseTraceTop = 118;
  FigureX[118] = 10;
  FigureX[119] = 20;
  FigureCurveControlX[119] = 77;
  PackElementEntries({0, 0, 0}, 1);
  EXPECT_EQ(ElementBank.ControlX[0][0][0][1][0], 77);
  EXPECT_EQ(ElementBank.ControlX[0][0][0][1][1], 0);
  FillSlot({0, 0, 1}, 1, 2);
  ElementBank.ControlX[0][0][1][1][1] = 55;
  FigureTop = 119;
  const float guard = FigureLineLength[0];
  UnpackElementEntries({0, 0, 1}, 1, 4);
  EXPECT_EQ(FigureX[119], 100.0f);
  EXPECT_EQ(FigureLineLength[0], guard);
}

TEST_F(ElementBankTest, TraceCopyLeavesOutCurveFlagAndControlPoint) {
  AddLine(10, 20, 30, 40);
  FigureCurveFlag[1] = 1;
  FigureCurveControlX[1] = 99;
  FigureCurveEndX[1] = 31;
  ShownElementNumber = 3;
  TakeTraceCopy();
  EXPECT_EQ(ElementTraceCopyTop, 2);
  AddLine(1, 2, 3, 4);
  FigureX[0] = 0;
  FigureCurveFlag[1] = 0;
  FigureCurveControlX[1] = 5;
  FigureCurveEndX[1] = 0;
  AddedElementCount = 7;
  GiveTraceCopyBack();
  EXPECT_EQ(FigureTop, 2);
  EXPECT_EQ(FigureX[0], 10.0f);
  EXPECT_EQ(FigureCurveEndX[1], 31.0f);
  EXPECT_EQ(FigureCurveFlag[1], 0.0f) << "not in the copy";
  EXPECT_EQ(FigureCurveControlX[1], 5.0f) << "not in the copy";
  EXPECT_EQ(AddedElementCount, 3);
}

// Element work on a moulded trace takes and gives back its own copy; the
// trace kept before moulding, and its count, come back untouched.
TEST_F(ElementBankTest, ElementCopyOnAMouldedTraceLeavesTheTraceBeforeMouldingAlone) {
  AddLine(10, 20, 30, 40);
  KeepTraceBeforeMoulding(std::nullopt);
  // The moulded figure, longer, with an element started on it.
  FigureX[0] = 500;
  AddLine(50, 60, 70, 80);
  ASSERT_EQ(FigureTop, 4);
  TakeTraceCopy();
  AddLine(1, 2, 3, 4);
  FigureX[0] = 600;
  GiveTraceCopyBack();
  EXPECT_EQ(FigureTop, 4);
  EXPECT_EQ(FigureX[0], 500.0f);
  // The return from the moulding.
  GiveBackTraceBeforeMoulding(std::nullopt);
  EXPECT_EQ(FigureTop, 2);
  EXPECT_EQ(FigureX[0], 10.0f);
  EXPECT_EQ(FigureX[2], 0.0f) << "no line of the moulded figure";
}

TEST_F(ElementBankTest, NewRaisesTheFigureTo28AndStoreTakesTheNextSlot) {
  for (int i = 0; i < 10; ++i) AddLine(100 + i, 100, 110 + i, 200);
  StartNewElement();
  EXPECT_EQ(FigureTop, 28);
  EXPECT_EQ(BaseTraceTop, 28);
  EXPECT_EQ(ElementColouring, 1);
  AddLine(300, 300, 400, 300);
  AddLine(400, 300, 400, 400);
  const ElementSelection sel{0, 0, 2};
  int slot = -1;
  EXPECT_EQ(StoreDrawnElement(sel, &slot), StoreOutcome::Stored);
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(ElementColouring, 0);
  EXPECT_EQ(ElementBank.X[0][0][2][1][0], 300);
  EXPECT_EQ(ElementBank.Y[0][0][2][1][3], 400);
  EXPECT_EQ(CountElementEntries(sel, 1), 4);
  EXPECT_EQ(StoreDrawnElement(sel, &slot), StoreOutcome::Stored);
  EXPECT_EQ(slot, 2);
}

TEST_F(ElementBankTest, StoreRefusals) {
  const ElementSelection sel{0, 0, 0};
  BaseTraceTop = FigureTop = 28;
  EXPECT_EQ(StoreDrawnElement(sel, nullptr), StoreOutcome::NothingDrawn);
  // Sixteen lines do not fit in a slot: nothing of the bank changes.
  for (int i = 0; i < 16; ++i) AddLine(10 + i, 10, 20 + i, 20);
  const std::vector<char> before = BankBytes();
  EXPECT_EQ(StoreDrawnElement(sel, nullptr), StoreOutcome::TooLong);
  EXPECT_TRUE(BankBytes() == before);
  // 98 stored elements: the limit.
  for (int s = 1; s <= 98; ++s) FillSlot(sel, s, 1);
  FigureTop = 30;
  EXPECT_EQ(StoreDrawnElement(sel, nullptr), StoreOutcome::LimitReached);
  EXPECT_TRUE(BankLimitReached());
}

TEST_F(ElementBankTest, ChangeAndWriteBackClearTheRemovedLines) {
  const ElementSelection sel{2, 4, 3};
  FillSlot(sel, 1, 3);
  AddLine(1, 1, 2, 2);
  ASSERT_EQ(StartChangingElement(sel, 1), StoreOutcome::Stored);
  EXPECT_EQ(BaseTraceTop, 2);
  EXPECT_EQ(FigureTop, 8);
  EXPECT_EQ(FigureX[3], 101.0f);
  EXPECT_EQ(ElementColouring, 1);
  EXPECT_EQ(ElementTraceCopyTop, 2);
  FigureTop = 4;  // the last two lines removed
  ASSERT_EQ(SaveChangedElement(sel, 1), StoreOutcome::Stored);
  EXPECT_EQ(CountElementEntries(sel, 1), 2);
  EXPECT_EQ(ElementBank.X[2][4][3][1][2], 0);
  EXPECT_EQ(ElementBank.LineFlag[2][4][3][1][4], 0);
  // More than 15 lines are refused and the slot is kept.
  FigureTop = 2 + 32;
  EXPECT_EQ(SaveChangedElement(sel, 1), StoreOutcome::TooLong);
  EXPECT_EQ(CountElementEntries(sel, 1), 2);
}

TEST_F(ElementBankTest, ChangeRefusals) {
  const ElementSelection sel{0, 0, 0};
  FillSlot(sel, 1, 15);
  FillSlot(sel, 0, 1);
  FigureTop = 100;
  EXPECT_EQ(StartChangingElement(sel, 1), StoreOutcome::DoesNotFit);
  EXPECT_EQ(FigureTop, 100);
  EXPECT_EQ(ElementColouring, 0);
  FigureTop = 90;
  EXPECT_EQ(StartChangingElement(sel, 1), StoreOutcome::Stored);
  EXPECT_EQ(FigureTop, 120);
  for (int slot : {0, 99, -1}) {
    EXPECT_EQ(StartChangingElement(sel, slot), StoreOutcome::NoSlot) << slot;
    EXPECT_EQ(SaveChangedElement(sel, slot), StoreOutcome::NoSlot) << slot;
    EXPECT_FALSE(DeleteBankElement(sel, slot)) << slot;
  }
}

TEST_F(ElementBankTest, DeleteMovesTheLaterElementsDown) {
  const ElementSelection sel{1, 2, 4};
  for (int s = 1; s <= 5; ++s) FillSlot(sel, s, 1, 100 * s);
  FillSlot({1, 2, 3}, 6, 1);  // another element type is left alone
  ASSERT_TRUE(DeleteBankElement(sel, 3));
  EXPECT_EQ(CountSelectionElements(sel), 4);
  EXPECT_EQ(ElementBank.X[1][2][4][3][0], 400);
  EXPECT_EQ(ElementBank.X[1][2][4][4][0], 500);
  for (int j = 0; j < 30; ++j) EXPECT_EQ(ElementBank.X[1][2][4][5][j], 0) << j;
  EXPECT_EQ(ElementBank.X[1][2][3][6][0], 100);
}

TEST_F(ElementBankTest, PreviewAndEchoMappings) {
  const ElementSelection sel{0, 0, 0};
  // One line from (1500, 1500) to (2250, 1500): preview (28, 50)-(78, 50).
  ElementBank.X[0][0][0][1][0] = 1500;
  ElementBank.Y[0][0][0][1][0] = 1500;
  ElementBank.X[0][0][0][1][1] = 2250;
  ElementBank.Y[0][0][0][1][1] = 1500;
  ElementBank.LineFlag[0][0][0][1][0] = 1;
  plat::Canvas preview(300, 410);
  plat::Canvas drawing(800, 800);
  for (plat::Canvas* c : {&preview, &drawing}) {
    c->brush().color = plat::clWhite;
    c->fillRect(0, 0, c->width(), c->height());
  }
  DrawPreviewAxis(preview);
  EXPECT_EQ(preview.pixel(150, 15), plat::clFuchsia);
  EXPECT_EQ(preview.pixel(150, 24), plat::clFuchsia);
  EXPECT_EQ(preview.pixel(150, 26), plat::clWhite);
  EXPECT_EQ(preview.pixel(150, 300), plat::clFuchsia);
  EXPECT_EQ(preview.pen().color, plat::clNone);
  EXPECT_EQ(DrawBankElement(sel, 1, preview, &drawing, 3), 2);
  EXPECT_EQ(preview.pixel(50, 50), plat::clBlack);
  // Echo at zoom 3: ((1500 div 10) x 3, ...) = (450, 450) .. (675, 450).
  EXPECT_NE(drawing.pixel(500, 450), plat::clWhite);
  EXPECT_EQ(drawing.pixel(500, 470), plat::clWhite);
}

}  // namespace
