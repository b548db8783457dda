/*
 * Looks up programs, starts them detached, and hands addresses and folders to the desktop.
 * startProgram runs only what findProgram resolved, so both agree on which file a name means.
 * While a recorder is set, the starting calls append to it and report success instead of acting,
 * each after its own first checks.
 */
#include "platform/shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <pwd.h>
#include <unistd.h>

namespace plat {
namespace {

// Not owned: the vector must stay alive until another pointer or null is set. Null means that
// calls really start things.
std::vector<ShellCall>* recorder = nullptr;

// The names a program may carry: as given, and with or without ".exe".
QStringList candidateNames(const QString& program) {
  QStringList names{program};
  // "tool.EXE" gives "tool.EXE", then "tool"; "tool" gives "tool", then "tool.exe". A bare ".exe"
  // has nothing left after the cut and stays the only name.
  if (program.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
    const QString bare = program.left(program.size() - 4);
    if (!bare.isEmpty()) names.append(bare);
  } else {
    names.append(program + QStringLiteral(".exe"));
  }
  return names;
}

bool isRunnable(const QFileInfo& info) { return info.isFile() && info.isExecutable(); }

// `name` in `folder`: the exact name first, then a name differing only in case.
QString findInFolder(const QString& folder, const QString& name) {
  const QDir dir(folder);
  const QFileInfo exact(dir.filePath(name));
  if (isRunnable(exact)) return exact.absoluteFilePath();
  // Sorted, so that the pick among several names differing only in case does not depend on the
  // folder's own order.
  const QStringList all = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
  for (const QString& entry : all) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) {
      const QFileInfo info(dir.filePath(entry));
      if (isRunnable(info)) return info.absoluteFilePath();
    }
  }
  return {};
}

bool record(const QString& program, const QStringList& arguments, const QString& workingFolder) {
  recorder->push_back(ShellCall{program, arguments, workingFolder});
  return true;
}

}  // namespace

void setShellRecorder(std::vector<ShellCall>* r) { recorder = r; }

QString findProgram(const QString& program, const QStringList& searchFolders) {
  if (program.isEmpty()) return {};
  // A name with a slash skips the search folders, PATH and the ".exe" variants; a relative one
  // counts from the process's current folder.
  if (program.contains(QLatin1Char('/'))) {
    const QFileInfo info(program);
    return isRunnable(info) ? info.absoluteFilePath() : QString();
  }
  const QStringList names = candidateNames(program);
  // Folder order outranks name order: for "tool", a "tool.exe" in the first folder wins over a
  // "tool" in the second.
  for (const QString& folder : searchFolders) {
    if (folder.isEmpty()) continue;
    for (const QString& name : names) {
      const QString found = findInFolder(folder, name);
      if (!found.isEmpty()) return found;
    }
  }
  for (const QString& name : names) {
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty()) return found;
  }
  return {};
}

bool startProgram(const QString& program, const QStringList& arguments,
                  const QString& workingFolder, const QStringList& searchFolders) {
  if (program.isEmpty()) return false;
  // Recorded before the lookup, so a test needs no installed program.
  if (recorder) return record(program, arguments, workingFolder);
  const QString path = findProgram(program, searchFolders);
  if (path.isEmpty()) return false;
  // An argument list, never a command line: nothing is interpreted by a shell.
  return QProcess::startDetached(path, arguments, workingFolder);
}

bool openUrl(const QString& url) {
  const QString text = url.trimmed();
  if (text.isEmpty()) return false;
  QUrl u(text, QUrl::StrictMode);
  // Text without a scheme, such as a bare host name, gets one here, so the scheme check below must
  // come after this step.
  if (!u.isValid() || u.scheme().isEmpty()) u = QUrl::fromUserInput(text);
  if (!u.isValid()) return false;
  // Only web pages, mail and local files; anything else could start
  // arbitrary handlers.
  static const QStringList allowed{QStringLiteral("http"), QStringLiteral("https"),
                                   QStringLiteral("mailto"), QStringLiteral("file")};
  if (!allowed.contains(u.scheme().toLower())) return false;
  // A refused address is never recorded; an accepted one is recorded as trimmed text, not as the
  // parsed URL.
  if (recorder) return record(QStringLiteral("openUrl"), {text}, QString());
  return QDesktopServices::openUrl(u);
}

bool openFolder(const QString& path) {
  if (path.isEmpty()) return false;
  if (recorder) return record(QStringLiteral("openFolder"), {path}, QString());
  const QFileInfo info(path);
  if (!info.isDir()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

QString userName() {
  for (const char* var : {"USER", "LOGNAME"}) {
    const QString v = qEnvironmentVariable(var);
    if (!v.isEmpty()) return v;
  }
  // Reached only when both variables are unset or empty.
  if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name)
    return QString::fromLocal8Bit(pw->pw_name);
  return {};
}

}  // namespace plat
