#include "platform/trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/records.h"

namespace plat {
namespace {

// Enough to step past every name a user could have left in the trash.
constexpr int kMaxNameTries = 10000;

QByteArray native(const QString& path) { return QFile::encodeName(path); }

bool lstatOf(const QString& path, struct stat& st) { return ::lstat(native(path).constData(), &st) == 0; }

bool present(const QString& path) {
  struct stat st;
  return lstatOf(path, st);
}

// A folder of its own (never a link), created with `mode` when missing and
// the fault hook allows it.
bool realFolder(const QString& path, mode_t mode) {
  struct stat st;
  if (!lstatOf(path, st)) {
    if (errno != ENOENT || !writeFaultAllows(path, 0)) return false;
    if (::mkdir(native(path).constData(), mode) != 0 && errno != EEXIST) return false;
    if (!lstatOf(path, st)) return false;
  }
  return S_ISDIR(st.st_mode);
}

struct TrashFolder {
  QString base;     // the folder holding "files" and "info"
  QString top;      // the mount top the records' paths are relative to; empty: absolute paths
};

// Its "files" and "info" folders are there (made when missing) and "files"
// is on the device `dev`, so a rename moves the entry in.
bool usable(const TrashFolder& t, dev_t dev) {
  if (!realFolder(t.base, 0700)) return false;
  const QString files = t.base + QStringLiteral("/files");
  if (!realFolder(files, 0700) || !realFolder(t.base + QStringLiteral("/info"), 0700)) return false;
  struct stat st;
  return lstatOf(files, st) && st.st_dev == dev;
}

// The device of `path`, or of its nearest existing folder when it is not
// there yet.
std::optional<dev_t> deviceOf(QString path) {
  struct stat st;
  for (;;) {
    if (::stat(native(path).constData(), &st) == 0) return st.st_dev;
    const QString up = QFileInfo(path).path();
    if (up == path || up.isEmpty()) return std::nullopt;
    path = up;
  }
}

// The home trash in the data location `data` (made when missing).
std::optional<TrashFolder> homeTrash(const QString& data, dev_t dev) {
  // A fresh account may not have its data folder yet.
  if (!QFileInfo(data).isDir()) {
    if (present(data) || !writeFaultAllows(data, 0) || !QDir().mkpath(data)) return std::nullopt;
  }
  TrashFolder t{QDir::cleanPath(data) + QStringLiteral("/Trash"), QString()};
  if (!usable(t, dev)) return std::nullopt;
  return t;
}

// The highest folder above `folder` (a canonical path) on the same device.
QString mountTop(const QString& folder, dev_t dev) {
  QString top = folder;
  while (top != QLatin1String("/")) {
    const QString up = QFileInfo(top).path();
    struct stat st;
    if (::stat(native(up).constData(), &st) != 0 || st.st_dev != dev) break;
    top = up;
  }
  return top;
}

// The trash at the top of the mount: the shared ".Trash" (a sticky folder,
// never a link) with a folder per user, else the user's own ".Trash-<uid>".
std::optional<TrashFolder> topTrash(const QString& top, dev_t dev) {
  const QString uid = QString::number(::getuid());
  const QString root = top == QLatin1String("/") ? QString() : top;
  const QString shared = root + QStringLiteral("/.Trash");
  struct stat st;
  if (lstatOf(shared, st) && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
    TrashFolder t{shared + QLatin1Char('/') + uid, top};
    if (usable(t, dev)) return t;
  }
  TrashFolder own{root + QStringLiteral("/.Trash-") + uid, top};
  if (!usable(own, dev)) return std::nullopt;
  if (!lstatOf(own.base, st) || st.st_uid != ::getuid()) return std::nullopt;
  return own;
}

// The n-th name tried in the trash for `name`: the name itself, then
// "name (2).ext", "name (3).ext" ...
QString trashName(const QString& name, int n) {
  if (n == 1) return name;
  const QString mark = QStringLiteral(" (%1)").arg(n);
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot <= 0) return name + mark;
  return name.left(dot) + mark + name.mid(dot);
}

// Renames without ever replacing what is at `to`.
bool renameNew(const QString& from, const QString& to) {
  const QByteArray f = native(from), t = native(to);
  if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: the check and the rename are as close
  // as they can be.
  if (present(to)) {
    errno = EEXIST;
    return false;
  }
  return ::rename(f.constData(), t.constData()) == 0;
}

QByteArray infoText(const QString& recordedPath) {
  QByteArray text("[Trash Info]\nPath=");
  text += native(recordedPath).toPercentEncoding("/");
  text += "\nDeletionDate=";
  text += now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1();
  text += '\n';
  return text;
}

// Writes the record and moves the entry in under the first free name.
bool moveInto(const TrashFolder& t, const QString& original, TrashedEntry* where) {
  const QString name = QFileInfo(original).fileName();
  const QString recorded = t.top.isEmpty() ? original : QDir(t.top).relativeFilePath(original);
  const QByteArray text = infoText(recorded);
  for (int n = 1; n <= kMaxNameTries; ++n) {
    const QString inName = trashName(name, n);
    const QString target = t.base + QStringLiteral("/files/") + inName;
    const QString info = t.base + QStringLiteral("/info/") + inName + QStringLiteral(".trashinfo");
    if (present(target) || present(info)) continue;
    if (!writeFaultAllows(info, 0)) return false;
    // The record claims the name first: it is created only when new.
    QFile record(info);
    if (!record.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      if (present(info)) continue;
      return false;
    }
    const bool written = record.write(text) == text.size() && record.flush();
    record.close();
    if (!written || record.error() != QFileDevice::NoError || !writeFaultAllows(target, 0)) {
      QFile::remove(info);
      return false;
    }
    if (!renameNew(original, target)) {
      const bool taken = errno == EEXIST;
      QFile::remove(info);
      if (taken) continue;
      return false;
    }
    // Trashed only when it really left its place for the trash.
    if (present(original) || !present(target)) {
      if (!present(original) && present(target)) renameNew(target, original);
      QFile::remove(info);
      return false;
    }
    if (where) *where = TrashedEntry{original, target, info};
    return true;
  }
  return false;
}

}  // namespace

bool moveToTrash(const QString& path, TrashedEntry* where) {
  if (path.isEmpty()) return false;
  struct stat st;
  if (!lstatOf(path, st)) return false;
  const QFileInfo info(path);
  const QString name = info.fileName();
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  // The entry itself stays as named (a link is trashed as a link); its
  // folder is taken with every link resolved.
  const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
  if (folder.isEmpty()) return false;
  const QString original = (folder == QLatin1String("/") ? QString() : folder) + QLatin1Char('/') + name;
  const dev_t dev = st.st_dev;

  // What lies on the data location's device goes to the home trash, and
  // nowhere else when that trash cannot be used; anything else to the
  // trash of its own mount, the only one a rename can reach.
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  const std::optional<dev_t> dataDevice = data.isEmpty() ? std::nullopt : deviceOf(QDir::cleanPath(data));
  const std::optional<TrashFolder> trash =
      dataDevice == dev ? homeTrash(data, dev) : topTrash(mountTop(folder, dev), dev);
  return trash && moveInto(*trash, original, where);
}

bool restoreFromTrash(const TrashedEntry& entry) {
  if (entry.original.isEmpty() || entry.inTrash.isEmpty()) return false;
  if (!renameNew(entry.inTrash, entry.original)) return false;
  if (!entry.info.isEmpty()) QFile::remove(entry.info);
  return true;
}

}  // namespace plat
