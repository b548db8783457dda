// Shaping the drawing without a window: the length-entry check, the line
// list and its names, the new length of one line or of the whole drawing,
// the height and width change between two points and the enlargement.
#include <gtest/gtest.h>

#include <cmath>

#include "blocks/proportional_snapshot.h"
#include "canvas/figure_model.h"
#include "canvas/mouse_state.h"
#include "canvas/trace_state.h"
#include "editing/editing_state.h"
#include "editing/figure_snapshots_state.h"
#include "editing/shaping.h"
#include "plans/plan_lines.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "program/program_state.h"
#include "program/state_reset.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

// Checks the shaping functions on the global figure arrays. A typed length is checked, read as a
// number and divided by the current length; the resulting factor then drives the change of one
// line, of the whole figure or of the measures following a point. Enlargement works instead from a
// base copied beforehand, so that copy must exist first. Line i takes entries 2i and 2i + 1, and
// its length is stored at the second of them.
class ShapingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState(StateReset::Start);
    PixelsPerCm = 78;
  }
  void TearDown() override {
    LanguageIndex = 0;
    ResetAllState(StateReset::Start);
  }
  // Every entry of the figure at a distinct place.
  static void FillAll120() {
    // Each array gets its own offset, so a mix-up of arrays or entries shows: entry 3 has X 13, Y
    // 26 and curve control X 4.
    for (int i = 0; i < FigureCapacity; ++i) {
      FigureX[i] = 10.0f + i;
      FigureY[i] = 20.0f + 2 * i;
      FigureCurveControlX[i] = 1.0f + i;
      FigureCurveControlY[i] = 2.0f + i;
      FigureCurveEndX[i] = 3.0f + i;
      FigureCurveEndY[i] = 4.0f + i;
      FigureCurveStartX[i] = 5.0f + i;
      FigureCurveStartY[i] = 6.0f + i;
      // Marks the entry as straight. With 0 the change of a single line would take it for a curve
      // and not move its points.
      FigureLineFlag[i] = 1.0f;
    }
    FigureTop = FigureCapacity;
  }
  plat::ScriptedMessageService msgs;
};

TEST_F(ShapingTest, LengthEntryCheck) {
  const char* kMessageFr =
      "La longeur contient un ou plusieurs caractère Alphanumérique! Veuillez saisir que des chiffres.";
  struct Case {
    const char* text;
    // 0 for accepted, 1 for refused; it also serves as the number of messages expected.
    int result;
  };
  // "1,2,3" is accepted although it is no number, and the empty text is refused with a message.
  // "+12" is refused here, while the entries of the retouch panel take a plus sign. "16777217" is
  // 2^24 + 1, which a float cannot hold exactly.
  for (const Case& c : {Case{"12", 0}, Case{"-3", 0}, Case{"12,5", 0}, Case{"1,2,3", 0}, Case{"0", 0},
                        Case{"12.5", 1}, Case{"012", 1}, Case{"+12", 1}, Case{" 12", 1}, Case{"abc", 1},
                        Case{"", 1}, Case{"16777217", 1}, Case{"123456789", 1}}) {
    msgs.clear();
    EXPECT_EQ(ValidateLengthEntry(QString::fromUtf8(c.text)), c.result) << c.text;
    ASSERT_EQ(msgs.shown().size(), std::size_t(c.result)) << c.text;
    if (c.result) {
      EXPECT_EQ(msgs.shown()[0].title, "Message de Vardelis");
      EXPECT_EQ(msgs.shown()[0].text, QString::fromUtf8(kMessageFr));
    }
  }
  // English, and a language without a text of its own, read English and refuse.
  for (int language : {1, 3}) {
    LanguageIndex = language;
    msgs.clear();
    EXPECT_EQ(ValidateLengthEntry("12a"), 1);
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.shown()[0].title, "Message from Vardelis");
    EXPECT_TRUE(msgs.shown()[0].text.startsWith("The length contains"));
  }
}

