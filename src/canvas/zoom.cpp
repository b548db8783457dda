/*
 * Redraws the drawing area at a new zoom and works out the image sizes, ruler graduations and
 * scroll positions that go with it. RunZoomChange is the centre: it holds the zoom in range, sizes
 * and clears the canvases, draws the rulers, then the figure and its overlays, and returns what
 * the window must still apply. RunZoomReset picks a zoom, sets the canvas to four pages each way
 * and runs that same change. Much of the input comes from shared variables such as CanvasWidth,
 * GridStepCm and the overlay flags, so these must be right before the call.
 */
#include "canvas/zoom.h"

#include <QFontMetrics>
#include <algorithm>

#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/line_lengths.h"
#include "canvas/trace_state.h"
#include "measures/measures_state.h"
#include "platform/messages.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

constexpr plat::LocalText kZoomCapped{"Mode zoom = 2 maximum pour les déplacements de droites!",
                                      "Zoom mode = 2 maximum for straight line movements!"};

// Vertical scroll position of the recentring, by garment type.
constexpr int kGarmentScroll[12] = {0, 0, 88, 32, 400, 0, 56, 56, 72, 0, 56, 56};

// Makes a canvas white at a new size: clearing drops the canvas's tiles, so
// a picture costs nothing until the figure is drawn on it again.
void ClearAndSize(plat::Canvas& cv, QSize size) {
  cv.clear(plat::clWhite);
  cv.setSize(size.width(), size.height());
}

// Sets the maroon colour at each call because Label leaves the pen black. HalfTick sets only a
// width, so it has to follow a MajorTick to come out maroon.
void MajorTick(plat::Canvas& cv, int x1, int y1, int x2, int y2) {
  cv.pen().color = plat::clMaroon;
  cv.pen().width = 2;
  cv.moveTo(x1, y1);
  cv.lineTo(x2, y2);
}

void HalfTick(plat::Canvas& cv, int x1, int y1, int x2, int y2) {
  cv.pen().width = 1;
  cv.moveTo(x1, y1);
  cv.lineTo(x2, y2);
}

void Label(plat::Canvas& cv, int x, int y, const QString& text) {
  cv.brush().color = plat::clWhite;
  cv.brush().style = plat::BrushStyle::Solid;
  cv.pen().color = static_cast<plat::TColor>(0xFFFF80);
  cv.textOut(x, y, text);
  cv.brush().color = plat::clBlack;
  cv.pen().color = plat::clBlack;
}

void FillWhite(plat::Canvas& cv, int w, int h) {
  cv.brush().color = plat::clWhite;
  cv.brush().style = plat::BrushStyle::Solid;
  cv.fillRect(0, 0, w, h);
}

}  // namespace

int ClampZoom(int zoom) { return std::clamp(zoom, MinZoom, MaxZoom); }

// Each division drops its remainder before the multiplication: a width of 2105 gives 210 x 3 = 630
// at zoom 3, and 2100 rather than 2105 at zoom 10.
QSize ImageSizeForZoom(int canvasWidth, int canvasHeight, int zoom) {
  return QSize((canvasWidth / 10) * zoom, (canvasHeight / 10) * zoom);
}

int UsableGridStep(int stepCm) { return stepCm > 0 ? stepCm : DefaultGridStepCm; }

// With 40 usable pixels per cm and a step of 5, 200 / 10 x 3 gives 60 pixels at zoom 3. A product
// below 10 gives 0, which callers must test before stepping by it.
int RulerTickPixels(int pixelsPerCm, int stepCm, int zoom) {
  return ((UsablePixelsPerCm(pixelsPerCm) * UsableGridStep(stepCm)) / 10) * zoom;
}

// A width of 4000 at zoom 2 gives 200 x 2 - 19 = 381.
int RulerOrigin(int canvasWidth, int zoom) { return ((canvasWidth / 2) / 10) * zoom - 19; }

