#include "platform/clock.h"

#include "platform/resting_timers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutex>
#include <QThread>
#include <algorithm>
#include <QTimer>

namespace plat {
namespace {
QMutex clockMutex;
QDateTime fixedNow;  // invalid: the system clock
std::function<void(int)> pauseHandler;
}  // namespace

QDateTime now() {
  {
    QMutexLocker lock(&clockMutex);
    if (fixedNow.isValid()) return fixedNow;
  }
  return QDateTime::currentDateTime();
}

void setFixedNow(const QDateTime& when) {
  QMutexLocker lock(&clockMutex);
  fixedNow = when;
}

qint64 currentSecond() {
  {
    QMutexLocker lock(&clockMutex);
    if (fixedNow.isValid()) return fixedNow.toSecsSinceEpoch();
  }
  return QDateTime::currentSecsSinceEpoch();
}

void setTimerInterval(QTimer* timer, int ms) {
  if (timer) timer->setInterval(timerInterval(ms));
}

void setPauseHandler(std::function<void(int ms)> pause) { pauseHandler = std::move(pause); }

void pauseWithoutInput(int ms) {
  if (pauseHandler) {
    pauseHandler(ms);
  } else {
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < ms) {
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, kTimerFloorMs);
      const qint64 left = ms - elapsed.elapsed();
      if (left > 0) QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, kTimerFloorMs)));
    }
  }
  // The work around the pause changed state without the user's input.
  RestingTimers::wakeAll();
}

}  // namespace plat
