/*
 * Checks which integers IsToolCode accepts, and that TakeTraceState and GiveBackTraceState carry
 * the trace globals through a TTraceState and back. The record tests set the globals, take a copy,
 * overwrite the globals and restore them from the copy. The globals outlive a single test, so each
 * record test starts from a reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "canvas_fixture.h"

using namespace talven;

namespace {

TEST(ToolCodes, OnlyTheListedCodesAreToolCodes) {
  const int codes[] = {1, 7, 8, 9, 10, 24, 25, 26, 35, 37, 38, 42, 50, 60, 62, 63, 71, 86, 87, 100, 112, 113};
  int found = 0;
  for (int v = 0; v < 256; ++v) {
    const bool listed = std::find(std::begin(codes), std::end(codes), v) != std::end(codes);
    EXPECT_EQ(IsToolCode(v), listed) << v;
    // Adds 0 or 1, so the final 22 also guards the table: a duplicated entry would leave the count
    // at 21.
    found += listed;
  }
  EXPECT_EQ(found, 22);
  // The guide-drag values never equal a tool code.
  EXPECT_FALSE(IsToolCode(0));
  EXPECT_FALSE(IsToolCode(2));
  EXPECT_FALSE(IsToolCode(3));
}

TEST(TraceStateRecord, TakeAndGiveBackKeepEveryFieldInOrder) {
  canvastest::ResetTestState();
  ChosenLine = 11;
  HoverHitReady = 1;
  FirstChosenLine = 13;
  LineChosen = 1;
  FigureTop = 14;
  StrokeStarted = 1;
  TraceStateReserved = 0;
  PointHit = 1;
  ToolStartedFlag = 1;
  SelectionArmed = 1.0f;
  LineHitFlag = 1.0f;

  TTraceState saved{};
  TakeTraceState(saved);
  // Reading the record as 32-bit integers pins its field order and shows that the two float flags
  // are stored as integer 1, not as the bits of 1.0f.
  const std::int32_t* raw = reinterpret_cast<const std::int32_t*>(&saved);
  const std::int32_t expected[11] = {11, 1, 13, 1, 14, 1, 0, 1, 1, 1, 1};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(raw[i], expected[i]) << "field " << i;

  ChosenLine = HoverHitReady = FirstChosenLine = LineChosen = 0;
  FigureTop = StrokeStarted = PointHit = ToolStartedFlag = 0;
  SelectionArmed = LineHitFlag = 0.0f;
  GiveBackTraceState(saved);
  EXPECT_EQ(ChosenLine, 11);
  EXPECT_EQ(FirstChosenLine, 13);
  EXPECT_EQ(FigureTop, 14);
  EXPECT_EQ(PointHit, 1);
  EXPECT_EQ(SelectionArmed, 1.0f);
  EXPECT_EQ(LineHitFlag, 1.0f);
  canvastest::ResetTestState();
}

TEST(TraceStateRecord, ArmedFlagsOffGiveBackZero) {
  canvastest::ResetTestState();
  SelectionArmed = 0.0f;
  LineHitFlag = 0.0f;
  TTraceState saved{};
  TakeTraceState(saved);
  // Set to the opposite value, so the zeros below must come from the record.
  SelectionArmed = LineHitFlag = 1.0f;
  GiveBackTraceState(saved);
  EXPECT_EQ(SelectionArmed, 0.0f);
  EXPECT_EQ(LineHitFlag, 0.0f);
}

}  // namespace
