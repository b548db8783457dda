/*
 * Reads typed lengths and applies them to the figure, whose arrays are shared globals: line k
 * occupies entries 2k and 2k + 1, and its length is stored at the odd one. A typed value is
 * checked, parsed and turned into a factor by LengthChangeFactor; the factor then scales the whole
 * figure, changes one line or moves the points near a measure. Enlargement instead starts from a
 * kept base copy, which has to be made beforehand. Straight-line mode likewise keeps the flags it
 * overrides and gives them back when it ends.
 */
#include "editing/shaping.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "canvas/mouse_state.h"
#include "editing/editing_state.h"
#include "editing/figure_snapshots_state.h"
#include "editing/length_entries.h"
#include "measures/measures_state.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/whole_numbers.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

QString Title() { return plat::localText({"Message de Vardelis", "Message from Vardelis"}, LanguageIndex); }

bool ValidPlan(int view, int plan) { return view >= 0 && view < PlanViews && plan >= 0 && plan < PlansPerView; }

// The coordinate arrays a scaling or a shift moves: point, control point,
// curve end and curve start.
struct AxisArrays {
  float* point;
  float* control;
  float* end;
  float* start;
};
// These return pointers into the live figure, so writing through them changes it directly.
AxisArrays XArrays() { return {FigureX, FigureCurveControlX, FigureCurveEndX, FigureCurveStartX}; }
AxisArrays YArrays() { return {FigureY, FigureCurveControlY, FigureCurveEndY, FigureCurveStartY}; }

}  // namespace

// ---- Length entries -------------------------------------------------------

int ValidateLengthEntry(const QString& text) {
  // Returns 0 for an accepted entry and 1 for a refused one. A comma anywhere in the text is
  // enough to pass, so acceptance does not prove that the text is a number; ReadTypedLength still
  // has to parse it.
  if (IsWholeNumberEntry(text) || text.contains(QLatin1Char(','))) return 0;
  // Without a text of its own a language reads the English one and the
  // entry is refused like in the others.
  plat::inform(Title(), plat::localText({"La longeur contient un ou plusieurs caractère Alphanumérique! Veuillez "
                                         "saisir que des chiffres.",
                                         "The length contains one or more Alphanumeric characters! Please enter "
                                         "only numbers."},
                                        LanguageIndex));
  return 1;
}

std::optional<double> ReadTypedLength(const QString& text) {
  const std::optional<double> v = plat::strToFloat(text);
  // The message has been shown by the time nullopt is returned, so a caller just has to stop.
  if (!v) plat::reportNotANumber(text, LanguageIndex);
  return v;
}

std::optional<float> LengthChangeFactor(double newLength, double oldLength) {
  // The ratio is new over old: 12 for a line of 10 gives 1.2. An old length of 0 yields infinity
  // or NaN and is refused below, as is a ratio that is not finite as a float.
  const float c = static_cast<float>(newLength / oldLength);
  if (oldLength != 0.0 && std::isfinite(c)) return c;
  plat::inform(Title(), plat::localText({"Modification impossible : la longueur actuelle est nulle ou le rapport des "
                                         "longueurs n'est pas un nombre.",
                                         "Change impossible: the current length is zero or the ratio of the lengths "
                                         "is not a number."},
                                        LanguageIndex));
  return std::nullopt;
}

double ReadPointDecimal(const QString& text) {
  // Matches just the leading number, with a point as decimal sign, and ignores what follows: "12.5
  // cm" gives 12.5, "12,5" gives 12 and "abc" gives 0. An exponent too large for a double, as in
  // "1e999", also ends in 0.
  static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
  const QRegularExpressionMatch m = number.match(text);
  if (!m.hasMatch()) return 0.0;
  bool ok = false;
  const double v = m.captured(0).trimmed().toDouble(&ok);
  return ok ? v : 0.0;
}

// ---- Lines of the figure -----------------------------------------------------

