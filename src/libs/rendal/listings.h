#pragma once

#include "libs/exchange/listings.h"
#include "libs/rendal/state.h"
