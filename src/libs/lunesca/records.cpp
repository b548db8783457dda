/*
 * Reads and writes the picker's exchange record through one path helper, so both directions use
 * the same file, and holds the single state shared by the process.
 */
#include "libs/lunesca/records.h"

#include "platform/records.h"

namespace lunesca {
namespace {
QString exchangeFile(const QString& folder) { return folder + QStringLiteral("/donnees.inf"); }
}  // namespace

State& state() {
  static State s;
  return s;
}

void readExchangeRecord(State& s, const QString& folder) { dialogkit::readOver(exchangeFile(folder), s.record); }

bool writeExchangeRecord(const State& s, const QString& folder, QString* error) {
  return plat::writeRecord(exchangeFile(folder), s.record, error);
}

}  // namespace lunesca
