// The seam-allowance logic without a window: the check of the typed
// lengths, the uniform length, the point table, and the drag of the drawing
// on the plan image (its preview and its release).
#include <gtest/gtest.h>

#include "canvas/figure_model.h"
#include "canvas/mouse_state.h"
#include "canvas/trace_state.h"
#include "outlines/margins.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "program/state_reset.h"
#include "texts/texts_state.h"

using namespace talven;

namespace {

class MarginsLogic : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(StateReset::Start); }
  void TearDown() override {
    LanguageIndex = 0;
    ResetAllState(StateReset::Start);
  }
  plat::ScriptedMessageService messages;
};

TEST_F(MarginsLogic, TheCheckOfTheTypedLengths) {
  struct Case {
    int language;
    const char *start, *end, *uniform;
    bool passes;
  } cases[] = {
      {0, "1", "2", "1", true},      // whole numbers
      {0, "-3", "12", "0", true},
      {0, "1,5", "abc", "x", true},   // a comma passes the rest at once
      {0, "1", "2,5", "", true},
      {0, "1.5", "1", "1", false},    // a point is no comma
      {0, "", "1", "1", false},       // empty
      {0, "012", "1", "1", false},
      {0, "+5", "1", "1", false},
      {0, " 5", "1", "1", false},
      {0, "1", "1", "", false},       // the uniform length empty
      {1, "1", "a", "1", false},
      {2, "1", "a", "1", false},      // English box in the other languages
      {4, "1.5", "1", "1", false},
  };
  for (const Case& c : cases) {
    LanguageIndex = c.language;
    messages.clear();
    EXPECT_EQ(ValidateMarginLength(QString::fromLatin1(c.start), QString::fromLatin1(c.end),
                                   QString::fromLatin1(c.uniform)),
              c.passes)
        << c.start << " | " << c.end << " | " << c.uniform << " lang " << c.language;
    ASSERT_EQ(messages.shown().size(), c.passes ? 0u : 1u) << c.start;
    if (c.passes) continue;
    const plat::MessageRequest& box = messages.shown()[0];
    if (c.language == 0) {
      EXPECT_EQ(box.title, QStringLiteral("Message de Vardelis"));
      EXPECT_EQ(box.text, QString::fromUtf8("La longeur contient un ou plusieurs caractère Alphanumérique! Veuillez "
                                            "saisir que des chiffres."));
    } else {
      EXPECT_EQ(box.title, QStringLiteral("Message from Vardelis"));
      EXPECT_EQ(box.text,
                QStringLiteral("The length contains one or more Alphanumeric characters!Please enter only numbers."));
    }
  }
}

TEST_F(MarginsLogic, ReadingStoringAndTheUniformLength) {
  EXPECT_EQ(ReadMarginLength(QStringLiteral("1,5")), 1.5);
  EXPECT_TRUE(messages.shown().empty());
  for (const char* bad : {",", "1,2,3"}) {
    messages.clear();
    EXPECT_FALSE(ReadMarginLength(QString::fromLatin1(bad))) << bad;
    EXPECT_EQ(messages.shown().size(), 1u) << bad;
  }
  MarginWidthTyped = 1;
  ApplyUniformMargin(1.0);
  for (int e = 0; e < MarginEntries; ++e) ASSERT_EQ(MarginWidths[e], 0.5f) << e;
  EXPECT_EQ(MarginWidthTyped, 0);
  EXPECT_EQ(MarginWidthText(1), QStringLiteral("0,5"));
  // Line 3 (item 2) starts at entry 5 and ends at entry 6; line 119 ends at 238.
  EXPECT_TRUE(StoreMarginWidth(2, false, 2.0));
  EXPECT_TRUE(StoreMarginWidth(2, true, 1.25));
  EXPECT_EQ(MarginWidths[5], 2.0f);
  EXPECT_EQ(MarginWidths[6], 1.25f);
  EXPECT_TRUE(StoreMarginWidth(118, true, 3.0));
  EXPECT_EQ(MarginWidths[238], 3.0f);
  EXPECT_FALSE(StoreMarginWidth(119, true, 3.0));
  EXPECT_FALSE(StoreMarginWidth(-1, false, 3.0));
  EXPECT_EQ(MarginWidths[239], 0.5f);
}

TEST_F(MarginsLogic, ThePointTableOfThePlan) {
  CutPlanPointCount = 3;
  const float xs[] = {100.5f, 200, 300}, ys[] = {10, 20, 30.25f};
  for (int i = 0; i < 3; ++i) {
    CutPlanX[1][2][i] = xs[i];
    CutPlanY[1][2][i] = ys[i];
    CutPlanLineKind[1][2][i] = i == 2 ? 0 : 1;
  }
  const std::vector<MarginPointRow> rows = MarginPointRows(PlanRef{1, 2});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].point, QStringLiteral("P0"));
  EXPECT_EQ(rows[0].shape, QStringLiteral("Droite"));
  EXPECT_EQ(rows[0].x, QStringLiteral("100,5"));
  EXPECT_EQ(rows[2].shape, QStringLiteral("Courbe"));
  EXPECT_EQ(rows[2].y, QStringLiteral("30,25"));
  CutPlanPointCount = 0;
  EXPECT_TRUE(MarginPointRows(PlanRef{1, 2}).empty());
}

