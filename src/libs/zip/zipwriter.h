// Writing ZIP archives from files on disk.
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace zipio {

struct WriteItem {
  QString sourcePath;  // the file whose bytes make the entry
  QString entryName;   // the name inside the archive; "/" separates folders
  int jpegQuality = -1;  // 0..100: the picture is re-encoded as JPEG at this quality
};

enum class WriteError {
  None,
  BadEntryName,      // the entry name is empty, absolute or has "." / ".." parts
  DuplicateEntry,    // two items would carry the same entry name
  ItemUnreadable,    // the source file cannot be opened or read
  PictureUnreadable, // re-encoding asked, but the source is no readable picture
  PictureWriteFailed,// the re-encoded picture could not be written
  CannotCreate,      // the archive's temporary file cannot be created
  WriteFailed,       // writing, closing or renaming the archive failed
};

struct WriteResult {
  bool ok = false;
  WriteError error = WriteError::None;
  int failedIndex = -1;   // the item that failed; -1 when the archive itself did
  QString failedItem;     // its source path
  QString detail;         // the system's own words about the failure
  qint64 archiveSize = 0; // bytes of the finished archive
};

struct WriteOptions {
  int level = 6;  // deflate level 1..9
  // ZIP64 fields for every entry and the directory, as an archive has them
  // once an entry, an offset or the entry count passes the classic fields
  // (which then read 0xFFFFFFFF or 0xFFFF).
  bool zip64 = false;
  // Called before item `index` of `count` is stored, and once with
  // index == count at the end.
  std::function<void(int index, int count)> progress;
};

// Writes `items` in order as a deflated ZIP archive at `archivePath`. The
// archive is built in a temporary file of the same folder and renamed into
// place only when every item was stored; on any failure an older file at
// `archivePath` stays as it was, and the result names the failing item.
// Entry names are stored in UTF-8 with flag bit 11 set; entry times are the
// source files' modification times.
WriteResult writeArchive(const QString& archivePath, const std::vector<WriteItem>& items,
                         const WriteOptions& options = {});

// English words for a write failure, for logs and messages.
QString describe(WriteError error);

}  // namespace zipio
