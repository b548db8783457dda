// The front, back and sleeve builders over the shared state, with a window
// that records what they ask of it: the questions and their answers, the
// caption of the view, the step numbers, the views stored and loaded, the
// generation of a block not yet validated, the moulded-trace paths, the
// validation sweep and the nesting limit.
#include <gtest/gtest.h>

#include <QHash>
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "blocks/base_builders.h"
#include "fake_builder_window.h"
#include "blocks/blocks_nesting.h"
#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_history_state.h"
#include "editing/editing_state.h"
#include "editing/figure_snapshots_state.h"
#include "editing/retouch_memos_state.h"
#include "plans/plans_state.h"
#include "platform/messages.h"
#include "program/state_reset.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {
namespace {


// The builders read and write process-wide state, so the fixture resets it before and after each
// test; otherwise one test's views, flags or retouches would decide the path of the next. The
// window `w` plays the controls and records the calls made on it, while `messages` records the
// questions and hands out the answers queued for them. Both are fresh for each test, since gtest
// constructs a new fixture object every time.
class BaseBuildersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState(StateReset::Start);
    // The texts expected without a language of their own are the French ones, so a test that
    // changes the index sets it itself.
    LanguageIndex = 0;
    // Base-trace access lets the builders set the type controls; a test that needs those controls
    // left alone unchecks it again.
    w.checked["sRadioButton30_avec_tracer_base"] = true;
    w.checked["sRadioButton25"] = true;
    w.shown["sPanel41"] = false;
  }
  void TearDown() override { ResetAllState(StateReset::Start); }
  // A stored view of `count` entries whose X are 1000 + entry.
  static void StoreView(TPatternView v, int count) {
    // Only the count and the X row are written; the other rows keep what the reset left. A count
    // of 0 skips the loop and makes an empty view. Entry 5 then reads 1005, which tells a loaded
    // view from other sources.
    ViewFigures[v].Current.Count = count;
    for (int e = 0; e < count; ++e) ViewFigures[v].Current.X[e] = 1000.0f + e;
  }

  FakeBuilderWindow w;
  plat::ScriptedMessageService messages;
};

// Runs the three builders one after another on the same window and state. The step number follows
// from the stored count: every value here fits (count - 26) / 2 in whole numbers, so 28 gives 1,
// 20 gives -3 and 40 gives 7.
TEST_F(BaseBuildersTest, EachBuilderCaptionsItsViewAndShowsTheStoredCountsStepNumber) {
  BaseTraceValidated = 1;  // no generation, no confirmation
  // The three counts differ, so a builder that loaded another view's figure would show the wrong
  // step.
  StoreView(pvFront, 28);
  StoreView(pvBack, 20);
  StoreView(pvProfile, 40);
  // The last three fields are the expected view flags, of which exactly one is 1 in each row. The
  // builder is a plain function pointer, so that one loop body serves all three.
  struct Case {
    void (*build)(BaseBuilderWindow&);
    int language;
    const char* caption;
    const char* step;
    int front, back, profile;
  };
  // The order matters, because each row opens its view from the one the previous row left. The
  // back comes up three times and must still show -3, so leaving and reopening a view must not
  // change its count. German, index 3, reads the English caption; FACE and PROFILE are the same in
  // both languages.
  const Case cases[] = {
      {BuildFrontBaseBlock, 0, "FACE", "1", 1, 0, 0},        {BuildBackBaseBlock, 0, "DERRIERE", "-3", 0, 1, 0},
      {BuildSleeveBaseBlock, 0, "PROFILE", "7", 0, 0, 1},    {BuildBackBaseBlock, 1, "BEHIND", "-3", 0, 1, 0},
      {BuildSleeveBaseBlock, 1, "PROFILE", "7", 0, 0, 1},    {BuildBackBaseBlock, 3, "BEHIND", "-3", 0, 1, 0},
      {BuildFrontBaseBlock, 1, "FACE", "1", 1, 0, 0},
  };
  for (const Case& c : cases) {
    LanguageIndex = c.language;
    c.build(w);
    EXPECT_EQ(w.captions["Label196"], QString::fromLatin1(c.caption));
    EXPECT_EQ(w.captionColours["Label196"], plat::clHighlight);
    EXPECT_EQ(w.captions["sLabel135"], QString::fromLatin1(c.step)) << c.caption;
    EXPECT_EQ(w.captions["sLabel133"], QString::fromLatin1(c.step)) << c.caption;
    // The global keeps the same number as the two labels; the three must change together.
    EXPECT_EQ(ShownStepNumber, QString::fromLatin1(c.step).toInt());
    // Opening a view must also clear the flags of the other two, since later code finds the view
    // shown from these flags.
    EXPECT_EQ(BustFrontView, c.front);
    EXPECT_EQ(BustBackView, c.back);
    EXPECT_EQ(BustProfileView, c.profile);
    // Zoom and scroll must read the same after each build, whatever the builder did with them on
    // the way.
    EXPECT_EQ(w.zoomValue, 4) << "zoom given back";
    EXPECT_EQ(w.scroll, 300);
  }
  EXPECT_TRUE(messages.shown().empty());
  // The two ends of the rule: an empty view gives (0 - 26) / 2 = -13, and an odd count drops its
  // half, (29 - 26) / 2 = 1.5 becoming 1.
  EXPECT_EQ(StepNumberOfCount(0), -13);
  EXPECT_EQ(StepNumberOfCount(29), 1);
}

