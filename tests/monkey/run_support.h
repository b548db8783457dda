// What every monkey program does around its run: the options from the
// command line, a fresh home of its own, an offscreen screen of a known
// size, and a deterministic Qt.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "monkey.h"

namespace monkey {

// --seed N, --actions N, --coverage FILE, --journal FILE, --trace,
// --hang SECONDS. Exits with a usage line on anything else.
Options parseOptions(int argc, char** argv, const char* usage);

// A temporary home (HOME and HOMEPATH point at it, the XDG folders follow,
// it is the current folder) and the offscreen screen of `width` x `height`,
// set up before the application exists. Removed at the end.
class RunHome {
 public:
  RunHome(int screenWidth, int screenHeight);
  ~RunHome();
  QString path() const { return dir_.path(); }
  QString file(const QString& relative) const { return dir_.path() + QLatin1Char('/') + relative; }

 private:
  QTemporaryDir dir_;
};

}  // namespace monkey
