/*
 * Turns the platform's folder listings into filtered name lists; only names that pass the filters
 * count toward the limit.
 */
#include "libs/kit/listing.h"

#include <algorithm>

#include "platform/paths.h"

namespace dialogkit {

QStringList listNamesWithoutDot(const QString& folder, int limit) {
  QStringList all = plat::listFolders(folder) + plat::listFiles(folder, QStringLiteral("*"));
  // Folders and files arrive as two lists, so the joined list needs its own sort; being stable, it
  // keeps a folder ahead of a file whose name differs only in case.
  std::stable_sort(all.begin(), all.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  QStringList out;
  for (const QString& name : all) {
    if (out.size() >= limit) break;
    if (name.contains(QLatin1Char('.')) || name == QLatin1String("old")) continue;
    out.append(name);
  }
  return out;
}

QStringList listFileNames(const QString& folder, const QString& mask, const QStringList& skip,
                          int limit, const std::function<bool(const QString&)>& keep) {
  QStringList out;
  for (const QString& name : plat::listFiles(folder, mask)) {
    if (out.size() >= limit) break;
    if (skip.contains(name, Qt::CaseSensitive)) continue;
    // An empty `keep` accepts every name.
    if (keep && !keep(name)) continue;
    out.append(name);
  }
  return out;
}

}  // namespace dialogkit
