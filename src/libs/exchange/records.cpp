/*
 * Moves the window's settings and archive histories between the fixed-layout files of the work
 * folder and the shared state. Each load fills a raw record buffer first and then the Qt values
 * the window works with; each history save goes the other way. Entering a path changes memory
 * only, so a history save must follow for it to reach the disk.
 */
#include "libs/exchange/records.h"

#include <algorithm>

#include "libs/exchange/state.h"
#include "platform/cp1252.h"

namespace exchange {
namespace {

QString fileIn(const State& s, const char* name) {
  return s.workFolder + QLatin1Char('/') + QLatin1String(name);
}

// All 15 table entries are taken from the buffer whatever the read gave, so after a missing file
// they repeat what the buffer already held.
void loadHistory(const QString& path, TArchiveHistory& buffer,
                 std::array<QString, kHistorySlots>& table) {
  dialogkit::readOver(path, buffer);
  for (int k = 0; k < kHistorySlots; ++k) table[k] = plat::getField(buffer.ArchivePaths[k]);
}

// Only the language and the paths are refreshed here; the counter and the slot go out as they
// stand in the buffer.
bool saveHistory(const QString& path, TArchiveHistory& buffer,
                 const std::array<QString, kHistorySlots>& table, int language) {
  buffer.LanguageIndex = language;
  for (int k = 0; k < kHistorySlots; ++k) plat::putField(buffer.ArchivePaths[k], table[k]);
  return plat::writeRecord(path, buffer);
}

}  // namespace

void readExchangeRecord(State& s) { dialogkit::readOver(fileIn(s, "donnees.inf"), s.request); }

bool writeExchangeRecord(State& s) { return plat::writeRecord(fileIn(s, "donnees.inf"), s.request); }

bool readClientsFile(State& s) {
  const plat::ReadStatus status = dialogkit::readOver(fileIn(s, "clients.inf"), s.clients);
  // Leaves before any setting is touched, so the former client list and players stay in force.
  if (status == plat::ReadStatus::Missing || status == plat::ReadStatus::Error) return false;
  const TClientsRecord& c = s.clients;
  // Keeps the loop below inside ClientNames: a stored 250 counts as 100, a negative number as 0.
  s.clientCount = std::clamp<int>(c.ClientCount, 0, kMaxClients);
  s.clientNames.clear();
  for (int i = 0; i < s.clientCount; ++i) s.clientNames.append(plat::getField(c.ClientNames[i]));
  s.viewerCommand = QStringLiteral("drumvelt.exe ");
  s.quickTimePlayerPath = plat::getField(c.QuickTimePlayerPath);
  s.vlcPlayerPath = plat::getField(c.VlcPlayerPath);
  // A file that names no known player (an empty one holds 0) means the
  // built-in viewer.
  s.playerChoice = (c.PlayerChoice >= 1 && c.PlayerChoice <= 3) ? c.PlayerChoice : 1;
  // Kept as stored: a value outside the list leaves the settings' volume
  // list without a selection.
  s.attachmentVolumeIndex = c.AttachmentVolumeIndex;
  return true;
}

void loadExportHistory(State& s) {
  loadHistory(fileIn(s, "rendal.inf"), s.exportHistory, s.exportHistorySlots);
  // The window language comes from the export history alone, though both histories are saved with
  // it.
  s.languageIndex = s.exportHistory.LanguageIndex;
}

void loadImportHistory(State& s) {
  loadHistory(fileIn(s, "rendal1.inf"), s.importHistory, s.importHistorySlots);
}

bool saveExportHistory(State& s) {
  return saveHistory(fileIn(s, "rendal.inf"), s.exportHistory, s.exportHistorySlots, s.languageIndex);
}

bool saveImportHistory(State& s) {
  return saveHistory(fileIn(s, "rendal1.inf"), s.importHistory, s.importHistorySlots, s.languageIndex);
}

void readLanguageFile(State& s) {
  s.languageIndex = dialogkit::readLanguageFile(s.workFolder, s.language, kLanguageBytes);
}

int enterIntoArchiveHistory(TArchiveHistory& history, std::array<QString, kHistorySlots>& paths,
                            const QString& path) {
  // A path the history file cannot hold whole would recall another file.
  if (path.isEmpty() || !plat::isCp1252(path) || plat::cp1252Length(path) >= sizeof history.ArchivePaths[0])
    return -1;
  // Bounds the search even for a damaged counter: 3 compares slots 0 to 3, 20 compares all 15.
  const int last = std::clamp<int>(history.HistoryCounter, 0, kHistorySlots - 1);
  for (int k = 0; k <= last; ++k)
    if (paths[k] == path) return -1;
  // 4 moves on to 5, while 14, anything above it and a negative counter restart at slot 0,
  // overwriting the path there.
  history.HistoryCounter = (history.HistoryCounter >= kHistorySlots - 1 || history.HistoryCounter < 0)
                               ? 0
                               : history.HistoryCounter + 1;
  history.HistorySlot = history.HistoryCounter;
  paths[history.HistoryCounter] = path;
  return history.HistoryCounter;
}

}  // namespace exchange
