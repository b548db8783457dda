// Shared values of the printing subsystem (the page and canvas sizes are
// with the figure model).
#pragma once

#include "program/state_reset.h"
#include <QFont>
#include <QImage>

namespace talven {

// Resolution code of the print and drawing format: 72, 120, 200 or 300.
inline int PrintDpi = 120;
// Number of sheets of the tiled print.
inline int PrintPageCount = 16;

// The printing state put back: Start and NewProject set the resolution to
// 120 (Start also 16 sheets); the other scopes keep it.
void ResetPrintingState(StateReset what);
// 1 when the print-format dialog was closed with "Imprimer".
inline int PrintConfirmed = 0;
// Sheet format of the print: 1 A4, 2 A3.
inline int PrintFormatCode = 1;
// Sheet flags: entry n (1 to 16) is 1 when sheet n of the 4 x 4 grid,
// numbered row by row, is to be printed. Entry 0 is unused.
constexpr int PrintSheetCount = 16;
inline int PrintPageSelected[PrintSheetCount + 1] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// Signed pixel corrections added to the sheet size by the test page and
// the print runs.
inline int PrintDeltaX = 0;
inline int PrintDeltaY = 0;
// Item indexes of the two correction lists as last confirmed (11: no
// correction), kept in the window preferences at exit.
inline int PrintDeltaXChoice = 11;
inline int PrintDeltaYChoice = 11;

// The image to print as the print-format dialog previews it: the print
// commands keep only its copy reduced to the 332 x 460 preview (null: a
// blank page), the one thing the dialog reads of it.
inline QImage PrintCanvasImage;
// The sheet picture of the print runs: one picture serves every sheet of a
// run, each sheet cut into it before it is sent; it holds the last sheet
// printed.
inline QImage PrintPageImage;

// The text attributes of the printing subsystem's font holder: callers copy
// their font into it before they write texts on the plan image, and the
// print pages write with what it holds.
QFont& GetTextAttributes();

}  // namespace talven
