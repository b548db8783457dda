#include "editing/shaping_panel.h"

namespace talven {

ShapingPanel::ShapingPanel(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("sPanel32")); }

}  // namespace talven
