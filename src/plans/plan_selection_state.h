// The cutting plan the page has selected and the reads and copies of its
// lines that the size grading and the other subsystems share: plain
// accessors over the plan tables of plans_state.h.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "plans/plans_state.h"

namespace talven {

// A view slot (0 free trace, 1 Face, 2 Derrière, 3 Profile) and a plan of
// it, both inside the plan tables.
struct PlanRef {
  int view = 0;
  int plan = 0;
};

// The selected plan: the view slot of the view list's selected item
// (sComboBox15, see PlanViewSlotOfItem) and the item index of the plan list
// (sComboBox14). No selection (-1) or a slot outside the tables is no plan:
// the caller then does nothing.
std::optional<PlanRef> SelectedPlan(int viewSlot, int planItem);

// The plan whose line names the drawing's lines carry: the selected plan,
// or while no plan is selected plan 0 of the selected view, of view slot 0
// when no view is selected either. A project has no plan until the
// cutting-plan page makes one, and its lines are named before that.
PlanRef LineNamesPlan(int viewSlot, int planItem);

// The view slot (TPlanView) of item `item` of the view list, whose data
// `data` the page preparation sets to the slot, so that "Profile" is slot 3
// whichever views are listed before it. An item without data stands for
// the slot of its own index; no selection (-1) or data that is not a whole
// number is -1.
int PlanViewSlotOfItem(int item, const QVariant& data);

// Number of lines of the plan shown (CutPlanPointCount - 1), within the
// line entries 1 .. 119; 0 when no piece is isolated.
int ShownPlanLineCount();

// The name of line `line` of `plan`: entry `line` of PlanLineNames, as the
// naming panel writes it. Empty for a line outside the entries.
QString PlanLineNameEntry(const PlanRef& plan, int line);

// The items of the line list: "P0->P1", "P1->P2", ... one per line.
QStringList PlanLineListItems(int lineCount);

// Keeps the current plan for "Restaurer": its ten line arrays, its lengths
// and its point count.
void BackupCutPlan(const PlanRef& plan);
// "Restaurer": the plan's lines, lengths and point count back from the
// backup (the names stay as they are).
void RestoreCutPlan(const PlanRef& plan);

// What the panel shows of line `line`.
struct PlanLineView {
  QString name;       // entry `line` of the names
  QString length;     // cm, two decimals
  QString angle;      // chord direction, degrees, two decimals
  bool shortLine = false;  // the rounded length is below 1 cm
};
// The entry a browser reads the chord direction of line `line` from: the
// name panel reads entry line - 1, the angular-link panel's browser entry
// `line`, where the contour step stored it.
enum class ChordAngleEntry { BeforeLine, OfLine };
PlanLineView ViewPlanLine(const PlanRef& plan, int line, ChordAngleEntry entry = ChordAngleEntry::BeforeLine);

}  // namespace talven
