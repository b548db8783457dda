/*
 * Computes line lengths in centimetres from the figure coordinates and draws them as dimension
 * lines with labels. Lengths are stored in FigureLineLength at each line's end entry, and the
 * drawing code reads them from there, so a computation must come before any drawing.
 * ToggleAllLengths keeps that order: it flips the flag, recomputes, then draws. The loops use the
 * shared DrawCursor as their counter, so they overwrite the line that a hit test left there.
 */
#include "canvas/line_lengths.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "canvas/figure_model.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

constexpr plat::LocalText kDrawingFunctionsAgain{
    "Les fonctions de tracé sont à nouveau accessibles.", "The drawing functions are accessible again."};
constexpr plat::LocalText kLengthModeWarning{
    "En mode affichage des longueurs, certaines fonctions de tracé sont désactivées, Annuler l'affichage "
    "des mesures pour accéder à nouveau aux fonctions désactivées.",
    "In length display mode, some plotting functions are deactivated. Cancel the display of measurements "
    "to access the deactivated functions again."};

// Screen position of a model value in the main renderers.
int S(double model, int zoom) { return ModelToScreen(model, zoom); }

void WhitePen(plat::Canvas& cv) {
  cv.pen().width = PenWidth;
  cv.pen().color = plat::clWhite;
  cv.brush().color = plat::clWhite;
}

}  // namespace

int UsablePixelsPerCm(int value) {
  // Only the range is checked, not the step of 2: 61 is accepted, while 0 and 91 both give 78.
  return value >= MinPixelsPerCm && value <= MaxPixelsPerCm ? value : DefaultPixelsPerCm;
}

int PixelsPerCmForChoice(int choice) {
  // (90 - 60) / 2 + 1 = 16 items, so valid choices are 0 to 15; choice 9 gives 78 and choice 15
  // gives 90.
  const int items = (MaxPixelsPerCm - MinPixelsPerCm) / 2 + 1;
  return choice >= 0 && choice < items ? MinPixelsPerCm + 2 * choice : DefaultPixelsPerCm;
}

double LineLengthCm(int a, int b) {
  if (a < 0 || b < 0 || a >= FigureCapacity || b >= FigureCapacity) return 0.0;
  // The difference is taken first and truncated afterwards, so the ends are not rounded
  // separately. Differences of 300.9 and 400.2 become 300 and 400, which gives 500 units, or about
  // 6.41 cm at 78 pixels per cm.
  const float dx = std::fabs(FigureX[b] - FigureX[a]);
  const float dy = std::fabs(FigureY[b] - FigureY[a]);
  // Whole model units, squared in doubles: exact for any figure on the
  // drawing surface, and no overflow for a figure typed far out of range.
  const double ix = std::trunc(static_cast<double>(dx));
  const double iy = std::trunc(static_cast<double>(dy));
  return std::sqrt(ix * ix + iy * iy) / UsablePixelsPerCm(PixelsPerCm);
}

LineLengthsResult ComputeFigureLineLengths(plat::Canvas* image1) {
  LineLengthsResult r;
  if (FigureTop <= 0) return r;
  if (image1) WhitePen(*image1);
  const int top = FigureScanTop();
  // The bound is inclusive, unlike in the unrounded variant: a scan top of 5 visits 1, 3 and 5
  // here but only 1 and 3 there. With an even top both visit the same entries.
  for (DrawCursor = 1; DrawCursor <= top; DrawCursor += 2) {
    const double l = LineLengthCm(DrawCursor - 1, DrawCursor);
    CurrentLineLength = l;
    const double rounded = plat::round2(l);
    // Overwritten on each pass, so the label ends up with the last line's length.
    r.sLabel16 = plat::floatToStr(rounded);
    FigureLineLength[DrawCursor] = static_cast<float>(rounded);
  }
  return r;
}

void ComputeFigureLineLengthsUnrounded(plat::Canvas* image1) {
  if (FigureTop <= 0) return;
  if (image1) WhitePen(*image1);
  const int top = FigureScanTop();
  for (DrawCursor = 1; DrawCursor < top; DrawCursor += 2) {
    const double l = LineLengthCm(DrawCursor - 1, DrawCursor);
    CurrentLineLength = l;
    FigureLineLength[DrawCursor] = static_cast<float>(l);
  }
}

