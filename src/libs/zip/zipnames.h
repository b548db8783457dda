// Names inside and around ZIP archives: decoding stored entry names, turning
// them into safe relative paths, and checking the names users give archives.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>

namespace zipio {

// The general-purpose flag bit of a ZIP entry whose name is UTF-8.
inline constexpr unsigned kFlagUtf8 = 0x0800;

// True when the bytes are well-formed UTF-8.
bool isValidUtf8(const QByteArray& bytes);

// The stored name as text: UTF-8 when `utf8Flag` is set, else UTF-8 when the
// bytes are well-formed UTF-8, else Windows-1252. Every byte is decoded, a
// NUL included.
QString decodeEntryName(const QByteArray& raw, bool utf8Flag);

// Why an entry name cannot become a path below the target folder.
enum class NameFault {
  None,
  Empty,          // no name at all
  Absolute,       // starts with a separator
  DrivePrefix,    // "X:" at its start
  DotComponent,   // a "." or ".." part
  EmptyComponent, // two separators in a row
  BadCharacter,   // a control character
};

// Splits an entry name on "/" and "\" into its parts. A single trailing
// separator marks a folder entry (`isFolder`). Returns the fault that makes
// the name unusable; `parts` is filled only when there is none.
NameFault splitEntryName(const QString& name, QStringList* parts, bool* isFolder = nullptr);

// `name` as it may be shown in a message: control characters (C0, DEL,
// C1), line and paragraph separators and bidirectional controls are written
// as escapes ("\x1b", "\u202e"); terminal escape sequences thus never
// reach a message.
QString printableName(const QString& name);

// The longest file name of this system, in UTF-8 bytes.
inline constexpr qsizetype kMaxFileNameBytes = 255;

// Why a name typed for an archive cannot be used as one file name.
enum class ArchiveNameFault {
  None,
  Empty,
  Separator,      // holds "/" or "\"
  BadCharacter,   // holds a control character
  DotName,        // "." or ".."
  NotAnsi,        // a character with no Windows-1252 form
  TooLong,        // name and suffix do not fit the field with its terminator,
                  // or are too long for one file name
};

// Checks `name` as the name of an archive written as name + suffix and
// stored in a Windows-1252 field of `fieldSize` bytes (terminator included).
ArchiveNameFault checkArchiveName(const QString& name, const QString& suffix = QStringLiteral(".zip"),
                                  std::size_t fieldSize = 260);
inline bool isSafeArchiveName(const QString& name, const QString& suffix = QStringLiteral(".zip"),
                              std::size_t fieldSize = 260) {
  return checkArchiveName(name, suffix, fieldSize) == ArchiveNameFault::None;
}

}  // namespace zipio
