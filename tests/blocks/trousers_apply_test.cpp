// "Appliquer" and the reset of the trousers window over a block built at the
// form defaults (the build itself is recorded: its fields, figure points and
// base slots are those of the defaults at 78 pixels per centimetre).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "blocks/blocks_state.h"
#include "blocks/retouch_tool.h"
#include "blocks/trousers_apply.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "platform/messages.h"
#include "program/state_reset.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

// Checks ApplyTrousersChanges and ResetTrousersChanges against a window faked by maps of texts and
// enabled states. The fixture sets the fields, base slots and figure points as a build would leave
// them, and gives the window a callback that restores the same state, so expected moves start from
// known numbers. Apply saves the fields, then builds, then moves points by the difference from the
// base slots; a field that cannot be read stops it before the build.
class FakeTrousersWindow : public TrousersWindow {
 public:
  QString text(const char* name) const override {
    const auto it = texts.find(name);
    return it == texts.end() ? QStringLiteral("0") : it->second;
  }
  void setText(const char* name, const QString& t) override { texts[name] = t; }
  void setEnabled(const char* name, bool on) override { enabled[name] = on; }
  void buildBlock() override {
    ++builds;
    if (build) build();
  }
  void repaintWithCreaseLine() override { ++repaints; }

  std::map<std::string, QString> texts;
  std::map<std::string, bool> enabled;
  std::function<void()> build;
  int builds = 0, repaints = 0;
};

class TrousersApplyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState(StateReset::Start);
    LanguageIndex = 0;
    PixelsPerCm = 78;
    for (const char* name : TrousersSegmentEdits) w.texts[name] = QStringLiteral("0");
    // shiftX is read when the build runs, so a test that wants a shifted block must set it before
    // calling the tool.
    w.build = [this] { BuildFront(shiftX); };
    BuildFront(shiftX);
  }
  // The block state is global and would otherwise carry over into the next test.
  void TearDown() override { ResetAllState(StateReset::Start); }

  // The front block of the form defaults, A shifted by `ax` cm.
  void BuildFront(int ax) {
    const std::pair<const char*, const char*> fields[] = {
        {"sEdit_AB", ax ? "20,5" : "21,5"}, {"sEdit_AM", ax ? "8,1" : "9,1"}, {"sEdit_MB", "12,4"},
        {"sEdit14_EG", "3,3"}, {"sEdit25_CD", "21,5"}, {"sEdit_ND", "12,4"}, {"sEditCN", "9,1"},
        {"sEdit26_EH", "24,8"}, {"sEdit_QH", "12,4"}, {"sEdit_GO", "9,1"}, {"sEdit_EF", "5,9"},
        {"sEdit_IJ", "13"}, {"sEdit_PJ", "6,5"}, {"sEdit_KL", "9"}, {"sEdit_QL", "4,5"},
        {"sEdit_MN_MP_NP", "20"}, {"sEdit_NO_NP_OP", "6"}, {"sEdit_OP_OP_QP", "31"}, {"sEdit_PQ_PP_QP", "37"},
        {"sEdit66_MQ_MP_QP", "94"}};
    for (const auto& [name, value] : fields) w.texts[name] = QString::fromUtf8(value);
    w.texts["sEdit14_DeltaX_F"] = QString::number(ax);
    // The slots hold the whole part of the fields: 21,5 gives 21 and 24,8 gives 24.
    const float base[] = {ax ? 20.0f : 21.0f, ax ? 8.0f : 9.0f, 12, 21, 12, 9, 24, 12, 5, 3, 13, 6, 9, 4};
    for (int s = 0; s < 14; ++s) TrousersSegmentBase[s] = base[s];
    TrousersSegmentBase[17] = static_cast<float>(ax);
    TrousersSegmentBase[18] = 0;
    // A moves two centimetres for each centimetre of shift, 2 * 78 = 156 units. Entries 0 and 17
    // are both A and must stay equal.
    FigureX[0] = FigureX[17] = 2590.2f + 2 * 78.0f * ax;
    // B is held twice as well, as the end of one line and the start of the next curve.
    FigureX[1] = FigureCurveStartX[2] = 4267.2f;
    FigureX[7] = 3651.0f;
    FigureX[8] = 2949.0f;
  }
  // Asking for a name that was never set adds an empty text to the map, which text() would then
  // return in place of its "0".
  QString t(const char* name) { return w.texts[name]; }

  FakeTrousersWindow w;
  plat::ScriptedMessageService messages;
  int shiftX = 0;
};

