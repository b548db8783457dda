/*
 * Turns the command line into an Options value and moves the process into a throwaway home with a
 * fixed offscreen screen and hash seed. RunHome works through process-wide state (environment
 * variables, the current folder, Qt's hash seed), so it has to be built before the application
 * object. A bad option or a missing temporary folder ends the process with status 2.
 */
#include "run_support.h"

#include <QDir>
#include <QFile>
#include <QHashFunctions>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace monkey {

Options parseOptions(int argc, char** argv, const char* usage) {
  Options o;
  // Takes the index by reference, so the loop steps over the value: with "--seed 7" at 1 and 2, i
  // is left at 2.
  auto value = [&](int& i) -> const char* {
    if (i + 1 >= argc) {
      std::fprintf(stderr, "usage: %s\n", usage);
      std::exit(2);
    }
    return argv[++i];
  };
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (!std::strcmp(a, "--seed")) o.seed = std::strtoull(value(i), nullptr, 10);
    else if (!std::strcmp(a, "--actions")) o.actions = std::atoi(value(i));
    else if (!std::strcmp(a, "--coverage")) o.coverageFile = QString::fromLocal8Bit(value(i));
    else if (!std::strcmp(a, "--journal")) o.journalFile = QString::fromLocal8Bit(value(i));
    else if (!std::strcmp(a, "--hang")) o.hangSeconds = std::atoi(value(i));
    else if (!std::strcmp(a, "--trace")) o.trace = true;
    else if (!std::strcmp(a, "--route")) o.onlyRoute = QString::fromLocal8Bit(value(i));
    else {
      std::fprintf(stderr, "usage: %s\n", usage);
      std::exit(2);
    }
  }
  return o;
}

RunHome::RunHome(int screenWidth, int screenHeight) : dir_(QDir::tempPath() + QStringLiteral("/talven-monkey-XXXXXX")) {
  if (!dir_.isValid()) {
    std::fprintf(stderr, "monkey: no temporary folder\n");
    std::exit(2);
  }
  const QByteArray home = QFile::encodeName(dir_.path());
  qputenv("HOME", home);
  qputenv("HOMEPATH", home);
  // With these unset, the XDG folders fall back to places below the new HOME.
  for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) qunsetenv(v);
  QDir::setCurrent(dir_.path());
  // The offscreen screen the windows are shown on.
  const QString config = dir_.path() + QStringLiteral("/.screen.json");
  QFile f(config);
  if (f.open(QIODevice::WriteOnly)) {
    f.write(QStringLiteral("{ \"windowFrameMargins\": false, \"screens\": [ { \"name\": \"Screen\", \"x\": 0, \"y\": 0, "
                           "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }")
                .arg(screenWidth)
                .arg(screenHeight)
                .toUtf8());
  }
  f.close();
  // Qt reads this variable when the application object is built, so the file is written and closed
  // by then.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
  // Hashes iterate alike in every run of a seed.
  QHashSeed::setDeterministicGlobalSeed();
}

// Runs before dir_ is destroyed: some systems refuse to remove a folder that is still current.
RunHome::~RunHome() { QDir::setCurrent(QDir::tempPath()); }

}  // namespace monkey
