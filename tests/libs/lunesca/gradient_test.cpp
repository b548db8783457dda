// The gradients drawn without a window.
#include <QImage>
#include <gtest/gtest.h>
#include <vector>

#include "libs/lunesca/gradient.h"

using namespace lunesca;

namespace {

// The colour of row `y` (every pixel of a drawn row is the same; checked
// at both ends).
QRgb row(const QImage& img, int y) {
  // EXPECT_EQ records a mismatch but does not stop the test, so the left pixel is still returned
  // and the caller's own comparison runs as well.
  EXPECT_EQ(img.pixel(0, y), img.pixel(kGradientWidth - 1, y)) << "row " << y;
  // The mask drops the alpha byte. rgb() below applies the same mask, so the two can be compared
  // whatever alpha the image stores.
  return img.pixel(0, y) & 0xFFFFFF;
}

QRgb rgb(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFF; }

// Stands in for an earlier drawing that covers the whole gradient area in one colour, so that kept
// or undrawn rows can be recognised by that colour.
QImage filled(QRgb c) {
  QImage img(kGradientWidth, kGradientHeight, QImage::Format_RGB32);
  img.fill(c);
  return img;
}

// The final rows of each gradient as its table gives them.
QRgb expected(int i, int y) {
  const int white = 255;
  // Indices 7 and 15 have no case because their result depends on the previous picture;
  // SilverKeepsFourRowsAndWhiteOneRowOfThePreviousDrawing checks them. Adding either to the loop
  // of the full gradients would compare it with the 0 of the default branch.
  switch (i) {
    case 0: case 8: return rgb(255 - y, 255 - y, 255 - y);
    case 9: return rgb(255, 255 - y, 255 - y);
    case 12: return rgb(255 - y, 255 - y, 255);
    case 10: return y == 0 ? rgb(white, white, white) : rgb(255 - y, 255, 255 - y);
    case 11: return y == 0 ? rgb(white, white, white) : rgb(255, 255, 255 - y);
    case 14: return y == 0 ? rgb(white, white, white) : rgb(255 - y, 255, 255);
    // Three stretches that join in single steps: row 64 is white, row 65 gives red 320 - 65 = 255,
    // row 128 gives 192. From row 129 all channels fall together, starting at (190, 254, 254) and
    // ending on row 254 at (65, 129, 129).
    case 6:
      if (y <= 64) return rgb(255, 255, 255);
      if (y <= 128) return rgb(320 - y, 255, 255);
      return rgb(319 - y, 383 - y, 383 - y);
    // White down to row 32, then green falls by two a row and blue by one: row 34 is (255, 253,
    // 252) and row 128 is (255, 65, 158). From row 129 green is 0 and red starts to fall, giving
    // (251, 0, 190) there and (126, 0, 65) on row 254.
    case 1:
      if (y <= 32) return rgb(255, 255, 255);
      if (y == 33) return rgb(255, 254, 253);
      if (y <= 128) return rgb(255, 321 - 2 * y, 286 - y);
      return rgb(380 - y, 0, 319 - y);
    case 2:
      if (y == 0) return rgb(255, 255, 255);
      if (y == 1) return rgb(254, 255, 254);
      if (y <= 128) return rgb(257 - 2 * y, 255, 257 - 2 * y);
      return rgb(0, 383 - y, 0);
    case 3:
      if (y == 0) return rgb(255, 255, 255);
      if (y == 1) return rgb(255, 255, 254);
      if (y <= 128) return rgb(255, 255, 257 - 2 * y);
      return rgb(383 - y, 383 - y, 0);
    case 4:
      if (y == 0) return rgb(255, 255, 255);
      if (y == 1) return rgb(255, 254, 255);
      if (y <= 128) return rgb(256 - y, 257 - 2 * y, 255);
      // The integer division makes red drop once every two rows: row 129 gives 64 + 126 / 2 = 127
      // and row 254 gives 64 + 1 / 2 = 64.
      return rgb(64 + (255 - y) / 2, 0, 383 - y);
    case 5:
      if (y == 0) return rgb(255, 255, 255);
      if (y == 1) return rgb(255, 254, 255);
      if (y <= 128) return rgb(255, 257 - 2 * y, 255);
      return rgb(383 - y, 0, 383 - y);
    case 13:
      if (y == 0) return rgb(255, 255, 255);
      // Blue falls at half the speed of green. Row 1 gives 126 + 254 / 2 = 253 and row 254 gives
      // 126 + 0 = 126.
      return rgb(255, 255 - y, 126 + (255 - y) / 2);
    default: return 0;
  }
}

}  // namespace

