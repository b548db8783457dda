// Line lengths and the all-lengths display.
#include <gtest/gtest.h>

#include <cmath>

#include "canvas/line_lengths.h"
#include "canvas_fixture.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "program/state_reset.h"
#include "texts/texts_state.h"

namespace {

using namespace talven;
using canvastest::SetLine;

class LineLengthsTest : public canvastest::CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    ResetTextsState(StateReset::Start);
  }
};

// One line with the two forms of its length: the stored float and the label text, which has a
// decimal comma and drops the decimals of a zero.
struct LengthCase {
  float x0, y0, x1, y1;
  int pixelsPerCm;
  float stored;      // FigureLineLength[1] after the computation
  const char* text;  // the text of the rounded length
};

TEST_F(LineLengthsTest, LengthsAreTruncatedThenRoundedToTwoDecimals) {
  // Each row can be worked by hand: (0, 0) to (300, 400) is 500 units, and 500 / 60 = 8.333,
  // stored as 8.33. The first row tells truncation apart from plain rounding, as 100 / 78 gives
  // 1.28 but 100.9 / 78 would give 1.29.
  const LengthCase cases[] = {
      {0, 0, 100.9f, 0.9f, 78, 1.28f, "1,28"},       // differences truncated to (100, 0)
      {100, 100, 300, 100, 78, 2.56f, "2,56"},
      {300, 100, 100, 100, 78, 2.56f, "2,56"},        // direction does not matter
      {0, 0, 300, 400, 60, 8.33f, "8,33"},
      {50, 50, 50, 50, 78, 0.0f, "0"},                // coincident points
      // A pixels-per-cm value no list item gives is read as 78: never a
      // division by zero, never a negative length.
      {100, 100, 300, 100, 0, 2.56f, "2,56"},
      {100, 100, 300, 100, -4, 2.56f, "2,56"},
      {100, 100, 300, 100, 500, 2.56f, "2,56"},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1 << " ppc "
                                    << c.pixelsPerCm);
    ClearFigure();
    SetLine(0, c.x0, c.y0, c.x1, c.y1);
    // FigureTop counts entries and not lines, so one line needs 2.
    FigureTop = 2;
    PixelsPerCm = c.pixelsPerCm;
    const LineLengthsResult r = ComputeFigureLineLengths(&image1);
    EXPECT_FLOAT_EQ(FigureLineLength[1], c.stored);
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(r.sLabel16.has_value());
    EXPECT_EQ(*r.sLabel16, QString::fromUtf8(c.text));
    EXPECT_EQ(FigureLineLength[0], 0.0f) << "the start entry is not written";
  }
}

// A line typed far out of range (trillions of model units) is measured
// like any other: its squared differences no longer overflow.
TEST_F(LineLengthsTest, ALineFarOutOfRangeHasItsFullLength) {
  ClearFigure();
  // A 3-4-5 triangle: the length is 1.0e13 units, about 1.28e11 cm at 78. The squares, 3.6e25 and
  // 6.4e25, are beyond a 64-bit integer.
  SetLine(0, 0.0f, 0.0f, 6.0e12f, 8.0e12f);
  FigureTop = 2;
  PixelsPerCm = 78;
  ComputeFigureLineLengths(&image1);
  // The float literals are widened instead of writing 6.0e12 as a double, since a float cannot
  // hold these values exactly and the expected length must start from the stored ones.
  const double dx = static_cast<double>(6.0e12f), dy = static_cast<double>(8.0e12f);
  EXPECT_FLOAT_EQ(FigureLineLength[1], static_cast<float>(plat::round2(std::sqrt(dx * dx + dy * dy) / 78)));
  // The expected value above goes through plat::round2 itself, so this bound checks the size
  // without that function.
  EXPECT_GT(FigureLineLength[1], 1.2e11f);
}

TEST_F(LineLengthsTest, PixelsPerCmFromTheSettingsStaysInTheList) {
  // The choice is an index into the list. The checked items fit a step of 2 from 60: 60 + 2 * 9 =
  // 78 and 60 + 2 * 15 = 90. An index outside the list gives 78.
  EXPECT_EQ(PixelsPerCmForChoice(0), 60);
  EXPECT_EQ(PixelsPerCmForChoice(9), 78);
  EXPECT_EQ(PixelsPerCmForChoice(15), 90);
  EXPECT_EQ(PixelsPerCmForChoice(16), 78);  // the empty last item
  EXPECT_EQ(PixelsPerCmForChoice(-1), 78);
  EXPECT_EQ(PixelsPerCmForChoice(123456), 78);
  // This function takes the value itself, not an index. Both ends, 60 and 90, are accepted, and 59
  // already falls back to 78.
  EXPECT_EQ(UsablePixelsPerCm(60), 60);
  EXPECT_EQ(UsablePixelsPerCm(90), 90);
  EXPECT_EQ(UsablePixelsPerCm(59), 78);
  EXPECT_EQ(UsablePixelsPerCm(0), 78);
}

