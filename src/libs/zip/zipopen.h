// Opening received archives with libzip, including those in which an entry's
// name is marked UTF-8 although its bytes are not UTF-8.
#pragma once

#include <QString>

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

}  // namespace zipio
