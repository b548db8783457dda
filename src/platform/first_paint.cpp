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

// Watches a window for its first paint, then gives the pool back its count
// when the event loop is next about to wait. Goes with the window (giving
// the count back then, if the window never painted).
class FirstPaintWatch : public QObject {
 public:
  explicit FirstPaintWatch(QWidget* window) : QObject(window) {
    window->installEventFilter(this);
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
      idle_ = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this, window] {
        if (!painted_) return;
        giveBack();
        disconnect(idle_);
        window->removeEventFilter(this);
      });
  }
  ~FirstPaintWatch() override { giveBack(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched == parent()) painted_ = true;
    return false;
  }

 private:
  bool painted_ = false;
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

void showLaidOut(QWidget* window) {
  if (!window) return;
  window->show();
  // A pass handles the events posted before it began, and those posts more
  // (a layout made asks its parent's to be made again): passes follow until
  // one finds nothing left. Bounded, against a control that would post
  // again at every event.
  constexpr int kMaxPasses = 16;
  EventCount count;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    count.events = 0;
    QCoreApplication::sendPostedEvents();
    if (count.events == 0) break;
  }
}

}  // namespace plat
