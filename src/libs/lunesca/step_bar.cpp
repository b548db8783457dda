/*
 * Paints a one-pixel frame, then a filled and an empty part that meet at filledWidth.
 */
#include "libs/lunesca/step_bar.h"

#include <QPainter>
#include <algorithm>

namespace lunesca {

StepBar::StepBar(QWidget* parent) : QProgressBar(parent) {
  setTextVisible(false);
  // Qt no longer clears the background first, so paintEvent must cover every pixel.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

int StepBar::filledWidth() const {
  const int span = maximum() - minimum();
  const int inner = width() - 2;
  if (span <= 0 || inner <= 0) return 0;
  // Clamping handles a value below the minimum, as after reset(). With 200 inner pixels, 100 of
  // 255 steps fill 78.
  const long long done = std::clamp(value() - minimum(), 0, span);
  return int(done * inner / span);
}

void StepBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect inner = rect().adjusted(1, 1, -1, -1);
  p.setPen(palette().color(QPalette::Mid));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  const int filled = filledWidth();
  p.fillRect(QRect(inner.left(), inner.top(), filled, inner.height()), palette().color(QPalette::Highlight));
  p.fillRect(QRect(inner.left() + filled, inner.top(), inner.width() - filled, inner.height()),
             palette().color(QPalette::Base));
}

}  // namespace lunesca
