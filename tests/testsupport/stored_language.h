// The window-preference record in a test home, so that the main window made
// next opens in a chosen language.
#pragma once

#include <QByteArray>
#include <QDir>

#include "program/preference_records.h"
#include "testsupport/testsupport.h"

namespace testsupport {

inline void StoreWindowLanguage(const TempHome& home, int language) {
  talven::TPreferences p{};
  p.LanguageIndex = language;
  QDir(home.path()).mkpath("Documents");
  writeAll(home.file("Documents/para_windows_1.bin"), QByteArray(reinterpret_cast<const char*>(&p), sizeof p));
}

}  // namespace testsupport