// The same call is made twice. The first has no answer queued, which counts as a refusal, and must
// leave flags, caption and figure as they were. The second is answered Yes and validates the
// trace, marks the project modified and builds the back.
TEST_F(BaseBuildersTest, TheBackViewOfATraceNotValidatedAsksFirstAndNoChangesNothing) {
  StoreView(pvFront, 40);
  BustFrontView = 1;
  // The height and the 77 mark the figure on screen. If the builder stored or loaded a view before
  // asking, one of them would change and the refusal would have cost the user the figure.
  FigureTop = 40;
  FigureX[3] = 77.0f;
  w.captions["Label196"] = QStringLiteral("FACE");
  BuildBackBaseBlock(w);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Tracer de base: Type chemisier"));
  EXPECT_TRUE(messages.shown()[0].text.startsWith(QStringLiteral("Si vous accédez à la vue de derrière")));
  EXPECT_EQ(messages.shown()[0].buttons, plat::Buttons::YesNo);
  EXPECT_EQ(w.captions["Label196"], QStringLiteral("FACE"));
  EXPECT_EQ(BustFrontView, 1);
  EXPECT_EQ(BustBackView, 0);
  EXPECT_EQ(BaseTraceValidated, 0);
  EXPECT_EQ(ProjectModified, 0);
  EXPECT_EQ(FigureTop, 40);
  EXPECT_EQ(FigureX[3], 77.0f);
  // Any other count would mean that the front figure on screen had been stored into the back view.
  EXPECT_EQ(ViewFigures[pvBack].Current.Count, 0);

  messages.queueAnswer(plat::Answer::Yes);
  BuildBackBaseBlock(w);
  EXPECT_EQ(BaseTraceValidated, 1);
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_EQ(BustBackView, 1);
  EXPECT_EQ(w.captions["Label196"], QStringLiteral("DERRIERE"));
  // The recorded calls are not cleared between the two attempts, so a count of 1 also proves that
  // the refused attempt generated and drew nothing.
  EXPECT_EQ(w.count(BuilderCall::GenerateBaseFigurePoints), 1);
  EXPECT_EQ(w.count(BuilderCall::DrawBustBackView), 1);
  EXPECT_EQ(w.infoColour, plat::clMaroon);
  EXPECT_TRUE(w.info.endsWith(QStringLiteral("avec ou sans synchronisation sur la vue de Derrière.")));
  EXPECT_EQ(FigureTop, 20) << "an empty back view starts from the bust base";
  EXPECT_FALSE(w.enabled["sComboBox13_selection_type"]) << "the type is chosen";

  // Validated: the back view opens without a question.
  messages.clear();
  BuildBackBaseBlock(w);
  EXPECT_TRUE(messages.shown().empty());
}

