// New measurement tables: the 20-row table of each garment family, the
// 15-name table offered with a tracing picture, and the tracing picture
// itself (which file, what state changes; the window shows it).
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "measures/measure_save.h"
#include "measures/measure_table_state.h"

namespace talven {

// Garment families, as MeasureFileType numbers them.
enum MeasureFamily { FamilyWoman = 1, FamilyGirl = 2, FamilyMan = 3, FamilyBoy = 4, FamilyEmpty = 5 };

constexpr int FamilyTableRows = 20;

// One family's default table: 20 names and, per row, the values of the ten
// size columns (34 ... 52; the four ages then six zeros for the children).
struct FamilyTable {
  std::array<const char*, FamilyTableRows> names;
  std::array<std::array<float, MeasureSizes>, FamilyTableRows> values;
};

// The default table of `family` (1 to 5); the empty table for any other.
const FamilyTable& FamilyDefaultTable(int family);

// Headings and widths (pixels) of the ten value columns of the row list.
struct MeasureColumnHeadings {
  std::array<QString, MeasureSizes> headings;
  std::array<int, MeasureSizes> widths;
};
MeasureColumnHeadings FamilyColumnHeadings(int family);

// The twelve texts of row `row` (0..19) of the family's table: calculation
// "...", the name, the ten values written with up to 15 significant digits.
// Nothing for a row outside the table.
std::optional<MeasureRowTextArray> FamilyRowTexts(int family, int row);

// What "Créer" leaves for the page.
struct MeasureCreationOutcome {
  enum Kind {
    Created,   // the table was built (saved, or not when `save` says so)
    Declined,  // "No" to the attach question: nothing changed
  };
  Kind kind = Declined;
  MeasureColumnHeadings columns;                 // the value columns
  std::vector<MeasureRowTextArray> rows;         // the row list afterwards
  MeasureRowTextArray editor;                    // the row editor afterwards
  MeasureSaveOutcome save;                       // the save's result
};

// "Créer" of the creation panel (CreateMeasurementTable) for `family` (the
// checked family button). A modified project is saved first (its Cancel
// stops the command silently); a project without a name is offered its
// save-as, whose Cancel keeps the project modified and goes on. With a
// project open (a name over 5
// characters) the user is asked whether the new table belongs to it: No
// changes nothing; Yes sets MeasureTableAttached, MeasureFileModified,
// ProjectModified and MeasureFileLoaded. The table then has no name
// (MeasurementFileName and ProjectMeasureTablePath empty), holds the
// family's 20 rows and an empty memo, and is saved with the family's
// suffix through the save dialog; no row is being edited. The caller then
// sets its controls from the outcome (the row list, the reset editor, the
// emptied memo, the file-name labels and the file list of the save), enables
// and unchecks "Pour la taille>" and hides the panel.
MeasureCreationOutcome CreateMeasurementTable(int family);

// The 15 names of the table offered with a tracing picture.
const std::array<const char*, 15>& CommonMeasureNames();
// The calculation text of those rows.
QString CommonMeasureCalculation();

// Appends the 15 common rows behind the rows in use of the working table,
// each with the ten texts of the value edits (`values`, sizes 34 ... 52).
// Rows past the 120th are not added. Returns how many were added.
int AppendCommonMeasureRows(const std::array<QString, MeasureSizes>& values);

// The folder of the tracing pictures: WorkspaceFolder/Dessin_Talven.
QString TracingPictureFolder();
// The picture dialog's filter.
QString TracingPictureFilter();

// Reads the tracing picture `path` by its content, whatever its name. A
// file that cannot be decoded tells the user "Ce fichier image ne peut pas
// être lu." and gives nothing.
std::optional<QImage> ReadTracingPicture(const QString& path);

// What the tracing picture leaves for the window, once it was read.
struct TracingOutcome {
  QString infoText;           // message_info (empty: keep its text)
  bool offerTable = false;    // ask whether to create the 15-name table
};
// The state changes of a picture shown behind the drawing: BustPictureName
// := `path`, ModelTraceActive := 1, IsolationMode and MarginActive := 0;
// when a table is loaded ProjectModified := 1 and no table is offered.
TracingOutcome AdoptTracingPicture(const QString& path);

// The question whether to create the 15-name table; true on Yes. With
// "No" ProjectModified := 1.
bool AskForCommonMeasureTable();

// The end of the 15-name table, once the rows were appended and the table
// saved: the success box, MeasureFileLoaded := 1, BaseSizeValues and
// ArchiveMeasureNames take the base value and name of every named row,
// ProjectModified := 1. Returns the names for the three name choosers.
QStringList FinishCommonMeasureTable();

}  // namespace talven
