// The base figure in the real main window: the type list and the edits read
// by the generators, the redraw on Image1, the open-outline warning in the
// information line, and the reset of the base arrays with its buttons.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <cstring>
#include <memory>

#include "block_window_fixture.h"
#include "blocks/blocks_service.h"
#include "blocks/blocks_state.h"
#include "bust/bust_commands.h"
#include "bust/bust_state.h"
#include "editing/figure_snapshots_state.h"
#include "measures/measures_panel.h"
#include "plans/plans_state.h"
#include "canvas/figure_model.h"
#include "main/form1.h"
#include "projects/project_record.h"
#include "projects/projects_state.h"
#include "platform/messages.h"
#include "platform/widgets.h"
#include "program/state_reset.h"
#include "testsupport/testsupport.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

class BaseFiguresWindowTest : public BlockWindowTest {
 protected:
  void SetType(int t) {
    auto* types = form->controls().get<QComboBox>("sComboBox13_selection_type");
    ASSERT_NE(types, nullptr);
    ASSERT_GT(types->count(), t);
    types->setCurrentIndex(t);
  }
  QToolButton* button(const char* name) { return form->controls().get<QToolButton>(name); }
  // A white drawing with the black outline of the box (200, 200)-(600, 600),
  // a gap of `gap` pixels in its top edge.
  void Outline(int gap = 0) {
    plat::Canvas& c = form->Image1->canvas();
    c.clear(plat::clWhite);
    c.pen().color = plat::clBlack;
    c.pen().width = 1;
    c.moveTo(200, 200);
    c.lineTo(600, 200);
    c.lineTo(600, 600);
    c.lineTo(200, 600);
    c.lineTo(200, 200);
    if (gap > 0) {
      c.pen().color = plat::clWhite;
      c.moveTo(400, 200);
      c.lineTo(400 + gap, 200);
    }
  }
};

TEST_F(BaseFiguresWindowTest, TheBustBuildsTheChosenTypesFigureAndDrawsIt) {
  SetType(gtShortDress);
  form->Image1->canvas().clear(plat::clWhite);
  bustProjectCommands().LoadFigureFromBustBase();
  EXPECT_EQ(FigureTop, 28);
  EXPECT_EQ(FigureX[0], BustKeyPoints.X[1]);
  EXPECT_EQ(FigureX[22], 3300.0f);
  // Line 0 from K1 to K2 is on the drawing at zoom 1.
  const int x = int((BustKeyPoints.X[1] + BustKeyPoints.X[2]) / 20), y = int((BustKeyPoints.Y[1] + BustKeyPoints.Y[2]) / 20);
  bool drawn = false;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) drawn = drawn || form->Image1->canvas().pixel(x + dx, y + dy) != plat::clWhite;
  EXPECT_TRUE(drawn);

  SetType(gtLongPants);
  auto* knee = form->controls().get<QLineEdit>("sEdit18_hauteur_genoux_pantalon");
  auto* ankle = form->controls().get<QLineEdit>("sEdit17_taille_chevile_pantalon");
  ASSERT_TRUE(knee && ankle);
  knee->setText(QStringLiteral("50"));
  ankle->setText(QStringLiteral("90"));
  BustGuidePoints[1] = BustGuidePoints[3] = 100.0f;
  bustProjectCommands().GenerateBaseFigurePoints();
  EXPECT_FLOAT_EQ(FigureY[31], float((50 * 7.8 + 100) * 10));
  EXPECT_FLOAT_EQ(FigureY[35], float((90 * 7.8 + 100) * 10));
  EXPECT_EQ(FigureX[0], 0.0f);
}

TEST_F(BaseFiguresWindowTest, AnOpenOutlineTurnsTheInformationLineMagenta) {
  SetType(gtShortSkirt);
  BustFrontView = 1;
  Outline(3);
  const plat::Canvas& c = form->Image1->canvas();
  BustKeyPoints.X[4] = 4000.0f;
  BustKeyPoints.Y[4] = 3000.0f;
  blocksService().FillFigureSurfaces();
  EXPECT_EQ(form->message_info->text(),
            QStringLiteral("Le tracé en cours n'est pas un tracé fermé, veuillez supprimer les espaces éventuels en "
                           "corrigent les liaisons"));
  EXPECT_EQ(form->message_info->palette().color(QPalette::WindowText), QColor(255, 0, 255));
  EXPECT_EQ(c.pixel(30, 30), plat::clWhite);
}