TEST_F(LineLengthsTest, EachLineGetsItsOwnLengthAndTheCursorEndsPastTheTop) {
  SetLine(0, 0, 0, 156, 0);   // 2 cm
  SetLine(1, 40, 40, 40, 40);  // coincident: 0, not the first line's length
  FigureTop = 4;
  const LineLengthsResult r = ComputeFigureLineLengths(&image1);
  EXPECT_FLOAT_EQ(FigureLineLength[1], 2.0f);
  EXPECT_FLOAT_EQ(FigureLineLength[3], 0.0f);
  // The returned text is that of the last line measured, not of the first.
  EXPECT_EQ(*r.sLabel16, "0");
  // The cursor visits the odd end entries 1 and 3 and stops at 5, the first odd number above
  // FigureTop.
  EXPECT_EQ(DrawCursor, 5);
  EXPECT_DOUBLE_EQ(CurrentLineLength, 0.0);
}

TEST_F(LineLengthsTest, ADamagedCountNeverReadsPastTheFigure) {
  SetLine(59, 0, 0, 78, 0);
  FigureTop = 1000000;
  ComputeFigureLineLengths(&image1);
  EXPECT_FLOAT_EQ(FigureLineLength[119], 1.0f);
  // One step of 2 past entry 119: the pass stopped at the figure's end and not at the count of
  // 1000000.
  EXPECT_EQ(DrawCursor, 121);
  EXPECT_TRUE(DrawAllLengthLabels(image1, 1, 400).label179 == "1");
  FigureTop = -5;
  DrawCursor = 0;
  // With a negative count the cursor keeps the 0 set just before, so the pass has not even begun.
  ComputeFigureLineLengthsUnrounded(&image1);
  EXPECT_EQ(DrawCursor, 0);
  FigureTop = 0;
}

TEST_F(LineLengthsTest, EmptyFigureChangesNothing) {
  // Values that a pass would overwrite are planted in the pen, the length array and the cursor.
  // All of them must survive when FigureTop is 0.
  image1.pen().color = plat::clRed;
  image1.pen().width = 7;
  FigureLineLength[1] = 9.5f;
  DrawCursor = 42;
  const LineLengthsResult r = ComputeFigureLineLengths(&image1);
  EXPECT_FALSE(r.sLabel16.has_value());
  EXPECT_EQ(image1.pen().color, plat::clRed);
  EXPECT_EQ(image1.pen().width, 7);
  EXPECT_EQ(FigureLineLength[1], 9.5f);
  EXPECT_EQ(DrawCursor, 42);
}

TEST_F(LineLengthsTest, DanglingStartEntryIsMeasuredOnlyByTheRoundedPass) {
  SetLine(0, 0, 0, 156, 0);
  // Entry 2 is a start without a counted end, because FigureTop = 3 covers entries 0 to 2 only.
  FigureX[2] = 0, FigureY[2] = 0;
  FigureX[3] = 78, FigureY[3] = 0;  // stale end past the top
  FigureTop = 3;
  ComputeFigureLineLengths(&image1);
  // The rounded pass still accepts end entry 3 when FigureTop is 3, and reads the stale end: 78 /
  // 78 = 1.
  EXPECT_FLOAT_EQ(FigureLineLength[3], 1.0f);
  EXPECT_EQ(DrawCursor, 5);

  // Clears the 1.0 left by the rounded pass; otherwise the check below could not tell which pass
  // wrote it.
  FigureLineLength[3] = 0;
  FigureX[1] = 100;  // unrounded: 100 / 78
  ComputeFigureLineLengthsUnrounded(&image1);
  // 100 / 78 = 1.28205 is kept whole here, where the rounded pass would store 1.28.
  EXPECT_FLOAT_EQ(FigureLineLength[1], static_cast<float>(100.0 / 78.0));
  EXPECT_EQ(FigureLineLength[3], 0.0f) << "complete pairs only";
  EXPECT_EQ(DrawCursor, 3);
}

