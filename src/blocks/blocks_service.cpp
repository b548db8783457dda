#include "blocks/blocks_service.h"

namespace talven {

namespace {

// Until the base blocks are built these change nothing.
class OwnBlocksService final : public BlocksService {
 public:
  void BuildFrontBaseBlock() override {}
  void ReturnToTraceBeforeMoulding() override {}
  void StoreFigureInActiveView() override {}
};

BlocksService* g_installed = nullptr;

}  // namespace

BlocksService& blocksService() {
  static OwnBlocksService own;
  return g_installed ? *g_installed : own;
}

void setBlocksService(BlocksService* service) { g_installed = service; }

}  // namespace talven
