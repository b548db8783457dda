// Shaping the drawing: the lines listed one by one, named after a measure or
// given a new length, height and width changes between two points, the
// enlargement by a factor, and the check of the length entries. Plain logic
// over the figure state; the panels show the results.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace plat {
class Canvas;
}

namespace talven {

// ---- Length entries -------------------------------------------------------

// Checks a length typed in an editing panel: a whole number as typed, or a
// text holding a comma, passes (0). Anything else is refused (1) after the
// user was told.
int ValidateLengthEntry(const QString& text);

// A length typed with the decimal comma, or nothing after the conversion
// report was shown (a text the check lets through such as "1,2,3").
std::optional<double> ReadTypedLength(const QString& text);

// The factor n / old of a length change, or nothing after the user was told
// that the current length is zero or the ratio is not a number.
std::optional<float> LengthChangeFactor(double newLength, double oldLength);

// A factor typed with a decimal point, read up to the first character that
// does not belong to the number: "1,5" gives 1, "abc" gives 0.
double ReadPointDecimal(const QString& text);

// ---- Lines of the figure -----------------------------------------------------

// "P0->P1", "P2->P3", ...: one item per complete line of the figure.
QStringList FigureLineItems();
// The number of complete lines the list shows.
int FigureLineCount();

// The up-down position `q` brought into 1 .. lineCount, wrapping at both
// ends (past the last line is line 1, before line 1 the last); 0 when the
// list has no line.
int WrapLinePosition(int q, int lineCount);
// The slot of PlanLineNames that holds the name of line k.
int LineNameSlot(int k);
// The name of line k of plan [view][plan].
QString LineName(int view, int plan, int k);
// Names line k of plan [view][plan] `name`; a line that carried that name
// before gives it up ("Nom identifié!"). False for a line or plan outside the
// tables.
bool NameLine(int view, int plan, int k, const QString& name);

// The measure names of the project's measurement table with their rows,
// in table order (rows without a name left out).
std::vector<std::pair<QString, int>> MeasureNamesWithRows();

// Line k of the figure drawn thick in magenta with its point names, on a
// canvas at `zoom`.
void DrawBrowsedLine(plat::Canvas& cv, int k, int zoom);

// The length in cm of every line (on its end entry), from truncated
// coordinates; returns the last one (CurrentLineLength).
double RecomputeFigureLineLengths();

// ---- Straight-line mode --------------------------------------------------------

// True when some entry in use is drawn as a curve.
bool FigureHasCurves();
// Keeps the line and curve flags of the entries in use and shows every line
// as its chord; the second gives the kept flags back to the entries they were
// kept for (an entry drawn since keeps its own).
void StraightLineModeOn();
void StraightLineModeOff();
// Keeps the line and curve flags of the entries in use for the later
// StraightLineModeOff (KeptCurveFlagsTop entries).
void KeepCurveFlags();

// ---- New lengths ------------------------------------------------------------------

// Multiplies every coordinate of all 120 entries by `c` (about the page
// origin).
void ScaleWholeFigure(float c);

enum class LineChange { Moved, LengthOnly };
// Line k given the new length `n` cm with factor `c` at `zoom` (1..10): its
// stored length is scaled; a straight line's end moves along its direction
// and the next entry follows it. A line that is not straight keeps its
// geometry (LengthOnly).
LineChange ChangeSingleLine(int k, double n, float c, int zoom);

// The copy of the figure the line panel and the height/width panel go back
// to, and the enlargement scales (with FigureTop in SnapshotTop).
void CopyFigureToProportionalBase();
// Gives the figure back the arrays of TraceBeforeProportionalEdit and the
// count of entries in use they were taken with.
void RestoreFigureFromProportionalBase();

// ---- Height and width between two points ------------------------------------

struct ReshapeRequest {
  bool vertical = true;  // measuring axis
  int p1 = 0;            // axis coordinate of P1 and P2, screen pixels
  int p2 = 0;
  bool shiftBeyond = false;  // also every point below (right of) P2
  int zoom = 10;
};
// The distance P1 to P2 in cm.
float ReshapeCurrentLength(const ReshapeRequest& r);
// Moves the points at P2's level (and beyond with shiftBeyond) along the
// axis so that the distance takes the length with factor `c`; every one of
// the 120 entries is looked at.
void MoveFollowingMeasures(const ReshapeRequest& r, float c);

// A red ring on every point of the figure but the one under the mouse
// (x, y screen pixels), which becomes SelectedPoint.
void HighlightPointUnderMouse(plat::Canvas& cv, int x, int y, int zoom);

// ---- Enlargement ------------------------------------------------------------------

// The base figure times f in all 120 entries, the lengths recomputed. False
// (nothing changed) without a valid base.
bool EnlargeFromBase(double f);

}  // namespace talven
