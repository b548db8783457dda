#include "editing/editing_service.h"

namespace talven {

namespace {

// The print preparation's full save of the trace comes with printing; until
// then it changes nothing.
class OwnEditingService final : public EditingService {
 public:
  void TakeFullTraceSnapshot() override {}
};

EditingService* g_installed = nullptr;

}  // namespace

EditingService& editingService() {
  static OwnEditingService own;
  return g_installed ? *g_installed : own;
}

void setEditingService(EditingService* service) { g_installed = service; }

}  // namespace talven
