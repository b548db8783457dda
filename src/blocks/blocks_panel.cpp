#include "blocks/blocks_panel.h"

namespace talven {

BaseBlocksPanel::BaseBlocksPanel(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("sPanel40")); }

}  // namespace talven
