#include "measures/measures_service.h"

namespace talven {

namespace {

// Until the measurement tables are built these change nothing.
class OwnMeasuresService final : public MeasuresService {
 public:
  void LoadProjectMeasurementTable() override {}
  void SaveMeasurementTable() override {}
};

MeasuresService* g_installed = nullptr;

}  // namespace

MeasuresService& measuresService() {
  static OwnMeasuresService own;
  return g_installed ? *g_installed : own;
}

void setMeasuresService(MeasuresService* service) { g_installed = service; }

}  // namespace talven
