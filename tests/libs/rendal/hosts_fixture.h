// Running the library in a test host: the host started on the offscreen
// platform with the scripted driver's settings, its output and the driver's
// lines collected.
#pragma once

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "testsupport/testsupport.h"

namespace rendal_test {

struct HostRun {
  int exitCode = -1;
  bool finished = false;
  QString out;      // the host's standard output
  QString err;      // the host's error output
  QStringList log;  // the driver's lines
  QString value(const QString& name) const {
    for (const QString& line : log)
      if (line.startsWith(name + '=')) return line.mid(name.size() + 1);
    return QStringLiteral("<none>");
  }
};

// Runs `program` with `args`, the driver playing `script` and writing its
// lines to `logFile`, each of its waits at most `driverTimeoutMs`. A
// non-empty `fixedNow` fixes the host's clock; `platform` is the Qt
// platform with its options.
inline HostRun runHost(const QString& program, const QStringList& args, const QString& script,
                       const QString& logFile, const QString& fixedNow = QString(), int driverTimeoutMs = 15000,
                       const QString& platform = QStringLiteral("offscreen")) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", platform);
  env.insert("TALVEN_DRIVER_SCRIPT", script);
  env.insert("TALVEN_DRIVER_OUT", logFile);
  env.insert("TALVEN_DRIVER_TIMEOUT_MS", QString::number(driverTimeoutMs));
  if (fixedNow.isEmpty()) env.remove("TALVEN_FIXED_NOW");
  else env.insert("TALVEN_FIXED_NOW", fixedNow);
  p.setProcessEnvironment(env);
  QFile::remove(logFile);
  p.start(program, args);
  HostRun r;
  r.finished = p.waitForFinished(40000);
  if (!r.finished) p.kill();
  r.exitCode = p.exitCode();
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  r.log = QString::fromUtf8(testsupport::readAll(logFile)).split('\n', Qt::SkipEmptyParts);
  return r;
}

// The offscreen platform with one screen of `width` × `height` pixels and
// windows without frames, described in a file written to `configFile`.
inline QString offscreenWithScreen(const QString& configFile, int width, int height, bool frameMargins = false) {
  testsupport::writeAll(configFile, QStringLiteral("{\"windowFrameMargins\": %3, \"screens\": [{\"name\": \"screen\", "
                                                   "\"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                                                   "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                                        .arg(width)
                                        .arg(height)
                                        .arg(frameMargins ? "true" : "false")
                                        .toUtf8());
  return QStringLiteral("offscreen:configfile=") + configFile;
}

}  // namespace rendal_test
