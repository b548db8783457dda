// The retouch of the base trace: the horizontal sections, the shift entry
// and the flags of its exits.
#include <gtest/gtest.h>

#include <cstring>

#include "bust/bust_state.h"
#include "editing/measure_retouch.h"
#include "canvas/figure_model.h"
#include "editing/editing_state.h"
#include "editing/line_retouch.h"
#include "editing/line_retouch_state.h"
#include "platform/messages.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

// Calls the measure retouch functions directly and reads back the globals they write. Each test
// lays lines in the figure arrays or passes a typed text, runs a function, then compares the
// returned outcome with the point, match and flag globals. The scale is fixed at 78 pixels per
// centimetre, so expected lengths follow from the coordinates. Because all this state is global,
// it is put back both before and after each test.
class MeasureRetouchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBustState(StateReset::Start);
    std::memset(&Figure, 0, sizeof Figure);
    FigureTop = 0;
    PixelsPerCm = 78;
    LanguageIndex = 0;
  }
  void TearDown() override {
    std::memset(&Figure, 0, sizeof Figure);
    FigureTop = 0;
    LanguageIndex = 0;
    // These three flags lie outside the figure arrays zeroed above, so they are put back by name.
    RetouchValidatedFront = RetouchValidatedBack = RetouchValidatedProfile = 0;
    ResetBustState(StateReset::Start);
  }
  // Entry e takes the start and e + 1 the end. FigureTop only grows, to one past the highest entry
  // laid: e = 6 gives 8.
  static void line(int e, float x1, float y1, float x2, float y2) {
    FigureX[e] = x1;
    FigureY[e] = y1;
    FigureX[e + 1] = x2;
    FigureY[e + 1] = y2;
    FigureTop = std::max(FigureTop, e + 2);
  }
  plat::ScriptedMessageService messages;
};

TEST_F(MeasureRetouchTest, AHorizontalLinePairsItsStartWithItsEnd) {
  line(0, 100, 400, 300, 400);
  const auto length = SelectHorizontalSections(true);
  ASSERT_TRUE(length);
  // Start minus end, hence the sign: (100 - 300) / 78 = -2.564, shown with two decimals and a
  // comma.
  EXPECT_EQ(*length, "-2,56");
  EXPECT_EQ(MessageBuffer, "L=-2,56 cm");
  EXPECT_EQ(RetouchPointX[0], 100.0f);
  EXPECT_EQ(RetouchMatchX[0], 300.0f);
  EXPECT_EQ(RetouchMatchY[0], 400.0f);
  EXPECT_EQ(DimensionLineY, 400);
}

TEST_F(MeasureRetouchTest, PairingRules) {
  line(0, 100, 400, 300, 400);
  line(2, 500, 400, 700, 400);   // same height: the last entry wins
  line(4, 15, 600, 200, 800);    // X <= 20 takes no part
  line(6, 250, 650, 260, 900);   // alone at its height: paired with itself
  // Entry 10 lies past the eight entries in use, so this shows that clearing goes beyond
  // FigureTop.
  RetouchMatchX[10] = 5.0f;
  SelectHorizontalSections(true);
  // Entries 1, 2 and 3 share the height of entry 0, so the X of entry 3 stays and not the 300 of
  // its own line's end.
  EXPECT_EQ(RetouchMatchX[0], 700.0f);
  EXPECT_EQ(RetouchPointX[4], 0.0f);
  EXPECT_EQ(RetouchMatchX[6], 250.0f);
  EXPECT_EQ(RetouchMatchX[10], 0.0f) << "cleared first";
  EXPECT_EQ(DimensionLineY, 900);

  EXPECT_FALSE(SelectHorizontalSections(false)) << "the vertical choice only clears and measures";
  EXPECT_EQ(RetouchMatchX[0], 0.0f);
}

TEST_F(MeasureRetouchTest, ShiftEntry) {
  auto out = ShiftEntryChanged("-1,5", 20.0f);
  EXPECT_TRUE(out.modifyEnabled);
  // The current length plus the shift, 20 - 1.5 = 18.5; the circumference below is twice that, 37.
  EXPECT_EQ(out.other, "18,5");
  EXPECT_EQ(out.circumference, "37");

  out = ShiftEntryChanged("-", 20.0f);
  EXPECT_TRUE(out.modifyEnabled);
  EXPECT_FALSE(out.other) << "a lone sign waits";
  out = ShiftEntryChanged("", 20.0f);
  EXPECT_FALSE(out.modifyEnabled);
  EXPECT_TRUE(messages.shown().empty());

  out = ShiftEntryChanged("2,a", 20.0f);  // passes the check, not a number
  EXPECT_FALSE(out.other);
  EXPECT_EQ(messages.shown().size(), 1u);
}

TEST_F(MeasureRetouchTest, NewLengthEntryGivesTheShift) {
  struct Case {
    const char* text;
    bool modify;
    std::optional<QString> shift;
  };
  // The shift is the typed length less the current 20, rounded to two decimals: 23.456 - 20 =
  // 3.456 gives "3,46".
  for (const Case& c : {Case{"18,5", true, "-1,5"}, Case{"20", true, "0"}, Case{"23,456", true, "3,46"},
                        Case{"-", true, std::nullopt}, Case{"+", true, std::nullopt}, Case{"", false, std::nullopt}}) {
    SCOPED_TRACE(c.text);
    const auto out = NewLengthEntryChanged(c.text, 20.0f);
    EXPECT_EQ(out.modifyEnabled, c.modify);
    EXPECT_EQ(out.other, c.shift);
    EXPECT_FALSE(out.circumference);
  }
  EXPECT_TRUE(messages.shown().empty());
  auto out = NewLengthEntryChanged("1,,5", 20.0f);
  EXPECT_FALSE(out.other) << "not a number: the shift keeps its text";
  EXPECT_EQ(messages.shown().size(), 1u);
  // A text refused by the check asks for both entries to be emptied, unlike "1,,5", which fails
  // only at the conversion.
  out = NewLengthEntryChanged("x", 20.0f);
  EXPECT_TRUE(out.clearEntries);
  EXPECT_FALSE(out.modifyEnabled);
}

TEST_F(MeasureRetouchTest, RefusedEntriesInEveryLanguage) {
  // "abc-" passes too, so a passed check does not promise a number and the conversion after it
  // must still cope with failure.
  for (const char* ok : {"12", "-3", "0", "1,5", "+2", "abc-"}) EXPECT_FALSE(ValidateShiftEntry(ok)) << ok;
  for (int language : {0, 1, 3}) {
    messages.clear();
    LanguageIndex = language;
    const auto out = ShiftEntryChanged("12a", 20.0f);
    EXPECT_TRUE(out.clearEntries);
    EXPECT_FALSE(out.modifyEnabled);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, language == 0 ? "Message de Vardelis" : "Message from Vardelis");
  }
  EXPECT_TRUE(ValidateShiftEntry("007"));
}

TEST_F(MeasureRetouchTest, OkOnTheBackViewSetsOnlyItsFlag) {
  BustBackView = 1;
  // The view shown picks the flag that takes the argument, so the flags of the other two views
  // must stay 0.
  SetRetouchValidated(true);
  EXPECT_EQ(RetouchValidatedBack, 1);
  EXPECT_EQ(RetouchValidatedFront, 0);
  EXPECT_EQ(RetouchValidatedProfile, 0);
  EXPECT_EQ(TraceRetouched, 1);
  SetRetouchValidated(false);
  EXPECT_EQ(RetouchValidatedBack, 0);
  EXPECT_EQ(TraceRetouched, 1) << "Annuler leaves it";
}

}  // namespace
}  // namespace talven
