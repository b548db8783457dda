// Drawing on the main window with real mouse events on Image1: the tool
// buttons start the tools, the canvas handlers draw, and the lengths, the
// undo and the tool-enabling timer follow.
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QToolButton>

#include <functional>

#include "blocks/blocks_service.h"
#include "bust/bust_state.h"
#include "measures/measures_state.h"
#include "canvas/tool_starters.h"
#include "tools_fixture.h"

using namespace tools;

namespace {

class ToolsMouseTest : public ToolsTest {};

// A picture traced over that is wider than the page makes Image2, under
// Image1, wider than Image1. Image2 passes the mouse on only where Image1
// covers it: a press beyond the page starts nothing.
TEST_F(ToolsMouseTest, TheTracedPictureBeyondThePageTakesNoMouse) {
  start();
  setZoom(1);
  const QString picture = home.file("Documents/Vardelis/Dessin_Talven/large.bmp");
  ASSERT_TRUE(QDir().mkpath(home.file("Documents/Vardelis/Dessin_Talven")));
  QImage wide(CanvasWidth + 1000, 200, QImage::Format_Mono);
  wide.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  wide.fill(0);
  ASSERT_TRUE(wide.save(picture, "BMP"));
  script().queueFile(picture);
  script().queueAnswer(plat::Answer::No);  // no table of common measures
  form->sSpeedButton69->setEnabled(true);
  click("sSpeedButton69");
  ASSERT_EQ(ModelTraceActive, 1);
  QWidget* image1 = form->Image1;
  QWidget* image2 = form->Image2;
  ASSERT_EQ(image1->width(), CanvasWidth / 10);
  ASSERT_EQ(image2->width(), CanvasWidth / 10 + 100);
  ASSERT_EQ(image2->pos(), image1->pos());

  // Real events on Image2, (x, y) in its pixels.
  const auto sendToImage2 = [image2](QEvent::Type type, int x, int y) {
    const QPointF at(x, y);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                      ? Qt::NoButton
                                      : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent e(type, at, image2->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  held, Qt::NoModifier);
    QApplication::sendEvent(image2, &e);
  };
  const int beyond = image1->width() + 50;
  click("sSpeedButton15");
  ASSERT_EQ(ToolMode, ToolPointByPoint);
  for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                            QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    sendToImage2(type, beyond, 20);
    EXPECT_EQ(FigureTop, 0) << type;
    EXPECT_EQ(ToolMode, ToolPointByPoint) << type;
    EXPECT_LT(MouseX, image1->width()) << type;
  }
  // Where Image1 covers it, Image2 passes the press on as before.
  sendToImage2(QEvent::MouseMove, 40, 20);
  sendToImage2(QEvent::MouseButtonPress, 40, 20);
  sendToImage2(QEvent::MouseButtonRelease, 40, 20);
  ASSERT_EQ(FigureTop, 1);
  EXPECT_EQ(FigureX[0], 400.0f);
}

// The one test of this group at zoom 10 (full-size drawing images).
TEST_F(ToolsMouseTest, LineDrawnAtFullSizeShowsItsLengthEnablesTheToolsAndUndoes) {
  start();
  setZoom(10);
  runEvents(150);
  EXPECT_FALSE(enabled("sSpeedButton18"));
  EXPECT_FALSE(enabled("sSpeedButton48"));

  click("sSpeedButton15");
  ASSERT_EQ(ToolMode, ToolPointByPoint);
  clickAt(100, 100);
  // The readout beside the mouse follows the stroke: 78 pixels at full size
  // are 1 cm.
  moveTo(178, 100);
  EXPECT_FALSE(form->sPanel7->isHidden());
  EXPECT_EQ(text("sLabel16"), "1");
  EXPECT_EQ(text("sLabel17").replace('.', ','), "0,73");
  EXPECT_EQ(form->sPanel7->pos(), form->Image1->mapTo(form->sPanel7->parentWidget(), QPoint(208, 100)));
  clickAt(300, 100);
  ASSERT_EQ(FigureTop, 2);
  EXPECT_EQ(FigureX[0], 100.0f);
  EXPECT_EQ(FigureY[0], 100.0f);
  EXPECT_EQ(FigureX[1], 300.0f);
  EXPECT_EQ(FigureY[1], 100.0f);
  EXPECT_NE(form->Image1->canvas().pixel(200, 100), plat::clWhite);

  // The timer enables the line tools within 150 ms of the first line.
  runEvents(150);
  for (const char* name : {"sSpeedButton18", "sSpeedButton28", "sSpeedButton22", "sSpeedButton48", "sSpeedButton110"})
    EXPECT_TRUE(enabled(name)) << name;

  click("sSpeedButton48");
  EXPECT_EQ(text("Label179"), "2,56");
  EXPECT_EQ(text("sLabel16"), "Long = 2,56");
  EXPECT_EQ(info(), LengthModeWarningText());
  EXPECT_EQ(infoColour(), plat::toQColor(plat::clFuchsia));
  click("sSpeedButton48");
  EXPECT_EQ(info(), "Les fonctions de tracé sont à nouveau accessibles.");

  // Undo gives back the empty page the tool started from, redo the line.
  click("sSpeedButton26");
  EXPECT_EQ(FigureTop, 0);
  EXPECT_EQ(form->Image1->canvas().pixel(200, 100), plat::clWhite);
  child<QAction>("RestitutiondelEffacement1")->trigger();
  EXPECT_EQ(FigureTop, 2);
  EXPECT_EQ(FigureX[1], 300.0f);
  EXPECT_NE(form->Image1->canvas().pixel(200, 100), plat::clWhite);
}

