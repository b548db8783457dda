// The rows of the working measurement table as the row list and the row
// editor see them: item k of the list is the k-th row in use (named), and
// the editor's texts are a row's calculation, name and ten size values.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "measures/measure_table_state.h"

namespace talven {

// Rows in use (named) of `table`, in row order.
std::vector<int> NamedMeasureRowsOf(const TMeasurementFile& table);
// The table row shown as item `item` of a list of the rows in use; -1 when
// there is no such item.
int MeasureRowOfItem(const TMeasurementFile& table, int item);

// The twelve texts of row `row` (calculation, name, values 34 to 52).
MeasureRowTextArray MeasureRowTextsOf(const TMeasurementFile& table, int row);
// Writes the twelve texts into row `row`, each cut to its field's width less
// one (119, 29 and 29 characters).
void StoreMeasureRow(TMeasurementFile& table, int row, const MeasureRowTextArray& texts);
// Moves the rows in use of the working table to rows 0, 1, ... in their
// order and empties the rows behind them. Returns their number.
int PackMeasurementTable();

// FillMeasurementList: the texts of the rows in use of the working table,
// one entry per list item; MeasurementRowCount becomes their number.
std::vector<MeasureRowTextArray> MeasurementListRows();

// The editor's texts after a row was added or changed: no calculation, the
// name "...", every size "0".
MeasureRowTextArray EditorTextsAfterEdit();
// The editor's texts after a table was loaded: no calculation, no name,
// every size "0".
MeasureRowTextArray EditorTextsAfterLoad();

// What an editor command did, with the editor's texts afterwards.
struct MeasureEditOutcome {
  enum Kind {
    Done,        // the row was added or changed
    TableFull,   // 120 rows: the user was told
    Rejected,    // a size entry was refused: the user was told, it shows "0"
    NoName,      // the name is empty: `infoText` goes to the status line
    NotEditing,  // "Modifier" with no double-clicked row: nothing done
  };
  Kind kind = NotEditing;
  MeasureRowTextArray editor;  // texts the editor shows afterwards
  int rejectedEntry = -1;      // size entry (0 = size 34) that takes the focus
  QString infoText;            // text for the status line, when any
};

// "Ajouter": appends the editor's texts as a new row of the working table
// (the rows are packed first, so the new row follows the last one in use);
// MeasureFileModified := 1; EditedMeasureRow := -1; the editor is reset.
MeasureEditOutcome AddMeasureRow(const MeasureRowTextArray& editor);

// "Modifier": writes the editor's texts over the row shown as item
// EditedMeasureRow; refused while EditedMeasureRow is -1. MeasureFileModified
// := 1; EditedMeasureRow := -1; the editor is reset. The caller refills the
// row list.
MeasureEditOutcome ChangeMeasureRow(const MeasureRowTextArray& editor);

// Double click on item `item` of the row list: EditedMeasureRow := item,
// SelectedMeasureRow := its texts, which the editor then shows. Nothing
// when there is no such item. Flags are left alone.
std::optional<MeasureRowTextArray> LoadMeasureRowIntoEditor(int item);

enum class MeasureRowDeletion { Deleted, Kept };
// The row-list delete: asks the user; on Yes MeasureFileModified := 1 and,
// when `item` is an item of the list, its row leaves the working table (the
// rows behind it move up one, row 119 becomes empty) and EditedMeasureRow :=
// -1. The caller empties the editor and refills the list on Deleted.
MeasureRowDeletion DeleteMeasureRow(int item);

// True when row `row` of `table` is named exactly `name` (Windows-1252
// bytes, case counts); false for an empty name or a row outside the table.
bool MeasureNameEquals(const TMeasurementFile& table, int row, const QByteArray& name);

// True when BaseSize is one of the ten size columns (34 ... 52, even).
bool BaseSizeColumnKnown();
// BaseSizeValues row `row` := the row's value text of the base size. Nothing
// for a row outside the table or a base size outside the columns.
void CopyBaseSizeValue(int row);
// For every row in use: its base-size text into BaseSizeValues and its name
// into ArchiveMeasureNames. Returns the names, in row order.
QStringList StoreBaseSizeCopies();

// ShowMeasurementTable, once a table was read: MeasureFileLoaded := 1; for
// every row in use, BaseSizeValues and ArchiveMeasureNames take its value of
// the base size and its name; MeasureFileModified := 0 and EditedMeasureRow
// := -1. Returns the names of the rows in use, for the name choosers. The
// caller resets the editor (EditorTextsAfterLoad) before calling it, so the
// editor's change handlers do not leave the table marked modified.
QStringList ShowMeasurementTableState();

// The table's memo.
QString MeasureTableMemo();

}  // namespace talven
