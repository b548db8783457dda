// The archive in work of the "Exportation" page (shared with Rendalox) and
// Rendal's own messages and compression choices.
#pragma once

#include <QString>
#include <QStringList>

#include "libs/exchange/export_archive.h"
#include "libs/rendal/state.h"

namespace rendal {

// The message of a refusal.
plat::MessageRequest refusalMessage(ArchiveNameCheck check, const QString& name, int language);
// The combo items of the JPEG compression and the label of item i.
QStringList compressionItems();
QString qualityLabel(int item, int language);
// The message of a creation that failed.
plat::MessageRequest creationFailureMessage(const zipio::WriteResult& result, int language);

}  // namespace rendal
