// Reading received ZIP archives and unpacking them without letting any entry
// land outside the target folder.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace zipio {

struct EntryInfo {
  int index = 0;
  // The name's bytes as stored, or as its Unicode path extra field (0x7075)
  // gives them when that field was made for the stored bytes. A NUL inside
  // is read as a blank, never as the end of the name.
  QByteArray rawName;
  QString name;        // decoded (see decodeEntryName)
  // The archive marks the name as UTF-8 (flag bit 11 or the Unicode path
  // field), or it is plain ASCII, which reads the same either way.
  bool utf8Flag = false;
  quint64 compressedSize = 0;
  quint64 uncompressedSize = 0;
  quint32 crc = 0;
  int method = 0;  // 0 stored, 8 deflated
  bool encrypted = false;
  bool symlink = false;
  bool folder = false;
  QDateTime modified;  // local time of the DOS date
};

// Lists the entries of an archive, without a password; sizes, offsets and
// counts past 32 bits are read from the ZIP64 records. Returns false (and
// sets `error`) when the file is missing, is no ZIP archive or is damaged.
bool listArchive(const QString& archivePath, std::vector<EntryInfo>* entries, QString* error = nullptr);

// Why one entry was not unpacked.
enum class Refusal {
  UnsafeName,        // empty, absolute, "X:", "." / ".." parts, control characters
  Symlink,           // a symbolic link is never created
  Encrypted,         // needs a password
  UnsupportedMethod, // neither stored nor deflated
  Damaged,           // the compressed data cannot be read to its end
  CrcError,          // the content does not match its CRC-32 (the file is deleted)
  SizeMismatch,      // the content is not of its declared size (the file is deleted)
  WriteFailed,       // the file or one of its folders cannot be written
  Duplicate,         // an earlier entry already gave this path its file
};

// Why the unpacking stopped before the last entry.
enum class StopReason {
  None,
  CannotOpen,    // missing, not a ZIP archive, truncated
  TooManyEntries,
  TooLarge,      // declared or inflated size beyond the limits
  RatioTooHigh,  // an entry, or the entries so far together, inflate far
                 // beyond their compressed size
  ReadError,     // the archive could not be read on
  TargetUnwritable, // the target folder cannot be made
};

struct RefusedEntry {
  int index = 0;
  QString name;  // as decoded from the archive
  Refusal reason = Refusal::UnsafeName;
};

struct ExtractLimits {
  quint64 maxTotalBytes = 1ull << 30;        // all entries together
  quint64 maxEntries = 100000;
  double maxRatio = 200.0;                   // inflated / compressed ...
  quint64 ratioCheckFrom = 64ull << 20;      // ... checked once an entry, or all
                                             // entries together, are this large
};

// The limits of an import into a folder whose file system has `freeBytes`
// free: everything together may take all of it but a reserve, and never
// less than the default limit; the entry count and the compression ratio,
// which stop a bomb, keep their defaults. A collection exported here, past
// 4 GB included, thus comes back in when the disk can hold it.
ExtractLimits importLimits(quint64 freeBytes);
// The same for `folder`'s file system (the default limits when its free
// space cannot be read).
ExtractLimits importLimitsFor(const QString& folder);
inline constexpr quint64 kImportReserveBytes = 512ull << 20;

struct ExtractOptions {
  ExtractLimits limits;
  // Called before entry `index` of `count`, and once with index == count.
  std::function<void(int index, int count)> progress;
};

struct ExtractResult {
  bool opened = false;
  int entryCount = 0;
  StopReason stop = StopReason::None;
  QString stoppedAt;         // the entry being unpacked when a limit was passed
  QStringList extracted;     // relative paths ("/" separated) of the files written
  QStringList folders;       // relative paths of folder entries made
  std::vector<RefusedEntry> refused;
  bool complete() const { return opened && stop == StopReason::None && refused.empty(); }
};

// Unpacks every entry of `archivePath` into `targetFolder` (created when
// missing). Nothing is written outside it: entries with unsafe names,
// symbolic links and encrypted entries are refused; each file is written to
// a temporary file and renamed into place only once its size and CRC-32
// proved right; sizes and compression ratios are checked against `limits`
// from the headers first and again while inflating, for each entry and for
// everything unpacked so far against the compressed bytes read so far (a
// bomb split into many entries below the per-entry limit stops as well).
ExtractResult extractAll(const QString& archivePath, const QString& targetFolder,
                         const ExtractOptions& options = {});

// Short texts for the window's messages, by language (0 French, 1 English,
// 2 Italian; other values give English).
QString describe(Refusal reason, int language = 1);
QString describe(StopReason reason, int language = 1);

}  // namespace zipio
