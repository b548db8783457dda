// Length calibration of the printed sheets: the correction lists, their
// signed pixel deltas, the test sizes and the A4 test page.
#pragma once

#include <QSize>
#include <QStringList>

namespace plat {
class Canvas;
}

namespace talven {

// The 23 items of each correction list: "- 1/20" ... "- 1/10",
// "Delta = 0" (item 11), "+ 1/20" ... "+ 1/10".
constexpr int CorrectionItemCount = 23;
constexpr int NoCorrectionItem = 11;
QStringList CorrectionItems();

// Signed correction of a page dimension for a list item: -(P div (20 - i))
// for items 0 to 10, 0 for item 11, P div (32 - i) for items 12 to 22;
// 0 for any other index.
int CorrectionDelta(int item, int pageDimension);

// Test size of a sheet format (1 A4, 2 A3) at a resolution caption (72,
// 100, 200, 300); an empty size when the table has no entry.
QSize CalibrationTestSize(int formatCode, int dpi);

// The test page at 72 dots per inch, before corrections.
constexpr int TestPageWidth = 565;
constexpr int TestPageHeight = 812;

// Draws the test page on `canvas` (whose size is the page): a title, lines
// of 10 cm and 15 cm and a slanting line of 15 cm, with their captions.
// The texts are French in every language.
void DrawTestPage(plat::Canvas& canvas);

// "Test sur feuille A4": opens a job (a failure is reported and changes
// nothing), sets sheet 1, the A4 format, code 72 and the page of 565 x 812
// plus the deltas, and prints the test page stretched over one printer page.
// True when the page was sent.
bool PrintTestPage();

}  // namespace talven
