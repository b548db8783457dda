// Measurement rows made from the lines of the cutting plans: "Ajouter le
// plan de coupe en cours" adds the current plan's lines to the working table
// (an unnamed line becomes "Dim " + n with its length as base-size value);
// "Reconstruire" rebuilds the table from the lines of every stored plan.
#pragma once

#include <vector>

#include <QString>

#include "plans/plan_selection_state.h"
#include "platform/colors.h"

namespace talven {

struct PlanLineRowsOutcome {
  QString infoText;                  // message_info, when not empty
  plat::TColor infoColour = plat::clRed;
  bool hidePanel = false;            // the view has no isolated piece
  bool stopped = true;               // nothing more to do
  bool rowsChanged = false;          // the row list is to be shown again
  bool storeBaseMeasures = false;    // run the base-measure store next
  bool browse = false;               // browse the line shown again
};

// "Ajouter le plan de coupe en cours" for `plan`; `planListEmpty`: the
// plan list of the view is empty. Asks about unnamed lines.
PlanLineRowsOutcome AddPlanLinesToTable(const PlanRef& plan, bool planListEmpty);

// "Reconstruire": after the question, every line name is reset and the
// table rebuilt from the lines over 1 cm of the stored plans of the views
// walked: the view slots of the view list's items (`viewSlots`, in list
// order) from its second item on, or of its only item when it holds one.
// A slot outside the plan tables is passed over. The table is saved
// through the measures service.
PlanLineRowsOutcome RebuildTableFromPlans(bool planListEmpty, const std::vector<int>& viewSlots);

}  // namespace talven