QStringList FigureLineItems() {
  QStringList items;
  const int top = FigureScanTop();
  // Each step of 2 closes one line: a top of 4 gives P0->P1 and P2->P3. An odd entry at the end
  // adds no item, which agrees with FigureLineCount.
  for (int i = 2; i < top + 1; i += 2)
    items << QStringLiteral("P%1->P%2").arg(i - 2).arg(i - 1);
  return items;
}

int FigureLineCount() { return FigureScanTop() / 2; }

// Positions are 1-based and wrap at both ends: with 4 lines, 5 becomes 1 and 0 becomes 4. The
// result 0 means that there is no line.
int WrapLinePosition(int q, int lineCount) {
  if (lineCount <= 0) return 0;
  if (q > lineCount) return 1;
  if (q < 1) return lineCount;
  return q;
}

// The first line is the exception to 2k + 1: k = 0, 1, 2, 3 give slots 2, 3, 5, 7. Reading and
// writing names must both go through this mapping.
int LineNameSlot(int k) { return k == 0 ? 2 : 2 * k + 1; }

QString LineName(int view, int plan, int k) {
  const int slot = LineNameSlot(k);
  if (!ValidPlan(view, plan) || k < 0 || slot >= PlanLines) return {};
  return plat::getField(PlanLineNames[view][plan][slot]);
}

bool NameLine(int view, int plan, int k, const QString& name) {
  const int slot = LineNameSlot(k);
  if (!ValidPlan(view, plan) || k < 0 || slot >= PlanLines) return false;
  char(&names)[PlanLines][40] = PlanLineNames[view][plan];
  char wanted[40] = {};
  // The name is converted to its stored form first, so the comparison below is made on the bytes
  // the table really holds.
  plat::putField(wanted, name);
  const int top = std::min(FigureScanTop(), PlanLines);
  for (int i = 0; i < top; ++i)
    if (std::strncmp(names[i], wanted, sizeof wanted) == 0) plat::putField(names[i], QStringLiteral("Nom identifié!"));
  // Written after the search, because the search may have marked this very slot when it already
  // carried the same name.
  std::memcpy(names[slot], wanted, sizeof wanted);
  return true;
}

// Blank names are skipped, so a place in the result is not a table row. If rows 0 and 2 are named,
// the second pair carries row 2.
std::vector<std::pair<QString, int>> MeasureNamesWithRows() {
  std::vector<std::pair<QString, int>> names;
  for (int row = 0; row < MeasureRows; ++row) {
    const QString name = plat::getField(MeasurementTable.MeasureName[row]);
    if (!name.trimmed().isEmpty()) names.emplace_back(name, row);
  }
  return names;
}

void DrawBrowsedLine(plat::Canvas& cv, int k, int zoom) {
  const int n = k + 1;
  const int start = 2 * n - 2;
  if (k < 0 || start + 1 >= FigureCapacity) return;
  // The line runs to the next line's start, or to its own end entry for
  // the last line.
  const int end = 2 * n >= FigureScanTop() || 2 * n >= FigureCapacity ? 2 * n - 1 : 2 * n;
  // DrawCursor is shared state and is left at the 1-based line number.
  DrawCursor = n;
  // Model units become pixels by zoom / 10, so at zoom 10 one unit is one pixel.
  const double s = 0.1 * zoom;
  auto t = [s](float v) { return plat::truncToInt(v * s); };
  cv.pen().color = plat::clFuchsia;
  cv.brush().color = plat::clFuchsia;
  cv.pen().width = 3;
  cv.moveTo(t(FigureX[start]), t(FigureY[start]));
  cv.lineTo(t(FigureX[end]), t(FigureY[end]));
  cv.brush().color = plat::clWhite;
  cv.pen().color = plat::clNone;
  cv.textOut(t(FigureX[start]), t(FigureY[start]) + 10, QStringLiteral("P%1").arg(start));
  // The label names the line's own end entry even when the stroke ran to the next line's start:
  // with k = 1 and further lines, the stroke ends at entry 4 but the text is P3.
  cv.textOut(t(FigureX[end]), t(FigureY[end]) - 20, QStringLiteral("P%1").arg(2 * n - 1));
}

