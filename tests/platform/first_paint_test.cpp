#include "platform/first_paint.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

#include "testsupport/testsupport.h"

namespace {

// Counts the paints a window receives.
class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget* window) : window_(window) { window->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Paint) ++paints;
    return false;
  }

 private:
  QWidget* window_;
};

// The threads of this process.
int threadsOfProcess() {
  return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Runs the event loop for `ms` milliseconds.
void runLoopFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// The global pool with a count of its own for the test, given back after.
class PoolCount : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(plat::fillThreadsHeld());
    original_ = QThreadPool::globalInstance()->maxThreadCount();
    QThreadPool::globalInstance()->setMaxThreadCount(kCount);
  }
  void TearDown() override {
    plat::releaseFillThreadsWhenPainted(nullptr);
    QThreadPool::globalInstance()->setMaxThreadCount(original_);
  }
  static constexpr int kCount = 6;
  int original_ = 0;
};

TEST_F(PoolCount, FillThreadsStayHeldUntilTheWindowHasPaintedAndTheLoopIsIdle) {
  QThreadPool* pool = QThreadPool::globalInstance();
  plat::holdFillThreads();
  EXPECT_TRUE(plat::fillThreadsHeld());
  EXPECT_EQ(pool->maxThreadCount(), 1);
  // A second hold keeps the count the first one found.
  plat::holdFillThreads();
  EXPECT_EQ(pool->maxThreadCount(), 1);

  // A fill of many rows meanwhile makes at most the one thread (without
  // the hold, one per processor), and is whole.
  QImage tall(64, 2000, QImage::Format_RGB32);
  tall.fill(Qt::black);
  const int threadsBefore = threadsOfProcess();
  {
    QPainter painter(&tall);
    painter.fillRect(tall.rect(), QColor(10, 20, 30, 128));
  }
  EXPECT_LE(threadsOfProcess() - threadsBefore, 1);
  EXPECT_EQ(tall.pixelColor(5, 1999), tall.pixelColor(5, 0));
  EXPECT_NE(tall.pixelColor(5, 0), QColor(Qt::black));

  auto window = std::make_unique<QWidget>();
  window->resize(240, 400);
  PaintCount count(window.get());
  plat::releaseFillThreadsWhenPainted(window.get());
  // Not before the window has painted.
  runLoopFor(50);
  EXPECT_TRUE(plat::fillThreadsHeld());
  EXPECT_EQ(pool->maxThreadCount(), 1);

  window->show();
  EXPECT_TRUE(testsupport::runEventLoopUntil([&] { return count.paints > 0 && !plat::fillThreadsHeld(); }));
  EXPECT_EQ(pool->maxThreadCount(), kCount);

  // A later hold is not the painted window's to end.
  plat::holdFillThreads();
  window.reset();
  EXPECT_TRUE(plat::fillThreadsHeld());
  EXPECT_EQ(pool->maxThreadCount(), 1);
}

TEST_F(PoolCount, AWindowGoneBeforeItPaintedOrNoWindowGivesTheCountBack) {
  QThreadPool* pool = QThreadPool::globalInstance();
  plat::holdFillThreads();
  {
    QWidget window;
    plat::releaseFillThreadsWhenPainted(&window);
    EXPECT_EQ(pool->maxThreadCount(), 1);
  }
  EXPECT_FALSE(plat::fillThreadsHeld());
  EXPECT_EQ(pool->maxThreadCount(), kCount);

  plat::holdFillThreads();
  plat::releaseFillThreadsWhenPainted(nullptr);
  EXPECT_FALSE(plat::fillThreadsHeld());
  EXPECT_EQ(pool->maxThreadCount(), kCount);

  // Without a hold, nothing changes.
  QWidget window;
  plat::releaseFillThreadsWhenPainted(&window);
  EXPECT_EQ(pool->maxThreadCount(), kCount);
}

// A main window whose showing posts work to its controls: nested layouts,
// a tab page, a scroll area, and a status text set when it shows, which
// asks for the window to be laid out again.
class WindowOfLayouts : public QMainWindow {
 public:
  WindowOfLayouts() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    auto* tabs = new QTabWidget(central);
    auto* page = new QWidget;
    auto* rows = new QVBoxLayout(page);
    for (int i = 0; i < 12; ++i) rows->addWidget(new QLabel(QStringLiteral("Row %1").arg(i)));
    tabs->addTab(page, QStringLiteral("Page"));
    column->addWidget(tabs);
    auto* scroll = new QScrollArea(central);
    auto* inside = new QLabel(QStringLiteral("A drawing"));
    inside->setFixedSize(900, 900);
    scroll->setWidget(inside);
    column->addWidget(scroll, 1);
    setCentralWidget(central);
    status_ = new QLabel(QStringLiteral("-"));
    statusBar()->addWidget(status_);
    resize(500, 600);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMainWindow::showEvent(event);
    status_->setText(QStringLiteral("Ready, and a longer text than before"));
  }

 private:
  QLabel* status_ = nullptr;
};

// Showing the window posts layout work to its controls, and handling it
// posts more; none is left once it shows, and it is painted once.
TEST(ShowLaidOut, NothingTheShowingPostedIsLeftForAfterTheFirstPaint) {
  WindowOfLayouts window;
  PaintCount count(&window);
  plat::showLaidOut(&window);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(count.paints, 0);
  EXPECT_EQ(plat::handlePostedEvents(), 0);
  ASSERT_TRUE(testsupport::runEventLoopUntil([&] { return count.paints > 0; }));
  runLoopFor(200);
  EXPECT_EQ(count.paints, 1);

  plat::showLaidOut(nullptr);  // nothing to show
}

}  // namespace
