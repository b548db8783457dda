// State of the measurement-table files, the row editor and the
// measurement-access dialog, beside the shared measurement state of
// measures_state.h.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "measures/measures_state.h"

namespace talven {

// Number of texts of a row as the editor and the lists show it:
// calculation, name, then the values of the sizes 34 to 52.
constexpr int MeasureRowTexts = 12;
using MeasureRowTextArray = std::array<QString, MeasureRowTexts>;

// Garment family of the open table, taken from its file name: 1 Femme,
// 2 Fillette, 3 Homme, 4 Garcon, 5 empty table; 0 before any is known.
inline int MeasureFileType = 0;

// Row written by "Modifier": the item last double-clicked in the row list;
// -1 when no row is being edited (at start, after add, change and delete).
inline int EditedMeasureRow = -1;
// The texts of the row last double-clicked, in the editor's order.
inline MeasureRowTextArray SelectedMeasureRow{};

// Paths chosen in the table's save dialog during this run: the only names
// outside Historique the save may write to.
inline QStringList ChosenMeasureSavePaths;
// The name the table last took from its save dialog during this run; the
// write-back and the transfer of base measures use it for a table that has
// no name, without showing the dialog.
inline QString LastChosenMeasureSavePath;

// The measurement-access dialog's own table: the working table when the
// dialog is built, or a file read from its file list.
inline TMeasurementFile MeasureAccessTable{};
// The calculator's last result text.
inline QString CalculatorResult;

}  // namespace talven
