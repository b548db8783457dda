// The size deviation editor: a created size changed line by line. The value
// of the size shown is typed as a difference to size 34 of the browsed
// line's measurement, written back into the working table, and the size is
// rebuilt from the table.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "measures/size_grading_state.h"
#include "plans/plan_selection_state.h"

namespace talven {

// The entry of line `line` (1-based) in the "H" and "V" flag arrays
// (LineHFlags, LineVFlags), for writers and readers alike: 2L, the entry the
// size outline reads. -1 for no line.
int LineFlagEntry(int line);

// Keeps the ten size columns, all rows, as the editor finds them at its
// opening ("Annuler" gives them back).
void KeepColumnsAtEditorOpening();
// "Annuler": the columns as they were at the opening; MeasureTableChanged
// := 0.
void RestoreColumnsFromEditorOpening();

// The opening of the editor ("Modification des écarts de mesure entre
// Taille "). The plan and the ten size columns are kept first (for
// "Restaurer" and "Annuler"), the created size last shown is selected again;
// then the editor refuses with the base size alone in the list (or no item
// at all) and without a measurement table. Opened: item 0 and the selected
// item are the checked sizes, and an item is selected.
enum class EditorOpening { NoSize, OnlyBase, NoTable, Opened };
EditorOpening OpenDeviationEditor(const PlanRef& plan);

// The size (34 ... 52) of a created-size caption as "Annuler" reads it: the
// last of the sizes, tested from 34 up, whose text occurs in the caption; 0
// when none does.
int SizeNamedInCaption(const QString& caption);

// "Annuler" after the columns came back: walks the lines of the piece (each
// named after a row of the table, at its own entry) and, for each, writes the
// pair of differences to size `targetSize` of its row into
// DisplayedSizeDifference; a line whose name matches no row keeps its pair.
// The pairs and the flags of the size shown then go into the slot of
// created-size item `item`. Returns the last line walked (0: none).
int WalkSizeBackToOpening(const PlanRef& plan, int item, int targetSize);

// What the lookup of the browsed line's measurement found.
struct LineMeasureLookup {
  bool found = false;  // a row of the table carries the line's name
  // New texts of the ten difference edits; none: the edit keeps its text
  // (the lookup stops at the first empty size).
  std::array<std::optional<QString>, MeasureSizes> edits;
};
// LookupLineMeasure for line `line` of `plan` named `name`: BrowsedCutLineLength
// := its length (two decimals), then, for the rows carrying the name,
// EditorMeasureRow := the row and each size's difference to size 34.
LineMeasureLookup LookupLineMeasure(const PlanRef& plan, int line, const QString& name);

enum class DeviationApply {
  ProjectSize,  // the size shown is the project's: refused, table unchanged
  NoSize,       // the size shown is not one of the ten
  Applied,
};
// "Appliquer" on the table: keeps the columns for "Restaurer", then the
// value of the size shown in row EditorMeasureRow := its size-34 value +
// `difference` (a comma or a point as decimal separator), computed in
// double. Sets SizeTableChanged and MeasureTableChanged.
DeviationApply ApplySizeDeviation(const QString& difference);

// The corner-link and inversion flags of the size shown into the slot of
// created-size item `item` (none for no such item).
void StoreShownSizeFlags(const PlanRef& plan, int item);

// "H" / "V": the flag of line `line` set (1.0) or cleared (0.0); no line
// sets nothing. ProjectModified := 1 when set.
bool SetLineFlag(float* flags, int line, bool checked);

}  // namespace talven
