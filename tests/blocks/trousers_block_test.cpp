// The trousers block by named points over the shared state, with a window
// that records the fields, the zoom and the drawing.
#include <gtest/gtest.h>

#include "block_state_fixture.h"

#include <cmath>

#include "blocks/trousers_block.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "fake_builder_window.h"
#include "platform/messages.h"
#include "program/state_reset.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

// Checks BuildTrousersBlock from the form's texts to the fields, figure points, base slots and
// construction lines it produces. Each test sets texts, check boxes and the global view flags,
// runs the build, then reads the fake window and the shared figure arrays. A test that changes
// view clears one flag before setting the other. Measures are centimetres, figure points use 78
// units per centimetre, and the picture shows ten units as one pixel at zoom 1. A measure that
// cannot be read is reported before fields, figure or zoom change.
class TrousersBlockTest : public BlockStateTest {
 protected:
  void SetUp() override {
    BlockStateTest::SetUp();
    FigureTop = 100;
    // The waist level comes from key point 7 and B from key point 4. The heights differ by 50
    // units so the tests can tell which point each one follows.
    BustKeyPoints.Y[7] = 2000.0f;
    BustKeyPoints.Y[4] = 2050.0f;
    const std::pair<const char*, const char*> form[] = {
        {"tour_hanche_pantalon", "86"},           {"sEdit16_taille_hanche_pantalon", "20"},
        {"sEdit14_montant_pantalon", "26"},        {"sEdit18_hauteur_genoux_pantalon", "57"},
        {"sEdit17_taille_chevile_pantalon", "94"}, {"sEdit19_contour_genous_pantalon", "28"},
        {"sEdit22_contour_cheville_pantalon", "20"}};
    for (const auto& [name, text] : form) w.texts[name] = QString::fromLatin1(text);
    w.checked["sCheckBox23"] = w.checked["sCheckBox24"] = true;
  }
  // Throws if the build never wrote the field, so tests for an unwritten field count its name in
  // texts instead.
  QString field(const char* name) const { return w.texts.at(name); }

  FakeBuilderWindow w;
};

TEST_F(TrousersBlockTest, TheFrontFromTheFormDefaultsShowsItsSegmentsHeightsPointsAndSlots) {
  BustFrontView = 1;
  BuildTrousersBlock(w);
  // A B is a quarter of the hip, 86 / 4 = 21.5, and E H adds E G's 3.3 to it. Knee and ankle are
  // half the contour less 1: 28 / 2 - 1 = 13 and 20 / 2 - 1 = 9. The heights are differences
  // between levels: 26 - 20 = 6, 57 - 26 = 31, 94 - 57 = 37.
  const std::pair<const char*, const char*> fields[] = {
      {"sEdit_AB", "21,5"}, {"sEdit_AM", "9,1"},   {"sEdit_MB", "12,4"}, {"sEdit14_EG", "3,3"},
      {"sEdit25_CD", "21,5"}, {"sEdit_ND", "12,4"}, {"sEditCN", "9,1"},   {"sEdit26_EH", "24,8"},
      {"sEdit_QH", "12,4"}, {"sEdit_GO", "9,1"},   {"sEdit_EF", "5,9"},  {"sEdit_IJ", "13"},
      {"sEdit_PJ", "6,5"},  {"sEdit_KL", "9"},     {"sEdit_QL", "4,5"},  {"sEdit_MN_MP_NP", "20"},
      {"sEdit_NO_NP_OP", "6"}, {"sEdit_OP_OP_QP", "31"}, {"sEdit_PQ_PP_QP", "37"}, {"sEdit66_MQ_MP_QP", "94"}};
  for (const auto& [name, text] : fields) EXPECT_EQ(field(name), QString::fromLatin1(text)) << name;

  // Entries: A 0, B 1, H 3, I 5, K 7, L 9, E 11, C 15, A 17.
  const std::pair<int, float> xs[] = {{0, 2590.2f}, {1, 4267.2f}, {3, 4267.2f}, {5, 3807.0f}, {7, 3651.0f},
                                      {9, 2949.0f}, {11, 2332.8f}, {15, 2590.2f}, {17, 2590.2f}};
  for (const auto& [e, x] : xs) EXPECT_NEAR(FigureX[e], x, 0.05) << "entry " << e;
  EXPECT_NEAR(FigureCurveControlX[11], 2793.0f, 0.05) << "the inner leg bends through J";
  EXPECT_FLOAT_EQ(FigureY[1], 2050.0f) << "B on key point 4";
  EXPECT_NEAR(FigureY[0], 2000.0f, 0.01);
  EXPECT_NEAR(FigureY[9], 2000.0f + 94 * 78, 0.05) << "the ankle level";
  for (int e : {12, 13}) EXPECT_EQ(FigureX[e], 0.0f) << "Courbe checked leaves line 6 clear";
  EXPECT_EQ(FigureCurveFlag[2], 1.0f);
  EXPECT_EQ(FigureLineFlag[3], 1.0f) << "only the start entry of line 1 is made a curve";
  EXPECT_EQ(FigureTop, 100);

  // The fields cut to whole centimetres, not rounded: 24,8 gives 24 and 5,9 gives 5.
  const float expected[14] = {21, 9, 12, 21, 12, 9, 24, 12, 5, 3, 13, 6, 9, 4};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(TrousersSegmentBase[i], expected[i]) << "slot " << i;
  EXPECT_EQ(TrousersSegmentBase[14], 0.0f) << "the back's slots stay";

  EXPECT_EQ(w.lefts["Label287"], 126);
  EXPECT_EQ(w.fontColours["Label287"], plat::clHighlight);
  EXPECT_EQ(w.zoomValue, 1);
  EXPECT_EQ(w.scroll, 430);
  for (const char* name : {"sTrackBar1", "sButton1", "sButton2", "sEdit38_AP_BP", "sEdit16_deltaY_D"})
    EXPECT_FALSE(w.isEnabled(name)) << name;
  EXPECT_TRUE(w.isEnabled("sEdit_AB"));
  EXPECT_TRUE(w.opaque);
  EXPECT_EQ(w.image1.pixel(330, 60), plat::clRed) << "the bust axis";
}

