// The glyph buttons of the main window and its floating panels: each
// button that shows a picture instead of a caption, with the picture that
// says what it does.
#pragma once

#include <span>

#include "platform/glyphs.h"

namespace talven {

std::span<const plat::GlyphButton> MainWindowGlyphs();

}  // namespace talven
