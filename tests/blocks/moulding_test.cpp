// The moulding command over the shared state, with a window that records
// the question, the buttons, the message line, the zoom and the calls.
#include <gtest/gtest.h>

#include "block_state_fixture.h"

#include <cstring>

#include "blocks/blocks_state.h"
#include "blocks/moulding.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "editing/figure_snapshots_state.h"
#include "elements/elements_state.h"
#include "fake_builder_window.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "program/state_reset.h"
#include "plans/plans_state.h"
#include "projects/drawing_copy.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

// Runs the moulding command from the type question to the developed figure and checks what it
// leaves behind. The command may first ask to validate the type, then keeps the trace in
// TraceCopyBuffer and in the project's rows, and develops the figure according to the view flag
// and the garment type. The fake window supplies texts, options and canvas, and records buttons,
// messages, zoom and calls. View flag and texts have to be set before the command runs. A repeated
// moulding starts from the kept trace and not from the developed one.
const QString kDeveloped = QString::fromUtf8(
    "Mode développé du tracé se rapprochant des mesures prises sur le buste en cours (Moulage v1), il est possible "
    "de retoucher ces mesures avec l'outil de retouche pour corriger ce développé de base.");

// The bust is 660 wide, which puts the axis at 3300. The base class has to be set up first, as the
// figure and window values below are laid over the state it prepares.
class MouldingTest : public BlockStateTest {
 protected:
  void SetUp() override {
    BlockStateTest::SetUp();
    w.enabled["sComboBox13_selection_type"] = false;  // the type validated: no question
    w.bustSize = QSize(660, 900);
    w.texts["hauteur_jupe11"] = QStringLiteral("50");
    w.texts["hauteur_jupe111"] = QStringLiteral("0");
    // A bodice of 28 entries, left of the axis with its distances.
    FigureTop = 28;
    // The distances run from 800 / 78 = 10.3 down to 530 / 78 = 6.8, well above the 1 below which
    // a bodice point stays where it is. Entry 5 at X 2550 has 9.6, cut to 9; with the scan result
    // 5 that develops to 11, so the point moves to 3300 - 858 = 2442.
    for (int e = 0; e < 28; ++e) {
      FigureX[e] = 2500.0f + 10.0f * e;
      FigureY[e] = 1000.0f + 100.0f * e;
      MouldProjection.LeftDistance[e] = (3300.0f - FigureX[e]) / 78.0f;
      MouldProjection.ScanResult[e] = 5.0f;
    }
  }

  FakeBuilderWindow w;
};

TEST_F(MouldingTest, WhileTheTypeCanChangeTheQuestionComesFirstAndNoChangesNothing) {
  w.enabled["sComboBox13_selection_type"] = true;
  // Language 0 asks in French, and 3 stands for the languages that fall back to English. The
  // second round also shows that the first No left the type open, since the question comes again.
  for (int language : {0, 3}) {
    LanguageIndex = language;
    messages.clear();
    messages.queueAnswer(plat::Answer::No);
    Synchronise_avec_moulage(w);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text,
              language == 0 ? QString::fromUtf8("Pour obtenir la version moulée du tracé en cours, \nvous validez la "
                                                "sélection de ce type de tracé! \n")
                            : QStringLiteral("To get the cast version of the current plot, \nyou validate the "
                                             "selection of this type of path! \n"));
    EXPECT_TRUE(w.isEnabled("sComboBox13_selection_type"));
    EXPECT_TRUE(w.pictures.empty()) << "the type buttons are not touched";
    EXPECT_EQ(MouldedMode, 0);
    EXPECT_TRUE(w.calls.empty());
  }
  // The type is still open at this point; hiding the panel alone is enough to skip the question
  // and go on to the moulding.
  w.shown["sPanel40"] = false;
  messages.clear();
  Synchronise_avec_moulage(w);
  EXPECT_TRUE(messages.shown().empty()) << "the panel hidden: no question";
  EXPECT_EQ(MouldedMode, 1);
}

