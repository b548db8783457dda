/*
 * Paints a figure held in parallel arrays as pairs of entries: a line ends at an odd entry c and
 * starts at c - 1, so the loops run over odd values of the shared DrawCursor. Each renderer takes
 * model coordinates through one of two conversions and hands them to small helpers for segments,
 * curves, discs and hit tests. The helpers leave their colour on the canvas, so a renderer sets
 * its colour again after a disc. DrawFigurePoints, its work image twin, DrawSecondFigurePoints and
 * the previews clear their surface; the others add to what is there and have to run afterwards.
 * Hits go out through shared variables, not return values.
 */
#include "canvas/figure_render.h"

#include <QPoint>
#include <QString>
#include <algorithm>
#include <cmath>

#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "elements/elements_state.h"

namespace talven {

namespace {

using plat::Canvas;
using plat::TColor;

// Entries of a count a scan may look at: never beyond the arrays.
int ScanTop(int top) { return std::clamp(top, 0, FigureCapacity); }

// Unrounded screen values of the two conversions; truncation (held within
// the range ScreenPixel allows) happens where a pixel is needed, after any
// offset has been added.
long double Tenth(float model, int zoom) { return static_cast<long double>(model) * 0.1L * zoom; }
// Differs from Tenth wherever 10 is not a multiple of the zoom: at zoom 3 the step is 3, so a
// model value of 100 becomes 33.3 here and 30 in Tenth. A routine that mixed the two would draw
// points beside their own lines.
double Stepped(float model, int zoom) { return static_cast<double>(model) / ZoomStep(zoom); }

// Shorthands for the truncated pixel of each conversion: S goes with the main images, W with the
// second figure and the drag previews.
int S(float model, int zoom) { return ScreenPixel(Tenth(model, zoom)); }
int W(float model, int zoom) { return ScreenPixel(Stepped(model, zoom)); }

// Which conversion a routine uses.
enum class Conv { Tenth, Step };

// Stays unrounded so that a caller can add an offset first and truncate once; ScreenPx is the
// variant for callers without an offset.
long double Screen(float model, int zoom, Conv conv) {
  return conv == Conv::Tenth ? Tenth(model, zoom) : static_cast<long double>(Stepped(model, zoom));
}
int ScreenPx(float model, int zoom, Conv conv) { return ScreenPixel(Screen(model, zoom, conv)); }

// Sets pen and brush together, so that discs get an outline and a filling of one colour. A null
// canvas is ignored, which lets renderers pass an absent image without a test of their own.
void SetColour(Canvas* cv, TColor c) {
  if (!cv) return;
  cv->pen().color = c;
  cv->brush().color = c;
}

void SetPenWidth(Canvas* cv, int width) {
  if (cv) cv->pen().width = width;
}

// Leaves the brush white and solid even when the fill is skipped, so the caller has to choose its
// drawing colour after this call.
void ClearWhite(Canvas* cv, int width, int height) {
  if (!cv) return;
  cv->brush().color = plat::clWhite;
  cv->brush().style = plat::BrushStyle::Solid;
  // A canvas never drawn on already reads white everywhere: filling it would
  // only allocate its (full-size) pixel storage.
  if (!cv->isAllocated() && cv->fillColor() == plat::clWhite) return;
  cv->fillRect(0, 0, width, height);
}

// Image1 and Image3 filled white over Image1's size.
void ClearBothImages(const FigureSurfaces& s) {
  // Image3 is cleared over the size of Image1, not its own; without Image1 both sizes are 0.
  const int w = s.image1 ? s.image1->width() : 0;
  const int h = s.image1 ? s.image1->height() : 0;
  ClearWhite(s.image1, w, h);
  ClearWhite(s.image3, w, h);
}

// A red disc of radius 5 around the screen position of (mx, my), the offset
// added before truncation, shifted by (dx, dy).
void RedDiscAt(Canvas* cv, float mx, float my, int zoom, Conv conv, int dx = 0, int dy = 0) {
  // The radius is applied to the unrounded centre, while dx and dy are whole pixels added after
  // truncation. A model X of 57 at zoom 1 gives 5.7, so the box runs from 0 to 10; a dx of 30
  // moves it to 30 to 40 with the same width. Pen and brush stay red on return.
  if (!cv) return;
  SetColour(cv, plat::clRed);
  const long double sx = Screen(mx, zoom, conv);
  const long double sy = Screen(my, zoom, conv);
  cv->ellipse(ScreenPixel(sx - 5) + dx, ScreenPixel(sy - 5) + dy, ScreenPixel(sx + 5) + dx, ScreenPixel(sy + 5) + dy);
}

// The range test lets callers pass an index such as FigureTop - 1 straight from the shared count.
void RedDiscAtEntry(Canvas* cv, int e, int zoom, Conv conv) {
  if (e < 0 || e >= FigureCapacity) return;
  RedDiscAt(cv, FigureX[e], FigureY[e], zoom, conv);
}

// Straight segment between two entries of the figure, whatever their X.
void Segment(Canvas* cv, int from, int to, int zoom, Conv conv) {
  if (!cv || from < 0 || to < 0 || from >= FigureCapacity || to >= FigureCapacity) return;
  cv->moveTo(ScreenPx(FigureX[from], zoom, conv), ScreenPx(FigureY[from], zoom, conv));
  cv->lineTo(ScreenPx(FigureX[to], zoom, conv), ScreenPx(FigureY[to], zoom, conv));
}

// The one control point serves as both inner points of a cubic, which pulls the curve three
// quarters of the way to it at the middle. From (0, 0) to (80, 0) with control (40, 80), the
// middle lies at (40, 60). That is not the quadratic curve with the same control point, which
// would pass through (40, 40).
void Bezier(Canvas* cv, float sx, float sy, float cx, float cy, float ex, float ey, int zoom, Conv conv) {
  if (!cv) return;
  const QPoint ctl(ScreenPx(cx, zoom, conv), ScreenPx(cy, zoom, conv));
  const QPoint pts[4] = {QPoint(ScreenPx(sx, zoom, conv), ScreenPx(sy, zoom, conv)), ctl, ctl,
                         QPoint(ScreenPx(ex, zoom, conv), ScreenPx(ey, zoom, conv))};
  cv->polyBezier(pts, 4);
}

// The figure's Bézier of the line ending at entry c.
void FigureBezier(Canvas* cv, int c, int zoom, Conv conv) {
  // The start is stored at c - 1, the control point and the end at c. Nothing checks c here, so
  // callers have to pass an entry of at least 1 and below the capacity, as the loops bounded by
  // FigureScanTop() do.
  Bezier(cv, FigureCurveStartX[c - 1], FigureCurveStartY[c - 1], FigureCurveControlX[c],
         FigureCurveControlY[c], FigureCurveEndX[c], FigureCurveEndY[c], zoom, conv);
}

// Both bounds are strict: a point at screen X 50 accepts 48 to 52.
bool NearPoint(float mx, float my, int x, int y, int zoom, Conv conv) {
  const int sx = ScreenPx(mx, zoom, conv);
  const int sy = ScreenPx(my, zoom, conv);
  return sx - 3 < x && x < sx + 3 && sy - 3 < y && y < sy + 3;
}

// The point hit test of the point renderers: remembers (x, y) when it lies
// on the point (mx, my).
void TestPointHit(float mx, float my, int x, int y, int zoom, Conv conv) {
  // Stores the tested position, not the centre of the point. A miss leaves the earlier values
  // standing, so a reader of PointScreenX and PointScreenY can't tell from this call alone that
  // nothing was hit.
  if (NearPoint(mx, my, x, y, zoom, conv)) {
    PointScreenX = x;
    PointScreenY = y;
  }
}

// The last line of the figure (entries FigureTop - 2, FigureTop - 1).
bool HasLastLine() { return FigureTop >= 2 && FigureTop <= FigureCapacity; }

}  // namespace

// Uses the tenth conversion, so it matches the points as drawn on Image1 and Image3, not those on
// the work image. An entry outside the arrays is simply a miss.
bool PointUnderPosition(int entry, int x, int y, int zoom) {
  if (entry < 0 || entry >= FigureCapacity) return false;
  return NearPoint(FigureX[entry], FigureY[entry], x, y, zoom, Conv::Tenth);
}

// Tries a series of boxes built from the two end points and reports a hit at the first that holds
// the position. It measures no distance to the line itself, so a position in the far corner of a
// long diagonal's box counts as a hit too.
bool LineUnderPosition(int c, int px, int py, int zoom, int lineCatchIndex) {
  if (c < 1 || c >= FigureCapacity) return false;
  const int d = ZoomStep(zoom);
  // Drops the units of a mouse coordinate before applying the zoom: 57 at zoom 2 becomes 5 x 2 =
  // 10. The division is on integers and has to come first.
  auto q = [zoom](int v) { return (v / 10) * zoom; };
  // Item 0 gives a margin of 30 pixels and item 1 gives 60; an index of -1 gives 0, which leaves
  // test G with no widening.
  const int m = 30 * (lineCatchIndex + 1);
  const float Sx = FigureX[c - 1], Sy = FigureY[c - 1];
  const float Ex = FigureX[c], Ey = FigureY[c];
  // Tests A to D and H want the mouse strictly between the two Y values, so a horizontal line can
  // be caught only through E, F or G. With a margin of 30, a line from (100, 100) to (200, 100) on
  // screen is caught by G for X 71 to 229 and Y 70 to 130.
  const int sSx = S(Sx, zoom), sSy = S(Sy, zoom), sEx = S(Ex, zoom), sEy = S(Ey, zoom);

  // A: leftward and upward.
  if (sEx < sSx && sEx < px && px < sSx && sEy < py && py < sSy) return true;
  // B: leftward and downward, X taken with the step factor.
  if (sEx < sSx && static_cast<double>(Ex) / d < px && px < static_cast<double>(Sx) / d &&
      sSy < py && py < sEy)
    return true;
  // C: rightward and upward.
  if (sEx > sSx && sSx < px && px < sEx && sEy < py && py < sSy) return true;
  // D: rightward and downward.
  if (sEx > sSx && sSx < px && px < sEx && sSy < py && py < sEy) return true;
  // E: on the vertical through the start.
  if (sSx == q(px) && sSy <= q(py) && q(py) <= sEy) return true;
  // F: the box shifted 40 pixels right, widened 40 pixels up and down.
  if (sSx + 40 < px && px < sEx + 40 && sSy - 40 <= py && py <= sEy + 40) return true;
  // G: the box widened by the line-catch margin.
  if (sSx - m < px && px < sEx + m && sSy - m <= py && py <= sEy + m) return true;
  // H: inside the box, mouse position rounded to model tens.
  if (sSx < q(px) && q(px) < sEx && sSy < q(py) && q(py) < sEy) return true;
  return false;
}

// Draws on both images in step and records a point hit at (x, y) on the way. With fewer than two
// entries it returns before clearing, so the images keep their former content.
void DrawFigurePoints(const FigureSurfaces& s, int x, int y) {
  if (FigureTop <= 1) return;
  Canvas* img1 = s.image1;
  Canvas* img3 = s.image3;
  const int z = s.zoom;
  ClearBothImages(s);
  SetColour(img1, s.baseColour);
  SetColour(img3, s.baseColour);

  const int top = FigureScanTop();
  for (DrawCursor = 1; DrawCursor < top; DrawCursor += 2) {
    const int c = DrawCursor;
    // Lines whose end lies at X 20 or less are passed over, hit test included; the work image
    // version sets this limit at 10.
    if (FigureX[c] > 20) {
      if (PointMarkersShown == 1) {
        RedDiscAtEntry(img1, 0, z, Conv::Tenth);
        RedDiscAtEntry(img3, 0, z, Conv::Tenth);
      }
      TestPointHit(FigureX[c], FigureY[c], x, y, z, Conv::Tenth);
      if (PointMarkersShown == 1) RedDiscAtEntry(img1, c, z, Conv::Tenth);
      SetPenWidth(img3, PenWidth);
      TestPointHit(FigureX[c], FigureY[c], x, y, z, Conv::Tenth);
      if (PointMarkersShown == 1) RedDiscAtEntry(img3, c, z, Conv::Tenth);

      // The flag at the start entry decides: 1 draws the line in the base or element colour, 0 in
      // white, which hides it on the white ground so that its curve can stand in its place.
      // Another value leaves the pen as it is, which is why colourSet is tracked apart from the
      // colour.
      TColor lineColour = s.baseColour;
      bool colourSet = false;
      if (FigureLineFlag[c - 1] == 1.0f) {
        // BaseTraceTop separates the base trace from the elements: with a value of 4, lines ending
        // at entry 5 or later take the element colour while element colouring is on.
        lineColour = (ElementColouring == 1 && c > BaseTraceTop) ? s.elementColour : s.baseColour;
        colourSet = true;
      } else if (FigureLineFlag[c - 1] == 0.0f) {
        lineColour = plat::clWhite;
        colourSet = true;
      }
      if (colourSet) {
        SetColour(img1, lineColour);
        SetColour(img3, lineColour);
      }
      Segment(img1, c - 1, c, z, Conv::Tenth);
      if (PointMarkersShown == 1) RedDiscAtEntry(img1, c, z, Conv::Tenth);
      // The disc may have left Image1 red, so the base colour is put back before the next line.
      SetColour(img1, s.baseColour);
      if (colourSet) SetColour(img3, lineColour);
      Segment(img3, c - 1, c, z, Conv::Tenth);
      if (PointMarkersShown == 1) RedDiscAtEntry(img3, c, z, Conv::Tenth);
    }
    // With the rectangle tool the last line is drawn whatever its X or flag. DrawFigureCurves does
    // this for the other tools, so the two conditions on ToolMode have to stay opposite.
    if (ToolMode == ToolRectangle && HasLastLine()) {
      for (Canvas* cv : {img1, img3}) {
        if (!cv) continue;
        SetColour(cv, s.baseColour);
        SetPenWidth(cv, PenWidth);
        Segment(cv, FigureTop - 2, FigureTop - 1, z, Conv::Tenth);
        if (PointMarkersShown == 1) RedDiscAtEntry(cv, FigureTop - 1, z, Conv::Tenth);
      }
    }
  }
}

// Repaints the lines over the present content of Image1 and tests each against the shared MouseX
// and MouseY; the two position parameters go unused.
void DrawFigureLines(const FigureSurfaces& s, int, int) {
  // Relies on an even BaseTraceTop: 4 starts the loop at 5, the end of the line made of entries 4
  // and 5. An odd value would pair the end of one line with the start of the next.
  const int first = ElementColouring == 1 ? BaseTraceTop + 1 : 1;
  if (FigureTop <= 0) return;
  Canvas* img1 = s.image1;
  if (!img1) return;
  const int z = s.zoom;
  SetPenWidth(img1, PenWidth);
  // Lines of the figure, and the pair (FigureTop - 1, FigureTop) while a
  // stroke is in progress; entries past an even FigureTop are leftovers of
  // removed lines and are not drawn.
  const int last = std::min(FigureTop, FigureCapacity - 1);
  // The bound is inclusive: a FigureTop of 4 ends after entry 3, while 5 also draws the pair (4,
  // 5) of the stroke in progress.
  for (DrawCursor = first; DrawCursor <= last; DrawCursor += 2) {
    const int c = DrawCursor;
    if (c < 1) continue;
    TColor colour = s.baseColour;
    // The flag is read at the end entry here but at the start entry in DrawFigurePoints, so both
    // entries of a line have to carry the same value for the two passes to agree.
    if (FigureLineFlag[c] == 0.0f) colour = plat::clWhite;
    if (ElementColouring == 1 && c > BaseTraceTop) colour = s.elementColour;
    SetColour(img1, colour);

    const float Sx = FigureX[c - 1], Sy = FigureY[c - 1];
    const float Ex = FigureX[c], Ey = FigureY[c];
    if (LineUnderPosition(c, MouseX, MouseY, z, s.lineCatchIndex)) {
      SetColour(img1, plat::clRed);
      if (Sx > 10) img1->moveTo(S(Sx, z), S(Sy, z));
      if (Ex > 10) {
        // Hands the end entry of the caught line to the mouse handlers; an end at X 10 or less is
        // neither drawn nor selected.
        SelectedPoint = c;
        img1->lineTo(S(Ex, z), S(Ey, z));
      }
      LineHitFlag = 1.0f;
      // Stopping here keeps the hit: the next line that misses would set LineHitFlag back to 0.
      // While no selection is armed the loop goes on, so the flag ends up describing the last line
      // tested and SelectedPoint the last line caught. Lines after the caught one are not
      // repainted in this call.
      if (SelectionArmed == 1.0f) return;
    } else {
      LineHitFlag = 0.0f;
      if (Sx > 10) img1->moveTo(S(Sx, z), S(Sy, z));
      if (Ex > 10) img1->lineTo(S(Ex, z), S(Ey, z));
    }
  }
}

// Adds the curves without clearing, so it belongs after DrawFigurePoints. Either image may be
// null, since the helpers skip a missing canvas.
void DrawFigureCurves(const FigureSurfaces& s, int, int) {
  if (FigureTop <= 0) return;
  Canvas* img1 = s.image1;
  Canvas* img3 = s.image3;
  const int z = s.zoom;
  const int top = FigureScanTop();
  for (DrawCursor = 1; DrawCursor < top; DrawCursor += 2) {
    const int c = DrawCursor;
    TColor colour = s.baseColour;
    // Starts from the base colour; a flag of 1 on an element gives the element colour and a flag
    // of 0 gives white.
    if (FigureCurveFlag[c - 1] == 1.0f && ElementColouring == 1 && c > BaseTraceTop) colour = s.elementColour;
    if (FigureCurveFlag[c - 1] == 0.0f) colour = plat::clWhite;
    for (Canvas* cv : {img1, img3}) {
      SetColour(cv, colour);
      SetPenWidth(cv, PenWidth);
    }
    FigureBezier(img1, c, z, Conv::Tenth);
    FigureBezier(img3, c, z, Conv::Tenth);
    // The white or coloured curve has just been drawn through the end point, so its disc is
    // painted again on top. The test reads the flag at the end entry, the colour above the one at
    // the start.
    if (PointMarkersShown == 1 && FigureCurveFlag[c] == 1.0f) {
      RedDiscAtEntry(img1, c, z, Conv::Tenth);
      RedDiscAtEntry(img3, c, z, Conv::Tenth);
    }
  }
  if (ToolMode != ToolRectangle && SharedIndex < FigureTop && HasLastLine()) {
    // The last line takes the base colour on Image1 but black on Image3.
    const TColor colours[2] = {s.baseColour, plat::clBlack};
    Canvas* images[2] = {img1, img3};
    for (int i = 0; i < 2; ++i) {
      if (!images[i]) continue;
      SetColour(images[i], colours[i]);
      SetPenWidth(images[i], PenWidth);
      Segment(images[i], FigureTop - 2, FigureTop - 1, z, Conv::Tenth);
      if (PointMarkersShown == 1) RedDiscAtEntry(images[i], FigureTop - 1, z, Conv::Tenth);
    }
  }
}

// Follows DrawFigurePoints with the step conversion and one canvas. Discs are drawn whatever
// PointMarkersShown says, and element colouring plays no part.
void DrawFigurePointsOnWorkImage(const FigureSurfaces& s, int x, int y) {
  if (FigureTop <= 1) return;
  Canvas* work = s.workImage;
  if (!work) return;
  const int z = s.zoom;
  ClearWhite(work, work->width(), work->height());
  SetColour(work, s.baseColour);
  const int top = FigureScanTop();
  for (DrawCursor = 1; DrawCursor < top; DrawCursor += 2) {
    const int c = DrawCursor;
    if (FigureX[c] > 10) {
      RedDiscAtEntry(work, 0, z, Conv::Step);
      TestPointHit(FigureX[c], FigureY[c], x, y, z, Conv::Step);
      RedDiscAtEntry(work, c, z, Conv::Step);
      // The disc before this has left the pen red, so the colour of the line has to be chosen
      // after it.
      if (FigureLineFlag[c - 1] == 1.0f) SetColour(work, s.baseColour);
      else if (FigureLineFlag[c - 1] == 0.0f) SetColour(work, plat::clWhite);
      Segment(work, c - 1, c, z, Conv::Step);
      RedDiscAtEntry(work, c, z, Conv::Step);
      SetColour(work, s.baseColour);
    }
    if (ToolMode == ToolRectangle && HasLastLine()) {
      SetColour(work, s.baseColour);
      SetPenWidth(work, PenWidth);
      Segment(work, FigureTop - 2, FigureTop - 1, z, Conv::Step);
      RedDiscAtEntry(work, FigureTop - 1, z, Conv::Step);
    }
  }
}

// Draws over what DrawFigurePointsOnWorkImage left, without clearing. A flag of 1 gives a black
// curve and other values a white one; base and element colours are not used for curves here.
void DrawFigureCurvesOnWorkImage(const FigureSurfaces& s, int, int) {
  if (FigureTop <= 0) return;
  Canvas* work = s.workImage;
  if (!work) return;
  const int z = s.zoom;
  const int top = FigureScanTop();
  for (DrawCursor = 1; DrawCursor < top; DrawCursor += 2) {
    const int c = DrawCursor;
    SetColour(work, FigureCurveFlag[c - 1] == 1.0f ? plat::clBlack : plat::clWhite);
    SetPenWidth(work, PenWidth);
    FigureBezier(work, c, z, Conv::Step);
    if (FigureCurveFlag[c] == 1.0f) RedDiscAtEntry(work, c, z, Conv::Step);
  }
  if (ToolMode != ToolRectangle && SharedIndex < FigureTop && HasLastLine()) {
    SetColour(work, s.baseColour);
    SetPenWidth(work, PenWidth);
    Segment(work, FigureTop - 2, FigureTop - 1, z, Conv::Step);
    RedDiscAtEntry(work, FigureTop - 1, z, Conv::Step);
  }
}

// Clears both images before looking at the count, so an empty second figure leaves them blank,
// unlike DrawFigurePoints with an empty figure.
void DrawSecondFigurePoints(const FigureSurfaces& s, int x, int y) {
  Canvas* img1 = s.image1;
  Canvas* img3 = s.image3;
  const int z = s.zoom;
  ClearBothImages(s);
  if (SecondFigureCount <= 1) return;
  SetColour(img1, s.baseColour);
  SetColour(img3, s.baseColour);
  const TSecondFigure& f = SecondFigure;
  const int count = ScanTop(SecondFigureCount);
  TColor lineColour = s.baseColour;
  // Checks the marker setting and the range in one place, and leaves the canvas red when it draws.
  auto disc = [&](Canvas* cv, int e) {
    if (PointMarkersShown == 1 && e >= 0 && e < FigureCapacity) RedDiscAt(cv, f.X[e], f.Y[e], z, Conv::Step);
  };
  // This loop draws discs and tests hits but paints no lines. It carries two results past its end:
  // the colour from the last flag of 0 or 1, and the position of DrawCursor.
  for (DrawCursor = 1; DrawCursor < count; DrawCursor += 2) {
    const int c = DrawCursor;
    disc(img1, 0);
    disc(img3, 0);
    TestPointHit(f.X[c], f.Y[c], x, y, z, Conv::Step);
    disc(img1, c);
    disc(img3, c);
    if (f.LineFlag[c - 1] == 1.0f) lineColour = plat::clBlack;
    else if (f.LineFlag[c - 1] == 0.0f) lineColour = plat::clWhite;
  }
  // The line being made: the first odd entry not below the count.
  const int c = DrawCursor;
  // A count of 4 visits entries 1 and 3 and leaves the cursor at 5, so the segment runs from 4 to
  // 5; a count of 5 gives the same pair. When the arrays are full the cursor can reach the
  // capacity, hence the upper bound.
  if (c >= 1 && c < FigureCapacity) {
    for (Canvas* cv : {img1, img3}) {
      if (!cv) continue;
      SetColour(cv, lineColour);
      cv->moveTo(W(f.X[c - 1], z), W(f.Y[c - 1], z));
      cv->lineTo(W(f.X[c], z), W(f.Y[c], z));
      disc(cv, c);
    }
  }
  // Compares the cursor of the second figure with the top of the main one: when the main figure
  // reaches further, its last line is drawn as well, in black.
  if (c < FigureTop && HasLastLine()) {
    for (Canvas* cv : {img1, img3}) {
      if (!cv) continue;
      SetColour(cv, plat::clBlack);
      Segment(cv, FigureTop - 2, FigureTop - 1, z, Conv::Step);
      if (PointMarkersShown == 1) RedDiscAtEntry(cv, FigureTop - 1, z, Conv::Step);
    }
  }
}

// Works on Image1 alone and clears nothing. Its discs depend on the curve flag at the end entry,
// not on PointMarkersShown.
void DrawSecondFigureCurves(const FigureSurfaces& s, int, int) {
  if (SecondFigureCount <= 0) return;
  Canvas* img1 = s.image1;
  if (!img1) return;
  const int z = s.zoom;
  const TSecondFigure& f = SecondFigure;
  const int count = ScanTop(SecondFigureCount);
  for (DrawCursor = 1; DrawCursor < count; DrawCursor += 2) {
    const int c = DrawCursor;
    SetColour(img1, f.CurveFlag[c - 1] == 1.0f ? plat::clBlack : plat::clWhite);
    SetPenWidth(img1, PenWidth);
    Bezier(img1, f.CurveStartX[c - 1], f.CurveStartY[c - 1], f.ControlX[c], f.ControlY[c], f.CurveEndX[c],
           f.CurveEndY[c], z, Conv::Step);
    if (f.CurveFlag[c] == 1.0f) RedDiscAt(img1, f.X[c], f.Y[c], z, Conv::Step);
  }
}

void DrawPointNumbers(const FigureSurfaces& s) {
  if (FigureTop <= 0 || !s.image1) return;
  Canvas* img1 = s.image1;
  const int z = s.zoom;
  SetPenWidth(img1, PenWidth);
  SetColour(img1, s.baseColour);
  const int top = FigureScanTop();
  for (int i = 0; i < top; ++i) {
    // Even entries, the starts, are labelled 10 pixels to the right and odd ones, the ends, 20 to
    // the left. Where one line ends at the spot the next begins, the two labels land on either
    // side of it.
    const int dx = (i % 2 == 0) ? 10 : -20;
    img1->textOut(S(FigureX[i], z) + dx, S(FigureY[i], z), QStringLiteral("P") + QString::number(i));
  }
}

// Tests the mouse against the box of the two end points, not the curve, so a bulge outside that
// box doesn't react. The curve under the mouse turns red and its end entry goes to SelectedPoint.
void DrawCurvesWithHover(const FigureSurfaces& s, int, int) {
  if (FigureTop <= 0 || !s.image1) return;
  Canvas* img1 = s.image1;
  const int z = s.zoom;
  SetPenWidth(img1, 1);
  const int top = FigureScanTop();
  for (DrawCursor = 1; DrawCursor < top; DrawCursor += 2) {
    const int c = DrawCursor;
    if (!(FigureCurveStartX[c - 1] > 10)) continue;
    TColor colour = plat::clBlack;
    if (FigureCurveFlag[c] == 1.0f) colour = s.baseColour;
    // Comes last so that a 0 at the start entry wins over a 1 at the end entry.
    if (FigureCurveFlag[c - 1] == 0.0f) colour = plat::clWhite;
    const int x0 = S(FigureX[c - 1], z), y0 = S(FigureY[c - 1], z);
    const int x1 = S(FigureX[c], z), y1 = S(FigureY[c], z);
    // Ordering the corners with min and max makes the test independent of the line's direction.
    // The bounds are strict, so a level or upright line has an empty box and is never caught.
    const bool inside = std::min(x0, x1) < MouseX && MouseX < std::max(x0, x1) &&
                        std::min(y0, y1) < MouseY && MouseY < std::max(y0, y1);
    if (inside) {
      SetColour(img1, plat::clRed);
      FigureBezier(img1, c, z, Conv::Tenth);
      SelectedPoint = c;
      LineHitFlag = 1.0f;
      // Leaves at once for the same reason as in DrawFigureLines: a later miss would clear the
      // flag.
      if (SelectionArmed == 1.0f) return;
    } else {
      SetColour(img1, colour);
      FigureBezier(img1, c, z, Conv::Tenth);
      LineHitFlag = 0.0f;
    }
  }
}

namespace {

// One line of a drag preview, shifted by (dx, dy), with its red disc.
void PreviewLine(Canvas* img1, const FigureSurfaces& s, int c, int dx, int dy) {
  // The shift is added to pixels already truncated, so the line keeps its exact shape while it is
  // dragged.
  const int z = s.zoom;
  SetColour(img1, FigureLineFlag[c] == 0.0f ? plat::clWhite : s.baseColour);
  // A start at X 10 or less is replaced by the end point, which shrinks the line to nothing and
  // leaves just the disc.
  if (FigureX[c - 1] > 10) img1->moveTo(W(FigureX[c - 1], z) + dx, W(FigureY[c - 1], z) + dy);
  else img1->moveTo(W(FigureX[c], z) + dx, W(FigureY[c], z) + dy);
  img1->lineTo(W(FigureX[c], z) + dx, W(FigureY[c], z) + dy);
  RedDiscAt(img1, FigureX[c], FigureY[c], z, Conv::Step, dx, dy);
}

// Redraws the whole of Image1 for the current mouse position without touching the stored
// coordinates. The image is cleared before the count is checked, so an empty figure gives a blank
// image.
void Preview(const FigureSurfaces& s, bool selectedOnly) {
  Canvas* img1 = s.image1;
  if (!img1) return;
  ClearWhite(img1, img1->width(), img1->height());
  if (FigureTop < 1) return;
  SetPenWidth(img1, 1);
  // Travel in screen pixels since the press: pressed at X 100 and now at 130, lines move by 30
  // whatever the zoom.
  const int dx = MouseX - LastClickX;
  const int dy = MouseY - LastClickY;
  const int top = FigureScanTop();
  for (DrawCursor = 1; DrawCursor < top; DrawCursor += 2) {
    const int c = DrawCursor;
    if (!selectedOnly) {
      PreviewLine(img1, s, c, dx, dy);
    } else if (LineSelection.X[c] > 10 && LineSelection.Y[c] > 10) {
      PreviewLine(img1, s, c, dx, dy);
    } else if (FigureX[c] > 10 && FigureY[c] > 10) {
      PreviewLine(img1, s, c, 0, 0);
    }
  }
}

}  // namespace

void PreviewDrawingMove(const FigureSurfaces& s, int, int) { Preview(s, false); }
void PreviewSelectedLinesMove(const FigureSurfaces& s, int, int) { Preview(s, true); }

}  // namespace talven
