#include "plans/plans_service.h"

namespace talven {

namespace {

// Until the cutting plans are built these change nothing.
class OwnPlansService final : public PlansService {
 public:
  void ArchiveCuttingPlan() override {}
  void TakeCutPlanSnapshot() override {}
};

PlansService* g_installed = nullptr;

}  // namespace

PlansService& plansService() {
  static OwnPlansService own;
  return g_installed ? *g_installed : own;
}

void setPlansService(PlansService* service) { g_installed = service; }

}  // namespace talven
