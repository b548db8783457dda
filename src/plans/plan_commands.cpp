/*
 * Answers the plan commands on the per-view plan tables: it lists the occupied slots, records an
 * isolated piece, opens a free slot, closes the gap left by a delete and words the messages in two
 * languages. PlanLineCount decides whether a slot is taken, so these operations meet in that
 * table. A newly opened slot keeps a count of 0 until StoreIsolatedPlan writes it, hence the list
 * of shown slots that OpenNewPlan asks for. Storing takes two calls, StoreIsolatedPlan and then
 * FinishStoringPlan.
 */
#include "plans/plan_commands.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "measures/measure_table_state.h"
#include "measures/measures_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

QString Local(const plat::LocalText& text) { return plat::localText(text, LanguageIndex); }

// Slot `to` of view `v` takes the content of slot `from`; when `from` is
// past the last slot, every element of slot `to` becomes `empty`, what an
// unused slot holds at start.
template <typename Table, typename Element>
void MoveSlot(Table& table, int v, int to, int from, Element empty) {
  // Copies the whole slot, whatever dimensions lie below it, so one template serves single counts
  // as well as arrays of names. The test keeps the last slot from reading past its own view.
  if (from < PlansPerView) {
    std::memcpy(&table[v][to], &table[v][from], sizeof table[v][to]);
    return;
  }
  // The fill sees the slot as one flat run of Element; a remainder would leave bytes at its end
  // untouched.
  static_assert(sizeof table[v][to] % sizeof(Element) == 0);
  Element* first = reinterpret_cast<Element*>(&table[v][to]);
  std::fill(first, first + sizeof table[v][to] / sizeof(Element), empty);
}

}  // namespace

QString PlanItemText(int position) {
  return Local({"Isolation ", "Insulation "}) + QString::number(position);
}

std::vector<int> StoredPlanSlots(int view) {
  std::vector<int> stored;
  if (view < 0 || view >= PlanViews) return stored;
  // Slot numbers are listed, not positions: counts of 4, 0, 7 and then zeros give {0, 2}, so the
  // second item stands for slot 2.
  for (int j = 0; j < PlansPerView; ++j)
    if (PlanLineCount[view][j] > 0) stored.push_back(j);
  return stored;
}

QStringList ListedMeasureNames() {
  QStringList names;
  for (const auto& field : MeasurementTable.MeasureName) {
    const QString name = plat::getField(field);
    // Skipped rows leave no gap, so an index into the result is not a table row.
    if (name.size() > 5) names << name;
  }
  return names;
}

// Writes the count and the flag; no point is copied. The clamp keeps the stored count within the
// PlanLines entries of a slot. With no points the slot still reads as free. PieceMemorised at 1
// also lets the drawing hatch the piece.
void StoreIsolatedPlan(const PlanRef& plan) {
  PieceMemorised = 1;
  PlanLineCount[plan.view][plan.plan] = std::clamp(CutPlanPointCount, 0, PlanLines);
}

void FinishStoringPlan() {
  StepContourSelection = 0;
  MeasureFileModified = 1;
  ProjectModified = 1;
}

int OpenNewPlan(int view, const std::vector<int>& listed) {
  if (view < 0 || view >= PlanViews) return -1;
  for (int j = 0; j < PlansPerView; ++j) {
    // A slot opened earlier but not yet stored still has count 0, so the count alone would hand it
    // out twice. With counts 5, 0, 0 and `listed` {0, 1} the answer is slot 2.
    if (PlanLineCount[view][j] != 0 || std::find(listed.begin(), listed.end(), j) != listed.end()) continue;
    MeasureFileModified = 1;
    // Keeps the drawing from hatching until the new piece is stored; the point count of 0 likewise
    // stops DrawCuttingPlanBase from drawing coordinates the slot still holds.
    PieceMemorised = 0;
    CutPlanPointCount = 0;
    std::fill(std::begin(CutPlanLineLength[view][j]), std::end(CutPlanLineLength[view][j]), 0.0f);
    return j;
  }
  return -1;
}

