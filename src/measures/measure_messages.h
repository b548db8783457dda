// Titles shared by the messages of the measurement tables.
#pragma once

#include <QString>

#include "canvas/figure_model.h"
#include "platform/messages.h"

namespace talven {

inline QString VardelisTitle() {
  return plat::localText({"Message de Vardelis", "Message from Vardelis"}, LanguageIndex);
}

}  // namespace talven
