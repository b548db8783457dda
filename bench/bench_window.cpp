// The drawing pictures through the real main window, offscreen and shown.
//
// First, drawing: at zoom 10, a full 120-entry figure (116 entries of lines
// and curves put in the figure, then two lines drawn with the mouse and the
// point-by-point tool), the all-lengths overlay on, zoom 10 -> 1 -> 10 a few
// times, undo and redo. Reports the tool start, the mouse moves while
// drawing, the zoom changes, the undo and redo, and the peak resident memory.
// Targets: peak under 150 MB, a zoom change landing at zoom 10 under 20 ms
// (median), a tool start under 5 ms, a mouse move under 1 ms (median).
//
// Then, open: the figure saved as a project through the window's save
// command, then opened through the window's open command (which shows the
// project at zoom 10, then at the zoom the project takes), and the figure
// painted at zoom 10. Target: under 300 ms.
//
// Controls are found by their names, so the benchmark follows the window
// however it is put together.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QSlider>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench_figure.h"
#include "bench_home.h"
#include "bench_util.h"
#include "canvas/figure_model.h"
#include "main/form1.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/widgets.h"
#include "projects/projects_state.h"

using namespace talven;

namespace {

QWidget* form = nullptr;

template <class T>
T* child(const char* name) {
  return bench::childNamed<T>(form, name);
}

void settle() { QCoreApplication::processEvents(); }

void click(const char* name) { child<QAbstractButton>(name)->click(); }
void trigger(const char* name) { child<QAction>(name)->trigger(); }
void setZoom(int z) { child<QSlider>("sTrackBar1")->setValue(z); }

void send(QEvent::Type type, int x, int y) {
  QWidget* w = child<QWidget>("Image1");
  const QPointF local(x, y);
  const bool move = type == QEvent::MouseMove;
  const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent e(type, local, w->mapToGlobal(local), move ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void clickAt(int x, int y) {
  send(QEvent::MouseMove, x, y);
  send(QEvent::MouseButtonPress, x, y);
  send(QEvent::MouseButtonRelease, x, y);
}


void report(const char* what, const std::vector<double>& v, const char* target) {
  std::printf("%-34s median %7.2f ms (min %.2f, max %.2f, %zu runs)%s%s\n", what, bench::median(v),
              bench::percentile(v, 0), bench::percentile(v, 100), v.size(), target[0] ? "  target " : "", target);
}

}  // namespace

int main(int argc, char** argv) {
  const bench::OffscreenHome home;
  QApplication app(argc, argv);
  plat::setFixedNow(QDateTime(QDate(2024, 5, 3), QTime(10, 0)));
  plat::ScriptedMessageService messages;
  messages.setDefaultAnswer(plat::Answer::Yes);

  auto window = std::make_unique<TForm1>();
  form = window.get();
  form->show();
  settle();
  std::printf("idle window: peak resident memory %.1f MB\n", bench::peakRssKb() / 1024.0);

  // ---- part 1: drawing ----
  setZoom(10);
  settle();
  bench::PutFigureOfLinesAndCurves((FigureCapacity - 4) / 2);  // two more are drawn below
  setZoom(9);
  setZoom(10);  // the window draws the figure at zoom 10
  settle();

  // The first stroke after the figure is put in place redraws the whole
  // figure in its previews (as after opening a project); later strokes only
  // their own line.
  std::vector<double> toolStart, moves, firstMoves, laterMoves;
  for (int line = 0; line < 2; ++line) {
    const int x0 = 200 + line * 3000, y0 = 12500;
    auto start = bench::Clock::now();
    click("sSpeedButton15");
    toolStart.push_back(bench::msSince(start));
    clickAt(x0, y0);
    for (int i = 1; i <= 100; ++i) {
      start = bench::Clock::now();
      send(QEvent::MouseMove, x0 + 20 * i, y0 + 7 * i);
      moves.push_back(bench::msSince(start));
      (line == 0 ? firstMoves : laterMoves).push_back(moves.back());
    }
    clickAt(x0 + 2000, y0 + 700);
    settle();
  }
  const int drawn = FigureTop;

  click("sSpeedButton48");  // all the lengths shown
  settle();

  std::vector<double> to1, to10;
  // ZOOM_RUNS=n runs the zoom changes n times (for a profiler).
  const int zoomRuns = qEnvironmentVariableIsSet("ZOOM_RUNS") ? qEnvironmentVariableIntValue("ZOOM_RUNS") : 5;
  for (int i = 0; i < zoomRuns; ++i) {
    auto start = bench::Clock::now();
    setZoom(1);
    settle();
    to1.push_back(bench::msSince(start));
    start = bench::Clock::now();
    setZoom(10);
    settle();
    to10.push_back(bench::msSince(start));
  }

  std::vector<double> undo, redo;
  for (int i = 0; i < 3; ++i) {
    auto start = bench::Clock::now();
    click("sSpeedButton26");
    settle();
    undo.push_back(bench::msSince(start));
    start = bench::Clock::now();
    trigger("RestitutiondelEffacement1");
    settle();
    redo.push_back(bench::msSince(start));
  }

  std::printf("figure: %d entries at zoom 10, all lengths on\n", drawn);
  report("tool start (point by point):", toolStart, "< 5 ms");
  report("mouse move while drawing:", moves, "< 1 ms median");
  report("  first stroke:", firstMoves, "");
  report("  second stroke:", laterMoves, "");
  report("zoom change 10 -> 1:", to1, "");
  report("zoom change 1 -> 10:", to10, "< 20 ms median");
  report("undo:", undo, "");
  report("redo:", redo, "");
  std::printf("peak resident memory after drawing: %.1f MB (target < 150 MB)\n", bench::peakRssKb() / 1024.0);

  // ---- part 2: open ----
  const QString folder = home.path() + "/Documents/Vardelis/Talven/2024";
  QDir().mkpath(folder);
  messages.queueFile(folder + "/bench-3_3_-40-120-120-F.kvr");
  trigger("Sauver1");
  const QString project = ProjectFileName;
  if (!QFile::exists(project)) {
    std::printf("project not saved\n");
    return 1;
  }
  std::vector<double> open, openTo10;
  bool opened = true;
  int zoomAfterOpen = 0;
  for (int i = 0; i < 5; ++i) {
    setZoom(1);
    settle();
    messages.queueFile(project);
    const auto start = bench::Clock::now();
    trigger("Ouvrir1");
    form->repaint();
    settle();
    open.push_back(bench::msSince(start));
    zoomAfterOpen = child<QSlider>("sTrackBar1")->value();
    opened = opened && FigureTop == drawn;
    // The window's open leaves the project at the zoom it chooses; the
    // figure is then shown at zoom 10.
    setZoom(10);
    form->repaint();
    settle();
    openTo10.push_back(bench::msSince(start));
  }
  report("open project (window's command):", open, "");
  report("open project, drawn at zoom 10:", openTo10, "< 300 ms median");
  std::printf("  the open command leaves the project at zoom %d\n", zoomAfterOpen);
  if (!opened) std::printf("  [NOT OPENED AS SAVED: %d entries]\n", FigureTop);
  std::printf("peak resident memory at the end: %.1f MB\n", bench::peakRssKb() / 1024.0);

  window->close();
  window.reset();
  return opened ? 0 : 1;
}
