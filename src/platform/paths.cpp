/*
 * Finds and creates the user's folders, and lists directories with Windows-like masks and a
 * case-insensitive order. A file listing takes unsorted names from the directory, filters them
 * through the mask functions, which split a mask at ';' and try each piece, and sorts last; a
 * folder listing skips the filter. The only state is the process's current folder: relative paths,
 * and an empty folder name in a listing, resolve against it, so changing it changes what later
 * calls see.
 */
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace plat {
namespace {

// Windows-style wildcard match, case-insensitive: '*' any run, '?' one
// character. No character classes.
bool wildcardMatch(const QString& mask, qsizetype mi, const QString& name, qsizetype ni) {
  // Iterative with backtracking on the last '*'.
  qsizetype starM = -1, starN = 0;
  while (ni < name.size()) {
    if (mi < mask.size() && (mask.at(mi) == QLatin1Char('?') ||
                             (mask.at(mi) != QLatin1Char('*') &&
                              mask.at(mi).toCaseFolded() == name.at(ni).toCaseFolded()))) {
      ++mi;
      ++ni;
    } else if (mi < mask.size() && mask.at(mi) == QLatin1Char('*')) {
      starM = mi++;
      starN = ni;
    } else if (starM >= 0) {
      // On a mismatch the last '*' takes one more character and the mask resumes just after it.
      // With "*ab" on "aab", 'b' fails against the second 'a', so the star swallows the first 'a'
      // and "ab" then matches. Earlier stars never need revisiting.
      mi = starM + 1;
      ni = ++starN;
    } else {
      return false;
    }
  }
  while (mi < mask.size() && mask.at(mi) == QLatin1Char('*')) ++mi;
  return mi == mask.size();
}

bool oneMaskMatches(const QString& mask, const QString& name) {
  if (mask.isEmpty() || mask == QLatin1String("*") || mask == QLatin1String("*.*")) return true;
  if (wildcardMatch(mask, 0, name, 0)) return true;
  // As on Windows, "name.*" also finds "name", and "*." finds names without
  // any dot: the final dot may match the end of a name that has none.
  if (!name.contains(QLatin1Char('.'))) {
    if (mask.endsWith(QLatin1String(".*")) && wildcardMatch(mask.left(mask.size() - 2), 0, name, 0))
      return true;
    if (mask.endsWith(QLatin1Char('.')) && wildcardMatch(mask.left(mask.size() - 1), 0, name, 0))
      return true;
  }
  return false;
}

// Several masks may stand in one, separated by ';' ("*.jpg;*.bmp").
bool maskMatches(const QString& mask, const QString& name) {
  if (!mask.contains(QLatin1Char(';'))) return oneMaskMatches(mask, name);
  // Empty pieces must be skipped: the one after the ';' in "*.jpg;" would count as an empty mask,
  // which matches every name.
  for (const QString& one : mask.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    if (oneMaskMatches(one.trimmed(), name)) return true;
  return false;
}

void sortNames(QStringList& names) {
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    // Names differing only in case compare equal above; the case-sensitive tie-break gives them a
    // fixed order, "A.txt" before "a.txt", whatever order the directory returned.
    return c != 0 ? c < 0 : a < b;
  });
}

QStringList entries(const QString& folder, QDir::Filters kind) {
  QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
  if (!dir.exists()) return {};
  return dir.entryList(kind | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
}

}  // namespace

QString homePath() {
  const QString homePath = qEnvironmentVariable("HOMEPATH");
  if (!homePath.isEmpty()) return QDir::cleanPath(homePath);
  const QString home = qEnvironmentVariable("HOME");
  if (!home.isEmpty()) return QDir::cleanPath(home);
  // Reached only when both variables are unset or empty.
  return QDir::homePath();
}

QString documentsPath() {
  const QString docs = homePath() + QStringLiteral("/Documents");
  makeFolder(docs);
  return docs;
}

QString fromWindowsPath(const QString& path) {
  QString p = path;
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return p;
}

QString currentFolder() { return QDir::currentPath(); }

bool setCurrentFolder(const QString& path) {
  return !path.isEmpty() && QDir::setCurrent(path);
}

bool makeFolder(const QString& path) {
  if (path.isEmpty()) return false;
  QDir().mkpath(path);
  // The folder's presence decides, not the result of mkpath: an existing folder gives true, a
  // plain file of that name false.
  return QFileInfo(path).isDir();
}

QStringList listFiles(const QString& folder, const QString& mask) {
  QStringList out;
  for (const QString& name : entries(folder, QDir::Files))
    if (maskMatches(mask, name)) out.append(name);
  sortNames(out);
  return out;
}

QStringList listFolders(const QString& folder) {
  QStringList out = entries(folder, QDir::Dirs);
  sortNames(out);
  return out;
}

bool isSafeName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  for (QChar c : name) {
    const char16_t u = c.unicode();
    // The backslash is refused too, since fromWindowsPath would turn "a\b" into two path parts.
    if (u == u'/' || u == u'\\') return false;
    if (u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F)) return false;
  }
  return true;
}

QString replaceChar(const QString& text, QChar from, QChar to) {
  QString out = text;
  out.replace(from, to);
  return out;
}

}  // namespace plat
