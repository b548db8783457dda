/*
 * Turns an item of the resolution list into page, scale and canvas sizes, through one table whose
 * row order is the list order.
 */
#include "printing/resolution.h"

#include <array>

#include "canvas/figure_model.h"
#include "printing/printing_state.h"

namespace talven {

namespace {
// "100 DPI" is code 120 with 38 px/cm, and "300 DPI" has 117 px/cm: the
// program's scale, kept as it is.
constexpr std::array<ResolutionRow, 4> kRows = {{
    {72, 595, 842, 28},
    {120, 827, 1169, 38},
    {200, 1654, 2338, 78},
    {300, 2481, 3507, 117},
}};
}  // namespace

int ResolutionCodeForItem(int item) {
  if (item < 0 || item >= int(kRows.size())) return 0;
  return kRows[std::size_t(item)].code;
}

const ResolutionRow* ResolutionRowForCode(int code) {
  for (const ResolutionRow& r : kRows)
    if (r.code == code) return &r;
  return nullptr;
}

void ApplyResolution(int item) {
  if (const int code = ResolutionCodeForItem(item)) PrintDpi = code;
  // Searched by PrintDpi, not by item, so an index out of range applies the code already in force
  // again.
  if (const ResolutionRow* row = ResolutionRowForCode(PrintDpi)) {
    PageWidth = row->pageWidth;
    PageHeight = row->pageHeight;
    PixelsPerCm = row->pixelsPerCm;
  }
  // Item 1 gives pages of 827 x 1169, so a canvas of 3308 x 4676.
  CanvasWidth = CanvasPagesAcross * PageWidth;
  CanvasHeight = CanvasPagesDown * PageHeight;
}

}  // namespace talven
