// The base-patterns page of the side bar, sPanel40 ("12 Talvens de base"):
// the garment-type pictures, the moulding and retouch buttons and the memo
// list. Shown empty until the base blocks are built.
#pragma once

#include <QWidget>

namespace talven {

class BaseBlocksPanel : public QWidget {
 public:
  explicit BaseBlocksPanel(QWidget* parent = nullptr);
};

}  // namespace talven
