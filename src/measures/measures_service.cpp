#include "measures/measures_service.h"

#include "platform/service_slot.h"

namespace talven {

namespace {

// Until the measurement tables are built these change nothing.
class OwnMeasuresService final : public MeasuresService {
 public:
  void LoadProjectMeasurementTable() override {}
  void SaveMeasurementTable() override {}
};

OwnMeasuresService g_own;
plat::ServiceSlot<MeasuresService> g_slot(g_own);

}  // namespace

MeasuresService& measuresService() { return g_slot.get(); }

void setMeasuresService(MeasuresService* service) { g_slot.install(service); }

}  // namespace talven
