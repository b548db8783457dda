// The choice records "donnees.inf" of the two bank windows. Each window has
// one process-wide copy, read over at window creation (bytes the file does
// not hold keep the previous call's values) and written whole when the
// window is left.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

#include "libs/kit/records.h"

namespace fenlow {

using dialogkit::TLanguageRecord;

#pragma pack(push, 1)

// "donnees.inf" of the fabric bank (52 bytes).
struct TFabricChoiceRecord {
  std::int32_t SelectedIndex;   // out: list position of the chosen fabric; 0 when cancelled
  std::int32_t PreselectIndex;  // in: list position selected when the window opens
  std::int32_t Unused[3];       // written back as read
  char FabricFileName[32];      // out: file name of the chosen fabric; "nul" when cancelled
};

// "donnees.inf" of the accessory bank (544 bytes).
struct TAccessoryChoiceRecord {
  std::int32_t LanguageIndex;   // in: language of the delete question and of the type label
  std::int32_t SelectedIndex;   // in: entry shown after a category change; out: chosen entry
  std::int32_t CategoryIndex;   // out: category 0..11 of the choice; -1 when cancelled
  std::int32_t Unused[2];       // written back as read
  char CategoryFolder[260];     // out: folder of the category
  char AccessoryFileName[260];  // out: file name of the choice; "nul" when cancelled
  std::int32_t Reserved;        // written back as read
};

#pragma pack(pop)

static_assert(sizeof(TFabricChoiceRecord) == 52);
static_assert(offsetof(TFabricChoiceRecord, SelectedIndex) == 0);
static_assert(offsetof(TFabricChoiceRecord, PreselectIndex) == 4);
static_assert(offsetof(TFabricChoiceRecord, Unused) == 8);
static_assert(offsetof(TFabricChoiceRecord, FabricFileName) == 20);

static_assert(sizeof(TAccessoryChoiceRecord) == 544);
static_assert(offsetof(TAccessoryChoiceRecord, LanguageIndex) == 0);
static_assert(offsetof(TAccessoryChoiceRecord, SelectedIndex) == 4);
static_assert(offsetof(TAccessoryChoiceRecord, CategoryIndex) == 8);
static_assert(offsetof(TAccessoryChoiceRecord, Unused) == 12);
static_assert(offsetof(TAccessoryChoiceRecord, CategoryFolder) == 20);
static_assert(offsetof(TAccessoryChoiceRecord, AccessoryFileName) == 280);
static_assert(offsetof(TAccessoryChoiceRecord, Reserved) == 540);

// Both windows read the whole 40-byte language record.
constexpr std::size_t kLanguageBytes = sizeof(TLanguageRecord);

// The process-wide copies: zero when the library is loaded.
TFabricChoiceRecord& fabricChoice();
TAccessoryChoiceRecord& accessoryChoice();
TLanguageRecord& languageRecord();

// The language of "pstat7.000" in `folder` (read only, never created).
int readLanguageFile(const QString& folder);

// "donnees.inf" in `folder`, read over the record (never created) or
// written whole through a temporary file. A failed write is reported in a
// message box in `language` and returns false; the old file stays.
void readChoice(const QString& folder, TFabricChoiceRecord& record);
void readChoice(const QString& folder, TAccessoryChoiceRecord& record);
bool writeChoice(const QString& folder, const TFabricChoiceRecord& record, int language);
bool writeChoice(const QString& folder, const TAccessoryChoiceRecord& record, int language);

}  // namespace fenlow
