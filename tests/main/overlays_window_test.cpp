// The measuring overlays in the real window: the heights and widths toggles,
// the "+" and "-" buttons, the grid with its steps, the live length label,
// the cutting-plan line highlight and a line length stored as a measure.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QProgressBar>

#include <functional>

#include "bust/bust_state.h"
#include "canvas/mouse_state.h"
#include "canvas/tool_starters.h"
#include "main/settings_panel.h"
#include "editing/editing_service.h"
#include "editing/overlays.h"
#include "measures/measures_panel.h"
#include "measures/measures_state.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "testsupport/shown_plan.h"
#include "tools_fixture.h"

using namespace tools;

namespace {

class OverlaysWindowTest : public ToolsTest {
 protected:
  plat::TColor image1(int x, int y) { return form->Image1->canvas().pixel(x, y); }
  plat::TColor image2(int x, int y) { return form->Image2->canvas().pixel(x, y); }
  plat::TColor image3(int x, int y) { return form->Image3->canvas().pixel(x, y); }
  plat::TColor gridColour() { return plat::resolveColor(plat::clHighlight); }
  // True when some pixel of the box differs from `colour`.
  static bool anyOther(const plat::Canvas& cv, QRect box, plat::TColor colour) {
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        if (cv.pixel(x, y) != colour) return true;
    return false;
  }
  void chooseStep(const char* radio) { child<QRadioButton>(radio)->click(); }
  // The handle of the zoom track bar, in its own pixels.
  QRect zoomHandle() {
    QSlider* s = form->sTrackBar1;
    QStyleOptionSlider o;
    o.initFrom(s);
    o.subControls = QStyle::SC_All;
    o.orientation = s->orientation();
    o.minimum = s->minimum();
    o.maximum = s->maximum();
    o.sliderPosition = s->sliderPosition();
    o.sliderValue = s->value();
    o.singleStep = s->singleStep();
    o.pageStep = s->pageStep();
    o.upsideDown = s->invertedAppearance() != (s->layoutDirection() == Qt::RightToLeft);
    return s->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, s);
  }
  // Real mouse events on the zoom track bar: a press at `from`, a drag to
  // `to` when it differs, the release there; then the queued events run.
  void mouseOnZoomBar(QPoint from, QPoint to) {
    QSlider* s = form->sTrackBar1;
    auto send = [s](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
      QMouseEvent e(type, QPointF(at), s->mapToGlobal(QPointF(at)),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
      QApplication::sendEvent(s, &e);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    if (to != from) send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    runEvents(20);
  }
};

TEST_F(OverlaysWindowTest, HeightsOverlayDrawsTheHeightDownToTheLowestEndAndGoesAway) {
  start();
  setZoom(1);
  PixelsPerCm = 78;
  AppendFigureLine(500, 700, 500, 1000);
  form->RepaintFigure();

  const plat::TColor drawn = image1(50, 80);  // on the line itself
  click("sSpeedButton83_hauteur");
  EXPECT_EQ(DimensionsShown, 1);
  EXPECT_EQ(ToolMode, ToolNone);
  EXPECT_EQ(info(), LengthModeWarningText());
  EXPECT_EQ(infoColour(), plat::toQColor(plat::clFuchsia));
  EXPECT_EQ(image1(50, 80), plat::clSilver);
  EXPECT_EQ(text("sLabel16"), "Haut = 3,85");
  EXPECT_EQ(text("Label179"), "3,85");
  EXPECT_EQ(MessageBuffer, "Haut = 3,85 cm");
  EXPECT_EQ(DimensionLineY, 1000);
  // The label stands at (20, 90): written there, nothing above it.
  EXPECT_TRUE(anyOther(form->Image1->canvas(), QRect(20, 90, 60, 12), plat::clWhite));
  EXPECT_FALSE(anyOther(form->Image1->canvas(), QRect(0, 60, 40, 8), plat::clWhite));

  click("sSpeedButton83_hauteur");
  EXPECT_EQ(DimensionsShown, 0);
  EXPECT_EQ(info(), "Les fonctions de tracé sont à nouveau accessibles.");
  // The figure drawn again without the overlay.
  EXPECT_EQ(image1(50, 80), drawn);
  EXPECT_FALSE(anyOther(form->Image1->canvas(), QRect(20, 90, 20, 12), plat::clWhite));
}

TEST_F(OverlaysWindowTest, OnlyOneLengthOverlayIsOnAndTheZoomRedrawsIt) {
  start();
  setZoom(1);
  AppendFigureLine(500, 700, 800, 700);
  click("sSpeedButton83_hauteur");
  ASSERT_EQ(DimensionsShown, 1);
  click("sSpeedButton74");
  EXPECT_EQ(DimensionsShown, 0);
  EXPECT_EQ(LengthsShown, 1);
  EXPECT_EQ(AllLengthsShown, 0);
  EXPECT_EQ(text("sLabel16"), "L=0");  // pass 2 ends on the pair of the line's end with itself
  click("sSpeedButton48");
  EXPECT_EQ(LengthsShown, 0);
  EXPECT_EQ(AllLengthsShown, 1);
  click("sSpeedButton88");  // the second widths button
  EXPECT_EQ(LengthsShown, 1);
  EXPECT_EQ(AllLengthsShown, 0);

  // The zoom change draws the widths again at the new zoom: the rightward
  // line's dimension line 50 units under it.
  setZoom(2);
  EXPECT_EQ(LengthsShown, 1);
  EXPECT_EQ(image1(130, 190), plat::clSilver);
  EXPECT_EQ(text("Label107"), "2");
}

TEST_F(OverlaysWindowTest, ZoomButtonsStepTheZoomAndRedrawTheGrid) {
  start();
  setZoom(4);
  click("sSpeedButton4600");
  ASSERT_EQ(GridShown, 1);
  click("sButton1");
  EXPECT_EQ(form->sTrackBar1->value(), 5);
  EXPECT_EQ(text("Label107"), "5");
  EXPECT_EQ(GridShown, 1);
  // At zoom 5 the 5 cm step is 195 pixels from the middle 1650.
  EXPECT_EQ(form->Image2->canvas().width(), 3305);
  EXPECT_EQ(image2(1650 - 195, 100), gridColour());
  EXPECT_EQ(image2(1650 - 156, 100), plat::clWhite);  // the zoom-4 step is gone

  setZoom(1);
  click("sSpeedButton4600");
  ASSERT_EQ(GridShown, 0);
  click("sButton2");
  EXPECT_EQ(form->sTrackBar1->value(), 1);
  EXPECT_EQ(GridShown, 0);
  setZoom(10);
  click("sButton1");
  EXPECT_EQ(form->sTrackBar1->value(), 10);
}

// The track bar's keys draw the overlay that is on again; its release draws
// the grid again at the new zoom.
TEST_F(OverlaysWindowTest, TrackBarKeysAndReleaseRedrawTheOverlayAndTheGrid) {
  start();
  setZoom(1);
  AppendFigureLine(500, 700, 500, 1000);
  click("sSpeedButton83_hauteur");
  ASSERT_EQ(DimensionsShown, 1);
  form->sTrackBar1->setFocus();
  QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QApplication::sendEvent(form->sTrackBar1, &right);
  runEvents(50);
  EXPECT_EQ(form->sTrackBar1->value(), 2);
  EXPECT_EQ(DimensionsShown, 1);
  EXPECT_EQ(image1(100, 150), plat::clSilver);  // the height line at zoom 2

  click("sSpeedButton4600");
  ASSERT_EQ(GridShown, 1);
  {
    const QSignalBlocker quiet(form->sTrackBar1);
    form->sTrackBar1->setValue(3);
  }
  form->sTrackBar1Change();
  const QPoint handle = zoomHandle().center();
  mouseOnZoomBar(handle, handle);
  EXPECT_EQ(GridShown, 1);
  EXPECT_EQ(image2(330 * 3 - 39 * 3, 10), gridColour());
}

// What the overlay flags say agrees with the drawing after the zoom track
// bar and after a tool start refused at the figure's limit: a release on the
// bar, after a drag of the handle or a click on the groove, draws the grid
// again at the new zoom; the line tools put the heights overlay (with the
// other length overlays) off before the limit refuses them, as when they
// start.
TEST_F(OverlaysWindowTest, OverlayFlagsAgreeWithTheDrawingAfterTheZoomBarAndARefusedStart) {
  struct Case {
    const char* what;
    std::function<void()> act;
    int zoomAfter;
    int heightsAfter;  // DimensionsShown, the heights overlay on before
  };
  const auto groove = [this] {
    const QRect bar = form->sTrackBar1->rect();
    return QPoint(bar.right() - 4, bar.center().y());
  };
  const Case cases[] = {
      {"handle dragged to the end",
       [this] {
         const QRect bar = form->sTrackBar1->rect();
         mouseOnZoomBar(zoomHandle().center(), QPoint(bar.right(), bar.center().y()));
       },
       10, 1},
      {"click on the groove", [&] { mouseOnZoomBar(groove(), groove()); }, 2, 1},
      {"point by point refused", [this] { click("sSpeedButton15"); }, 1, 0},
      {"continuous lines refused", [this] { click("sSpeedButton56_continu"); }, 1, 0},
      {"distance and angle refused", [this] { click("sSpeedButton19"); }, 1, 0},
      {"line selection refused, its start leaves the overlays", [this] { click("sSpeedButton110"); }, 1, 1},
  };
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearFigure();
    fillFigure(119);
    setZoom(1);
    if (GridShown == 1) click("sSpeedButton4600");
    click("sSpeedButton4600");
    ASSERT_EQ(GridShown, 1);
    if (DimensionsShown != 1) click("sSpeedButton83_hauteur");
    ASSERT_EQ(DimensionsShown, 1);
    script().clear();
    c.act();
    const int zoom = form->sTrackBar1->value();
    EXPECT_EQ(zoom, c.zoomAfter);
    EXPECT_EQ(GridShown, 1);
    EXPECT_EQ(image2((330 - 39) * zoom, 10), gridColour()) << "the grid at zoom " << zoom;
    EXPECT_EQ(DimensionsShown, c.heightsAfter);
  }
}

TEST_F(OverlaysWindowTest, GridOfFiveCentimetresFromThePageMiddleThenCleared) {
  start();
  setZoom(1);
  PixelsPerCm = 78;
  ASSERT_TRUE(child<QRadioButton>("sRadioButton4")->isChecked());
  click("sSpeedButton4600");
  EXPECT_EQ(GridShown, 1);
  EXPECT_EQ(GridStepCm, 5);
  EXPECT_TRUE(enabled("sSpeedButton31_aimant"));
  EXPECT_TRUE(form->Image1->transparent());
  EXPECT_FALSE(form->ProgressBar2->isVisible());
  for (int k = -8; k <= 7; ++k) {
    const int x = 330 + 39 * k;
    SCOPED_TRACE(x);
    EXPECT_EQ(image2(x, 300), gridColour());
    EXPECT_EQ(image2(x + 20, 300), plat::clWhite);
  }
  EXPECT_EQ(image2(100, 39 * 10), gridColour());  // a horizontal line
  // The labels "5cm" at (49, 19) and (19, 49) are written over the lines.
  EXPECT_NE(image2(57, 22), gridColour());
  EXPECT_EQ(image2(57, 35), gridColour());
  EXPECT_TRUE(anyOther(form->Image2->canvas(), QRect(49, 19, 20, 10), gridColour()));
  EXPECT_TRUE(anyOther(form->Image2->canvas(), QRect(19, 49, 20, 10), gridColour()));

  // "10 cm" replaces it.
  chooseStep("sRadioButton5");
  EXPECT_EQ(GridShown, 1);
  EXPECT_EQ(GridStepCm, 10);
  EXPECT_EQ(image2(330 - 78, 300), gridColour());
  EXPECT_EQ(image2(330 - 39, 300), plat::clWhite);

  click("sSpeedButton4600");
  EXPECT_EQ(GridShown, 0);
  EXPECT_FALSE(anyOther(form->Image2->canvas(), QRect(0, 0, 400, 200), plat::clWhite));
  EXPECT_EQ(form->Image2->canvas().allocatedTiles(), 0);

  // Choosing a step while the grid is off shows it with that step; "1 cm"
  // is 70 model units, 7 pixels at zoom 1.
  chooseStep("sRadioButton33");
  EXPECT_EQ(GridShown, 1);
  EXPECT_EQ(GridStepCm, 1);
  EXPECT_EQ(image2(330 - 7, 300), gridColour());
  EXPECT_EQ(image2(330 - 8, 300), plat::clWhite);
}

TEST_F(OverlaysWindowTest, TheGridGivesTheRulersTheLengthsOfThePage) {
  start();
  for (int z : {1, 3}) {
    SCOPED_TRACE(z);
    setZoom(z);
    GridShown = 0;
    click("sSpeedButton4600");
    ASSERT_EQ(GridShown, 1);
    EXPECT_EQ(form->sImage10_grille_H->canvas().width(), form->Image2->canvas().width());
    EXPECT_EQ(form->sImage10_grille_H->width(), form->Image2->width());
    EXPECT_EQ(form->sImage10_grille_V->canvas().height(), form->Image2->canvas().height());
    EXPECT_EQ(form->sImage10_grille_V->height(), form->Image2->height());
  }
}

TEST_F(OverlaysWindowTest, DoubleClickClearsTheGridWithoutTheBust) {
  start();
  setZoom(1);
  click("sSpeedButton4600");
  ASSERT_EQ(GridShown, 1);
  QAbstractButton* grid = button("sSpeedButton4600");
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), grid->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid, &dbl);
  EXPECT_EQ(GridShown, 0);
  EXPECT_EQ(form->Image2->canvas().width(), CanvasWidth);
  EXPECT_EQ(form->Image2->canvas().height(), CanvasHeight);
  EXPECT_EQ(image2(330, 300), plat::clWhite);
}

