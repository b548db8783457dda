/*
 * Reads record files over buffers the caller has already filled, so those values act as defaults.
 */
#include "libs/kit/records.h"

#include <cstring>
#include <vector>

namespace dialogkit {

plat::ReadStatus readOver(const QString& path, void* buffer, std::size_t size) {
  // Reading goes through a scratch buffer, and only the bytes reported as read reach the caller's.
  std::vector<char> bytes(size);
  std::size_t read = 0;
  const plat::ReadStatus status = plat::readWhole(path, bytes.data(), size, &read);
  if (status == plat::ReadStatus::Ok || status == plat::ReadStatus::Short)
    std::memcpy(buffer, bytes.data(), read);
  return status;
}

int readLanguageFile(const QString& folder, TLanguageRecord& record, std::size_t size) {
  readOver(folder + QStringLiteral("/pstat7.000"), record, size);
  return record.LanguageIndex;
}

}  // namespace dialogkit
