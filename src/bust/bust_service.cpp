#include "bust/bust_service.h"

#include "platform/service_slot.h"

namespace talven {

namespace {

// Without a window there is no bust image to measure from: nothing is
// recorded. The window installs the service that measures on its bust image.
class OwnBustService final : public BustService {
 public:
  void RecordMovedPointBustDistance(int) override {}
};

OwnBustService g_own;
plat::ServiceSlot<BustService> g_slot(g_own);

}  // namespace

BustService& bustService() { return g_slot.get(); }

void setBustService(BustService* service) { g_slot.install(service); }

}  // namespace talven
