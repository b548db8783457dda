#include "testsupport/testsupport.h"

#include <QDir>
#include <QFile>

namespace testsupport {

TempHome::TempHome() {
  hadHomePath_ = qEnvironmentVariableIsSet("HOMEPATH");
  oldHomePath_ = qgetenv("HOMEPATH");
  oldHome_ = qgetenv("HOME");
  oldCwd_ = QDir::currentPath();
  qputenv("HOMEPATH", QFile::encodeName(dir_.path()));
  qputenv("HOME", QFile::encodeName(dir_.path()));
  QDir::setCurrent(dir_.path());
}

TempHome::~TempHome() {
  QDir::setCurrent(oldCwd_);
  if (hadHomePath_) qputenv("HOMEPATH", oldHomePath_); else qunsetenv("HOMEPATH");
  qputenv("HOME", oldHome_);
}

QByteArray readAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

}  // namespace testsupport
