#include "elements/elements_panel.h"

namespace talven {

ElementsPanel::ElementsPanel(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("sPanel20")); }

}  // namespace talven
