#include "blocks/blocks_service.h"

#include "platform/service_slot.h"

namespace talven {

namespace {

// Until the base blocks are built these change nothing.
class OwnBlocksService final : public BlocksService {
 public:
  void BuildFrontBaseBlock() override {}
  void ReturnToTraceBeforeMoulding() override {}
  void StoreFigureInActiveView() override {}
  void RegenerateBaseViews() override {}
};

OwnBlocksService g_own;
plat::ServiceSlot<BlocksService> g_slot(g_own);

}  // namespace

BlocksService& blocksService() { return g_slot.get(); }

void setBlocksService(BlocksService* service) { g_slot.install(service); }

}  // namespace talven