// Checks the title function alone, without a window. Types 0, 2 and 4 have fixed wording, types 5
// and 11 take the name passed in, and -1, no type chosen, leaves only the opening words. Any
// language other than French in the table reads English.
TEST_F(BaseBuildersTest, TheConfirmationTitleNamesTheType) {
  struct Case {
    int type;
    int language;
    const char* name;
    const char* title;
  };
  const Case cases[] = {
      {0, 0, "", "Tracer de base: Type chemisier"},   {0, 1, "", "TBasic plot: Blouse type"},
      {2, 0, "", "Tracer de base: Type jupe"},        {4, 1, "", "Basic plot: trousers type"},
      {4, 3, "", "Basic plot: trousers type"},        {5, 0, "T-shirts cintré", "Tracer de base: T-shirts cintré"},
      {11, 1, "Fitted dress", "Basic plot: Fitted dress"}, {-1, 0, "", "Tracer de base"},
      {-1, 4, "", "Basic plot"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BackConfirmationTitle(c.type, QString::fromUtf8(c.name), c.language), QString::fromUtf8(c.title))
        << c.type << " " << c.language;
}

// With no type chosen the front builder picks the blouse itself, applies it and goes on to
// generate. The second half repeats this on a new window with the new-project guide switched off,
// to see the message that the guide otherwise covers.
TEST_F(BaseBuildersTest, WithoutATypeTheFrontBuilderChoosesTheBlouseAndGeneratesItsBlock) {
  w.type = -1;
  // The hook runs inside the ApplyType call, so it checks the order: the type must already be set
  // when it is applied. The count of 1 below is needed too, because a hook that never ran would
  // report nothing.
  w.hooks[BuilderCall::ApplyType] = [this] { EXPECT_EQ(w.type, gtFittedBlouse); };
  BuildFrontBaseBlock(w);
  EXPECT_EQ(w.type, gtFittedBlouse);
  EXPECT_EQ(w.count(BuilderCall::ApplyType), 1);
  EXPECT_EQ(w.count(BuilderCall::LoadFigureFromBustBase), 1);
  // An ASSERT rather than an EXPECT, since the next line indexes the list and would read out of
  // bounds if it were empty.
  ASSERT_EQ(w.pictures.size(), 12u);
  EXPECT_TRUE(w.pictures[0]);
  EXPECT_TRUE(w.enabled["sUpDown4"]);
  EXPECT_FALSE(w.shown["Image70"]) << "hidden again once a type is chosen";
  // Step 14's message stands until step 21's guide of a new project.
  EXPECT_EQ(w.infoColour, plat::clMaroon);
  EXPECT_TRUE(w.info.startsWith(QStringLiteral("Nouveau projet avec buste et tracé de base")));

  // Without the new-project guide the fuchsia request stays.
  FakeBuilderWindow again;
  again.checked = w.checked;
  again.shown = w.shown;
  again.type = -1;
  // At 0 the new-project guide is not written, so the request to choose a type stays as the last
  // message.
  MeasureRebuildAllowed = 0;
  BuildFrontBaseBlock(again);
  EXPECT_EQ(again.infoColour, plat::clFuchsia);
  EXPECT_EQ(again.info,
            QStringLiteral("Veuillez sélectionner le bon tracé de base, le chemisier étant celui par défaut."));
}

// Three builds with different sources for the figure: the bust base while the trace is not
// validated, the stored view once it is, and the trousers' own figure when the type asks for it.
TEST_F(BaseBuildersTest, TheBlockOfAValidatedTraceIsNotRegenerated) {
  BuildFrontBaseBlock(w);
  EXPECT_EQ(w.count(BuilderCall::LoadFigureFromBustBase), 1);
  EXPECT_EQ(FigureTop, 20) << "an empty front view starts from the bust base";
  EXPECT_EQ(w.count(BuilderCall::ResetBustBaseArrays), 1);
  BaseTraceValidated = 1;
  // Clears the record, so that the counts below belong to the next build alone.
  w.calls.clear();
  BuildFrontBaseBlock(w);
  EXPECT_EQ(w.count(BuilderCall::LoadFigureFromBustBase), 0);
  // The trousers take their own front figure.
  BaseTraceValidated = 0;
  w.type = gtLongPants;
  w.calls.clear();
  BuildFrontBaseBlock(w);
  EXPECT_EQ(w.count(BuilderCall::LoadTrousersFrontFigure), 1);
  EXPECT_EQ(w.count(BuilderCall::LoadFigureFromBustBase), 0);
}

// The skirt height is read before any figure is generated, so text that cannot be converted ends
// the build early, with one message that quotes it. The same build then succeeds once the text is
// a number.
TEST_F(BaseBuildersTest, ASkirtHeightThatIsNotANumberEndsTheBuildWithTheConversionReport) {
  w.texts["hauteur_jupe11"] = QStringLiteral("abc");
  BuildFrontBaseBlock(w);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("abc")));
  EXPECT_EQ(w.count(BuilderCall::LoadFigureFromBustBase), 0) << "stops before the generation";
  w.texts["hauteur_jupe11"] = QStringLiteral("50");
  // A decimal comma is accepted in the second field.
  w.texts["hauteur_jupe111"] = QStringLiteral("2,5");
  PixelsPerCm = 78;
  messages.clear();
  BuildFrontBaseBlock(w);
  EXPECT_TRUE(messages.shown().empty());
  // 50 and 2.5 make 52 once the fraction is dropped; 52 x 78 x 0.1 = 405.6 is then cut to 405.
  // Keeping the half centimetre would give 409.
  EXPECT_EQ(SkirtHeight, static_cast<int>(52 * 78 * 0.1));
}

