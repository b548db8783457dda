// Showing a created size on the cutting-plan view of the real main window:
// a double click on a size draws its outline and legend and names it in the
// labels; the redraw of the checked sizes stacks them with their legends.
// Offscreen, in-process.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "canvas/figure_model.h"
#include "main/form1.h"
#include "measures/measures_panel.h"
#include "measures/measures_state.h"
#include "measures/size_difference_panel.h"
#include "measures/size_grading_state.h"
#include "measures/size_panel.h"
#include "outlines/outline_engine.h"
#include "outlines/outlines_service.h"
#include "outlines/outlines_state.h"
#include "plans/cutting_plan_panel.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/widgets.h"
#include "platform/messages.h"
#include "printing/printing_state.h"
#include "program/state_reset.h"
#include "projects/projects_state.h"
#include "testsupport/shown_plan.h"

using namespace talven;

namespace {

class SizeDisplayWindowTest : public testsupport::MainWindowTest {
 protected:
  void SetUp() override {
    openWindow(false);
    form->sTrackBar2->setValue(10);
    // Base 38 and a created 42 on plan 0 of the free trace: the rectangle
    // (100, 100) - (500, 400), 42 one centimetre larger on every line end.
    ProjectSizeText = QStringLiteral("38");
    testsupport::PutStraightPlan(0, 0, {{100, 100}, {500, 100}, {500, 400}, {100, 400}, {100, 100}});
    plat::putField(SizeSlotNames[0][0][0], QStringLiteral("Base : 38"));
    plat::putField(SizeSlotNames[0][0][1], QStringLiteral("Taille créée : 42"));
    for (int k = 1; k <= 8; ++k) SizeSlotDifferences[0][0][1][k] = 1.0f;
    testsupport::ChooseOnlyPlan(*form, 0);
    CreatedSizeList = {{QStringLiteral("Base : 38"), 0, false}, {QStringLiteral("Taille créée : 42"), 1, false}};
    CreatedSizeSelection = 1;
    sizes().showCreatedSizes();
    IsolationMode = 1;
    CheckedSizesDrawn = 0;
  }

