// Windows-1252 ("ANSI") text as stored in the fixed character fields of our
// record files. Qt 6 has no codec for it, so the table lives here.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>

namespace plat {

// Decodes at most `size` bytes, stopping at the first NUL. Never reads past
// `size`, so a field without a terminator is safe.
QString fromCp1252(const char* data, std::size_t size);
QString fromCp1252(const QByteArray& bytes);

// Encodes; characters with no Windows-1252 form become '?'.
QByteArray toCp1252(const QString& text);

// True when every character of `text` has a Windows-1252 form.
bool isCp1252(const QString& text);

// Writes `text` into a fixed field: at most size-1 bytes, always NUL
// terminated, the rest of the field zero-filled. Returns false when the text
// had to be cut.
bool putField(char* field, std::size_t size, const QString& text);

template <std::size_t N>
bool putField(char (&field)[N], const QString& text) { return putField(field, N, text); }

template <std::size_t N>
QString getField(const char (&field)[N]) { return fromCp1252(field, N); }

// Byte length the text takes in a field (without the terminator).
std::size_t cp1252Length(const QString& text);

}  // namespace plat
