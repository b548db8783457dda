// The drawing area of the main window: zoom, zoom reset, recentring, the
// wheel, the all-lengths display, the point markers and the pixels-per-cm
// choice, driven through the window's controls.
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "canvas/tool_starters.h"
#include "canvas/zoom.h"
#include "main/settings_panel.h"
#include "measures/measures_state.h"
#include "tools_fixture.h"

using namespace tools;

namespace {

// Works the zoom slider, the view buttons and the mouse wheel, then reads back the image sizes,
// labels, scroll bar and global view state. Most checks rest on one relation: the drawing image
// measures 661 by 1402 pixels times the zoom, from 1 to 10, and Label107 repeats the zoom. Tests
// that depend on the size of the scroll box resize and show the window and let events run first,
// so that the layout is real.
class ToolsViewTest : public ToolsTest {};

// The one test of this group at zoom 10 with a drawn figure (the full-size
// drawing images are a few hundred megabytes each).
TEST_F(ToolsViewTest, ZoomSizesTheImagesAndAllLengthsShowAtFullSize) {
  start();
  setZoom(10);
  EXPECT_EQ(form->Image1->size(), QSize(6610, 14020));
  EXPECT_EQ(form->Image1->canvas().width(), 6610);
  EXPECT_EQ(form->Image1->canvas().height(), 14020);
  EXPECT_EQ(text("Label107"), "10");
  setZoom(1);
  EXPECT_EQ(form->Image1->size(), QSize(661, 1402));
  EXPECT_EQ(form->Image2->size(), QSize(661, 1402));
  EXPECT_EQ(text("Label107"), "1");

  setZoom(10);
  AppendFigureLine(100, 100, 300, 100);
  click("sSpeedButton48");
  EXPECT_EQ(AllLengthsShown, 1);
  // The line is 200 figure units long, and 200 / 78 = 2.564 cm. Lengths are in figure units, so
  // the zoom does not enter into them.
  EXPECT_EQ(text("Label179"), "2,56");
  EXPECT_EQ(text("sLabel16"), "Long = 2,56");
  EXPECT_EQ(info(), LengthModeWarningText());
  EXPECT_EQ(infoColour(), plat::toQColor(plat::clFuchsia));

  click("sSpeedButton48");
  EXPECT_EQ(AllLengthsShown, 0);
  EXPECT_EQ(info(), "Les fonctions de tracé sont à nouveau accessibles.");
  EXPECT_NE(infoColour(), plat::toQColor(plat::clFuchsia));
}

TEST_F(ToolsViewTest, ZoomChangeRedrawsTheLengthLabelsThatAreOn) {
  start();
  setZoom(1);
  AppendFigureLine(100, 100, 300, 100);
  click("sSpeedButton83");  // the second all-lengths button
  ASSERT_EQ(AllLengthsShown, 1);
  // Both labels are emptied so that the texts found after the zoom change must have been written
  // by it, not left from the click.
  child<QLabel>("Label179")->clear();
  child<QLabel>("sLabel16")->clear();
  setZoom(2);
  EXPECT_EQ(AllLengthsShown, 1);
  EXPECT_EQ(text("Label179"), "2,56");
  EXPECT_EQ(text("sLabel16"), "Long = 2,56");
  EXPECT_EQ(text("Label107"), "2");
  EXPECT_EQ(form->Image1->size(), QSize(1322, 2804));
}

TEST_F(ToolsViewTest, MovingAndSelectingLinesHoldTheZoomAtTwo) {
  struct Case {
    const char* button;
    int zoomBefore;
    int zoomAfter;
    bool message;
  };
  // The hold lowers the zoom and does not raise it: 5 and 7 become 2 with a message, while 2 and 1
  // stay as they are without one.
  const Case cases[] = {{"sSpeedButton111", 5, 2, true}, {"sSpeedButton110", 7, 2, true},
                        {"sSpeedButton24_dep", 2, 2, false}, {"sSpeedButton111", 1, 1, false}};
  start();
  AppendFigureLine(100, 100, 300, 100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // A move tool left running by the previous row would hold the slider at 2, and zoomBefore
    // could not be reached.
    ToolMode = ToolNone;
    setZoom(c.zoomBefore);
    // Replaces the previous row's message, which would otherwise make the rows without a message
    // fail.
    form->message_info->setText("x");
    click(c.button);
    EXPECT_EQ(form->sTrackBar1->value(), c.zoomAfter);
    EXPECT_EQ(text("Label107"), QString::number(c.zoomAfter));
    EXPECT_EQ(form->Image1->width(), 661 * c.zoomAfter);
    if (c.message) {
      EXPECT_EQ(info(), "Mode zoom = 2 maximum pour les déplacements de droites!");
      EXPECT_EQ(infoColour(), plat::toQColor(plat::clFuchsia));
    } else {
      EXPECT_NE(info(), "Mode zoom = 2 maximum pour les déplacements de droites!");
    }
  }
  // With the move tool running, moving the track bar higher is held at 2.
  ToolMode = ToolMoveLines;
  setZoom(6);
  EXPECT_EQ(form->sTrackBar1->value(), 2);
  EXPECT_EQ(text("Label107"), "2");
}

TEST_F(ToolsViewTest, ZoomResetSwitchesBetweenFullSizeAndAFittedZoom) {
  start();
  form->resize(1200, 800);
  form->show();
  QCoreApplication::processEvents();
  setZoom(1);
  click("sSpeedButton21");
  EXPECT_EQ(form->sTrackBar1->value(), 10);
  EXPECT_EQ(text("Label107"), "10");
  EXPECT_EQ(ZoomResetActive, 0);
  EXPECT_EQ(CanvasWidth, 4 * PageWidth);
  EXPECT_EQ(CanvasHeight, 4 * PageHeight);

  click("sSpeedButton21");
  const int fitted = form->sTrackBar1->value();
  // The fitted zoom depends on the real size of the scroll box, which varies with the platform's
  // layout, so the expected value is computed from it instead of being written as a number.
  EXPECT_EQ(fitted, ComputeZoomReset(10, 0, form->ScrollBox5->width(), form->ScrollBox5->height()).zoom);
  EXPECT_GE(fitted, 1);
  EXPECT_LE(fitted, 10);
  EXPECT_EQ(text("Label107"), QString::number(fitted));
  EXPECT_EQ(form->Image1->size(), ImageSizeForZoom(CanvasWidth, CanvasHeight, fitted));
}

TEST_F(ToolsViewTest, WheelScrollsTheDrawingAndRecentringGoesBackToTheTop) {
  start();
  form->resize(1200, 700);
  form->show();
  setZoom(3);
  QCoreApplication::processEvents();
  QScrollBar* bar = form->ScrollBox5->verticalScrollBar();
  // At zoom 3 the image is 4206 pixels high in a 700 pixel window. The range must exceed the 240
  // reached below, or the scroll bar would stop early and the step of 120 would not show.
  ASSERT_GT(bar->maximum(), 400);
  auto wheelOver = [](QWidget* target, int delta) {
    const QPointF at(10, 10);
    // The delta is the vertical angle, where 120 is one wheel notch. A negative value scrolls
    // down, so the bar's value rises.
    QWheelEvent e(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &e);
  };
  auto wheel = [&](int delta) { wheelOver(form->ScrollBox5->viewport(), delta); };
  wheel(-120);
  EXPECT_EQ(bar->value(), 120);
  wheel(-120);
  EXPECT_EQ(bar->value(), 240);
  wheel(120);
  EXPECT_EQ(bar->value(), 120);
  // The wheel over the panel box of the moulding window scrolls the drawing too.
  auto* panels = form->controls().get<QScrollArea>(QStringLiteral("ScrollBox6"));
  ASSERT_NE(panels, nullptr);
  // The wheel event goes to the other box, yet it is the drawing's bar that moves, from 120 to
  // 240.
  wheelOver(panels->viewport(), -120);
  EXPECT_EQ(bar->value(), 240);

  click("sSpeedButton44");
  EXPECT_EQ(form->sTrackBar1->value(), 1);
  EXPECT_EQ(text("Label107"), "1");
  EXPECT_EQ(bar->value(), 0);
}

TEST_F(ToolsViewTest, PointMarkersToggleAndTheViewIsRepaintedAtTheSameZoom) {
  start();
  setZoom(2);
  AppendFigureLine(100, 100, 300, 100);
  click("sSpeedButton43_masque");
  EXPECT_EQ(PointMarkersShown, 1);
  // Showing the markers repaints the view, and that repaint must not shift the zoom or the image
  // size.
  EXPECT_EQ(form->sTrackBar1->value(), 2);
  EXPECT_EQ(form->Image1->size(), QSize(1322, 2804));
  click("sSpeedButton43_masque");
  EXPECT_EQ(PointMarkersShown, 0);
}

TEST_F(ToolsViewTest, PixelsPerCentimetreFollowTheListAndIgnoreItsEmptyItem) {
  start();
  QComboBox* list = form->settings().sComboBox_pixel_cm;
  struct Case {
    int item;
    int expected;
  };
  // The order matters: the empty item comes right after item 4, so the kept value is 68. The other
  // rows fit 60 + 2 * item, for example 60 + 2 * 15 = 90.
  const Case cases[] = {{0, 60}, {15, 90}, {4, 68}, {16, 68}};  // 16 is the empty item: value kept
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    list->setCurrentIndex(c.item);
    // Qt emits activated for a choice made by the user, not for setCurrentIndex, so the signal is
    // sent by hand.
    emit list->activated(c.item);
    EXPECT_EQ(PixelsPerCm, c.expected);
  }
}

// The recentring goes to zoom 1 first, and from there to zoom 6 when a
// full-pattern model is shown.
TEST_F(ToolsViewTest, RecentringGoesThroughZoomOne) {
  struct Case {
    int modelTrace;
    std::vector<int> zooms;
  };
  const Case cases[] = {{0, {1}}, {1, {1, 6}}};
  start();
  for (const Case& c : cases) {
    // The slider reports real changes of value only, so it has to start away from 1 for the step
    // to zoom 1 to be seen. This comes before the connection, which keeps the 3 out of the list.
    setZoom(3);
    ModelTraceActive = c.modelTrace;
    std::vector<int> seen;
    const auto link = QObject::connect(form->sTrackBar1, &QSlider::valueChanged, [&seen](int z) { seen.push_back(z); });
    click("sSpeedButton44");
    // The connected lambda writes to seen by reference, so it must be gone before seen goes out of
    // scope at the end of the turn.
    QObject::disconnect(link);
    ModelTraceActive = 0;
    EXPECT_EQ(seen, c.zooms) << c.modelTrace;
  }
}

}  // namespace
