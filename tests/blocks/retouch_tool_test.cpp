// The retouch tool of the base trace: the pairing of the measures, the
// opening on a bodice (the retouch panel) and on trousers (the trousers
// window), the segments taken at every opening, the base-view question and
// the moulded trace developed again.
#include <gtest/gtest.h>

#include "blocks/blocks_state.h"
#include "blocks/fake_builder_window.h"
#include "blocks/retouch_tool.h"
#include "blocks/trousers_apply.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "editing/line_retouch_state.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "program/state_reset.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

class FakeRetouchWindow : public RetouchToolWindow {
 public:
  BaseBuilderWindow& controls() override { return w; }
  plat::Canvas& drawing() override { return image; }
  void mergeNearPoints() override { calls.push_back("merge"); }
  void takeFullSave() override { calls.push_back("save"); }
  void redrawPointsAndCurves() override { calls.push_back("redraw"); }
  void developMoulding() override { calls.push_back("develop"); }
  void showTrousersWindow() override { calls.push_back("trousers"); }
  void showRetouchPanel() override { calls.push_back("panel"); }
  void clearLengthEntries() override { calls.push_back("clear"); }
  void resetBrowser() override { calls.push_back("browser"); }
  void setLengthLabels(const QString& cm) override { length = cm; }

  bool called(const char* what) const { return std::find(calls.begin(), calls.end(), what) != calls.end(); }

  FakeBuilderWindow w;
  plat::Canvas image{800, 800};
  std::vector<std::string> calls;
  QString length;
};

class RetouchToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState(StateReset::Start);
    LanguageIndex = 0;
    PixelsPerCm = 78;
    rw.w.zoomValue = 1;
    rw.w.checked["sRadioButton30_H"] = true;
    // Every segment and height field holds a number.
    for (int s = 0; s < TrousersBaseSlots; ++s) rw.w.texts[TrousersBaseSlotEdit(s)] = QStringLiteral("12,7");
  }
  void TearDown() override { ResetAllState(StateReset::Start); }
  static void Line(int entry, float x0, float y0, float x1, float y1) {
    FigureX[entry] = x0;
    FigureY[entry] = y0;
    FigureX[entry + 1] = x1;
    FigureY[entry + 1] = y1;
  }

  FakeRetouchWindow rw;
  plat::ScriptedMessageService messages;
};

TEST_F(RetouchToolTest, AnEmptyFigureHasNoPairAndNoDimensionLine) {
  DimensionLineY = 55;
  EXPECT_FALSE(PairRetouchPoints(rw.image, 1, false, true));
  EXPECT_EQ(DimensionLineY, 0);
  for (int e = 0; e < FigureCapacity; ++e) EXPECT_EQ(RetouchMatchX[e], 0.0f);
}

TEST_F(RetouchToolTest, HorizontalPairsTakeTheLastEntryAtExactlyTheSameHeight) {
  Line(0, 100, 400, 300, 400);   // its start pairs with its end
  Line(2, 15, 500, 600, 500);    // a start at the page's edge gets no pair
  Line(4, 700, 650, 900, 660);   // alone at its height: paired with itself
  FigureTop = 6;
  const std::optional<QString> length = PairRetouchPoints(rw.image, 1, false, true);
  EXPECT_EQ(RetouchMatchX[0], 300.0f);
  EXPECT_EQ(RetouchMatchY[0], 400.0f);
  EXPECT_EQ(RetouchPointX[2], 0.0f);
  EXPECT_EQ(RetouchMatchX[2], 0.0f);
  EXPECT_EQ(RetouchPointX[4], 700.0f);
  EXPECT_EQ(RetouchMatchX[4], 700.0f);
  ASSERT_TRUE(length);
  EXPECT_EQ(*length, QStringLiteral("0")) << "the label shows the last pair";
  EXPECT_EQ(DimensionLineY, 660);
  // The guide of the first pair runs 10 pixels under it, in silver.
  EXPECT_EQ(rw.image.pixel(20, 50), plat::clSilver);

  FigureTop = 2;
  EXPECT_EQ(PairRetouchPoints(rw.image, 1, false, true), QStringLiteral("-2,56"));
}

