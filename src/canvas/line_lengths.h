// Line lengths: every line of the figure carries its length in centimetres
// on its end entry (FigureLineLength[2k + 1]); this file computes them from
// the coordinates and draws all of them at once as labelled dimension lines
// (the all-lengths display, toggled by sSpeedButton48 / sSpeedButton83).
#pragma once

#include <QString>
#include <optional>

#include "canvas/figure_render.h"
#include "canvas/trace_state.h"
#include "platform/colors.h"

namespace talven {

// Items of the pixels-per-centimetre list: "60" to "90" in steps of 2.
constexpr int MinPixelsPerCm = 60;
constexpr int MaxPixelsPerCm = 90;
constexpr int DefaultPixelsPerCm = 78;
// A pixels-per-centimetre value fit to divide by: the value when it is one
// the list offers (60..90), else 78. Every length, ruler and grid step goes
// through this, so a damaged settings record never divides by zero.
int UsablePixelsPerCm(int value);
// The value of item `choice` of the list (60 + 2 x choice), 78 for an index
// outside the list (the empty last item included).
int PixelsPerCmForChoice(int choice);

// Length in cm of the line of entries a and b: the coordinate differences are
// truncated to whole model units, then sqrt(ix^2 + iy^2) / PixelsPerCm.
double LineLengthCm(int a, int b);

// What the length computation leaves for the length panel label sLabel16.
struct LineLengthsResult {
  std::optional<QString> sLabel16;  // the last line's rounded length, if any
};

// Recomputes the length of every line (c = 1, 3, ... while c <= FigureTop),
// rounded to two decimals, into FigureLineLength[c]; keeps the last unrounded
// one in CurrentLineLength and leaves DrawCursor at the first odd number past
// FigureTop. With FigureTop <= 0 it changes nothing. When given, Image1's
// canvas gets pen width PenWidth and white pen and brush first.
LineLengthsResult ComputeFigureLineLengths(plat::Canvas* image1);
// The same for complete pairs only (c < FigureTop), unrounded; no label.
void ComputeFigureLineLengthsUnrounded(plat::Canvas* image1);

// Draws the labels of every line with its end entry right of the page margin
// (X > 20) over Image1 as it stands. `bustImageWidth` is the width of Image2,
// whose middle separates the left and right side labels of slanted lines.
// Returns the last label texts: Label179 (the number) and sLabel16
// ("Long = " + number); empty when no label was drawn.
struct LengthLabels {
  QString label179;
  QString sLabel16;
};
LengthLabels DrawAllLengthLabels(plat::Canvas& image1, int zoom, int bustImageWidth);
// The label, dimension line and marks of the one line ending at entry `b`
// (as above); false, with `out` untouched, when that line gets none.
bool DrawLengthLabel(plat::Canvas& image1, int zoom, int bustImageWidth, int b, LengthLabels& out);

// The all-lengths toggle. Switching off redraws the figure (which drops the
// labels); switching on clears the other overlay flags, recomputes the
// lengths and draws the labels. The result is what the window shows.
struct AllLengthsToggleResult {
  QString info;                             // message_info text
  plat::TColor infoColour = plat::clNone;   // its font colour
  bool switchedOn = false;
  std::optional<QString> label179;          // new captions, when they change
  std::optional<QString> sLabel16;
};
AllLengthsToggleResult ToggleAllLengths(const FigureSurfaces& s, int bustImageWidth);
// The frame every length overlay toggle shares: with `flag` (one of
// AllLengthsShown, LengthsShown, DimensionsShown) at 1 it becomes 0 and the
// figure is redrawn; otherwise every length overlay flag is cleared and
// `flag` set. The result holds the information line and switchedOn; the
// caller draws its overlay when switched on.
AllLengthsToggleResult ToggleLengthOverlayFlag(int& flag, const FigureSurfaces& s);

// Texts of the information line used by the length display.
QString DrawingFunctionsAgainText();   // "Les fonctions de tracé sont à nouveau accessibles."
QString LengthModeWarningText();       // the length-display-mode warning

}  // namespace talven
