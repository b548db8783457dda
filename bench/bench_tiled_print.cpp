// Tiled printing at full scale. First the print run's sheets alone: the
// 6,616 x 9,352 surface (84 x 120 cm at 200 dots per inch), every pixel
// drawn, printed as its 16 A4 sheets to a 300-dpi PDF: the time and the peak
// memory of the process (the surface alone holds 236 MiB). Then the window:
// a second print of the cutting-plan view ("Impression") and what it adds to
// the resident memory, the peak mark reset before it through the kernel
// (/proc/self/clear_refs).
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "bench_home.h"
#include "bench_util.h"
#include "canvas/figure_model.h"
#include "main/form1.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/printer.h"
#include "platform/widgets.h"
#include "printing/printing_state.h"
#include "printing/tiled_print.h"

using namespace talven;

namespace {

// A value of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when unknown.
long statusKb(const char* key) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray prefix = QByteArray(key) + ':';
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
  return -1;
}

// Resets the peak resident mark (VmHWM) to the current resident size.
bool resetPeak() {
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// Every pixel of the surface drawn: sixteen sheet-sized blocks of colour
// crossed by lines.
void drawSurface(plat::Canvas& c) {
  for (int n = 0; n < 16; ++n) {
    c.brush().color = plat::rgb(40 + 13 * n, 250 - 11 * n, (n * 53) % 256);
    c.fillRect((n % 4) * 1654, (n / 4) * 2338, (n % 4 + 1) * 1654, (n / 4 + 1) * 2338 + 1);
  }
  c.brush().color = plat::clWhite;
  c.fillRect(0, 9352 - 4, 6616, 9352);
  c.pen().width = 3;
  for (int i = 0; i < 400; ++i) {
    c.moveTo((i * 977) % 6616, (i * 3571) % 9352);
    c.lineTo((i * 2311) % 6616, (i * 1237) % 9352);
  }
}

}  // namespace

int main(int argc, char** argv) {
  bench::OffscreenHome home;
  QApplication app(argc, argv);
  plat::ScriptedMessageService messages;
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("sheets.pdf"));

  // ---- The run's sheets ---------------------------------------------------------
  {
    plat::Canvas surface(6616, 9352);
    surface.clear(plat::clWhite);
    drawSurface(surface);
    const long surfaceKb = statusKb("VmRSS");
    plat::printer().setPdfOutput(pdf, 300);
    PrintFormatCode = 1;
    for (int& flag : PrintPageSelected) flag = 1;
    const auto start = bench::Clock::now();
    const SheetPrintResult r = PrintSheets(surface, PlanSheetSize);
    const double ms = bench::msSince(start);
    std::printf("16 A4 sheets of 6,616 x 9,352 to a 300-dpi PDF: %s in %.0f ms (target < 2000)\n",
                r == SheetPrintResult::Printed ? "printed" : "NOT printed", ms);
    std::printf("  resident with the surface drawn: %.0f MB; peak of the process: %.0f MB (target < 1024)\n",
                surfaceKb / 1024.0, bench::peakRssKb() / 1024.0);
    std::printf("  PDF: %.1f MB\n", QFileInfo(pdf).size() / 1048576.0);
  }
  PrintPageImage = QImage();

  // ---- A second cutting-plan print in the window ----------------------------------
  auto form = std::make_unique<TForm1>();
  plat::Canvas& plan = form->Image3->canvas();
  plan.clear(plat::clWhite);
  drawSurface(plan);
  QFile::remove(pdf);
  plat::printer().setPdfOutput(pdf, 300);
  form->sSpeedButton60Click();
  QFile::remove(pdf);
  const bool reset = resetPeak();
  const long before = statusKb("VmRSS");
  const auto start = bench::Clock::now();
  form->sSpeedButton60Click();
  const double ms = bench::msSince(start);
  const long peak = statusKb("VmHWM");
  std::printf("second cutting-plan print in the window (16 sheets): %.0f ms\n", ms);
  if (reset && before > 0 && peak > 0)
    std::printf("  resident before %.0f MB, peak during %.0f MB: +%.0f MB (target < 150)\n", before / 1024.0,
                peak / 1024.0, (peak - before) / 1024.0);
  else
    std::printf("  the peak mark could not be reset (no /proc/self/clear_refs)\n");
  plat::printer().setPdfOutput(QString());
  form.reset();
  return 0;
}
