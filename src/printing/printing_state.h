// Shared values of the printing subsystem (the page and canvas sizes are
// with the figure model).
#pragma once

namespace talven {

// Resolution code of the print and drawing format: 72, 120, 200 or 300.
inline int PrintDpi = 120;
// Number of sheets of the tiled print.
inline int PrintPageCount = 16;

}  // namespace talven
