// The personal bank file "buste_person.bin" of the folder Buste_personnel:
// one fixed record holding the personal busts and the garment-element bank,
// read once at start-up and written at exit with a dated copy and a backup.
// Every file name is relative to the current folder, which the caller has
// made Buste_personnel.
#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "elements/element_bank_record.h"
#include "platform/records.h"

namespace talven {

constexpr int PersonalBustCapacity = 120;
constexpr int PersonalBustValues = 21;
constexpr int PersonalBustNameSize = 30;
// Value 13 (the buttock curve) is stored as a whole number.
constexpr int PersonalBustCurveValue = 13;

#pragma pack(push, 1)
struct TPersonalBankFile {
  // Value k of bust i at [k][i]: float bits, but row 13 a signed integer.
  std::uint32_t BustValue[PersonalBustValues][PersonalBustCapacity];
  std::int32_t BustCount;
  char BustName[PersonalBustCapacity][PersonalBustNameSize];
  TElementBank Elements;
  std::int32_t FormatMarker;  // always written as 5
  std::int32_t ElementCount;
  std::int32_t Reserved;
};
#pragma pack(pop)
static_assert(sizeof(TPersonalBankFile) == 14863696);
static_assert(offsetof(TPersonalBankFile, BustCount) == 10080);
static_assert(offsetof(TPersonalBankFile, BustName) == 10084);
static_assert(offsetof(TPersonalBankFile, Elements) == 13684);
static_assert(offsetof(TPersonalBankFile, FormatMarker) == 14863684);
static_assert(offsetof(TPersonalBankFile, ElementCount) == 14863688);
static_assert(offsetof(TPersonalBankFile, Reserved) == 14863692);

inline constexpr char PersonalBankFile[] = "buste_person.bin";
inline constexpr char PersonalBankBackupFile[] = "old_buste_person.bin";

// The image every load and save passes through; zero at start (static
// storage). A field an operation does not set keeps what the last one left.
alignas(64) inline TPersonalBankFile PersonalBankRecord{};
// The bank file the last restore read (the backup copy itself always goes
// to "old_buste_person.bin").
inline char PersonalBankFileName[260] = {};

// Reads "buste_person.bin" into PersonalBankRecord (read-only: a missing file
// is not created and nothing is written back; what the file does not hold
// reads as zero) and applies the personal busts: PersonalBustValue (row 13
// converted from its integer, values that are not finite read as 0),
// PersonalBustName (all 120, at most 29 characters) and PersonalBustCount
// (the stored count kept within 0..120), then the element part
// (ApplyPersonalBankElements).
plat::ReadStatus LoadPersonalBank();
// A restore: `fileName` of the current folder read the same way. A missing,
// unreadable or unsafe name (Missing or Error) changes nothing at all.
plat::ReadStatus LoadPersonalBankCopy(const QString& fileName);
// The busts and the element part of PersonalBankRecord into the working state.
// `zeroRecord`: the record was just cleared whole (no file), so its element
// part is zero and the bank is cleared without being read.
void ApplyPersonalBankRecord(bool zeroRecord = false);
// The element part of the image from ElementBank, with the count of slots in
// use over the whole bank and the format marker 5.
void PackPersonalBankElements();
// ElementBank from the image's element part (coordinates kept within
// +-10,000,000) and BankElementCount from its count (kept within 0..12,375).
void ApplyPersonalBankElements();

// Fill PersonalBankRecord from the personal busts and the names of the
// personal-bust list (the panel's), and write it whole to today's file:
// "buste_person.bin", the dated copy "d-m-yyyy.bin" and the backup named by
// PersonalBankFileName, with the element bank. A failed
// write is reported once and leaves the previous file as it was.
bool SavePersonalBank();
bool SavePersonalBankCopy();
bool SavePersonalBankBackup();
// The three in that order, with one report when any of them failed.
bool SavePersonalBankFiles();

// The name of today's dated copy, without ".bin" ("5-3-2027").
QString PersonalBankCopyName();
// Fills the personal-bust part of PersonalBankRecord: all 120 value slots,
// the names of the first `names.size()` slots (the later ones keep the
// image's) and the count.
void PackPersonalBusts(const QStringList& names);
// Writes PersonalBankRecord to `fileName` in the current folder, without
// reporting.
bool WritePersonalBankRecord(const QString& fileName, QString* error = nullptr);
// Shows that the personal bank could not be saved.
void ReportPersonalBankNotSaved();

}  // namespace talven
