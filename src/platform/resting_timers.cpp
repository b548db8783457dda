#include "platform/resting_timers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>

namespace plat {
namespace {

std::vector<RestingTimers*>& groups() {
  static std::vector<RestingTimers*> all;
  return all;
}

bool wakes(const QObject* watched, const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ApplicationStateChange:
    case QEvent::Close:
    case QEvent::SockAct:
      return true;
    case QEvent::MetaCall:
      // A queued call of the program; not the steps of Qt's own animations
      // (a main window lays itself out through one, as when a status text
      // changes).
      return !watched->inherits("QAbstractAnimationTimer");
    case QEvent::Timer:
      // A delayed call of the program. The ticks of the windows' timers are
      // no news: the groups' own, the clocks, the blinks (a timer whose
      // round changes what a group reads wakes it through wakeAll).
      return watched->inherits("QSingleShotTimer");
    default:
      return false;
  }
}

}  // namespace

RestingTimers::RestingTimers(QObject* parent) : QObject(parent) {
  groups().push_back(this);
  if (auto* app = QCoreApplication::instance()) app->installEventFilter(this);
}

RestingTimers::~RestingTimers() {
  auto& all = groups();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void RestingTimers::add(QTimer* timer, std::function<bool()> round) {
  if (!timer) return;
  entries_.push_back({timer, false, 0});
  connect(timer, &QTimer::timeout, this, [this, timer, round = std::move(round)] {
    const bool changed = round ? round() : false;
    for (Entry& e : entries_)
      if (e.timer == timer) {
        tick(e, changed);
        break;
      }
  });
}

void RestingTimers::tick(Entry& entry, bool changed) {
  if (changed) {
    wake();
    return;
  }
  ++entry.quiet;
  // The group rests once each running timer has had its quiet rounds since
  // the last change: every round has seen the state as it now is.
  for (const Entry& e : entries_)
    if (e.timer && e.timer->isActive() && e.quiet < kQuietRounds) return;
  for (Entry& e : entries_)
    if (e.timer && e.timer->isActive()) {
      e.timer->stop();
      e.resting = true;
    }
}

void RestingTimers::halt(QTimer* timer) {
  if (!timer) return;
  timer->stop();
  for (Entry& e : entries_)
    if (e.timer == timer) e.resting = false;
}

void RestingTimers::wake() {
  for (Entry& e : entries_) {
    e.quiet = 0;
    if (!e.resting) continue;
    e.resting = false;
    if (e.timer && !e.timer->isActive()) e.timer->start();
  }
}

void RestingTimers::wakeAll() {
  for (RestingTimers* g : groups()) g->wake();
}

bool RestingTimers::eventFilter(QObject* watched, QEvent* event) {
  if (wakes(watched, event)) wake();
  return false;
}

}  // namespace plat