TEST_F(RetouchToolTest, VerticalPairsEndOnTheLowestLineEnd) {
  Line(0, 100, 400, 300, 900);
  Line(2, 400, 5, 500, 700);     // a start with Y at most 10 has no vertical pair
  Line(4, 600, 200, 8, 2000);    // an end with X at most 10 is no dimension line
  FigureTop = 6;
  EXPECT_FALSE(PairRetouchPoints(rw.image, 1, true, false));
  EXPECT_EQ(DimensionLineY, 900);
  EXPECT_EQ(RetouchMatchX[0], 100.0f);
  EXPECT_EQ(RetouchMatchY[0], 900.0f);
  EXPECT_EQ(RetouchMatchY[2], 0.0f);
  EXPECT_EQ(RetouchMatchY[4], 900.0f);
}

TEST_F(RetouchToolTest, OpeningOnABodiceShowsTheRetouchPanelAndLocksTheBaseButtons) {
  Line(0, 100, 400, 300, 400);
  FigureTop = 2;
  rw.w.type = 0;
  rw.w.zoomValue = 6;
  RetouchMatchX[50] = 7.0f;
  OpenRetouchTool(rw);
  EXPECT_TRUE(messages.shown().empty()) << "no view flag: no question";
  EXPECT_TRUE(rw.called("panel"));
  EXPECT_FALSE(rw.called("trousers"));
  for (const char* step : {"browser", "merge", "save", "redraw", "clear"}) EXPECT_TRUE(rw.called(step)) << step;
  EXPECT_EQ(rw.w.zoomValue, 1);
  EXPECT_EQ(RetouchMatchX[50], 0.0f) << "the pairs are made anew";
  EXPECT_EQ(RetouchMatchX[0], 300.0f);
  EXPECT_EQ(rw.length, QStringLiteral("-2,56"));
  EXPECT_EQ(BaseTraceValidated, 1);
  EXPECT_EQ(ToolMode, ToolNone);
  for (const char* name :
       {"sSpeedButton84_cre_bust_face", "sSpeedButton85_cre_vur_derriere", "sSpeedButton85_cre_bras_profil",
        "sSpeedButton95", "sSpeedButton91", "sSpeedButton83_correction_point", "sSpeedButton93_retour_tracer",
        "sSpeedButton88_affiche_profille", "sSpeedButton82_cpoie_buste", "sSpeedButton93",
        "sSpeedButton84_copie_bust_derriere", "sSpeedButton84_profil", "sListBox3"})
    EXPECT_FALSE(rw.w.enabled.at(name)) << name;
  EXPECT_EQ(RetouchSavedButtons[0], 1);
  EXPECT_EQ(rw.w.info,
            QString::fromUtf8("Attention : Toutes modifications des mesures faites avant moulage seront perdues si "
                              "vous effectué un nouveau moulage après ces modification."));
  EXPECT_EQ(rw.w.infoColour, plat::clRed);
  // Every opening replaces slots 0 to 33 with whole centimetres.
  for (int s = 0; s < TrousersBaseSlots; ++s) EXPECT_EQ(TrousersSegmentBase[s], 12.0f) << s;
  EXPECT_EQ(TrousersSegmentBase[34], 0.0f);
}

TEST_F(RetouchToolTest, OpeningOnLongTrousersNotMouldedInformsDevelopsAndShowsTheTrousersWindow) {
  rw.w.type = gtLongPants;
  OpenRetouchTool(rw);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Message de TALVEN"));
  EXPECT_TRUE(messages.shown()[0].text.startsWith(QString::fromUtf8("Les retouches du tracé d'un pantalon, \nse fait "
                                                                     "uniquement sur son développé!")));
  EXPECT_TRUE(rw.called("develop"));
  EXPECT_TRUE(rw.called("trousers"));
  EXPECT_FALSE(rw.called("panel"));
  EXPECT_EQ(TrousersSegmentBase[33], 12.0f);
}