TEST_F(MouldingTest, ABodiceFrontIsDevelopedAndTheMouldedButtonsSet) {
  BustFrontView = 1;
  float before[28];
  std::copy(FigureX, FigureX + 28, before);
  Synchronise_avec_moulage(w);
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(MouldedMode, 1);
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_FALSE(w.isEnabled("sComboBox13_selection_type"));
  EXPECT_EQ(w.pictures, std::vector<bool>(12, false));
  EXPECT_FALSE(w.isEnabled("sSpeedButton82_moulage"));
  for (const char* name : {"sSpeedButton93_retour_tracer", "sSpeedButton88_affiche_profille",
                           "sSpeedButton43_retouche", "sSpeedButton4_correction3", "sSpeedButton94_memo",
                           "sSpeedButton95"})
    EXPECT_TRUE(w.isEnabled(name)) << name;
  EXPECT_FALSE(w.isEnabled("sSpeedButton91")) << "without base-trace access";
  EXPECT_EQ(w.info, kDeveloped);
  EXPECT_EQ(w.infoColour, plat::clHighlight);
  EXPECT_EQ(w.zoomValue, 4);
  EXPECT_EQ(w.scroll, 300);
  EXPECT_EQ(w.count(BuilderCall::DrawMannequinOverlay), 1);
  EXPECT_EQ(w.count(BuilderCall::JoinBaseNearPoints), 0);
  EXPECT_EQ(w.count(BuilderCall::TakeMemo), 0) << "the memo list has an item";
  EXPECT_NE(FigureX[5], before[5]) << "developed";
  // The two height texts give 50 + 0 centimetres, at 7.8 pixels each.
  EXPECT_EQ(SkirtHeight, 390);
  // The trace before moulding is kept, in the buffer and in the project's rows.
  EXPECT_EQ(std::memcmp(TraceCopyBuffer.Arrays.X, before, sizeof before), 0);
  EXPECT_EQ(std::memcmp(PreMouldTrace[0], before, sizeof before), 0);
  EXPECT_EQ(std::memcmp(PreMouldTrace[16], TraceCopyBuffer.Arrays.LineFlag, sizeof PreMouldTrace[16]), 0);
  EXPECT_EQ(PreMouldFigureTop, 28);

  // The second run has to give back the kept trace before developing. Working on the developed
  // points would push them further from the axis, and storing them would lose the trace before
  // moulding; the row check below covers that second case.
  float once[120];
  std::copy(FigureX, FigureX + 120, once);
  Synchronise_avec_moulage(w);
  EXPECT_EQ(std::memcmp(FigureX, once, sizeof once), 0) << "moulding twice gives the figure of moulding once";
  EXPECT_EQ(std::memcmp(PreMouldTrace[0], before, sizeof before), 0);
}

// An empty memo list makes the command take a memo itself, and the base-trace option opens the
// button that stays off in the plain case. With elements in the project, the red warning takes the
// place of the usual message.
TEST_F(MouldingTest, TheOptionsAddTheirCorrectionsAndTheElementsMessage) {
  BustFrontView = 1;
  w.checked["sCheckBox9"] = w.checked["sCheckBox25"] = true;
  w.checked["sRadioButton30_avec_tracer_base"] = true;
  w.memoItems = 0;
  AddedElementCount = 2;
  Synchronise_avec_moulage(w);
  EXPECT_EQ(w.count(BuilderCall::JoinClosePoints), 1);
  EXPECT_EQ(w.count(BuilderCall::JoinBaseNearPoints), 1);
  EXPECT_EQ(w.count(BuilderCall::TakeMemo), 1);
  EXPECT_TRUE(w.isEnabled("sSpeedButton91"));
  EXPECT_EQ(w.info, QString::fromUtf8("Les éléments ne sont pas pris en compte dans un moulage, seul le contour du "
                                      "Talven est développé."));
  EXPECT_EQ(w.infoColour, plat::clRed);
}

