/*
 * Shows colours as a row of cells and tracks the chosen one. A left click goes through cellAt to
 * pick, which stores the index, repaints and emits changed. Painting and hit testing share
 * cellRect, so they agree on the cell borders.
 */
#include "libs/lunesca/color_grid.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/events.h"

namespace lunesca {

ColorGrid::ColorGrid(QWidget* parent) : QWidget(parent) {}

void ColorGrid::setColours(const std::vector<QColor>& colours) {
  colours_ = colours;
  // The old index might lie beyond the new list. The selection is dropped without emitting
  // changed.
  foreground_ = -1;
  update();
}

QColor ColorGrid::foregroundColor() const {
  return foreground_ >= 0 && foreground_ < count() ? colours_[std::size_t(foreground_)] : QColor();
}

QRect ColorGrid::cellRect(int index) const {
  const int n = count();
  if (n == 0) return {};
  // Computing both edges from the full width spreads the rounding: 15 cells over 208 pixels start
  // at 0, 13, 27, 41, and each ends where the next begins.
  const int left = width() * index / n;
  const int right = width() * (index + 1) / n;
  return QRect(left, 0, right - left, height());
}

int ColorGrid::cellAt(int x, int y) const {
  if (count() == 0 || x < 0 || y < 0 || x >= width() || y >= height()) return -1;
  for (int i = 0; i < count(); ++i)
    if (cellRect(i).contains(x, y)) return i;
  return -1;
}

void ColorGrid::pick(int index) {
  // A click outside the cells arrives here as -1 and is ignored; picking the current cell again
  // still reports.
  if (index < 0 || index >= count()) return;
  foreground_ = index;
  update();
  plat::guard([this] { emit changed(); });
}

void ColorGrid::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (int i = 0; i < count(); ++i) {
    const QRect r = cellRect(i);
    p.fillRect(r, colours_[std::size_t(i)]);
    p.setPen(Qt::gray);
    // drawRect paints one pixel beyond the given width and height, hence the -1.
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
  if (foreground_ >= 0) {
    // The foreground cell is framed in the colour that stands out on it.
    const QRect r = cellRect(foreground_).adjusted(1, 1, -2, -2);
    p.setPen(QPen(foregroundColor().lightness() > 128 ? Qt::black : Qt::white, 1));
    p.drawRect(r);
  }
}

void ColorGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pick(cellAt(event->position().toPoint().x(), event->position().toPoint().y()));
}

}  // namespace lunesca
