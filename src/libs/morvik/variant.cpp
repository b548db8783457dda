/*
 * Supplies the settings that turn the shared framing window into the track-bar form, built once at
 * the first call.
 */
#include "libs/morvik/variant.h"

namespace morvik {

const framing::Variant& variant() {
  static const framing::Variant v = [] {
    framing::Variant d;
    d.library = "Morvik";
    d.windowSize = QSize(790, 727);
    d.centred = true;
    d.systemButtons = true;
    d.panelWidth = 120;
    d.buttonWidth = 104;
    // With this rule no fixedCanvas is set, nor a dragCentre below; both keep the defaults of
    // Variant.
    d.canvas = framing::CanvasRule::FitToScreen;
    d.deltas = framing::DeltaKind::TrackBars;
    d.drag = framing::DragRule::CanvasCentre;
    d.overlayControlVisible = true;
    d.open = framing::OpenRule::KeepCanvasSize;
    d.openFormats.jpeg = true;
    d.openFormats.icon = true;
    d.infoLabels = true;
    d.okText = "OK";
    return d;
  }();
  return v;
}

}  // namespace morvik