TEST_F(TrousersBlockTest, TheBackIsWiderAndSwitchesTheFields) {
  BustFrontView = 1;
  // The front is built first so that its fields and slots exist when the back is checked for
  // leaving them alone.
  BuildTrousersBlock(w);
  BustFrontView = 0;
  BustBackView = 1;
  BuildTrousersBlock(w);
  // The back keeps the same quarter of the hip but adds 6.3 at the crotch, 21.5 + 6.3 = 27.8, and
  // adds 1 at knee and ankle where the front takes 1 off: 14 + 1 = 15 and 10 + 1 = 11.
  const std::pair<const char*, const char*> fields[] = {
      {"sEdit38_AP_BP", "21,5"}, {"sEdit43_AP_MP", "6,1"}, {"sEdit65_MP_BP", "15,4"}, {"sEdit14_EP_GP", "6,3"},
      {"sEdit40_EP_HP", "27,8"}, {"sEdit45_OP_HP", "15,4"}, {"sEdit50_GP_OP", "6,1"}, {"sEdit51_EP_FP", "4,9"},
      {"sEdit41_IP_JP", "15"},   {"sEdit46_PP_JP", "7,5"},  {"sEdit42_KP_LP", "11"},  {"sEdit47_QP_LP", "5,5"}};
  for (const auto& [name, text] : fields) EXPECT_EQ(field(name), QString::fromLatin1(text)) << name;
  EXPECT_NEAR(FigureX[11], 2332.8f, 0.05) << "E' where the front's E is";
  EXPECT_EQ(w.lefts["Label287"], 350);
  EXPECT_FALSE(w.isEnabled("sEdit_AB"));
  EXPECT_TRUE(w.isEnabled("sEdit38_AP_BP"));
  EXPECT_EQ(field("sEdit_AB"), QStringLiteral("21,5")) << "the front's fields stay";
  EXPECT_EQ(TrousersSegmentBase[0], 21.0f) << "and so do its slots";
  // The back's slots start at 14, after the front's fourteen, and are cut the same way: 21,5 to 21
  // and 6,1 to 6.
  EXPECT_EQ(TrousersSegmentBase[14], 21.0f);
  EXPECT_EQ(TrousersSegmentBase[15], 6.0f);

  BustBackView = 0;
  BustFrontView = 1;
  BuildTrousersBlock(w);
  EXPECT_TRUE(w.isEnabled("sEdit_AB"));
  EXPECT_FALSE(w.isEnabled("sEdit38_AP_BP"));
}