void DeletePlan(const PlanRef& plan) {
  const int v = plan.view;
  ProjectModified = 1;
  StepContourSelection = 0;
  // The upward order matters: a slot must be copied down before it is overwritten itself. With
  // slots 0 to 9, deleting 7 moves 8 to 7 and 9 to 8, then empties 9.
  for (int j = plan.plan; j < PlansPerView; ++j) {
    for (auto* t : {&CutPlanX, &CutPlanY, &CutPlanControlX, &CutPlanControlY, &CutPlanCurveStartX,
                    &CutPlanCurveStartY, &CutPlanCurveEndX, &CutPlanCurveEndY, &CutPlanLineAngle, &CutPlanLineLength,
                    &CutPlanChordAngle})
      MoveSlot(*t, v, j, j + 1, 0.0f);
    // The element type of the fill comes from the last argument, not from the table, so the two
    // must match; hence the typed zeros.
    MoveSlot(CutPlanLineKind, v, j, j + 1, std::int32_t{0});
    // The freed slot has no line names.
    MoveSlot(PlanLineNames, v, j, j + 1, '\0');
    // The 0 this leaves in the last slot is what makes StoredPlanSlots skip it and OpenNewPlan
    // offer it.
    MoveSlot(PlanLineCount, v, j, j + 1, std::int32_t{0});
    MoveSlot(SizeSlotNames, v, j, j + 1, '\0');
    MoveSlot(SizeSlotDifferences, v, j, j + 1, 0.0f);
    // A size created later in the freed slot starts linked on every line.
    MoveSlot(SizeSlotLinkFlags, v, j, j + 1, SizeSlotLinkFlagStart);
    MoveSlot(SizeSlotInvertPnNextFlags, v, j, j + 1, std::int32_t{0});
    MoveSlot(SizeSlotInvertPnFlags, v, j, j + 1, std::int32_t{0});
  }
}

QString PlanDialogTitle() { return Local({"Message de Talven", "Message from Talven"}); }

QString DeletePlanTitle() { return Local({"Message de Talven", "Message of Talven"}); }

QString SavePendingIsolationText() {
  return Local({"Vouler vous sauvegarder l'isolation en cours ?", "Do you want to save the current insulation? "});
}

QString DeletePlanText() {
  return Local({"Etes vous sure de vouloir supprimer cette isolation de la liste ?",
                "Are you sure you want to delete this Insulation from the list ?"});
}

QString NewPlanText() { return Local({"Nouveau Plan de coupe", "New Section Plan"}); }

QString PlansOfViewText(int count) {
  return Local({"il y a %1 plan (s) de coupe déjà créés sur ce projet.",
                "there is %1 cutting plan already created on this project."})
      .arg(count);
}

QString ViewChangedText() {
  return Local({"Après le changement d'une vue, il peut être nécessaire de reconstruire le tableau des mesures et "
                "d'attribuer un écart de taille pour chaque taille, et pouvour accéder à la création des tailles "
                "supplémentaires. ",
                "After changing a view, it may be necessary to reconstruct the measurement table and assign a size "
                "difference for each size, and can access the creation of additional sizes."});
}

QString DevelopedModeText() {
  return Local({"En mode développé, certain élément comme les cols ne sont pas traçables, la sélection des certaines "
                "droites ou courbes est inaccessible. Pour ces éléments, retourner en mode normal!",
                "In developed mode, certain elements such as the passes cannot be traced, the selection of certain "
                "straight lines or curves is inaccessible. For these elements, return to normal mode!!"});
}

QString NotDevelopedText() {
  return Local({"Attention : Le vue en cours n'est pas en mode développé, il est possible qu'elle ne soit pas "
                "affichée si la vue est de profile (bras). Sélectionnez son développé pour l'afficher.",
                "Warning: The current view is not in expanded mode, it is possible that they are not displayed if "
                "the view is in profile (arm). Select its expanded to display it."});
}

QString TabGuidanceText() {
  return Local({"Action possible : 1) Afficher le tracé existant  2) Créer ou Rappeler le ou les Plans de coupe si "
                "déjà créé, 3) si fichier de mesures existant, créer des tailles supplémentaires (T).",
                "Possible action: 1) Display the existing plot 2) Create or Recall the section plan (s) if already "
                "created, 3) if the measurement file exists, create additional sizes (T)."});
}

QString RecallGlobalTraceText() {
  return Local({"Pour poursuivre la création de plan de coupe il faut tout d'abord accéder à toutes les informations "
                "liées à ce tracé , cliquer sur le bouton (Rappel du tracé global)  ! ",
                "To continue creating a section plane you must first access all the information related to this "
                "plot, click on the button (Recall the global plot)  ! "});
}

QString NoUsableTraceText() {
  return Local({"Aucune tracé utilisable pour créer une pièce de talven!", "No usable paths for create a Pattern piece!"});
}

// The ten is written out in both wordings, so a change of PlansPerView has to be carried over here
// by hand.
QString TenPlansText() {
  return Local({"Cette vue a déjà ses 10 plans de coupe : supprimez-en un pour en créer un nouveau.",
                "This view already has its 10 cutting plans: delete one to create a new one."});
}

}  // namespace talven
