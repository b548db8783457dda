#pragma once

#include "libs/exchange/pictures.h"
#include "libs/rendal/state.h"
