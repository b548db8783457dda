/*
 * Prepares the data around a cutting-plan page: the views to offer, size checks, image size, the
 * archive file and the dimensions drawn beside the lines. The archive functions carry the
 * measurement table through the shared ProjectRecord, so writing and reading must agree on its
 * rows and size columns. ComputePlanDimension only calculates, while DrawPlanDimensions goes
 * through the lines, draws each result and leaves the last one in shared state. Plan coordinates
 * are scaled by a tenth of the zoom, so zoom 10 is full size.
 */
#include "plans/plan_page.h"

#include <QFileInfo>
#include <cmath>
#include <cstring>

#include "blocks/blocks_state.h"
#include "canvas/figure_model.h"
#include "canvas/tool_starters.h"
#include "canvas/trace_state.h"
#include "editing/length_entries.h"
#include "measures/measures_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "projects/project_record_state.h"
#include "projects/projects_service.h"

namespace talven {

// ---- Page preparation -----------------------------------------------------

std::vector<PlanViewItem> PlanViewItems(int language) {
  // Only views whose current figure has a count above 0 are offered, each with its number plus one
  // as value. If only the second view is filled, the list is "Sélection" and then that view with
  // value 2.
  std::vector<PlanViewItem> items;
  const plat::LocalText names[3] = {{"Face", "Face"}, {"Derrière", "Behind"}, {"Profile", "Profile"}};
  for (int v = 0; v < 3; ++v)
    if (ViewFigures[v].Current.Count > 0) items.push_back({plat::localText(names[v], language), v + 1});
  // With no filled view this single entry is the whole list, and "Sélection" is not added, so the
  // result is never empty.
  if (items.empty()) return {{plat::localText({"Aucune", "Any"}, language), plvFreeTrace}};
  items.insert(items.begin(), {QStringLiteral("Sélection"), plvFreeTrace});
  return items;
}

// A slot outside the table counts as having no sizes. A name counts only from six characters on;
// shorter texts are treated as unfilled entries.
int CreatedSizeCount(int viewSlot) {
  if (viewSlot < 0 || viewSlot >= PlanViews) return 0;
  int count = 0;
  for (const auto& plan : SizeSlotNames[viewSlot])
    for (const auto& name : plan)
      if (plat::getField(name).size() > 5) ++count;
  return count;
}

bool SizeDifferencesMissing(int rowCount, int currentSize) {
  // Columns stand for the even sizes from 34 to 52: size 40 gives (40 - 34) / 2 = 3, so only sizes
  // 40 and up are checked. Any other size starts at column 0 and checks them all.
  const int first = currentSize >= 34 && currentSize <= 52 && currentSize % 2 == 0 ? (currentSize - 34) / 2 : 0;
  const int rows = std::clamp(rowCount, 0, MeasureRows);
  for (int r = 0; r < rows; ++r) {
    // Rows without a name are skipped, so they cannot be reported as missing. In a named row, one
    // value with a leading integer of 0 is enough to answer true.
    if (MeasurementTable.MeasureName[r][0] == 0) continue;
    for (int k = first; k < MeasureSizes; ++k)
      if (LeadingInteger(plat::getField(MeasurementTable.SizeValue[k][r])) == 0) return true;
  }
  return false;
}

QSize PlanImageSize(int canvasWidth, int canvasHeight, int zoom) {
  // The division by 10 comes first and drops the remainder: a width of 1005 gives 100 * 7 = 700 at
  // zoom 7, and 1000, not 1005, at zoom 10.
  return QSize(canvasWidth / 10 * zoom, canvasHeight / 10 * zoom);
}

// ---- Archive and recall -----------------------------------------------------

QString CutPlanArchivePath(const QString& projectFile) {
  // The path needs a dot followed by exactly three characters at its end and at least one
  // character before them. "jupe.abc" becomes "jupe.dec"; an empty result means that no archive
  // path can be formed.
  const int n = int(projectFile.size());
  if (n < 5 || projectFile.at(n - 4) != QLatin1Char('.')) return {};
  const QFileInfo info(projectFile);
  const QString base = info.completeBaseName();
  // The dot found above may belong to a folder: in "xa.b/c" it is the fourth character from the
  // end, but the file name is only "c". Comparing with the file name rejects such paths.
  if (base.isEmpty() || info.fileName().size() < 5 || info.fileName() != base + projectFile.right(4)) return {};
  return projectFile.left(n - 4) + QStringLiteral(".dec");
}

bool WriteCutPlanArchive(const QString& archivePath, int sizeItem, QString* error) {
  if (archivePath.isEmpty()) return false;
  // Item 0 is size 34 and item 3 is size 40. An item outside the list keeps the present BaseSize.
  if (sizeItem >= 0 && sizeItem < MeasureSizes) BaseSize = 34 + 2 * sizeItem;
  if (!projectsService().PackProject(error)) return false;
  // The archive's own fields are filled after PackProject has succeeded, so packing cannot replace
  // them.
  TProjectRecord& r = ProjectRecord;
  r.BaseSize = BaseSize;
  // A base size outside 34 to 52 gives -1; its values are then written as zeros, while the measure
  // names are still stored.
  const int column = BaseSize >= 34 && BaseSize <= 52 ? (BaseSize - 34) / 2 : -1;
  for (int row = 0; row < MeasureRows; ++row) {
    // The row is cleared first so that no bytes of an earlier record remain behind the copied
    // field.
    std::memset(r.ArchiveMeasureNames[row], 0, sizeof r.ArchiveMeasureNames[row]);
    std::memcpy(r.ArchiveMeasureNames[row], MeasurementTable.MeasureName[row], sizeof MeasurementTable.MeasureName[row]);
  }
  for (int row = 0; row < 30; ++row) {
    std::memset(r.BaseSizeValues[row], 0, sizeof r.BaseSizeValues[row]);
    if (column >= 0)
      std::memcpy(r.BaseSizeValues[row], MeasurementTable.SizeValue[column][row],
                  sizeof MeasurementTable.SizeValue[column][row]);
  }
  // A 30-character text that fills its field still ends within the row.
  for (auto& row : r.ArchiveMeasureNames) row[30] = 0;
  for (int row = 0; row < 30; ++row) r.BaseSizeValues[row][30] = 0;
  return projectsService().SaveProjectRecord(archivePath, error);
}

// The measurement table is changed only after the plans have been read: Missing and WrongSize both
// return before the first copy.
ArchiveRecall ReadCutPlanArchive(const QString& archivePath) {
  const QFileInfo info(archivePath);
  if (archivePath.isEmpty() || !info.isFile()) return ArchiveRecall::Missing;
  if (!projectsService().ReadCuttingPlansFromArchive(archivePath)) return ArchiveRecall::WrongSize;
  const TProjectRecord& r = ProjectRecord;
  for (int row = 0; row < MeasureRows; ++row) {
    std::memcpy(MeasurementTable.MeasureName[row], r.ArchiveMeasureNames[row], sizeof MeasurementTable.MeasureName[row]);
    // The last byte of the table's field is forced to 0, so a name that was archived with 30
    // characters comes back with 29.
    MeasurementTable.MeasureName[row][29] = 0;
  }
  // Only the column of the base size is replaced, for instance column 5 for size 44, and only its
  // first 30 rows. With any other base size the values stay as they are, and the result is still
  // Restored because the plans and names were read.
  if (BaseSize >= 34 && BaseSize <= 52 && BaseSize % 2 == 0) {
    const int column = (BaseSize - 34) / 2;
    for (int row = 0; row < 30; ++row) {
      std::memcpy(MeasurementTable.SizeValue[column][row], r.BaseSizeValues[row],
                  sizeof MeasurementTable.SizeValue[column][row]);
      MeasurementTable.SizeValue[column][row][29] = 0;
    }
  }
  return ArchiveRecall::Restored;
}

void SnapLastIsolation(const PlanRef& plan, int zoom) {
  if (plan.view < 0 || plan.view >= PlanViews || plan.plan < 0 || plan.plan >= PlansPerView) return;
  // The integer division makes the tolerance grow in steps: 15 for zooms 6 to 10, 30 for zoom 4
  // and 150 for zoom 1. A small zoom thus accepts points that lie further apart in the plan.
  const float s = float(15 * (10 / std::clamp(zoom, 1, 10)));
  float* x = CutPlanX[plan.view][plan.plan];
  float* y = CutPlanY[plan.view][plan.plan];
  const int n = std::clamp(CutPlanPointCount, 0, PlanLines);
  if (FigureTop <= 2) return;
  for (int i = 1; i < n; ++i) {
    // Each point is compared with its predecessor after that one may have moved. At tolerance 15
    // and equal heights, x values 100, 110, 120 become 100, 100, 120, because the third is then 20
    // away. A distance of exactly the tolerance does not snap.
    if (x[i - 1] - s < x[i] && x[i] < x[i - 1] + s && y[i - 1] - s < y[i] && y[i] < y[i - 1] + s) {
      x[i] = x[i - 1];
      y[i] = y[i - 1];
    }
  }
}

// ---- Dimensions --------------------------------------------------------------

std::optional<PlanDimension> ComputePlanDimension(const PlanRef& plan, int line, int zoom, int image2Width) {
  if (line < 1 || line >= PlanLines || plan.view < 0 || plan.view >= PlanViews || plan.plan < 0 ||
      plan.plan >= PlansPerView)
    return std::nullopt;
  const int v = plan.view, p = plan.plan;
  const double px = CutPlanX[v][p][line - 1], py = CutPlanY[v][p][line - 1];
  const double qx = CutPlanX[v][p][line], qy = CutPlanY[v][p][line];
  // A line whose end lies at x 20 or less gets no dimension, and neither does one whose coordinate
  // is not a number.
  if (!(qx > 20)) return std::nullopt;
  // Differences are taken from start to end, with y growing downwards, so a positive dy means that
  // the line runs down.
  const double dx = qx - px, dy = qy - py;
  // The size difference of the size shown last; entries past the table are 0.
  const int ia = 2 * line, ie = 2 * line + 1;
  const double diff = ia < PlanLines ? DisplayedSizeDifference[ia] : 0.0;
  const double e = ie < PlanLines ? DisplayedSizeDifference[ie] : 0.0;
  // The size difference in centimetres becomes whole pixels. `a` enters the measured deltas below,
  // while `e` only shifts where the dimension is drawn.
  const double a = std::trunc(PixelsPerCm * diff);

  PlanDimension d;
  // The order of the tests matters, since rule 4 takes the downward lines that rules 2 and 3
  // leave: dx -30 with dy 30 fails rule 3's dy > 50 and becomes rule 4. Points that coincide, and
  // lines running straight up, match no rule and get no dimension.
  if (dx > 0 && dy == 0) d.rule = 1;
  else if (dx > 20 && dy > 0) d.rule = 2;
  else if (dx < -20 && dy > 50) d.rule = 3;
  else if (dx <= 20 && dy > 0) d.rule = 4;  // dx exactly 20 too
  else if (dx < 0 && dy == 0) d.rule = 5;
  else if (dx < 0 && dy < 0) d.rule = 6;
  else if (dx > 0 && dy < 0) d.rule = 7;
  else return std::nullopt;

  auto at = [](double value) { return std::fabs(std::trunc(value)); };
  switch (d.rule) {
    // The correction moves the ends apart. With px 100, qx 200 and a 5, deltaX is 205 - 95 = 110,
    // so the length shown is that of the size and not of the line as drawn.
    case 1: d.deltaX = at(qx + a) - at(px - a), d.deltaY = at(py) - at(qy - a); break;
    case 2: d.deltaX = at(qx + a) - at(px), d.deltaY = at(qy + a) - at(py - a); break;
    case 3: d.deltaX = at(qx + a) - at(px - a), d.deltaY = at(qy + a) - at(py - a); break;
    case 4:
    case 5: d.deltaX = at(px + a) - at(qx), d.deltaY = at(qy + a) - at(py); break;
    case 6: d.deltaX = at(qx) - at(px), d.deltaY = at(py + a) - at(qy - a); break;
    default: d.deltaX = at(qx) - at(px - a), d.deltaY = at(py + a) - at(qy - a); break;
  }
  d.direction = std::atan2(d.deltaY, d.deltaX) * 180 / 3.14159265;
  d.length = std::sqrt(d.deltaX * d.deltaX + d.deltaY * d.deltaY) / PixelsPerCm;
  d.lengthText = plat::floatToStr(plat::round2(d.length));

  const double z = zoom;
  // Scales a plan coordinate to the zoomed image: 200 becomes 100 at zoom 5. Offsets added outside
  // s() stay the same at every zoom, while those added before scaling, as in qy - 8, shrink with
  // it.
  auto s = [z](double value) { return value * 0.1 * z; };
  auto pt = [](double x, double y) { return QPoint(int(std::trunc(x)), int(std::trunc(y))); };
  const double midX = px + (qx - px) * 0.5, midY = py + (qy - py) * 0.5;
  switch (d.rule) {
    case 1:
      d.lineFrom = pt(s(px), s(qy) - 30 - e);
      d.lineTo = pt(s(qx), s(qy) - 30 - e);
      d.lessAt = pt(s(px), (qy - 8) * 0.1 * z - 40 - e);
      d.greaterAt = pt((qx - 10) * 0.1 * z, (qy - 8) * 0.1 * z - 40 - e);
      d.textAt = pt((midX - e) * 0.1 * z - 40, s(qy) - 60 - e);
      break;
    case 2:
      // Decides the side by the line's end: with an image2Width of 80 the limit is 10 * 40 = 400,
      // so an end at 450 has its dimension on the right and one at 350 on the left.
      if (10 * (image2Width / 2) < qx) {
        d.lineFrom = pt(s(px) + 20 + e, s(py) - 30);
        d.lineTo = pt(s(qx) + 20 + e, s(qy) - 30);
        d.lessAt = pt(s(px) + 20 + e, s(py) - 30);
        d.greaterAt = pt(s(qx) + 20 + e, s(qy) - 30);
        d.textAt = pt(s(midX) + 40, s(midY) - 20);
      } else {
        d.lineFrom = pt(s(px) - 20 - e, s(py) - 20);
        d.lineTo = pt(s(qx) - 20 - e, s(qy) - 20);
        d.lessAt = pt(s(px) - 20 - e, s(py) - 25);
        d.greaterAt = pt(s(qx) - 20 - e, s(qy) - 25);
        d.textAt = pt(s(midX), s(midY) - 20);
      }
      break;
    case 3:
      d.lineFrom = pt(s(px) + 20, s(py) + 20 + e);
      d.lineTo = pt(s(qx) + 20, s(qy) + 20 + e);
      d.lessAt = pt(s(px) + 20, (py + e) * 0.1 * z);
      d.greaterAt = pt(s(qx) + 20, (qy + e) * 0.1 * z);
      d.textAt = pt(s(midX) + 40, s(midY));
      break;
    case 4:
      // This rule sets neither lessAt nor greaterAt, so DrawPlanDimensions draws only its line and
      // text.
      d.lineFrom = pt(s(px) + 20 + e, s(py) + 30);
      d.lineTo = pt(s(qx) + 20 + e, s(qy) + 30);
      d.textAt = pt(s(qx) + 40, (midY - 20) * 0.1 * z + 40);
      break;
    case 5:
      // Between its two arrows, at the height of the line plus 20.
      d.lineFrom = pt((qx - 10 + e) * 0.1 * z, s(qy) + 20);
      d.lineTo = pt((px + e) * 0.1 * z, s(qy) + 20);
      d.lessAt = pt((qx - 10 + e) * 0.1 * z, (qy - 8) * 0.1 * z + 20);
      d.greaterAt = pt((px + e) * 0.1 * z, (qy - 8) * 0.1 * z + 20);
      d.textAt = pt(s(midX) - 40, s(qy) + 30);
      break;
    case 6:
      d.lineFrom = pt(s(px) - 20 - e, s(py));
      d.lineTo = pt(s(qx) - 20 - e, s(qy));
      // The line runs to the left, so "<" goes to its end point and ">" to its start, which keeps
      // the arrows pointing outwards.
      d.lessAt = pt(s(qx) - 20 - e, s(qy) + 3);
      d.greaterAt = pt(s(px) - 20 - e, s(py) + 3);
      d.textAt = pt((midX - e) * 0.1 * z - 40, s(midY));
      break;
    default:
      d.lineFrom = pt(s(px) - 20 - e, s(py) - 20);
      d.lineTo = pt(s(qx) - 20 - e, s(qy) - 20);
      d.lessAt = pt(s(px) - 20 - e, s(py) - 30);
      d.greaterAt = pt(s(qx) - 20 - e, s(qy) - 30);
      d.textAt = pt(s(midX) - 40, s(midY) - 40);
      break;
  }
  return d;
}

std::optional<QString> DrawPlanDimensions(plat::Canvas& canvas, const PlanRef& plan, int zoom, int image2Width) {
  std::optional<QString> last;
  DrawCursor = 1;
  const int n = std::clamp(CutPlanPointCount, 0, PlanLines);
  for (int c = 1; c < n; ++c) {
    DrawCursor = c;
    const std::optional<PlanDimension> d = ComputePlanDimension(plan, c, zoom, image2Width);
    // A line without a dimension is skipped and leaves the shared direction, the length and the
    // returned text at those of the last line drawn. If no line has one, the result stays empty.
    if (!d) continue;
    LineDirectionWork.DeltaX = d->deltaX;
    LineDirectionWork.DeltaY = d->deltaY;
    LineDirectionWork.DirectionDeg = d->direction;
    CurrentLineLength = d->length;
    last = d->lengthText;
    canvas.brush().color = plat::clSilver;
    canvas.pen().color = plat::clSilver;
    canvas.moveTo(d->lineFrom.x(), d->lineFrom.y());
    canvas.lineTo(d->lineTo.x(), d->lineTo.y());
    canvas.pen().width = 1;
    canvas.brush().color = plat::clWhite;
    canvas.pen().color = plat::clWhite;
    if (d->lessAt) canvas.textOut(d->lessAt->x(), d->lessAt->y(), QStringLiteral("<"));
    if (d->greaterAt) canvas.textOut(d->greaterAt->x(), d->greaterAt->y(), QStringLiteral(">"));
    canvas.textOut(d->textAt.x(), d->textAt.y(), QStringLiteral("Long = ") + d->lengthText + QStringLiteral(" cm"));
  }
  if (n >= 2) DrawCursor = n;
  return last;
}

}  // namespace talven
