// The shared state at its start values for a block test: the figure's flags
// set, 78 pixels per cm and French; the messages answered by the test.
#pragma once

#include <gtest/gtest.h>

#include "canvas/figure_model.h"
#include "platform/messages.h"
#include "program/state_reset.h"
#include "texts/texts_state.h"

namespace talven {

class BlockStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState(StateReset::Start);
    InitFigureArrays();
    PixelsPerCm = 78;
    LanguageIndex = 0;
  }
  void TearDown() override { ResetAllState(StateReset::Start); }

  plat::ScriptedMessageService messages;
};

}  // namespace talven
