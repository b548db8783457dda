#include "platform/first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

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

// Runs the event loop for `ms` milliseconds.
void runLoopFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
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
