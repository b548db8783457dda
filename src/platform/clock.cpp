/*
 * Answers what time it is and paces waits. A fixed time, when valid, overrides the system clock
 * for both now() and currentSecond(), so the two agree on the second. A pause either goes to the
 * installed handler or pumps events here, and both ways end by waking the resting timers.
 */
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
// Held for every access to fixedNow.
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

namespace {

// The short time format with a seconds field: after the minutes, behind the
// separator the format puts between the hours and the minutes (":" when it
// has none). Quoted text is passed over.
QString formatWithSeconds(const QString& format) {
  // For "h:mm AP" these become 1, 2 and 4: the separator is ":" and the result "h:mm:ss AP". Only
  // the first run of m counts.
  qsizetype hourEnd = -1, minuteStart = -1, minuteEnd = -1;
  bool quoted = false, seconds = false;
  for (qsizetype i = 0; i < format.size(); ++i) {
    const QChar c = format[i];
    if (c == QLatin1Char('\'')) {
      quoted = !quoted;
      continue;
    }
    if (quoted) continue;
    if (c == QLatin1Char('h') || c == QLatin1Char('H')) hourEnd = i + 1;
    if (c == QLatin1Char('s')) seconds = true;
    if (c == QLatin1Char('m') && minuteStart < 0) {
      minuteStart = i;
      minuteEnd = i;
      while (minuteEnd < format.size() && format[minuteEnd] == QLatin1Char('m')) ++minuteEnd;
    }
  }
  if (seconds || minuteStart < 0) return format;
  QString separator = hourEnd >= 0 && hourEnd < minuteStart ? format.mid(hourEnd, minuteStart - hourEnd) : QString();
  // Quoted text between the fields is no separator: "H'h'mm" becomes "H'h'mm:ss".
  if (separator.isEmpty() || separator.contains(QLatin1Char('\''))) separator = QStringLiteral(":");
  QString out = format;
  out.insert(minuteEnd, separator + QStringLiteral("ss"));
  return out;
}

}  // namespace

QString timeWithSeconds(const QTime& time, const QLocale& locale) {
  return locale.toString(time, formatWithSeconds(locale.timeFormat(QLocale::ShortFormat)));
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
      // Returns as soon as no events are pending, so the sleep below keeps the loop from spinning.
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, kTimerFloorMs);
      const qint64 left = ms - elapsed.elapsed();
      // Sleeps in short steps so that events are served in between, and no longer than what is
      // left: with 5 ms to go, 5 rather than 16. The check above keeps a negative rest out of the
      // unsigned cast.
      if (left > 0) QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, kTimerFloorMs)));
    }
  }
  // The work around the pause changed state without the user's input.
  RestingTimers::wakeAll();
}

}  // namespace plat
