/*
 * Drives print jobs into PDF files and checks the pages that come out, so no real printer is
 * needed. A job runs from beginDoc through drawPage and newPage to endDoc or abort, and the
 * resolution and file are set before it begins. The setup dialog is tested through a scripted
 * message service, which answers it in place of a user.
 */
#include "platform/printer.h"

#include <QDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/messages.h"
#include "testsupport/pdf_reader.h"

namespace {

// With an empty file name no job starts, and the calls that need one report failure instead of
// acting on a missing painter.
TEST(Printer, BeginFailsWithoutAPrinterOrFileAndOpensNothing) {
  plat::Printer printer;
  printer.setPdfOutput(QString());
  EXPECT_FALSE(printer.beginDoc());
  EXPECT_FALSE(printer.printing());
  EXPECT_EQ(printer.painter(), nullptr);
  EXPECT_FALSE(printer.newPage());
  EXPECT_FALSE(printer.endDoc());
}

TEST(Printer, PdfPagesAreA4WithTheDefaultMarginsAndCarryTheStretchedPicture) {
  if (!testsupport::havePdfTools()) GTEST_SKIP() << "poppler-utils missing";
  QTemporaryDir dir;
  const QString pdf = dir.filePath("out.pdf");
  plat::Printer printer;
  printer.setPdfOutput(pdf, 300);
  // A4 at 300 dpi less 10 pt on each side.
  EXPECT_NEAR(printer.pageWidth(), (595.0 - 20) / 72 * 300, 2);
  // For the height this is 822 / 72 * 300, or 3425 pixels, give or take two for rounding.
  EXPECT_NEAR(printer.pageHeight(), (842.0 - 20) / 72 * 300, 2);

  // Only 4 by 4 pixels: finding black near opposite corners of the page shows that drawPage
  // stretches the picture over the whole printable area.
  QImage black(4, 4, QImage::Format_RGB32);
  black.fill(Qt::black);
  ASSERT_TRUE(printer.beginDoc());
  EXPECT_TRUE(printer.printing());
  EXPECT_FALSE(printer.beginDoc());  // one job at a time
  printer.drawPage(black);
  ASSERT_TRUE(printer.newPage());
  QImage white(4, 4, QImage::Format_RGB32);
  white.fill(Qt::white);
  printer.drawPage(white);
  // The job has to be ended before the file is read back.
  ASSERT_TRUE(printer.endDoc());
  EXPECT_FALSE(printer.printing());

  EXPECT_EQ(testsupport::pdfPageCount(pdf), 2);
  const QSizeF size = testsupport::pdfPageSize(pdf);
  EXPECT_NEAR(size.width(), 595, 1);
  EXPECT_NEAR(size.height(), 842, 1);
  // Page 1 is black inside the 10 pt margins (42 px at 300 dpi), white outside.
  const QImage page = testsupport::rasterisePdfPage(pdf, 1, 300);
  ASSERT_FALSE(page.isNull());
  // Pixel 60 lies beyond the margin and pixel 20 within it; the loose grey limits allow for
  // smoothing by the rasteriser.
  EXPECT_LT(qGray(page.pixel(60, 60)), 40);
  EXPECT_LT(qGray(page.pixel(page.width() - 60, page.height() - 60)), 40);
  EXPECT_GT(qGray(page.pixel(20, 20)), 215);
  EXPECT_GT(qGray(page.pixel(page.width() - 20, page.height() - 20)), 215);
  const QImage page2 = testsupport::rasterisePdfPage(pdf, 2, 72);
  ASSERT_FALSE(page2.isNull());
  EXPECT_GT(qGray(page2.pixel(page2.width() / 2, page2.height() / 2)), 215);
}

// After an abort there is no job left for endDoc to finish, but the same object can take a new
// file and start again.
TEST(Printer, AbortEndsTheJobAndANewOneCanBegin) {
  QTemporaryDir dir;
  plat::Printer printer;
  printer.setPdfOutput(dir.filePath("a.pdf"), 72);
  ASSERT_TRUE(printer.beginDoc());
  printer.abort();
  EXPECT_FALSE(printer.printing());
  EXPECT_FALSE(printer.endDoc());
  printer.setPdfOutput(dir.filePath("b.pdf"), 72);
  ASSERT_TRUE(printer.beginDoc());
  EXPECT_TRUE(printer.endDoc());
}

TEST(Printer, SetupDialogRunsThroughTheMessageServiceOnTheProcessPrinter) {
  plat::ScriptedMessageService service;
  QPrinter* seen = nullptr;
  service.setModalHandler([&seen](QDialog& d) {
    // The handler receives a plain QDialog, so the cast also confirms that it is a print dialog;
    // otherwise seen stays null and the last check fails.
    if (auto* p = qobject_cast<QPrintDialog*>(&d)) seen = p->printer();
    return int(QDialog::Rejected);
  });
  EXPECT_EQ(plat::printer().runSetupDialog(), int(QDialog::Rejected));
  ASSERT_EQ(service.modalsRun().size(), 1u);
  EXPECT_EQ(service.modalsRun()[0], "PrinterSetupDialog1");
  // Same address, not just equal settings: what is chosen in the dialog must apply to the printer
  // the whole process uses.
  EXPECT_EQ(seen, &plat::printer().device());
}

}  // namespace
