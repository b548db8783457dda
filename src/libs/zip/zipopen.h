// Opening received archives with libzip, including those in which an entry's
// name is marked UTF-8 although its bytes are not UTF-8.
#pragma once

#include <QString>
#include <vector>

struct zip;

namespace zipio {

// Opens `path` read-only; nullptr when it is missing or no readable archive.
// libzip refuses a whole archive as inconsistent when one entry carries the
// UTF-8 flag (bit 11) on a name or comment that is not UTF-8. Such an
// archive is opened again through a view of the file in which that flag is
// cleared, in the central directory and in the local header, for those
// entries only: their names are then read as unmarked names are, and every
// other entry is read as stored. The file itself is never changed.
zip* openArchiveForReading(const QString& path);

// The file offsets of the flag fields of the entries whose name or comment
// is marked UTF-8 but is not: in the central directory and, where it can be
// found, in the local header. Empty when the file has no readable central
// directory or no such entry.
std::vector<qint64> misflaggedNameFlagOffsets(const QString& path);

}  // namespace zipio
