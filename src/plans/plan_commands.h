// Choosing, storing, opening and deleting the cutting plans of a view: the
// table side of "M", "NEW", the delete and the plan and view boxes. Each
// item of the plan box carries the plan slot it shows.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "plans/plan_selection.h"

namespace talven {

// The text of the plan box item at 1-based position `position`:
// "Isolation N" (English "Insulation N").
QString PlanItemText(int position);

// The plan slots of view slot `view` that hold a stored plan, in slot order.
std::vector<int> StoredPlanSlots(int view);

// The plan slot a plan box item stands for: its data, or its own index
// when it carries none (as the view box's items do).
inline int PlanSlotOfItem(int item, const QVariant& data) { return PlanViewSlotOfItem(item, data); }

// The names of the working measurement table longer than 5 characters, in
// row order: what the line-name box lists after a view change.
QStringList ListedMeasureNames();

// "M": the piece being isolated becomes the stored plan `plan`
// (PieceMemorised 1, PlanLineCount := CutPlanPointCount).
void StoreIsolatedPlan(const PlanRef& plan);
// The end of "M", after the step to the stored plan: the selection is over
// and the project and the measurement file are marked changed.
void FinishStoringPlan();

// "NEW": the first slot of `view` with no stored plan and not listed in
// `listed`, opened with no point and no line length; -1 (nothing changed)
// when the view already has its ten plans.
int OpenNewPlan(int view, const std::vector<int>& listed);

// The delete: the plans after `plan` in its view slot move down one slot
// with everything they hold (points, curves, kinds, angles, lengths, names,
// counts, size names, size differences and the size flags); the last slot
// becomes an unused one: every value 0 and no line name, but the size link
// flags at their start value, as a size created there later expects. Other
// view slots, and the link corrections (shared by plan slot across views),
// stay as they are.
void DeletePlan(const PlanRef& plan);

// The step question and the delete confirmation, in French or else in
// English, with their titles: the delete's English title reads "of", the
// other "from".
QString PlanDialogTitle();
QString DeletePlanTitle();
QString SavePendingIsolationText();
QString DeletePlanText();

// Texts of the page.
QString NewPlanText();                   // "Nouveau Plan de coupe"
QString PlansOfViewText(int count);      // "il y a N plan (s) de coupe déjà créés ..."
QString ViewChangedText();
QString DevelopedModeText();
QString NotDevelopedText();
QString TabGuidanceText();
QString RecallGlobalTraceText();
QString NoUsableTraceText();
QString TenPlansText();                   // the view already holds 10 plans

}  // namespace talven