TEST_F(ShapingTest, TypedLengthsAndFactors) {
  EXPECT_DOUBLE_EQ(*ReadTypedLength("5,12"), 5.12);
  EXPECT_TRUE(msgs.shown().empty());
  // Gets through the check above but fails here, with one message and no value.
  EXPECT_FALSE(ReadTypedLength("1,2,3"));
  EXPECT_EQ(msgs.shown().size(), 1u);

  msgs.clear();
  // New length over current length, 10 / 5. A current length of 0, or a quotient too large for a
  // double as in 1e300 / 1e-300, gives no factor and one message each.
  EXPECT_FLOAT_EQ(*LengthChangeFactor(10.0, 5.0), 2.0f);
  EXPECT_FALSE(LengthChangeFactor(3.0, 0.0));
  EXPECT_FALSE(LengthChangeFactor(1e300, 1e-300));
  ASSERT_EQ(msgs.shown().size(), 2u);
  EXPECT_EQ(msgs.shown()[0].text, QString::fromUtf8("Modification impossible : la longueur actuelle est nulle ou le "
                                                    "rapport des longueurs n'est pas un nombre."));

  struct Case {
    const char* text;
    double value;
  };
  // This reader wants a point: "1,5" stops at the comma and gives 1. A text without a number gives
  // 0 and no failure.
  for (const Case& c : {Case{"2", 2.0}, Case{"1,5", 1.0}, Case{"1.5", 1.5}, Case{"abc", 0.0}, Case{"", 0.0},
                        Case{"-3", -3.0}})
    EXPECT_DOUBLE_EQ(ReadPointDecimal(c.text), c.value) << c.text;
}

TEST_F(ShapingTest, LineListBrowsingAndNames) {
  // Entry 4 has no partner, so five entries make two lines.
  FigureTop = 5;
  EXPECT_EQ(FigureLineItems(), (QStringList{"P0->P1", "P2->P3"}));
  EXPECT_EQ(FigureLineCount(), 2);
  FigureTop = 0;
  EXPECT_TRUE(FigureLineItems().isEmpty());
  FigureTop = 500;  // held within the figure
  EXPECT_EQ(FigureLineItems().size(), 60);

  // Positions count from 1: past the end goes to the first, before the start to the last, and an
  // empty list gives 0.
  EXPECT_EQ(WrapLinePosition(3, 2), 1);
  EXPECT_EQ(WrapLinePosition(0, 2), 2);
  EXPECT_EQ(WrapLinePosition(2, 2), 2);
  EXPECT_EQ(WrapLinePosition(1, 0), 0);

  FigureTop = 10;
  EXPECT_EQ(LineNameSlot(0), 2);
  EXPECT_EQ(LineNameSlot(3), 7);
  ASSERT_TRUE(NameLine(0, 0, 1, "Tour de taille"));
  ASSERT_TRUE(NameLine(0, 0, 0, "Tour de taille"));
  EXPECT_EQ(plat::getField(PlanLineNames[0][0][3]), QString::fromUtf8("Nom identifié!"));
  EXPECT_EQ(plat::getField(PlanLineNames[0][0][2]), "Tour de taille");
  EXPECT_EQ(LineName(0, 0, 0), "Tour de taille");
  NameLine(1, 2, 3, "Carrure");
  EXPECT_EQ(plat::getField(PlanLineNames[1][2][7]), "Carrure");
  EXPECT_FALSE(NameLine(-1, 0, 0, "x"));
  // Lines run from 0 to 59, two entries each out of 120, so 60 is the first one refused.
  EXPECT_FALSE(NameLine(0, 0, 60, "x"));
}

TEST_F(ShapingTest, RecomputedLengthsUseTruncatedCoordinates) {
  AppendFigureLine(0, 0, 78, 0);
  AppendFigureLine(10, 10, 10, 10);
  // Cut to whole units this runs from (0, 0) to (78, 0), exactly 1 cm. Uncut, the height
  // difference of 0.7 would make it slightly longer.
  AppendFigureLine(0.9f, 0.9f, 78.9f, 0.2f);
  RecomputeFigureLineLengths();
  EXPECT_FLOAT_EQ(FigureLineLength[1], 1.0f);
  EXPECT_FLOAT_EQ(FigureLineLength[3], 0.0f);
  EXPECT_FLOAT_EQ(FigureLineLength[5], 1.0f);
  EXPECT_DOUBLE_EQ(CurrentLineLength, 1.0);
}