// A double click as the mouse gives it (press, release, double click,
// release): the first click toggles the grid, the double click clears it,
// and the grid stays cleared whatever it was before.
TEST_F(OverlaysWindowTest, AFullDoubleClickLeavesTheGridCleared) {
  for (const bool shownBefore : {true, false}) {
    SCOPED_TRACE(shownBefore);
    TearDown();  // a fresh window for each case
    start();
    setZoom(1);
    if (shownBefore) click("sSpeedButton4600");
    ASSERT_EQ(GridShown, shownBefore ? 1 : 0);
    QAbstractButton* grid = button("sSpeedButton4600");
    const QPointF at(5, 5);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
      QMouseEvent e(type, at, grid->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
      QApplication::sendEvent(grid, &e);
    }
    EXPECT_EQ(GridShown, 0);
    EXPECT_EQ(image2(330, 300), plat::clWhite);
  }
}

TEST_F(OverlaysWindowTest, PointDisplayShowsTheLengthOfTheLineUnderTheMouse) {
  start();
  setZoom(1);
  PixelsPerCm = 78;
  AppendFigureLine(1000, 1000, 1200, 1000);  // 200 units: 2,56 cm
  AppendFigureLine(10, 1500, 15, 2500);       // ends at X 15
  click("sSpeedButton34");
  ASSERT_EQ(ToolMode, ToolShowPoints);
  child<QLabel>("sLabel16")->clear();
  moveTo(110, 100);
  EXPECT_EQ(SelectedPoint, 1);
  EXPECT_EQ(text("sLabel16"), "Long = 2,56");
  EXPECT_EQ(text("Label179"), "2,56");

  child<QLabel>("sLabel16")->clear();
  moveTo(1, 200);
  EXPECT_EQ(SelectedPoint, 3);
  EXPECT_EQ(text("sLabel16"), "");
}

