/*
 * Turns list selections into a plan reference and reads, keeps or puts back the plan tables
 * through it. SelectedPlan does the range check; the functions that take a PlanRef index the
 * tables without checking it again. Backup and restore share one line buffer and one saved point
 * count, while lengths are kept per plan, so a restore must name the plan that was backed up last.
 */
#include "plans/plan_selection_state.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/cp1252.h"
#include "platform/numbers.h"

namespace talven {

namespace {

// The ten arrays of the backup, in their backup order.
struct PlanArrays {
  float* x;
  float* y;
  float* controlX;
  float* controlY;
  std::int32_t* kind;
  float* angle;
  float* endX;
  float* endY;
  float* startX;
  float* startY;
};

// The pointers lead into the global tables, so writing through them changes the plan itself. The
// initialisers must follow the field order: curve end comes before curve start, and a swap would
// still compile because both are float pointers.
PlanArrays arraysOf(const PlanRef& p) {
  const int v = p.view, n = p.plan;
  return {CutPlanX[v][n],          CutPlanY[v][n],          CutPlanControlX[v][n], CutPlanControlY[v][n],
          CutPlanLineKind[v][n],   CutPlanLineAngle[v][n],  CutPlanCurveEndX[v][n], CutPlanCurveEndY[v][n],
          CutPlanCurveStartX[v][n], CutPlanCurveStartY[v][n]};
}

QString twoDecimals(double v) { return plat::floatToStr(plat::round2(v)); }

}  // namespace

std::optional<PlanRef> SelectedPlan(int viewSlot, int planItem) {
  if (viewSlot < 0 || viewSlot >= PlanViews || planItem < 0 || planItem >= PlansPerView) return std::nullopt;
  return PlanRef{viewSlot, planItem};
}

PlanRef LineNamesPlan(int viewSlot, int planItem) {
  if (const std::optional<PlanRef> plan = SelectedPlan(viewSlot, planItem)) return *plan;
  // A valid view survives an invalid plan item: (2, -1) gives view 2, plan 0, while (-1, 4) gives
  // view 0, plan 0.
  return PlanRef{viewSlot >= 0 && viewSlot < PlanViews ? viewSlot : 0, 0};
}

int PlanViewSlotOfItem(int item, const QVariant& data) {
  if (item < 0) return -1;
  if (!data.isValid()) return item;
  bool ok = false;
  const int slot = data.toInt(&ok);
  return ok ? slot : -1;
}

// No points would give -1 and is raised to 0; 5 points give 4 lines; 130 points are held at 119,
// the last table entry.
int ShownPlanLineCount() { return std::clamp(CutPlanPointCount - 1, 0, PlanLines - 1); }

QString PlanLineNameEntry(const PlanRef& plan, int line) {
  if (line < 0 || line >= PlanLines) return {};
  return plat::getField(PlanLineNames[plan.view][plan.plan][line]);
}

QStringList PlanLineListItems(int lineCount) {
  QStringList items;
  for (int k = 1; k <= lineCount; ++k) items << QStringLiteral("P%1->P%2").arg(k - 1).arg(k);
  return items;
}

void BackupCutPlan(const PlanRef& plan) {
  const PlanArrays a = arraysOf(plan);
  // The null at index 4 marks the line kind, the one integer array, which is converted to float to
  // fit the shared buffer. RestoreCutPlan must list the arrays in the same order.
  float* const floats[] = {a.x, a.y, a.controlX, a.controlY, nullptr, a.angle, a.endX, a.endY, a.startX, a.startY};
  for (int i = 0; i < 10; ++i)
    for (int e = 0; e < PlanLines; ++e) CutPlanLineBackup[i][e] = floats[i] ? floats[i][e] : float(a.kind[e]);
  std::memcpy(SavedCutPlanLineLength[plan.view][plan.plan], CutPlanLineLength[plan.view][plan.plan],
              sizeof(float) * PlanLines);
  SavedCutPlanPointCount = CutPlanPointCount;
}

void RestoreCutPlan(const PlanRef& plan) {
  const PlanArrays a = arraysOf(plan);
  float* const floats[] = {a.x, a.y, a.controlX, a.controlY, nullptr, a.angle, a.endX, a.endY, a.startX, a.startY};
  for (int i = 0; i < 10; ++i)
    for (int e = 0; e < PlanLines; ++e) {
      if (floats[i])
        floats[i][e] = CutPlanLineBackup[i][e];
      else
        a.kind[e] = std::int32_t(CutPlanLineBackup[i][e]);
    }
  std::memcpy(CutPlanLineLength[plan.view][plan.plan], SavedCutPlanLineLength[plan.view][plan.plan],
              sizeof(float) * PlanLines);
  CutPlanPointCount = SavedCutPlanPointCount;
}

PlanLineView ViewPlanLine(const PlanRef& plan, int line, ChordAngleEntry entry) {
  PlanLineView view;
  if (line < 1 || line >= PlanLines) return view;
  view.name = PlanLineNameEntry(plan, line);
  const double length = plat::round2(CutPlanLineLength[plan.view][plan.plan][line]);
  view.length = plat::floatToStr(length);
  // The test uses the rounded value so that it agrees with the text shown: 0.996 reads as 1 and is
  // not short, 0.994 reads as 0.99 and is.
  view.shortLine = length < 1.0;
  view.angle = twoDecimals(CutPlanChordAngle[plan.view][plan.plan][entry == ChordAngleEntry::OfLine ? line : line - 1]);
  return view;
}

}  // namespace talven
