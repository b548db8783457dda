// The seam allowance of the cutting plan as the margins panel edits it: the
// check of the typed lengths, the widths of a line, the uniform length, the
// point table of the opener; and the drag of the drawing on the plan image.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "plans/plan_selection.h"
#include "platform/canvas.h"

namespace talven {

// The typed lengths of the margins panel checked in the order P0 (`start`),
// P1 (`end`), uniform length: a whole number as typed passes and the next
// text is checked; a text holding a comma passes the whole check at once;
// any other text fails after the information box "La longeur contient un ou
// plusieurs caractère Alphanumérique!..." (English in every language but
// French). True when the check passed (ValidateMarginLength).
bool ValidateMarginLength(const QString& start, const QString& end, const QString& uniform);

// A typed length read as a decimal number (decimal comma); a text that is
// not one gets the program's conversion report and gives nothing.
std::optional<double> ReadMarginLength(const QString& text);

// The width at entry `entry` as its edit shows it: the shortest text that
// reads back as the stored value, decimal comma (0.5 -> "0,5"); "0" outside
// the table.
QString MarginWidthText(int entry);

// Stores `width` (cm, as typed) at the start (entry 2L - 1) or end (2L) of
// line L = `item` + 1 of the line list. False, storing nothing, for an item
// outside the table.
bool StoreMarginWidth(int item, bool end, double width);

// Every entry 0 to 239 := half of `uniformLength` (the uniform length of
// every line, split between its two ends); the typed widths count as
// replaced.
void ApplyUniformMargin(double uniformLength);

// One row of the point table "Tableau point" of the opener.
struct MarginPointRow {
  QString point;  // "P" + i
  QString shape;  // "Droite" for a straight line, "Courbe" otherwise
  QString x, y;   // model units, as MarginWidthText writes a value
};
// The rows of the points 0 .. CutPlanPointCount - 1 of `plan`.
std::vector<MarginPointRow> MarginPointRows(const PlanRef& plan);

// ---- Moving the drawing from the plan image ----------------------------------

// Model units per plan-image pixel at plan zoom `zoom`: 10 div zoom (zoom
// kept within 1..10).
int PlanDragScale(int zoom);

// The figure drawn on `image3` at the drag from (LastClickX, LastClickY) to
// (MouseX, MouseY), as chords with red end points, over a white rectangle
// (0, 0, width of Image3, `image1Height`) (RedrawFigureOnCuttingPlanImage).
// The picture is drawn as one canvas frame: after the first move only what
// changed since the previous move is drawn again.
void RedrawFigureOnCuttingPlanImage(plat::Canvas& image3, int zoom, int image1Height);

// The release of the drag: every coordinate of the figure entries 0 ..
// FigureTop - 1 (at most 120) moved by the drag times the scale; curve
// control points are moved only when both exceed 10.
void MoveFigureByPlanDrag(int zoom);

}  // namespace talven
