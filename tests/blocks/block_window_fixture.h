// The real main window at zoom 1 and in French, with or without a bust of
// known key points, for the window tests of the base blocks.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "main/form1.h"
#include "platform/messages.h"
#include "program/state_reset.h"
#include "testsupport/testsupport.h"
#include "texts/texts_state.h"

namespace talven {

// The real main window at zoom 1, in French, with the figure emptied.
class ZoomOneWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>();
    ResetAllState(StateReset::Start);
    InitFigureArrays();
    PixelsPerCm = 78;
    LanguageIndex = 0;
    form->sTrackBar1->setValue(1);
  }
  void TearDown() override {
    form->close();
    form.reset();
    ResetAllState(StateReset::Start);
  }

  testsupport::TempHome home;
  plat::ScriptedMessageService messages;
  std::unique_ptr<TForm1> form;
};

// The same with a bust of known key points.
class BlockWindowTest : public ZoomOneWindowTest {
 protected:
  void SetUp() override {
    ZoomOneWindowTest::SetUp();
    for (int n = 1; n <= 50; ++n) {
      BustKeyPoints.X[n] = 500.0f + 400.0f * n;
      BustKeyPoints.Y[n] = 1000.0f + 320.0f * n;
    }
  }
};

}  // namespace talven
