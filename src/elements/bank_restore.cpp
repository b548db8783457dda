/*
 * Loads the elements of an older bank file into the shared ElementBank and supplies the names and
 * messages shown around a restore. The import reads the file into one buffer, judges its layout by
 * length and marker, then passes the element block to LoadElementBank and the counter to
 * LoadBankElementCount, so a refused file leaves both as they were. The helpers keep no state of
 * their own: they look things up in PersonalBustFileList and in ElementTypeCounts, which must be
 * filled beforehand.
 */
#include "elements/bank_restore.h"

#include <QDir>
#include <cstring>
#include <memory>

#include "bust/bust_state.h"
#include "bust/personal_bank_records.h"
#include "elements/element_bank.h"
#include "elements/elements_state.h"
#include "platform/cp1252.h"
#include "platform/paths.h"
#include "platform/records.h"

namespace talven {

BankRestoreOutcome ImportPreviousBankElements(const QString& fileName) {
  if (!plat::isSafeName(fileName)) return BankRestoreOutcome::Unreadable;
  // One record of the current size: a current bank is recognised by its
  // marker, a previous one is read whole.
  constexpr std::size_t kSize = sizeof(TPersonalBankFile);
  // The buffer has to reach past the 14,860,332 bytes of the older layout, so it lives on the
  // heap. make_unique zeroes it, so the marker is not read from uninitialised memory when the file
  // is short.
  auto buffer = std::make_unique<char[]>(kSize);
  std::size_t read = 0;
  const plat::ReadStatus status = plat::readWhole(QDir::current().filePath(fileName), buffer.get(), kSize, &read);
  // Other statuses go on, because the byte count below settles whether enough was read.
  if (status == plat::ReadStatus::Missing || status == plat::ReadStatus::Error) return BankRestoreOutcome::Unreadable;
  std::int32_t marker = 0;
  std::memcpy(&marker, buffer.get() + offsetof(TPersonalBankFile, FormatMarker), 4);
  // The counter fills bytes 14,860,328 to 14,860,331, so a file of 14,860,331 bytes is refused.
  // The marker is believed only when a whole current record was read; a full-length file with
  // another marker is taken as the older layout.
  if (read < PreviousBankMinimumSize || (read >= kSize && marker == 5)) return BankRestoreOutcome::NotPreviousVersion;
  auto elements = std::make_unique<TElementBank>();
  std::memcpy(elements.get(), buffer.get() + PreviousBankElementsOffset, sizeof(TElementBank));
  LoadElementBank(*elements);
  std::int32_t count = 0;
  std::memcpy(&count, buffer.get() + PreviousBankCountOffset, 4);
  LoadBankElementCount(count);
  return BankRestoreOutcome::Restored;
}

bool HistoryEntryUsable(const QString& entry) {
  if (!plat::isSafeName(entry) || !plat::isSafeName(entry + QStringLiteral(".bin"))) return false;
  // The second bound ends the search after 120 entries even if the count is larger.
  for (int i = 0; i < PersonalBustFileCount && i < 120; ++i)
    if (plat::getField(PersonalBustFileList[i]) == entry) return true;
  return false;
}

QString HistoryCaption(const QString& entry) {
  return entry.isEmpty() ? QStringLiteral("buste_person.bin") : QStringLiteral("Date: ") + entry;
}

// Reads the counts as they stand, so CountElementTypes must first have run for the wanted view and
// tracing type.
int FirstElementTypeInUse() {
  for (int t = 0; t < BankElementTypes; ++t)
    if (ElementTypeCounts[t] > 0) return t;
  return -1;
}

// The type number indexes the table, so the rows must keep the order of the bank's types. An index
// out of range, such as the -1 of FirstElementTypeInUse, gives an empty text.
QString RestoredTypeName(int elementType, int language) {
  static const plat::LocalText names[BankElementTypes] = {{"Col(s)", "collar"},
                                                          {"Ceinture", "belt"},
                                                          {"Poche(s)", "Pocket"},
                                                          {"Trou(s) pour bouton", "Hole for button"},
                                                          {"Autre(s)", "Other"}};
  if (elementType < 0 || elementType >= BankElementTypes) return {};
  return plat::localText(names[elementType], language);
}

namespace element_texts {
const plat::LocalText RestoreTitle{"Message de Talven", "Message from Talven"};
const plat::LocalText RestoreQuestion{
    "Etes vous sure de vouloir restorer les éléments sauvegardés\nautomatiquements lors de la dernière sortie de "
    "Talven? \nCette récupération peut supprimer les nouveaux éléments\ncréés depuis l'entrée de cette nouvelle "
    "session.",
    "Are you sure you want to restore the saved items \nautomatically when Talven was last released? \nThis "
    "recovery can delete new items \ncreated since the entry of this new session."};
const plat::LocalText ImportQuestion{
    "Etes vous sure de vouloir importer les éléments sauvegardés\nsous TALVEN v2 vers TALVEN v3 ? \n",
    "Are you sure you want to import the saved items  n under TALVEN v2 to TALVEN v3 ?"};
const plat::LocalText ImportDone{
    "Importation effectuée avec succès. \nOuvrez à nouveau le volet des éléments. \npour y accéder.",
    "Import successfully completed. \nOpen the items pane again. \nto get there."};
const plat::LocalText NotPreviousVersion{"Ce fichier n'est pas une banque de la version précédente.",
                                         "This file is not a bank of the previous version."};
QString UnreadableText(const QString& fileName, int language) {
  const plat::LocalText text{"Le fichier « %1 » est introuvable ou illisible.",
                             "The file '%1' is missing or cannot be read."};
  return plat::localText(text, language).arg(fileName);
}
}  // namespace element_texts

}  // namespace talven
