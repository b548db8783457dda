/*
 * Holds the one State shared by successive windows and ties its two records to files in a given
 * folder. The language record is read in; the choice is filled by the window and written out
 * whole.
 */
#include "libs/quibert/records.h"

#include <algorithm>
#include <cstring>

#include "platform/cp1252.h"
#include "platform/records.h"

namespace quibert {

State& state() {
  static State s;
  return s;
}

int readLanguageFile(State& s, const QString& folder) {
  return dialogkit::readLanguageFile(folder, s.language, sizeof(TLanguageRecord));
}

void setPictureFileName(TMannequinChoiceRecord& record, const QString& name) {
  const QByteArray bytes = plat::toCp1252(name);
  // One byte is reserved for the terminator: a 300-byte name is cut to 263 bytes and the zero goes
  // to index 263.
  const std::size_t n = std::min<std::size_t>(std::size_t(bytes.size()), sizeof record.PictureFileName - 1);
  std::memcpy(record.PictureFileName, bytes.constData(), n);
  record.PictureFileName[n] = '\0';
}

bool writeExchangeRecord(const State& s, const QString& folder, QString* error) {
  return plat::writeRecord(folder + QStringLiteral("/donnees.inf"), s.choice, error);
}

}  // namespace quibert
