/*
 * Cuts a picture of the drawing surface into sheets and prints the chosen ones, one per page.
 * PrintSheets works out the sheet size, lists the selected sheets, opens the job, then cuts and
 * sends them one by one through the shared PrintPageImage. Format, selection and corrections are
 * read from the print state, so they must be set before the run. Separate helpers make the
 * dialog's reduced preview and set the resolution and page size after it.
 */
#include "printing/tiled_print.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "canvas/figure_model.h"
#include "platform/canvas.h"
#include "platform/printer.h"
#include "printing/calibration.h"
#include "printing/print_job.h"
#include "printing/printing_state.h"

namespace talven {

QSize SheetSize(int formatCode, QSize a4, int deltaX, int deltaY) {
  // An A3 sheet is as wide as an A4 sheet is high, so the vertical correction lands on its width:
  // an A4 height of 2339 with deltaY 5 gives 2344 x 3307.
  if (formatCode == 2) return {a4.height() + deltaY, A3SheetHeight};
  return {a4.width() + deltaX, a4.height() + deltaY};
}

// For A4, `selected` is read up to index 16, so it needs 17 elements. With A3 sheets of 2339 x
// 3307, row 1, column 1 is entry 6 and starts at (2339, 3307).
std::vector<SheetToPrint> SheetsToPrint(int formatCode, QSize sheet, const int* selected) {
  std::vector<SheetToPrint> out;
  if (formatCode != 1 && formatCode != 2) return out;
  const int across = formatCode == 1 ? 4 : 3;
  const int down = across;
  for (int r = 0; r < down; ++r)
    for (int c = 0; c < across; ++c) {
      // A3 sheets take the entry of the A4 sheet at the same row and column.
      const int entry = 4 * r + c + 1;
      if (selected[entry] != 1) continue;
      out.push_back({entry, QRect(c * sheet.width(), r * sheet.height(), sheet.width(), sheet.height())});
    }
  return out;
}

QString SheetLabel(int entry) { return QStringLiteral("P%1").arg(entry); }

void CutSheet(const plat::Canvas& picture, const SheetToPrint& sheet, const QFont& font, QImage& into) {
  picture.readRegion(sheet.source, into);
  if (into.isNull()) return;
  QPainter p(&into);
  // Past the picture's right or bottom edge the sheet is blank paper.
  const QRect inside = sheet.source & QRect(0, 0, picture.width(), picture.height());
  // From picture coordinates to sheet coordinates, where the painting is done.
  const QRect local = inside.translated(-sheet.source.topLeft());
  const QRect all = into.rect();
  if (local != all) {
    if (local.isEmpty()) {
      p.fillRect(all, Qt::white);
    } else {
      // QRect's right and bottom are inclusive, hence the + 1: if the picture covers columns 0 to
      // 999, the white strip starts at 1000. This strip takes the full height, the next one only
      // the width under the picture.
      p.fillRect(QRect(QPoint(local.right() + 1, 0), all.bottomRight()), Qt::white);
      p.fillRect(QRect(QPoint(0, local.bottom() + 1), QPoint(local.right(), all.bottom())), Qt::white);
    }
  }
  // The label, opaque, with its top-left corner at the sheet's centre.
  QFont f = font;
  f.setStyleStrategy(QFont::NoAntialias);
  const QString text = SheetLabel(sheet.entry);
  const QFontMetrics fm(f, &into);
  const QPoint at(into.width() / 2, into.height() / 2);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.fillRect(QRect(at, QSize(fm.horizontalAdvance(text), fm.height())), Qt::white);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(at + QPoint(0, fm.ascent()), text);
}

SheetPrintResult PrintSheets(const plat::Canvas& picture, QSize a4) {
  const QSize sheet = SheetSize(PrintFormatCode, a4, PrintDeltaX, PrintDeltaY);
  // Set before the checks below, so these hold the corrected A4 size even for an A3 run or one
  // that prints nothing.
  PageWidth = a4.width() + PrintDeltaX;
  PageHeight = a4.height() + PrintDeltaY;
  QFont& font = GetTextAttributes();
  font.setPointSize(SheetLabelPointSize);
  const std::vector<SheetToPrint> sheets = SheetsToPrint(PrintFormatCode, sheet, PrintPageSelected);
  // A calibration can never make a sheet vanish.
  if (sheets.empty() || sheet.width() <= 0 || sheet.height() <= 0) return SheetPrintResult::NothingToPrint;
  if (!BeginPrintJob()) return SheetPrintResult::Failed;
  plat::Printer& printer = plat::printer();
  bool first = true;
  for (const SheetToPrint& s : sheets) {
    CutSheet(picture, s, font, PrintPageImage);
    // newPage is called only between sheets: three sheets make two calls.
    if (!first && !printer.newPage()) {
      printer.abort();
      ReportPrintFailure();
      return SheetPrintResult::Failed;
    }
    first = false;
    printer.drawPage(PrintPageImage);
  }
  if (!printer.endDoc()) {
    ReportPrintFailure();
    return SheetPrintResult::Failed;
  }
  return SheetPrintResult::Printed;
}

// ---- Print preparation ------------------------------------------------------

QImage ReducedPicture(const plat::Canvas& src, QSize size) {
  QImage out(size, QImage::Format_RGB32);
  out.fill(plat::toQColor(src.background()));
  if (src.width() <= 0 || src.height() <= 0 || !src.isAllocated()) return out;
  std::vector<int> sx(std::size_t(size.width()));
  // Samples at the centre of each preview pixel, which keeps the index below the source width:
  // from 6616 to 332 columns, x = 0 reads column 9 and x = 331 reads 6606.
  for (int x = 0; x < size.width(); ++x) sx[std::size_t(x)] = int((x + 0.5) * src.width() / size.width());
  for (int y = 0; y < size.height(); ++y) {
    const int syy = int((y + 0.5) * src.height() / size.height());
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < size.width(); ++x) line[x] = plat::toRgb32(src.pixel(sx[std::size_t(x)], syy));
  }
  return out;
}

void CopyImageToPrint(const plat::Canvas& picture) {
  PrintCanvasImage = ReducedPicture(picture, QSize(PrintPreviewWidth, PrintPreviewHeight));
}

void ApplyPrintResolution() {
  PrintDpi = 120;
  const QSize page = CalibrationTestSize(PrintFormatCode, 200);
  if (page.isEmpty()) return;
  PageWidth = page.width();
  PageHeight = page.height();
}

QString PrintFormatStatusText() {
  return QStringLiteral("Format impression : %1 DPI  |  X: %2 p  /  Y: %3 p  |  (L=84cm / H=120cm)")
      .arg(PrintDpi)
      .arg(CanvasWidth)
      .arg(CanvasHeight);
}

}  // namespace talven
