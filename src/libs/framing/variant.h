// What sets the two framing libraries apart: one description each, read by
// the one window class.
#pragma once

#include <QPoint>
#include <QSize>

#include "libs/framing/picture_loader.h"

namespace framing {

// How the canvas is sized after "temp.bmp" is loaded.
enum class CanvasRule {
  FitToScreen,  // window width x screen height (the window is that tall)
  Fixed,        // `fixedCanvas`, cut or extended
};
enum class DeltaKind { TrackBars, SpinEdits };
// Where a drag puts the picture's top-left corner for a pointer at (x, y).
enum class DragRule {
  CanvasCentre,  // (x - W div 2, y - H div 2) of the canvas's own size
  FixedCentre,   // (x, y) - `dragCentre`
};
// What "Open" does with the new picture's size.
enum class OpenRule {
  KeepCanvasSize,  // cut or extended to the former canvas size
  OwnSize,         // the canvas takes the picture's size
};

struct Variant {
  const char* library = "";        // name used in messages from the entry guard
  QSize windowSize;                // designed size
  bool centred = true;             // centred on the desktop, else at `place`
  QPoint place;
  bool systemButtons = false;      // title-bar buttons (closing, minimising)
  int panelWidth = 0;              // left panel; the overlay's x on the window
  int buttonWidth = 0;
  CanvasRule canvas = CanvasRule::FitToScreen;
  QSize fixedCanvas;
  DeltaKind deltas = DeltaKind::TrackBars;
  DragRule drag = DragRule::CanvasCentre;
  QPoint dragCentre;
  bool overlayControlVisible = true;  // else the overlay appears with the first drawing
  OpenRule open = OpenRule::KeepCanvasSize;
  PictureFormats openFormats;
  bool infoLabels = false;         // "Transfert", "Information", Label5, Label6
  const char* okText = "OK";
};

// The picture's top-left corner for a drag with the pointer at `pointer`
// over a canvas of `canvas` size. Integer division truncates toward zero.
inline QPoint dragPosition(const Variant& v, QPoint pointer, QSize canvas) {
  if (v.drag == DragRule::FixedCentre) return pointer - v.dragCentre;
  return QPoint(pointer.x() - canvas.width() / 2, pointer.y() - canvas.height() / 2);
}

}  // namespace framing
