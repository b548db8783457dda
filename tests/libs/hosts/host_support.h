// For tests that run a dialog library out of process (their CMake target
// calls talven_use_test_hosts): where the built library is, what it
// exports, and one host run with the scripted driver.
#pragma once

#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "libs/rendal/hosts_fixture.h"

namespace host_support {

// The library under test: in TALVEN_LIB_DIR when that is set (as CTest
// does), else where the build put it.
inline QString libraryPath() {
  const QString built = QStringLiteral(TALVEN_LIBRARY);
  const QString dir = qEnvironmentVariable("TALVEN_LIB_DIR");
  return dir.isEmpty() ? built : dir + QLatin1Char('/') + QFileInfo(built).fileName();
}

// The symbols `nm -D --defined-only` lists for the library, sorted; empty
// when nm fails.
inline QStringList exportedSymbols(const QString& library) {
  QProcess nm;
  nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), library});
  if (!nm.waitForFinished(20000) || nm.exitCode() != 0) return {};
  QStringList symbols;
  for (const QString& line : QString::fromUtf8(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
    symbols.append(line.section(' ', -1));
  symbols.sort();
  return symbols;
}

// Runs `host` (TALVEN_CHOST or TALVEN_QTHOST) on the library's `exportName`
// in `work`, the driver playing `script` and writing to `logFile`.
inline rendal_test::HostRun runHost(const char* host, const QString& exportName, const QString& work,
                                    const QString& script, const QString& logFile,
                                    const QStringList& options = {}) {
  return rendal_test::runHost(QString::fromUtf8(host),
                              QStringList{"--lib", libraryPath(), "--work", work, "--driver", TALVEN_TEST_DRIVER,
                                          "--export", exportName} +
                                  options,
                              script, logFile);
}

}  // namespace host_support
