// Folder listings into name tables, with the limits and skips of the
// exchange windows. A folder that does not exist or cannot be read lists
// nothing. Names come sorted case-insensitively.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace dialogkit {

// Names (folders and plain files alike) of `folder` that hold no dot and
// are not "old" (exact case), at most `limit`.
QStringList listNamesWithoutDot(const QString& folder, int limit);

// Plain files of `folder` matching `mask` (case-insensitive), without the
// names in `skip` (exact case) and those `keep` refuses, at most `limit`.
QStringList listFileNames(const QString& folder, const QString& mask, const QStringList& skip,
                          int limit, const std::function<bool(const QString&)>& keep = {});

}  // namespace dialogkit
