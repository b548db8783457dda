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
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/records.h"

namespace plat {
namespace {

// Enough to step past every name a user could have left in the trash.
constexpr int kMaxNameTries = 10000;

QByteArray native(const QString& path) { return QFile::encodeName(path); }

TrashStatusHook& statusHook() {
  static TrashStatusHook hook;
  return hook;
}

// The status of `path`: of a link itself, or of what it points to when
// `follow`. False, with errno set, when there is none.
bool statusOf(const QString& path, struct stat& st, bool follow = false) {
  const QByteArray p = native(path);
  const bool found = (follow ? ::stat(p.constData(), &st) : ::lstat(p.constData(), &st)) == 0;
  if (!statusHook()) return found;
  const int error = found ? ENOENT : errno;
  if (!found) st = {};
  const bool seen = statusHook()(path, found, st);
  errno = seen ? 0 : error;
  return seen;
}

bool present(const QString& path) {
  struct stat st;
  return statusOf(path, st);
}

// The folders one attempt at trashing made. Unless the entry ends in the
// trash they are removed again, deepest first, so that a refused trash
// leaves nothing behind.
class MadeFolders {
 public:
  MadeFolders() = default;
  MadeFolders(const MadeFolders&) = delete;
  MadeFolders& operator=(const MadeFolders&) = delete;
  ~MadeFolders() {
    if (!kept_) removeDownTo(0);
  }
  void add(const QString& path) { made_.push_back(path); }
  std::size_t count() const { return made_.size(); }
  // Removes those made after the first `count`.
  void removeDownTo(std::size_t count) {
    while (made_.size() > count) {
      ::rmdir(native(made_.back()).constData());
      made_.pop_back();
    }
  }
  void keep() { kept_ = true; }

 private:
  std::vector<QString> made_;
  bool kept_ = false;
};

// Makes the folder `path` (mode 0700) when the fault hook allows it.
bool makeFolder(const QString& path, MadeFolders& made) {
  if (!writeFaultAllows(path, 0)) return false;
  if (::mkdir(native(path).constData(), 0700) != 0) return errno == EEXIST;  // made meanwhile by another
  made.add(path);
  return true;
}

// A folder of its own (never a link) at `path`, made when missing.
bool realFolder(const QString& path, MadeFolders& made, struct stat& st) {
  if (!statusOf(path, st)) {
    if (errno != ENOENT || !makeFolder(path, made) || !statusOf(path, st)) return false;
  }
  return S_ISDIR(st.st_mode);
}

// `path` and every missing folder above it, made when missing.
bool makePath(const QString& path, MadeFolders& made) {
  QStringList missing;
  QString p = QDir::cleanPath(path);
  struct stat st;
  while (!statusOf(p, st, true)) {
    if (errno != ENOENT) return false;
    missing.prepend(p);
    const QString up = QFileInfo(p).path();
    if (up == p) return false;
    p = up;
  }
  if (!S_ISDIR(st.st_mode)) return false;
  for (const QString& folder : missing)
    if (!makeFolder(folder, made)) return false;
  return true;
}

struct TrashFolder {
  QString base;     // the folder holding "files" and "info"
  QString top;      // the mount top the records' paths are relative to; empty: absolute paths
};

// What a trash folder must be besides a real folder.
enum class Keeper {
  Anyone,    // the home trash, in the user's own data folder
  User,      // belongs to the user
  UserOnly,  // belongs to the user and has mode 0700
};

// The trash folder and its "files" and "info" folders are there (made when
// missing), and the folder and "files" lie on the device `dev`, so a rename
// moves the entry in. Each check runs before anything is made inside.
bool usable(const TrashFolder& t, dev_t dev, Keeper keeper, MadeFolders& made) {
  struct stat st;
  if (!realFolder(t.base, made, st) || st.st_dev != dev) return false;
  if (keeper != Keeper::Anyone && st.st_uid != ::getuid()) return false;
  if (keeper == Keeper::UserOnly && (st.st_mode & 0777) != 0700) return false;
  if (!realFolder(t.base + QStringLiteral("/files"), made, st) || st.st_dev != dev) return false;
  return realFolder(t.base + QStringLiteral("/info"), made, st);
}

// The device of `path`, or of its nearest existing folder when it is not
// there yet.
std::optional<dev_t> deviceOf(QString path) {
  struct stat st;
  for (;;) {
    if (statusOf(path, st, true)) return st.st_dev;
    const QString up = QFileInfo(path).path();
    if (up == path || up.isEmpty()) return std::nullopt;
    path = up;
  }
}

// The home trash in the data location `data` (made when missing).
std::optional<TrashFolder> homeTrash(const QString& data, dev_t dev, MadeFolders& made) {
  // A fresh account may not have its data folder yet.
  if (!makePath(data, made)) return std::nullopt;
  TrashFolder t{QDir::cleanPath(data) + QStringLiteral("/Trash"), QString()};
  if (!usable(t, dev, Keeper::Anyone, made)) return std::nullopt;
  return t;
}

// The highest folder above `folder` (a canonical path) on the same device.
QString mountTop(const QString& folder, dev_t dev) {
  QString top = folder;
  while (top != QLatin1String("/")) {
    const QString up = QFileInfo(top).path();
    struct stat st;
    if (!statusOf(up, st, true) || st.st_dev != dev) break;
    top = up;
  }
  return top;
}

// The trash at the top of the mount: the shared ".Trash" (a sticky folder,
// never a link) with a folder per user, else the user's own ".Trash-<uid>".
std::optional<TrashFolder> topTrash(const QString& top, dev_t dev, MadeFolders& made) {
  const QString uid = QString::number(::getuid());
  const QString root = top == QLatin1String("/") ? QString() : top;
  const QString shared = root + QStringLiteral("/.Trash");
  struct stat st;
  if (statusOf(shared, st) && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
    // Anyone can make a folder in the shared one: the user's must be the
    // user's alone.
    const std::size_t before = made.count();
    TrashFolder t{shared + QLatin1Char('/') + uid, top};
    if (usable(t, dev, Keeper::UserOnly, made)) return t;
    made.removeDownTo(before);
  }
  TrashFolder own{root + QStringLiteral("/.Trash-") + uid, top};
  if (!usable(own, dev, Keeper::User, made)) return std::nullopt;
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
    // Trashed once it lies in the trash. Should another program take the old
    // name at that moment, the entry cannot go back there: it keeps its
    // record, so the trash still lists it and can put it back.
    if (!present(target)) {
      QFile::remove(info);
      return false;
    }
    if (where) *where = TrashedEntry{original, target, info};
    return true;
  }
  return false;
}

}  // namespace

