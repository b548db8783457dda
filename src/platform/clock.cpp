#include "platform/clock.h"

#include <QMutex>
#include <QTimer>

namespace plat {
namespace {
QMutex clockMutex;
QDateTime fixedNow;  // invalid: the system clock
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

}  // namespace plat
