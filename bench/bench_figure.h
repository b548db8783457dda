// The figure the drawing benchmarks share: lines spread over the page at
// zoom 10, every other one a curve unless asked otherwise.
#pragma once

#include "canvas/figure_model.h"

namespace bench {

// Puts `lines` lines (2 entries each) in the figure; every `curveEvery`-th
// line (the second, the (curveEvery + 1)-th, ...) is a curve.
inline void PutFigureOfLinesAndCurves(int lines, int curveEvery = 2) {
  using namespace talven;
  ClearFigure();
  for (int k = 0; k < lines; ++k) {
    const float x0 = 300.0f + (k % 10) * 600.0f;
    const float y0 = 400.0f + (k / 10) * 2000.0f;
    const int a = 2 * k, b = 2 * k + 1;
    FigureX[a] = x0;
    FigureY[a] = y0;
    FigureX[b] = x0 + 450.0f;
    FigureY[b] = y0 + 1500.0f;
    FigureLineFlag[a] = FigureLineFlag[b] = 1.0f;
    if (k % curveEvery == 1) {
      FigureCurveFlag[a] = FigureCurveFlag[b] = 1.0f;
      FigureCurveStartX[a] = FigureX[a];
      FigureCurveStartY[a] = FigureY[a];
      FigureCurveControlX[b] = x0 + 500.0f;
      FigureCurveControlY[b] = y0 + 300.0f;
      FigureCurveEndX[b] = FigureX[b];
      FigureCurveEndY[b] = FigureY[b];
    }
  }
  FigureTop = 2 * lines;
}

}  // namespace bench
