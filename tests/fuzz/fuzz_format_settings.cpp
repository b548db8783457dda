// "stat7.fig" of the work folder read whole (ReadFormatSettingsRecord) and
// its head as the splash window reads it.
#include <QDir>

#include "harness_support.h"
#include "program/program_state.h"
#include "projects/workspace_state.h"
#include "texts/texts_state.h"
#include "main/preferences.h"
#include "platform/cp1252.h"
#include "platform/records.h"
#include "texts/aux_windows.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace talven;
  static const QString folder = [] {
    const QString f = fuzz::freshFolder("settings");
    QDir::setCurrent(f);
    return f;
  }();
  const QString path = folder + QLatin1Char('/') + QLatin1String(FormatSettingsFileName);
  fuzz::writeInput(path, data, size);

  ReadFormatSettingsRecord();
  fuzz::check(FormatSettings.SizeIndex >= 0 && FormatSettings.SizeIndex <= 9, "size index inside the size list",
              FormatSettings.SizeIndex);
  const int sizeValue = SizeOfIndex(FormatSettings.SizeIndex);
  fuzz::check(sizeValue >= 34 && sizeValue <= 52 && sizeValue % 2 == 0, "size of the index one of 34 ... 52",
              sizeValue);
  const QString collection = plat::getField(FormatSettings.CollectionName);
  // The record is kept as read; its texts are only ever taken within their
  // fields.
  fuzz::check(collection.size() <= PathFieldSize, "collection name read within its field");

  char head[SplashSettingsBytes] = {};
  plat::readWhole(path, head, sizeof head);
  const QString stored = plat::fromCp1252(head + offsetof(TFormatSettings, CollectionName), PathFieldSize);
  fuzz::check(stored == collection, "the splash reads the collection the settings hold");
  (void)SplashCollectionText(stored);
  return 0;
}
