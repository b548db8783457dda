#include "plans/plans_service.h"

#include "platform/service_slot.h"

namespace talven {

namespace {

// Until the cutting plans are built these change nothing.
class OwnPlansService final : public PlansService {
 public:
  void ArchiveCuttingPlan() override {}
  void TakeCutPlanSnapshot() override {}
};

OwnPlansService g_own;
plat::ServiceSlot<PlansService> g_slot(g_own);

}  // namespace

PlansService& plansService() { return g_slot.get(); }

void setPlansService(PlansService* service) { g_slot.install(service); }

}  // namespace talven
