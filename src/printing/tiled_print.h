// Tiled printing at full scale: a picture of the drawing surface cut into
// the A4 sheets of a 4 x 4 grid or the A3 sheets of a 3 x 3 grid, each
// chosen sheet numbered at its centre and stretched over one printer page,
// and what the print commands leave in the print state around the print-
// format dialog.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace plat {
class Canvas;
}

namespace talven {

// A4 sheet sizes in canvas pixels, before the calibration deltas: the
// cutting plan and the bust view, and the drawing.
constexpr QSize PlanSheetSize{1654, 2339};
constexpr QSize DrawingSheetSize{1652, 2316};
// Height of an A3 sheet (42 cm), which takes no delta.
constexpr int A3SheetHeight = 3307;
// The preview of the print-format dialog.
constexpr int PrintPreviewWidth = 332;
constexpr int PrintPreviewHeight = 460;
// Text size of the sheet labels.
constexpr int SheetLabelPointSize = 20;

// The sheet of a run for a format code (1 A4, 2 A3) from its A4 size and the
// deltas: A4 (W + dx) x (H + dy); A3 (H + dy) x 3,307 (dx plays no part).
// Other codes: the A4 sheet.
QSize SheetSize(int formatCode, QSize a4, int deltaX, int deltaY);

struct SheetToPrint {
  int entry = 0;   // entry of PrintPageSelected and number of its label
  QRect source;    // the part of the picture it shows
};

// The sheets a run prints, in order: A4 the 16 entries row by row, A3 the
// entries 1-3, 5-7 and 9-11 (three rows of three); sheet (row r, column c)
// covers x from c.W and y from r.H, W x H being `sheet`. Only entries whose
// flag is exactly 1 are printed; any other format code prints none.
std::vector<SheetToPrint> SheetsToPrint(int formatCode, QSize sheet, const int* selected);

// The label of a sheet: "P" and its number.
QString SheetLabel(int entry);

// Cuts `sheet.source` of `picture` into `into` (the sheet's size; its
// storage is reused), white where the sheet reaches past the picture, and
// writes the label with its top-left corner at the centre, in `font` over a
// white box.
void CutSheet(const plat::Canvas& picture, const SheetToPrint& sheet, const QFont& font, QImage& into);

enum class SheetPrintResult {
  NothingToPrint,  // no sheet chosen (or no format): no job was opened
  Printed,
  Failed,          // reported to the user; the job was dropped
};

// The print run's sheets: sets PageWidth x PageHeight to the A4 sheet of the
// run (`a4` plus the deltas), the text font to the label size, then prints
// the chosen sheets of `picture` in one job on the printer of the process,
// one page each, through PrintPageImage. A job that cannot begin, or a page
// the printer refuses, is reported (the message of BeginPrintJob) and the
// job dropped.
SheetPrintResult PrintSheets(const plat::Canvas& picture, QSize a4);

// ---- Print preparation ------------------------------------------------------

// The image to print copied for the print-format dialog: `picture` reduced
// to the preview (332 x 460) by nearest-pixel sampling, read from the
// canvas's tiles.
void CopyImageToPrint(const plat::Canvas& picture);
// The same reduction of any canvas to `size`.
QImage ReducedPicture(const plat::Canvas& picture, QSize size);

// After the print-format dialog, however it closed: the resolution code 120
// and the page of the last chosen format at 200 dots per inch (A4 1,584 x
// 2,268; A3 2,223 x 3,142; any other code keeps the page).
void ApplyPrintResolution();

// Status-bar text of the print format: "Format impression : 120 DPI  |  X:
// <CanvasWidth> p  /  Y: <CanvasHeight> p  |  (L=84cm / H=120cm)".
QString PrintFormatStatusText();

}  // namespace talven
