// The trousers window sPanel62 opened directly: its segment edits, the undo
// of the last width change, "Courbe" and the exits.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QToolButton>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "blocks/trousers_panel.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"

namespace talven {
namespace {

class TrousersPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBustState(StateReset::Start);
    std::memset(&Figure, 0, sizeof Figure);
    image.setSize(661, 935);
    image.clear(plat::clWhite);
    TrousersPanel::Frame f;
    f.run = [this](TrousersCommand c) { commands.push_back(c); };
    f.enableZoomControls = [this](bool on) { zoomEnabled = on; };
    f.setTwin = [this](const char* name, const QString& text) { twins[name] = text; };
    f.image1 = [this] { return &image; };
    f.image2Width = [] { return 661; };
    f.zoom = [] { return 1; };
    panel.setFrame(std::move(f));
  }
  void TearDown() override {
    std::memset(&Figure, 0, sizeof Figure);
    ResetBustState(StateReset::Start);
  }
  TrousersPanel panel;
  plat::Canvas image;
  std::vector<TrousersCommand> commands;
  std::map<std::string, QString> twins;
  bool zoomEnabled = false;
};

TEST_F(TrousersPanelTest, SegmentEditsStartAtZeroButTheFourHeights) {
  EXPECT_EQ(panel.objectName(), "sPanel62");
  EXPECT_EQ(panel.segment(0)->objectName(), "sEdit_MN_MP_NP");
  EXPECT_EQ(panel.segment(0)->text(), "0");
  EXPECT_EQ(panel.segment(34)->text(), "0");
  EXPECT_EQ(panel.segment(35)->text(), "20");
  EXPECT_EQ(panel.segment(36)->text(), "26");
  EXPECT_EQ(panel.segment(37)->text(), "57");
  EXPECT_EQ(panel.segment(38)->text(), "94");
  EXPECT_TRUE(panel.sSpeedButton56_modif_pantalon->isEnabled()) << "enabled in the design";
  for (QLineEdit* e : {panel.sEdit_GO, panel.sEdit50_GP_OP, panel.sEdit14_DeltaX_D, panel.sEdit16_deltaY_D})
    EXPECT_EQ(e->text(), "0") << e->objectName().toStdString();
  panel.sSpeedButton56_modif_pantalon->setEnabled(false);
  panel.segment(36)->setText("27");
  EXPECT_TRUE(panel.sSpeedButton56_modif_pantalon->isEnabled()) << "a measure change enables Appliquer";
}

TEST_F(TrousersPanelTest, UndoOfTheLastWidthChange) {
  for (int i = 0; i < TrousersSegmentCount; ++i) TrousersSegmentPrevious[i] = 1.5f + i;
  BustKeyPoints.Y[7] = 3000.0f;
  FigureY[7] = 5000.0f;
  panel.sSpeedButton56_old->setEnabled(true);
  panel.sSpeedButton56_old->click();
  EXPECT_EQ(panel.segment(0)->text(), "1,5");
  EXPECT_EQ(panel.segment(38)->text(), "39,5");
  EXPECT_EQ(twins["sEdit16_taille_hanche_pantalon"], "36,5");
  EXPECT_EQ(twins["sEdit17_taille_chevile_pantalon"], "39,5");
  EXPECT_FALSE(panel.sSpeedButton56_old->isEnabled());
  EXPECT_TRUE(panel.sSpeedButton56_modif_pantalon->isEnabled());
  EXPECT_EQ(commands, (std::vector<TrousersCommand>{TrousersCommand::BuildBlock,
                                                    TrousersCommand::RedrawPointsAndCurves}));
  const QLine l = TrousersUndoLine(661, 1);
  EXPECT_EQ(l, QLine(330, 280, 330, 520));
  EXPECT_EQ(image.pixel(330, 400), plat::clRed);
  EXPECT_EQ(image.pixel(331, 400), plat::clWhite);
}

TEST_F(TrousersPanelTest, CurveAndExits) {
  // Ticked in the design: a click unticks it and builds the block again.
  ASSERT_TRUE(panel.sCheckBox23->isChecked());
  panel.sCheckBox23->click();
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.front(), TrousersCommand::BuildBlock);
  commands.clear();
  panel.show();
  panel.sSpeedButton101->click();
  EXPECT_EQ(commands, std::vector<TrousersCommand>{TrousersCommand::ResetBlock});
  EXPECT_TRUE(zoomEnabled);
  EXPECT_TRUE(panel.isHidden());
  zoomEnabled = false;
  panel.show();
  panel.sSpeedButton94_modifier->click();
  EXPECT_TRUE(zoomEnabled);
  EXPECT_TRUE(panel.isHidden());
}

TEST_F(TrousersPanelTest, DraggedByItsBackground) {
  const QPoint start = panel.pos();
  auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), panel.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&panel, &e);
  };
  send(QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseMove, {-7, 43}, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseMove, {-7, 43}, Qt::NoButton, Qt::NoButton);  // no button held: no move
  send(QEvent::MouseButtonRelease, {-7, 43}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(panel.pos(), start + QPoint(-10, 40));
}

TEST_F(TrousersPanelTest, TheSegmentTableTakesTheFocusOnAPressAndScrollsByMinusTheWheelDelta) {
  panel.resize(575, 300);
  panel.show();
  QCoreApplication::processEvents();
  QScrollBar* bar = panel.sScrollBox1->verticalScrollBar();
  ASSERT_GE(bar->maximum(), 240) << "the 43 rows are taller than the box";
  QWidget* viewport = panel.sScrollBox1->viewport();
  const auto wheel = [&](int delta) {
    QWheelEvent e(QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &e);
  };
  // One notch down is 120 pixels, as the delta says (not three lines).
  for (const auto& [delta, position] : {std::pair{-120, 120}, {-120, 240}, {120, 120}, {360, 0}}) {
    wheel(delta);
    EXPECT_EQ(bar->value(), position) << delta;
  }
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), viewport->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport, &press);
  EXPECT_EQ(panel.focusWidget(), panel.sScrollBox1);
}

}  // namespace
}  // namespace talven
