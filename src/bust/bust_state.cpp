#include "bust/bust_state.h"

namespace talven {

// FillDefaultBustMeasurements lives with the standard table (bust_measures.cpp).


}  // namespace talven
