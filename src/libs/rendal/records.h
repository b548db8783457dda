#pragma once

#include "libs/exchange/records.h"
#include "libs/rendal/state.h"
