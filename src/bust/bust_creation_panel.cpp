#include "bust/bust_creation_panel.h"

namespace talven {

BustCreationPanel::BustCreationPanel(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("sPanel39")); }

}  // namespace talven
