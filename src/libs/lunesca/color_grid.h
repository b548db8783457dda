// A row of colour cells: a click makes a cell the foreground colour and
// reports the change. Nothing is selected until the user picks a cell.
#pragma once

#include <QColor>
#include <QWidget>
#include <vector>

namespace lunesca {

class ColorGrid : public QWidget {
  Q_OBJECT
 public:
  explicit ColorGrid(QWidget* parent = nullptr);

  void setColours(const std::vector<QColor>& colours);
  int count() const { return int(colours_.size()); }
  int foregroundIndex() const { return foreground_; }  // -1: none
  QColor foregroundColor() const;
  // The cell under a point of the control; -1 outside every cell.
  int cellAt(int x, int y) const;
  // What a user's click on cell `index` does: select it and report.
  void pick(int index);

 signals:
  void changed();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QRect cellRect(int index) const;
  std::vector<QColor> colours_;
  int foreground_ = -1;
};

}  // namespace lunesca
