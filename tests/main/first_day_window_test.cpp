// What a new user meets on the main window: the drawing-step history
// buttons and counters, the line-catch list, the settings defaults, undo,
// the repaint of a completed line, the rulers at start and the texts that
// follow an open. Real window, offscreen, real mouse events.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QListWidget>
#include <QResizeEvent>
#include <QScrollArea>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "canvas/draw_history.h"
#include "canvas/trace_history_state.h"
#include "canvas/figure_render.h"
#include "elements/elements_state.h"
#include "main/preferences.h"
#include "tools_fixture.h"

using namespace tools;

namespace {

class FirstDayWindowTest : public ToolsTest {
 protected:
  // One point-by-point line per pair of clicks, each line below the last.
  void drawLines(int count) {
    for (int i = 0; i < count; ++i) {
      click("sSpeedButton15");
      clickAt(20, 20 + 10 * i);
      clickAt(60, 20 + 10 * i);
    }
  }
};

TEST_F(FirstDayWindowTest, HistoryButtonsStepThroughTheRecordedDrawingSteps) {
  start();
  setZoom(1);
  drawLines(3);
  ASSERT_EQ(FigureTop, 6);
  EXPECT_EQ(text("sLabel135"), "3");
  EXPECT_EQ(text("sLabel133"), "3");
  runEvents(150);  // the timer enables both buttons once there are lines
  ASSERT_TRUE(enabled("sSpeedButton109_desimplemente"));
  ASSERT_TRUE(enabled("sSpeedButton108_implement"));
  // Both counters sit in the drawing-tool panel, visible with it.
  for (const char* name : {"sLabel133", "sLabel135"})
    EXPECT_TRUE(form->sPanel3->isAncestorOf(child<QLabel>(name))) << name;

  click("sSpeedButton109_desimplemente");
  EXPECT_EQ(FigureTop, 4);
  EXPECT_EQ(text("sLabel133"), "2");
  EXPECT_EQ(text("sLabel135"), "3");
  EXPECT_EQ(ProjectModified, 1);
  click("sSpeedButton109_desimplemente");
  EXPECT_EQ(FigureTop, 2);
  EXPECT_EQ(text("sLabel133"), "1");
  // At the first step the back button turns itself off and the forward one on.
  click("sSpeedButton109_desimplemente");
  EXPECT_EQ(FigureTop, 2);
  EXPECT_FALSE(enabled("sSpeedButton109_desimplemente"));
  EXPECT_TRUE(enabled("sSpeedButton108_implement"));

  click("sSpeedButton108_implement");
  EXPECT_EQ(FigureTop, 4);
  EXPECT_EQ(FigureY[3], 300.0f);  // the second line is back, at its place
  click("sSpeedButton108_implement");
  EXPECT_EQ(FigureTop, 6);
  EXPECT_EQ(text("sLabel133"), "3");
  // At the last step the forward button turns itself off and the back one on.
  form->controls().setEnabled("sSpeedButton109_desimplemente", false);
  click("sSpeedButton108_implement");
  EXPECT_EQ(FigureTop, 6);
  EXPECT_FALSE(enabled("sSpeedButton108_implement"));
  EXPECT_TRUE(enabled("sSpeedButton109_desimplemente"));
}

// The step shown reads in the system's highlight colour after each change
// of it, whatever colour the label had before.
TEST_F(FirstDayWindowTest, TheShownStepReadsInTheHighlightColour) {
  start();
  setZoom(1);
  drawLines(2);
  auto* shown = child<QLabel>("sLabel133");
  ASSERT_NE(shown, nullptr);
  const struct {
    const char* what;
    std::function<void()> step;
    const char* caption;
  } cases[] = {
      {"a line drawn", [this] { drawLines(1); }, "3"},
      {"a step back", [this] { click("sSpeedButton109_desimplemente"); }, "2"},
      {"a step forward", [this] { click("sSpeedButton108_implement"); }, "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    plat::setFontColor(shown, plat::clRed);
    runEvents(150);  // the step buttons follow the figure
    c.step();
    EXPECT_EQ(shown->text(), QString::fromUtf8(c.caption));
    EXPECT_EQ(shown->palette().color(QPalette::WindowText), plat::toQColor(plat::clHighlight));
  }
}

TEST_F(FirstDayWindowTest, LineCatchListOffersFourMarginsAndTheViewsHaveTheirOwnList) {
  start();
  setZoom(1);
  QListWidget* margins = child<QListWidget>("sListBox2");
  ASSERT_NE(margins, nullptr);
  ASSERT_EQ(margins->count(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(margins->item(i)->text(), QString::number(i + 1));
  EXPECT_EQ(margins->currentRow(), 0);
  auto* views = child<QComboBox>("sComboBox16");
  ASSERT_NE(views, nullptr);
  EXPECT_EQ(views->count(), 3);
  EXPECT_EQ(views->itemText(1), "Derrière");

  // A line from (20, 20) to (60, 20); the mouse 100 pixels below its middle
  // is caught only by the widest zone, 120 pixels.
  drawLines(1);
  ASSERT_EQ(FigureTop, 2);
  struct Case {
    int row;
    bool caught;
  };
  for (const Case& c : {Case{0, false}, Case{2, false}, Case{3, true}}) {
    SCOPED_TRACE(c.row);
    margins->setCurrentRow(c.row);
    MouseX = 40;
    MouseY = 120;
    form->RepaintFigure();
    EXPECT_EQ(form->Image1->canvas().pixel(40, 20) == plat::clRed, c.caught);
  }
}

TEST_F(FirstDayWindowTest, StraighteningIsOnAtFirstStartAndStoredAsOne) {
  start();
  ASSERT_NE(form->sCheckBox9, nullptr);
  EXPECT_TRUE(form->sCheckBox9->isChecked());
  ASSERT_TRUE(form->SaveFormatSettings());
  QFile f(QDir::current().filePath(QLatin1String(FormatSettingsFileName)));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  ASSERT_GE(bytes.size(), 472);
  EXPECT_EQ(bytes.mid(468, 4), QByteArray("\x01\x00\x00\x00", 4));

  // Stored off, it stays off at the next start.
  form->sCheckBox9->setChecked(false);
  ASSERT_TRUE(form->SaveFormatSettings());
  form->close();
  form.reset();
  start();
  EXPECT_FALSE(form->sCheckBox9->isChecked());
}

// Everything the figure holds, entry for entry, and its count.
struct FigureImage {
  TFigureArrays arrays;
  int top;
  bool operator==(const FigureImage& o) const {
    return top == o.top && std::memcmp(&arrays, &o.arrays, sizeof(arrays)) == 0;
  }
};
FigureImage TakeFigureImage() {
  FigureImage f;
  std::memcpy(&f.arrays, &Figure, sizeof(Figure));
  f.top = FigureTop;
  return f;
}
// The entries that differ, for the failure message.
std::string FigureDifferences(const FigureImage& a, const FigureImage& b) {
  std::string out = "top " + std::to_string(a.top) + "/" + std::to_string(b.top);
  const auto* x = reinterpret_cast<const float*>(&a.arrays);
  const auto* y = reinterpret_cast<const float*>(&b.arrays);
  for (size_t i = 0; i < sizeof(TFigureArrays) / sizeof(float); ++i)
    if (std::memcmp(&x[i], &y[i], sizeof(float)) != 0)
      out += "; member " + std::to_string(i / FigureCapacity) + " entry " + std::to_string(i % FigureCapacity) +
             ": " + std::to_string(x[i]) + "/" + std::to_string(y[i]);
  return out;
}

TEST_F(FirstDayWindowTest, UndoGivesBackTheFigureAndThePictureOfBeforeTheUndoneAction) {
  start();
  setZoom(1);
  click("sSpeedButton56_continu");
  clickAt(10, 10);
  clickAt(30, 10);
  clickAt(30, 30);
  doubleClickAt(30, 30);
  ASSERT_EQ(ToolMode, ToolNone);
  moveTo(200, 200);
  const FigureImage figureBefore = TakeFigureImage();
  const QImage pictureBefore = form->Image1->canvas().toImage();

  click("sSpeedButton15");
  clickAt(50, 60);
  clickAt(90, 60);
  moveTo(200, 200);
  ASSERT_GT(FigureTop, figureBefore.top);

  child<QAction>("Effacerladerniermodification1")->trigger();
  const FigureImage figureAfter = TakeFigureImage();
  EXPECT_TRUE(figureAfter == figureBefore) << FigureDifferences(figureBefore, figureAfter);
  EXPECT_TRUE(form->Image1->canvas().toImage() == pictureBefore);
  EXPECT_EQ(form->Image1->canvas().pixel(5, 5), plat::clWhite);  // nothing from the sheet's corner

  // Redo brings the line back, a second undo takes it away again.
  child<QAction>("RestitutiondelEffacement1")->trigger();
  EXPECT_NE(form->Image1->canvas().pixel(70, 60), plat::clWhite);
  child<QAction>("Effacerladerniermodification1")->trigger();
  EXPECT_TRUE(TakeFigureImage() == figureBefore) << FigureDifferences(figureBefore, TakeFigureImage());
  EXPECT_TRUE(form->Image1->canvas().toImage() == pictureBefore);
}

// The columns of the horizontal ruler that hold a dark pixel.
int MarkedColumns(const plat::Canvas& ruler) {
  int n = 0;
  for (int x = 0; x < ruler.width(); ++x)
    for (int y = 0; y < ruler.height(); ++y)
      if (ruler.pixel(x, y) == plat::clBlack) {
        ++n;
        break;
      }
  return n;
}

TEST_F(FirstDayWindowTest, RulersShownAreDrawnAsAZoomChangeDrawsThem) {
  start();
  EXPECT_TRUE(form->sPanel55->isHidden()) << "the rulers start hidden";
  form->sSpeedButton31_barreClick();
  const QImage horizontalAtStart = form->sImage10_grille_H->canvas().toImage();
  const QImage verticalAtStart = form->sImage10_grille_V->canvas().toImage();
  EXPECT_GT(MarkedColumns(form->sImage10_grille_H->canvas()), 40) << "graduations all along";

  setZoom(2);
  setZoom(1);
  EXPECT_TRUE(form->sImage10_grille_H->canvas().toImage() == horizontalAtStart);
  EXPECT_TRUE(form->sImage10_grille_V->canvas().toImage() == verticalAtStart);

  // The vertical strip is as wide as its three-digit labels.
  const QFontMetrics metrics(form->sImage10_grille_V->canvas().font());
  const int labelWidth = 1 + metrics.horizontalAdvance(QStringLiteral("100"));
  EXPECT_GT(labelWidth, 20) << "the old strip clipped them";
  EXPECT_GE(form->sImage10_grille_V->canvas().width(), labelWidth);
  EXPECT_EQ(form->sPanel56->width(), form->sImage10_grille_V->canvas().width());
  EXPECT_EQ(form->sPanel56->width(), form->sImage10_grille_V->width());
  // The horizontal ruler keeps its place over the drawing.
  EXPECT_EQ(form->sImage10_grille_H->x(), form->sPanel56->width() - 20);
}

TEST_F(FirstDayWindowTest, CountersMenuItemTimerAndAutoPanelTheTimersWrite) {
  start();
  setZoom(1);
  // The added-element count, written by the tool-enabling timer.
  AddedElementCount = 3;
  form->c_pointTimer();
  EXPECT_EQ(text("Label326"), "3");
  AddedElementCount = 0;

  // The copy item: off while the figure holds no line.
  auto* copy = child<QAction>("ctrl_C");
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->isEnabled());
  drawLines(1);
  form->Timer1Timer();
  EXPECT_TRUE(copy->isEnabled());

  // The blink timer: stopped until the select tool starts it.
  auto* blink = child<QTimer>("Timer3");
  ASSERT_NE(blink, nullptr);
  EXPECT_FALSE(blink->isActive());
  EXPECT_EQ(blink->interval(), 100);
  form->c_pointTimer();  // the line tools come on with the first line
  click("sSpeedButton110");
  EXPECT_TRUE(blink->isActive());

  // "Auto": the side panel opens when the mouse nears the drawing's right edge.
  auto* autoBox = child<QCheckBox>("sCheckBox1");
  ASSERT_NE(autoBox, nullptr);
  EXPECT_FALSE(autoBox->isChecked());
  MouseX = form->ScrollBox5->width() - 40;
  MouseY = 200;
  form->Timer1Timer();
  EXPECT_EQ(form->sPanel14->minimumWidth(), 20) << "not without Auto";
  autoBox->setChecked(true);
  // It slides all the way open within the first tick, then stays open.
  std::vector<int> widths;
  for (int tick = 0; tick < 12; ++tick) {
    form->Timer1Timer();
    widths.push_back(form->sPanel14->minimumWidth());
  }
  EXPECT_EQ(widths, std::vector<int>(12, 310));

  // Far from the edge of a drawing wider than the view, it slides shut
  // within one tick.
  form->Image1->setFixedWidth(form->ScrollBox5->width() + 500);
  MouseX = 10;
  MouseY = 10;
  widths.clear();
  for (int tick = 0; tick < 10; ++tick) {
    form->Timer1Timer();
    widths.push_back(form->sPanel14->minimumWidth());
  }
  EXPECT_EQ(widths, std::vector<int>(10, 20));
}

// The widths a widget is given, as its resize events tell them.
class WidthRecorder : public QObject {
 public:
  explicit WidthRecorder(QWidget* w) : w_(w) { w->installEventFilter(this); }
  ~WidthRecorder() override { w_->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Resize) widths.push_back(static_cast<QResizeEvent*>(e)->size().width());
    return false;
  }
  std::vector<int> widths;

 private:
  QWidget* w_;
};

// With "Auto" the side panel passes through each of its widths within the
// one tick that moves it.
TEST_F(FirstDayWindowTest, TheSidePanelSlidesThroughItsWidthsWithinOneTick) {
  start();
  child<QCheckBox>("sCheckBox1")->setChecked(true);
  form->show();
  QCoreApplication::processEvents();
  ASSERT_TRUE(form->sPanel14->isVisible());
  WidthRecorder panel(form->sPanel14);
  MouseX = form->ScrollBox5->width() - 40;
  MouseY = 200;
  form->Timer1Timer();
  EXPECT_EQ(panel.widths, (std::vector<int>{0, 40, 80, 120, 160, 200, 240, 280, 310}));

  form->Image1->setFixedWidth(form->ScrollBox5->width() + 500);
  MouseX = 10;
  MouseY = 10;
  panel.widths.clear();
  form->Timer1Timer();
  // From 310, which it has already.
  EXPECT_EQ(panel.widths, (std::vector<int>{270, 230, 190, 150, 110, 70, 30, 20}));
}

TEST_F(FirstDayWindowTest, NewProjectShowsItsTypeAndCanvasSizeInCentimetres) {
  start();
  click("SpeedButton101");
  click("SpeedButton23");
  EXPECT_EQ(text("Label25"), "Talven");
  EXPECT_EQ(text("Label4"), QString::number(CanvasWidth / PixelsPerCm));
  EXPECT_EQ(text("Label5"), QString::number(CanvasHeight / PixelsPerCm + 1));
}

}  // namespace