TEST_F(ToolsMouseTest, ContinuousLinesEndWithADoubleClick) {
  start();
  setZoom(1);
  click("sSpeedButton56_continu");
  ASSERT_EQ(ToolMode, ToolContinuousLines);
  clickAt(10, 10);
  clickAt(30, 10);
  moveTo(30, 20);
  clickAt(30, 30);
  doubleClickAt(30, 30);
  EXPECT_EQ(ToolMode, ToolNone);
  ASSERT_GE(FigureTop, 4);
  EXPECT_EQ(FigureX[0], 100.0f);
  EXPECT_EQ(FigureY[0], 100.0f);
  EXPECT_EQ(FigureX[2], 300.0f);
  EXPECT_EQ(FigureY[3], 300.0f);
  EXPECT_NE(form->Image1->canvas().pixel(20, 10), plat::clWhite);
  EXPECT_NE(form->Image1->canvas().pixel(30, 20), plat::clWhite);
}

TEST_F(ToolsMouseTest, FullFigureRefusesPointByPointBeforeAnyClickDraws) {
  start();
  setZoom(1);
  fillFigure(119);
  click("sSpeedButton15");
  EXPECT_EQ(ToolMode, ToolNone);
  ASSERT_EQ(script().shown().size(), 1u);
  EXPECT_EQ(script().shown()[0].title, "Message de Talven");
  clickAt(50, 50);
  clickAt(60, 60);
  EXPECT_EQ(FigureTop, 119);
}

// A move fills the base surfaces only with a garment type other than the
// trousers, the type list enabled (or the measures panel shown, or no tool
// active), a bust-copy button enabled, the base-pattern panel shown and the
// trace neither moulded nor modified.
TEST_F(ToolsMouseTest, AMoveFillsTheBaseSurfacesOnlyWhenEveryConditionHolds) {
  struct Fills : BlocksService {
    void BuildFrontBaseBlock() override {}
    void ReturnToTraceBeforeMoulding() override {}
    void StoreFigureInActiveView() override {}
    void RegenerateBaseViews() override {}
    void FillFigureSurfaces() override { ++count; }
    int count = 0;
  } fills;
  start();
  setBlocksService(&fills);
  auto* type = child<QComboBox>("sComboBox13_selection_type");
  ASSERT_NE(type, nullptr);
  ASSERT_GT(type->count(), 7);
  const char* const copies[] = {"sSpeedButton82_cpoie_buste", "sSpeedButton84_copie_bust_derriere",
                                "sSpeedButton84_profil"};
  // Every condition holds; each case changes some of them.
  auto due = [&] {
    type->setCurrentIndex(0);
    type->setEnabled(true);
    child("sPanel41")->hide();
    for (const char* name : copies) child(name)->setEnabled(false);
    child("sSpeedButton84_profil")->setEnabled(true);
    child("sPanel40")->show();
    ToolMode = ToolNone;
    MouldedMode = 0;
    ProjectModified = 0;
  };
  const struct {
    const char* what;
    std::function<void()> change;
    bool fills;
  } cases[] = {
      {"every condition", [] {}, true},
      {"long trousers", [&] { type->setCurrentIndex(4); }, false},
      {"shorts", [&] { type->setCurrentIndex(7); }, false},
      {"another type", [&] { type->setCurrentIndex(11); }, true},
      {"type list disabled, no tool", [&] { type->setEnabled(false); }, true},
      {"type list disabled, a tool active",
       [&] {
         type->setEnabled(false);
         ToolMode = ToolSelectLines;
       },
       false},
      {"type list disabled, a tool active, measures panel shown",
       [&] {
         type->setEnabled(false);
         ToolMode = ToolSelectLines;
         child("sPanel41")->show();
       },
       true},
      {"a tool active, type list enabled", [] { ToolMode = ToolSelectLines; }, true},
      {"no bust-copy button enabled", [&] { child("sSpeedButton84_profil")->setEnabled(false); }, false},
      {"the front copy button enabled",
       [&] {
         child("sSpeedButton84_profil")->setEnabled(false);
         child("sSpeedButton82_cpoie_buste")->setEnabled(true);
       },
       true},
      {"the back copy button enabled",
       [&] {
         child("sSpeedButton84_profil")->setEnabled(false);
         child("sSpeedButton84_copie_bust_derriere")->setEnabled(true);
       },
       true},
      {"base-pattern panel hidden", [&] { child("sPanel40")->hide(); }, false},
      {"moulded", [] { MouldedMode = 1; }, false},
      {"modified", [] { ProjectModified = 1; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    due();
    c.change();
    fills.count = 0;
    form->Image1MouseMove(40, 40);
    EXPECT_EQ(fills.count, c.fills ? 1 : 0);
  }
  setBlocksService(nullptr);
  ToolMode = ToolNone;
  MouldedMode = 0;
  ProjectModified = 0;
}

}  // namespace