void DrawRulerGraduations(plat::Canvas* horizontal, plat::Canvas* vertical, int zoom) {
  if (GridStepCm <= 0) GridStepCm = DefaultGridStepCm;
  const int step = GridStepCm;
  const int p = RulerTickPixels(PixelsPerCm, step, zoom);
  // With a distance of 0 the loops below would not advance. Leaving here also leaves both canvases
  // as they were.
  if (p <= 0) return;
  const int half = p / 2;

  if (horizontal) {
    plat::Canvas& cv = *horizontal;
    FillWhite(cv, 20000, 30);
    const int o = RulerOrigin(CanvasWidth, zoom);
    // Past the bitmap's right edge nothing shows: the passes stop there.
    const int right = std::min(CanvasWidth - 5, cv.width() + 1);
    int n = 0;
    for (int x = o; x < right; x += p, n += step) {
      MajorTick(cv, x, 5, x, 15);
      HalfTick(cv, x + half, 10, x + half, 15);
      Label(cv, x + 5, 5, QString::number(n));
    }
    n = 0;
    for (int x = o; x > 0; x -= p, n += step) {
      // Ticks still beyond the right edge are passed over, but the loop step runs, so n keeps
      // counting from the origin.
      if (x - half > cv.width()) continue;
      MajorTick(cv, x, 5, x, 15);
      HalfTick(cv, x - half, 10, x - half, 15);
      Label(cv, x + 5, 5, QStringLiteral("-") + QString::number(n));
    }
  }
  if (vertical) {
    plat::Canvas& cv = *vertical;
    FillWhite(cv, std::max(30, cv.width()), 80000);
    const int bottom = std::min(CanvasHeight - 5, cv.height() + 1);
    int n = 0;
    // The zero graduation lies 25 pixels above the top edge. With p = 60 and step = 5, ticks fall
    // at -25, 35 and 95 for 0, 5 and 10.
    for (int y = -25; y < bottom; y += p, n += step) {
      MajorTick(cv, 5, y, 15, y);
      HalfTick(cv, 5, y + half, 15, y + half);
      Label(cv, 1, y + 5, QString::number(n));
    }
  }
}

int VerticalRulerWidth(const QFont& font, int rulerHeight, int zoom) {
  const int step = UsableGridStep(GridStepCm);
  const int p = RulerTickPixels(PixelsPerCm, step, zoom);
  int last = 0;
  if (p > 0) {
    const int bottom = std::min(CanvasHeight - 5, rulerHeight + 1);
    // Takes the same steps as the vertical pass of DrawRulerGraduations, so the two must change
    // together. The last number is the largest, and its width is the one measured.
    for (int y = -25, n = 0; y < bottom; y += p, n += step) last = n;
  }
  // Labels start one pixel in; one pixel of margin on the right.
  return std::max(20, 1 + QFontMetrics(font).horizontalAdvance(QString::number(last)) + 1);
}

void DrawRulers(plat::Canvas* horizontal, plat::Canvas* vertical, int zoom, int checkedStepCm) {
  GridStepCm = UsableGridStep(checkedStepCm);
  DrawRulerGraduations(horizontal, vertical, zoom);
}

ZoomChangeResult RunZoomChange(ZoomTargets& t, int requestedZoom) {
  ZoomChangeResult r;
  int zoom = ClampZoom(requestedZoom);
  // The cap comes before any sizing, so images, rulers and result all use 2 when more is asked
  // for.
  if (ToolMode == ToolMoveLines && zoom > 2) {
    zoom = 2;
    r.capped = true;
    r.info = plat::localText(kZoomCapped, LanguageIndex);
    r.infoColour = plat::clFuchsia;
  }
  r.zoom = zoom;
  // Back from the reset zoom: the images take the zoom's size below.
  if (ZoomResetRedraw == 1) {
    ZoomResetActive = 0;
    ZoomResetRedraw = 0;
  }
  if (GridStepCm <= 0) GridStepCm = DefaultGridStepCm;
  r.label107 = QString::number(zoom);

  r.image1Size = ImageSizeForZoom(CanvasWidth, CanvasHeight, zoom);
  r.image2Size = r.image1Size;
  if (t.figure.image1) ClearAndSize(*t.figure.image1, r.image1Size);
  if (t.image2) {
    // The picture is sized from its own dimensions, not the canvas's: 1000 by 800 at zoom 6
    // becomes 600 by 480, so Image2 may differ in size from Image1.
    if (ModelTraceActive == 1 && t.overlayImage && t.overlayImage->width() > 0) {
      r.image2Size = ImageSizeForZoom(t.overlayImage->width(), t.overlayImage->height(), zoom);
      ClearAndSize(*t.image2, r.image2Size);
      t.image2->stretchDraw(QRect(0, 0, r.image2Size.width(), r.image2Size.height()), *t.overlayImage,
                            QRect(0, 0, t.overlayImage->width(), t.overlayImage->height()));
    } else {
      ClearAndSize(*t.image2, r.image2Size);
    }
  }
  if (t.rulerH || t.rulerV) DrawRulerGraduations(t.rulerH, t.rulerV, zoom);

  t.figure.zoom = zoom;
  // Image1 and Image3 mostly take the same strokes: noted on both, what they
  // share is drawn once and its tiles shared.
  plat::Canvas* img1 = t.figure.image1;
  plat::Canvas* img3 = t.figure.image3;
  const bool twins = img1 && img3 && img1 != img3;
  if (twins) {
    img1->startRecording();
    img3->startRecording();
  }
  DrawFigurePoints(t.figure, MouseX, MouseY);
  DrawFigureCurves(t.figure, MouseX, MouseY);
  DrawFigureLines(t.figure, MouseX, MouseY);

  // Overlays that were on, drawn again at the new zoom (noted on Image1
  // with the figure: a figure and overlays shown before at this zoom take
  // the tiles they had).
  if (LineMaskShown == 1) r.sLabel16 = ComputeFigureLineLengths(t.figure.image1).sLabel16;
  if (AllLengthsShown == 1) {
    // Cleared first so that the toggle starts from the off state and the display is drawn again.
    AllLengthsShown = 0;
    const AllLengthsToggleResult all = ToggleAllLengths(t.figure, t.image2 ? t.image2->width() : 0);
    r.info = all.info;
    r.infoColour = all.infoColour;
    if (all.sLabel16) r.sLabel16 = all.sLabel16;
    r.label179 = all.label179;
  }
  // Must follow the figure and the overlays above, so that their strokes are already recorded.
  if (twins) plat::DrawRecordedTwins(*img1, *img3);
  if (LengthsShown == 1) {
    LengthsShown = 0;
    r.rerunLengths = true;
  }
  if (DimensionsShown == 1) {
    DimensionsShown = 0;
    r.rerunDimensions = true;
  }
  r.rerunLineBrowse = t.lineBrowseActive;
  return r;
}

