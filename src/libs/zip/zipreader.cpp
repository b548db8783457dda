/*
 * Lists ZIP archives and unpacks them below a target folder within limits on entry count, total
 * size and compression ratio. Both tasks open the archive and read its whole directory into
 * EntryInfo records first. extractAll then plans each entry from its header, creates the target,
 * and hands the files one by one to an Unpacker, which shares the result and the running totals
 * across entries. A refused entry is recorded and the work goes on, while a passed limit ends the
 * run and leaves the files already finished in place. The describe functions word both kinds of
 * outcome in three languages.
 */
#include "libs/zip/zipreader.h"

#include "libs/zip/zipnames.h"
#include "libs/zip/zipopen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <memory>
#include <vector>

namespace zipio {

namespace {

// 64 KiB are read and up to 256 KiB inflated at a time; both sizes must fit zlib's uInt counters.
constexpr unsigned kInChunk = 1u << 16;
constexpr unsigned kOutChunk = 1u << 18;
// The end record alone, the smallest archive there is.
constexpr qint64 kEndRecordSize = 22;

// zip_discard closes the archive without writing anything back.
struct ZipCloser {
  void operator()(zip_t* z) const {
    if (z) zip_discard(z);
  }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

// Opens an archive for reading: the classic records and the ZIP64 ones
// (sizes, offsets, entry counts past 32 bits). A file too short for the end
// record is no archive, although the library takes an empty file for an
// empty archive. A name wrongly marked UTF-8 costs no other entry.
ZipHandle openArchive(const QString& path) {
  const QFileInfo info(path);
  // isFile() also turns away folders and missing paths before libzip sees them.
  if (!info.isFile() || info.size() < kEndRecordSize) return ZipHandle();
  return ZipHandle(openArchiveForReading(path));
}

// Reads the description of entry `index` from the central directory.
bool readEntry(zip_t* za, int index, EntryInfo* e) {
  const auto at = static_cast<zip_uint64_t>(index);
  zip_stat_t st;
  zip_stat_init(&st);
  constexpr zip_uint64_t kNeeded = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC |
                                   ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
  // A field is meaningful only when its bit is set in `valid`, so an entry lacking one of the
  // needed fields makes the whole directory count as damaged.
  if (zip_stat_index(za, at, ZIP_FL_ENC_RAW, &st) != 0 || (st.valid & kNeeded) != kNeeded) return false;
  // The name as stored, or as its Unicode path field gives it when that
  // field was made for it. Read strictly, it stays the same when the
  // archive marks it UTF-8 (or it is plain ASCII) and becomes another text
  // when it is in the old DOS code page.
  const char* strict = zip_get_name(za, at, ZIP_FL_ENC_STRICT);
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (!strict || zip_file_get_external_attributes(za, at, 0, &system, &attributes) != 0) return false;
  e->index = index;
  e->rawName = QByteArray(st.name);
  e->utf8Flag = e->rawName == QByteArray(strict);
  e->name = decodeEntryName(e->rawName, e->utf8Flag);
  e->compressedSize = st.comp_size;
  e->uncompressedSize = st.size;
  e->crc = st.crc;
  e->method = st.comp_method;
  e->encrypted = st.encryption_method != ZIP_EM_NONE;
  // The upper 16 bits of the attributes are read as a Unix mode: 0xA1FF0000 gives 0xA1FF, whose
  // type bits 0xA000 mean a symbolic link.
  const unsigned mode = (attributes >> 16) & 0xFFFFu;
  e->symlink = (mode & S_IFMT) == S_IFLNK;
  // A link stays a link even when its name ends in a separator. Otherwise either the mode or the
  // name is enough to make a folder.
  e->folder = !e->symlink && ((mode & S_IFMT) == S_IFDIR || e->name.endsWith(u'/') || e->name.endsWith(u'\\'));
  e->modified = (st.valid & ZIP_STAT_MTIME) ? QDateTime::fromSecsSinceEpoch(st.mtime) : QDateTime();
  return true;
}

// Fills `entries` from the central directory; false on a damaged one.
bool readDirectory(zip_t* za, std::vector<EntryInfo>* entries, quint64 maxEntries, bool* tooMany) {
  const zip_int64_t count = zip_get_num_entries(za, 0);
  if (count < 0) return false;
  // Tested before reserve(), so an absurd count costs no memory. INT_MAX also bounds it because
  // the entries are indexed with int.
  if (static_cast<quint64>(count) > maxEntries || count > INT_MAX) {
    *tooMany = true;
    return false;
  }
  entries->clear();
  entries->reserve(static_cast<std::size_t>(count));
  for (int index = 0; index < count; ++index) {
    EntryInfo e;
    // One unreadable entry fails the whole directory; `entries` then still holds the ones read
    // before it.
    if (!readEntry(za, index, &e)) return false;
    entries->push_back(std::move(e));
  }
  return true;
}

// Makes (or walks into) the folders `parts` below `root`; a part that exists
// as anything but a real folder (a file, a symbolic link) stops the walk.
bool makeFolders(const QString& root, const QStringList& parts, QString* path) {
  // With no parts the result is `root` itself, which is what a file at the top level needs.
  QString current = root;
  for (const QString& part : parts) {
    current += u'/' + part;
    const QByteArray name = QFile::encodeName(current);
    struct stat st {};
    // lstat does not follow links, so a link to a folder is not taken for a folder and cannot lead
    // the walk out of `root`.
    if (::lstat(name.constData(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) return false;
      continue;
    }
    if (errno != ENOENT || ::mkdir(name.constData(), 0755) != 0) return false;
  }
  *path = current;
  return true;
}

// True when `inflated` bytes, past the grace of the limits, are more than
// the allowed ratio of `compressed` bytes.
bool exceedsRatio(const ExtractLimits& limits, quint64 inflated, quint64 compressed) {
  // Zero compressed bytes count as one, so the limit stays above zero. Were maxRatio 100, 1,000
  // compressed bytes would allow 100,000 inflated ones. Below ratioCheckFrom the ratio is not
  // looked at.
  return inflated >= limits.ratioCheckFrom &&
         static_cast<double>(inflated) > limits.maxRatio * static_cast<double>(compressed ? compressed : 1);
}

// Refused concerns one entry and lets the next one follow; Stopped ends the whole extraction.
enum class Outcome { Written, Refused, Stopped };

// Works for a single extractAll call: it borrows the archive and holds references to the limits
// and the result, so it must not outlive them. The totals grow from entry to entry, which lets the
// limits apply to the archive as a whole.
struct Unpacker {
  zip_t* za;
  QString root;
  const ExtractLimits& limits;
  ExtractResult& result;
  quint64 totalWritten = 0;
  quint64 totalConsumed = 0;  // compressed bytes of the entries finished before
  QSet<QString> written;  // relative paths of the files made so far

  bool ratioTooHigh(quint64 inflated, quint64 compressed) const {
    return exceedsRatio(limits, inflated, compressed);
  }

  void refuse(const EntryInfo& e, Refusal why) { result.refused.push_back({e.index, e.name, why}); }

  // Returns Stopped so that a caller can record the reason and leave in one statement.
  Outcome stop(const EntryInfo& e, StopReason why) {
    result.stop = why;
    result.stoppedAt = e.name;
    return Outcome::Stopped;
  }

  // Inflates entry `e` into `out`, checking every limit.
  Outcome inflateEntry(const EntryInfo& e, QFile& out) {
    // The entry's bytes as they lie in the archive; they are inflated here,
    // where every limit is checked as they come.
    zip_file_t* file = zip_fopen_index(za, static_cast<zip_uint64_t>(e.index), ZIP_FL_COMPRESSED);
    // From here on each refusing path calls refuse() once and returns, so an entry is listed with
    // one reason only.
    if (!file) {
      refuse(e, Refusal::Damaged);
      return Outcome::Refused;
    }
    // Closes the entry on every return below.
    struct Closer {
      zip_file_t* file;
      ~Closer() { zip_fclose(file); }
    } closer{file};

    z_stream zs{};
    const bool deflated = e.method == Z_DEFLATED;
    // The negative window size selects raw deflate data, as ZIP entries hold it, without a zlib
    // header or trailer. That is why size and checksum are compared by hand further down.
    if (deflated && inflateInit2(&zs, -MAX_WBITS) != Z_OK) {
      refuse(e, Refusal::Damaged);
      return Outcome::Refused;
    }
    // Declared after a successful inflateInit2, so inflateEnd runs only on a stream that was set
    // up.
    struct Ender {
      z_stream* zs;
      bool on;
      ~Ender() {
        if (on) inflateEnd(zs);
      }
    } ender{&zs, deflated};

    std::vector<char> in(kInChunk), outBuf(kOutChunk);
    quint64 written = 0, consumed = 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    // Stored data has no end mark of its own and counts as ended from the start; deflated data
    // must show its final block.
    bool ended = !deflated;
    bool writeFailed = false;

    // Counts and stores `n` bytes of content; returns false when a limit is
    // passed (result.stop set) or the disk refused them.
    auto take = [&](const char* data, quint64 n) -> bool {
      if (n == 0) return true;
      written += n;
      totalWritten += n;
      // The limits come before the write, so the block that passes one never reaches the disk. An
      // entry larger than its header declares stops the whole run, since the plan was accepted on
      // the declared size.
      if (written > e.uncompressedSize || totalWritten > limits.maxTotalBytes) {
        stop(e, StopReason::TooLarge);
        return false;
      }
      // Checked for this entry and for the archive so far. `consumed` must be up to date before
      // the call, which is why both callers set it first.
      if (ratioTooHigh(written, consumed) || ratioTooHigh(totalWritten, totalConsumed + consumed)) {
        stop(e, StopReason::RatioTooHigh);
        return false;
      }
      crc = crc32(crc, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(n));
      // After a failed write the content is still counted, so the limits keep working; the failure
      // is reported once the data has been read.
      if (!writeFailed && out.write(data, static_cast<qint64>(n)) != static_cast<qint64>(n)) writeFailed = true;
      return true;
    };

    bool streamEnded = false;
    // Stored bytes pass the library's own test of size and checksum at
    // their end; when it fails, the checks below name the fault.
    bool storedFault = false;
    for (;;) {
      const zip_int64_t n = zip_fread(file, in.data(), kInChunk);
      if (n < 0) {
        const int code = zip_error_code_zip(zip_file_get_error(file));
        if (!deflated && (code == ZIP_ER_CRC || code == ZIP_ER_INCONS)) {
          storedFault = true;
          break;
        }
        refuse(e, Refusal::Damaged);
        return Outcome::Refused;
      }
      if (n == 0) break;
      if (!deflated) {
        consumed += static_cast<quint64>(n);
        if (!take(in.data(), static_cast<quint64>(n))) return Outcome::Stopped;
        continue;
      }
      if (streamEnded) continue;  // bytes after the end of the stream are ignored
      zs.next_in = reinterpret_cast<Bytef*>(in.data());
      zs.avail_in = static_cast<uInt>(n);
      // One input block can fill the output buffer several times: 600 KiB of content takes passes
      // of 256, 256 and 88 KiB. A buffer left partly empty means the input is used up, and `in`
      // may be filled again.
      do {
        zs.next_out = reinterpret_cast<Bytef*>(outBuf.data());
        zs.avail_out = kOutChunk;
        const int rc = inflate(&zs, Z_NO_FLUSH);
        if (rc == Z_STREAM_END) {
          // Z_BUF_ERROR is no damage: when the content ends exactly at a full buffer, the extra
          // pass has nothing to do and returns it with no bytes.
          streamEnded = true;
        } else if (rc != Z_OK && rc != Z_BUF_ERROR) {
          refuse(e, Refusal::Damaged);
          return Outcome::Refused;
        }
        consumed = zs.total_in;
        if (!take(outBuf.data(), kOutChunk - zs.avail_out)) return Outcome::Stopped;
      } while (zs.avail_out == 0 && !streamEnded);
    }
    // A stream cut off before its final block ends the loop without this flag and is refused as
    // damaged below.
    if (deflated) ended = streamEnded;
    totalConsumed += consumed;

    // Flushing brings out write errors still hidden in the buffer, before the file can be renamed
    // into place.
    if (writeFailed || !out.flush()) {
      refuse(e, Refusal::WriteFailed);
      return Outcome::Refused;
    }
    if (!ended) {
      refuse(e, Refusal::Damaged);
      return Outcome::Refused;
    }
    // Only a shortfall can arrive here, as `take` has already stopped on any excess.
    if (written != e.uncompressedSize) {
      refuse(e, Refusal::SizeMismatch);
      return Outcome::Refused;
    }
    // uLong may be 64 bits wide, the stored checksum has 32.
    if (static_cast<quint32>(crc) != e.crc) {
      refuse(e, Refusal::CrcError);
      return Outcome::Refused;
    }
    if (storedFault) {
      refuse(e, Refusal::Damaged);
      return Outcome::Refused;
    }
    return Outcome::Written;
  }

  // Writes into a temporary file and renames it once the content has passed every check, so a
  // half-written or faulty file never appears under the final name.
  Outcome extractFile(const EntryInfo& e, const QStringList& parts) {
    QString folder;
    if (!makeFolders(root, parts.mid(0, parts.size() - 1), &folder)) {
      refuse(e, Refusal::WriteFailed);
      return Outcome::Refused;
    }
    const QString relative = parts.join(u'/');
    // Parts are compared after splitting, so "a/b" and "a\b" are the same file. Only finished
    // files are in the set: when the first of two equal names was refused, the second may still be
    // unpacked.
    if (written.contains(relative)) {
      refuse(e, Refusal::Duplicate);
      return Outcome::Refused;
    }
    const QString finalPath = folder + u'/' + parts.last();
    const QByteArray finalName = QFile::encodeName(finalPath);
    struct stat st {};
    // A folder cannot be replaced by a file. A file or link already there is replaced by the
    // rename, and a link is not followed.
    if (::lstat(finalName.constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
      refuse(e, Refusal::WriteFailed);
      return Outcome::Refused;
    }
    // Placed in the destination folder itself, because rename cannot move a file to another file
    // system.
    QTemporaryFile temp(folder + QStringLiteral("/.unpack-XXXXXX"));
    if (!temp.open()) {
      refuse(e, Refusal::WriteFailed);
      return Outcome::Refused;
    }
    const Outcome o = inflateEntry(e, temp);
    if (o != Outcome::Written) return o;  // the temporary file goes with `temp`
    // Set after the last write and flush, which would otherwise change the time again.
    if (e.modified.isValid()) temp.setFileTime(e.modified, QFileDevice::FileModificationTime);
    const QByteArray tempName = QFile::encodeName(temp.fileName());
    // QTemporaryFile creates its file for the owner alone, so the usual 0644 is given before the
    // file becomes visible under its name.
    if (::fchmod(temp.handle(), 0644) != 0 || std::rename(tempName.constData(), finalName.constData()) != 0) {
      refuse(e, Refusal::WriteFailed);
      return Outcome::Refused;
    }
    // The temporary name is gone after the rename, so the destructor must not try to remove it.
    temp.setAutoRemove(false);
    written.insert(relative);
    result.extracted.append(relative);
    return Outcome::Written;
  }
};

// One short text in the three window languages.
struct Texts {
  const char* fr;
  const char* en;
  const char* it;
  // A number other than 0 and 2 gives English.
  QString in(int language) const { return QString::fromUtf8(language == 0 ? fr : language == 2 ? it : en); }
};

}  // namespace

bool listArchive(const QString& archivePath, std::vector<EntryInfo>* entries, QString* error) {
  std::vector<EntryInfo> local;
  // Without `entries` the directory is still read in full, so the call can serve as a plain check
  // of the archive.
  std::vector<EntryInfo>& out = entries ? *entries : local;
  out.clear();
  const ZipHandle za = openArchive(archivePath);
  if (!za) {
    if (error) *error = QStringLiteral("cannot open the archive");
    return false;
  }
  bool tooMany = false;
  if (!readDirectory(za.get(), &out, ExtractLimits{}.maxEntries, &tooMany)) {
    if (error) *error = tooMany ? QStringLiteral("too many entries") : QStringLiteral("damaged archive");
    return false;
  }
  return true;
}

ExtractLimits importLimits(quint64 freeBytes) {
  ExtractLimits limits;
  // Free space can raise the default total but never lower it. Were the default 4 GB and the
  // reserve 1 GB, 20 GB free would give 19 GB, and 3 GB free would leave 4 GB. The comparison also
  // keeps the subtraction from wrapping.
  if (freeBytes > kImportReserveBytes)
    limits.maxTotalBytes = std::max(limits.maxTotalBytes, freeBytes - kImportReserveBytes);
  return limits;
}

ExtractLimits importLimitsFor(const QString& folder) {
  const QStorageInfo storage(folder);
  // A negative count means the free space is unknown; cast to unsigned it would become an enormous
  // limit, so the defaults apply.
  if (!storage.isValid() || !storage.isReady() || storage.bytesAvailable() < 0) return ExtractLimits{};
  return importLimits(static_cast<quint64>(storage.bytesAvailable()));
}

ExtractResult extractAll(const QString& archivePath, const QString& targetFolder, const ExtractOptions& options) {
  ExtractResult result;
  const ExtractLimits& limits = options.limits;
  const ZipHandle za = openArchive(archivePath);
  if (!za) {
    result.stop = StopReason::CannotOpen;
    return result;
  }
  std::vector<EntryInfo> entries;
  bool tooMany = false;
  if (!readDirectory(za.get(), &entries, limits.maxEntries, &tooMany)) {
    result.stop = tooMany ? StopReason::TooManyEntries : StopReason::CannotOpen;
    return result;
  }
  // Set only once the directory has been read, so a result with too many entries or a damaged
  // directory stays unopened.
  result.opened = true;
  result.entryCount = static_cast<int>(entries.size());

  // Sort out, from the headers alone, what will be refused and whether the
  // declared sizes are acceptable; nothing is written before that.
  struct Plan {
    Refusal refusal = Refusal::UnsafeName;
    bool refused = false;
    QStringList parts;
    bool folder = false;
  };
  // Runs parallel to `entries`: the same index names the same entry in both.
  std::vector<Plan> plans(entries.size());
  quint64 declared = 0, declaredCompressed = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const EntryInfo& e = entries[i];
    Plan& p = plans[i];
    bool folderByName = false;
    // The order of the tests decides which reason is reported: an encrypted link with a bad name
    // counts as an unsafe name.
    if (splitEntryName(e.name, &p.parts, &folderByName) != NameFault::None) {
      p.refused = true;
      p.refusal = Refusal::UnsafeName;
    } else if (e.symlink) {
      p.refused = true;
      p.refusal = Refusal::Symlink;
    } else if (e.encrypted) {
      p.refused = true;
      p.refusal = Refusal::Encrypted;
    } else if (e.folder) {
      p.folder = true;
    } else if (e.method != 0 && e.method != Z_DEFLATED) {
      p.refused = true;
      p.refusal = Refusal::UnsupportedMethod;
    }
    // Refused entries and folders write no content, so their declared sizes do not count.
    if (p.refused || p.folder) continue;
    declared += e.uncompressedSize;
    declaredCompressed += e.compressedSize;
    // The single size is tested too because the sum can wrap: 10 plus 2^64 - 5 gives 5, which
    // would pass on its own.
    if (e.uncompressedSize > limits.maxTotalBytes || declared > limits.maxTotalBytes) {
      result.stop = StopReason::TooLarge;
      result.stoppedAt = e.name;
      return result;
    }
    // The sum catches many small entries that each stay below ratioCheckFrom.
    if (exceedsRatio(limits, e.uncompressedSize, e.compressedSize) ||
        exceedsRatio(limits, declared, declaredCompressed)) {
      result.stop = StopReason::RatioTooHigh;
      result.stoppedAt = e.name;
      return result;
    }
  }

  // Comes after the plan, so an archive stopped by its headers leaves no folder behind.
  if (!QDir().mkpath(targetFolder)) {
    result.stop = StopReason::TargetUnwritable;
    return result;
  }
  // An absolute root keeps the paths right should the working folder change.
  Unpacker unpacker{za.get(), QDir(targetFolder).absolutePath(), limits, result, 0, 0, {}};
  const int count = result.entryCount;
  for (int i = 0; i < count; ++i) {
    // Reports the entries done before this one; the final call with `count` twice is made only
    // when the run was not stopped.
    if (options.progress) options.progress(i, count);
    const EntryInfo& e = entries[static_cast<std::size_t>(i)];
    const Plan& p = plans[static_cast<std::size_t>(i)];
    if (p.refused) {
      unpacker.refuse(e, p.refusal);
    } else if (p.folder) {
      QString made;
      // A folder that exists already counts as made.
      if (makeFolders(unpacker.root, p.parts, &made))
        result.folders.append(p.parts.join(u'/'));
      else
        unpacker.refuse(e, Refusal::WriteFailed);
    } else if (unpacker.extractFile(e, p.parts) == Outcome::Stopped) {
      // A refusal has been recorded by then, so only a stop needs handling here.
      return result;
    }
  }
  if (options.progress) options.progress(count, count);
  return result;
}

QString describe(Refusal reason, int language) {
  const auto pick = [language](const Texts& t) { return t.in(language); };
  switch (reason) {
    case Refusal::UnsafeName:
      return pick({"nom de fichier refusé", "file name refused", "nome di file rifiutato"});
    case Refusal::Symlink:
      return pick({"lien symbolique ignoré", "symbolic link skipped", "collegamento simbolico ignorato"});
    case Refusal::Encrypted:
      return pick({"fichier protégé par un mot de passe", "file protected by a password",
                   "file protetto da password"});
    case Refusal::UnsupportedMethod:
      return pick({"méthode de compression inconnue", "unknown compression method",
                   "metodo di compressione sconosciuto"});
    case Refusal::Damaged:
      return pick({"données endommagées", "damaged data", "dati danneggiati"});
    case Refusal::CrcError:
      return pick({"erreur de CRC, fichier supprimé", "CRC error, file deleted", "errore CRC, file eliminato"});
    case Refusal::SizeMismatch:
      return pick({"taille incorrecte, fichier supprimé", "wrong size, file deleted",
                   "dimensione errata, file eliminato"});
    case Refusal::WriteFailed:
      return pick({"écriture impossible", "cannot be written", "scrittura impossibile"});
    case Refusal::Duplicate:
      return pick({"nom déjà présent dans l'archive", "name already in the archive", "nome già presente nell'archivio"});
  }
  // Reached only by a value outside the enumeration, which gives an empty text.
  return {};
}

QString describe(StopReason reason, int language) {
  const auto pick = [language](const Texts& t) { return t.in(language); };
  switch (reason) {
    // A run that was not stopped has nothing to explain, hence the empty text.
    case StopReason::None: return {};
    case StopReason::CannotOpen:
      return pick({"archive illisible ou incomplète", "unreadable or incomplete archive",
                   "archivio illeggibile o incompleto"});
    case StopReason::TooManyEntries:
      return pick({"trop de fichiers dans l'archive", "too many files in the archive",
                   "troppi file nell'archivio"});
    case StopReason::TooLarge:
      return pick({"archive trop volumineuse une fois décompressée", "archive too large once unpacked",
                   "archivio troppo grande una volta estratto"});
    case StopReason::RatioTooHigh:
      return pick({"taux de compression anormal", "abnormal compression ratio", "rapporto di compressione anomalo"});
    case StopReason::TargetUnwritable:
      return pick({"dossier de réception impossible à créer", "receiving folder cannot be created",
                   "cartella di ricezione impossibile da creare"});
    case StopReason::ReadError:
      return pick({"lecture de l'archive interrompue", "reading of the archive interrupted",
                   "lettura dell'archivio interrotta"});
  }
  return {};
}

}  // namespace zipio
