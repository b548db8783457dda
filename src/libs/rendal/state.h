// Rendal's state is the exchange window's state (Rendal's own profile).
#pragma once

#include "libs/exchange/state.h"

namespace rendal {
using namespace exchange;
}  // namespace rendal
