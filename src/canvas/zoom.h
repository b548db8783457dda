// Zoom, rulers, recentring and scrolling of the drawing area.
//
// The zoom is the position of the track bar sTrackBar1, 1 to 10; 10 shows the
// model at full size. At zoom z every drawing image is
// (CanvasWidth div 10) x z by (CanvasHeight div 10) x z pixels (the division
// by 10 first). The window's handlers read their controls, call these
// routines and apply the results; the drawing itself happens here, on the
// canvases the window passes in.
#pragma once

#include <QSize>
#include <QString>
#include <optional>

#include "canvas/figure_render.h"
#include "canvas/mouse_state.h"
#include "platform/canvas.h"
#include "platform/colors.h"

namespace talven {

constexpr int MinZoom = 1;
constexpr int MaxZoom = 10;
// Ruler step used when none is chosen.
constexpr int DefaultGridStepCm = 5;

// The zoom held to the track bar's range 1..10.
int ClampZoom(int zoom);
// Size of the drawing images at `zoom` for a canvas of the given size at
// zoom 10: (width div 10) x zoom by (height div 10) x zoom.
QSize ImageSizeForZoom(int canvasWidth, int canvasHeight, int zoom);
// The ruler and grid step in cm: the given one when positive, else 5.
int UsableGridStep(int stepCm);
// Distance in screen pixels between two major ticks: ((PixelsPerCm x step)
// div 10) x zoom, with the usable pixels per cm and step.
int RulerTickPixels(int pixelsPerCm, int stepCm, int zoom);
// Screen X of the horizontal ruler's 0: the middle of the canvas width.
int RulerOrigin(int canvasWidth, int zoom);

// ---- Rulers ------------------------------------------------------------------

// Draws both rulers at `zoom`: graduations every GridStepCm centimetres, the
// horizontal ruler counting from the middle of the canvas width (negative to
// the left), the vertical ruler from the top. `checkedStepCm` is the step of
// the checked step button (1, 5 or 10; 0 when none is checked, which keeps
// the 5 cm step). GridStepCm takes the step used. Either canvas may be null.
void DrawRulers(plat::Canvas* horizontal, plat::Canvas* vertical, int zoom, int checkedStepCm);
// The same with GridStepCm as it stands (0 or less becomes 5).
void DrawRulerGraduations(plat::Canvas* horizontal, plat::Canvas* vertical, int zoom);
// Width of the vertical ruler strip for a ruler `rulerHeight` pixels high at
// `zoom`: at least 20, and wide enough for its widest label in `font`.
int VerticalRulerWidth(const QFont& font, int rulerHeight, int zoom);

// ---- Zoom change ---------------------------------------------------------------

// What the zoom change draws on. Null canvases are skipped.
struct ZoomTargets {
  FigureSurfaces figure;                 // Image1 and Image3 (figure.zoom is set here)
  plat::Canvas* image2 = nullptr;        // the bust view
  plat::Canvas* rulerH = nullptr;        // sImage10_grille_H, when the rulers are shown
  plat::Canvas* rulerV = nullptr;        // sImage10_grille_V
  // The model picture of a full-pattern model (ModelTraceActive), stretched
  // over Image2 at the zoom; null when none.
  const plat::Canvas* overlayImage = nullptr;
  // The line browser is showing a line (LineBrowseActive).
  bool lineBrowseActive = false;
};

struct ZoomChangeResult {
  int zoom = 1;             // the zoom in force (the track bar's new position)
  bool capped = false;      // the move-lines tool held the zoom at 2
  QString info;             // message_info text (the cap, or the length mode)
  plat::TColor infoColour = plat::clFuchsia;
  QString label107;         // the zoom as shown beside "/10"
  QSize image1Size;         // sizes given to the images' bitmaps and controls
  QSize image2Size;
  // Overlays that were on, redrawn here: the line lengths of the measure
  // panels and the all-lengths display, with their label texts.
  std::optional<QString> sLabel16;
  std::optional<QString> label179;
  // Overlays the window redraws by running their handlers (their flags are
  // cleared here, as those handlers expect): sSpeedButton74Click (lengths),
  // sSpeedButton83_hauteurClick (dimensions), sUpDown8Click with the next
  // arrow (the browsed line).
  bool rerunLengths = false;
  bool rerunDimensions = false;
  bool rerunLineBrowse = false;
};

// The zoom change at `requestedZoom` (the track bar's position): the cap of
// the move-lines tool, the return from the reset zoom, the fallback ruler
// step, clearing and sizing Image1 and Image2 (in place when the size does
// not change), the model picture, the rulers, the figure and the length
// overlays that are on. The window hides sPanel7 and repaints the profile
// bust (ProfileBustRepaints) around it, then sets sTrackBar2, runs the
// overlay handlers the result names and fits the ruler strips.
ZoomChangeResult RunZoomChange(ZoomTargets& t, int requestedZoom);

// How often the zoom change repaints the profile bust on Image2 (0, 1 or 2):
// once when a bust is loaded and shown with its profile choice (or the
// profile view is the trace), once more while the bust-creation panel shows
// with its profile choice.
struct ProfileBustInputs {
  bool bustViewShown = false;           // sCheckBox_visuel
  bool profileChecked = false;          // sRadioButton21
  bool creationPanelVisible = false;    // sPanel39
  bool creationProfileChecked = false;  // sRadioButton28
};
int ProfileBustRepaints(const ProfileBustInputs& in);

// ---- Zoom reset (sSpeedButton21) ---------------------------------------------

struct ZoomResetOutcome {
  int zoom = 10;            // zoom after the click
  int resetActive = 0;      // ZoomResetActive after the click
};
// The outcome of the zoom-reset button from the zoom and ZoomResetActive at
// the click and the scroll box's size: back to 10 from zoom 1 or from a reset
// zoom, else the zoom that fits the canvas (4 pages by 4 pages) into the
// scroll box, held to 1..10 (a scroll box of 20 pixels or less, or a canvas
// smaller than the box, can no longer give 0 or divide by zero).
ZoomResetOutcome ComputeZoomReset(int zoom, int resetActive, int scrollWidth, int scrollHeight);
// The whole click: CanvasWidth and CanvasHeight become 4 pages by 4 pages,
// ZoomResetActive and ZoomResetRedraw follow the outcome, and the zoom change
// runs at the new zoom. The window sets the track bar to result.zoom without
// running its change handler again.
ZoomChangeResult RunZoomReset(ZoomTargets& t, int zoom, int scrollWidth, int scrollHeight);

// ---- Recentring and wheel ------------------------------------------------------

struct RecentreOutcome {
  int zoom = 1;             // zoom 1, or 6 with a full-pattern model
  int verticalScroll = 0;   // ScrollBox5's vertical position
  bool switchGridOff = false;  // run the grid button to clear the grid
};
// sSpeedButton44: zoom 1 and top of the drawing, scrolled down to the garment
// of the bust view in progress (garmentIndex is the item index of
// sComboBox13_selection_type, -1 when none).
RecentreOutcome ComputeRecentre(int garmentIndex);
// The vertical scroll position after a wheel turn (a notch is 120; turning
// away from the user scrolls up).
int WheelScrollPosition(int position, int wheelDelta);

}  // namespace talven
