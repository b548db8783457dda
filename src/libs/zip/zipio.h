// The ZIP layer of the exchange libraries in one include: archive writing
// (zipwriter.h), safe reading and unpacking (zipreader.h) and the checks of
// entry and archive names (zipnames.h).
#pragma once

#include "libs/zip/zipnames.h"
#include "libs/zip/zipreader.h"
#include "libs/zip/zipwriter.h"