double RecomputeFigureLineLengths() {
  const int top = FigureScanTop();
  for (int c = 1; c <= top && c < FigureCapacity; c += 2) {
    // Coordinates are cut to whole units before the distance is taken. Points (0, 0) and (300.7,
    // 400.2) give 500 units, then divided by PixelsPerCm.
    const double dx = std::trunc(FigureX[c]) - std::trunc(FigureX[c - 1]);
    const double dy = std::trunc(FigureY[c]) - std::trunc(FigureY[c - 1]);
    CurrentLineLength = std::sqrt(dx * dx + dy * dy) / PixelsPerCm;
    FigureLineLength[c] = static_cast<float>(CurrentLineLength);
  }
  // This is the length of the last line visited. With no entries the loop does not run and the
  // former CurrentLineLength comes back.
  return CurrentLineLength;
}

// ---- Straight-line mode --------------------------------------------------------

bool FigureHasCurves() {
  const int top = FigureScanTop();
  for (int i = 0; i < top; ++i)
    if (FigureCurveFlag[i] == 1.0f) return true;
  return false;
}

void KeepCurveFlags() {
  const int top = FigureScanTop();
  std::memcpy(UndoFigureLineFlag, FigureLineFlag, sizeof(float) * top);
  std::memcpy(UndoFigureCurveFlag, FigureCurveFlag, sizeof(float) * top);
  // The count is kept with the flags because entries beyond it were not saved and must not be
  // restored.
  KeptCurveFlagsTop = top;
}

// Call this once for each StraightLineModeOff: a second call in between would keep the flattened
// flags as the ones to restore, and the curves would be lost.
void StraightLineModeOn() {
  KeepCurveFlags();
  for (int i = 0; i < FigureCapacity; ++i) {
    FigureLineFlag[i] = 1.0f;
    FigureCurveFlag[i] = 0.0f;
  }
  StraightLinesShown = 1;
}

// Only the entries whose flags were kept take them back: a line drawn since
// keeps its own flags (the undo copy holds nothing of it, and its line flag
// 0 there would turn the line into a move).
void StraightLineModeOff() {
  // The smaller count wins: with 6 entries kept and 8 now in use, entries 6 and 7 keep their
  // flags; with 4 in use, just those 4 are restored.
  const int top = std::min(FigureScanTop(), KeptCurveFlagsTop);
  std::memcpy(FigureLineFlag, UndoFigureLineFlag, sizeof(float) * top);
  std::memcpy(FigureCurveFlag, UndoFigureCurveFlag, sizeof(float) * top);
  StraightLinesShown = 0;
}

// ---- New lengths ------------------------------------------------------------------

void ScaleWholeFigure(float c) {
  for (const AxisArrays& a : {XArrays(), YArrays()})
    for (int i = 0; i < FigureCapacity; ++i) {
      a.point[i] *= c;
      a.control[i] *= c;
      a.end[i] *= c;
      a.start[i] *= c;
    }
}

LineChange ChangeSingleLine(int k, double n, float c, int zoom) {
  const int a = 2 * k, b = 2 * k + 1;
  if (k < 0 || b >= FigureCapacity || zoom <= 0) return LineChange::LengthOnly;
  // The stored length changes even when the line is not moved below. For an index or zoom out of
  // range, the return above comes first and nothing changes, although the result is LengthOnly
  // there too.
  FigureLineLength[b] *= c;
  // The curve tool clears the line flag of a line's start entry.
  if (FigureLineFlag[a] != 1.0f) return LineChange::LengthOnly;
  const double dX = std::trunc(FigureX[b]) - std::trunc(FigureX[a]) + 1;
  const double dY = std::trunc(FigureY[b]) - std::trunc(FigureY[a]) + 1;
  int angle = static_cast<int>(std::atan2(dY, dX) * 180.0 / M_PI);
  // At angle 0 the quotient sin / tan below would be 0 / 0, so 1 degree stands in for it.
  if (angle == 0) angle = 1;
  LineAngle = angle;
  // L is the new length in pixels at this zoom; multiplying by 10 / zoom further down turns the
  // offsets back into model units.
  const double L = n * PixelsPerCm * zoom / 10.0;
  const double r = angle * static_cast<double>(DegToRad);
  double bx = L * std::sin(r) / std::tan(r);
  double by = L * std::sin(r);
  // Small positive offsets are dropped, which straightens nearly horizontal or vertical lines. At
  // 1 degree and L = 500, by is about 8.7 and becomes 0, undoing the substitute angle.
  if (bx > 0 && bx < 10) bx = 0;
  if (by > 0 && by < 10) by = 0;
  FigureX[b] = static_cast<float>(FigureX[a] + bx * 10 / zoom);
  FigureY[b] = static_cast<float>(FigureY[a] + by * 10 / zoom);
  if (b + 1 < FigureCapacity) {
    // The next line starts where this one ends, so its start entry follows to keep the two joined.
    FigureX[b + 1] = FigureX[b];
    FigureY[b + 1] = FigureY[b];
  }
  return LineChange::Moved;
}