TEST_F(BaseFiguresWindowTest, TheMouseMoveFillsTheSurfacesWhileTheBasePanelIsShown) {
  SetType(gtShortSkirt);
  BustFrontView = 1;
  BustKeyPoints.X[4] = 4000.0f;
  BustKeyPoints.Y[4] = 3000.0f;
  form->show();
  // The type list and a bust-copy button enabled.
  form->controls().setEnabled("sComboBox13_selection_type", true);
  form->controls().setEnabled("sSpeedButton82_cpoie_buste", true);
  QWidget* basePage = form->controls().get<QWidget>("sPanel40");
  ASSERT_NE(basePage, nullptr);
  basePage->hide();
  Outline();
  form->Image1MouseMove(700, 700);
  EXPECT_EQ(form->Image1->canvas().pixel(370, 330), plat::clWhite);
  for (QWidget* w = basePage; w && w != form.get(); w = w->parentWidget()) w->show();
  ASSERT_TRUE(basePage->isVisible());
  Outline();
  form->Image1MouseMove(700, 700);
  EXPECT_EQ(form->Image1->canvas().pixel(370, 330), plat::clSkyBlue);
  EXPECT_EQ(form->Image1->canvas().pixel(30, 30), plat::clWhite);
}

TEST_F(BaseFiguresWindowTest, TheResetOfTheBaseArraysEmptiesTheFigureAndSetsTheButtons) {
  button("sSpeedButton66")->setEnabled(true);
  button("sSpeedButton26")->setEnabled(false);
  FigureTop = 30;
  FigureLineFlag[7] = 0.0f;
  form->sPanel7->show();
  form->Image1->canvas().setPixel(10, 10, plat::clBlack);
  form->ResetBustBaseArrays();
  EXPECT_EQ(FigureTop, 0);
  EXPECT_EQ(FigureLineFlag[7], 1.0f);
  EXPECT_FALSE(form->sPanel7->isVisible());
  EXPECT_FALSE(button("sSpeedButton66")->isEnabled());
  EXPECT_TRUE(button("sSpeedButton26")->isEnabled());
  EXPECT_EQ(form->Image1->canvas().pixel(10, 10), plat::clWhite);
  EXPECT_EQ(form->Image1->cursor().shape(), Qt::PointingHandCursor);

  // Saved, every line name of every plan of every view is "Non identifié!".
  ProjectFileName = home.file(QStringLiteral("reset.kvr"));
  ASSERT_TRUE(WriteProject());
  const QByteArray bytes = testsupport::readAll(ProjectFileName);
  const char unnamed[] = "\x4E\x6F\x6E\x20\x69\x64\x65\x6E\x74\x69\x66\x69\xE9\x21\x00";
  ASSERT_GE(bytes.size(), 1297080 + 4 * 10 * 120 * 40);
  for (int cell = 0; cell < 4 * 10 * 120; ++cell)
    ASSERT_EQ(0, std::memcmp(bytes.constData() + 1297080 + 40 * cell, unnamed, 15)) << cell;
}

TEST_F(BaseFiguresWindowTest, TheWindowStoresAndLoadsTheActiveView) {
  BustBackView = 1;
  FigureX[3] = 41.7f;
  FigureTop = 28;
  form->StoreFigureInActiveView();
  FigureX[3] = 0.0f;
  FigureTop = 0;
  form->LoadFigureFromActiveView();
  EXPECT_EQ(FigureX[3], 41.0f);
  EXPECT_EQ(FigureTop, 28);
}

// A project has no cutting plan until the plan page makes one: with none
// selected, the back view's stored names and the trace kept before moulding
// take the line names of plan 0 of view 0, where the drawing's lines are
// named.
TEST_F(BaseFiguresWindowTest, WithNoPlanSelectedTheViewAndTheMouldingKeepTheNamesOfPlanZeroOfViewZero) {
  form->measures().sComboBox15->setCurrentIndex(-1);
  form->measures().sComboBox14->setCurrentIndex(-1);
  std::strcpy(PlanLineNames[0][0][3], "Cote");
  BustBackView = 1;
  FigureTop = 28;
  form->StoreFigureInActiveView();
  EXPECT_STREQ(ViewFigures[pvBack].Current.LineNames[3], "Cote");

  MouldedMode = 0;
  form->sSpeedButton82_moulageClick();
  EXPECT_EQ(MouldedMode, 1);
  EXPECT_STREQ(TraceCopyBuffer.LineNames[3], "Cote");
}

}  // namespace
}  // namespace talven
