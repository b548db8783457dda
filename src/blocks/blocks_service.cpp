#include "blocks/blocks_service.h"

#include "blocks/view_figures.h"
#include "platform/service_slot.h"

namespace talven {

namespace {

BaseFigureWindow* g_window = nullptr;

// The block builders and the return from moulding come later: until then
// they change nothing.
class OwnBlocksService final : public BlocksService {
 public:
  void BuildFrontBaseBlock() override {}
  void ReturnToTraceBeforeMoulding() override {}
  void StoreFigureInActiveView() override { talven::StoreFigureInActiveView(); }
  void RegenerateBaseViews() override {}
  void LoadFigureFromBustBase() override {
    if (!g_window) return;
    if (talven::LoadFigureFromBustBase(g_window->baseFigureInput())) g_window->redrawFigure();
  }
  void GenerateBaseFigurePoints() override {
    if (!g_window) return;
    if (talven::GenerateBaseFigurePoints(g_window->baseFigureInput())) g_window->redrawFigure();
  }
  void FillFigureSurfaces() override {
    if (!g_window) return;
    const SurfaceFillOutcome out = talven::FillFigureSurfaces(g_window->drawing(), g_window->surfaceFillInput());
    if (out.openOutline) g_window->showOpenOutline(out.message);
    g_window->drawingChanged();
  }
};

OwnBlocksService g_own;
plat::ServiceSlot<BlocksService> g_slot(g_own);

}  // namespace

BlocksService& blocksService() { return g_slot.get(); }

void setBlocksService(BlocksService* service) { g_slot.install(service); }

void setBaseFigureWindow(BaseFigureWindow* window) { g_window = window; }

}  // namespace talven
