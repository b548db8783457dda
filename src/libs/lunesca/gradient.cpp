/*
 * Draws the gradient of a base colour row by row and counts the steps as it goes. drawGradient
 * starts from the previous picture or a white one, whitens it first for some colours, then runs
 * that colour's loops through a RowPainter, which writes the rows and reports the running count to
 * the caller. Many gradients run bottom up from row 255, one below the last row of the picture,
 * 254. The returned count comes from the painter, so gradientSteps has to match what the loops do.
 */
#include "libs/lunesca/gradient.h"

#include <algorithm>

namespace lunesca {
namespace {

// Draws whole rows and counts the steps.
class RowPainter {
 public:
  // Both arguments are kept by reference, so the picture and the function must outlive the
  // painter.
  RowPainter(QImage& picture, const std::function<void(int)>& step) : picture_(picture), step_(step) {}

  // One row in one colour; rows outside the picture are skipped but counted.
  void row(int y, int r, int g, int b) {
    fill(y, r, g, b);
    tick();
  }
  void fill(int y, int r, int g, int b) {
    // Bottom-up loops start at row 255 of a 255-row picture; without this test they would write
    // past its end.
    if (y < 0 || y >= picture_.height()) return;
    // Reading a line as QRgb needs a 32-bit format, which drawGradient ensures by using
    // Format_RGB32.
    auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(y));
    std::fill(line, line + picture_.width(), qRgb(r, g, b));
  }
  void tick() {
    ++done_;
    if (step_) step_(done_);
  }
  int done() const { return done_; }

 private:
  QImage& picture_;
  const std::function<void(int)>& step_;
  int done_ = 0;
};

// First pass of the two-pass gradients: rows 255 up to 128.
template <class Colour>
void firstPass(RowPainter& p, Colour colour) {
  // Makes 128 steps but shows 127 rows, because row 255 lies outside the picture.
  for (int k = 0; k <= 127; ++k) {
    const QRgb c = colour(k);
    p.row(255 - k, qRed(c), qGreen(c), qBlue(c));
  }
}

// Second pass of maroon to purple: two steps a row, from row 128 up;
// the odd step of each pair writes last.
template <class Colour>
void halfRowPass(RowPainter& p, int firstK, int topRow, Colour colour) {
  // Integer halving puts two steps on one row: with topRow 128, k 0 and 1 both write row 128, and
  // k 254 alone writes row 1.
  for (int k = firstK; k <= 254; ++k) {
    const QRgb c = colour(k);
    p.row(topRow - k / 2, qRed(c), qGreen(c), qBlue(c));
  }
}

QRgb rgb(int r, int g, int b) { return qRgb(r, g, b); }

}  // namespace

const std::array<QColor, kBaseColourCount>& baseColours() {
  static const std::array<QColor, kBaseColourCount> colours{
      QColor(0, 0, 0),       QColor(128, 0, 0),   QColor(0, 128, 0),   QColor(128, 128, 0),
      QColor(0, 0, 128),     QColor(128, 0, 128), QColor(0, 128, 128), QColor(192, 192, 192),
      QColor(128, 128, 128), QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(255, 255, 0),
      QColor(0, 0, 255),     QColor(255, 0, 255), QColor(0, 255, 255), QColor(255, 255, 255)};
  return colours;
}

// Each number is the count of ticks in drawGradient: 192 is 128 + 64, 319 is 128 + 191, 383 is 128
// + 255. Change a loop and its number together.
int gradientSteps(int index) {
  switch (index) {
    case 0: case 8: case 9: case 10: case 11: case 12: case 14: case 15: return 255;
    case 7: return 65;
    case 6: return 192;
    case 1: return 319;
    case 2: case 3: case 4: case 5: case 13: return 383;
    default: return 0;
  }
}

