// The canvas move: rubber band and its readout, repaint of only what the
// previews covered, guide drags, point drags; and the handlers driven by
// real Qt mouse events on an image control.
#include <QApplication>
#include <QMouseEvent>
#include <functional>

#include "canvas/curve_preview.h"
#include "mouse_fixture.h"
#include "platform/numbers.h"
#include "platform/widgets.h"

namespace mousetest {
namespace {

using namespace talven;

// Every third move of a script goes over a line of the figure below.
void OverALineEveryThird(int i, int& x, int& y) {
  if (i % 3 != 1) return;
  x = i % 2 ? 500 : 640;
  y = i % 2 ? 401 : 250;
}

// The same move on two hosts, each with its own preview damage (the rest of
// the state they share).
void MoveOnBoth(FakeHost& a, FakeHost& b, QRect damage[2], int x, int y) {
  PreviewDamage = damage[0];
  talven::Image1MouseMove(a, x, y);
  damage[0] = PreviewDamage;
  PreviewDamage = damage[1];
  talven::Image1MouseMove(b, x, y);
  damage[1] = PreviewDamage;
}

TEST_F(MouseTest, RubberBandFollowsTheMouseAndLeavesNoTrail) {
  SetLine(0, 400, 400, 600, 400);
  FigureTop = 2;
  DrawFigureLines(SurfacesOf(host), 0, 0);
  Start(ToolStarter::PointByPoint);
  Click(100, 100);
  host.canvas.setPixel(790, 590, plat::clRed);  // outside anything a move draws
  Move(300, 100);
  EXPECT_EQ(host.canvas.pixel(200, 100), plat::clBlue);
  Move(100, 300);
  EXPECT_EQ(host.canvas.pixel(200, 100), plat::clWhite);
  EXPECT_EQ(host.canvas.pixel(100, 200), plat::clBlue);
  EXPECT_EQ(host.canvas.pixel(500, 400), plat::clBlue);  // the figure stays
  EXPECT_EQ(host.canvas.pixel(790, 590), plat::clRed);   // the rest of the picture is not cleared
  EXPECT_FALSE(PreviewDamage.isEmpty());
  EXPECT_FALSE(PreviewDamage.contains(790, 590));
}

TEST_F(MouseTest, RubberBandRestoresTheToolStartPicture) {
  host.startImage.setSize(800, 600);
  host.startImage.setPixel(200, 100, plat::clGreen);
  Start(ToolStarter::PointByPoint);
  Click(100, 100);
  Move(300, 100);
  Move(100, 300);
  EXPECT_EQ(host.canvas.pixel(200, 100), plat::clGreen);
}

// The band's move puts the tool-start picture back before redrawing the
// figure where the band's copy of it follows anyway; the pixels are those of
// the move that clears the area white first (taken here by a second canvas
// whose fill colour rules the shortcut out), move after move, with the band
// from the first entry and from the last, the mouse over lines at times.
TEST_F(MouseTest, BandMovesGiveThePixelsOfClearingFirst) {
  SetLine(0, 400, 400, 600, 400);
  SetLine(1, 600, 400, 700, 100);
  SetLine(2, 700, 100, 750, 550);
  FigureTop = 6;
  DrawFigureLines(SurfacesOf(host), 0, 0);
  host.canvas.setPixel(790, 590, plat::clRed);  // a tile far from every move
  host.startImage.copyFrom(host.canvas);
  FakeHost other;
  QRect damage[2];
  for (int from : {0, -1}) {
    Start(ToolStarter::PointByPoint);
    if (from == 0) Click(250, 170);
    else Click(100, 550);
    other.canvas.copyFrom(host.canvas);
    other.canvas.setFillColor(plat::clYellow);
    other.startImage.copyFrom(host.startImage);
    damage[1] = damage[0] = PreviewDamage;
    RedrawFromEntry = from < 0 ? FigureTop - 1 : from;
    for (int i = 0; i < 25; ++i) {
      // Every third move over a line, which the figure redraw shows in red.
      int x = 100 + (i * 97) % 650, y = 80 + (i * 61) % 480;
      OverALineEveryThird(i, x, y);
      MoveOnBoth(host, other, damage, x, y);
      ASSERT_EQ(host.canvas.toImage(), other.canvas.toImage()) << "from " << from << ", move " << i;
    }
    PreviewDamage = damage[0];
    Click(700, 500);
    host.startImage.copyFrom(host.canvas);
  }
}

// A move draws only the tiles where its drawing differs from the last
// move's. For every tool whose move follows the mouse with a preview (band
// tools, curves, guides, dragged points), a scripted run of moves gives
// after each move exactly the picture of a second host whose canvas redraws
// everything, and the band tools' moves mostly draw some tiles only.
TEST_F(MouseTest, MovesDrawOnlyWhatChangedWithThePixelsOfAFullRedraw) {
  struct Family {
    const char* name;
    std::function<void()> start;
    bool partial;  // most moves draw some tiles only
  };
  // A point-by-point stroke from (x, y), its band from the first entry or
  // from the last.
  auto pointByPoint = [&](int x, int y, bool fromFirst) {
    return [=, this] {
      Start(ToolStarter::PointByPoint);
      Click(x, y);
      RedrawFromEntry = fromFirst ? 0 : FigureTop - 1;
    };
  };
  const Family families[] = {
      {"point by point, band from the first entry", pointByPoint(250, 170, true), true},
      {"point by point, band from the last entry", pointByPoint(100, 550, false), true},
      {"continuous lines",
       [&] {
         Start(ToolStarter::ContinuousLines);
         Click(120, 90);
         Click(260, 140);
       },
       true},
      {"curve from its ends",
       [&] {
         ToolMode = ToolCurveFromEndpoints;
         Click(150, 120);
       },
       true},
      {"point on an axis",
       [&] {
         ToolMode = ToolPointOnAxis;
         PointOnLineState = PointOnLineEntry = 10;
       },
       true},
      {"point at a distance",
       [&] {
         ToolMode = ToolPointAtDistance;
         PointOnLineState = PointOnLineEntry = 10;
       },
       true},
      {"curve on a line",
       [&] {
         ToolMode = ToolCurveOnLine;
         Click(500, 400);
         SelectionArmed = 1.0f;
       },
       false},
      {"guide",
       [&] {
         GuideDragMode = 3;
         GuideDragging = 1;
         GuideCount = 4;
       },
       false},
      {"dragged point",
       [&] {
         Start(ToolStarter::MovePoint);
         Press(600, 400);
       },
       false},
  };
  for (const Family& family : families) {
    ResetMouseState();
    SetLine(0, 400, 400, 600, 400);
    SetLine(1, 600, 400, 700, 100);
    SetLine(2, 700, 100, 750, 550);
    SetLine(3, 150, 500, 350, 560);
    FigureCurveFlag[6] = FigureCurveFlag[7] = 1.0f;
    FigureCurveStartX[6] = 1500;
    FigureCurveStartY[6] = 5000;
    FigureCurveControlX[7] = 2500;
    FigureCurveControlY[7] = 4200;
    FigureCurveEndX[7] = 3500;
    FigureCurveEndY[7] = 5600;
    FigureTop = 8;
    host.canvas.clear(plat::clWhite);
    DrawFigureLines(SurfacesOf(host), 0, 0);
    host.canvas.setPixel(790, 590, plat::clRed);  // a tile far from every move
    host.startImage.copyFrom(host.canvas);
    // The tool-start picture holds more than the figure: restoring it shows.
    for (int k = 0; k < 40; ++k) host.startImage.setPixel(200 + 13 * k, 150 + 11 * k, plat::clGreen);
    family.start();
    FakeHost whole;
    whole.canvas.setFramesDrawnWhole(true);
    whole.canvas.copyFrom(host.canvas);
    whole.startImage.copyFrom(host.startImage);
    QRect damage[2] = {PreviewDamage, PreviewDamage};
    int partial = 0;
    for (int i = 0; i < 24; ++i) {
      // Small steps mostly, a jump now and then, every third move over a line.
      int x = 300 + 9 * i, y = 200 + 5 * i;
      if (i % 7 == 6) {
        x = 100 + (i * 97) % 650;
        y = 80 + (i * 61) % 480;
      }
      OverALineEveryThird(i, x, y);
      MoveOnBoth(host, whole, damage, x, y);
      partial += !host.canvas.lastFrameStats().whole;
      ASSERT_TRUE(whole.canvas.lastFrameStats().whole);
      ASSERT_TRUE(host.canvas.toImage() == whole.canvas.toImage()) << family.name << ", move " << i;
    }
    if (family.partial) {
      EXPECT_GT(partial, 12) << family.name;
    }
  }
}

TEST_F(MouseTest, ArcReadoutShowsTheStrokeDirectionAndLength) {
  struct Case {
    int x, y;
    QString length, angle;
    double current;
  } cases[] = {{178, 100, "1", "0,73", 1.0}, {100, 100, "0", "45", 0.0}, {100, 256, "2", "89,64", 2.0}};
  for (const Case& c : cases) {
    ResetMouseState();
    Start(ToolStarter::PointByPoint);
    Click(100, 100);
    host.readoutShown = false;
    Move(c.x, c.y);
    EXPECT_TRUE(host.readoutShown);
    EXPECT_EQ(host.readoutLength, c.length) << c.x << "," << c.y;
    EXPECT_EQ(host.readoutAngle.replace('.', ','), c.angle) << c.x << "," << c.y;
    EXPECT_DOUBLE_EQ(CurrentLineLength, c.current);
  }
}

TEST_F(MouseTest, ArcPreviewOfAnEmptyFigureDrawsNothing) {
  ArcPreviewAtLastPoint(host, 100, 100);
  EXPECT_FALSE(host.readoutShown);
  EXPECT_TRUE(PreviewDamage.isNull());
}

TEST_F(MouseTest, ArcIsCentredWithTheStepFactor) {
  host.zoomValue = 3;
  SetLine(0, 300, 600, 900, 600);
  FigureTop = 2;
  ArcPreviewAtLastPoint(host, 400, 250);
  // 900 / 3 = 300 (not 900 x 0.3 = 270), 600 / 3 = 200, box of +-30.
  EXPECT_EQ(PreviewDamage.center(), QPoint(300, 200));
  EXPECT_EQ(host.readoutLeft, 430);
}

TEST_F(MouseTest, PointReadoutStaysOnlyForPointByPoint) {
  for (std::uint8_t code : {ToolPointByPoint, ToolContinuousLines, ToolNone, ToolMovePoint}) {
    ToolMode = code;
    Move(10, 10);
    EXPECT_EQ(host.readoutKept, code == ToolPointByPoint) << int(code);
  }
}

TEST_F(MouseTest, DraggedGuideShowsItsPosition) {
  host.canvas.setSize(4000, 1000);
  struct Case {
    int mode, x, y;
    QString caption, position;
  } cases[] = {{3, 100, 780, "Pos Y:", "10"}, {2, 3276, 100, "Pos X:", "0"}};
  for (const Case& c : cases) {
    ResetMouseState();
    GuideDragMode = c.mode;
    GuideDragging = 1;
    GuideCount = 4;
    Move(c.x, c.y);
    EXPECT_EQ(host.guideCaption, c.caption);
    EXPECT_EQ(host.guidePosition, c.position);
    if (c.mode == 3) EXPECT_EQ(GuideY[4], 78);
    else EXPECT_EQ(GuideX[4], 327);
  }
}

TEST_F(MouseTest, DraggedGuideWritesNothingPastAFullList) {
  GuideDragMode = 3;
  GuideDragging = 1;
  for (int count : {49, 50, 60}) {
    GuideCount = count;
    Move(100, 500);
  }
  for (int i = 0; i < GuideEntries; ++i) EXPECT_EQ(GuideY[i], 0) << i;
  EXPECT_EQ(host.guidePosition, plat::floatToStr(plat::round2(500 * 10.0 / (10 * 78))));
}

TEST_F(MouseTest, DraggedPointPullsLinkedEndsWithin30Units) {
  struct Case {
    float otherEndX;
    bool joins;
  } cases[] = {{320, true}, {330, false}};
  for (const Case& c : cases) {
    ResetMouseState();
    SetLine(0, 100, 100, 250, 100);
    SetLine(1, 500, 500, c.otherEndX, 100);
    FigureTop = 4;
    LinkPointEditMode = 1;
    ToolMode = ToolMovePoint;
    Press(250, 100);
    ASSERT_EQ(SelectedPoint, 1);
    Move(300, 100);
    EXPECT_EQ(FigureX[1], 300.0f);
    EXPECT_EQ(FigureX[3] == 300.0f, c.joins) << c.otherEndX;
    EXPECT_EQ(FigureLineLength[0], 2.0f);  // 201 / 78 cm, whole
    Release(300, 100);
    LinkPointEditMode = 0;
  }
}

// ---- Real mouse events on an image control ---------------------------------------

class ViewHost : public FakeHost {
 public:
  explicit ViewHost(plat::ImageView& v) : view(v) {}
  plat::Canvas& image1() override { return view.canvas(); }
  plat::ImageView& view;
};

void Send(QWidget& w, QEvent::Type type, int x, int y, Qt::MouseButton button) {
  const QPointF local(x, y);
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : button;
  QMouseEvent e(type, local, w.mapToGlobal(local), button, held, Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}

void QtClick(QWidget& w, int x, int y) {
  Send(w, QEvent::MouseMove, x, y, Qt::NoButton);
  Send(w, QEvent::MouseButtonPress, x, y, Qt::LeftButton);
  Send(w, QEvent::MouseButtonRelease, x, y, Qt::LeftButton);
}

TEST_F(MouseTest, RealMouseEventsDrawContinuousLines) {
  plat::ImageView view;
  view.setImageSize(800, 600);
  ViewHost vhost(view);
  QObject::connect(&view, &plat::ImageView::mouseDown,
                   [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { Image1MouseDown(vhost, b, x, y); });
  QObject::connect(&view, &plat::ImageView::mouseMove,
                   [&](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) { Image1MouseMove(vhost, x, y); });
  QObject::connect(&view, &plat::ImageView::mouseUp,
                   [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { Image1MouseUp(vhost, b, x, y); });
  QObject::connect(&view, &plat::ImageView::doubleClick, [&] { Image1DblClick(vhost); });

  StarterControls controls;
  controls.zoom = 10;
  ASSERT_TRUE(StartTool(ToolStarter::ContinuousLines, controls, vhost.starter).started);
  QtClick(view, 100, 100);
  QtClick(view, 300, 100);
  Send(view, QEvent::MouseMove, 300, 200, Qt::NoButton);
  EXPECT_EQ(view.canvas().pixel(300, 150), plat::clBlue);  // the rubber band
  QtClick(view, 300, 300);
  Send(view, QEvent::MouseButtonDblClick, 300, 300, Qt::LeftButton);
  Send(view, QEvent::MouseButtonRelease, 300, 300, Qt::LeftButton);

  const float expected[][2] = {{100, 100}, {300, 100}, {300, 100}, {300, 300}, {300, 300}};
  ASSERT_EQ(FigureTop, 5);
  for (int e = 0; e < 5; ++e) {
    EXPECT_EQ(FigureX[e], expected[e][0]) << "entry " << e;
    EXPECT_EQ(FigureY[e], expected[e][1]) << "entry " << e;
  }
  EXPECT_EQ(ToolMode, ToolNone);
  EXPECT_EQ(MouseButtonDown, 0);
  EXPECT_EQ(vhost.lastStepLabel, "2");
  EXPECT_EQ(TraceHistoryTop[1][2], 4);
}

TEST_F(MouseTest, RealMouseEventsDrawAPointByPointLine) {
  plat::ImageView view;
  view.setImageSize(800, 600);
  ViewHost vhost(view);
  vhost.zoomValue = 3;
  QObject::connect(&view, &plat::ImageView::mouseDown,
                   [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { Image1MouseDown(vhost, b, x, y); });
  QObject::connect(&view, &plat::ImageView::mouseUp,
                   [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { Image1MouseUp(vhost, b, x, y); });
  StarterControls controls;
  controls.zoom = 3;
  ASSERT_TRUE(StartTool(ToolStarter::PointByPoint, controls, vhost.starter).started);
  QtClick(view, 100, 50);
  EXPECT_EQ(FigureX[0], 333.0f);
  EXPECT_EQ(FigureY[0], 166.0f);
  QtClick(view, 200, 50);
  EXPECT_EQ(FigureTop, 2);
  EXPECT_EQ(vhost.lastStepLabel, "1");
}

}  // namespace
}  // namespace mousetest
