#pragma once

#include "libs/exchange/archive_recall.h"
#include "libs/rendal/state.h"