// With the creation panel visible, the first condition can hold only through BustProfileView, so a
// result of 2 needs that view as well as the panel's own profile choice.
int ProfileBustRepaints(const ProfileBustInputs& in) {
  int n = 0;
  if (ModelTraceActive == 0 && BustLoaded == 1 && in.bustViewShown &&
      ((in.profileChecked && !in.creationPanelVisible) || BustProfileView == 1))
    ++n;
  if (in.creationPanelVisible && in.creationProfileChecked) ++n;
  return n;
}

ZoomResetOutcome ComputeZoomReset(int zoom, int resetActive, int scrollWidth, int scrollHeight) {
  if (zoom == 1 || resetActive == 1) return {MaxZoom, 0};
  const int cw = 4 * PageWidth;
  const int ch = 4 * PageHeight;
  const int usableW = scrollWidth - 20;
  const int usableH = scrollHeight - 20;
  const int rw = usableW > 0 ? static_cast<int>(static_cast<double>(cw) / usableW) : MaxZoom;
  const int rh = usableH > 0 ? static_cast<int>(static_cast<double>(ch) / usableH) : MaxZoom;
  const int d = ClampZoom(rh < rw ? rw : rh);
  // A result of 1 needs no active flag, because the test on zoom 1 at the top already sends the
  // next click back to MaxZoom.
  return {d, d >= 2 ? 1 : 0};
}

ZoomChangeResult RunZoomReset(ZoomTargets& t, int zoom, int scrollWidth, int scrollHeight) {
  const ZoomResetOutcome o = ComputeZoomReset(zoom, ZoomResetActive, scrollWidth, scrollHeight);
  // RunZoomChange sizes the images from these two, so they are set before it runs.
  CanvasWidth = 4 * PageWidth;
  CanvasHeight = 4 * PageHeight;
  ZoomResetRedraw = 0;
  ZoomChangeResult r = RunZoomChange(t, o.zoom);
  // Set after the zoom change, from the outcome computed before it.
  ZoomResetActive = o.resetActive;
  ZoomResetRedraw = 0;
  if (t.figure.image1) t.figure.image1->pen().width = PenWidth;
  return r;
}

RecentreOutcome ComputeRecentre(int garmentIndex) {
  RecentreOutcome r;
  r.switchGridOff = GridShown == 1;
  // The range test guards the twelve-entry table; an index of -1 leaves the scroll at 0.
  if (BustViewActive() && garmentIndex >= 0 && garmentIndex < 12)
    r.verticalScroll = kGarmentScroll[garmentIndex];
  if (ModelTraceActive == 1) r.zoom = 6;
  return r;
}

// Position 300 with a wheel delta of 120 gives 180. No bounds are applied here, so 50 gives -70.
int WheelScrollPosition(int position, int wheelDelta) { return position - wheelDelta; }

}  // namespace talven
