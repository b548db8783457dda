// Record files every dialog library exchanges with its host: the request
// record "donnees.inf" of the exchange windows and the language record
// "pstat7.000". Binary images, little-endian, Windows-1252 text fields.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

#include "platform/records.h"

namespace dialogkit {

#pragma pack(push, 1)

// "donnees.inf" of the exchange windows (544 bytes). The unused parts are
// written back exactly as they were read.
struct TArchiveRequestRecord {
  std::int32_t Unused0;
  std::int32_t StartMode;       // 1 import page, 2 export page, 4 export with a given file
  std::int32_t Unused1[3];
  char FilePath[260];           // in: file to put into a new archive; out: archive file name
  char Unused2[264];
};

// "pstat7.000" (40 bytes; some libraries read only a leading part).
struct TLanguageRecord {
  std::int32_t LanguageIndex;   // 0 French, 1 English, 2 Italian (3 Spanish where known)
  char Unused[36];
};

#pragma pack(pop)

static_assert(sizeof(TArchiveRequestRecord) == 544);
static_assert(offsetof(TArchiveRequestRecord, StartMode) == 4);
static_assert(offsetof(TArchiveRequestRecord, Unused1) == 8);
static_assert(offsetof(TArchiveRequestRecord, FilePath) == 20);
static_assert(offsetof(TArchiveRequestRecord, Unused2) == 280);
static_assert(sizeof(TLanguageRecord) == 40);
static_assert(offsetof(TLanguageRecord, LanguageIndex) == 0);
static_assert(offsetof(TLanguageRecord, Unused) == 4);

// Reads the first `size` bytes of `path` over the front of `buffer`: the
// bytes the file does not hold keep the value the buffer had (a missing file
// changes nothing). Never creates or changes the file.
plat::ReadStatus readOver(const QString& path, void* buffer, std::size_t size);

template <class T>
plat::ReadStatus readOver(const QString& path, T& record, std::size_t size = sizeof(T)) {
  static_assert(std::is_trivially_copyable_v<T>);
  return readOver(path, static_cast<void*>(&record), size < sizeof(T) ? size : sizeof(T));
}

// The language of "pstat7.000" in `folder`, read over `record` (its leading
// `size` bytes): the record keeps its previous value when the file is
// missing or short.
int readLanguageFile(const QString& folder, TLanguageRecord& record, std::size_t size);

}  // namespace dialogkit
