// Records what the bust asks of the base blocks, the moulding and the
// cutting plans.
#pragma once

#include <string>
#include <vector>

#include "bust/bust_commands.h"

namespace talven {

// Each override appends one short word to calls and does nothing else, so a test can compare the
// full sequence of requests, with its order and repeats, without building a block or a plan.
class RecordingCommands : public BustProjectCommands {
 public:
  // Grows in call order and is not emptied by this class; a test interested in one step clears it
  // beforehand.
  std::vector<std::string> calls;
  void BuildFrontBaseBlock() override { calls.push_back("front"); }
  void BuildSleeveBaseBlock() override { calls.push_back("sleeve"); }
  void BuildBackBaseBlock() override { calls.push_back("back"); }
  void LoadFigureFromBustBase() override { calls.push_back("load"); }
  void GenerateBaseFigurePoints() override { calls.push_back("generate"); }
  void StoreCuttingPlan() override { calls.push_back("plan"); }
  void ConfirmReturnToUnmouldedFigure() override { calls.push_back("unmould"); }
  void ComputeMouldedDevelopment() override { calls.push_back("develop"); }
  void ApplyBaseMeasures() override { calls.push_back("measures"); }
  void BuildTrousersBlock() override { calls.push_back("trousers"); }
  void ResetTrousersBlock() override { calls.push_back("trousers reset"); }
};

}  // namespace talven
