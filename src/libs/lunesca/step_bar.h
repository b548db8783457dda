// The progress bar that follows a drawing: repainted after every step of
// the drawing, so it paints itself plainly (a frame and a filled part)
// rather than through the widget style.
#pragma once

#include <QProgressBar>

namespace lunesca {

class StepBar : public QProgressBar {
  Q_OBJECT
 public:
  explicit StepBar(QWidget* parent = nullptr);
  // The width of the filled part, in pixels, for the current value.
  int filledWidth() const;

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace lunesca
