// The parts of the framing window, each owning its controls (objectName =
// the design's name): the picture area with the canvas and the overlay, the
// two kinds of move controls, and the left control panel.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "libs/framing/variant.h"

class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

namespace dialogkit {
class PictureBox;
}

namespace framing {

// Image2: shows the canvas, with the overlay painted over it once shown.
// Mouse presses, moves and releases arrive as the window library sends
// them (moves also with no button down); positions in canvas pixels.
class CanvasView : public QWidget {
  Q_OBJECT
 public:
  explicit CanvasView(QWidget* parent = nullptr);
  void setPictures(const QImage* canvas, const QImage* overlay);
  void setOverlayShown(bool shown);
  bool overlayShown() const { return overlayShown_; }
  // Resizes the control to the canvas.
  void fitCanvas();
 signals:
  void mouseDown(Qt::MouseButton button, int x, int y);
  void mouseMove(Qt::MouseButtons buttons, int x, int y);
  void mouseUp(Qt::MouseButton button, int x, int y);
 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
 private:
  const QImage* canvas_ = nullptr;
  const QImage* overlay_ = nullptr;
  bool overlayShown_ = false;
};

// Image1: the overlay's control over the picture area, with its hand
// cursor and hint. It paints nothing itself (the canvas view paints the
// overlay) and hands the mouse to the canvas view below it.
class OverlayControl : public QWidget {
  Q_OBJECT
 public:
  OverlayControl(CanvasView* canvas, QWidget* parent);
 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
 private:
  QPoint toCanvas(QPoint p) const;
  CanvasView* canvas_;
};

// The picture area right of the control panel.
class PictureArea : public QWidget {
  Q_OBJECT
 public:
  PictureArea(const Variant& v, QWidget* parent);
  CanvasView* Image2 = nullptr;
  OverlayControl* Image1 = nullptr;
};

// "Delta X" and "Delta Y": the two controls that place the picture.
class DeltaControls : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  virtual int deltaX() const = 0;
  virtual int deltaY() const = 0;
  // "Annul" and "Open": both back to 0 (each change runs its handler).
  virtual void resetToZero() = 0;
  // Runs after either control changed.
  std::function<void()> onChange;
};

// Morvik: TrackBar1 (horizontal, X) and TrackBar2 (vertical, Y).
class TrackBarDeltas : public DeltaControls {
  Q_OBJECT
 public:
  explicit TrackBarDeltas(QWidget* parent);
  QSlider* TrackBar1 = nullptr;
  QSlider* TrackBar2 = nullptr;
  int deltaX() const override;
  int deltaY() const override;
  void resetToZero() override;
  // Maxima: the loaded picture's width and height.
  void setMaxima(int width, int height);
  void TrackBar1Change();
  void TrackBar2Change();
};

// Morvas: CSpinEdit2 (X, -450..450) and CSpinEdit1 (Y, -420..420).
class SpinEditDeltas : public DeltaControls {
  Q_OBJECT
 public:
  explicit SpinEditDeltas(QWidget* parent);
  QSpinBox* CSpinEdit1 = nullptr;
  QSpinBox* CSpinEdit2 = nullptr;
  int deltaX() const override;
  int deltaY() const override;
  void resetToZero() override;
  void CSpinEdit1Change();
  void CSpinEdit2Change();
};

// The left panel: the command buttons, the move controls and (Morvik) the
// picture's size.
class ControlPanel : public QWidget {
  Q_OBJECT
 public:
  ControlPanel(const Variant& v, int height, QWidget* parent);
  QPushButton* SpeedButton1 = nullptr;  // "OK": saves and closes
  QPushButton* SpeedButton2 = nullptr;  // "Annul": back to the start
  QPushButton* SpeedButton3 = nullptr;  // "Retour": closes, writes nothing
  QPushButton* SpeedButton4 = nullptr;  // "Open": a new canvas
  QLabel* Label1 = nullptr;             // "Delta X"
  QLabel* Label2 = nullptr;             // "Delta Y"
  dialogkit::PictureBox* Image3 = nullptr;
  DeltaControls* Deltas = nullptr;      // TrackBarDeltas or SpinEditDeltas
  TrackBarDeltas* trackBars = nullptr;  // Morvik only
  SpinEditDeltas* spinEdits = nullptr;  // Morvas only
  // Morvik only:
  QLabel* Label3 = nullptr;  // "Transfert"
  QLabel* Label4 = nullptr;  // "Information"
  QLabel* Label7 = nullptr;  // "X= "
  QLabel* Label8 = nullptr;  // "Y= "
  QLabel* Label5 = nullptr;  // canvas width
  QLabel* Label6 = nullptr;  // canvas height
};

}  // namespace framing
