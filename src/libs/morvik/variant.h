// Morvik's framing window: track bars, fitted to the screen, reads JPEG.
#pragma once

#include "libs/framing/variant.h"

namespace morvik {

const framing::Variant& variant();

}  // namespace morvik
