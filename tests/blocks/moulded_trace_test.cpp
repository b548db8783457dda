// The end of a moulded trace: the question of the editing tools (asked
// twice per project), its Yes and No, and the return to the trace before
// moulding with and without a retouched trace.
#include <gtest/gtest.h>

#include <cstring>

#include "blocks/blocks_state.h"
#include "blocks/fake_builder_window.h"
#include "blocks/moulded_trace.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "editing/figure_snapshots_state.h"
#include "plans/plans_state.h"
#include "platform/messages.h"
#include "program/state_reset.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

// Checks the ways back from a moulded trace to the one kept before moulding. The guard asks before
// an edit and on Yes restores the kept trace with its count and line names; the explicit return
// asks only about a retouched trace; a third call restores without touching the window. The trace
// comes from TraceCopyBuffer, or from the PreMouldTrace rows when the retouches are given up.
// Results are read from the global figure arrays and from a fake window that records buttons,
// messages and calls.
const QString kGuard = QString::fromUtf8(
    "Le moulage du tracé a déjà été effectué!\nPour modifier les mesures du tracé il faut revenir sur\nle tracé "
    "avant moulage! \nVoulez vous revenir au tracé avant moulage ?");
const QString kReturn = QString::fromUtf8(
    "Voulez-vous vraiement revenir à la version de base de ce tracé\nSi oui, les modifications faites après "
    "moulage seront perdues!\n");

// The two traces differ on purpose: X is 900 on screen and 123 in the buffer, and the counts are
// 40 and 30, so a check can tell which trace and which count were taken. The state is global,
// hence the reset both before and after a test.
class MouldedTraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState(StateReset::Start);
    LanguageIndex = 0;
    // The moulded figure on screen, the trace before moulding in the buffer.
    FigureTop = 40;
    FigureX[0] = 900.0f;
    TraceCopyBuffer.Arrays.X[0] = 123.0f;
    TraceCopyBuffer.Arrays.Y[0] = 456.0f;
    std::strcpy(TraceCopyBuffer.LineNames[0], "Dos");
    MouldTraceState.FigureTop = 30;
    MouldedMode = 1;
    MouldProjection.ScanResult[1] = 5.0f;
    MouldProjection.LeftScanResult[1] = 6.0f;
    w.enabled["sComboBox13_selection_type"] = false;  // a type is chosen
  }
  void TearDown() override { ResetAllState(StateReset::Start); }

  FakeBuilderWindow w;
  plat::ScriptedMessageService messages;
};

// No answer is queued here, and the guard then behaves as on No. BustMeasureQuestionCount stops at
// 2, and from there the edit goes ahead without a question while the trace stays moulded.
TEST_F(MouldedTraceTest, TheGuardAsksTwicePerProjectAndItsNoKeepsTheFigureMoulded) {
  for (int run = 0; run < 3; ++run) ConfirmReturnToUnmouldedFigure(w);
  ASSERT_EQ(messages.shown().size(), 2u) << "the third edit does not ask";
  for (const auto& m : messages.shown()) {
    EXPECT_EQ(m.title, QStringLiteral("Message de TALVEN v3"));
    EXPECT_EQ(m.text, kGuard);
  }
  EXPECT_EQ(BustMeasureQuestionCount, 2);
  EXPECT_EQ(MouldedMode, 1);
  EXPECT_EQ(FigureX[0], 900.0f);
  EXPECT_FALSE(w.enabled.at("sSpeedButton82_moulage"));
  EXPECT_TRUE(w.enabled.at("sSpeedButton93_retour_tracer"));

  // A new project asks again.
  ResetAllState(StateReset::NewProject);
  // Moulded mode is set again after the reset, so that the guard has a moulded trace to ask about.
  MouldedMode = 1;
  ConfirmReturnToUnmouldedFigure(w);
  EXPECT_EQ(messages.shown().size(), 3u);
}