TEST_F(OverlaysWindowTest, PlanLineHighlightFromAnotherSubsystem) {
  start();
  const int v = 1, p = 2, i = 5;
  CutPlanX[v][p][i - 1] = 1000;
  CutPlanY[v][p][i - 1] = 2000;
  CutPlanX[v][p][i] = 1500;
  CutPlanY[v][p][i] = 2000;
  CutPlanLineKind[v][p][i] = 1;
  MeasuresPanel& m = form->measures();
  while (m.sComboBox15->count() < 2) m.sComboBox15->addItem(QStringLiteral("v"));
  while (m.sComboBox14->count() < 3) m.sComboBox14->addItem(QStringLiteral("p"));
  m.sComboBox15->setCurrentIndex(v);
  m.sComboBox14->setCurrentIndex(p);
  form->sTrackBar2->setValue(2);
  form->Image3->canvas().clear(plat::clWhite);

  editingService().HighlightPieceLine(i);
  EXPECT_EQ(DrawCursor, i);
  for (int x = 200; x < 300; x += 4) {
    SCOPED_TRACE(x);
    EXPECT_EQ(image3(x, 399), plat::clFuchsia);  // 3 pixels thick
  }
  EXPECT_EQ(image3(250, 400), plat::clFuchsia);
  EXPECT_EQ(image3(250, 405), plat::clWhite);
  // "P4" at (210, 400) and "P5" at (280, 400), black on white.
  EXPECT_TRUE(anyOther(form->Image3->canvas(), QRect(210, 402, 12, 8), plat::clWhite));
  EXPECT_TRUE(anyOther(form->Image3->canvas(), QRect(280, 402, 12, 8), plat::clWhite));
  EXPECT_EQ(MessageBuffer, "P5");

  // A line number outside 1..119 draws nothing.
  form->Image3->canvas().clear(plat::clWhite);
  for (int bad : {0, -3, 120}) editingService().HighlightPieceLine(bad);
  EXPECT_EQ(form->Image3->canvas().allocatedTiles(), 0);
}