Gradient drawGradient(int index, const QImage& previous, const std::function<void(int)>& step) {
  QImage picture;
  if (previous.width() == kGradientWidth && previous.height() == kGradientHeight) {
    picture = previous.convertToFormat(QImage::Format_RGB32);
    // The conversion can share pixels with `previous` when the format already matches; detaching
    // gives this picture its own.
    picture.detach();
  } else {
    picture = QImage(kGradientWidth, kGradientHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
  }
  if (gradientSteps(index) == 0) return {picture, 0};

  // These gradients leave rows undrawn, such as row 0 for 10, rows 0 to 32 for 1 and rows 0 to 64
  // for 6, and show them white. Codes 7 and 15 are not whitened, so their undrawn rows keep the
  // previous drawing.
  const bool whiteFirst = index == 1 || (index >= 2 && index <= 6) || index == 10 || index == 11 ||
                          index == 13 || index == 14;
  if (whiteFirst) picture.fill(Qt::white);

  RowPainter p(picture, step);
  switch (index) {
    case 0:
    case 8:
      for (int y = 0; y <= 254; ++y) p.row(y, 255 - y, 255 - y, 255 - y);
      break;
    case 9:
      for (int y = 0; y <= 254; ++y) p.row(y, 255, 255 - y, 255 - y);
      break;
    case 12:
      for (int y = 0; y <= 254; ++y) p.row(y, 255 - y, 255 - y, 255);
      break;
    case 10:
      for (int y = 255; y >= 1; --y) p.row(y, 255 - y, 255, 255 - y);
      break;
    case 11:
      for (int y = 255; y >= 1; --y) p.row(y, 255, 255, 255 - y);
      break;
    case 14:
      for (int y = 255; y >= 1; --y) p.row(y, 255 - y, 255, 255);
      break;
    case 15:
      for (int y = 255; y >= 1; --y) p.row(y, y, y, y);
      break;
    case 7: {
      // Four rows a step; rows 0 to 3 are never drawn.
      static constexpr int kShift[4] = {253, 256, 255, 254};
      // Step 1 fills rows 4 to 7 with levels 252, 255, 254 and 253. Steps 64 and 65 fall below the
      // picture but still tick.
      for (int k = 1; k <= 65; ++k) {
        for (int q = 0; q < 4; ++q) {
          const int level = kShift[q] - k;
          p.fill(4 * k + q, level, level, level);
        }
        p.tick();
      }
      break;
    }
    case 6:
      firstPass(p, [](int k) { return rgb(64 + k, 128 + k, 128 + k); });
      // Starts on row 128 again, over the last row of the first pass, and reaches white at row 65.
      for (int k = 0; k <= 63; ++k) p.row(128 - k, 192 + k, 255, 255);
      break;
    case 1:
      firstPass(p, [](int k) { return rgb(125 + k, 0, 64 + k); });
      // Starting at k 64 with top row 160 lands on row 128 and ends on row 33.
      halfRowPass(p, 64, 160, [](int k) { return rgb(255, k, 126 + k / 2); });
      break;
    case 2:
      firstPass(p, [](int k) { return rgb(0, 128 + k, 0); });
      halfRowPass(p, 0, 128, [](int k) { return rgb(k, 255, k); });
      break;
    case 3:
      firstPass(p, [](int k) { return rgb(128 + k, 128 + k, 0); });
      halfRowPass(p, 0, 128, [](int k) { return rgb(255, 255, k); });
      break;
    case 4:
      firstPass(p, [](int k) { return rgb(64 + k / 2, 0, 128 + k); });
      halfRowPass(p, 0, 128, [](int k) { return rgb(128 + k / 2, k, 255); });
      break;
    case 5:
      firstPass(p, [](int k) { return rgb(128 + k, 0, 128 + k); });
      halfRowPass(p, 0, 128, [](int k) { return rgb(255, k, 255); });
      break;
    case 13:
      firstPass(p, [](int k) { return rgb(125 + k, 0, 64 + k); });
      // One row a step here, from 255 up to 1, so it covers the rows of the first pass, which then
      // counts only as steps.
      for (int k = 0; k <= 254; ++k) p.row(255 - k, 255, k, 126 + k / 2);
      break;
    default:
      break;
  }
  return {picture, p.done()};
}

QImage drawLegend() {
  QImage legend(kLegendWidth, kLegendHeight, QImage::Format_RGB32);
  // A new QImage has undefined pixels, and the loop stops before row 218.
  legend.fill(Qt::white);
  for (int y = 0; y <= 217; ++y) {
    auto* line = reinterpret_cast<QRgb*>(legend.scanLine(y));
    std::fill(line, line + kLegendWidth, qRgb(255, 255 - y, 255 - y));
  }
  return legend;
}

}  // namespace lunesca
