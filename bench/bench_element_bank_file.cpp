// The personal bank file with a full element bank: the three writes of the
// exit (main file, dated copy, backup; 14.9 MB each, temporary file and
// rename) and a restore (read and apply, busts and elements). Targets: the
// three writes under 300 ms, a restore under 100 ms (medians).
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

#include "bench_util.h"
#include "bust/personal_bank.h"
#include "elements/bank_restore.h"
#include "elements/elements_state.h"
#include "platform/messages.h"
#include "program/state_reset.h"

using namespace talven;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir folder;
  QDir::setCurrent(folder.path());
  plat::ScriptedMessageService messages;
  ResetAllState(StateReset::Start);
  // Every slot of the bank in use.
  std::int32_t* xs = &ElementBank.X[0][0][0][0][0];
  for (int i = 0; i < BankViews * BankTracingTypes * BankElementTypes * BankSlots * BankEntries; ++i)
    xs[i] = 1000 + i % 5000;

  const double writes = bench::medianMs(9, {}, [] { SavePersonalBankFiles(); });
  std::printf("exit: three bank writes of %zu bytes: median %.1f ms (target < 300 ms)\n", sizeof(TPersonalBankFile),
              writes);
  const double restore = bench::medianMs(9, {}, [] { RestoreBankFile(QStringLiteral("old_buste_person.bin")); });
  std::printf("restore of old_buste_person.bin (read and apply): median %.1f ms (target < 100 ms)\n", restore);
  return 0;
}