// Keeps the base for EnlargeFromBase and RestoreFigureFromProportionalBase. The two array lists
// must stay matched, or a restore would mix old and new values; SpareValue is in neither.
// SnapshotTop records the count that goes with the arrays.
void CopyFigureToProportionalBase() {
  TFigureSnapshot& s = TraceBeforeProportionalEdit;
  const std::size_t n = sizeof(float) * FigureCapacity;
  std::memcpy(s.X, FigureX, n);
  std::memcpy(s.Y, FigureY, n);
  std::memcpy(s.LineFlag, FigureLineFlag, n);
  std::memcpy(s.Aux1, FigureAux1, n);
  std::memcpy(s.Aux2, FigureAux2, n);
  std::memcpy(s.Aux3, FigureAux3, n);
  std::memcpy(s.Aux4, FigureAux4, n);
  std::memcpy(s.CurveFlag, FigureCurveFlag, n);
  std::memcpy(s.CurveEndX, FigureCurveEndX, n);
  std::memcpy(s.CurveEndY, FigureCurveEndY, n);
  std::memcpy(s.CurveStartX, FigureCurveStartX, n);
  std::memcpy(s.CurveStartY, FigureCurveStartY, n);
  std::memcpy(s.ControlX, FigureCurveControlX, n);
  std::memcpy(s.ControlY, FigureCurveControlY, n);
  SnapshotTop = FigureScanTop();
  ProportionalBaseValid = 1;
  ++ProportionalBaseCopies;
}

// Needs an earlier CopyFigureToProportionalBase, since ProportionalBaseValid is not tested here.
// FigureLineLength is not part of the copy and keeps its present values.
void RestoreFigureFromProportionalBase() {
  const TFigureSnapshot& s = TraceBeforeProportionalEdit;
  const std::size_t n = sizeof(float) * FigureCapacity;
  std::memcpy(FigureX, s.X, n);
  std::memcpy(FigureY, s.Y, n);
  std::memcpy(FigureLineFlag, s.LineFlag, n);
  std::memcpy(FigureAux1, s.Aux1, n);
  std::memcpy(FigureAux2, s.Aux2, n);
  std::memcpy(FigureAux3, s.Aux3, n);
  std::memcpy(FigureAux4, s.Aux4, n);
  std::memcpy(FigureCurveFlag, s.CurveFlag, n);
  std::memcpy(FigureCurveEndX, s.CurveEndX, n);
  std::memcpy(FigureCurveEndY, s.CurveEndY, n);
  std::memcpy(FigureCurveStartX, s.CurveStartX, n);
  std::memcpy(FigureCurveStartY, s.CurveStartY, n);
  std::memcpy(FigureCurveControlX, s.ControlX, n);
  std::memcpy(FigureCurveControlY, s.ControlY, n);
  // The entries in use go back with them: a line drawn or removed since
  // would otherwise leave the count on entries the copy does not describe.
  FigureTop = SnapshotTop;
}

// ---- Height and width between two points ------------------------------------

