// The bank's exchange record "donnees.inf", the language record it reads,
// and the window state that lives as long as the library is loaded.
#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "libs/kit/records.h"

namespace quibert {

using dialogkit::TLanguageRecord;

#pragma pack(push, 1)

// "donnees.inf" written by the bank (284 bytes).
struct TMannequinChoiceRecord {
  std::int32_t ChosenNumber;     // number read from the chosen name; 0 after "Annul"
  std::int32_t PictureSource;    // 2: the personal bank
  std::int32_t Unused[3];        // never set: zero
  char PictureFileName[264];     // chosen file in "Mannequins", zero-terminated
};

#pragma pack(pop)

static_assert(sizeof(TMannequinChoiceRecord) == 284);
static_assert(offsetof(TMannequinChoiceRecord, ChosenNumber) == 0);
static_assert(offsetof(TMannequinChoiceRecord, PictureSource) == 4);
static_assert(offsetof(TMannequinChoiceRecord, Unused) == 8);
static_assert(offsetof(TMannequinChoiceRecord, PictureFileName) == 20);

// The picture source the window shows: "Personnel".
constexpr std::int32_t kPersonalSource = 2;

// Process-wide: zero when the library is loaded; each window rebuilds all
// but the records, whose fields not set by the way out keep their values.
struct State {
  TMannequinChoiceRecord choice{};
  TLanguageRecord language{};
  int languageIndex = 0;        // 0 French, 1 English, 2 Italian, 3 Spanish
  QString workFolder;           // the current folder when the window was built
  QStringList personalNames;    // bank listing
  QStringList importNames;      // import listing
  int bitmapCount = 0;          // bitmaps of the bank
  QStringList pictureList;      // bank names that pass the type filter
  int personalCount = 0;        // pictures offered for browsing and choice
  QString shownPictureName;     // picture last shown or chosen
  QString importName;           // name made for the file being imported
};

State& state();

// The language of "pstat7.000" in `folder` (read over the language record;
// the file is never created or changed).
int readLanguageFile(State& s, const QString& folder);

// Puts `name` into the record's file-name field: its Windows-1252 bytes (at
// most 263) and a terminator. The bytes after the terminator are left as
// they were.
void setPictureFileName(TMannequinChoiceRecord& record, const QString& name);

// Replaces "donnees.inf" of `folder` with the whole record; false (and
// `error` set) when it could not be written, the previous file then kept.
bool writeExchangeRecord(const State& s, const QString& folder, QString* error = nullptr);

}  // namespace quibert
