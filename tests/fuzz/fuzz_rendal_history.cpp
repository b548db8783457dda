// "rendal.inf" and "rendal1.inf", the archive histories: read, a new
// archive entered as an import does, and saved back.
#include <QFile>

#include "harness_support.h"
#include "libs/rendal/import_logic.h"
#include "libs/rendal/records.h"
#include "libs/rendal/state.h"
#include "platform/messages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rendal;
  static const QString folder = fuzz::freshFolder("rendal-history");
  // The same bytes serve as both histories.
  fuzz::writeInput(folder + QStringLiteral("/rendal.inf"), data, size);
  fuzz::writeInput(folder + QStringLiteral("/rendal1.inf"), data, size);

  State s;
  s.workFolder = folder;
  loadExportHistory(s);
  loadImportHistory(s);
  for (int k = 0; k < kHistorySlots; ++k) {
    fuzz::check(s.exportHistorySlots[k].size() <= 260, "export history path read within its field", k);
    fuzz::check(s.importHistorySlots[k].size() <= 260, "import history path read within its field", k);
  }
  (void)plat::localText({"Message de Vardelis", " Message of Vardelis", " Messaggio di Vardelis"}, s.languageIndex);

  const QString added = QStringLiteral("/home/user/Documents/Vardelis/Archives_recues/2024/robe_ete_2024.zip");
  const int slot = enterIntoArchiveHistory(s.importHistory, s.importHistorySlots, added);
  fuzz::check(slot >= -1 && slot < kHistorySlots, "history slot inside the history", slot);
  fuzz::check(s.importHistory.HistoryCounter >= 0 && s.importHistory.HistoryCounter < kHistorySlots,
              "history counter inside the history", s.importHistory.HistoryCounter);
  fuzz::check(s.importHistorySlots[s.importHistory.HistoryCounter] == added ||
                  std::find(s.importHistorySlots.begin(), s.importHistorySlots.end(), added) != s.importHistorySlots.end(),
              "the archive entered is in the history");

  fuzz::check(saveImportHistory(s), "the import history is saved");
  State again;
  again.workFolder = folder;
  loadImportHistory(again);
  // What was read reads back the same; a path filling all 260 bytes of its
  // field (no terminator, never written so by the library) is saved as its
  // first 259 characters, the room a field leaves beside its terminator.
  for (int k = 0; k < kHistorySlots; ++k)
    fuzz::check(again.importHistorySlots[k] == s.importHistorySlots[k].left(259), "the saved history reads back the same",
                k);
  return 0;
}