float ReshapeCurrentLength(const ReshapeRequest& r) {
  if (r.zoom <= 0) return 0.0f;
  // Converts the pixel distance to centimetres at the given zoom: 200 pixels at zoom 5 count as
  // 400 units before the division by PixelsPerCm. If p2 lies before p1 the result is negative.
  return static_cast<float>(r.p2 - r.p1) / PixelsPerCm * 10.0f / r.zoom;
}

void MoveFollowingMeasures(const ReshapeRequest& r, float c) {
  if (r.zoom <= 0) return;
  const int L = r.p2 * 10 / r.zoom;
  const int D = (r.p2 - r.p1) * 10 / r.zoom;
  // The shift is the growth of the measured distance. At zoom 10 with p1 = 100, p2 = 300 and c =
  // 1.1, L is 300, D is 200 and the shift is about 20.
  const float shift = -D + D * c;
  const AxisArrays a = r.vertical ? YArrays() : XArrays();
  for (int i = 0; i < FigureCapacity; ++i) {
    const float v = a.point[i];
    const bool inBand = L - 20 <= v && v <= L + 20;
    bool moves = inBand;
    // With shiftBeyond, a vertical change takes what lies at or past the band's lower edge, 280 in
    // that example. A horizontal one takes the band, 280 to 320, and what lies at or past the
    // measure's new end, 320.
    if (r.shiftBeyond) moves = r.vertical ? v >= L - 20 : inBand || v >= L - D + D * c;
    if (!moves) continue;
    // The test looks at the point alone; its control point and curve ends then shift by the same
    // amount, so the curve stays attached.
    a.point[i] += shift;
    a.control[i] += shift;
    a.end[i] += shift;
    a.start[i] += shift;
    FigureLineLength[i] *= c;
  }
}

void HighlightPointUnderMouse(plat::Canvas& cv, int x, int y, int zoom) {
  const int top = FigureScanTop();
  // DrawCursor itself is the loop counter and ends at the number of entries.
  for (DrawCursor = 0; DrawCursor < top; ++DrawCursor) {
    const double sx = FigureX[DrawCursor] * 0.1 * zoom;
    const double sy = FigureY[DrawCursor] * 0.1 * zoom;
    if (sx - 3 < x && x < sx + 3 && sy - 3 < y && y < sy + 3) {
      cv.pen().color = cv.brush().color = plat::clNone;
      // When points coincide, as a line's end and the next line's start do, the higher entry wins.
      // With no point within 3 pixels, SelectedPoint keeps its former value.
      SelectedPoint = DrawCursor;
    } else {
      cv.pen().color = cv.brush().color = plat::clRed;
    }
    cv.ellipse(static_cast<int>(sx - 5), static_cast<int>(sy - 5), static_cast<int>(sx + 5), static_cast<int>(sy + 5));
  }
}

// ---- Enlargement ------------------------------------------------------------------

bool EnlargeFromBase(double f) {
  if (!ProportionalBaseValid) return false;
  const TFigureSnapshot& s = TraceBeforeProportionalEdit;
  const auto ff = static_cast<float>(f);
  for (int i = 0; i < FigureCapacity; ++i) {
    // Scaling starts from the base and not from the present figure, so factors do not build up:
    // 1.2 followed by 1.5 gives 1.5 times the base.
    FigureX[i] = s.X[i] * ff;
    FigureY[i] = s.Y[i] * ff;
    FigureCurveControlX[i] = s.ControlX[i] * ff;
    FigureCurveControlY[i] = s.ControlY[i] * ff;
    FigureCurveEndX[i] = s.CurveEndX[i] * ff;
    FigureCurveEndY[i] = s.CurveEndY[i] * ff;
    FigureCurveStartX[i] = s.CurveStartX[i] * ff;
    FigureCurveStartY[i] = s.CurveStartY[i] * ff;
    // Lengths are cleared first because the recomputation below fills just the odd entries in use;
    // the others stay 0.
    FigureLineLength[i] = 0.0f;
  }
  // The enlarged figure is the base's: its entries in use too, so a line
  // drawn since the base was kept does not stay counted over scaled leftovers.
  FigureTop = SnapshotTop;
  RecomputeFigureLineLengths();
  return true;
}

}  // namespace talven