TEST_F(LineLengthsTest, AllLengthsToggleShowsLabelsAndSwitchesBackOff) {
  plat::ScriptedMessageService msgs;
  surfaces.zoom = 10;
  SetLine(0, 100, 100, 300, 100);
  FigureTop = 2;
  // The three other displays are switched on first, so that the toggle has something to clear.
  LengthsShown = DimensionsShown = LineMaskShown = 1;
  Repaint();

  const AllLengthsToggleResult on = ToggleAllLengths(surfaces, 400);
  EXPECT_TRUE(on.switchedOn);
  EXPECT_EQ(AllLengthsShown, 1);
  EXPECT_EQ(LengthsShown + DimensionsShown + LineMaskShown, 0);
  ASSERT_TRUE(on.label179 && on.sLabel16);
  EXPECT_EQ(*on.label179, "2,56");
  EXPECT_EQ(*on.sLabel16, "Long = 2,56");
  EXPECT_EQ(on.infoColour, plat::clFuchsia);
  EXPECT_TRUE(on.info.startsWith(QString::fromUtf8("En mode affichage des longueurs")));
  // The silver dimension line 20 pixels above the rightward line.
  EXPECT_TRUE(Near(image1, 200, 80, plat::clSilver));

  // The same call switches the display off, since the toggle goes by AllLengthsShown, which the
  // first call left at 1.
  const AllLengthsToggleResult off = ToggleAllLengths(surfaces, 400);
  EXPECT_FALSE(off.switchedOn);
  EXPECT_EQ(AllLengthsShown, 0);
  EXPECT_EQ(off.info, QString::fromUtf8("Les fonctions de tracé sont à nouveau accessibles."));
  EXPECT_EQ(off.infoColour, plat::clNone);
  EXPECT_FALSE(Near(image1, 200, 80, plat::clSilver)) << "the redraw drops the labels";

  LanguageIndex = 1;
  // The third toggle switches on again, hence the English text of the "on" message.
  EXPECT_EQ(ToggleAllLengths(surfaces, 400).info,
            "In length display mode, some plotting functions are deactivated. Cancel the display of measurements "
            "to access the deactivated functions again.");
  // The language is shared state, so it goes back to the value the French checks above rely on.
  LanguageIndex = 0;
}

struct LabelCase {
  const char* what;
  float xa, ya, xb, yb;
  int bustImageWidth;
  int silverX, silverY;  // middle of the expected dimension line, zoom 10
};

// The expected point is the middle of the line moved by 20 pixels on one or both axes. Rightward,
// the middle (200, 100) gives (200, 80); leftward it gives (200, 120). The two down-right rows use
// the same line and differ only in the bust image width, which moves X from 180 to 220.
TEST_F(LineLengthsTest, DimensionLineSitsBesideTheLineByDirection) {
  const LabelCase cases[] = {
      {"rightward", 100, 100, 300, 100, 400, 200, 80},
      {"leftward", 300, 100, 100, 100, 400, 200, 120},
      {"down-right left of the bust axis", 100, 100, 300, 300, 400, 180, 180},
      {"down-right right of the bust axis", 100, 100, 300, 300, 40, 220, 180},
      {"down-left", 300, 100, 100, 300, 400, 220, 220},
      {"vertical downward", 200, 100, 200, 300, 400, 220, 200},
      {"vertical upward", 200, 300, 200, 100, 400, 220, 200},
      {"up-left", 300, 300, 100, 100, 400, 180, 200},
      {"up-right", 100, 300, 300, 100, 400, 180, 180},
  };
  surfaces.zoom = 10;
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.what);
    ClearFigure();
    // Drops the previous case's drawing, so that a silver pixel can only come from this one.
    image1.release();
    SetLine(0, c.xa, c.ya, c.xb, c.yb);
    FigureTop = 2;
    ComputeFigureLineLengths(&image1);
    const LengthLabels labels = DrawAllLengthLabels(image1, 10, c.bustImageWidth);
    EXPECT_FALSE(labels.label179.isEmpty());
    EXPECT_TRUE(Near(image1, c.silverX, c.silverY, plat::clSilver));
  }
}

TEST_F(LineLengthsTest, LinesAtThePageMarginOrWithoutLengthGetNoLabel) {
  surfaces.zoom = 10;
  // The margin itself is excluded: X = 20.0 gets no label, 20.5 does.
  const struct {
    float x;
    bool labelled;
  } cases[] = {{20.0f, false}, {20.5f, true}, {10.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    ClearFigure();
    image1.release();
    SetLine(0, c.x, 100, c.x, 300);
    FigureTop = 2;
    ComputeFigureLineLengths(&image1);
    const LengthLabels labels = DrawAllLengthLabels(image1, 10, 400);
    EXPECT_EQ(!labels.label179.isEmpty(), c.labelled);
    // The canvas was released above, so an unallocated one shows that nothing at all was drawn.
    EXPECT_EQ(image1.isAllocated(), c.labelled);
  }
  ClearFigure();
  // This point lies well inside the margin, so the label is missing for want of a length and not
  // because of its position.
  SetLine(0, 100, 100, 100, 100);
  FigureTop = 2;
  EXPECT_TRUE(DrawAllLengthLabels(image1, 10, 400).label179.isEmpty());
}

}  // namespace
