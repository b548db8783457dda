// Titles shared by the messages of the measurement tables.
#pragma once

#include <QString>

#include "texts/texts_state.h"
#include "canvas/figure_model.h"
#include "platform/messages.h"

namespace talven {

inline QString VardelisTitle() {
  return plat::localText({"Message de Vardelis", "Message from Vardelis"}, LanguageIndex);
}

// An information box titled "Message de Vardelis", in the interface language.
inline void InformVardelis(const plat::LocalText& text) { plat::inform(VardelisTitle(), plat::localText(text, LanguageIndex)); }

}  // namespace talven