// None of the front, back and profile flags is set, so there is no development to choose. The mode
// still changes, but the profile button stays off and no overlay is drawn.
TEST_F(MouldingTest, ATraceWithoutAViewBecomesMouldedUnchanged) {
  float before[120];
  std::copy(FigureX, FigureX + 120, before);
  Synchronise_avec_moulage(w);
  EXPECT_EQ(MouldedMode, 1);
  EXPECT_EQ(std::memcmp(FigureX, before, sizeof before), 0);
  EXPECT_FALSE(w.isEnabled("sSpeedButton88_affiche_profille"));
  EXPECT_EQ(w.count(BuilderCall::DrawMannequinOverlay), 0);
  EXPECT_EQ(w.info, kDeveloped);
}

TEST_F(MouldingTest, TheSkirtIsDevelopedOrLeftAloneWithoutAnApex) {
  BustBackView = 1;
  w.type = gtShortSkirt;
  BustKeyPoints.X[4] = 4100.0f;
  BustKeyPoints.Y[4] = 3000.0f;
  BustKeyPoints.X[27] = 4340.0f;
  BustKeyPoints.Y[29] = 6900.0f;
  // The skirt's arcs are scanned on this canvas, so it has to start white.
  w.image1.clear(plat::clWhite);
  Synchronise_avec_moulage(w);
  EXPECT_EQ(FigureTop, 48);
  EXPECT_EQ(w.info, QString::fromUtf8("Vous pouvez à présent modifier ces mesures avec l'outil de retouche, hauteur, "
                                      "largeur base et haute de la jupe."));
  EXPECT_EQ(w.infoColour, plat::clMaroon);
  EXPECT_EQ(w.zoomValue, 4);
  EXPECT_EQ(w.count(BuilderCall::ZoomChanged), 1);
  EXPECT_FALSE(w.isEnabled("sSpeedButton82_moulage"));
  EXPECT_TRUE(w.isEnabled("sSpeedButton93_retour_tracer"));
  EXPECT_EQ(w.enabled.count("sSpeedButton88_affiche_profille"), 0u) << "left as it was";

  // A hem one pixel narrower than the waist: the trace before moulding stays.
  BustKeyPoints.X[27] = 4090.0f;
  // The first run replaced the figure by the 48 entries of the sector, so count and X are put back
  // by hand. The half widths are now 409 - 330 = 79 and 410 - 330 = 80, which leaves b - a + 1 = 0
  // and no cone to compute.
  FigureTop = 28;
  std::copy(TraceCopyBuffer.Arrays.X, TraceCopyBuffer.Arrays.X + 120, FigureX);
  Synchronise_avec_moulage(w);
  EXPECT_EQ(MouldedMode, 1);
  EXPECT_EQ(FigureTop, 28);
  EXPECT_EQ(w.info, kDeveloped) << "ended as a trace without a view";
}

// Both trouser types end in the same construction, and the number of redraws tells the paths
// apart. The call list is emptied between the runs so that the second count stands alone.
TEST_F(MouldingTest, TheTrousersAreBuiltByTheirPointsAndStayAtZoomOne) {
  BustFrontView = 1;
  w.type = gtShortPants;
  Synchronise_avec_moulage(w);
  EXPECT_EQ(w.zoomValue, 1);
  EXPECT_EQ(w.scroll, 430);
  EXPECT_EQ(w.fontColours["Label287"], plat::clHighlight);
  EXPECT_EQ(w.info, QString::fromUtf8("Mode développé du tracé du pantalon (Vue de Face), cliquer sur Retouche pour "
                                      "modifier les mesures si besoin."));
  EXPECT_FALSE(w.isEnabled("sSpeedButton82_moulage"));
  EXPECT_TRUE(w.isEnabled("sSpeedButton94_memo"));
  EXPECT_EQ(w.count(BuilderCall::RedrawFigure), 2) << "the bodice development of type 7, then the trousers";
  w.type = gtLongPants;
  w.calls.clear();
  Synchronise_avec_moulage(w);
  EXPECT_EQ(w.count(BuilderCall::RedrawFigure), 1) << "the long trousers skip the bodice development";
}

