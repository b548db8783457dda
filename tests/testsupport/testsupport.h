// Helpers shared by the tests.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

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

// Everything below `root` (links not followed), relative to it and sorted:
// a folder as "name/", a file as "name = <its bytes in hex>", a link as
// "name -> <target>". Two equal snapshots mean a byte-identical tree.
QStringList treeSnapshot(const QString& root);

// Runs an event loop, which waits when there is nothing to do as the
// program's does, until `done` holds (checked every 5 ms) or `ms`
// milliseconds have passed; tells whether `done` holds.
bool runEventLoopUntil(const std::function<bool()>& done, int ms = 2000);

// XDG_DATA_HOME set to `folder` for the scope (the desktop trash lives
// there), then as it was.
class DataHome {
 public:
  explicit DataHome(const QString& folder);
  ~DataHome();
  DataHome(const DataHome&) = delete;
  DataHome& operator=(const DataHome&) = delete;
 private:
  QByteArray old_;
  bool had_ = false;
};

}  // namespace testsupport
