// The collection archive of the "Exportation" page without the window: the
// collection-name rules with their messages, the paths the source list
// names, and the archive written straight from the source files.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "libs/exchange/export_archive.h"
#include "libs/zip/zipwriter.h"
#include "platform/messages.h"

namespace rendalox {

using exchange::ArchiveNameCheck;
using exchange::State;

// The message of a refused collection name.
plat::MessageRequest collectionRefusal(ArchiveNameCheck check, const QString& name, int language);

// The file a source-list entry names: a full path, or a path relative to
// the work folder ('\' or '/' separators).
QString sourceItemPath(const State& s, const QString& entry);

// Writes <work>/Archives_E/<current year>/<accepted name>.zip from the
// source files of `entries`, every one of them, each under its file name.
// Nothing is written without an accepted name; the previous archive is
// replaced only by a complete new one.
zipio::WriteResult writeCollectionArchive(const State& s, const QStringList& entries,
                                          const std::function<void(int, int)>& progress = {});

// The message of a creation or rebuild that failed: the item or file and
// the reason.
plat::MessageRequest writeFailureMessage(const zipio::WriteResult& result, int language);

}  // namespace rendalox
