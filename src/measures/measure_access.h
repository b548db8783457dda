// The measurement-access dialog ("Accès aux mesures") without its window:
// what its two lists show, picking a value of the project size, the
// calculator and reading another table file into the dialog's own table.
// The dialog reads MeasureAccessTable; the working table, its name and its
// flags are never changed by a pick or a file read here.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "measures/measure_table_state.h"

namespace talven {

// The dialog lists table rows 0 to 29 and the first 30 files of Historique.
constexpr int MeasureAccessListedRows = 30;
constexpr int MeasureAccessListedFiles = 30;

struct MeasureAccessRow {
  int tableRow = -1;
  MeasureRowTextArray texts;  // calculation, name, values 34 to 52
};

struct MeasureAccessView {
  QStringList files;                   // the file list, in listing order
  std::vector<MeasureAccessRow> rows;  // the measurement list
  bool showMeasures = false;           // the page of the measurement list comes first
  QString sizeLabel;                   // "Taille du projet : " + CurrentSize
};

// Building the dialog: lists Historique; when the working table holds
// unsaved changes (MeasureFileModified or MeasureTableChanged is 1) the
// dialog lists it as it is, keeping the flags; otherwise, with a current
// table file, the working table is read again from that file first; without
// a file name the measurement list stays empty.
MeasureAccessView BeginMeasureAccess();

// The named rows 0 to 29 of the dialog's table; MeasurementRowCount becomes
// their number.
std::vector<MeasureAccessRow> MeasureAccessRows();

// "Taille du projet : " followed by the project size.
QString MeasureAccessSizeLabel();

// What the dialog shows after a click on a measurement.
struct MeasurePick {
  QString expression;   // new text of `valeur`
  QString resultLabel;  // sLabel3
  QString pickedLabel;  // sLabel5: "Dim : " + value
};

// A click on item `item` of the measurement list: MeasureValueText := the
// row's value of CurrentSize (kept when CurrentSize is not one of the ten
// sizes), PendingMeasureName := its name, CalculatorResult := the value.
// Nothing when there is no such item.
std::optional<MeasurePick> PickMeasure(int item);

// A double click on item `item`, or "Valider": MeasureValueText and
// PendingMeasureName as for a click. The caller closes the dialog in any
// case.
void ValidateMeasurePick(int item);

// A change of `valeur`: the calculator over MeasureValueText; on a result,
// CalculatorResult takes it and it is returned for sLabel3. Nothing (and
// CalculatorResult kept) when the expression holds no operator.
std::optional<QString> CalculateMeasureAccess(const QString& expression);

// The calculator's "Valider": MeasureValueText := CalculatorResult.
void AcceptCalculatorResult();

// A double click on file `name` of the file list: reads that file into the
// dialog's own table and returns the rows to list. Nothing when the name is
// under 5 characters or the file cannot be read (the user is told).
std::optional<std::vector<MeasureAccessRow>> ReadMeasureAccessFile(const QString& name);

}  // namespace talven
