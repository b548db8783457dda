// The element panel, sPanel20 ("Creation or addition of elements"). Not
// made by the window until the garment elements bank is built.
#pragma once

#include <QWidget>

namespace talven {

class ElementsPanel : public QWidget {
 public:
  explicit ElementsPanel(QWidget* parent = nullptr);
};

}  // namespace talven