TEST_F(OverlaysWindowTest, PlanLineHighlightShowsTheSelectedPlanWhereverItIsListed) {
  start();
  testsupport::ChooseProfileSecondPlan(*form);
  const PlanRef plan = testsupport::ProfileSecondPlan;
  const int i = 5;
  testsupport::PutStraightPlan(plan.view, plan.plan, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {1000, 2000}, {1500, 2000}});
  form->sTrackBar2->setValue(2);
  form->Image3->canvas().clear(plat::clWhite);
  editingService().HighlightPieceLine(i);
  EXPECT_EQ(image3(250, 399), plat::clFuchsia);

  // With no plan selected the line of plan 0 of the selected view is shown,
  // and of view 0 with no view selected either.
  testsupport::PutStraightPlan(plan.view, 0, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {1000, 1000}, {1500, 1000}});
  testsupport::PutStraightPlan(0, 0, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {1000, 3000}, {1500, 3000}});
  form->measures().sComboBox14->setCurrentIndex(-1);
  for (const auto& [views, y] : {std::pair{2, 200}, std::pair{-1, 600}}) {
    form->measures().sComboBox15->setCurrentIndex(views);
    form->Image3->canvas().clear(plat::clWhite);
    editingService().HighlightPieceLine(i);
    EXPECT_EQ(image3(250, y - 1), plat::clFuchsia) << views;
    EXPECT_EQ(image3(250, 399), plat::clWhite) << views;  // not the line of the plan selected before
  }
}

TEST_F(OverlaysWindowTest, LineLengthStoredAsMeasureOfTheBaseSize) {
  start();
  ProjectSizeText = QStringLiteral("40");
  FigureLineLength[3] = 2.56f;
  ASSERT_FALSE(enabled("sSpeedButton81"));
  form->StoreLineLengthAsMeasure(1, 5);
  EXPECT_EQ(plat::getField(MeasurementTable.SizeValue[3][5]), "2,56");
  EXPECT_TRUE(enabled("sSpeedButton81"));
}

TEST_F(OverlaysWindowTest, PixelsPerCentimetreChangeTheLengthsShown) {
  start();
  setZoom(1);
  form->settings().sComboBox_pixel_cm->setCurrentIndex(13);  // "86"
  emit form->settings().sComboBox_pixel_cm->activated(13);
  ASSERT_EQ(PixelsPerCm, 86);
  AppendFigureLine(500, 500, 672, 500);
  click("sSpeedButton48");
  EXPECT_EQ(text("Label179"), "2");
}

}  // namespace
