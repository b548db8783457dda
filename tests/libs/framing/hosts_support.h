// The framing libraries in the test hosts, on an offscreen screen of a
// chosen size (the configurations in screens/).
#pragma once

#include <QString>
#include <QStringList>

#include "libs/rendal/hosts_fixture.h"

namespace framing_test {

// The screen files of the tests.
inline QString screenFile(const char* name) {
  return QStringLiteral(TALVEN_FRAMING_SCREENS "/%1.json").arg(QLatin1String(name));
}
inline QByteArray offscreenPlatform(const char* screen) {
  return "offscreen:configfile=" + screenFile(screen).toUtf8();
}

// Runs a test host as rendal_test::runHost does, its screen `screen`.
inline rendal_test::HostRun runHostOnScreen(const char* screen, const QString& program, const QStringList& args,
                                            const QString& script, const QString& logFile) {
  return rendal_test::runHost(
      QStringLiteral("env"),
      QStringList{QStringLiteral("QT_QPA_PLATFORM=") + QString::fromUtf8(offscreenPlatform(screen)), program} + args,
      script, logFile);
}

// In-process tests: the application object is made on an 800 x 600 screen.
inline const bool kScreen800x600 = [] {
  qputenv("QT_QPA_PLATFORM", offscreenPlatform("800x600"));
  return true;
}();

}  // namespace framing_test
