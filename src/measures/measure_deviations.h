// Table-wide changes of the working measurement table: one deviation per
// size step over every size column, one size column from the base, and the
// base column from the line lengths of a cutting plan.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "measures/measure_table_state.h"
#include "plans/plan_selection_state.h"

namespace talven {

// Entries of the deviation lists: "0,5" ... "10" by halves, then "".
QStringList DeviationEntries();
// The entry shown at start: "1" (all sizes) and "0,5" (one size).
constexpr int AllSizesDeviationStartItem = 1;
constexpr int OneSizeDeviationStartItem = 0;
// Entries of the target-size list ("34" ... "52") and the one shown at start ("40").
QStringList TargetSizeEntries();
constexpr int TargetSizeStartItem = 3;

// The value of size column `column` for base value `base`, deviation `d` and
// base column `baseColumn`: ((column - baseColumn + 1) x d + base) - d,
// formed in extended precision and kept in single precision.
float DeviatedSizeValue(float base, float d, int column, int baseColumn);

// What a table-wide change leaves for the page.
struct MeasureDeviationOutcome {
  enum Kind {
    Applied,   // the table changed and was written (see `written`)
    Declined,  // the user said No, or nothing matched: nothing changed
    Refused,   // refused with a message: nothing changed in the table
    Invalid,   // no deviation or size selected, no base column: nothing done
  };
  Kind kind = Invalid;
  bool written = false;                    // the table file was written
  std::vector<MeasureRowTextArray> rows;   // the row list afterwards (Applied)
};

// "Appliquer cet écart sur toutes les tailles" (ApplyDeviationToAllSizes),
// `deviationItem` being the selected entry of the deviation list: after the
// user agrees, every row (named or not) gets base + d x (column - base
// column) in every other size column, BaseSizeValues follows the base
// column, the file is written and the plausibility check runs.
MeasureDeviationOutcome ApplyDeviationToAllSizes(int deviationItem);

// Whether "Pour la taille>" may be used: a table of family woman, man or
// empty, or one of those family buttons checked in the creation panel.
// Tells the user when not.
bool PerSizeDeviationAllowed(bool womanChecked, bool manChecked, bool emptyChecked);

// "Appliquer" (ChangeSizeDeviations): size column `targetItem` gets base
// minus (below the base) or plus the deviation `deviationItem`, once
// whatever the distance. MeasureFileModified := 1 even when the base size
// itself is chosen, which is refused with a message.
MeasureDeviationOutcome ApplyDeviationToOneSize(int targetItem, int deviationItem);

// StoreBaseMeasuresInTable: the lengths of the named lines 1 ..
// CutPlanPointCount - 1 of `plan` become the base-size values of the rows of
// the same name (byte for byte), after the user agrees. A table without a
// name takes the name it last took from the save dialog; with none, the
// user is told "No measurement file open !" and nothing changes.
MeasureDeviationOutcome StoreBaseMeasuresInTable(const PlanRef& plan);

// "Mise à jour des modifications": after the save of the table, every named
// row's base-size text goes into BaseSizeValues.
void RefreshBaseSizeValues();

}  // namespace talven
