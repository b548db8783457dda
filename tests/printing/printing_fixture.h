// Print state restored around each test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "texts/texts_state.h"
#include "canvas/figure_model.h"
#include "printing/printing_state.h"

namespace talven {

// Gives the print globals known values before each test and again afterwards, so changes do not
// leak into tests with other fixtures. A derived fixture that overrides SetUp or TearDown must
// call the base version.
class PrintStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PrintDpi = 120;
    PrintPageCount = 16;
    PrintConfirmed = 0;
    PrintFormatCode = 1;
    std::fill(std::begin(PrintPageSelected), std::end(PrintPageSelected), 1);
    PrintDeltaX = PrintDeltaY = 0;
    // Item 11 is the one for "Delta = 0", matching the zero deltas.
    PrintDeltaXChoice = PrintDeltaYChoice = 11;
    PrintCanvasImage = QImage();
    PrintPageImage = QImage();
    PageWidth = 1654;
    PageHeight = 2338;
    PixelsPerCm = 78;
    CanvasWidth = 4 * 1654;
    CanvasHeight = 6 * 2338;
    LanguageIndex = 0;
  }
  void TearDown() override {
    SetUp();
  }
};

}  // namespace talven
