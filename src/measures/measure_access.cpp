/*
 * Carries a measurement from a list to the calculator through shared state. A pick puts the row's
 * value into MeasureValueText, a calculation combines that text with the typed expression and
 * leaves its result in CalculatorResult, and accepting copies the result back, so the next
 * calculation starts from it. Item numbers are positions in the latest list built from
 * MeasureAccessTable, so the caller must show the rows returned last before it passes an item
 * back.
 */
#include "measures/measure_access.h"

#include "canvas/figure_model.h"
#include "canvas/tool_starters.h"
#include "measures/measure_file.h"
#include "measures/measure_rows.h"
#include "measures/measure_values.h"
#include "platform/cp1252.h"
#include "program/state_reset.h"

namespace talven {

namespace {

// The value column of the project size: sub-item 2 + (size - 34) / 2.
std::optional<int> projectSizeColumn() {
  // Size 40 gives column 2 + 6 / 2 = 5, and the ends 34 and 52 give 2 and 11. An odd size or one
  // outside this range has no column, which keeps the index into the row texts valid.
  if (CurrentSize < 34 || CurrentSize > 52 || CurrentSize % 2 != 0) return std::nullopt;
  return 2 + (CurrentSize - 34) / 2;
}

// Takes the row shown as `item`: MeasureValueText and PendingMeasureName.
std::optional<MeasureAccessRow> takeRow(int item) {
  const std::vector<MeasureAccessRow> rows = MeasureAccessRows();
  if (item < 0 || item >= int(rows.size())) return std::nullopt;
  const MeasureAccessRow& row = rows[item];
  if (const auto column = projectSizeColumn()) plat::putField(MeasureValueText, row.texts[*column]);
  plat::putField(PendingMeasureName, row.texts[1]);
  return row;
}

}  // namespace

std::vector<MeasureAccessRow> MeasureAccessRows() {
  std::vector<MeasureAccessRow> rows;
  for (int r = 0; r < MeasureAccessListedRows; ++r) {
    // Unnamed rows are skipped, so an item is not a table row: with only row 1 unnamed, item 1 is
    // table row 2. The row number is therefore stored with the texts.
    if (MeasureAccessTable.MeasureName[r][0] == '\0') continue;
    rows.push_back({r, MeasureRowTextsOf(MeasureAccessTable, r)});
  }
  MeasurementRowCount = int(rows.size());
  return rows;
}

QString MeasureAccessSizeLabel() { return QStringLiteral("Taille du projet : ") + QString::number(CurrentSize); }

MeasureAccessView BeginMeasureAccess() {
  MeasureAccessView view;
  view.files = ListMeasurementFileEntries().mid(0, MeasureAccessListedFiles);
  // This file count stays only when no measurements are shown; otherwise MeasureAccessRows below
  // replaces it with the row count.
  MeasurementRowCount = int(view.files.size());
  const bool unsaved = MeasureFileModified == 1 || MeasureTableChanged == 1;
  if (unsaved) {
    MeasureAccessTable = MeasurementTable;
    view.showMeasures = true;
  } else if (MeasurementFileName[0] != '\0') {
    LoadMeasurementFile();
    MeasureAccessTable = MeasurementTable;
    view.showMeasures = true;
  } else {
    ZeroState(MeasureAccessTable);
  }
  if (view.showMeasures) view.rows = MeasureAccessRows();
  view.sizeLabel = MeasureAccessSizeLabel();
  return view;
}

std::optional<MeasurePick> PickMeasure(int item) {
  if (!takeRow(item)) return std::nullopt;
  // Read back from the field, not from the row, so a project size without a column still yields
  // the value kept there.
  const QString value = plat::getField(MeasureValueText);
  CalculatorResult = value;
  return MeasurePick{value, value, QStringLiteral("Dim : ") + value};
}

void ValidateMeasurePick(int item) { takeRow(item); }

std::optional<QString> CalculateMeasureAccess(const QString& expression) {
  const std::optional<QString> result = CalculateMeasureExpression(plat::getField(MeasureValueText), expression);
  if (result) CalculatorResult = *result;
  return result;
}

void AcceptCalculatorResult() { plat::putField(MeasureValueText, CalculatorResult); }

std::optional<std::vector<MeasureAccessRow>> ReadMeasureAccessFile(const QString& name) {
  if (name.size() < MeasureFileMinChars) return std::nullopt;
  if (!ReadMeasurementFileInto(name, MeasureAccessTable)) return std::nullopt;
  return MeasureAccessRows();
}

}  // namespace talven