TEST_F(TrousersBlockTest, TheShiftsMoveThePointsAsTheyShould) {
  BustFrontView = 1;
  BuildTrousersBlock(w);
  float before[18];
  // The next build overwrites the array, so the heights have to be copied out first.
  std::copy(FigureY, FigureY + 18, before);
  const float cx = FigureX[15], ax = FigureX[0];
  w.texts["sEdit14_DeltaX_F"] = QStringLiteral("1");
  w.texts["sEdit16_deltaY_F"] = QStringLiteral("-2");
  BuildTrousersBlock(w);
  // The shift comes off the width: 21.5 - 1 = 20.5.
  EXPECT_EQ(field("sEdit_AB"), QStringLiteral("20,5"));
  EXPECT_NEAR(FigureX[15] - cx, 78.0f, 0.05) << "C moves 1 cm";
  EXPECT_NEAR(FigureX[0] - ax, 156.0f, 0.05) << "A moves 2 cm";
  EXPECT_FLOAT_EQ(FigureY[1], 2050.0f) << "B keeps key point 4";
  // A shift of -2 cm lowers Y by 2 * 78 = 156, which is upwards since the ankle has the larger Y.
  // Entry 1 is left out because B stays where key point 4 holds it.
  for (int e : {0, 3, 5, 7, 9, 11, 15, 17}) EXPECT_NEAR(before[e] - FigureY[e], 156.0f, 0.05) << "entry " << e;
  EXPECT_EQ(TrousersSegmentBase[17], 1.0f);
  EXPECT_EQ(TrousersSegmentBase[18], -2.0f);
}

TEST_F(TrousersBlockTest, WithoutCourbeTheInnerLegIsALineAndACurve) {
  BustFrontView = 1;
  w.checked["sCheckBox23"] = false;
  BuildTrousersBlock(w);
  EXPECT_NEAR(FigureX[10], 2793.0f, 0.05) << "line 5 starts at J";
  EXPECT_NEAR(FigureCurveControlX[11], 2793.0f, 0.05);
  EXPECT_NEAR(FigureX[12], 2793.0f, 0.05) << "line 6 from J";
  EXPECT_NEAR(FigureX[13], 2949.0f, 0.05) << "to L";
  EXPECT_EQ(FigureLineFlag[12], 1.0f);
  EXPECT_EQ(FigureCurveFlag[12], 0.0f);
}

TEST_F(TrousersBlockTest, KneeAndAnkleAreHalvedBeforeTheyAreRoundedDown) {
  BustFrontView = 1;
  w.texts["sEdit19_contour_genous_pantalon"] = QStringLiteral("29");
  BuildTrousersBlock(w);
  // 29 / 2 = 14.5 is cut to 14 before 1 is taken off; without the cut the field would show 13,5.
  EXPECT_EQ(field("sEdit_IJ"), QStringLiteral("13"));
}

TEST_F(TrousersBlockTest, WithoutAViewOnlyTheHeightsAreWritten) {
  // A leftover value, to prove that the build clears the figure even when it has no view to draw.
  FigureX[0] = 123.0f;
  BuildTrousersBlock(w);
  EXPECT_EQ(field("sEdit66_MQ_MP_QP"), QStringLiteral("94"));
  EXPECT_EQ(w.texts.count("sEdit_AB"), 0u);
  EXPECT_EQ(FigureX[0], 0.0f) << "the figure is cleared";
  EXPECT_EQ(FigureX[1], 0.0f);
  EXPECT_FALSE(w.isEnabled("sTrackBar1"));
  for (float s : TrousersSegmentBase) EXPECT_EQ(s, 0.0f);
}