void setTrashStatusHook(TrashStatusHook hook) { statusHook() = std::move(hook); }

bool moveToTrash(const QString& path, TrashedEntry* where) {
  if (path.isEmpty()) return false;
  struct stat st;
  if (!statusOf(path, st)) return false;
  const QFileInfo info(path);
  const QString name = info.fileName();
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  // The entry itself stays as named (a link is trashed as a link); its
  // folder is taken with every link resolved.
  const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
  if (folder.isEmpty()) return false;
  const QString original = (folder == QLatin1String("/") ? QString() : folder) + QLatin1Char('/') + name;
  const dev_t dev = st.st_dev;
  // An entry on another device than its folder is the top of a mount of its
  // own: no trash a rename can reach holds it.
  struct stat folderStatus;
  if (!statusOf(folder, folderStatus, true) || folderStatus.st_dev != dev) return false;

  // What lies on the data location's device goes to the home trash, and
  // nowhere else when that trash cannot be used; anything else to the
  // trash of its own mount, the only one a rename can reach.
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  const std::optional<dev_t> dataDevice = data.isEmpty() ? std::nullopt : deviceOf(QDir::cleanPath(data));
  MadeFolders made;
  const std::optional<TrashFolder> trash =
      dataDevice == dev ? homeTrash(data, dev, made) : topTrash(mountTop(folder, dev), dev, made);
  if (!trash || !moveInto(*trash, original, where)) return false;
  made.keep();
  return true;
}

bool restoreFromTrash(const TrashedEntry& entry) {
  if (entry.original.isEmpty() || entry.inTrash.isEmpty()) return false;
  if (!renameNew(entry.inTrash, entry.original)) return false;
  if (!entry.info.isEmpty()) QFile::remove(entry.info);
  return true;
}

}  // namespace plat
