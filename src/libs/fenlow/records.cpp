/*
 * Backs the bank windows with process-wide records and moves the choice records to and from disk.
 * Reads go over what the record already holds, so earlier values survive where the file is short.
 * Both write overloads meet in one template, which reports a failure before returning false, so a
 * caller adds no message of its own.
 */
#include "libs/fenlow/records.h"

#include "libs/fenlow/bank.h"
#include "platform/messages.h"

namespace fenlow {
namespace {

QString choicePath(const QString& folder) { return folder + QStringLiteral("/donnees.inf"); }

template <class Record>
bool writeRecordOrReport(const QString& folder, const Record& record, int language) {
  QString error;
  const QString path = choicePath(folder);
  if (plat::writeRecord(path, record, &error)) return true;
  reportWriteFailure(path, error, language);
  return false;
}

}  // namespace

TFabricChoiceRecord& fabricChoice() {
  // Built and zeroed on the first call; later calls return the same object, so edits through the
  // reference persist.
  static TFabricChoiceRecord record{};
  return record;
}

TAccessoryChoiceRecord& accessoryChoice() {
  static TAccessoryChoiceRecord record{};
  return record;
}

TLanguageRecord& languageRecord() {
  static TLanguageRecord record{};
  return record;
}

int readLanguageFile(const QString& folder) {
  return dialogkit::readLanguageFile(folder, languageRecord(), kLanguageBytes);
}

void readChoice(const QString& folder, TFabricChoiceRecord& record) {
  dialogkit::readOver(choicePath(folder), record);
}

void readChoice(const QString& folder, TAccessoryChoiceRecord& record) {
  dialogkit::readOver(choicePath(folder), record);
}

bool writeChoice(const QString& folder, const TFabricChoiceRecord& record, int language) {
  return writeRecordOrReport(folder, record, language);
}

bool writeChoice(const QString& folder, const TAccessoryChoiceRecord& record, int language) {
  return writeRecordOrReport(folder, record, language);
}

}  // namespace fenlow
