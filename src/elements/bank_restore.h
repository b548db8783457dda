// Bringing back a stored element bank: the bank of the last exit or of a
// day of the history (the whole personal bank file, busts included), and the
// elements of a bank file of the previous version. Every file name is of the
// current folder, which the caller has made Buste_personnel; no file is ever
// created or written here.
#pragma once

#include <QString>

#include "platform/messages.h"

namespace talven {

// The previous version's bank: its element part starts at 10,324 and its
// element counter lies at 14,860,328; a file shorter than 14,860,332 bytes
// is not one.
constexpr std::size_t PreviousBankElementsOffset = 10324;
constexpr std::size_t PreviousBankCountOffset = 14860328;
constexpr std::size_t PreviousBankMinimumSize = 14860332;

enum class BankRestoreOutcome { Restored, Unreadable, NotPreviousVersion };

// The whole personal bank file is restored by RestoreBankFile
// (bust/personal_bank.h).

// Replaces the element bank by the elements of a previous-version file, read
// only. Refused (nothing changed) for a file of the current format, one too
// short to be a previous-version bank, or one that cannot be read.
BankRestoreOutcome ImportPreviousBankElements(const QString& fileName);

// A history entry is used only when it is one of the listed bank files and a
// plain file name.
bool HistoryEntryUsable(const QString& entry);
// The caption of the boxes and of sLabel157: "buste_person.bin" with no
// entry, else "Date: " and the entry.
QString HistoryCaption(const QString& entry);
// The first element type (in list order) holding elements, -1 for none.
int FirstElementTypeInUse();
// The type names shown after a restore ("Ceinture"), not those of the import.
QString RestoredTypeName(int elementType, int language);

namespace element_texts {
extern const plat::LocalText RestoreTitle;
extern const plat::LocalText RestoreQuestion;
extern const plat::LocalText ImportQuestion;
extern const plat::LocalText ImportDone;
extern const plat::LocalText NotPreviousVersion;
// "Le fichier « <nom> » est introuvable ou illisible."
QString UnreadableText(const QString& fileName, int language);
}  // namespace element_texts

}  // namespace talven
