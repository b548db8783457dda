// The personal bank file "buste_person.bin" of the folder Buste_personnel:
// one fixed record holding the personal busts and the garment-element bank,
// read once at start-up and written at exit with a dated copy and a backup.
// Every file name is relative to the current folder, which the caller has
// made Buste_personnel.
#pragma once

#include <QString>
#include <QStringList>

#include "bust/personal_bank_records.h"
#include "elements/bank_restore.h"
#include "platform/records.h"

namespace talven {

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
// Restores the whole personal bank from `fileName` (PersonalBankFileName
// names it): the busts and the element bank. Unreadable (nothing changed)
// when the file is missing, cannot be read or the name is not a plain one.
BankRestoreOutcome RestoreBankFile(const QString& fileName);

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