TEST_F(MouldingTest, TheProfileDevelopsTheSleeveOnTheAnchorsTheViewSets) {
  BustProfileView = 1;
  w.texts["tour_bras111"] = QStringLiteral("26");
  w.texts["tour_bras11111"] = QStringLiteral("20");
  int redraw = -1;
  // The hook runs inside the view's drawing and does two jobs: it reads the redraw flag while it
  // is raised, and it places the anchors that the sleeve is then built on. The start value -1
  // would show that the hook was not reached.
  w.hooks[BuilderCall::DrawBustProfileView] = [&] {
    redraw = ProfileMouldRedraw;
    MouldAnchorE[0] = 3300.0f;
    MouldAnchorE[1] = 8000.0f;
  };
  Synchronise_avec_moulage(w);
  EXPECT_EQ(redraw, 1);
  EXPECT_EQ(ProfileMouldRedraw, 0);
  EXPECT_EQ(w.count(BuilderCall::ComputeBustProfilePoints), 1);
  EXPECT_EQ(w.count(BuilderCall::BuildBustBaseOutline), 1);
  EXPECT_FLOAT_EQ(FigureX[1], 3300.0f);
  // 26 cm are 2028 units, and a quarter of the round is 507.
  EXPECT_FLOAT_EQ(FigureX[0], 3300.0f + 2028.0f / 4);
  EXPECT_FALSE(w.isEnabled("sSpeedButton88_affiche_profille"));
}

// The text ends in the letter o. The type is already validated, so the one message shown is the
// report of the bad number, and the mode stays 0.
TEST_F(MouldingTest, ASkirtHeightThatIsNotANumberIsReportedAndNothingIsMoulded) {
  BustFrontView = 1;
  w.texts["hauteur_jupe11"] = QStringLiteral("5o");
  Synchronise_avec_moulage(w);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(MouldedMode, 0);
  EXPECT_EQ(w.zoomValue, 4);
  EXPECT_EQ(w.count(BuilderCall::DrawMannequinOverlay), 0);
}

TEST_F(MouldingTest, TheLineNamesGoWithTheNamesPlanOnly) {
  BustFrontView = 1;
  w.plan = PlanRef{1, 2};
  std::strcpy(PlanLineNames[1][2][3], "Côté");
  std::strcpy(PlanLineNames[0][0][3], "Libre");
  Synchronise_avec_moulage(w);
  EXPECT_STREQ(TraceCopyBuffer.LineNames[3], "Côté");
  std::strcpy(PlanLineNames[1][2][3], "Autre");
  // The names were changed while moulded. Since the second run first restores the kept trace, the
  // change is lost and the old name returns.
  Synchronise_avec_moulage(w);
  EXPECT_STREQ(PlanLineNames[1][2][3], "Côté") << "given back before the second moulding";

  // No plan selected: the window's names plan is plan 0 of view 0.
  w.plan = PlanRef{};
  // The trace is still moulded, so this run also begins by giving the names back, now to plan 0 of
  // view 0, where they replace "Libre". They are then kept again from there.
  std::strcpy(PlanLineNames[1][2][3], "Autre");
  Synchronise_avec_moulage(w);
  EXPECT_STREQ(PlanLineNames[1][2][3], "Autre") << "another plan's names are left alone";
  EXPECT_STREQ(PlanLineNames[0][0][3], "Côté") << "given back into the names plan";
  EXPECT_STREQ(TraceCopyBuffer.LineNames[3], "Côté");
}

TEST_F(MouldingTest, ADrawingCopiedWhileMouldedLeavesTheTraceBeforeMoulding) {
  BustFrontView = 1;
  float before[120];
  std::copy(FigureX, FigureX + 120, before);
  Synchronise_avec_moulage(w);
  // Copying and pasting a drawing must not go through the buffer of the trace before moulding, or
  // the way back would lead to the moulded figure.
  CopyDrawing(std::nullopt);
  PasteDrawing(std::nullopt);
  EXPECT_EQ(std::memcmp(TraceCopyBuffer.Arrays.X, before, sizeof before), 0);
  EXPECT_EQ(MouldTraceState.FigureTop, 28);
}

}  // namespace
}  // namespace talven
