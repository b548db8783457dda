// The shaping page of the side bar, sPanel32 ("Mise en forme"): the
// proportional changes of the drawing. Shown empty until the editing aids
// that own it are built.
#pragma once

#include <QWidget>

namespace talven {

class ShapingPanel : public QWidget {
 public:
  explicit ShapingPanel(QWidget* parent = nullptr);
};

}  // namespace talven