// A trousers field emptied and the window closed with "Valider et sortie":
// on trousers the report names it and the window opens again on it; a
// bodice does not use those fields and is retouched as usual.
TEST_F(RetouchToolTest, AFieldThatIsNoNumberOpensTheTrousersWindowOnItOrIsLeftAside) {
  rw.w.texts["sEdit_MB"] = QString();
  rw.w.type = gtLongPants;
  OpenRetouchTool(rw);
  ASSERT_EQ(messages.shown().size(), 1u) << "the conversion report";
  EXPECT_EQ(TrousersSegmentBase[0], 12.0f);
  EXPECT_EQ(TrousersSegmentBase[1], 12.0f);
  EXPECT_EQ(TrousersSegmentBase[2], 0.0f);
  EXPECT_EQ(TrousersSegmentBase[17], 0.0f) << "the shifts come after \"M B\"";
  EXPECT_TRUE(rw.called("trousers"));
  EXPECT_FALSE(rw.called("develop"));
  EXPECT_FALSE(rw.called("panel"));

  rw.calls.clear();
  rw.w.type = gtFittedBlouse;
  OpenRetouchTool(rw);
  EXPECT_EQ(messages.shown().size(), 1u) << "no report of a field the bodice does not use";
  EXPECT_TRUE(rw.called("panel"));
  EXPECT_FALSE(rw.called("trousers"));
}

TEST_F(RetouchToolTest, NoToTheBaseViewQuestionChangesNeitherViewNorFigure) {
  BustFrontView = 1;
  rw.w.checked["sRadioButton30_avec_tracer_base"] = true;
  FigureX[0] = 321.0f;
  rw.w.zoomValue = 5;
  OpenRetouchTool(rw);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Message de TALVEN"));
  EXPECT_TRUE(messages.shown()[0].text.startsWith(
      QString::fromUtf8("Avant de procéder à la modification du tracé en cours, \n")));
  EXPECT_EQ(FigureX[0], 321.0f);
  EXPECT_EQ(rw.w.zoomValue, 5);
  EXPECT_EQ(BaseTraceValidated, 0);
  EXPECT_FALSE(rw.called("merge"));
  EXPECT_EQ(rw.w.info, QStringLiteral("Outil de modification du tracé (droit par droite)"));
}

TEST_F(RetouchToolTest, AMouldedTraceNotRetouchedIsDevelopedAgainAndNamesTheView) {
  MouldedMode = 1;
  BustBackView = 1;
  rw.w.enabled["sComboBox13_selection_type"] = false;  // no base-view question
  LanguageIndex = 1;
  rw.w.type = 0;
  OpenRetouchTool(rw);
  EXPECT_TRUE(rw.called("develop"));
  EXPECT_EQ(MouldedMode, 1);
  EXPECT_EQ(rw.w.info, QStringLiteral("To save a retouch on a plot, click on (M) to save the base plot and its "
                                      "retouched pattern (5 max)."));
  EXPECT_EQ(rw.w.infoColour, plat::clHighlight);

  // Once retouched, the opening does not develop again.
  rw.calls.clear();
  TraceRetouched = 1;
  OpenRetouchTool(rw);
  EXPECT_FALSE(rw.called("develop"));
}

// On Yes to the base-view question the views without a block are built
// with BaseTraceValidated as it stands: a validated trace's missing sleeve
// is not taken from the bust outline, one not yet validated is; then the
// trace counts as validated and the front is shown again.
TEST_F(RetouchToolTest, TheBaseViewsAreSettledWithTheValidationAsItStands) {
  struct Case {
    const char* what;
    int validated;
    int outlines;  // sleeve outlines taken from the bust
  };
  const Case cases[] = {
      {"validated trace", 1, 0},
      {"trace not yet validated", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rw.calls.clear();
    rw.w.calls.clear();
    BustFrontView = 1;
    BustBackView = BustProfileView = 0;
    BaseTraceValidated = c.validated;
    ViewFigures[pvFront].Current.Count = 28;
    ViewFigures[pvBack].Current.Count = 28;
    ViewFigures[pvProfile].Current.Count = 0;
    rw.w.checked["sRadioButton30_avec_tracer_base"] = true;
    rw.w.checked["sRadioButton25"] = true;
    rw.w.enabled["sComboBox13_selection_type"] = true;  // the type not yet settled: the question is asked
    messages.queueAnswer(plat::Answer::Yes);
    OpenRetouchTool(rw);
    EXPECT_EQ(rw.w.count(BuilderCall::BuildBustBaseOutline), c.outlines);
    EXPECT_EQ(BaseTraceValidated, 1);
    EXPECT_EQ(BustFrontView, 1);
    EXPECT_TRUE(rw.called("panel"));
  }
}

}  // namespace
}  // namespace talven
