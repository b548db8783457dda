#include "elements/elements_state.h"
