#include "outlines/outlines_service.h"

#include "platform/service_slot.h"

namespace talven {

namespace {

// Until the size outlines are drawn these change nothing.
class OwnOutlinesService final : public OutlinesService {};

MarginPanelCommands g_margins;
OwnOutlinesService g_own;
plat::ServiceSlot<OutlinesService> g_slot(g_own);

}  // namespace

void OutlinesService::EndMarginEditing() {
  if (g_margins.endMarginEditing) g_margins.endMarginEditing();
}

void OutlinesService::RedrawFigureOnCuttingPlanImage() {
  if (g_margins.redrawDraggedFigure) g_margins.redrawDraggedFigure();
}

void OutlinesService::BeginCornerStore() { talven::BeginCornerStore(); }

void OutlinesService::FinishCornerStore(int line, const CornerStoreDone& done) {
  talven::FinishCornerStore(line, done);
}

void setMarginPanelCommands(MarginPanelCommands commands) { g_margins = std::move(commands); }

OutlinesService& outlinesService() { return g_slot.get(); }

void setOutlinesService(OutlinesService* service) { g_slot.install(service); }

}  // namespace talven
