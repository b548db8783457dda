#include "measures/measures_service.h"

#include "measures/measure_openers.h"
#include "measures/measure_rows.h"
#include "measures/measure_save.h"
#include "platform/service_slot.h"

namespace talven {

namespace {

// The page of the working table runs the commands; without it (no window)
// the table is loaded and saved as it stands.
MeasuresService* g_page = nullptr;

class OwnMeasuresService final : public MeasuresService {
 public:
  void LoadProjectMeasurementTable() override {
    if (g_page) return g_page->LoadProjectMeasurementTable();
    talven::LoadProjectMeasurementTable(MeasureSaveInputs{MeasureTableMemo(), 5});
  }
  void SaveMeasurementTable() override {
    if (g_page) return g_page->SaveMeasurementTable();
    SaveWorkingMeasurementTable(MeasureTableMemo(), 5);
  }
  void RunMeasureAccess(QWidget* caller) override {
    if (g_page) g_page->RunMeasureAccess(caller);
  }
};

OwnMeasuresService g_own;
plat::ServiceSlot<MeasuresService> g_slot(g_own);

}  // namespace

MeasuresService& measuresService() { return g_slot.get(); }

void setMeasuresService(MeasuresService* service) { g_slot.install(service); }

void setMeasuresPage(MeasuresService* page) { g_page = page; }

void releaseMeasuresPage(MeasuresService* page) {
  if (g_page == page) g_page = nullptr;
}

}  // namespace talven
