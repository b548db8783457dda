// The collection window's texts: the rows it shares with the exchange
// window (with that window's texts) and its own, in French, English and
// Italian; the window captions its setters give; the help addresses.
#pragma once

#include <QString>
#include <vector>

#include "platform/text_rows.h"

namespace rendalox {

// The rows applied for `language` (0 French, 1 English, 2 Italian): one per
// control and property; empty for another language.
std::vector<plat::TextRow> collectionTextSet(int language);

// The caption a setter gives the window: by the active page (import or
// export) in its language; the French setter ends on the window's name.
QString setterCaption(bool importPageActive, int language);

// The help page of `topic` (1 the whole page, 2 the import section, 3 the
// export section) in `language`; empty for another topic.
QString collectionHelpAddress(int topic, int language);

}  // namespace rendalox
