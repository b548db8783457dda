/*
 * Moves settings between global records and their files, one whole record per file. The window
 * preferences lie in the documents folder; the format settings and program information lie in the
 * current folder, so that folder must be right before their functions are called. LoadPreferences
 * copies fields of its record into working variables, and SavePreferences copies them back before
 * writing, so loading has to come first or the stored values are replaced by unloaded ones.
 */
#include "main/preferences.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>

#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "program/program_state.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "projects/workspace_state.h"
#include "texts/texts_state.h"

namespace talven {

QString PreferencesPath() {
  return plat::documentsPath() + QLatin1Char('/') + QLatin1String(PreferencesFileName);
}

bool LoadPreferences() {
  HomePath = plat::homePath();
  const QString path = PreferencesPath();
  const plat::ReadStatus read = plat::readRecord(path, Preferences);
  LanguageIndex = Preferences.LanguageIndex;
  CarriedValue = Preferences.CarriedValue;
  std::memset(RecentProjectMenu, 0, sizeof RecentProjectMenu);
  for (int i = 0; i < RecentProjectSlots; ++i) {
    std::memcpy(RecentProjectMenu[i], Preferences.RecentProjectPaths[i], PathFieldSize);
    // Ends the path inside its field even when the stored bytes fill it completely.
    RecentProjectMenu[i][PathFieldSize - 1] = 0;
  }
  // One whole record at offset 0, never a second copy behind the first. A
  // file that holds exactly that record already is left as it is: every
  // start would otherwise write and flush it again, unchanged.
  if (read == plat::ReadStatus::Ok && QFileInfo(path).size() == qint64(sizeof Preferences)) return true;
  return plat::writeRecord(path, Preferences);
}

bool SavePreferences() {
  Preferences.LanguageIndex = LanguageIndex;
  Preferences.CarriedValue = CarriedValue;
  Preferences.PrintDeltaXChoice = PrintDeltaXChoice;
  Preferences.PrintDeltaYChoice = PrintDeltaYChoice;
  for (int i = 0; i < RecentProjectSlots; ++i)
    std::memcpy(Preferences.RecentProjectPaths[i], RecentProjectMenu[i], PathFieldSize);
  // The table is copied as one flat run of floats; the assertion keeps that run within its size.
  const float* table = &StandardBustTable[0][0];
  static_assert(sizeof(StandardBustTable) / sizeof(float) >= BustTableCopyCount);
  std::memcpy(Preferences.BustTableCopy, table, sizeof Preferences.BustTableCopy);
  return plat::writeRecord(PreferencesPath(), Preferences);
}

int SizeOfIndex(int sizeIndex) {
  // An index out of range counts as 0: 4 gives 42, and 12 gives 34.
  if (sizeIndex < 0 || sizeIndex > 9) sizeIndex = 0;
  return 34 + 2 * sizeIndex;
}

void ReadFormatSettingsRecord() {
  plat::readRecord(QDir::current().filePath(QLatin1String(FormatSettingsFileName)), FormatSettings);
  if (FormatSettings.SizeIndex < 0 || FormatSettings.SizeIndex > 9) FormatSettings.SizeIndex = 0;
}

bool WriteFormatSettingsRecord() {
  return plat::writeRecord(QDir::current().filePath(QLatin1String(FormatSettingsFileName)), FormatSettings);
}

bool WriteProgramInfo() {
  // Both path fields receive the same path.
  std::memcpy(ProgramInfo.ProgramPath1, ProgramInfoPath, PathFieldSize);
  std::memcpy(ProgramInfo.ProgramPath2, ProgramInfoPath, PathFieldSize);
  return plat::writeRecord(QDir::current().filePath(QLatin1String(ProgramInfoFileName)), ProgramInfo);
}

}  // namespace talven
