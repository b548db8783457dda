#include "platform/first_paint.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThreadPool>
#include <QWidget>

namespace plat {

namespace {

// The count the global pool had when the hold began; 0 while none is on.
int heldCount = 0;

void giveBack() {
  if (heldCount == 0) return;
  QThreadPool::globalInstance()->setMaxThreadCount(heldCount);
  heldCount = 0;
}

// Watches for the first paint of a window (of the window itself or of any
// of its controls), then gives the pool back its count when the event loop
// is next about to wait. Goes with the window, giving the count back then if
// the window never painted.
class FirstPaintWatch : public QObject {
 public:
  explicit FirstPaintWatch(QWidget* window) : QObject(window), window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
      idle_ = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        if (painted_) finish();
      });
  }
  ~FirstPaintWatch() override { finish(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_) {
      painted_ = true;
      QCoreApplication::instance()->removeEventFilter(this);
    }
    return false;
  }

 private:
  // Once: a later hold is not this watch's to end.
  void finish() {
    if (done_) return;
    done_ = true;
    giveBack();
    disconnect(idle_);
    if (auto* app = QCoreApplication::instance()) app->removeEventFilter(this);
  }
  QWidget* window_;
  bool painted_ = false;
  bool done_ = false;
  QMetaObject::Connection idle_;
};

}  // namespace

void holdFillThreads() {
  if (heldCount != 0) return;
  QThreadPool* pool = QThreadPool::globalInstance();
  const int count = pool->maxThreadCount();
  if (count <= 1) return;
  heldCount = count;
  pool->setMaxThreadCount(1);
}

void releaseFillThreadsWhenPainted(QWidget* window) {
  if (heldCount == 0) return;
  if (!window) {
    giveBack();
    return;
  }
  new FirstPaintWatch(window);
}

bool fillThreadsHeld() { return heldCount != 0; }

namespace {

// Counts the events the application delivers while it is installed.
class EventCount : public QObject {
 public:
  EventCount() { QCoreApplication::instance()->installEventFilter(this); }
  ~EventCount() override { QCoreApplication::instance()->removeEventFilter(this); }
  int events = 0;

 protected:
  bool eventFilter(QObject*, QEvent*) override {
    ++events;
    return false;
  }
};

}  // namespace

int handlePostedEvents() {
  EventCount count;
  QCoreApplication::sendPostedEvents();
  return count.events;
}

void showLaidOut(QWidget* window) {
  if (!window) return;
  window->show();
  // A pass handles the events posted before it began, and those posts more
  // (a layout made asks its parent's to be made again): passes follow until
  // one finds nothing left. Bounded, against a control that would post
  // again at every event.
  constexpr int kMaxPasses = 16;
  for (int pass = 0; pass < kMaxPasses; ++pass)
    if (handlePostedEvents() == 0) break;
}

}  // namespace plat