// Leaving a moulded trace takes one of three ways: stop, build a new base, or give back the trace
// from before moulding. On a modified project the answer decides. On an unmodified one the trace
// comes back without a question.
TEST_F(BaseBuildersTest, AMouldedTraceOnAModifiedProjectAsksBeforeItIsReplaced) {
  BaseTraceValidated = 1;
  // Without base-trace access the type controls stay as they are (with it,
  // a modified project has them disabled and the front asks nothing).
  w.checked["sRadioButton30_avec_tracer_base"] = false;
  StoreView(pvFront, 40);
  StoreView(pvBack, 40);
  // Entry 5 holds 555 only in the copy buffer, while a stored view holds 1005 there, so the value
  // shows which of the two ended up on screen.
  TraceCopyBuffer.Arrays.X[5] = 555.0f;
  std::strcpy(TraceCopyBuffer.LineNames[2], "Encolure");
  struct Case {
    void (*build)(BaseBuilderWindow&);
    TPatternView view;
    plat::Answer answer;
    bool stops;        // the builder ended at the question
    bool givenBack;    // the trace before moulding came back
  };
  // No does not mean the same everywhere. The front asks with Yes and No, and its No ends the
  // build. The back and the sleeve ask with Cancel as well: there Cancel ends the build, and No
  // gives back the trace from before moulding and carries on.
  const Case cases[] = {
      {BuildFrontBaseBlock, pvFront, plat::Answer::No, true, false},
      {BuildFrontBaseBlock, pvFront, plat::Answer::Yes, false, false},
      {BuildBackBaseBlock, pvBack, plat::Answer::No, false, true},
      {BuildBackBaseBlock, pvBack, plat::Answer::Cancel, true, false},
      {BuildSleeveBaseBlock, pvProfile, plat::Answer::No, false, true},
  };
  for (const Case& c : cases) {
    // The subtraction gives the row's index, which works only because `c` is a reference into the
    // array and not a copy.
    SCOPED_TRACE(static_cast<int>(&c - cases));
    // Renewed for every row, because the builds of earlier rows write to the stored views.
    StoreView(c.view, 40);
    FigureTop = 40;  // the view left is stored first
    MouldedMode = 1;
    // A modified project is what raises the question; with 0 here the trace would come back
    // silently.
    ProjectModified = 1;
    // Without retouches the memo question is not asked, so the first message recorded is the one
    // about moulding.
    TraceRetouched = 0;
    w.enabled["sUpDown4"] = true;
    messages.clear();
    messages.queueAnswer(c.answer);
    w.calls.clear();
    c.build(w);
    // Only the first message matters here; a build that goes on is allowed to ask more.
    ASSERT_GE(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Message de TALVEN v3"));
    EXPECT_EQ(messages.shown()[0].buttons,
              c.build == BuildFrontBaseBlock ? plat::Buttons::YesNo : plat::Buttons::YesNoCancel);
    // A build may end with either kind of redraw, so the two are added: exactly one for a build
    // that went through, none for one that stopped at the question.
    EXPECT_EQ(w.count(BuilderCall::RedrawAtMouse) + w.count(BuilderCall::RedrawFigure), c.stops ? 0 : 1);
    if (c.givenBack) {
      EXPECT_EQ(FigureX[5], 555.0f);
    }
    // Among these rows only the front's Yes reaches this point: the build went on without the old
    // trace, so it needs a new base.
    if (!c.stops && !c.givenBack) {
      EXPECT_EQ(w.count(BuilderCall::ResetBustBaseArrays), 1) << "a new base";
    }
  }
  // Not modified: the trace before moulding comes back silently, its names
  // into the selected plan only.
  std::memset(PlanLineNames, 0, sizeof PlanLineNames);
  MouldedMode = 1;
  ProjectModified = 0;
  messages.clear();
  w.enabled["sUpDown4"] = true;
  // View 1, plan 2: the line name from the copy buffer must come back at exactly that place.
  w.plan = PlanRef{1, 2};
  BuildFrontBaseBlock(w);
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(FigureX[5], 555.0f);
  EXPECT_STREQ(PlanLineNames[1][2][2], "Encolure");
  EXPECT_EQ(MouldedMode, 0);
  // With no plan selected the window keeps the names in plan 0 of view 0:
  // they come back there and nowhere else.
  std::memset(PlanLineNames, 0, sizeof PlanLineNames);
  MouldedMode = 1;
  w.enabled["sUpDown4"] = true;
  FigureTop = 40;
  w.plan = PlanRef{};
  BuildFrontBaseBlock(w);
  EXPECT_EQ(FigureX[5], 555.0f) << "the trace before moulding came back";
  EXPECT_STREQ(PlanLineNames[0][0][2], "Encolure");
  // Looks through every other plan. The names were zeroed beforehand, so an empty first character
  // is enough to show that nothing was written there.
  for (int v = 0; v < PlanViews; ++v)
    for (int p = 0; p < PlansPerView; ++p) {
      if (v == 0 && p == 0) continue;
      EXPECT_EQ(PlanLineNames[v][p][2][0], '\0');
    }
}

// A kept moulded version takes a path of its own: the figure comes from PreMouldTrace, zoom stays
// at 1 and no redraw is made. The path serves one build, and the next is normal again.
TEST_F(BaseBuildersTest, AKeptMouldedVersionComesBackAtZoomOneWithoutARedraw) {
  BaseTraceValidated = 1;
  StoreView(pvFront, 40);
  MouldedVersionKept = 1;
  const float x = 321.0f, controlY = 654.0f;
  // memcpy puts the float's four bytes into the cell unchanged, whatever type the cell has, where
  // an assignment might convert the value. Row 0 must come back as X and row 11 as the control Y.
  std::memcpy(&PreMouldTrace[0][7], &x, 4);
  std::memcpy(&PreMouldTrace[11][7], &controlY, 4);  // the row of the control Y
  BuildFrontBaseBlock(w);
  EXPECT_EQ(FigureX[7], 321.0f);
  EXPECT_EQ(FigureCurveControlY[7], 654.0f);
  // The copy buffer gets the same values as the screen, so that a later return to the trace before
  // moulding finds this version.
  EXPECT_EQ(TraceCopyBuffer.Arrays.X[7], 321.0f);
  EXPECT_EQ(TraceCopyBuffer.Arrays.ControlY[7], 654.0f);
  // Clearing the flag is what limits the path to one build.
  EXPECT_EQ(MouldedVersionKept, 0);
  EXPECT_EQ(w.zoomValue, 1);
  EXPECT_EQ(w.count(BuilderCall::RedrawAtMouse), 0);
  EXPECT_FALSE(w.enabled["sSpeedButton82_moulage"]);
  EXPECT_TRUE(w.enabled["sSpeedButton93_retour_tracer"]);
  // The next front build takes the normal path.
  BuildFrontBaseBlock(w);
  EXPECT_EQ(w.zoomValue, 1) << "the zoom remembered was 1";
  // The calls were not cleared in between, so this single redraw belongs to the second build.
  EXPECT_EQ(w.count(BuilderCall::RedrawAtMouse), 1);
}

// A retouched trace is offered as a memo before the front is rebuilt. Yes takes the memo and
// clears the retouch flag. The second half only checks the language of the question.
TEST_F(BaseBuildersTest, ARetouchedTraceIsOfferedAsAMemoFirst) {
  BaseTraceValidated = 1;
  TraceRetouched = 1;
  messages.queueAnswer(plat::Answer::Yes);
  BuildFrontBaseBlock(w);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Message de TALVEN"));
  EXPECT_EQ(w.count(BuilderCall::TakeMemo), 1);
  EXPECT_EQ(TraceRetouched, 0);
  // Italian reads the English question.
  LanguageIndex = 2;
  TraceRetouched = 1;
  messages.clear();
  BuildFrontBaseBlock(w);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Message from TALVEN"));
  EXPECT_TRUE(messages.shown()[0].text.startsWith(QStringLiteral("This trace has been edited")));
}

// The front view of a retouched trace: Q1 offers a memo, and only a Yes to
// it clears the retouch; on a moulded trace still retouched Q2 follows, and
// its No drops the retouches and leaves moulding.
TEST_F(BaseBuildersTest, TheFrontAsksAboutTheRetouchesAfterMouldingUnlessTheyWereKeptAsAMemo) {
  // `answers` are used in the order of the questions, and `questions` says how many must be asked,
  // so a row also fails when the second question is left out or asked without need.
  struct Case {
    const char* name;
    int moulded;
    std::vector<plat::Answer> answers;
    std::size_t questions;
    bool memo;
    int retouchedAfter;
    bool dropped;  // Q2 answered No: buttons reset and moulding left
  };
  // The second question needs both a moulded trace and a retouch flag still set. In the first row
  // the memo has cleared the flag, and in the last there is no moulding, so each asks only once.
  const Case cases[] = {
      {"moulded, memo taken", 1, {plat::Answer::Yes}, 1, true, 0, false},
      {"moulded, retouches kept", 1, {plat::Answer::No, plat::Answer::Yes}, 2, false, 1, false},
      {"moulded, retouches dropped", 1, {plat::Answer::No, plat::Answer::No}, 2, false, 0, true},
      {"not moulded, no memo", 0, {plat::Answer::No}, 1, false, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAllState(StateReset::Start);
    // A new window drops the buttons and calls of the previous row, but also the settings made in
    // SetUp, which is why they are repeated here.
    w = FakeBuilderWindow();
    w.checked["sRadioButton30_avec_tracer_base"] = true;
    w.shown["sPanel41"] = false;
    messages.clear();
    BaseTraceValidated = 1;
    TraceRetouched = 1;
    MouldedMode = c.moulded;
    RetouchValidatedFront = 1;
    // The buttons start enabled, so that disabling them on the dropped path is a visible change
    // and the other rows can show that they were left alone.
    for (const char* b : {"sSpeedButton43_retouche", "sSpeedButton88_affiche_profille"}) w.enabled[b] = true;
    w.enabled["sSpeedButton82_moulage"] = false;
    w.enabled["sSpeedButton93_retour_tracer"] = false;
    for (plat::Answer a : c.answers) messages.queueAnswer(a);
    BuildFrontBaseBlock(w);
    // Moulding left before the trace before moulding is renewed (the
    // renewal leaves it in every case).
    const auto renewal = std::find(w.calls.begin(), w.calls.end(), BuilderCall::PrepareMoulding);
    // Searches only the calls before the renewal. When nothing is found, find returns the end of
    // that range, which is `renewal` itself, so the comparison gives false.
    const bool leftEarly = std::find(w.calls.begin(), renewal, BuilderCall::LeaveMoulding) != renewal;

    // Has to be an ASSERT, because the block below indexes the second message.
    ASSERT_EQ(messages.shown().size(), c.questions);
    if (c.questions == 2) {
      EXPECT_TRUE(messages.shown()[1].text.startsWith(QStringLiteral("Des retouches ont été faites")));
    }
    EXPECT_EQ(w.count(BuilderCall::TakeMemo), c.memo ? 1 : 0);
    EXPECT_EQ(TraceRetouched, c.retouchedAfter);
    EXPECT_EQ(RetouchValidatedFront, c.dropped ? 0 : 1);
    EXPECT_EQ(w.enabled["sSpeedButton43_retouche"], !c.dropped);
    EXPECT_EQ(leftEarly, c.dropped);
  }
}

// The list is numbered by rank and not by slot: the front's memos sit in slots 1 and 3 but read N°
// 1 and N° 2. Row 1 of MemoTop feeds the front and row 3 the back.
TEST_F(BaseBuildersTest, TheMemoListNumbersTheStoredMemosOfTheView) {
  MemoTop[1][1] = 30;
  MemoTop[1][3] = 42;
  MemoTop[3][0] = 25;
  BaseTraceValidated = 1;
  BuildFrontBaseBlock(w);
  EXPECT_EQ(w.memos, (QStringList{QStringLiteral("Mémo retouche N° 1"), QStringLiteral("Mémo retouche N° 2")}));
  BuildBackBaseBlock(w);
  EXPECT_EQ(w.memos, QStringList{QStringLiteral("Mémo retouche N° 1")});
  BuildSleeveBaseBlock(w);
  EXPECT_TRUE(w.memos.isEmpty());
  EXPECT_EQ(MemoListItems(1, 1), (QStringList{QStringLiteral("Retouching memo N° 1"),
                                             QStringLiteral("Retouching memo N° 2")}));
  EXPECT_TRUE(MemoListItems(7, 0).isEmpty());
}

// The sweep goes through the views of a trace not validated, builds those whose stored block is
// too short, and then builds the view that was shown once more, which adds one to its count.
TEST_F(BaseBuildersTest, TheSweepBuildsOnlyViewsWithoutABlockThenShowsTheViewAgain) {
  struct Case {
    int front, back, profile;
    bool withArm;
    int fronts, backs, sleeves;  // builds of each view, the return included
  };
  // The limit lies between 27 and 28 entries. In the first row the front is built for its short
  // block and again for the return, making 2. In the second only the return and the empty sleeve
  // are built. In the third all three are missing, so the front again counts 2.
  const Case cases[] = {
      {27, 28, 0, false, 2, 0, 0},  // 27 entries: rebuilt; 28 kept; no arm: no sleeve
      {28, 28, 0, true, 1, 0, 1},
      {0, 0, 0, true, 2, 1, 1},
  };
  for (const Case& c : cases) {
    ResetAllState(StateReset::Start);
    StoreView(pvFront, c.front);
    StoreView(pvBack, c.back);
    StoreView(pvProfile, c.profile);
    BustFrontView = 1;
    // The figure on screen must agree with the stored front, because leaving the front stores it
    // and another height would change the count under test.
    FigureTop = c.front;
    w.calls.clear();
    messages.clear();
    // The back builder asks for confirmation while the trace is not validated; without a standing
    // Yes the sweep could not get through.
    messages.setDefaultAnswer(plat::Answer::Yes);
    BuildMissingBaseViews(w, c.withArm);
    EXPECT_EQ(BaseTraceValidated, 1);
    // A sleeve build also draws the front bust once and whitens the plan image once, so the
    // whitenings are subtracted. In the last row there are 2 x 2 + 1 = 5 draws, less 1 whitening,
    // which leaves 4 for the two front builds.
    EXPECT_EQ(w.count(BuilderCall::DrawBustFrontView) - w.count(BuilderCall::WhitenPlanImage),
              2 * c.fronts) << c.front;  // the front draws its bust twice
    EXPECT_EQ(w.count(BuilderCall::DrawBustBackView), c.backs) << c.back;
    EXPECT_EQ(w.count(BuilderCall::WhitenPlanImage), c.sleeves) << c.profile;
    EXPECT_EQ(BustFrontView, 1) << "the view shown comes back";
  }
  // A validated trace is left alone.
  w.calls.clear();
  BuildMissingBaseViews(w, true);
  EXPECT_TRUE(w.calls.empty());
}

// The cutting-plan page's sweep shows the sleeve view again only with "Avec
// bras"; the tools' sweep always shows the view that was shown.
TEST_F(BaseBuildersTest, ThePlanPagesSweepBuildsTheSleeveAgainOnlyWithArms) {
  // The stored sleeve has 40 entries and needs no building, so any sleeve build counted here is
  // the return to the view shown.
  struct Case {
    const char* name;
    bool withArm;
    SleeveShownAgain again;
    int sleeves;  // sleeve builds, the return included
  };
  const Case cases[] = {
      {"plan page, no arms", false, SleeveShownAgain::WithArmOnly, 0},
      {"plan page, arms", true, SleeveShownAgain::WithArmOnly, 1},
      {"tools, no arms", false, SleeveShownAgain::Always, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAllState(StateReset::Start);
    StoreView(pvFront, 30);
    // One view has to be missing, so that the sweep really leaves the sleeve and the question of
    // returning to it comes up.
    StoreView(pvBack, 0);
    StoreView(pvProfile, 40);
    BustProfileView = 1;
    FigureTop = 40;
    w.calls.clear();
    messages.clear();
    messages.setDefaultAnswer(plat::Answer::Yes);
    BuildMissingBaseViews(w, c.withArm, c.again);
    EXPECT_EQ(BaseTraceValidated, 1);
    EXPECT_EQ(w.count(BuilderCall::DrawBustBackView), 1) << "the missing back";
    EXPECT_EQ(w.count(BuilderCall::WhitenPlanImage), c.sleeves);
    // The flag matches the number of sleeve builds: without a return the sleeve is no longer the
    // view shown.
    EXPECT_EQ(BustProfileView, c.sleeves);
  }
}

// The point lies halfway between key points 1 and 17 in X: (3000 + 2000) / 2 = 2500. Its height
// comes from the difference between the back height typed in and BackNeckHeight.
TEST_F(BaseBuildersTest, TheBackPlacesItsNeckPointFromTheBackHeight) {
  BaseTraceValidated = 1;
  PixelsPerCm = 78;
  BackNeckHeight = 37.0f;
  BustKeyPoints.X[1] = 3000.0f;
  BustKeyPoints.X[17] = 2000.0f;
  BustKeyPoints.Y[17] = 1500.0f;
  w.texts["hauteur_dos11"] = QStringLiteral("41");
  BuildBackBaseBlock(w);
  EXPECT_FLOAT_EQ(FigureCurveControlX[23], 2500.0f);
  // (41 - 37) x 78 = 312 below key point 17, so 1500 becomes 1812. The curve's control point and
  // entries 25 and 26 all share this height.
  const float y = 41.0f * 78 + 1500.0f - 37.0f * 78;
  EXPECT_FLOAT_EQ(FigureCurveControlY[23], y);
  EXPECT_FLOAT_EQ(FigureY[25], y);
  EXPECT_FLOAT_EQ(FigureY[26], y);
  // The trousers have no back neck.
  FigureY[25] = 0.0f;
  w.type = gtLongPants;
  BuildBackBaseBlock(w);
  EXPECT_EQ(FigureY[25], 0.0f);
}

// Without a validated trace the sleeve starts from the bust outline and has 16 entries. Once the
// trace is validated, the outline must not be built again, since that would replace the stored
// sleeve.
TEST_F(BaseBuildersTest, TheSleeveOfATraceNotValidatedTakesTheBustOutline) {
  BuildSleeveBaseBlock(w);
  EXPECT_EQ(FigureTop, 16);
  EXPECT_EQ(w.count(BuilderCall::BuildBustBaseOutline), 1);
  EXPECT_EQ(w.count(BuilderCall::WhitenPlanImage), 1);
  EXPECT_EQ(ProfileMouldRedraw, 0);
  EXPECT_FALSE(w.enabled["sComboBox13_selection_type"]);
  BaseTraceValidated = 1;
  w.calls.clear();
  BuildSleeveBaseBlock(w);
  EXPECT_EQ(w.count(BuilderCall::BuildBustBaseOutline), 0);
}

// The first front build of a fitted dress fills in a skirt height of 50 and runs it through the
// measure panel. SkirtHeightDefaulted remembers this, so a later build does not overwrite a height
// the user has changed since.
TEST_F(BaseBuildersTest, TheFittedDressGetsItsSkirtHeightOncePerProject) {
  BaseTraceValidated = 1;
  w.type = gtFittedDress;
  BuildFrontBaseBlock(w);
  EXPECT_EQ(w.texts["hauteur_jupe11"], QStringLiteral("50"));
  EXPECT_EQ(SkirtHeight, 50);
  EXPECT_EQ(SkirtHeightDefaulted, 1);
  EXPECT_EQ(SkirtHeightDefaultedNow, 1);
  // The panel must be opened, applied and closed in this order, and as the last thing the build
  // does.
  const std::vector<BuilderCall> tail(w.calls.end() - 3, w.calls.end());
  EXPECT_EQ(tail, (std::vector<BuilderCall>{BuilderCall::OpenMeasurePanel, BuilderCall::Apply,
                                            BuilderCall::CloseMeasurePanelOk}));
  w.calls.clear();
  BuildFrontBaseBlock(w);
  EXPECT_EQ(w.count(BuilderCall::OpenMeasurePanel), 0);
}

// A draw handler that builds the front again would recurse without end. The nesting scope refuses
// the build beyond the limit, reports once, and makes the builders still open give up as the calls
// return.
TEST_F(BaseBuildersTest, CallsThatKeepCallingTheBuildersStopAtTheNestingLimitWithOneReport) {
  BaseTraceValidated = 1;
  int depth = 0;
  w.hooks[BuilderCall::DrawBustFrontView] = [&] {
    ++depth;
    BuildFrontBaseBlock(w);  // a handler that builds the front again, and again
  };
  BuildFrontBaseBlock(w);
  // Each build admitted draws once before it is interrupted, so the hook runs as often as builds
  // are open. The front normally draws twice; a higher number would mean that a builder went on
  // after the stop.
  EXPECT_EQ(depth, BlocksNestingLimit);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].icon, plat::Icon::Warning);
  // Depth and stop mark must both be cleared once the outermost build has returned, or every later
  // command would be refused.
  EXPECT_EQ(BlocksNestingScope::depth(), 0);
  EXPECT_FALSE(BlocksNestingScope::stopped());
  EXPECT_EQ(w.count(BuilderCall::RedrawAtMouse), 0) << "every open builder stopped";
  // The next command builds normally.
  w.hooks.clear();
  messages.clear();
  BuildFrontBaseBlock(w);
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(w.count(BuilderCall::RedrawAtMouse), 1);
  // The trousers' back, which runs the front and itself again, stays far inside.
  BaseTraceValidated = 0;
  w.type = gtShortPants;
  // With the type selector disabled the back does not ask: no answer is queued, no message is
  // expected, and the trace is validated all the same.
  w.enabled["sComboBox13_selection_type"] = false;
  int deepest = 0;
  // Records how deep the scopes are at each Apply, as the depth is back to 0 by the time the build
  // has returned.
  w.hooks[BuilderCall::Apply] = [&] { deepest = std::max(deepest, BlocksNestingScope::depth()); };
  BuildBackBaseBlock(w);
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(BaseTraceValidated, 1);
  EXPECT_EQ(w.count(BuilderCall::LoadTrousersBackFigure), 1);
  EXPECT_LE(deepest, 2);
}

// The limit counts open commands of every kind together. If builders and type changes were counted
// apart, two that call each other could go twice as deep.
TEST_F(BaseBuildersTest, ABuilderAndTheTypeChangeCallingEachOtherShareTheNestingLimit) {
  BaseTraceValidated = 1;
  int changes = 0;
  // The type change as the window runs it: one more open command, which
  // builds the front again and returns once the commands stop.
  w.hooks[BuilderCall::DrawBustFrontView] = [&] {
    // The scope stays open until the lambda returns, so it covers the build made inside it. A
    // refused scope must return at once and is not counted.
    const BlocksNestingScope change;
    if (!change.opened()) return;
    ++changes;
    BuildFrontBaseBlock(w);
  };
  BuildFrontBaseBlock(w);
  // Each round opens two scopes, one for the build and one for the change, so half the limit is
  // reached. The whole-number division also fits an odd limit, where the refused command is a
  // change instead of a build.
  EXPECT_EQ(changes, BlocksNestingLimit / 2);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(BlocksNestingScope::depth(), 0);
  EXPECT_EQ(w.count(BuilderCall::RedrawAtMouse), 0);
}

}  // namespace
}  // namespace talven
