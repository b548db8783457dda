#include "editing/editing_service.h"

#include "platform/service_slot.h"

namespace talven {

namespace {

// The print preparation's full save of the trace comes with printing; until
// then it changes nothing.
class OwnEditingService final : public EditingService {
 public:
  void TakeFullTraceSnapshot() override {}
};

OwnEditingService g_own;
plat::ServiceSlot<EditingService> g_slot(g_own);

}  // namespace

EditingService& editingService() { return g_slot.get(); }

void setEditingService(EditingService* service) { g_slot.install(service); }

}  // namespace talven