  SizePanel& sizes() { return form->sizes(); }
  plat::Canvas& image() { return form->Image3->canvas(); }
  void showItem(int row) {
    sizes().CheckListBox6->setCurrentRow(row);
    sizes().CheckListBox6DblClick();
  }
  // True when `text` stands at (x, y) of the plan image in the legend font.
  bool legendAt(const QString& text, int x, int y) {
    plat::Canvas expected(400, 60);
    QFont font = GetTextAttributes();
    font.setPointSize(10);
    expected.font() = font;
    expected.textOut(10, 10, text);
    const QRect box(QPoint(10, 10), expected.textExtent(text));
    return image().region(box.translated(x - 10, y - 10)) == expected.region(box);
  }

};

TEST_F(SizeDisplayWindowTest, ADoubleClickShowsTheSizeWithItsLabelsAndLegend) {
  image().setPixel(3000, 3000, plat::clRed);  // whatever was on the image goes
  showItem(1);
  EXPECT_EQ(form->sizeDifferences().sLabel32->text(), QStringLiteral("Ecart entre Base et Taille 42"));
  EXPECT_EQ(DisplayedSizeText, QStringLiteral("42"));
  EXPECT_TRUE(legendAt(QStringLiteral("Taille : 42"), 30, 30));
  EXPECT_EQ(image().pixel(3000, 3000), plat::clWhite);
  // The outline of the examples, in the size colour, and no base piece.
  EXPECT_EQ(image().pixel(300, 22), plat::clSkyBlue);
  EXPECT_EQ(image().pixel(578, 200), plat::clSkyBlue);
  EXPECT_EQ(image().pixel(300, 100), plat::clWhite);
  EXPECT_EQ(GradedOutlineShown, 1);
  EXPECT_EQ(sizes().CheckListBox6->item(1)->checkState(), Qt::Checked);
  EXPECT_TRUE(CreatedSizeList[1].checked);
  EXPECT_TRUE(sizes().sSpeedButton04620->isEnabled());
  EXPECT_TRUE(sizes().sSpeedButton06800->isEnabled());
  EXPECT_EQ(DrawCursor, 5);

  // The base item: the legend names the base, the outline takes the base
  // colour.
  showItem(0);
  EXPECT_TRUE(legendAt(QStringLiteral("BASE : 38"), 30, 30));
  EXPECT_EQ(DisplayedSizeText, QStringLiteral("38"));
  EXPECT_EQ(image().pixel(300, 22), plat::clWhite);
}

TEST_F(SizeDisplayWindowTest, TheLinkPointIsTheBrowsedLinesCornerCorrection) {
  CutPlanLineIndex = 3;
  SizeLinkCorrections.CornerDx[0][1][3] = 57;
  SizeLinkCorrections.CornerDy[0][1][3] = -33;
  form->sTrackBar2->setValue(5);
  showItem(1);
  EXPECT_EQ(LinkPoint.x, 25);
  EXPECT_EQ(LinkPoint.y, -15);
  showItem(0);
  EXPECT_EQ(LinkPoint.x, 0);
  EXPECT_EQ(LinkPoint.y, 0);
}

TEST_F(SizeDisplayWindowTest, WithMarginsShownEachSizeIsDrawnGrownByItsMargin) {
  MarginsShown = 1;
  std::fill(std::begin(MarginWidths), std::end(MarginWidths), 1.0f);
  for (int i = 0; i < 5; ++i) CutPlanY[0][0][i] += 300;
  showItem(1);
  // Line 1 of 42 one centimetre above the plan, with its margin two.
  EXPECT_EQ(image().pixel(300, 400 - 78), plat::clSkyBlue);
  EXPECT_EQ(image().pixel(300, 400 - 2 * 78), plat::clSkyBlue);
}

TEST_F(SizeDisplayWindowTest, TheCheckedSizesAreDrawnTogetherWithStackedLegends) {
  CreatedSizeList[0].checked = CreatedSizeList[1].checked = true;
  sizes().showCreatedSizes();
  sizes().CheckListBox6->setCurrentRow(1);
  sizes().CheckListBox6ClickCheck();
  EXPECT_TRUE(legendAt(QStringLiteral("BASE : 38"), 30, 30));
  EXPECT_TRUE(legendAt(QStringLiteral("Taille : 42"), 30, 61));
  EXPECT_EQ(CheckedSizesDrawn, 32);
  EXPECT_EQ(GradingChangedForOutline, 1);
  // Both outlines stay on the image.
  EXPECT_EQ(image().pixel(300, 22), plat::clSkyBlue);
  EXPECT_NE(image().pixel(300, 100), plat::clWhite);
  EXPECT_EQ(sizes().CheckListBox6->currentRow(), 1);
  EXPECT_FALSE(sizes().sSpeedButton04620->isEnabled());
  EXPECT_FALSE(sizes().sSpeedButton06800->isEnabled());
}

TEST_F(SizeDisplayWindowTest, AClickOverThePlansDimensionsDrawsTheSizeAloneAndADoubleClickGivesThemBack) {
  QToolButton* dimensions = form->cuttingPlan().sSpeedButton27_dimension;
  showItem(1);
  EXPECT_TRUE(dimensions->isEnabled());
  // Without the dimensions a click draws nothing.
  image().setPixel(3000, 3000, plat::clRed);
  sizes().CheckListBox6Click();
  EXPECT_FALSE(dimensions->isEnabled());
  EXPECT_EQ(image().pixel(3000, 3000), plat::clRed);

  // Over the dimensions: the image cleared, the shown size drawn with its
  // legend, the dimensions gone.
  CutPlanDimensionsShown = 1;
  image().clear(plat::clWhite);
  image().setPixel(3000, 3000, plat::clRed);
  sizes().CheckListBox6Click();
  EXPECT_EQ(CutPlanDimensionsShown, 0);
  EXPECT_EQ(image().pixel(3000, 3000), plat::clWhite);
  EXPECT_EQ(image().pixel(300, 22), plat::clSkyBlue);
  EXPECT_EQ(image().pixel(578, 200), plat::clSkyBlue);
  EXPECT_TRUE(legendAt(QStringLiteral("Taille : 42"), 30, 30));
  EXPECT_FALSE(dimensions->isEnabled());
  for (QToolButton* b : {sizes().sSpeedButton04620, sizes().sSpeedButton06800, sizes().sSpeedButton31_correction})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();

  // With margins shown the size's grown outline comes too.
  MarginsShown = 1;
  std::fill(std::begin(MarginWidths), std::end(MarginWidths), 1.0f);
  for (int i = 0; i < 5; ++i) CutPlanY[0][0][i] += 300;
  CutPlanDimensionsShown = 1;
  sizes().CheckListBox6Click();
  EXPECT_EQ(image().pixel(300, 400 - 78), plat::clSkyBlue);
  EXPECT_EQ(image().pixel(300, 400 - 2 * 78), plat::clSkyBlue);

  showItem(1);
  EXPECT_TRUE(dimensions->isEnabled());
}

TEST_F(SizeDisplayWindowTest, WithoutASelectedItemNothingChanges) {
  sizes().CheckListBox6->setCurrentRow(-1);
  image().setPixel(3000, 3000, plat::clRed);
  sizes().CheckListBox6DblClick();
  EXPECT_EQ(image().pixel(3000, 3000), plat::clRed);
  EXPECT_EQ(GradedOutlineShown, 0);
}

TEST_F(SizeDisplayWindowTest, TheBaseMarginOutlineIsDrawnInTheScrollBarColour) {
  std::fill(std::begin(MarginWidths), std::end(MarginWidths), 1.0f);
  image().clear(plat::clWhite);
  outlinesService().DrawBaseMarginOutline();
  EXPECT_NE(image().pixel(300, 22), plat::clWhite);
  EXPECT_EQ(image().pixel(300, 22), image().pixel(578, 200));
  EXPECT_EQ(image().pen().color, plat::clWhite);
}

}  // namespace
