// The retouch of lines by numbers ("Retouche des mesures", sPanel58): the
// vertical selection, the browser of the selected lines, lengthening or
// shortening the browsed line by a number of centimetres and the one-step
// restore; and the axis snap of nearly vertical lines.
#pragma once

#include <QString>
#include <optional>

namespace plat {
class Canvas;
}

namespace talven {

// The vertical selection: the retouch arrays emptied, DimensionLineY the
// lowest line end, and with `vertical` every start entry paired with the
// point straight below it at that level. ToolMode ends at ToolNone.
void SelectVerticalLines(bool vertical);

// The horizontal selection: the same clearing and lowest end, then with
// `horizontal` every start entry (X > 20) paired with the last entry at
// exactly its height (X > 20), itself at least. Returns the length of the
// last pair in cm, rounded to two decimals ("-2,56"), also kept as "L=-2,56
// cm" in MessageBuffer; none when nothing was paired.
std::optional<QString> SelectHorizontalSections(bool horizontal);

// What the line browser shows.
struct LineBrowse {
  int position = 0;     // the browsed entry (the up-down's new position)
  double value = 0.0;   // height (vertical) or width (horizontal), cm
  QString label16;      // "Haut = ... cm" / "Larg = ... cm"
  QString edit9;        // the value, when it is shown
  QString label220;     // horizontal: twice the value, when shown
};
// The browser at `position` (the up-down's), drawing the browsed pair on
// `image1` (screen = model x 0.1 x zoom) in fuchsia with its label.
LineBrowse BrowseLine(int position, bool vertical, plat::Canvas& image1, int zoom);

// "Modifier": TraceBeforeLineEdit takes the figure; the browsed line at
// entry `p` grows by `cm` (shrinks when negative). Horizontally half on each
// side of the page's centre line `centre` (model units), with the curve
// points attached to its ends; vertically the browsed end moves up ("Haut")
// or down, only the browsed point or (`sym`) every point at its level.
void KeepFigureBeforeLineEdit();
void ApplyRetouchHorizontally(double cm, int p, int centre);
void ApplyRetouchVertically(double cm, int p, bool up, bool sym);
// "Restaurer": the figure as the last "Modifier" found it.
void RestoreFigureBeforeLineEdit();

// The axis snap: each entry whose X lies within 30 units of the previous
// entry's drawn X takes the X that entry ends with, in entry order (a run of
// close values collapses onto its first).
void SnapNearVerticalLines();

}  // namespace talven
