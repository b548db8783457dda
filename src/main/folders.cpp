/*
 * Builds the filtered, sorted list of collection names and mirrors it into fixed-width rows.
 * ListCollectionFolders reads whatever folder is current, so callers must switch to the year
 * folder first, as openStartupCollection does.
 */
#include "main/folders.h"

#include <QDir>
#include <algorithm>
#include <limits>

#include "program/program_state.h"
#include "measures/measures_state.h"
#include "platform/cp1252.h"
#include "platform/pages.h"
#include "platform/paths.h"
#include "projects/projects_state.h"
#include "projects/workspace_state.h"

namespace talven {

QStringList CollectionEntries(const QString& folder, int capacity) {
  QStringList names = plat::listFolders(folder) + plat::listFiles(folder, QStringLiteral("*"));
  // Any dot excludes a name, so a folder "Summer.2" goes too; "old" matches in lower case only.
  names.erase(std::remove_if(names.begin(), names.end(),
                             [](const QString& n) {
                               return n.contains(QLatin1Char('.')) || n == QLatin1String("old");
                             }),
              names.end());
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  // Cutting after the sort keeps the alphabetically first names: b, A, c with capacity 2 gives A,
  // b.
  if (names.size() > capacity) names = names.mid(0, capacity);
  return names;
}

int StoreNames(char (*table)[260], int rows, const QStringList& names) {
  // The guard keeps a negative row count from becoming a huge size.
  if (rows > 0) plat::zeroBytes(table, std::size_t(rows) * 260);
  int n = std::min<int>(rows, int(names.size()));
  for (int i = 0; i < n; ++i) plat::putField(table[i], 260, names[i]);
  return n;
}

void ListCollectionFolders() {
  // A listing that finds nothing leaves no stale names behind: count 0.
  CollectionFolderNames = CollectionEntries(plat::currentFolder(), std::numeric_limits<int>::max());
  StoreNames(UserFolderList, FolderListCapacity, CollectionFolderNames);
  // Counts the full list, so it can exceed the rows filled in UserFolderList.
  CollectionFolderCount = int(CollectionFolderNames.size());
  plat::setCurrentFolder(WorkspaceFolder);
}


}  // namespace talven