TEST_F(ShapingTest, SingleLineNewLength) {
  AppendFigureLine(100, 200, 300, 200);
  // Starts where the first line ends, so lengthening the first line has to carry this start along
  // and keep the two joined.
  AppendFigureLine(300, 200, 300, 400);
  RecomputeFigureLineLengths();
  const float old = 2.56f;
  const float c = *LengthChangeFactor(5.12, old);
  EXPECT_EQ(ChangeSingleLine(0, 5.12, c, 10), LineChange::Moved);
  EXPECT_NEAR(FigureX[1], 499.3, 0.05);
  EXPECT_FLOAT_EQ(FigureY[1], 200.0f);
  EXPECT_FLOAT_EQ(FigureX[2], FigureX[1]);
  EXPECT_FLOAT_EQ(FigureY[2], FigureY[1]);
  EXPECT_FLOAT_EQ(FigureX[0], 100.0f);
  EXPECT_EQ(LineAngle, 1.0);

  // A curved line only changes its stored length.
  FigureLineFlag[2] = 0.0f;
  const float x3 = FigureX[3], y3 = FigureY[3], len = FigureLineLength[3];
  EXPECT_EQ(ChangeSingleLine(1, 5.0, 2.0f, 10), LineChange::LengthOnly);
  EXPECT_EQ(FigureX[3], x3);
  EXPECT_EQ(FigureY[3], y3);
  // The stored length follows the factor of 2 and not the typed 5.0.
  EXPECT_FLOAT_EQ(FigureLineLength[3], 2 * len);

  // The last line of a full figure has no next entry to move.
  FillAll120();
  EXPECT_EQ(ChangeSingleLine(59, 3.0, 1.0f, 10), LineChange::Moved);
  EXPECT_EQ(ChangeSingleLine(60, 3.0, 1.0f, 10), LineChange::LengthOnly);
}

TEST_F(ShapingTest, WholeDrawingScalesEveryEntry) {
  FillAll120();
  ScaleWholeFigure(2.0f);
  for (int i = 0; i < FigureCapacity; ++i) {
    EXPECT_FLOAT_EQ(FigureX[i], 2 * (10.0f + i));
    EXPECT_FLOAT_EQ(FigureY[i], 2 * (20.0f + 2 * i));
    EXPECT_FLOAT_EQ(FigureCurveControlY[i], 2 * (2.0f + i));
    EXPECT_FLOAT_EQ(FigureCurveStartX[i], 2 * (5.0f + i));
  }
}

TEST_F(ShapingTest, StraightLineModeKeepsTheCurves) {
  AppendFigureLine(0, 0, 10, 10);
  FigureCurveFlag[1] = 1.0f;
  FigureLineFlag[0] = 0.0f;
  EXPECT_TRUE(FigureHasCurves());
  // Switching the mode on makes every line straight but keeps the earlier flags; switching it off
  // must bring back 1 on entry 1 and 0 on entry 0.
  StraightLineModeOn();
  EXPECT_FALSE(FigureHasCurves());
  EXPECT_EQ(FigureLineFlag[0], 1.0f);
  StraightLineModeOff();
  EXPECT_EQ(FigureCurveFlag[1], 1.0f);
  EXPECT_EQ(FigureLineFlag[0], 0.0f);
}

