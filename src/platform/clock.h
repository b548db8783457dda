// One source of the current date and time; tests can set it. Timers at the
// pace the program was designed for.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <functional>

class QTimer;

namespace plat {

QDateTime now();
inline QDate today() { return now().date(); }
inline int currentYear() { return today().year(); }

// `time` in the short time format of `locale`, the seconds added after the
// minutes when that format has none: 9:05:07 AM (en_US), 09:05:07 (fr_FR),
// 9.05.07 (fi_FI).
QString timeWithSeconds(const QTime& time, const QLocale& locale = QLocale::system());

// Fixes the clock (tests); an invalid value returns to the system clock.
void setFixedNow(const QDateTime& when);

// The second now() is in, as seconds since the epoch: cheap enough to ask on
// every tick of a fast timer, to know whether now() shows another second.
qint64 currentSecond();

// Timers never fire faster than every 16 ms, the pace of the window system
// the program was designed for: any shorter interval (0 included) becomes 16.
inline constexpr int kTimerFloorMs = 16;
constexpr int timerInterval(int ms) { return ms < kTimerFloorMs ? kTimerFloorMs : ms; }
// Sets a repeating timer's interval through the floor (a null timer is left).
void setTimerInterval(QTimer* timer, int ms);

// Waits `ms` milliseconds while the window repaints and its timers run; the
// user's input (keys, mouse) waits until the pause is over.
void pauseWithoutInput(int ms);
// A run that keeps the program's time itself (its timers fired from its own
// clock) takes the pauses too: `pause` runs in place of the wait, and what
// follows the wait (the resting timers woken) follows it as well. An empty
// function gives the wait back.
void setPauseHandler(std::function<void(int ms)> pause);

}  // namespace plat
