/*
 * Edits one size of the measurement table as differences to size 34, working on shared globals
 * rather than an object. Opening keeps a copy of the size columns. A lookup then finds the browsed
 * line's row and leaves it in EditorMeasureRow, which the apply step writes to, so the lookup has
 * to come first. Cancelling copies the columns back, after which the walk recomputes the line
 * differences and stores them, with the shown flags, in the size's slot.
 */
#include "measures/size_deviation_editor.h"

#include <algorithm>
#include <cstring>

#include "canvas/figure_model.h"
#include "measures/measure_values.h"
#include "measures/measures_state.h"
#include "measures/size_slots.h"
#include "outlines/outlines_state.h"
#include "plans/plan_selection_state.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/numbers.h"
#include "projects/projects_state.h"

namespace talven {

int LineFlagEntry(int line) { return line >= 1 && 2 * line < PlanLines ? 2 * line : -1; }

void KeepColumnsAtEditorOpening() {
  std::memcpy(DeviationEditBackup, MeasurementTable.SizeValue, sizeof DeviationEditBackup);
}

void RestoreColumnsFromEditorOpening() {
  MeasureTableChanged = 0;
  std::memcpy(MeasurementTable.SizeValue, DeviationEditBackup, sizeof DeviationEditBackup);
}

EditorOpening OpenDeviationEditor(const PlanRef& plan) {
  // Both copies are taken before the checks below, so a refused opening replaces the earlier ones
  // too.
  BackupCutPlan(plan);
  KeepColumnsAtEditorOpening();
  ReselectCreatedSize();
  const int items = int(CreatedSizeList.size());
  if (items == 0) return EditorOpening::NoSize;
  if (items == 1) return EditorOpening::OnlyBase;
  if (MeasureFileLoaded == 0) return EditorOpening::NoTable;
  // A selection outside the list checks item 0 alone, the item the next line then selects.
  for (int i = 0; i < items; ++i) CreatedSizeList[i].checked = i == 0 || i == CreatedSizeSelection;
  if (CreatedSizeSelection < 0 || CreatedSizeSelection >= items) CreatedSizeSelection = 0;
  return EditorOpening::Opened;
}

int SizeNamedInCaption(const QString& caption) {
  int found = 0;
  // This is a plain substring test without a break: a caption holding both 34 and 40 yields 40.
  for (int size = 34; size <= 52; size += 2)
    if (caption.contains(QString::number(size))) found = size;
  return found;
}

int WalkSizeBackToOpening(const PlanRef& plan, int item, int targetSize) {
  const PieceLineList lines = ListPieceLineNames(plan);
  const int count = std::min<int>(int(lines.items.size()), GradedLineCount);
  TargetSize = targetSize;
  FillLineDeviationPairs(plan, count, MeasureRows);
  if (item >= 0 && item < int(CreatedSizeList.size())) {
    const int slot = CreatedSizeList[item].slot;
    if (slot >= 0 && slot < SizeSlots)
      std::copy(std::begin(DisplayedSizeDifference), std::end(DisplayedSizeDifference),
                SizeSlotDifferences[plan.view][plan.plan][slot]);
    StoreShownSizeFlags(plan, item);
  }
  return count;
}

LineMeasureLookup LookupLineMeasure(const PlanRef& plan, int line, const QString& name) {
  LineMeasureLookup out;
  if (line >= 0 && line < PlanLines)
    BrowsedCutLineLength = float(plat::round2(CutPlanLineLength[plan.view][plan.plan][line]));
  char field[30] = {};
  // An empty name would match the unused rows, whose names are empty as well.
  if (name.isEmpty() || !plat::putField(field, name)) return out;
  // The search goes on after a match, so with duplicate names the last row reached wins.
  for (int row = 0; row < MeasureRows; ++row) {
    if (std::strncmp(MeasurementTable.MeasureName[row], field, sizeof field) != 0) continue;
    out.found = true;
    EditorMeasureRow = row;
    const double base = ReadValueText(plat::getField(MeasurementTable.SizeValue[0][row]));
    for (int c = 0; c < MeasureSizes; ++c) {
      const QString text = plat::getField(MeasurementTable.SizeValue[c][row]);
      // An empty size ends the whole lookup, later rows included; differences already filled in
      // stay.
      if (text.isEmpty()) return out;
      BrowsedCutLineLength = float(base);
      out.edits[c] = WriteValueText(ReadValueText(text) - base);
    }
  }
  return out;
}

DeviationApply ApplySizeDeviation(const QString& difference) {
  if (CurrentSize == DisplayedGradeSize) return DeviationApply::ProjectSize;
  const int column = (DisplayedGradeSize - 34) / 2;
  // The parity test is needed because division truncates: 35 would otherwise land in column 0, and
  // so would 33.
  if (DisplayedGradeSize % 2 != 0 || column < 0 || column >= MeasureSizes) return DeviationApply::NoSize;
  const int row = std::clamp(EditorMeasureRow, 0, MeasureRows - 1);
  SizeTableChanged = 1;
  MeasureTableChanged = 1;
  // Must precede the write below, or the kept columns would already hold the new value.
  BackupSizeColumns();
  const double base = ReadValueText(plat::getField(MeasurementTable.SizeValue[0][row]));
  // With 40 stored for size 34, a typed 1.5 stores 41.5.
  const double value = ReadValueText(difference) + base;
  plat::putField(MeasurementTable.SizeValue[column][row], plat::floatToStr(value));
  return DeviationApply::Applied;
}

void StoreShownSizeFlags(const PlanRef& plan, int item) {
  if (item < 0 || item >= int(CreatedSizeList.size())) return;
  // List position and slot are separate numbers, so the slot gets its own range check before
  // indexing.
  const int slot = CreatedSizeList[item].slot;
  if (slot < 0 || slot >= SizeSlots) return;
  std::copy_n(LinkFlags, PlanLines, SizeSlotLinkFlags[plan.view][plan.plan][slot]);
  std::copy_n(InvertPnNextFlags, PlanLines, SizeSlotInvertPnNextFlags[plan.view][plan.plan][slot]);
  std::copy_n(InvertPnFlags, PlanLines, SizeSlotInvertPnFlags[plan.view][plan.plan][slot]);
}

bool SetLineFlag(float* flags, int line, bool checked) {
  const int entry = LineFlagEntry(line);
  // False leaves the flags and ProjectModified untouched, and the panel then skips its redraw.
  if (entry < 0) return false;
  flags[entry] = checked ? 1.0f : 0.0f;
  ProjectModified = 1;
  return true;
}

}  // namespace talven
