// The garment-element bank record (TElementBank) as the personal bank file
// holds it; it is declared with the bank's state.
#pragma once

#include "elements/elements_state.h"
