/*
 * Checks that applying a resolution item sets the code, the page size, the scale and a canvas of
 * four by four pages, all held in globals. It also covers items and codes without a row of their
 * own.
 */
#include "printing/resolution.h"

#include "printing_fixture.h"

namespace talven {
namespace {

using ResolutionTest = PrintStateTest;

TEST_F(ResolutionTest, EachItemGivesItsCodePageScaleAndAFourByFourCanvas) {
  struct Case {
    int item, code, pageW, pageH, ppcm, canvasW, canvasH;
  };
  const Case cases[] = {
      {0, 72, 595, 842, 28, 2380, 3368},
      {1, 120, 827, 1169, 38, 3308, 4676},
      {2, 200, 1654, 2338, 78, 6616, 9352},
      {3, 300, 2481, 3507, 117, 9924, 14028},
  };
  for (const Case& c : cases) {
    // Whatever was left before (a printed sheet size, another resolution).
    PageWidth = 1584;
    PageHeight = 2268;
    PrintDpi = 72;
    ApplyResolution(c.item);
    EXPECT_EQ(PrintDpi, c.code) << c.item;
    EXPECT_EQ(PageWidth, c.pageW) << c.item;
    EXPECT_EQ(PageHeight, c.pageH) << c.item;
    EXPECT_EQ(PixelsPerCm, c.ppcm) << c.item;
    EXPECT_EQ(CanvasWidth, c.canvasW) << c.item;
    EXPECT_EQ(CanvasHeight, c.canvasH) << c.item;
  }
}

TEST_F(ResolutionTest, ItemOneThenTwoEndsOnTheTwoHundredRow) {
  // The fixture starts with the 200 page, so item 1 is applied first to make the second call
  // change something.
  ApplyResolution(1);
  EXPECT_EQ(CanvasWidth, 3308);
  ApplyResolution(2);
  EXPECT_EQ(PageWidth, 1654);
  EXPECT_EQ(PageHeight, 2338);
  EXPECT_EQ(PixelsPerCm, 78);
  EXPECT_EQ(CanvasWidth, 6616);
  EXPECT_EQ(CanvasHeight, 9352);
}

TEST_F(ResolutionTest, AnItemWithoutCodeReappliesTheCurrentRowOrKeepsTheLeftPage) {
  PrintDpi = 300;
  // The item's code is 0, so the code 300 already in force selects the row, and the page grows
  // from 1654 to 2481.
  ApplyResolution(4);  // the empty fifth item
  EXPECT_EQ(PrintDpi, 300);
  EXPECT_EQ(PageWidth, 2481);
  EXPECT_EQ(CanvasHeight, 4 * 3507);

  // Code 100 (left by the print-format dialog) has no row: page and scale
  // stay, only the canvas follows the page.
  PrintDpi = 100;
  PageWidth = 775;
  PageHeight = 1115;
  PixelsPerCm = 78;
  ApplyResolution(-1);
  EXPECT_EQ(PrintDpi, 100);
  EXPECT_EQ(PageWidth, 775);
  EXPECT_EQ(PixelsPerCm, 78);
  // The canvas is still recomputed from the kept page: 4 * 775 = 3100 and 4 * 1115 = 4460.
  EXPECT_EQ(CanvasWidth, 3100);
  EXPECT_EQ(CanvasHeight, 4460);
}

TEST_F(ResolutionTest, CodesAndRows) {
  EXPECT_EQ(ResolutionCodeForItem(1), 120);
  EXPECT_EQ(ResolutionCodeForItem(4), 0);
  // A code without a row gives a null pointer, so callers must test it before reading the row.
  EXPECT_EQ(ResolutionRowForCode(100), nullptr);
  ASSERT_NE(ResolutionRowForCode(120), nullptr);
  EXPECT_EQ(ResolutionRowForCode(120)->pixelsPerCm, 38);
}

}  // namespace
}  // namespace talven
