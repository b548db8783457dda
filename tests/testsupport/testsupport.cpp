/*
 * Gives a test its own home, data folder and current folder by changing the process environment,
 * and puts the earlier values back in destructors. Beside these guards stand file helpers that
 * write inputs and turn a tree into comparable text, and a bounded wait on the event loop. The
 * environment and current folder belong to the whole process, so nested guards must end in reverse
 * order.
 */
#include "testsupport/testsupport.h"

#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

TempHome::TempHome() {
  // An unset variable and an empty one both read as an empty array; the flag keeps them apart.
  hadHomePath_ = qEnvironmentVariableIsSet("HOMEPATH");
  oldHomePath_ = qgetenv("HOMEPATH");
  oldHome_ = qgetenv("HOME");
  oldCwd_ = QDir::currentPath();
  qputenv("HOMEPATH", QFile::encodeName(dir_.path()));
  qputenv("HOME", QFile::encodeName(dir_.path()));
  QDir::setCurrent(dir_.path());
}

TempHome::~TempHome() {
  // Leave the folder first: dir_ deletes it after this body.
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

QStringList treeSnapshot(const QString& root) {
  QStringList out;
  for (QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
       it.hasNext();) {
    const QString path = it.next();
    const QFileInfo info(path);
    // Root must have no trailing slash: "/t/a/b" under "/t/a" gives "b".
    const QString name = path.mid(root.size() + 1);
    // Tested before isDir, which follows links.
    if (info.isSymLink())
      out << name + QStringLiteral(" -> ") + info.symLinkTarget();
    else if (info.isDir())
      out << name + QLatin1Char('/');
    else
      out << name + QStringLiteral(" = ") + QString::fromLatin1(readAll(path).toHex());
  }
  // The iterator promises no order.
  out.sort();
  return out;
}

DataHome::DataHome(const QString& folder)
    : old_(qgetenv("XDG_DATA_HOME")), had_(qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
  qputenv("XDG_DATA_HOME", QFile::encodeName(folder));
}

DataHome::~DataHome() {
  if (had_)
    qputenv("XDG_DATA_HOME", old_);
  else
    qunsetenv("XDG_DATA_HOME");
}

bool runEventLoopUntil(const std::function<bool()>& done, int ms) {
  if (done()) return true;
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  check.start(5);
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
  return done();
}

}  // namespace testsupport
