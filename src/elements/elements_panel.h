// The element panel, sPanel20 ("Creation or addition of elements"): a
// floating panel of the drawing, hidden until an element is worked on. It
// holds the counter of the elements added to the project with the up-down
// that picks one, and the buttons that add one or delete the lines of the
// one picked; the rest of the panel comes with the garment elements bank.
#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace plat {
class UpDown;
}

namespace talven {

class ElementsPanel : public QWidget {
 public:
  explicit ElementsPanel(QWidget* parent = nullptr);

  QLabel* sLabel142 = nullptr;             // position of the element picked
  QLabel* sLabel144 = nullptr;             // elements on the project
  plat::UpDown* sUpDown13 = nullptr;       // picks the element, from 1
  QToolButton* sSpeedButton25_sup = nullptr;  // deletes the lines of the element picked
  QToolButton* sSpeedButton98 = nullptr;   // "Ajouter"
};

}  // namespace talven
