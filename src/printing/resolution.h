// The resolution and page model of the drawing surface: a resolution code
// gives the page size in pixels (A4 at that resolution) and the pixels per
// centimetre; the drawing canvas is 4 x 4 pages.
#pragma once

namespace talven {

struct ResolutionRow {
  int code;         // PrintDpi
  int pageWidth;
  int pageHeight;
  int pixelsPerCm;
};

// Pages across and down of the canvas after a resolution change.
constexpr int CanvasPagesAcross = 4;
constexpr int CanvasPagesDown = 4;

// Resolution code of an item of the resolution list ("72 DPI", "100 DPI",
// "200 DPI", "300 DPI"): 72, 120, 200, 300; 0 for any other index.
int ResolutionCodeForItem(int item);
// The row of a resolution code, or null when the code has none (100, left by
// the print-format dialog, has none).
const ResolutionRow* ResolutionRowForCode(int code);

// Applies item `item` of the resolution list: the code (unchanged for an
// index without one), then the page size and scale of the code's row (kept
// when the code has none), then the canvas of 4 x 4 pages. The caller
// resizes the images and sets the drawing zoom.
void ApplyResolution(int item);

}  // namespace talven
