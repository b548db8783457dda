// The 16 base colours and the gradient drawn for each of them. Plain
// functions over a picture: no window involved.
#pragma once

#include <QColor>
#include <QImage>
#include <array>
#include <functional>

namespace lunesca {

constexpr int kBaseColourCount = 16;
constexpr int kGradientWidth = 209;
constexpr int kGradientHeight = 255;
constexpr int kLegendWidth = 113;
constexpr int kLegendHeight = 219;

// The base colours in the order of the colour grid (index = gradient code):
// black, maroon, green, olive, navy, purple, teal, silver, grey, red, lime,
// yellow, blue, fuchsia, aqua, white.
const std::array<QColor, kBaseColourCount>& baseColours();

// Steps of the gradient of `index` (the progress bar's maximum); 0 for an
// index outside 0..15.
int gradientSteps(int index);

struct Gradient {
  QImage picture;  // 209 x 255
  int steps = 0;   // steps taken (== gradientSteps(index))
};

// Draws the gradient of base colour `index` over `previous` (a 209 x 255
// picture; anything else counts as a white one): some gradients keep rows of
// the previous drawing. `step` is called after each step with the number of
// steps done so far (1 .. steps). An index outside 0..15 draws nothing.
Gradient drawGradient(int index, const QImage& previous, const std::function<void(int)>& step = {});

// The legend beside the gradient: 113 x 219, rows 0..217 going from white
// towards red (255, 255 - y, 255 - y), row 218 white.
QImage drawLegend();

}  // namespace lunesca
