// The import page's work without a window: what a chosen file is, the
// archive history, unpacking a received archive, and copying items into the
// picture library.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "libs/exchange/received.h"
#include "libs/rendal/records.h"
#include "libs/zip/zipreader.h"

namespace rendal {

// The kinds of source the import page opens.
enum class SourceKind { Archive, Image, Video, AllFiles };

// The open dialog's filter for `kind`, as the file dialog expects it.
QString sourceFilter(SourceKind kind);

// The operations an image source runs, judged on the last three characters
// of the chosen path: 'B' or 'b' a bitmap, 'j' or 'J' a JPEG, 'r' a RAW.
// Each test that holds counts, in that order.
enum class ReceivedKind { Bitmap, Jpeg, Raw, Video, AnyFile };
std::vector<ReceivedKind> imageOperations(const QString& path);
// An archive source is unpacked when its last three characters hold a 'z'.
using exchange::looksLikeArchive;

// Name tests on the lower-cased file name.
bool isVideoName(const QString& name);               // avi, mpg, wmv or mov
bool isPictureName(const QString& name);             // jpg or bmp
bool isRefusedLibraryFormat(const QString& name);    // zip, mov, raw, tif, png or gif
bool isLibraryVideo(const QString& name);            // avi, mpg or wmv

// The name an item takes in the library: every blank becomes "_".
QString libraryName(const QString& sourceName);


// What the user is told about an unpacking that was not complete.
using exchange::unpackReport;

enum class CopyOutcome { Copied, SameFile, SourceMissing, Unreadable, Failed };

// Puts `source` into the library as `target`, replacing a file of that
// name only once the new content is complete (temporary file, then rename):
// a failure leaves the older file as it was. With a quality of 1 to 100 the
// source is decoded as a JPEG picture and encoded again at that quality.
CopyOutcome copyIntoLibraryFile(const QString& source, const QString& target, int jpegQuality = 0);

// Deletes the plain files of a library folder except "prov.bmp"; folders
// below it stay. False when the folder is missing or is a symbolic link.
bool emptyLibraryFolder(const QString& folder);

// Deletes the plain files of `folder` except "prov.bmp".
void deleteFilesButProv(const QString& folder);

}  // namespace rendal
