#include "platform/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace plat {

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
