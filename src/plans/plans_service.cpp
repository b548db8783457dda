/*
 * Passes the program's cutting-plan requests on to the callbacks registered by the window. The own
 * service looks them up in g_page and g_snapshotCommand at each call, so they can be set or
 * replaced at any time. A request whose callback is unset does nothing, except the snapshot, which
 * then runs with default inputs.
 */
#include "plans/plans_service.h"

#include "plans/link_corrections.h"
#include "plans/plans_snapshot.h"
#include "platform/service_slot.h"

namespace talven {

namespace {

std::function<void()> g_snapshotCommand;
PlanPageAccess g_page;

class OwnPlansService final : public PlansService {
 public:
  void ArchiveCuttingPlan() override {
    if (g_page.archive) g_page.archive();
  }
  void TakeCutPlanSnapshot() override {
    if (g_snapshotCommand) return g_snapshotCommand();
    talven::TakeCutPlanSnapshot(CutPlanSnapshotInputs{});
  }
  void IsolatePieceAtBaseSize() override {
    if (g_page.isolate) g_page.isolate();
  }
  void DrawCuttingPlanBase() override {
    // Drawing needs both the plan and the image; the repaint callback is optional and runs only
    // after the drawing is done.
    if (!g_page.selectedPlan || !g_page.image) return;
    const std::optional<PlanRef> plan = g_page.selectedPlan();
    if (!plan) return;
    talven::DrawCuttingPlanBase(g_page.image(), *plan);
    if (g_page.imageChanged) g_page.imageChanged();
  }
  void DrawCheckedSizes() override {
    if (g_page.drawCheckedSizes) g_page.drawCheckedSizes();
  }
  void StoreCuttingPlan() override {
    if (g_page.storePlan) g_page.storePlan();
  }
  void ShowPlanAtIsolationPosition() override {
    if (g_page.stepToIsolationPosition) g_page.stepToIsolationPosition();
  }
};

OwnPlansService g_own;
plat::ServiceSlot<PlansService> g_slot(g_own);

}  // namespace

void PlansService::SetLinkPoint(const PlanRef& plan, int item, int line, int zoom) {
  // The namespace qualification matters: without it the call would find this member again and
  // recurse without end.
  talven::SetLinkPoint(plan, item, line, zoom);
}

PlansService& plansService() { return g_slot.get(); }

void setPlansService(PlansService* service) { g_slot.install(service); }

void setCutPlanSnapshotCommand(std::function<void()> command) { g_snapshotCommand = std::move(command); }

void setPlanPageAccess(PlanPageAccess access) { g_page = std::move(access); }

}  // namespace talven
