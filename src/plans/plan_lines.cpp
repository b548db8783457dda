/*
 * Edits and labels single lines of the shown plan and writes listed measurement rows back to the
 * working table. Line i runs from point i - 1 to point i, so changing its length moves point i and
 * the curve ends stored for it. ChangePlanLineLength checks the text, backs the plan up and only
 * then writes, so its early results leave the geometry as it was.
 */
#include "plans/plan_lines.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "canvas/figure_model.h"
#include "canvas/mouse_state.h"
#include "measures/measure_rows.h"
#include "platform/cp1252.h"
#include "platform/numbers.h"
#include "projects/projects_state.h"

namespace talven {

bool NamePlanLine(const PlanRef& plan, int line, const QString& name) {
  if (name.isEmpty() || line < 1 || line > ShownPlanLineCount()) return false;
  ProjectModified = 1;
  CutPlanChanged = 1;
  char field[40] = {};
  plat::putField(field, name);
  auto& names = PlanLineNames[plan.view][plan.plan];
  // The old holders are marked before the new name is written. A line given the name it already
  // has is thus marked and then restored; the other order would leave it marked.
  for (int e = 0; e <= ShownPlanLineCount(); ++e)
    if (std::strncmp(names[e], field, sizeof field) == 0) {
      std::memset(names[e], 0, sizeof names[e]);
      std::memcpy(names[e], NameTakenText, sizeof NameTakenText);
    }
  std::memcpy(names[line], field, sizeof field);
  return true;
}

bool LineLengthTextPasses(const QString& text) {
  // "12,5" passes here, and so does "abc,", which is caught later as NotANumber. "012" is refused
  // because it reads back as "12".
  if (text.contains(QLatin1Char(','))) return true;
  const std::optional<int> whole = plat::strToInt(text);
  return whole && QString::number(*whole) == text;
}

LineLengthResult ChangePlanLineLength(const PlanRef& plan, int line, const QString& text, int zoom) {
  if (!LineLengthTextPasses(text)) return LineLengthResult::Refused;
  if (line < 1 || line > ShownPlanLineCount()) return LineLengthResult::NoLine;
  // Runs before the last-line and number checks, so those results leave a fresh backup too.
  BackupCutPlan(plan);
  if (line == ShownPlanLineCount()) return LineLengthResult::LastLine;
  const std::optional<double> typed = plat::strToFloat(text);
  if (!typed) return LineLengthResult::NotANumber;
  const int v = plan.view, p = plan.plan;
  float& length = CutPlanLineLength[v][p][line];
  // Rounding decides which way the next step goes: a stored 0.004 becomes 0 and would otherwise be
  // a divisor.
  const float oldLength = float(plat::round2(length));
  const float newLength = float(*typed);
  // A line too short to give a ratio simply takes the new length.
  length = oldLength == 0.0f ? newLength : length * (newLength / oldLength);

  float* x = CutPlanX[v][p];
  float* y = CutPlanY[v][p];
  const double dx = std::trunc(x[line]) - std::trunc(x[line - 1]);
  const double dy = std::trunc(y[line]) - std::trunc(y[line - 1]);
  // The fraction of the degree is dropped: dx 100 and dy 50 give 26.57, so the line turns to 26.
  int a = int(std::trunc(std::atan2(dy, dx) * 180.0 * (1.0 / 3.14159265)));
  // At 0 the tangent below would be 0 and the division undefined.
  if (a == 0) a = 1;
  LineAngle = a;
  const double r = a * double(DegToRad);
  const double z = std::clamp(zoom, 1, 10);
  // The zoom divides out again when the point is stored; it matters for the snap below, whose
  // limit of 10 is in image pixels.
  const double step = 10.0 / z;
  const double f = PixelsPerCm * double(newLength) / step;
  float cx = float(std::sin(r) * f / std::tan(r));
  float cy = float(std::sin(r) * f);
  // Straightens nearly level or upright lines: with the angle at 1 and f at 200, cy is about 3.5
  // and becomes 0, so a level line stays level.
  if (cx > 0 && cx < 10) cx = 0;
  if (cy > 0 && cy < 10) cy = 0;
  x[line] = float(x[line - 1] + step * cx);
  y[line] = float(y[line - 1] + step * cy);

  // The curve ends that meet at the moved point follow it.
  if (line + 1 < PlanLines) {
    if (CutPlanLineKind[v][p][line + 1] != 1) {
      CutPlanCurveStartX[v][p][line + 1] = x[line];
      CutPlanCurveStartY[v][p][line + 1] = y[line];
    } else {
      CutPlanCurveEndX[v][p][line] = x[line];
      CutPlanCurveEndY[v][p][line] = y[line];
    }
  }
  // Needed when the next line is a curve as well, since the branch above then moves only that
  // curve's start. The control point stays, so the curve changes shape.
  if (CutPlanLineKind[v][p][line] != 1) {
    CutPlanCurveEndX[v][p][line] = x[line];
    CutPlanCurveEndY[v][p][line] = y[line];
  }
  return LineLengthResult::Changed;
}

PlanLineLengthLabelPlace PlaceCuttingPlanLineLength(const PlanRef& plan, int line, const QString& name, int zoom) {
  PlanLineLengthLabelPlace out;
  if (CutPlanPointCount <= 0 || line < 1 || line >= PlanLines) return out;
  out.active = true;
  const int v = plan.view, p = plan.plan;
  out.length = CutPlanLineLength[v][p][line];
  out.lengthText = plat::floatToStr(plat::round2(out.length));
  out.text = name + QStringLiteral(" L=") + out.lengthText + QStringLiteral(" cm");
  const double z = zoom;
  auto s = [z](double value) { return value * 0.1 * z; };
  const double px = CutPlanX[v][p][line - 1], py = CutPlanY[v][p][line - 1];
  const double qx = CutPlanX[v][p][line], qy = CutPlanY[v][p][line];
  const double dx = qx - px, dy = qy - py;
  const double mx = s(px) + (s(qx) - s(px)) * 0.5, my = s(py) + (s(qy) - s(py)) * 0.5;
  // The label is shifted left by its character count as a rough width: 14 characters beside an
  // upright rising line give 4 * 14 + 40 = 96 pixels.
  const double n = out.text.size();
  double x = 0, y = 0;
  // Nearly upright and nearly level lines are tested first, or the slanted rules would take them.
  // At zoom 10, (100, 100) to (105, 300) puts the label at (125, 200).
  if (dx > -10 && dx < 10 && dy > 0) {
    x = s(qx) + 20, y = my;
  } else if (dx > -10 && dx < 10 && dy < 0) {
    x = s(qx) - 4 * n - 40, y = my;
  } else if (dy > -7 && dy < 7 && dx > 0) {
    x = mx - 3 * n, y = s(py) - 30;
  } else if (dy > -7 && dy < 7 && dx < 0) {
    x = mx - 3 * n, y = s(py) + 20;
  } else if (dx > 0 && dy > 120) {
    x = mx + 30, y = my;
  } else if (dx > 0 && dy > 0) {
    x = mx + 30, y = my - 20;
  } else if (dx < 0 && dy > 0) {
    x = mx + 30, y = my + 20;
  } else if (dx < 0 && dy < 0) {
    x = mx - 4 * n - 30, y = my;
  } else if (dx > 0 && dy < 0) {
    x = mx - 4 * n - 40, y = my - 20;
  } else {
    return out;  // the two points coincide
  }
  out.placed = true;
  out.at = QPoint(int(std::trunc(x)), int(std::trunc(y)));
  return out;
}

// Item r of the list goes back to the row it shows: a table read with
// unnamed rows between its named ones (the list skips them) would otherwise
// get a later row written over an earlier one, and the next save would keep
// it twice.
QStringList CopyListedRowsToTable(const std::vector<MeasureRowTextArray>& rows) {
  QStringList names;
  const int count = std::min<int>(int(rows.size()), MeasureRows);
  for (int r = 0; r < count; ++r) {
    const int row = MeasureRowOfItem(MeasurementTable, r);
    if (row < 0) break;  // the list shows no more rows than the table holds
    StoreMeasureRow(MeasurementTable, row, rows[r]);
    // Names are added for rows really stored, so the result can be shorter than `rows`.
    names << rows[r][1];
  }
  return names;
}

}  // namespace talven
