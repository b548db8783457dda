// The print-format dialog over the preview of a 6,616 x 14,028 drawing (a
// figure of 400 long lines plus a filled block): the time to open the
// dialog, of one sheet-box click, and of "All" with no sheet checked.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <cstdio>
#include <vector>

#include "bench_util.h"
#include "printing/print_format_dialog.h"
#include "platform/canvas.h"
#include "printing/printing_state.h"
#include "printing/tiled_print.h"

using namespace talven;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  plat::Canvas drawing(6616, 14028);
  drawing.pen().width = 3;
  for (int i = 0; i < 400; ++i) {
    drawing.moveTo((i * 977) % 6616, (i * 3571) % 14028);
    drawing.lineTo((i * 2311) % 6616, (i * 1237) % 14028);
  }
  drawing.brush().color = plat::clBlue;
  drawing.fillRect(1000, 2000, 3000, 5000);

  CopyImageToPrint(drawing);

  std::unique_ptr<printing::TForm4> dialog;
  const double open = bench::medianMs(5, [&] { dialog.reset(); }, [&] { dialog = std::make_unique<printing::TForm4>(); });

  QCheckBox* box = dialog->sCheckBox[8];
  const double click = bench::medianMs(21, nullptr, [&] { box->click(); });

  const double all = bench::medianMs(
      11,
      [&] {
        for (int n = 1; n <= PrintSheetCount; ++n) dialog->sCheckBox[std::size_t(n)]->setChecked(false);
      },
      [&] { dialog->sSpeedButton5->click(); });

  std::printf("open the dialog:           %.2f ms (median)\n", open);
  std::printf("sheet-box click:           %.2f ms (median, target < 10)\n", click);
  std::printf("\"All\" from none checked:   %.2f ms (median, target < 100)\n", all);
  return 0;
}
