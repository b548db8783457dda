// The lines of the cutting plan shown, as the naming panel ("Modification
// Nom / Mesure") browses, names and lengthens them: plain functions over the
// plan tables, so the panel only shows what they return.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <vector>

#include "measures/measure_table_state.h"
#include "plans/plan_selection.h"

namespace talven {

// Text left on a line whose name was given to another line (with an m: it
// counts as a name, not as the unnamed mark).
constexpr char NameTakenText[] = "Nom identifi\xE9!";

// Gives line `line` the measurement name `name`: a line of the plan that
// held it keeps "Nom identifié!", so a plan gives a name to one line at
// most. An empty name or a line outside the plan names nothing. Marks the
// project and the plan changed.
bool NamePlanLine(const PlanRef& plan, int line, const QString& name);

// The line length typed in the panel passes the check: a whole number
// written as it reads back, or a text with a comma.
bool LineLengthTextPasses(const QString& text);

enum class LineLengthResult {
  Refused,      // the text failed the check: message, nothing changed
  LastLine,     // the last line of the plan: message, only backed up
  NotANumber,   // passed the check but reads as no number: only backed up
  NoLine,       // no line selected: nothing done
  Changed,
};

// "Appliquer": gives line `line` the length `text` (cm) along its direction
// in whole degrees (0 becomes 1), at plan zoom `zoom` (1 .. 10). The end
// point moves, the start point and the other points stay; the curve ends
// that meet at the point follow it. The plan is backed up first (unless the
// text is refused).
LineLengthResult ChangePlanLineLength(const PlanRef& plan, int line, const QString& text, int zoom);

// Screen position on the plan image of a model coordinate at zoom `zoom`.
inline int PlanScreen(float v, int zoom) { return int(v * 0.1 * zoom); }


// DrawCuttingPlanLineLength without its painting: the label of line `line`
// of the plan shown, `name` + " L=" + its length (two decimals) + " cm", and
// where it goes on the plan image at zoom `zoom`, beside the line by its
// direction (the first rule that matches wins).
struct PlanLineLengthLabelPlace {
  bool active = false;  // the plan has points: the length is read
  bool placed = false;  // a rule matched: the label is written at `at`
  QPoint at;
  QString text;         // the whole label
  QString lengthText;   // the rounded length alone (the readout sLabel16)
  double length = 0.0;  // the stored length (CurrentLineLength)
};
PlanLineLengthLabelPlace PlaceCuttingPlanLineLength(const PlanRef& plan, int line, const QString& name, int zoom);

// The table rows listed on the measurement page copied into the working
// table (at most 120); returns their names in order.
QStringList CopyListedRowsToTable(const std::vector<MeasureRowTextArray>& rows);

}  // namespace talven
