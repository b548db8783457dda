// Fixed-size binary records, read and written whole, little-endian.
//
// A reader opens the file read-only and never creates it; what the file does
// not hold is zero-filled. A writer writes the whole record at offset 0 of a
// temporary file in the same folder and renames it over the target, so a
// failed write leaves the previous file intact, and reports the failure.
#pragma once

#include <QString>
#include <algorithm>
#include <bit>
#include <cstddef>
#include <functional>
#include <type_traits>

namespace plat {

static_assert(std::endian::native == std::endian::little,
              "record files are little-endian images of the structs");

enum class ReadStatus { Ok, Missing, Short, Error };

// Reads up to `size` bytes from the start of `path` into `buffer`; the rest
// of the buffer is zero-filled. `bytesRead` receives how many were read.
// Ok: the file held at least `size` bytes. Short: fewer. Missing: no file.
ReadStatus readWhole(const QString& path, void* buffer, std::size_t size,
                     std::size_t* bytesRead = nullptr);

// Replaces `path` with exactly `size` bytes. False (and `error` set) when
// anything fails; the previous file is then untouched.
bool writeWhole(const QString& path, const void* buffer, std::size_t size,
                QString* error = nullptr);

template <class T>
ReadStatus readRecord(const QString& path, T& record, std::size_t* bytesRead = nullptr) {
  static_assert(std::is_trivially_copyable_v<T>);
  return readWhole(path, &record, sizeof(T), bytesRead);
}

template <class T>
bool writeRecord(const QString& path, const T& record, QString* error = nullptr) {
  static_assert(std::is_trivially_copyable_v<T>);
  return writeWhole(path, &record, sizeof(T), error);
}

// Copies a file, failing when the target exists.
bool copyFileNoOverwrite(const QString& from, const QString& to);

// A count or index read from a file, kept inside [lo, hi].
template <class T>
constexpr T clampTo(T v, T lo, T hi) { return std::clamp(v, lo, hi); }
// True when 0 <= index < size.
constexpr bool inRange(long long index, long long size) { return index >= 0 && index < size; }

// Test hook: called before each block written by writeWhole (blocks of 1 MiB)
// and once more before the file is committed, with the path and the bytes
// written so far; returning false makes the write fail there.
using WriteFaultHook = std::function<bool(const QString& path, std::size_t written)>;
void setWriteFaultHook(WriteFaultHook hook);
// What the hook says of a write of `path` with `written` bytes so far (true
// without a hook). Writers of their own (archives) ask it before they commit.
bool writeFaultAllows(const QString& path, std::size_t written);

}  // namespace plat
