// Shared fixture of the canvas tests: puts the process-wide state (the figure,
// the interaction and what the other subsystems hold) back to its start
// values around every test.
#pragma once

#include <gtest/gtest.h>

#include "canvas/canvas_state.h"
#include "canvas/figure_model.h"
#include "canvas/figure_render.h"
#include "canvas/trace_state.h"
#include "program/state_reset.h"
#include "platform/canvas.h"

namespace canvastest {

inline void ResetTestState() {
  using namespace talven;
  ResetAllState(StateReset::Start);
  PenWidth = 1;  // the pen of these tests
}

// Line k of the figure from (x0, y0) to (x1, y1), straight and visible.
inline void SetLine(int k, float x0, float y0, float x1, float y1) {
  using namespace talven;
  FigureX[2 * k] = x0;
  FigureY[2 * k] = y0;
  FigureX[2 * k + 1] = x1;
  FigureY[2 * k + 1] = y1;
  FigureLineFlag[2 * k] = FigureLineFlag[2 * k + 1] = 1.0f;
  FigureCurveFlag[2 * k] = FigureCurveFlag[2 * k + 1] = 0.0f;
}

constexpr plat::TColor Base = plat::clBlue;
constexpr plat::TColor Element = plat::clGreen;

class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetTestState();
    image1.setSize(800, 600);
    image3.setSize(800, 600);
    work.setSize(800, 600);
    surfaces.image1 = &image1;
    surfaces.image3 = &image3;
    surfaces.workImage = &work;
    surfaces.zoom = 1;
    surfaces.baseColour = Base;
    surfaces.elementColour = Element;
    surfaces.lineCatchIndex = 0;
  }
  void TearDown() override {
    ResetTestState();
  }

  void Repaint() {
    using namespace talven;
    DrawFigurePoints(surfaces, MouseX, MouseY);
    DrawFigureCurves(surfaces, MouseX, MouseY);
    DrawFigureLines(surfaces, MouseX, MouseY);
  }

  // True when some pixel within `r` of (x, y) has colour c.
  static bool Near(const plat::Canvas& cv, int x, int y, plat::TColor c, int r = 1) {
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx)
        if (cv.pixel(x + dx, y + dy) == c) return true;
    return false;
  }

  plat::Canvas image1, image3, work;
  talven::FigureSurfaces surfaces;
};

}  // namespace canvastest