// A figure of two lines: 0-1 visible, 2-3 hidden, with a curve control
// point that marks "no curve" on entry 1.
void TwoLines() {
  FigureTop = 4;
  const float xs[] = {100, 300, 5, 500}, ys[] = {100, 100, 200, 200};
  for (int i = 0; i < 4; ++i) {
    FigureX[i] = xs[i];
    FigureY[i] = ys[i];
    FigureCurveStartX[i] = FigureCurveEndX[i] = xs[i];
    FigureCurveStartY[i] = FigureCurveEndY[i] = ys[i];
    FigureLineFlag[i] = i < 2 ? 1.0f : 0.0f;
  }
  FigureCurveControlX[1] = 10;
  FigureCurveControlY[1] = 40;
  FigureCurveControlX[3] = 250;
  FigureCurveControlY[3] = 150;
}

TEST_F(MarginsLogic, TheReleaseMovesEveryCoordinateByTheScaledDrag) {
  const struct {
    int zoom, scale;
  } scales[] = {{1, 10}, {2, 5}, {3, 3}, {4, 2}, {5, 2}, {6, 1}, {10, 1}};
  for (const auto& z : scales) EXPECT_EQ(PlanDragScale(z.zoom), z.scale) << z.zoom;
  for (const auto& [zoom, moved] : {std::pair{10, 7.0f}, {1, 70.0f}, {3, 21.0f}, {5, 14.0f}}) {
    TwoLines();
    LastClickX = 40;
    LastClickY = 40;
    MouseX = 47;
    MouseY = 40;
    MoveFigureByPlanDrag(zoom);
    EXPECT_EQ(FigureX[0], 100 + moved) << zoom;
    EXPECT_EQ(FigureX[2], 5 + moved) << zoom;  // hidden lines move too
    EXPECT_EQ(FigureY[3], 200.0f) << zoom;
    EXPECT_EQ(FigureCurveStartX[1], 300 + moved);
    EXPECT_EQ(FigureCurveEndX[3], 500 + moved);
    EXPECT_EQ(FigureCurveControlX[1], 10.0f) << "a control point of 10 or less stays";
    EXPECT_EQ(FigureCurveControlX[3], 250 + moved);
    EXPECT_EQ(FigureCurveControlX[0], 0.0f);
  }
  // Only entries below FigureTop move.
  TwoLines();
  FigureTop = 2;
  MoveFigureByPlanDrag(10);
  EXPECT_EQ(FigureX[1], 307.0f);
  EXPECT_EQ(FigureX[2], 5.0f);
}

TEST_F(MarginsLogic, ThePreviewDrawsChordsWithRedEnds) {
  plat::Canvas cv(700, 400);
  cv.clear(plat::clWhite);
  cv.setPixel(650, 350, plat::clBlue);  // below the height of Image1: kept
  cv.setPixel(600, 50, plat::clBlue);   // inside: cleared
  TwoLines();
  LastClickX = LastClickY = 0;
  MouseX = 10;
  MouseY = 20;
  RedrawFigureOnCuttingPlanImage(cv, 10, 300);
  EXPECT_EQ(cv.pixel(650, 350), plat::clBlue);
  EXPECT_EQ(cv.pixel(600, 50), plat::clWhite);
  EXPECT_EQ(cv.pixel(210, 120), plat::clBlack);  // the visible line, moved by (10, 20)
  EXPECT_EQ(cv.pixel(310, 120), plat::clRed);    // its end point's circle
  EXPECT_EQ(cv.pixel(308, 118), plat::clRed);
  EXPECT_EQ(cv.pixel(508, 220), plat::clRed);    // the hidden line's end is still marked
  EXPECT_EQ(cv.pixel(300, 220), plat::clWhite);  // the hidden line is white
  EXPECT_EQ(DrawCursor, 5);
  // Half the size at zoom 5, and the next move draws the figure elsewhere
  // with nothing left of the previous one.
  MouseX = 0;
  MouseY = 0;
  RedrawFigureOnCuttingPlanImage(cv, 5, 300);
  EXPECT_EQ(cv.pixel(210, 120), plat::clWhite);
  EXPECT_EQ(cv.pixel(100, 50), plat::clBlack);
  EXPECT_EQ(cv.pixel(150, 52), plat::clRed);
  FigureTop = 0;
  RedrawFigureOnCuttingPlanImage(cv, 5, 400);
  EXPECT_EQ(cv.pixel(100, 50), plat::clWhite);
  EXPECT_EQ(cv.pixel(150, 52), plat::clWhite);
  EXPECT_EQ(cv.pixel(650, 350), plat::clWhite);
}

}  // namespace
