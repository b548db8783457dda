/*
 * Supplies the settings that turn the shared framing window into the spin-edit form with a fixed
 * canvas.
 */
#include "libs/morvas/variant.h"

namespace morvas {

const framing::Variant& variant() {
  // Filled once, at the first call; later calls return the same object.
  static const framing::Variant v = [] {
    framing::Variant d;
    d.library = "Morvas";
    d.windowSize = QSize(685, 727);
    d.centred = false;
    d.place = QPoint(181, 3);
    d.systemButtons = false;
    d.panelWidth = 57;
    d.buttonWidth = 41;
    d.canvas = framing::CanvasRule::Fixed;
    d.fixedCanvas = QSize(470, 650);
    d.deltas = framing::DeltaKind::SpinEdits;
    d.drag = framing::DragRule::FixedCentre;
    // Half of the 470 x 650 canvas; change it together with fixedCanvas.
    d.dragCentre = QPoint(235, 325);
    d.overlayControlVisible = false;
    d.open = framing::OpenRule::OwnSize;
    d.openFormats.jpeg = false;  // no JPEG reader in this library
    d.openFormats.icon = true;
    d.infoLabels = false;
    d.okText = "OKkk";
    return d;
  }();
  return v;
}

}  // namespace morvas
