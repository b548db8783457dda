// The first open of a saved project in a program just started.
//
// One run of the program (a process of its own, the program's own start on
// the offscreen platform, a fresh home) draws the full figure (120 entries:
// 60 lines, 12 of them curves), shows all the lengths, saves it as a
// project through "Sauver" and exits. Then each measured run starts a new
// process over a copy of that home as it was left, starts the program,
// waits until its window is idle and a user could click, and times from
// the "Ouvrir" command (its file dialog answered through the message
// service) to the first paint of the opened figure drawn at zoom 10. The
// same process then opens the project a second time, timed the same way:
// the warm figure. Reports the median, best and worst of the fresh runs.
// Target: first open under 120 ms (median) on 8 quiet cores, under 300 ms
// pinned to 2 (taskset -c 0,1 bench_first_open).
//
//   bench_first_open [runs]      (5 unless given)
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "bench_figure.h"
#include "bench_util.h"
#include "canvas/figure_model.h"
#include "main/form1.h"
#include "main/program.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/widgets.h"
#include "projects/projects_state.h"

using namespace talven;

namespace {

constexpr int kLines = 60;
constexpr int kCurveEvery = 5;  // 12 curves
constexpr const char* kProjectName = "bench-3_3_-40-120-120-F.kvr";

QWidget* form = nullptr;

template <class T>
T* child(const char* name) {
  return bench::childNamed<T>(form, name);
}

void setZoom(int z) { child<QSlider>("sTrackBar1")->setValue(z); }

// Runs the event loop until it is first idle, then `ms` more. (A local loop:
// the application's quit would close the windows.)
void settle(int ms) {
  QEventLoop loop;
  QTimer::singleShot(0, &loop, &QEventLoop::quit);
  loop.exec();
  if (ms > 0) {
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
  }
}

// The home of one run of the program: the environment and current folder.
void enterHome(const QString& home) {
  qputenv("HOMEPATH", QFile::encodeName(home));
  qputenv("HOME", QFile::encodeName(home));
  QDir::setCurrent(home);
}

// One run of the program over `home`: its own start, until its window is
// idle, then `work(messages, start)` with the start-up time in ms; the
// window closes after it.
template <class Work>
int inProgram(int argc, char** argv, const QString& home, Work work) {
  enterHome(home);
  QElapsedTimer start;
  start.start();
  plat::ProgramApplication app(argc, argv);
  plat::setFixedNow(QDateTime(QDate(2024, 5, 3), QTime(10, 0)));
  plat::ScriptedMessageService messages;
  auto windows = StartProgram();
  form = windows->Form1.get();
  settle(0);
  const int status = work(messages, start.nsecsElapsed() / 1e6);
  form->close();
  windows.reset();
  return status;
}

// The first run: draws the figure, saves it, exits. Prints the project.
int saveRun(int argc, char** argv, const QString& home) {
  return inProgram(argc, argv, home, [&home](plat::ScriptedMessageService& messages, double) {
    setZoom(10);
    bench::PutFigureOfLinesAndCurves(kLines, kCurveEvery);
    setZoom(9);
    setZoom(10);
    child<QAbstractButton>("sSpeedButton48")->click();  // all the lengths shown
    settle(0);

    const QString folder = home + "/Documents/Vardelis/Talven/2024";
    QDir().mkpath(folder);
    messages.queueFile(folder + "/" + kProjectName);
    child<QAction>("Sauver1")->trigger();
    const QString project = ProjectFileName;
    if (!QFile::exists(project)) return 1;
    std::printf("project %s\n", qPrintable(project));
    return 0;
  });
}

// Counts the paints of the drawing while it is armed.
class PaintWatch : public QObject {
 public:
  bool armed = false;
  bool painted = false;
  bool eventFilter(QObject*, QEvent* e) override {
    if (armed && e->type() == QEvent::Paint) painted = true;
    return false;
  }
};

// One open through "Ouvrir", until the figure is painted at zoom 10; in ms,
// or -1 when the project did not open as saved.
double timedOpen(plat::ScriptedMessageService& messages, const QString& project, PaintWatch& watch) {
  messages.queueFile(project);
  QElapsedTimer clock;
  clock.start();
  child<QAction>("Ouvrir1")->trigger();
  // The open leaves the project at the zoom it chooses; the figure is then
  // shown at zoom 10.
  watch.painted = false;
  watch.armed = true;
  setZoom(10);
  while (!watch.painted && clock.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const double ms = clock.nsecsElapsed() / 1e6;
  watch.armed = false;
  return watch.painted && FigureTop == 2 * kLines ? ms : -1.0;
}

// A measured run in a fresh process: prints the start, the first and the
// second open.
int openRun(int argc, char** argv, const QString& home, const QString& project) {
  return inProgram(argc, argv, home, [&project](plat::ScriptedMessageService& messages, double startMs) {
    settle(300);  // the user finds the menu
    PaintWatch watch;
    child<QWidget>("Image1")->installEventFilter(&watch);
    const double first = timedOpen(messages, project, watch);
    settle(300);
    const double second = timedOpen(messages, project, watch);
    if (first < 0 || second < 0) return 1;
    std::printf("start %.3f first %.3f second %.3f\n", startMs, first, second);
    return 0;
  });
}

// Copies the folder `from` into `to`, whole.
bool copyTree(const QString& from, const QString& to) {
  QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  if (!QDir().mkpath(to)) return false;
  while (it.hasNext()) {
    const QString path = it.next();
    const QString target = to + path.mid(from.size());
    if (it.fileInfo().isDir()) {
      if (!QDir().mkpath(target)) return false;
    } else if (!QFile::copy(path, target)) {
      return false;
    }
  }
  return true;
}

// Runs this program with `args` over `home`; its standard output, or an
// empty text when it failed.
QByteArray runChild(const QStringList& args) {
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p.start(QCoreApplication::applicationFilePath(), args);
  if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
  return p.readAllStandardOutput();
}

void report(const char* what, const std::vector<double>& v, const char* target) {
  std::printf("%-36s median %7.1f ms (best %.1f, worst %.1f, %zu runs)%s%s\n", what, bench::median(v),
              bench::percentile(v, 0), bench::percentile(v, 100), v.size(), target[0] ? "  target " : "", target);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--save") == 0) return saveRun(1, argv, QString::fromLocal8Bit(argv[2]));
  if (argc == 4 && std::strcmp(argv[1], "--open") == 0)
    return openRun(1, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));

  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
  QTemporaryDir root;
  // Offscreen unless another platform was asked for, on a screen of the
  // usual size, where the window shows its drawing without a scroll.
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen") {
    QFile screen(root.path() + "/screen.json");
    if (!screen.open(QIODevice::WriteOnly) ||
        screen.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                     R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0) {
      std::printf("no screen\n");
      return 1;
    }
    screen.close();
    qputenv("QT_QPA_PLATFORM", QFile::encodeName("offscreen:configfile=" + screen.fileName()));
  }
  const QString saved = root.path() + "/saved";
  QDir().mkpath(saved);
  const QByteArray out = runChild({"--save", saved});
  if (!out.startsWith("project ")) {
    std::printf("the project was not saved\n");
    return 1;
  }
  // The project's path names the saving home; each run opens its own copy.
  const QString project = QString::fromLocal8Bit(out.mid(8).trimmed()).mid(saved.size());

  std::vector<double> starts, firsts, seconds;
  for (int i = 0; i < runs; ++i) {
    const QString home = root.path() + QStringLiteral("/run%1").arg(i);
    if (!copyTree(saved, home)) {
      std::printf("home not copied\n");
      return 1;
    }
    const QByteArray line = runChild({"--open", home, home + project});
    double start = 0, first = 0, second = 0;
    if (std::sscanf(line.constData(), "start %lf first %lf second %lf", &start, &first, &second) != 3) {
      std::printf("run %d: the project did not open as saved\n", i + 1);
      return 1;
    }
    starts.push_back(start);
    firsts.push_back(first);
    seconds.push_back(second);
    QDir(home).removeRecursively();
  }
  std::printf("figure: %d entries (%d lines, %d curves), all lengths shown\n", 2 * kLines, kLines,
              (kLines + kCurveEvery - 2) / kCurveEvery);
  report("start to idle window:", starts, "");
  report("first open, painted at zoom 10:", firsts, "< 120 ms median (8 cores), < 300 ms (2 cores)");
  report("second open, same process:", seconds, "");
  return 0;
}
