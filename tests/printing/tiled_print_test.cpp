// Tiled printing at full scale: the sheets of a run, their cut from the
// picture, the label, and the job on a PDF file read back with poppler.
#include "printing/tiled_print.h"

#include <QFile>
#include <QTemporaryDir>

#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/printer.h"
#include "platform/records.h"
#include "printing/printing_state.h"
#include "printing_fixture.h"
#include "testsupport/pdf_reader.h"

namespace talven {
namespace {

using TiledPrintTest = PrintStateTest;

std::vector<int> Entries(const std::vector<SheetToPrint>& sheets) {
  std::vector<int> out;
  for (const SheetToPrint& s : sheets) out.push_back(s.entry);
  return out;
}

TEST_F(TiledPrintTest, SheetSizesFollowTheFormatAndTheDeltas) {
  struct Case {
    int format;
    QSize a4;
    int dx, dy;
    QSize sheet;
  };
  // In A4 each delta is added to its own side: 1654 - 82 = 1572 and 2339 + 40 = 2379. In A3 the
  // width is the A4 height plus the y delta, 2339 - 20 = 2319; the height stays 3307 and the x
  // delta has no effect.
  const Case cases[] = {
      {1, PlanSheetSize, 0, 0, {1654, 2339}},    {1, DrawingSheetSize, 0, 0, {1652, 2316}},
      {1, PlanSheetSize, -82, 40, {1572, 2379}}, {2, PlanSheetSize, 0, 0, {2339, 3307}},
      {2, PlanSheetSize, 77, 0, {2339, 3307}},   {2, PlanSheetSize, 0, -20, {2319, 3307}},
      {2, DrawingSheetSize, 0, 0, {2316, 3307}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SheetSize(c.format, c.a4, c.dx, c.dy), c.sheet) << c.format << " " << c.dx << " " << c.dy;
}

TEST_F(TiledPrintTest, SheetsAreChosenRowByRowAndA3UsesNineEntries) {
  EXPECT_EQ(Entries(SheetsToPrint(1, {1654, 2339}, PrintPageSelected)),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
  const std::vector<SheetToPrint> a3 = SheetsToPrint(2, {2339, 3307}, PrintPageSelected);
  // A3 takes three columns and three rows, but the entries keep the numbering of four per row, so
  // 4, 8, 12 and 13 to 16 have no sheet.
  EXPECT_EQ(Entries(a3), (std::vector<int>{1, 2, 3, 5, 6, 7, 9, 10, 11}));
  // Entry 5 is the first column of the second row, and entry 11 the third column of the third row:
  // 2 * 2339 = 4678 and 2 * 3307 = 6614.
  EXPECT_EQ(a3[3].source, QRect(0, 3307, 2339, 3307));
  EXPECT_EQ(a3[8].source, QRect(4678, 6614, 2339, 3307));

  std::fill(std::begin(PrintPageSelected), std::end(PrintPageSelected), 0);
  PrintPageSelected[2] = 1;
  PrintPageSelected[4] = 1;   // no A3 sheet
  PrintPageSelected[16] = 2;  // only exactly 1 prints
  const std::vector<SheetToPrint> a4 = SheetsToPrint(1, {1572, 2339}, PrintPageSelected);
  ASSERT_EQ(Entries(a4), (std::vector<int>{2, 4}));
  // The origin follows the corrected width, so the second column starts at 1572 and not at 1654.
  EXPECT_EQ(a4[0].source, QRect(1572, 0, 1572, 2339));
  EXPECT_EQ(Entries(SheetsToPrint(2, {2339, 3307}, PrintPageSelected)), (std::vector<int>{2}));
  // Formats other than 1 and 2 give no sheets, even where flags are set.
  EXPECT_TRUE(SheetsToPrint(3, {1654, 2339}, PrintPageSelected).empty());
  EXPECT_TRUE(SheetsToPrint(0, {1654, 2339}, PrintPageSelected).empty());
}

TEST_F(TiledPrintTest, ASheetIsCutUnscaledWithItsLabelAtTheCentreAndWhitePastThePicture) {
  plat::Canvas picture(6616, 9352);
  picture.clear(plat::clWhite);
  picture.brush().color = plat::clRed;
  // The right and bottom edges are exclusive, so the red area covers x 1654 to 3307 and y 0 to
  // 2338. Red in both far corners of the cut then proves that it is neither shifted nor scaled.
  picture.fillRect(1654, 0, 3308, 2339);  // exactly sheet P2
  picture.brush().color = plat::clBlue;
  picture.fillRect(6000, 9000, 6616, 9352);
  QFont font = GetTextAttributes();
  font.setPointSize(SheetLabelPointSize);

  QImage sheet;
  CutSheet(picture, {2, QRect(1654, 0, 1654, 2339)}, font, sheet);
  ASSERT_EQ(sheet.size(), QSize(1654, 2339));
  EXPECT_EQ(sheet.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(sheet.pixel(1653, 2338), qRgb(255, 0, 0));
  // The label: a white box from (827, 1169) with black writing in it.
  EXPECT_EQ(sheet.pixel(827, 1169), qRgb(255, 255, 255));
  // The label's corner is half the sheet size rounded down, 1654 / 2 = 827 and 2339 / 2 = 1169.
  // One pixel up and left must still show the picture.
  EXPECT_EQ(sheet.pixel(826, 1168), qRgb(255, 0, 0));
  // Counts pure black pixels near the label's corner instead of comparing shapes, so the check
  // does not depend on the font in use.
  int black = 0;
  for (int y = 1169; y < 1169 + 40; ++y)
    for (int x = 827; x < 827 + 40; ++x) black += sheet.pixel(x, y) == qRgb(0, 0, 0);
  EXPECT_GT(black, 20);

  // The right A3 column reaches past the picture's width (6,616): white there.
  const uchar* storage = sheet.constBits();
  // Sheet coordinates are picture coordinates minus the origin of the cut. The last picture pixel
  // (6615, 9351) lands on (1937, 2737), and what lies beyond it on the sheet must be white.
  CutSheet(picture, {11, QRect(4678, 6614, 2339, 3307)}, font, sheet);
  ASSERT_EQ(sheet.size(), QSize(2339, 3307));
  EXPECT_EQ(sheet.pixel(6000 - 4678, 9000 - 6614), qRgb(0, 0, 255));
  EXPECT_EQ(sheet.pixel(6615 - 4678, 9351 - 6614), qRgb(0, 0, 255));
  EXPECT_EQ(sheet.pixel(6616 - 4678, 9351 - 6614), qRgb(255, 255, 255)) << "past the right edge";
  EXPECT_EQ(sheet.pixel(6615 - 4678, 9352 - 6614), qRgb(255, 255, 255)) << "past the bottom";
  EXPECT_EQ(sheet.pixel(2338, 3306), qRgb(255, 255, 255));
  // Sheets of one size share one picture.
  const uchar* again = sheet.constBits();
  // A cut of the same size must reuse the pixel buffer, so a long run does not allocate a new
  // image for each sheet.
  CutSheet(picture, {10, QRect(2339, 6614, 2339, 3307)}, font, sheet);
  EXPECT_EQ(sheet.constBits(), again);
  (void)storage;
}

// ---- Jobs on a PDF file ------------------------------------------------------------

class SheetPrintTest : public TiledPrintTest {
 protected:
  void SetUp() override {
    // The base sets the print globals first; the PDF output belongs to the printer and is set on
    // top of them.
    TiledPrintTest::SetUp();
    pdf_ = dir_.filePath(QStringLiteral("sheets.pdf"));
    plat::printer().setPdfOutput(pdf_, 75);
  }
  void TearDown() override {
    // The fault hook and the output path are not among the globals the base restores, so they are
    // cleared here, or the next test would inherit them.
    plat::setWriteFaultHook(nullptr);
    plat::printer().setPdfOutput(QString());
    TiledPrintTest::TearDown();
  }
  void selectOnly(std::initializer_list<int> entries) {
    // Clears every flag before setting the listed ones; the entries count from 1.
    std::fill(std::begin(PrintPageSelected), std::end(PrintPageSelected), 0);
    for (int e : entries) PrintPageSelected[e] = 1;
  }
  // The colour at the middle of a page's left quarter, as poppler prints it
  // (grey levels).
  int greyAt(int page, double fx, double fy) {
    const QImage img = testsupport::rasterisePdfPage(pdf_, page, 30);
    if (img.isNull()) return -1;
    // fx and fy are fractions of the page, so callers need not know the raster size. Points left
    // of or above the middle avoid the label, which starts at the centre.
    return qGray(img.pixel(int(img.width() * fx), int(img.height() * fy)));
  }
  QTemporaryDir dir_;
  QString pdf_;
  // Collects the messages of the whole test, so their number can be checked after several prints.
  plat::ScriptedMessageService messages_;
};

// Sixteen sheet areas, each its own grey.
plat::Canvas SixteenGreys(int sheetW, int sheetH) {
  plat::Canvas picture(6616, 9352);
  picture.clear(plat::clWhite);
  for (int n = 0; n < 16; ++n) {
    // The greys run from 10 to 235 in steps of 15, so a tolerance of 3 cannot confuse two sheets
    // or take one for the white background.
    const int g = 10 + n * 15;
    picture.brush().color = plat::rgb(std::uint8_t(g), std::uint8_t(g), std::uint8_t(g));
    const int c = n % 4, r = n / 4;
    picture.fillRect(c * sheetW, r * sheetH, (c + 1) * sheetW, (r + 1) * sheetH);
  }
  return picture;
}

TEST_F(SheetPrintTest, EverySelectedSheetIsOnePageInOrder) {
  if (!testsupport::havePdfTools()) GTEST_SKIP() << "poppler-utils missing";
  const plat::Canvas picture = SixteenGreys(1654, 2339);
  EXPECT_EQ(PrintSheets(picture, PlanSheetSize), SheetPrintResult::Printed);
  ASSERT_EQ(testsupport::pdfPageCount(pdf_), 16);
  // Page 1 should be grey 10 and page 16 grey 235, so a sheet out of order or printed twice shows
  // up.
  for (int page = 1; page <= 16; ++page) EXPECT_NEAR(greyAt(page, 0.25, 0.25), 10 + (page - 1) * 15, 3) << page;
  EXPECT_EQ(PageWidth, 1654);
  // The page size becomes the size of the sheet, hence 2339 and not the fixture's 2338.
  EXPECT_EQ(PageHeight, 2339);
  // Printing leaves the label's font size in the shared text attributes.
  EXPECT_EQ(GetTextAttributes().pointSize(), SheetLabelPointSize);
  EXPECT_TRUE(messages_.shown().empty());
}

TEST_F(SheetPrintTest, TheCalibrationDeltasMoveTheGrid) {
  if (!testsupport::havePdfTools()) GTEST_SKIP() << "poppler-utils missing";
  PrintDeltaX = -82;
  selectOnly({2});
  // The picture is laid out on the corrected grid, 1654 - 82 = 1572 wide, so sheet P2 is evenly
  // grey 25 only if the cut uses the same width.
  const plat::Canvas picture = SixteenGreys(1572, 2339);
  EXPECT_EQ(PrintSheets(picture, PlanSheetSize), SheetPrintResult::Printed);
  ASSERT_EQ(testsupport::pdfPageCount(pdf_), 1);
  EXPECT_NEAR(greyAt(1, 0.02, 0.25), 25, 3) << "sheet P2 starts at x 1,572";
  // A cut still starting at 1654 would reach x 1654 + 0.98 * 1572 = 3194 here, past the end of P2
  // at 3144, and show the 40 of P3.
  EXPECT_NEAR(greyAt(1, 0.98, 0.25), 25, 3);
  EXPECT_EQ(PageWidth, 1572);
  EXPECT_EQ(PrintPageImage.size(), QSize(1572, 2339));
}

TEST_F(SheetPrintTest, A3SheetsAreThreeByThree) {
  if (!testsupport::havePdfTools()) GTEST_SKIP() << "poppler-utils missing";
  PrintFormatCode = 2;
  // Entries 4 and 16 have no A3 sheet, so only two pages come out. They follow the entry order, P5
  // before P11, whatever the order of this list.
  selectOnly({5, 11, 4, 16});
  plat::Canvas picture(6616, 9352);
  picture.clear(plat::clWhite);
  picture.brush().color = plat::clBlack;
  picture.fillRect(0, 3307, 2339, 6614);     // all of P5
  picture.fillRect(4678, 6614, 6616, 9352);  // what the picture holds of P11
  EXPECT_EQ(PrintSheets(picture, PlanSheetSize), SheetPrintResult::Printed);
  ASSERT_EQ(testsupport::pdfPageCount(pdf_), 2);
  EXPECT_LT(greyAt(1, 0.98, 0.98), 20);
  // The picture covers 1938 of the 2339 columns of P11 and 2738 of its 3307 rows, about 0.83 each
  // way. So 0.4 falls inside it and 0.9 outside.
  EXPECT_LT(greyAt(2, 0.4, 0.4), 20);
  EXPECT_GT(greyAt(2, 0.9, 0.4), 240) << "past x 6,616 the sheet is white";
  EXPECT_GT(greyAt(2, 0.4, 0.9), 240) << "past y 9,352 the sheet is white";
  // The last sheet stays in the sheet picture, with its label.
  ASSERT_EQ(PrintPageImage.size(), QSize(2339, 3307));
  EXPECT_EQ(PrintPageImage.pixel(1169, 1653), qRgb(255, 255, 255));
  EXPECT_EQ(PrintPageImage.pixel(100, 100), qRgb(0, 0, 0));
  // The page size keeps the A4 sheet even after an A3 print; only the sheet picture has the A3
  // size.
  EXPECT_EQ(PageWidth, 1654);
  EXPECT_EQ(PageHeight, 2339);
}

TEST_F(SheetPrintTest, NoSheetOpensNoJob) {
  for (int format : {1, 2, 3}) {
    PrintFormatCode = format;
    // Each format is empty for its own reason: no flag is set in A4, the flags set in A3 belong to
    // entries without an A3 sheet, and format 3 has no sheets even with 1 and 2 selected.
    selectOnly(format == 2 ? std::initializer_list<int>{4, 8, 12} : std::initializer_list<int>{});
    if (format == 3) selectOnly({1, 2});
    const plat::Canvas picture(6616, 9352);
    EXPECT_EQ(PrintSheets(picture, DrawingSheetSize), SheetPrintResult::NothingToPrint) << format;
    EXPECT_FALSE(QFile::exists(pdf_)) << format;
    EXPECT_FALSE(plat::printer().printing());
    // The page size is updated although no job was opened, here to the 1652 by 2316 of the drawing
    // sheet.
    EXPECT_EQ(PageWidth, 1652);
    EXPECT_EQ(PageHeight, 2316);
  }
  EXPECT_TRUE(messages_.shown().empty());
}

TEST_F(SheetPrintTest, AJobThatCannotBeginOrAPageRefusedIsReportedAndDropped) {
  const plat::Canvas picture = SixteenGreys(1654, 2339);
  // Without an output the job fails before its first page. The second failure below comes through
  // the fault hook instead, and the user must get the same text for both.
  plat::printer().setPdfOutput(QString());
  EXPECT_EQ(PrintSheets(picture, PlanSheetSize), SheetPrintResult::Failed);
  ASSERT_EQ(messages_.shown().size(), 1u);
  EXPECT_TRUE(messages_.shown()[0].text.startsWith("Impression impossible"));

  plat::printer().setPdfOutput(pdf_, 75);
  selectOnly({1, 2, 3});
  plat::setWriteFaultHook([](const QString&, std::size_t pages) { return pages < 2; });
  EXPECT_EQ(PrintSheets(picture, PlanSheetSize), SheetPrintResult::Failed);
  EXPECT_FALSE(plat::printer().printing()) << "the job is dropped";
  EXPECT_FALSE(QFile::exists(pdf_)) << "a dropped job leaves no print behind";
  ASSERT_EQ(messages_.shown().size(), 2u);
  EXPECT_EQ(messages_.shown()[1].text, messages_.shown()[0].text);

  // The printer takes the next job as usual.
  plat::setWriteFaultHook(nullptr);
  // The selection of three sheets survives the failed job, so the same call now prints three
  // pages.
  EXPECT_EQ(PrintSheets(picture, PlanSheetSize), SheetPrintResult::Printed);
  if (testsupport::havePdfTools()) {
    EXPECT_EQ(testsupport::pdfPageCount(pdf_), 3);
  }
}

TEST_F(TiledPrintTest, ThePreparationLeavesTheDialogsResolutionPageAndStatus) {
  struct Case {
    int format;
    QSize page;
  };
  // Format 7 has no page size of its own, so the 11 by 22 set below stays, while the resolution
  // still becomes 120.
  for (const Case& c : {Case{1, {1584, 2268}}, Case{2, {2223, 3142}}, Case{7, {11, 22}}}) {
    PrintFormatCode = c.format;
    PrintDpi = 200;
    PageWidth = 11;
    PageHeight = 22;
    ApplyPrintResolution();
    EXPECT_EQ(PrintDpi, 120);
    EXPECT_EQ(QSize(PageWidth, PageHeight), c.page) << c.format;
  }
  // The status text takes its pixel counts from the canvas globals, and PrintDpi is 120 from the
  // loop above.
  CanvasWidth = 6616;
  CanvasHeight = 14028;
  EXPECT_EQ(PrintFormatStatusText(),
            "Format impression : 120 DPI  |  X: 6616 p  /  Y: 14028 p  |  (L=84cm / H=120cm)");
}

TEST_F(TiledPrintTest, OnlyThePreviewsCopyOfTheImageIsKept) {
  plat::Canvas drawing(661, 1402);
  drawing.clear(plat::clWhite);
  drawing.brush().color = plat::clRed;
  // Red fills about half of each side, so after scaling to 332 by 460 it ends near (166, 230),
  // between the two points checked.
  drawing.fillRect(0, 0, 331, 701);
  CopyImageToPrint(drawing);
  ASSERT_EQ(PrintCanvasImage.size(), QSize(332, 460));
  EXPECT_EQ(PrintCanvasImage.pixel(10, 10), qRgb(255, 0, 0));
  EXPECT_EQ(PrintCanvasImage.pixel(300, 400), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace talven
