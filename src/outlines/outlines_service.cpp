#include "outlines/outlines_service.h"

#include "platform/service_slot.h"

namespace talven {

namespace {

// Until the size outlines are drawn these change nothing.
class OwnOutlinesService final : public OutlinesService {};

OwnOutlinesService g_own;
plat::ServiceSlot<OutlinesService> g_slot(g_own);

}  // namespace

OutlinesService& outlinesService() { return g_slot.get(); }

void setOutlinesService(OutlinesService* service) { g_slot.install(service); }

}  // namespace talven
