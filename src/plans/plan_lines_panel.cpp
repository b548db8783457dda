#include "plans/plan_lines_panel.h"

namespace talven {

PlanLinesPanel::PlanLinesPanel(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("sPanel18")); }

}  // namespace talven
