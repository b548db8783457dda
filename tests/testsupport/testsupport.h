// Helpers shared by the tests.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A fresh empty home for one test: HOMEPATH and HOME point at a temporary
// folder, which is also made the current folder. Everything is restored and
// removed at the end.
class TempHome {
 public:
  TempHome();
  ~TempHome();
  QString path() const { return dir_.path(); }
  QString file(const QString& relative) const { return dir_.path() + "/" + relative; }
 private:
  QTemporaryDir dir_;
  QByteArray oldHomePath_, oldHome_;
  bool hadHomePath_ = false;
  QString oldCwd_;
};

QByteArray readAll(const QString& path);
void writeAll(const QString& path, const QByteArray& bytes);

}  // namespace testsupport
