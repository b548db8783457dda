// The setting every window benchmark runs in: the offscreen platform unless
// another was asked for, and a home folder of its own, empty, that is also
// the current folder.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace bench {

class OffscreenHome {
 public:
  OffscreenHome() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOMEPATH", QFile::encodeName(dir_.path()));
    qputenv("HOME", QFile::encodeName(dir_.path()));
    QDir::setCurrent(dir_.path());
  }
  QString path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
};

}  // namespace bench