TEST_F(TrousersApplyTest, AWiderWaistMovesAAndBTwiceAndShowsTheWholeNumbers) {
  // The whole part 23 against the base slot's 21 makes a change of 2 cm. A M and M B each gain 1
  // (9 to 10, 12 to 13), and A and B each move 2 * 78 = 156 units.
  w.texts["sEdit_AB"] = QStringLiteral("23,5");
  ASSERT_TRUE(ApplyTrousersChanges(w));
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(w.builds, 1);
  // The saved slots sit five after the base slots, so A B is base 0 and previous 5. They hold what
  // was typed before Apply rewrites the fields, hence 9 and 12 and not 10 and 13.
  EXPECT_EQ(TrousersSegmentPrevious[5], 23.0f);
  EXPECT_EQ(TrousersSegmentPrevious[6], 9.0f);
  EXPECT_EQ(TrousersSegmentPrevious[7], 12.0f);
  // Not all fields end whole: P J and Q L keep the halves of 13 and 9.
  const std::pair<const char*, const char*> shown[] = {{"sEdit_AB", "23"}, {"sEdit_AM", "10"}, {"sEdit_MB", "13"},
                                                       {"sEdit25_CD", "21"}, {"sEdit26_EH", "24,1"},
                                                       {"sEdit_PJ", "6,5"}, {"sEdit_QL", "4,5"}};
  for (const auto& [name, value] : shown) EXPECT_EQ(t(name), QString::fromUtf8(value)) << name;
  EXPECT_NEAR(FigureX[0], 2434.2f, 0.01f);
  EXPECT_NEAR(FigureX[17], 2434.2f, 0.01f);
  EXPECT_NEAR(FigureX[1], 4423.2f, 0.01f);
  EXPECT_NEAR(FigureCurveStartX[2], 4423.2f, 0.01f);
  // at() throws for a name never set, so these lines also require that Apply switched each button
  // itself.
  EXPECT_TRUE(w.enabled.at("sSpeedButton56_old"));
  EXPECT_FALSE(w.enabled.at("sSpeedButton56_modif_pantalon"));
  EXPECT_TRUE(w.enabled.at("sSpeedButton93_retour_tracer"));
  EXPECT_FALSE(w.enabled.at("sSpeedButton82_moulage"));
  EXPECT_EQ(w.repaints, 1);
  // The heights of the measurement panel follow the height fields.
  EXPECT_EQ(t("sEdit14_montant_pantalon"), QStringLiteral("26"));
  // The sum of the height fields down to the knee: 20 + 6 + 31 = 57.
  EXPECT_EQ(t("sEdit18_hauteur_genoux_pantalon"), QStringLiteral("57"));
  EXPECT_EQ(t("sEdit16_taille_hanche_pantalon"), QStringLiteral("0")) << "copied from the window's hip height";
}

TEST_F(TrousersApplyTest, NothingChangedMovesNothingButShowsWholeNumbers) {
  // Whole parts are compared, so 21,5 against a base of 21 counts as no change.
  ASSERT_TRUE(ApplyTrousersChanges(w));
  EXPECT_EQ(t("sEdit_AM"), QStringLiteral("9"));
  EXPECT_EQ(t("sEdit26_EH"), QStringLiteral("24,1"));
  EXPECT_NEAR(FigureX[0], 2590.2f, 0.01f);
  EXPECT_NEAR(FigureX[1], 4267.2f, 0.01f);
  EXPECT_EQ(FigureX[7], 3651.0f);
  EXPECT_EQ(FigureX[8], 2949.0f);
}

TEST_F(TrousersApplyTest, TheBackShiftStepsCompareWithTheFrontShiftSlots) {
  shiftX = 1;
  BuildFront(1);
  const float a = FigureX[0];
  // No field was edited, but the back shift reads "0" while the front shift slot holds 1. That
  // difference of 1 cm shows in A M, 8 to 9, and A B, 20 to 22, while A's two moves cancel.
  ASSERT_TRUE(ApplyTrousersChanges(w));
  EXPECT_NEAR(FigureX[0], a, 0.01f) << "moved in by the A M step, out by the back shift step";
  EXPECT_EQ(t("sEdit_AM"), QStringLiteral("9"));
  EXPECT_EQ(t("sEdit_AB"), QStringLiteral("22"));
}

TEST_F(TrousersApplyTest, AFieldThatIsNoNumberStopsAppliquerAtTheSave) {
  w.texts["sEdit_AB"] = QStringLiteral("23,5");
  // An empty text is not read as zero; its conversion fails and is reported.
  w.texts["sEdit_ND"] = QString();
  EXPECT_FALSE(ApplyTrousersChanges(w));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(TrousersSegmentPrevious[5], 23.0f) << "slots before the field are saved";
  EXPECT_EQ(TrousersSegmentPrevious[9], 0.0f);
  EXPECT_EQ(w.builds, 0);
  EXPECT_EQ(FigureX[0], 2590.2f);
}

TEST_F(TrousersApplyTest, TheResetPutsTheBuildsLengthsAndTheBustsHeightsBack) {
  w.texts["sEdit14_DeltaX_F"] = QStringLiteral("2");
  w.texts["sEdit_AB"] = QStringLiteral("30");
  w.texts["sEdit14_DeltaX_D"] = QStringLiteral("3");
  const char* bust[] = {"sEdit16_taille_hanche", "sEdit14_montant", "sEdit18_hauteur_genoux", "sEdit17_taille_chevile"};
  // Each is one more than the trousers' own 20, 26, 57 and 94, so a copied height cannot be
  // mistaken for an old one.
  const char* heights[] = {"21", "27", "58", "95"};
  for (int k = 0; k < 4; ++k) w.texts[bust[k]] = QString::fromLatin1(heights[k]);
  std::map<std::string, QString> beforeBuild;
  // Takes the place of the fixture's build, which would rewrite the fields, and keeps the texts as
  // they stood when the build was called. This proves the reset fills them in first.
  w.build = [&] { beforeBuild = w.texts; };
  w.enabled["sSpeedButton56_old"] = true;
  ResetTrousersChanges(w);
  EXPECT_EQ(beforeBuild["sEdit14_DeltaX_F"], QStringLiteral("0"));
  // The base slot's whole number, not the 21,5 the field first showed.
  EXPECT_EQ(beforeBuild["sEdit_AB"], QStringLiteral("21"));
  EXPECT_EQ(beforeBuild["sEdit14_DeltaX_D"], QStringLiteral("3")) << "Ax' keeps its text";
  EXPECT_EQ(beforeBuild["sEdit18_hauteur_genoux_pantalon_1"], QStringLiteral("58"));
  EXPECT_EQ(beforeBuild["sEdit18_hauteur_genoux_pantalon"], QStringLiteral("58"));
  EXPECT_EQ(w.repaints, 1);
  EXPECT_FALSE(w.enabled.at("sSpeedButton56_old"));
  EXPECT_TRUE(w.enabled.at("sSpeedButton56_modif_pantalon"));
}

}  // namespace
}  // namespace talven
