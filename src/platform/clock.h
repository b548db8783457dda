// One source of the current date and time; tests can set it.
#pragma once

#include <QDate>
#include <QDateTime>

namespace plat {

QDateTime now();
inline QDate today() { return now().date(); }
inline int currentYear() { return today().year(); }

// Fixes the clock (tests); an invalid value returns to the system clock.
void setFixedNow(const QDateTime& when);

}  // namespace plat
