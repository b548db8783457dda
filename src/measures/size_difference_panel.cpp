#include "measures/size_difference_panel.h"

namespace talven {

SizeDifferencePanel::SizeDifferencePanel(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("sPanel27")); }

}  // namespace talven
