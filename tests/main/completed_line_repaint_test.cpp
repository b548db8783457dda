// The click that completes a line shows it at once: at zoom 10, with the
// drawing scrolled, every tool that ends a line with a click (or a double
// click) leaves the line's pixels on Image1's canvas and has the part of
// Image1 they lie in repainted before the mouse moves again.
#include <QCheckBox>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <functional>

#include "canvas/mouse_state.h"
#include "editing/editing_dialogs.h"
#include "platform/widgets.h"
#include "tools_fixture.h"

using namespace tools;

namespace {

// Notes every region Image1 paints.
class PaintLog : public QObject {
 public:
  QRegion painted;
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      painted += static_cast<QPaintEvent*>(e)->region();
      ++paints;
    }
    return false;
  }
};

class CompletedLineRepaintTest : public ToolsTest {
 protected:
  // The window shown at zoom 10, its drawing scrolled away from the origin;
  // `straighten` is "Correction horizontale et verticale".
  void startScrolled(bool straighten) {
    start();
    form->resize(1400, 1000);
    form->show();
    setZoom(10);
    form->sCheckBox9->setChecked(straighten);
    settle();
    ScrollBox5()->horizontalScrollBar()->setValue(2000);
    ScrollBox5()->verticalScrollBar()->setValue(5000);
    settle();
    const QRect visible = visibleRect();
    ASSERT_GT(visible.width(), 200);
    ASSERT_GT(visible.height(), 200);
    ASSERT_EQ(visible.topLeft(), QPoint(2000, 5000));
    form->Image1->installEventFilter(&log);
  }
  QScrollArea* ScrollBox5() { return form->ScrollBox5; }
  // The part of Image1 the scroll box shows, in Image1's pixels.
  QRect visibleRect() {
    QWidget* viewport = ScrollBox5()->viewport();
    return QRect(form->Image1->mapFrom(viewport, QPoint(0, 0)), viewport->size());
  }
  // A point of the visible part, (fx, fy) in fractions of its size.
  QPoint at(double fx, double fy) {
    const QRect v = visibleRect();
    return {v.left() + int(v.width() * fx), v.top() + int(v.height() * fy)};
  }
  // Runs the pending events (no mouse input comes in).
  static void settle() {
    for (int i = 0; i < 4; ++i) runEvents(20);
  }
  // Just before the completing click: the mouse is at `p` and everything
  // drawn so far has been painted.
  void readyAt(QPoint p) {
    moveTo(p.x(), p.y());
    settle();
    log.painted = QRegion();
    log.paints = 0;
    entriesBefore = FigureTop;
  }
  void press(QPoint p) {
    send(QEvent::MouseButtonPress, p.x(), p.y());
    send(QEvent::MouseButtonRelease, p.x(), p.y());
  }
  void doublePress(QPoint p) {
    press(p);
    send(QEvent::MouseButtonDblClick, p.x(), p.y());
    send(QEvent::MouseButtonRelease, p.x(), p.y());
  }
  // Every line the completing click added: its pixels are on the canvas and
  // the repaint that followed the click (without a move) covered them.
  void expectNewLinesShown() {
    settle();
    ASSERT_GT(FigureTop, entriesBefore);
    EXPECT_GT(log.paints, 0);
    const plat::Canvas& cv = form->Image1->canvas();
    const int z = form->zoom();
    int lines = 0;
    for (int i = entriesBefore & ~1; i + 1 < FigureTop; i += 2) {
      if (FigureX[i] <= 0 || FigureX[i + 1] <= 0) continue;
      const QPoint a(ModelToScreen(FigureX[i], z), ModelToScreen(FigureY[i], z));
      const QPoint b(ModelToScreen(FigureX[i + 1], z), ModelToScreen(FigureY[i + 1], z));
      if (a == b) continue;
      ++lines;
      SCOPED_TRACE("line " + std::to_string(i));
      for (double t : {0.25, 0.5, 0.75}) {
        const QPoint p(a.x() + int((b.x() - a.x()) * t), a.y() + int((b.y() - a.y()) * t));
        if (!visibleRect().contains(p)) continue;
        bool drawn = false;
        for (int dy = -1; dy <= 1 && !drawn; ++dy)
          for (int dx = -1; dx <= 1 && !drawn; ++dx) drawn = cv.pixel(p.x() + dx, p.y() + dy) != plat::clWhite;
        EXPECT_TRUE(drawn) << p.x() << "," << p.y();
        EXPECT_TRUE(log.painted.contains(p)) << p.x() << "," << p.y();
      }
    }
    EXPECT_GT(lines, 0);
  }

