#include "plans/plans_service.h"

#include "plans/plans_snapshot.h"
#include "platform/service_slot.h"

namespace talven {

namespace {

std::function<void()> g_snapshotCommand;

// Until the cutting plans are built the archive changes nothing.
class OwnPlansService final : public PlansService {
 public:
  void ArchiveCuttingPlan() override {}
  void TakeCutPlanSnapshot() override {
    if (g_snapshotCommand) return g_snapshotCommand();
    talven::TakeCutPlanSnapshot(CutPlanSnapshotInputs{});
  }
};

OwnPlansService g_own;
plat::ServiceSlot<PlansService> g_slot(g_own);

}  // namespace

PlansService& plansService() { return g_slot.get(); }

void setPlansService(PlansService* service) { g_slot.install(service); }

void setCutPlanSnapshotCommand(std::function<void()> command) { g_snapshotCommand = std::move(command); }

}  // namespace talven
