/*
 * Turns a choice in a correction list into a signed pixel delta and prints a page of known lines
 * to measure. PrintTestPage adds the deltas to the page size while the drawing keeps its fixed
 * pixel positions. As the page is stretched over the sheet, a smaller page gives longer printed
 * lines.
 */
#include "printing/calibration.h"

#include <algorithm>

#include "canvas/figure_model.h"
#include "platform/canvas.h"
#include "platform/printer.h"
#include "printing/print_job.h"
#include "printing/printing_state.h"

namespace talven {

QStringList CorrectionItems() {
  QStringList items;
  for (int d = 20; d >= 10; --d) items << QStringLiteral("- 1/%1").arg(d);
  items << QStringLiteral("Delta = 0");
  for (int d = 20; d >= 10; --d) items << QStringLiteral("+ 1/%1").arg(d);
  return items;
}

// The position gives the divisor, which stays between 10 and 20 and so is never zero. With a
// dimension of 565, item 0 gives -(565 / 20) = -28 and item 22 gives 565 / 10 = 56.
int CorrectionDelta(int item, int pageDimension) {
  if (item >= 0 && item <= 10) return -(pageDimension / (20 - item));
  if (item >= 12 && item <= 22) return pageDimension / (32 - item);
  return 0;
}

QSize CalibrationTestSize(int formatCode, int dpi) {
  struct Entry {
    int dpi;
    QSize a4, a3;
  };
  static const Entry kSizes[] = {
      {72, {565, 812}, {800, 1100}},
      {100, {775, 1115}, {1110, 1572}},
      {200, {1584, 2268}, {2223, 3142}},
      {300, {2391, 3417}, {3333, 4718}},
  };
  for (const Entry& e : kSizes)
    if (e.dpi == dpi) {
      if (formatCode == 1) return e.a4;
      if (formatCode == 2) return e.a3;
    }
  return {};
}

void DrawTestPage(plat::Canvas& c) {
  auto text = [&c](int x, int y, const char* s) {
    c.brush().color = plat::clWhite;
    c.brush().style = plat::BrushStyle::Solid;
    c.pen().color = plat::clWhite;
    c.textOut(x, y, QString::fromUtf8(s));
  };
  auto line = [&c](int x1, int y1, int x2, int y2) {
    c.brush().color = plat::clBlack;
    c.pen().color = plat::clBlack;
    c.pen().width = 1;
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
  };
  c.pen().style = plat::PenStyle::Solid;
  c.pen().mode = plat::PenMode::Copy;
  text(20, 60, "Page de test de control de longueur de droite");
  text(150, 100, "10 cm");
  line(20, 120, 298, 120);
  text(150, 160, "15 cm");
  line(20, 180, 437, 180);
  text(220, 420, "15 cm à 45°");
  // The slanting line spans 297 by 293 pixels, about 417 long, the same as the level 15 cm line
  // from 20 to 437.
  line(47, 330, 344, 623);
}

bool PrintTestPage() {
  if (!BeginPrintJob()) return false;
  PrintPageSelected[1] = 1;
  PrintFormatCode = 1;
  PrintDpi = 72;
  PageWidth = TestPageWidth + PrintDeltaX;
  PageHeight = TestPageHeight + PrintDeltaY;
  // A correction can never make the page vanish: at least one pixel.
  plat::Canvas page(std::max(1, PageWidth), std::max(1, PageHeight));
  page.clear(plat::clWhite);
  DrawTestPage(page);
  plat::Printer& printer = plat::printer();
  printer.drawPage(page.toImage());
  return printer.endDoc();
}

}  // namespace talven
