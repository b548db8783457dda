/*
 * Passes the trace save and the line highlight on to commands the window registers, through a
 * service that can be replaced. Until a command is set, its call does nothing.
 */
#include "editing/editing_service.h"

#include <utility>

#include "platform/service_slot.h"

namespace talven {

namespace {

std::function<void()> g_fullTraceSnapshot;

// The print preparation's full save of the trace runs the window's command.
class OwnEditingService final : public EditingService {
 public:
  void TakeFullTraceSnapshot() override {
    if (g_fullTraceSnapshot) g_fullTraceSnapshot();
  }
};

OwnEditingService g_own;
std::function<void(int)> g_highlighter;
plat::ServiceSlot<EditingService> g_slot(g_own);

}  // namespace

// The base class does the forwarding, so an installed service that doesn't override this still
// reaches the window's command.
void EditingService::HighlightPieceLine(int line) {
  if (g_highlighter) g_highlighter(line);
}

void setPieceLineHighlighter(std::function<void(int)> command) { g_highlighter = std::move(command); }

void setFullTraceSnapshotCommand(std::function<void()> command) { g_fullTraceSnapshot = std::move(command); }

EditingService& editingService() { return g_slot.get(); }

void setEditingService(EditingService* service) { g_slot.install(service); }

}  // namespace talven
