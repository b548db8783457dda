// Shared helpers of the fuzz targets: a scratch folder per process, input
// bytes written as files, and the post-condition checks that stop a run
// like a crash does (the input is then kept as the reproducer).
#pragma once

#include <QByteArray>
#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzz {

// Stops the run with `what` when `ok` is false.
void check(bool ok, const char* what);
// Stops the run with `what` and `index` when `ok` is false.
void check(bool ok, const char* what, long long index);

// A fresh folder of this process below $TMPDIR (or /tmp), removed at exit.
const QString& scratch();
// Makes (or empties) the folder `name` inside scratch() and returns its path.
QString freshFolder(const char* name);
// Replaces `path` with exactly `size` bytes; aborts when that fails (the
// target cannot test anything without its input).
void writeInput(const QString& path, const void* data, std::size_t size);

// A text field holds its terminator.
inline bool terminated(const char* field, std::size_t size) {
  return std::memchr(field, 0, size) != nullptr;
}

// Every text cell of a table of `cells` fields of `size` bytes is terminated.
void checkTexts(const char* first, std::size_t cells, std::size_t size, const char* what);

// Every float is finite and within +-limit.
void checkFloats(const float* first, std::size_t count, float limit, const char* what);

template <class T>
void checkFloatArray(const T& array, float limit, const char* what) {
  static_assert(sizeof(T) % sizeof(float) == 0);
  checkFloats(reinterpret_cast<const float*>(&array), sizeof(T) / sizeof(float), limit, what);
}

// Every int lies within [lo, hi].
void checkInts(const std::int32_t* first, std::size_t count, long long lo, long long hi, const char* what);

template <class T>
void checkIntArray(const T& array, long long lo, long long hi, const char* what) {
  static_assert(sizeof(T) % sizeof(std::int32_t) == 0);
  checkInts(reinterpret_cast<const std::int32_t*>(&array), sizeof(T) / sizeof(std::int32_t), lo, hi, what);
}

// Reads little-endian values from the input, zero past its end.
struct Reader {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos = 0;

  bool done() const { return pos >= size; }
  std::uint8_t u8() { return pos < size ? data[pos++] : 0; }
  std::uint16_t u16() { return static_cast<std::uint16_t>(u8() | (u8() << 8)); }
  std::uint32_t u32() { return static_cast<std::uint32_t>(u16()) | (static_cast<std::uint32_t>(u16()) << 16); }
  // Up to `n` bytes; `got` receives how many there were.
  const std::uint8_t* bytes(std::size_t n, std::size_t* got) {
    const std::size_t left = pos < size ? size - pos : 0;
    *got = n < left ? n : left;
    const std::uint8_t* p = data + pos;
    pos += *got;
    return p;
  }
  QByteArray rest() {
    std::size_t got = 0;
    const std::uint8_t* p = bytes(size, &got);
    return QByteArray(reinterpret_cast<const char*>(p), static_cast<qsizetype>(got));
  }
};

}  // namespace fuzz