TEST(LunescaGradient, EveryRowOfTheFullGradientsIsAsTheTableSays) {
  // No row of the table has this colour, so a row that a full gradient failed to draw would show
  // it and fail the comparison.
  const QImage previous = filled(qRgb(10, 20, 30));
  for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}) {
    std::vector<int> steps;
    // The callback receives the progress count. The checks below need one call per step, the first
    // with 1 and the last with the total, which is what a progress bar needs to end full.
    const Gradient g = drawGradient(i, previous, [&](int done) { steps.push_back(done); });
    ASSERT_EQ(g.picture.size(), QSize(209, 255));
    EXPECT_EQ(g.steps, gradientSteps(i)) << i;
    ASSERT_EQ(int(steps.size()), g.steps) << i;
    EXPECT_EQ(steps.front(), 1);
    EXPECT_EQ(steps.back(), g.steps);
    for (int y = 0; y < kGradientHeight; ++y) ASSERT_EQ(row(g.picture, y), expected(i, y)) << "index " << i << " row " << y;
  }
}

TEST(LunescaGradient, StepsPerColour) {
  // Indexed by colour. The count is not the number of rows: index 1 takes 319 steps for a picture
  // of 255 rows, and index 7 takes 65.
  const int steps[16] = {255, 319, 383, 383, 383, 383, 192, 65, 255, 255, 255, 255, 255, 383, 255, 255};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(gradientSteps(i), steps[i]) << i;
  // The valid range is 0 to 15; an index just outside either end gives 0 steps.
  EXPECT_EQ(gradientSteps(-1), 0);
  EXPECT_EQ(gradientSteps(16), 0);
}

TEST(LunescaGradient, RedAndMaroonAsThePickerShowsThem) {
  const Gradient red = drawGradient(9, QImage());
  EXPECT_EQ(row(red.picture, 100), rgb(255, 155, 155));
  EXPECT_EQ(row(red.picture, 254), rgb(255, 1, 1));
  // Drawn over red on purpose. Red's row 32 is (255, 223, 223), so the white rows expected below
  // show that maroon paints its top stretch and does not inherit it.
  const Gradient maroon = drawGradient(1, red.picture);
  for (int y = 0; y <= 32; ++y) EXPECT_EQ(row(maroon.picture, y), rgb(255, 255, 255));
  EXPECT_EQ(row(maroon.picture, 33), rgb(255, 254, 253));
  EXPECT_EQ(maroon.steps, 319);
}

TEST(LunescaGradient, SilverKeepsFourRowsAndWhiteOneRowOfThePreviousDrawing) {
  const Gradient red = drawGradient(9, QImage());
  const Gradient silver = drawGradient(7, red.picture);
  EXPECT_EQ(silver.steps, 65);
  for (int y = 0; y <= 3; ++y) EXPECT_EQ(row(silver.picture, y), row(red.picture, y));
  // Levels run in groups of four rows, offset by y % 4 and lowered by one per group. Row 4 is 253
  // - 1 = 252, row 5 is 256 - 1 = 255, row 8 is 253 - 2 = 251, and the last row, 254, is 255 - 63
  // = 192.
  const int shift[4] = {253, 256, 255, 254};
  for (int y = 4; y < kGradientHeight; ++y) {
    const int level = shift[y % 4] - y / 4;
    EXPECT_EQ(row(silver.picture, y), rgb(level, level, level)) << y;
  }
  // Index 15 leaves row 0 as it was and then rises from level 1 on row 1 to 254 on the last row,
  // the reverse direction of index 0.
  const Gradient white = drawGradient(15, red.picture);
  EXPECT_EQ(row(white.picture, 0), row(red.picture, 0));
  for (int y = 1; y < kGradientHeight; ++y) EXPECT_EQ(row(white.picture, y), rgb(y, y, y));
  // Before any drawing the kept rows are blank.
  EXPECT_EQ(row(drawGradient(7, QImage()).picture, 2), rgb(255, 255, 255));
}

TEST(LunescaGradient, BlackAndGreyDrawTheSameAndOtherIndicesNothing) {
  EXPECT_EQ(drawGradient(0, QImage()).picture, drawGradient(8, QImage()).picture);
  const QImage previous = filled(qRgb(1, 2, 3));
  // An unknown index hands the previous picture back unchanged with 0 steps, so a caller can use
  // the result without checking the index first.
  for (int i : {-1, 16, 1000}) {
    const Gradient g = drawGradient(i, previous);
    EXPECT_EQ(g.steps, 0);
    EXPECT_EQ(g.picture, previous);
  }
}

TEST(LunescaGradient, LegendGoesFromWhiteToRed) {
  const QImage legend = drawLegend();
  ASSERT_EQ(legend.size(), QSize(113, 219));
  // Checking columns 0 and 112 covers both edges of the 113 pixel width. The ramp stops at row 217
  // with (255, 38, 38); the last row, 218, stays white and is tested separately.
  for (int y = 0; y <= 217; ++y) {
    EXPECT_EQ(legend.pixel(0, y) & 0xFFFFFF, rgb(255, 255 - y, 255 - y));
    EXPECT_EQ(legend.pixel(112, y) & 0xFFFFFF, rgb(255, 255 - y, 255 - y));
  }
  EXPECT_EQ(legend.pixel(50, 218) & 0xFFFFFF, rgb(255, 255, 255));
}
