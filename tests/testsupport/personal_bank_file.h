// The personal bank file of a test home, so that the main window made next
// lists the busts it names.
#pragma once

#include <QDir>
#include <QStringList>
#include <memory>

#include "bust/personal_bank_records.h"
#include "platform/cp1252.h"
#include "platform/records.h"
#include "testsupport/testsupport.h"

namespace testsupport {

// Documents/Vardelis/Buste_personnel/buste_person.bin holding `names`, in
// order, as its busts; true when written.
inline bool StorePersonalBank(const TempHome& home, const QStringList& names) {
  QDir(home.path()).mkpath("Documents/Vardelis/Buste_personnel");
  auto bank = std::make_unique<talven::TPersonalBankFile>();  // 14 MB: not on the stack
  bank->BustCount = static_cast<decltype(bank->BustCount)>(names.size());
  for (int i = 0; i < names.size(); ++i) plat::putField(bank->BustName[i], names[i]);
  return plat::writeRecord(home.file("Documents/Vardelis/Buste_personnel/buste_person.bin"), *bank);
}

}  // namespace testsupport