// On Yes the count comes from MouldTraceState, 30 instead of the 40 on screen. The explicit return
// differs here, as it keeps the count of a figure that has entries. The names go to view 1, plan
// 2, the plan selected in the window.
TEST_F(MouldedTraceTest, TheGuardsYesGivesTheTraceBackWithItsNamesToTheSelectedPlan) {
  w.plan = PlanRef{1, 2};
  messages.queueAnswer(plat::Answer::Yes);
  ConfirmReturnToUnmouldedFigure(w);
  EXPECT_EQ(MouldedMode, 0);
  EXPECT_EQ(FigureX[0], 123.0f);
  EXPECT_EQ(FigureY[0], 456.0f);
  EXPECT_EQ(FigureTop, 30);
  EXPECT_STREQ(PlanLineNames[1][2][0], "Dos");
  EXPECT_EQ(w.info, QString::fromUtf8("Mode trace de base (non moulé), poursuite du tracé."));
  EXPECT_EQ(w.infoColour, plat::clMaroon);
  EXPECT_TRUE(w.enabled.at("sSpeedButton82_moulage"));
  EXPECT_FALSE(w.enabled.at("sSpeedButton93_retour_tracer"));
  EXPECT_FALSE(w.enabled.at("sSpeedButton88_affiche_profille"));
  EXPECT_EQ(w.count(BuilderCall::RedrawFigure), 1);
  EXPECT_EQ(BustMeasureQuestionCount, 1);
}

// The ease mode's giving back: the kept trace with its own count, names and
// state, and nothing of the window (no button, message, zoom or redraw).
TEST_F(MouldedTraceTest, GivingBackTheKeptTraceTakesItsCountAndLeavesTheWindowAlone) {
  w.plan = PlanRef{1, 2};
  // SetUp put an entry in this map. It is emptied so that a map still empty after the call proves
  // no button was set.
  w.enabled.clear();
  GiveBackTraceKeptBeforeMoulding(w);
  EXPECT_EQ(MouldedMode, 0);
  EXPECT_EQ(FigureX[0], 123.0f);
  EXPECT_EQ(FigureTop, 30) << "the count kept with the trace, though the figure had entries";
  EXPECT_STREQ(PlanLineNames[1][2][0], "Dos");
  EXPECT_TRUE(w.enabled.empty());
  EXPECT_TRUE(w.info.isEmpty());
  EXPECT_TRUE(w.calls.empty());
  EXPECT_TRUE(messages.shown().empty());
}

// With no plan selected the window's names plan is plan 0 of view 0: the
// names come back there and nowhere else.
TEST_F(MouldedTraceTest, WithoutASelectedPlanTheNamesGoToPlanZeroOfViewZero) {
  w.plan = PlanRef{};
  messages.queueAnswer(plat::Answer::Yes);
  ConfirmReturnToUnmouldedFigure(w);
  EXPECT_STREQ(PlanLineNames[0][0][0], "Dos");
  // Walks through the other plans as well, since a copy to a wrong plan would not show in plan 0
  // alone.
  for (int v = 0; v < PlanViews; ++v)
    for (int p = 0; p < PlansPerView; ++p) {
      if (v == 0 && p == 0) continue;
      EXPECT_STRNE(PlanLineNames[v][p][0], "Dos") << v << " " << p;
    }
}

TEST_F(MouldedTraceTest, LanguagesWithoutTheTextsAskInEnglish) {
  LanguageIndex = 2;
  messages.queueAnswer(plat::Answer::Yes);
  ConfirmReturnToUnmouldedFigure(w);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Message from TALVEN v3"));
  EXPECT_EQ(w.info, QStringLiteral("Basic track mode (not molded), track continuation."));
  EXPECT_EQ(MouldedMode, 0);

  // The return on a retouched trace asks in English too.
  TraceRetouched = 1;
  // The question of the explicit return needs a retouched trace, so both flags are set by hand.
  // The guard's message is still in the list, which makes this one the second.
  BaseTraceIsOriginal = 1;
  ReturnToTraceBeforeMoulding(w);
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_EQ(messages.shown()[1].title, QStringLiteral("Message from Talven"));
  EXPECT_EQ(w.info, QStringLiteral("Normal mode of the current plot. "));
}

