// "clients.inf" read by the exchange window (readClientsFile).
#include "harness_support.h"
#include "libs/rendal/records.h"
#include "libs/rendal/settings.h"
#include "libs/rendal/state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rendal;
  static const QString folder = fuzz::freshFolder("rendal-clients");
  fuzz::writeInput(folder + QStringLiteral("/clients.inf"), data, size);

  State s;
  s.workFolder = folder;
  fuzz::check(readClientsFile(s), "an existing clients file is read");
  fuzz::check(s.clientCount >= 0 && s.clientCount <= kMaxClients, "client count inside the table", s.clientCount);
  fuzz::check(s.clientNames.size() == s.clientCount, "one name per client");
  // Texts are taken within their fields (a field without its terminator
  // gives all its bytes).
  for (const QString& name : s.clientNames) fuzz::check(name.size() <= 30, "client name read within its field");
  fuzz::check(s.quickTimePlayerPath.size() <= 260 && s.vlcPlayerPath.size() <= 260,
              "player paths read within their fields");
  fuzz::check(s.playerChoice >= 1 && s.playerChoice <= 3, "player choice one of the three players", s.playerChoice);
  // The stored volume is kept as it is; the settings list shows one of its
  // ten items, or none for a value outside them.
  const int item = attachmentVolumeItem(s.attachmentVolumeIndex);
  fuzz::check(item >= -1 && item <= 9, "attachment volume shown as one of the list's items or none", item);
  fuzz::check(item == -1 || item == s.attachmentVolumeIndex, "a volume inside the list shown as stored", item);
  return 0;
}