// Prints the length stored in FigureLineLength[b] and does not measure the line itself, so the
// lengths must be up to date before this is called.
bool DrawLengthLabel(plat::Canvas& cv, int zoom, int bustImageWidth, int b, LengthLabels& out) {
  if (b < 1 || b >= FigureCapacity) return false;
  // The halving is an integer division: widths 800 and 801 both put the axis at X = 4000.
  const double axis = 10.0 * (bustImageWidth / 2);
  {
    const int a = b - 1;
    // Hidden lines, whose X is 0, stop here. The negated form also rejects a NaN coordinate.
    if (!(FigureX[b] > 20.0f)) return false;
    const double xa = FigureX[a], ya = FigureY[a], xb = FigureX[b], yb = FigureY[b];
    // A line of zero length has no direction to place a label by.
    if (xa == xb && ya == yb) return false;
    const double mx = (FigureX[a] + FigureX[b]) / 2.0f;
    const double my = (FigureY[a] + FigureY[b]) / 2.0f;

    int lx = 0, ly = 0;             // label
    int d1x = 0, d1y = 0, d2x = 0, d2y = 0;  // dimension line
    bool arrows = true;
    int ltx = 0, lty = 0, gtx = 0, gty = 0;  // "<" and ">"
    // Shifts the whole dimension line by a fixed number of pixels, so its distance from the figure
    // line does not grow with the zoom.
    auto offset = [&](int dx, int dy) {
      d1x = S(xa, zoom) + dx;
      d1y = S(ya, zoom) + dy;
      d2x = S(xb, zoom) + dx;
      d2y = S(yb, zoom) + dy;
    };
    // The branches are chosen by the direction from a to b, with Y growing downwards. A level line
    // drawn rightwards gets its label above, and one drawn leftwards gets it below, so reversing
    // the entries moves the label to the other side.
    if (xa < xb && ya == yb) {
      // A number inside S() is in model units and scales with the zoom; one added outside is in
      // screen pixels. Moving an offset across the bracket changes the layout at other zooms.
      lx = S(mx - 20, zoom), ly = S(yb - 40, zoom);
      d1x = S(xa, zoom), d1y = S(yb, zoom) - 20, d2x = S(xb, zoom), d2y = S(yb, zoom) - 20;
      ltx = S(xa, zoom), lty = S(yb - 8, zoom) - 20, gtx = S(xb - 10, zoom), gty = S(yb - 8, zoom) - 20;
    } else if (xa < xb && ya < yb && xb <= axis) {
      lx = S(mx, zoom) - 40, ly = S(my, zoom) - 20;
      offset(-20, -20);
      ltx = S(xa, zoom) - 20, lty = S(ya, zoom) - 25, gtx = S(xb, zoom) - 20, gty = S(yb, zoom) - 25;
    } else if (xa < xb && ya < yb) {
      lx = S(mx, zoom) + 40, ly = S(my, zoom) - 20;
      offset(20, -20);
      ltx = S(xa, zoom) + 20, lty = S(ya, zoom) - 25, gtx = S(xb, zoom) + 20, gty = S(yb, zoom) - 25;
    } else if (xa > xb && ya < yb) {
      lx = S(mx, zoom) + 40, ly = S(my, zoom);
      offset(20, 20);
      ltx = S(xa, zoom) + 20, lty = S(ya, zoom), gtx = S(xb, zoom) + 20, gty = S(yb, zoom);
    } else if (xa == xb) {
      lx = S(xb, zoom) + 40, ly = S(my - 20, zoom);
      offset(20, 0);
      arrows = false;
    } else if (xa > xb && ya == yb) {
      lx = S(mx - 20, zoom), ly = S(yb + 40, zoom);
      d1x = S(xa, zoom), d1y = S(yb, zoom) + 20, d2x = S(xb, zoom), d2y = S(yb, zoom) + 20;
      ltx = S(xb - 10, zoom), lty = S(yb - 8, zoom) + 20, gtx = S(xa, zoom), gty = S(yb - 8, zoom) + 20;
    } else if (xa > xb && ya > yb) {
      lx = S(mx, zoom) - 40, ly = S(my, zoom);
      offset(-20, 0);
      ltx = S(xb, zoom) - 20, lty = S(yb, zoom) + 3, gtx = S(xa, zoom) - 20, gty = S(ya, zoom) + 3;
    } else {  // up-right: xa < xb, ya > yb
      lx = S(mx, zoom) - 40, ly = S(my, zoom) - 40;
      offset(-20, -20);
      ltx = S(xa, zoom) - 20, lty = S(ya, zoom) - 30, gtx = S(xb, zoom) - 20, gty = S(yb, zoom) - 30;
    }

    // 1. texts
    out.label179 = plat::floatToStr(plat::round2(FigureLineLength[b]));
    // The " cm" unit is added only to the text on the canvas, not to the returned caption.
    out.sLabel16 = QStringLiteral("Long = ") + out.label179;
    // 2. the dimension line in silver
    cv.pen().color = plat::clSilver;
    cv.brush().color = plat::clSilver;
    cv.moveTo(d1x, d1y);
    cv.lineTo(d2x, d2y);
    // 3. arrows on white
    WhitePen(cv);
    if (arrows) {
      cv.textOut(ltx, lty, QStringLiteral("<"));
      cv.textOut(gtx, gty, QStringLiteral(">"));
    }
    // 4. the label
    cv.textOut(lx, ly, out.sLabel16 + QStringLiteral(" cm"));
  }
  return true;
}