// TraceRetouched is not set, so the return goes straight to the copy in the buffer. It also clears
// the scan results of the moulding, which SetUp filled with 5 and 6 to make this visible.
TEST_F(MouldedTraceTest, TheReturnOnATraceNeverRetouchedAsksNothingAndKeepsTheView) {
  ReturnToTraceBeforeMoulding(w);
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(MouldedMode, 0);
  EXPECT_EQ(BaseTraceIsOriginal, 1);
  EXPECT_EQ(FigureX[0], 123.0f);
  EXPECT_EQ(FigureTop, 40) << "a figure with entries keeps its count";
  EXPECT_EQ(MouldProjection.ScanResult[1], 0.0f);
  EXPECT_EQ(MouldProjection.LeftScanResult[1], 0.0f);
  EXPECT_EQ(w.info, QStringLiteral("Mode normal du tracé en cours. "));
  EXPECT_EQ(w.infoColour, plat::clMaroon);
  EXPECT_EQ(w.zoomValue, 4);
  EXPECT_EQ(w.scroll, 300);
  EXPECT_EQ(w.count(BuilderCall::Rebuild), 1);
  EXPECT_TRUE(w.enabled.at("sSpeedButton82_moulage"));
  EXPECT_FALSE(w.enabled.at("sSpeedButton93_retour_tracer"));
  EXPECT_FALSE(w.enabled.at("sSpeedButton88_affiche_profille"));
  EXPECT_TRUE(w.enabled.at("sTrackBar1"));

  // An empty figure takes the count of the trace before moulding.
  FigureTop = 0;
  ReturnToTraceBeforeMoulding(w);
  EXPECT_EQ(FigureTop, 30);
}

TEST_F(MouldedTraceTest, TheReturnOnARetouchedTraceAsksAndYesTakesTheCopyKeptWithTheProject) {
  MouldedMode = 0;
  TraceRetouched = 1;
  BaseTraceIsOriginal = 1;
  const float x = 111.0f, flag = 0.0f, endY = 77.0f;
  // The values are copied as raw float bits, the form in which the rows keep them. Row 0 is X, row
  // 13 the curve's end Y and row 16 the line flag. X is 111 here and 123 in the buffer, so the
  // check shows that Yes reads the rows.
  std::memcpy(&PreMouldTrace[0][0], &x, 4);
  std::memcpy(&PreMouldTrace[16][0], &flag, 4);
  std::memcpy(&PreMouldTrace[13][0], &endY, 4);
  TraceCopyBuffer.Arrays.SpareValue[0] = 9.0f;
  PreMouldFigureTop = 500;  // from a damaged file: held to the figure
  messages.queueAnswer(plat::Answer::Yes);
  ReturnToTraceBeforeMoulding(w);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Message de Talven"));
  EXPECT_EQ(messages.shown()[0].text, kReturn);
  EXPECT_EQ(FigureX[0], 111.0f);
  EXPECT_EQ(FigureLineFlag[0], 0.0f);
  EXPECT_EQ(FigureCurveEndY[0], 77.0f);
  EXPECT_EQ(FigureSpareValue[0], 9.0f) << "the spare value is not kept with the project";
  EXPECT_EQ(FigureTop, FigureCapacity);
  // With the flag cleared, a further return would no longer ask.
  EXPECT_EQ(TraceRetouched, 0);
  EXPECT_TRUE(w.enabled.at("sSpeedButton82_moulage"));
  EXPECT_FALSE(w.enabled.at("sSpeedButton93_retour_tracer"));
}

// No still copies a trace to the screen, the one in the buffer: X goes from 900 to 123, not to the
// project's row. The retouched flag stays set, so the next return asks again, and the return
// button stays on while moulding stays off.
TEST_F(MouldedTraceTest, TheReturnsNoKeepsTheRetouchedTraceAndTheReturnButton) {
  MouldedMode = 0;
  TraceRetouched = 1;
  BaseTraceIsOriginal = 1;
  messages.queueAnswer(plat::Answer::No);
  ReturnToTraceBeforeMoulding(w);
  EXPECT_EQ(FigureX[0], 123.0f);
  EXPECT_EQ(FigureTop, 40);
  EXPECT_EQ(TraceRetouched, 1);
  EXPECT_FALSE(w.enabled.at("sSpeedButton82_moulage"));
  EXPECT_TRUE(w.enabled.at("sSpeedButton93_retour_tracer"));
  EXPECT_FALSE(w.enabled.at("sSpeedButton88_affiche_profille"));
}

}  // namespace
}  // namespace talven