  PaintLog log;
  int entriesBefore = 0;
};

TEST_F(CompletedLineRepaintTest, PointByPointShowsTheLineAtTheSecondClick) {
  for (bool straighten : {true, false}) {
    SCOPED_TRACE(straighten ? "straightened" : "as drawn");
    startScrolled(straighten);
    // A near-horizontal line, then a slanted one.
    for (const auto& [from, to] : {std::pair{at(0.1, 0.3), at(0.8, 0.31)}, std::pair{at(0.2, 0.5), at(0.7, 0.9)}}) {
      click("sSpeedButton15");
      ASSERT_EQ(ToolMode, ToolPointByPoint);
      clickAt(from.x(), from.y());
      readyAt(to);
      press(to);
      expectNewLinesShown();
    }
    TearDown();
    SetUp();
  }
}

TEST_F(CompletedLineRepaintTest, ContinuousLinesShowTheLastLineAtTheDoubleClick) {
  for (bool straighten : {true, false}) {
    SCOPED_TRACE(straighten ? "straightened" : "as drawn");
    startScrolled(straighten);
    click("sSpeedButton56_continu");
    ASSERT_EQ(ToolMode, ToolContinuousLines);
    clickAt(at(0.1, 0.2).x(), at(0.1, 0.2).y());
    clickAt(at(0.5, 0.21).x(), at(0.5, 0.21).y());
    const QPoint last = at(0.6, 0.8);
    readyAt(last);
    doublePress(last);
    EXPECT_EQ(ToolMode, ToolNone);
    expectNewLinesShown();
    TearDown();
    SetUp();
  }
}

TEST_F(CompletedLineRepaintTest, DistanceAndAngleShowsTheLineItsDialogMade) {
  startScrolled(true);
  click("sSpeedButton19");
  ASSERT_EQ(ToolMode, ToolLineLengthAngle);
  script().setModalHandler([](QDialog& d) {
    auto* dialog = qobject_cast<TForm2*>(&d);
    EXPECT_NE(dialog, nullptr);
    if (dialog) {
      dialog->sEdit1->setText("5");
      dialog->sEdit2->setText("30");
      dialog->sSpeedButton1->click();
    }
    return d.result();
  });
  const QPoint p = at(0.2, 0.6);
  readyAt(p);
  press(p);
  expectNewLinesShown();
}

TEST_F(CompletedLineRepaintTest, RectangleAndBisectorShowTheirLinesAtTheDoubleClick) {
  struct Case {
    const char* button;
    int tool;
    std::vector<QPointF> clicks;  // fractions of the visible part; the last is double clicked
  };
  const std::vector<Case> cases = {
      {"sSpeedButton39", ToolRectangle, {{0.2, 0.2}, {0.7, 0.6}}},
      {"sSpeedButton41", ToolBisectorPoint, {{0.2, 0.2}, {0.6, 0.25}, {0.7, 0.7}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    startScrolled(true);
    // These tools come with a first line, out of sight.
    AppendFigureLine(100, 100, 300, 100);
    form->c_pointTimer();
    click(c.button);
    ASSERT_EQ(ToolMode, c.tool);
    for (size_t k = 0; k + 1 < c.clicks.size(); ++k) {
      const QPoint p = at(c.clicks[k].x(), c.clicks[k].y());
      clickAt(p.x(), p.y());
    }
    const QPoint last = at(c.clicks.back().x(), c.clicks.back().y());
    clickAt(last.x(), last.y());
    readyAt(last);
    doublePress(last);
    expectNewLinesShown();
    TearDown();
    SetUp();
  }
}

}  // namespace

namespace {

// "Milieu" draws its line with two clicks, then goes on to the curve tool.
TEST_F(CompletedLineRepaintTest, CurveFromEndpointsShowsItsLineAtTheSecondClick) {
  startScrolled(true);
  AppendFigureLine(100, 100, 300, 100);
  form->c_pointTimer();
  click("sSpeedButton85_point_milieux");
  ASSERT_EQ(ToolMode, ToolCurveFromEndpoints);
  const QPoint from = at(0.15, 0.4), to = at(0.75, 0.7);
  clickAt(from.x(), from.y());
  readyAt(to);
  press(to);
  EXPECT_EQ(ToolMode, ToolCurveOnLine);
  expectNewLinesShown();
}

}  // namespace