LengthLabels DrawAllLengthLabels(plat::Canvas& cv, int zoom, int bustImageWidth) {
  LengthLabels out;
  const int top = FigureScanTop();
  // A line without a label leaves `out` untouched, so the result holds the last label actually
  // drawn, not necessarily that of the last line.
  for (DrawCursor = 1; DrawCursor <= top; DrawCursor += 2) DrawLengthLabel(cv, zoom, bustImageWidth, DrawCursor, out);
  return out;
}

AllLengthsToggleResult ToggleLengthOverlayFlag(int& flag, const FigureSurfaces& s) {
  AllLengthsToggleResult r;
  r.info = DrawingFunctionsAgainText();
  r.infoColour = plat::clNone;
  if (flag == 1) {
    flag = 0;
    DrawFigurePoints(s, MouseX, MouseY);
    DrawFigureCurves(s, MouseX, MouseY);
    DrawFigureLines(s, MouseX, MouseY);
    return r;
  }
  r.switchedOn = true;
  r.info = LengthModeWarningText();
  r.infoColour = plat::clFuchsia;
  // `flag` refers to one of these globals, so it must be set after they are cleared; in the
  // reverse order the overlay would be switched off again at once.
  LineMaskShown = AllLengthsShown = LengthsShown = DimensionsShown = 0;
  flag = 1;
  return r;
}

AllLengthsToggleResult ToggleAllLengths(const FigureSurfaces& s, int bustImageWidth) {
  AllLengthsToggleResult r = ToggleLengthOverlayFlag(AllLengthsShown, s);
  if (!r.switchedOn) return r;
  if (s.image1) WhitePen(*s.image1);
  // Refreshes FigureLineLength for the labels drawn below. This also runs without a canvas, in
  // which case only the caption is produced.
  const LineLengthsResult lengths = ComputeFigureLineLengths(s.image1);
  r.sLabel16 = lengths.sLabel16;
  if (FigureTop >= 1 && s.image1) {
    const LengthLabels labels = DrawAllLengthLabels(*s.image1, s.zoom, bustImageWidth);
    // If no line qualified for a label, the caption keeps the plain number from the computation.
    if (!labels.label179.isEmpty()) {
      r.label179 = labels.label179;
      r.sLabel16 = labels.sLabel16;
    }
  }
  return r;
}

QString DrawingFunctionsAgainText() { return plat::localText(kDrawingFunctionsAgain, LanguageIndex); }
QString LengthModeWarningText() { return plat::localText(kLengthModeWarning, LanguageIndex); }

}  // namespace talven