TEST_F(ShapingTest, HeightChangeBands) {
  struct Case {
    bool vertical;
    bool beyond;
    float factorLength;  // new length typed, cm
    float at;            // axis coordinate of the tested entry
    bool moves;
  };
  // P1 at 300, P2 at 378 (78 px = 1 cm at zoom 10): L = 378, D = 78.
  const Case cases[] = {
      {true, false, 2, 358, true},  {true, false, 2, 398, true},   {true, false, 2, 357, false},
      {true, false, 2, 399, false}, {true, true, 2, 1000, true},   {true, true, 2, 357, false},
      {false, false, 2, 378, true}, {false, false, 2, 399, false},
      // Horizontal beyond a shortening: P2's new level is 378 - 78 + 39 = 339.
      {false, true, 0.5f, 340, true}, {false, true, 0.5f, 338, false}, {false, true, 0.5f, 1000, true},
  };
  // Entries within 20 units of P2 at 378 follow it: 358 and 398 move, 357 and 399 do not. With
  // beyond set the upper limit falls away and 1000 moves too, while the lower one still holds.
  for (const Case& c : cases) {
    ResetAllState(StateReset::Start);
    PixelsPerCm = 78;
    float* axis = c.vertical ? FigureY : FigureX;
    float* other = c.vertical ? FigureX : FigureY;
    // Entry 7 is filled while FigureTop is still 0, so the move does not depend on the count of
    // entries in use.
    axis[7] = c.at;
    other[7] = 500;
    FigureLineLength[7] = 3.0f;
    const ReshapeRequest r{c.vertical, 300, 378, c.beyond, 10};
    const float d = ReshapeCurrentLength(r);
    EXPECT_FLOAT_EQ(d, 1.0f);
    const float f = *LengthChangeFactor(c.factorLength, d);
    MoveFollowingMeasures(r, f);
    // A moved entry shifts by the change in distance, 78 x f - 78: at 358 with factor 2 it lands
    // on 436, at 340 with factor 0.5 on 301. Its stored length is multiplied by the factor as
    // well.
    const float expected = c.moves ? c.at - 78 + 78 * f : c.at;
    EXPECT_FLOAT_EQ(axis[7], expected) << c.vertical << c.beyond << c.at;
    EXPECT_FLOAT_EQ(other[7], 500.0f);
    EXPECT_FLOAT_EQ(FigureLineLength[7], c.moves ? 3.0f * f : 3.0f);
  }
  // Zero distance: no factor.
  EXPECT_FALSE(LengthChangeFactor(2.0, ReshapeCurrentLength({true, 300, 300, false, 10})));
}

TEST_F(ShapingTest, EnlargementAlwaysFromTheBase) {
  // Refused, because no base has been copied yet.
  EXPECT_FALSE(EnlargeFromBase(2.0));
  FillAll120();
  // Lowered after filling, so the test can show that coordinates scale in all 120 entries while
  // lengths are worked out only up to FigureTop.
  FigureTop = 4;
  CopyFigureToProportionalBase();
  ASSERT_TRUE(EnlargeFromBase(3.0));
  // The second call starts again from the base, so the result is twice the base and not six times.
  ASSERT_TRUE(EnlargeFromBase(2.0));
  for (int i = 0; i < FigureCapacity; ++i) {
    EXPECT_FLOAT_EQ(FigureX[i], 2 * (10.0f + i));
    EXPECT_FLOAT_EQ(FigureCurveEndY[i], 2 * (4.0f + i));
  }
  for (int c = 0; c < FigureCapacity; ++c) {
    // Only entries 1 and 3 keep a length: even entries are line starts, and those from 5 on lie
    // past FigureTop. For entry 1 the differences are 2 and 4, so the length is sqrt(20) / 78,
    // about 0.057.
    if (c % 2 == 0 || c > FigureTop) {
      EXPECT_EQ(FigureLineLength[c], 0.0f) << c;
    } else {
      const double dx = std::trunc(FigureX[c]) - std::trunc(FigureX[c - 1]);
      const double dy = std::trunc(FigureY[c]) - std::trunc(FigureY[c - 1]);
      EXPECT_FLOAT_EQ(FigureLineLength[c], float(std::sqrt(dx * dx + dy * dy) / 78)) << c;
    }
  }
  // A new project drops the base, and enlarging is refused again.
  ResetAllState(StateReset::NewProject);
  EXPECT_FALSE(EnlargeFromBase(2.0));
}

TEST_F(ShapingTest, ProportionalSnapshotKeepsFigureNamesAndLengths) {
  FillAll120();
  FigureSpareValue[5] = 9.0f;
  FigureLineLength[3] = 4.5f;
  plat::putField(PlanLineNames[2][1][3], "Dos");
  // Fills two separate copies: coordinates and spare values are looked up in one, line lengths in
  // the other, and the line names have a store of their own.
  SnapshotFigureForProportionalEdit();
  EXPECT_EQ(ProportionalBaseValid, 1);
  EXPECT_EQ(SnapshotTop, FigureCapacity);
  EXPECT_EQ(TraceBeforeProportionalEdit.X[119], FigureX[119]);
  EXPECT_EQ(TraceBeforeProportionalEdit.SpareValue[5], 9.0f);
  EXPECT_EQ(SavedTrace.LineLength[3], 4.5f);
  EXPECT_EQ(plat::getField(SavedPlanLineNames[2][1][3]), "Dos");
}

}  // namespace
}  // namespace talven
