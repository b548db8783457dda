// Texts of the small windows by language, as rows for plat::applyTextRows.
#pragma once

#include <span>

#include "platform/messages.h"
#include "platform/text_rows.h"

namespace talven {

// The about window's paragraphs and version line for `language`: French (0)
// and English (1) set the paragraphs and the version line, Italian (2) the
// version line alone; any other language keeps the design texts (no rows).
std::span<const plat::TextRow> AboutWindowTexts(int language);

// The about window's four paragraphs after the first (methods 1 to 3 and
// the print manager) as designed, in French, before a language's rows
// replace them.
std::span<const plat::TextRow> AboutWindowDesignParagraphs();

// The line the help window shows above its link, and the one it shows for a
// topic without a page.
extern const plat::LocalText HelpLinkLine;
extern const plat::LocalText HelpNoPageLine;

}  // namespace talven