// The construction lines of the levels and the crease, light and dotted
// under the block; the pen is the axis's again for the callers' repaint.
TEST_F(TrousersBlockTest, TheConstructionLinesMarkTheLevelsAndTheCrease) {
  // Counts the silver pixels in a box, or gives -1 as soon as a colour other than silver, white or
  // red turns up, so a box that meets anything else fails both kinds of check below.
  const auto silverIn = [this](QRect box) {
    int silver = 0;
    // QRect's bottom and right are the last row and column inside it, hence <=: a box at 262 that
    // is 60 wide ends at 321.
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) {
        const plat::TColor c = w.image1.pixel(x, y);
        if (c == plat::clSilver) ++silver;
        else if (c != plat::clWhite && c != plat::clRed) return -1;
      }
    return silver;
  };
  BustFrontView = 1;
  BuildTrousersBlock(w);
  // Display pixels at zoom 1: waist 200, hip 356, crotch 402, knee 644; B at
  // 426, C at 259, E at 233, I and J at 380 and 279. The crease at 330 is
  // left out of the rows.
  struct Level {
    // The rows come from the heights: hip 2000 + 20 * 78 = 3560, crotch 2000 + 26 * 78 = 4028 and
    // knee 2000 + 57 * 78 = 6446, each divided by ten and cut. The waist gets a box 15 rows tall
    // that covers both A's level, 200, and B's, 205.
    const char* name;
    QRect row;
  } levels[] = {{"hip", QRect(262, 356, 60, 1)},    {"hip outer", QRect(340, 356, 80, 1)},
                {"crotch", QRect(236, 402, 85, 1)}, {"knee", QRect(282, 644, 40, 1)},
                {"knee outer", QRect(340, 644, 35, 1)}, {"waist", QRect(270, 195, 50, 15)}};
  // The lines are dotted, so a minimum is asked for and not an exact count.
  for (const Level& l : levels) EXPECT_GT(silverIn(l.row), 3) << l.name;
  EXPECT_EQ(silverIn(QRect(340, 500, 80, 1)), 0) << "between the levels";
  EXPECT_GT(silverIn(QRect(330, 190, 1, 700)), 3) << "the crease";
  EXPECT_EQ(w.image1.pixel(330, 60), plat::clRed) << "the axis above the waist";
  EXPECT_EQ(w.image1.pen().color, plat::clRed);
  EXPECT_EQ(w.image1.pen().style, plat::PenStyle::Solid);

  // Without a view only the crease is drawn, from above the waist up to the
  // empty figure's ankle.
  BustFrontView = 0;
  // Wiped so that any silver found below comes from the build without a view.
  w.image1.clear(plat::clWhite);
  BuildTrousersBlock(w);
  EXPECT_EQ(silverIn(QRect(262, 356, 60, 1)), 0);
  EXPECT_GT(silverIn(QRect(330, 25, 1, 150)), 3);
}

TEST_F(TrousersBlockTest, AHipFarOutOfRangeDrawsItsLevelsAcrossThePicture) {
  // The hip's width runs far past both edges: the hip and crotch lines
  // cross the whole picture at their levels instead of wrapping away.
  BustFrontView = 1;
  // A quarter of this at 78 units per centimetre is about 2 * 10^13, far beyond a 32-bit integer.
  // The rows stay at 356 and 402 because the levels depend on the heights alone.
  w.texts["tour_hanche_pantalon"] = QStringLiteral("1000000000000");
  BuildTrousersBlock(w);
  for (int row : {356, 402}) {
    SCOPED_TRACE(row);
    int silver = 0;
    for (int x = 0; x < w.image1.width(); ++x) silver += w.image1.pixel(x, row) == plat::clSilver;
    // Dots over a third of the width are enough to show a line running right across.
    EXPECT_GT(silver, w.image1.width() / 3);
  }
}

TEST_F(TrousersBlockTest, AMeasureThatIsNotANumberIsReportedAndChangesNothing) {
  BustFrontView = 1;
  // Must survive here, whereas a build with readable measures clears or replaces it.
  FigureX[0] = 123.0f;
  // The leading digit does not save it: the whole text has to be a number.
  w.texts["sEdit18_hauteur_genoux_pantalon"] = QStringLiteral("5x");
  BuildTrousersBlock(w);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("5x")));
  EXPECT_EQ(FigureX[0], 123.0f);
  EXPECT_EQ(w.zoomValue, 4) << "the zoom is not touched";
  EXPECT_EQ(w.texts.count("sEdit_MN_MP_NP"), 0u);
}

}  // namespace
}  // namespace talven
