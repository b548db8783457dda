// Morvas' framing window: spin edits on a fixed 470 x 650 canvas.
#pragma once

#include "libs/framing/variant.h"

namespace morvas {

const framing::Variant& variant();

}  // namespace morvas
