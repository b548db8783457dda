// The size-difference panel, sPanel27: one difference edit per size of the
// line being browsed. Not made by the window until the size grading is
// built.
#pragma once

#include <QWidget>

namespace talven {

class SizeDifferencePanel : public QWidget {
 public:
  explicit SizeDifferencePanel(QWidget* parent = nullptr);
};

}  // namespace talven
