// Small widgets the windows need and Qt lacks.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QWidget>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/colors.h"

class QRadioButton;
class QToolButton;

namespace plat {

// An up-down control: two arrow buttons over an integer position. Setting
// the position from code emits nothing; a user click moves the position by
// `increment` within [min, max] and emits clicked(up). At a bound the click
// still emits (the position stays put), unless wrap is on: then it goes
// round to the other bound. Handlers run guarded (events.h).
class UpDown : public QWidget {
  Q_OBJECT
 public:
  explicit UpDown(QWidget* parent = nullptr);
  int minimum() const { return min_; }
  int maximum() const { return max_; }
  int increment() const { return inc_; }
  int position() const { return pos_; }
  void setRange(int min, int max);   // the position is brought within
  void setIncrement(int inc) { inc_ = inc; }   // 0 moves nothing; below 0 the arrows swap
  void setPosition(int pos);   // clamped, silent
  bool wrap() const { return wrap_; }
  void setWrap(bool w) { wrap_ = w; }
  // Arrows side by side (left decreases, right increases) instead of one
  // above the other.
  void setHorizontal(bool horizontal);
  // What a user click does (also for tests): move and emit clicked().
  void click(bool up);
 signals:
  void clicked(bool up);
 private:
  int low() const { return min_ < max_ ? min_ : max_; }
  int high() const { return min_ < max_ ? max_ : min_; }
  int min_ = 0, max_ = 100, inc_ = 1, pos_ = 0;
  bool wrap_ = false;
  QToolButton* upButton_ = nullptr;
  QToolButton* downButton_ = nullptr;
};

// A combo of colours with their swatches. Selecting from code is silent;
// a user choice emits activated() (QComboBox).
class ColorCombo : public QComboBox {
  Q_OBJECT
 public:
  explicit ColorCombo(QWidget* parent = nullptr);
  void addColor(TColor c, const QString& name);
  // The standard list (black, maroon, green, ... white).
  void addStandardColors();
  // The standard colours with their names, in list order.
  static const std::vector<std::pair<TColor, QString>>& standardColors();
  TColor selectedColor() const;   // clNone when nothing is selected
  // Adds it when missing; clNone selects nothing.
  void setSelectedColor(TColor c);
  int indexOfColor(TColor c) const;  // -1 when absent

  // The size of the colour swatches.
  static constexpr QSize SwatchSize{24, 12};

  // The box asks room for `characters` characters and its swatch, whatever
  // its colour names.
  void fitToContentsLength(int characters);

 protected:
  // The box takes the swatches' size and its size rule when first shown:
  // setting them makes the list's popup, which a box never opened does
  // without.
  void showEvent(QShowEvent* event) override;

 private:
  void applyContentsLength();
  int contentsLength_ = 0;
};

// A status bar made of panels of fixed widths (the last one stretches).
class PanelStatusBar : public QStatusBar {
  Q_OBJECT
 public:
  explicit PanelStatusBar(QWidget* parent = nullptr);
  void setPanelWidths(const std::vector<int>& widths);
  int panelCount() const { return int(panels_.size()); }
  void setPanelText(int index, const QString& text);  // ignored out of range
  QString panelText(int index) const;                 // empty out of range
  QLabel* panel(int index) const;
 private:
  std::vector<QLabel*> panels_;
};

// An image control showing a plat::Canvas at its logical size. Mouse events
// arrive as the window library sends them: press, move (also with no button
// down), release, and for a double click the double-click handler followed
// by a press; positions in widget pixels. Handlers run guarded (events.h).
// Painting builds only the exposed part from the canvas's tiles: cells never
// drawn show the canvas's background colour and cost no pixel storage.
class ImageView : public QWidget {
  Q_OBJECT
 public:
  explicit ImageView(QWidget* parent = nullptr);
  Canvas& canvas() { return canvas_; }
  const Canvas& canvas() const { return canvas_; }
  // Resizes the control and its canvas together.
  void setImageSize(int width, int height);
  // Transparent: pixels of the transparent colour show what is below.
  void setTransparent(bool t);
  bool transparent() const { return transparent_; }
  void setTransparentColor(TColor c) { transparentColor_ = c; update(); }
  TColor transparentColor() const { return transparentColor_; }
  QSize sizeHint() const override;
 signals:
  void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y);
  void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods, int x, int y);
  void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y);
  void doubleClick();
 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
 private:
  Canvas canvas_;
  bool transparent_ = false;
  TColor transparentColor_ = clWhite;
};

// The font colour of a label or other text control; clNone gives back the
// application's text colour.
void setFontColor(QWidget* widget, TColor colour);

// What the user types into `edit` is held to `limit` characters (deleting
// is always allowed); a text the program writes is shown whole, so that a
// value written there reads back as it was written.
void limitTyping(QLineEdit* edit, int limit);

// Unticks a radio button without ticking another of its group (the group
// may then have none ticked); its click handler, which runs on ticking
// only, does not run.
void uncheckRadio(QRadioButton* radio);

}  // namespace plat
