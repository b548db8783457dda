// A base-block service that builds nothing, installed for as long as it
// lives: the figure a test puts in stays the working figure. Tests derive
// from it to record the calls they look at.
#pragma once

#include "blocks/blocks_service.h"

namespace testsupport {

class QuietBlocksService : public talven::BlocksService {
 public:
  QuietBlocksService() { talven::setBlocksService(this); }
  ~QuietBlocksService() override { talven::setBlocksService(nullptr); }
  QuietBlocksService(const QuietBlocksService&) = delete;
  QuietBlocksService& operator=(const QuietBlocksService&) = delete;
  void BuildFrontBaseBlock() override {}
  void ReturnToTraceBeforeMoulding() override {}
  void StoreFigureInActiveView() override {}
  void RegenerateBaseViews() override {}
};

}  // namespace testsupport
