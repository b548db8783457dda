// Rendal's messages of the archive in work.
#include <algorithm>

#include "libs/rendal/export_archive.h"
#include "libs/rendal/export_texts.h"
#include "platform/messages.h"

namespace rendal {

// Words the messages of the archive in work by joining the checks and results shared through
// exchange and zipio with Rendal's own texts in the language passed in; showing them is left to
// the caller.
plat::MessageRequest refusalMessage(ArchiveNameCheck check, const QString& name, int language) {
  return exchange::nameRefusal(check, name, language, texts::kNameRefusals);
}

QStringList compressionItems() {
  QStringList items;
  for (const char* item : texts::kCompressionItems) items.append(QString::fromUtf8(item));
  return items;
}

QString qualityLabel(int item, int language) {
  // Clamping turns the -1 of a combo without a selection into item 0, which reads as high quality.
  // Items 2 to 5 read as average and the ones above as low.
  const int i = std::clamp(item, 0, kCompressionChoices - 1);
  if (i <= 1) return plat::localText(texts::kQualityHigh, language);
  if (i <= 5) return plat::localText(texts::kQualityAverage, language);
  return plat::localText(texts::kQualityLow, language);
}

plat::MessageRequest creationFailureMessage(const zipio::WriteResult& result, int language) {
  const QString text =
      plat::localText(texts::kArchiveNotCreated, language).arg(fileNamePart(result.failedItem), failureReason(result));
  return {plat::localText(texts::kOrmiscaMessageTitle, language), text, plat::Buttons::Ok, plat::Icon::Warning};
}

}  // namespace rendal
