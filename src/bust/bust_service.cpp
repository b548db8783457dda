#include "bust/bust_service.h"

#include "platform/service_slot.h"

namespace talven {

namespace {

// Until the bust and moulding are built these change nothing.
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
