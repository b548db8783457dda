/*
 * Checks the correction fractions, the test page sizes and the drawn lines by direct calls, then
 * prints the test page to PDF files and measures it on a raster. PrintTestPage reads its deltas
 * and writes its page size, resolution and sheet flag through the print globals, so a test sets
 * them before the call and looks at them afterwards. Tests that read a PDF back skip themselves
 * without the poppler tools.
 */
#include "texts/texts_state.h"
#include "printing/calibration.h"

#include <QTemporaryDir>

#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/printer.h"
#include "printing_fixture.h"
#include "testsupport/pdf_reader.h"

namespace talven {
namespace {

using CalibrationTest = PrintStateTest;

TEST_F(CalibrationTest, CorrectionItemsAndTheirSignedFractions) {
  const QStringList items = CorrectionItems();
  ASSERT_EQ(items.size(), CorrectionItemCount);
  EXPECT_EQ(items[0], "- 1/20");
  EXPECT_EQ(items[10], "- 1/10");
  EXPECT_EQ(items[11], "Delta = 0");
  EXPECT_EQ(items[12], "+ 1/20");
  EXPECT_EQ(items[22], "+ 1/10");
  struct Case {
    int item, page, delta;
  };
  // The divisor is 20 for item 0 and 10 for item 10, and again 20 for item 12 and 10 for item 22.
  // The quotient loses its fraction towards zero: 812 / 20 = 40.6 gives -40, and 565 / 10 = 56.5
  // gives 56. Items outside 0 to 22 give 0, like item 11.
  const Case cases[] = {{0, 565, -28}, {22, 565, 56}, {0, 812, -40}, {22, 812, 81}, {11, 812, 0},
                        {0, 800, -40}, {0, 1100, -55}, {10, 565, -56}, {12, 565, 28}, {5, 100, -6},
                        {-1, 565, 0}, {23, 565, 0}};
  for (const Case& c : cases) EXPECT_EQ(CorrectionDelta(c.item, c.page), c.delta) << c.item << " " << c.page;
}

TEST_F(CalibrationTest, TestSizesPerFormatAndResolution) {
  EXPECT_EQ(CalibrationTestSize(1, 72), QSize(565, 812));
  EXPECT_EQ(CalibrationTestSize(2, 72), QSize(800, 1100));
  EXPECT_EQ(CalibrationTestSize(1, 100), QSize(775, 1115));
  EXPECT_EQ(CalibrationTestSize(2, 200), QSize(2223, 3142));
  EXPECT_EQ(CalibrationTestSize(1, 300), QSize(2391, 3417));
  // A format or a resolution that has no size yields an empty QSize, which a caller can test for.
  EXPECT_TRUE(CalibrationTestSize(3, 72).isEmpty());
  EXPECT_TRUE(CalibrationTestSize(1, 120).isEmpty());
}

TEST_F(CalibrationTest, TestPageDrawsItsThreeLines) {
  plat::Canvas page(TestPageWidth, TestPageHeight);
  page.clear(plat::clWhite);
  DrawTestPage(page);
  // 10 cm: x 20 to 297 on y 120; 15 cm: x 20 to 436 on y 180; the slant.
  EXPECT_EQ(page.pixel(20, 120), plat::clBlack);
  EXPECT_EQ(page.pixel(297, 120), plat::clBlack);
  // The end pixels 297 and 436 belong to their lines, and the next pixel must still be white.
  EXPECT_EQ(page.pixel(298, 120), plat::clWhite);
  EXPECT_EQ(page.pixel(436, 180), plat::clBlack);
  EXPECT_EQ(page.pixel(437, 180), plat::clWhite);
  EXPECT_EQ(page.pixel(47, 330), plat::clBlack);
  EXPECT_EQ(page.pixel(19, 120), plat::clWhite);
}

// Horizontal dark runs longer than `minRun` pixels, from the top: their
// lengths in pixels.
std::vector<int> longHorizontalRuns(const QImage& img, int minRun) {
  // Adjacent rows with a long run count as one line, whatever its thickness. The longest run of
  // these rows is stored at the first row below them that has none.
  std::vector<int> runs;
  bool inLine = false;
  int best = 0;
  for (int y = 0; y < img.height(); ++y) {
    int longest = 0, run = 0;
    for (int x = 0; x < img.width(); ++x) {
      // A light pixel resets the run, so gaps are not bridged and text does not add up to a long
      // run.
      run = qGray(img.pixel(x, y)) < 128 ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    if (longest > minRun) {
      inLine = true;
      best = std::max(best, longest);
    } else if (inLine) {
      runs.push_back(best);
      inLine = false;
      best = 0;
    }
  }
  return runs;
}

// Prints the test page to a PDF in a temporary directory that lives as long as the fixture.
class TestPagePrint : public CalibrationTest {
 protected:
  QString printTo(const QString& name) {
    const QString pdf = dir_.filePath(name);
    plat::printer().setPdfOutput(pdf, 300);
    EXPECT_TRUE(PrintTestPage());
    return pdf;
  }
  void TearDown() override {
    // The printer outlives the test, so its output path is cleared before the directory is
    // removed.
    plat::printer().setPdfOutput(QString());
    CalibrationTest::TearDown();
  }
  QTemporaryDir dir_;
};

TEST_F(TestPagePrint, TenCentimetreLineMeasuresTenCentimetresOnAnA4PdfPage) {
  if (!testsupport::havePdfTools()) GTEST_SKIP() << "poppler-utils missing";
  // Cleared first, so that the 1 expected below can only come from the print.
  PrintPageSelected[1] = 0;
  const QString pdf = printTo("test.pdf");
  EXPECT_EQ(testsupport::pdfPageCount(pdf), 1);
  const QSizeF size = testsupport::pdfPageSize(pdf);
  EXPECT_NEAR(size.width(), 595, 1);
  EXPECT_NEAR(size.height(), 842, 1);
  // The state of the test page.
  EXPECT_EQ(PrintPageSelected[1], 1);
  EXPECT_EQ(PrintFormatCode, 1);
  EXPECT_EQ(PrintDpi, 72);
  EXPECT_EQ(PageWidth, 565);
  EXPECT_EQ(PageHeight, 812);

  const QImage page = testsupport::rasterisePdfPage(pdf, 1, 300);
  ASSERT_FALSE(page.isNull());
  // 600 pixels at 300 dpi are 50.8 mm, well below the 100 mm line of about 1181 pixels. Runs come
  // from the top down, so the 10 cm line is the first.
  const std::vector<int> runs = longHorizontalRuns(page, 600);
  ASSERT_EQ(runs.size(), 2u);
  const double mm10 = runs[0] * 25.4 / 300;
  const double mm15 = runs[1] * 25.4 / 300;
  RecordProperty("line10mm", QString::number(mm10, 'f', 2).toStdString());
  RecordProperty("line15mm", QString::number(mm15, 'f', 2).toStdString());
  EXPECT_NEAR(mm10, 100.0, 0.5);
  EXPECT_NEAR(mm15, 150.0, 0.75);
}

TEST_F(TestPagePrint, CorrectionsChangeThePageSizeAndThePrintedLength) {
  if (!testsupport::havePdfTools()) GTEST_SKIP() << "poppler-utils missing";
  PrintDeltaX = CorrectionDelta(22, TestPageWidth);  // "+ 1/10": everything prints smaller
  PrintDeltaY = CorrectionDelta(0, TestPageHeight);
  const QString pdf = printTo("delta.pdf");
  // The paper keeps its size while the page grid grows to 621 units, so the 100 mm line shrinks to
  // 100 * 565 / 621 = 90.98 mm.
  EXPECT_EQ(PageWidth, 565 + 56);
  EXPECT_EQ(PageHeight, 812 - 40);
  const QImage page = testsupport::rasterisePdfPage(pdf, 1, 300);
  const std::vector<int> runs = longHorizontalRuns(page, 600);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_NEAR(runs[0] * 25.4 / 300, 100.0 * 565 / 621, 0.5);
}

TEST_F(TestPagePrint, TheTextsStayFrenchInEveryLanguage) {
  if (!testsupport::havePdfTools()) GTEST_SKIP() << "poppler-utils missing";
  const QString fr = printTo("fr.pdf");
  LanguageIndex = 1;
  const QString en = printTo("en.pdf");
  const QImage a = testsupport::rasterisePdfPage(fr, 1, 300);
  const QImage b = testsupport::rasterisePdfPage(en, 1, 300);
  // Two null images compare equal, so the comparison below needs at least one that was really
  // read.
  ASSERT_FALSE(a.isNull());
  EXPECT_EQ(a, b);
}

TEST_F(CalibrationTest, AJobThatCannotBeginIsReportedAndChangesNothing) {
  for (int language : {0, 1, 3}) {
    plat::printer().setPdfOutput(QString());
    plat::ScriptedMessageService service;
    LanguageIndex = language;
    PrintPageSelected[1] = 0;
    // Format, resolution and width differ from the 1, 72 and 565 of a successful test page, so a
    // partial change would show.
    PrintFormatCode = 2;
    PrintDpi = 200;
    PageWidth = 2223;
    EXPECT_FALSE(PrintTestPage());
    ASSERT_EQ(service.shown().size(), 1u);
    EXPECT_EQ(service.shown()[0].text,
              language == 0 ? QString::fromUtf8("Impression impossible : choisissez une imprimante ou un fichier PDF "
                                                "(« Sélection d'une imprimante »).")
                            : QString::fromUtf8("Cannot print: choose a printer or a PDF file "
                                                "(“Sélection d'une imprimante”)."));
    EXPECT_EQ(PrintPageSelected[1], 0);
    EXPECT_EQ(PrintFormatCode, 2);
    EXPECT_EQ(PrintDpi, 200);
    EXPECT_EQ(PageWidth, 2223);
    EXPECT_FALSE(plat::printer().printing());
  }
}

}  // namespace
}  // namespace talven
