// The exchange window's texts in French, English and Italian (the table
// lives with the exchange logic: Rendalox takes part of it).
#pragma once

#include "libs/exchange/window_texts.h"

namespace rendal {

using exchange::WindowTextRow;
using exchange::windowTextRows;
using exchange::textSetOf;
using exchange::appliedTextSet;

}  // namespace rendal
