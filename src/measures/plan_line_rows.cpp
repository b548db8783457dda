#include "measures/plan_line_rows.h"

#include <cstring>

#include "canvas/figure_model.h"
#include "measures/measure_rows.h"
#include "measures/measures_service.h"
#include "measures/measures_state.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

bool noMeasurementFile() { return std::strlen(MeasurementFileName) < 5; }

QString talvenV3Title() { return plat::localText({"Message de TALVEN v3", "Message from TALVEN v3"}, LanguageIndex); }
QString talvenTitle() { return plat::localText({"Message de Talven", "Message from Talven"}, LanguageIndex); }

// Steps shared by both commands: the file and the isolation checks. True
// when the command goes on.
bool checksPass(bool planListEmpty, PlanLineRowsOutcome& out) {
  if (noMeasurementFile())
    out.infoText = plat::localText(
        {"Pour attribuer un nom à une droite il faut au préalable sélectionner un fichier de mesure, double cliquer "
         "sur le fichier désiré ou en créer un nouveau!",
         "To assign a name to a line, you must first select a measurement file, double click on the desired file or "
         "create a new one!"},
        LanguageIndex);
  if (planListEmpty) {
    out.infoText = plat::localText(
        {"La vue en cours ne possède aucune isolation valide, il est impossible d'attribuer un nom et une longueur "
         "sans isolation.  ",
         "The current view has no valid isolation, so you cannot assign a name and length without isolation.."},
        LanguageIndex);
    out.hidePanel = true;
    return false;
  }
  if (noMeasurementFile()) {
    plat::inform(talvenV3Title(),
                 plat::localText({"Aucun fichier de mesure ouvert ou affecté au projet!\nVeuillez en créer un ou en "
                                  "ouvrir un dans la liste! \n",
                                  "No measurement file open or assigned to the project! \nPlease create one or open "
                                  "one from the list! \n"},
                                 LanguageIndex));
    return false;
  }
  return true;
}

bool unnamed(const char (&name)[40]) { return std::strncmp(name, UnnamedLineText, sizeof UnnamedLineText) == 0; }

// Adds the row "Dim n" for a line of `length` cm and gives the line its
// name. False when the table is full (the row editor told the user).
// Each row starts from the editor as the row editor's add leaves it (no
// calculation, zeros): texts left typed in the editor never land in the
// other sizes of a generated row.
bool addDimRow(int n, float length, char (&lineName)[40]) {
  MeasureRowTextArray row = EditorTextsAfterEdit();
  const QString name = QStringLiteral("Dim ") + QString::number(n);
  row[1] = name;
  const int column = (BaseSize - 34) / 2;
  if (column >= 0 && column < MeasureSizes) row[2 + column] = plat::floatToStr(plat::round2(length));
  if (AddMeasureRow(row).kind != MeasureEditOutcome::Done) return false;
  std::memset(lineName, 0, sizeof lineName);
  plat::putField(lineName, name);
  return true;
}

}  // namespace

PlanLineRowsOutcome AddPlanLinesToTable(const PlanRef& plan, bool planListEmpty) {
  PlanLineRowsOutcome out;
  if (!checksPass(planListEmpty, out)) return out;
  // Line L's name is read and written where the naming panel keeps it
  // (entry L), with the length of line L.
  auto& names = PlanLineNames[plan.view][plan.plan];
  const int lines = ShownPlanLineCount();
  bool nameThem = false;
  for (int line = 1; line <= lines && !nameThem; ++line) {
    if (!unnamed(names[line])) continue;
    const plat::Answer a = plat::ask(
        talvenTitle(),
        plat::localText(
            {"Une ou plusieurs droites ne sont pas identifié!\nTrois solutions sont possibles: \n1) Identifier chaque "
             "droite en leur attribuant un nom de mesure\nen en sélectionnant un dans la liste des Noms "
             "disponibles.\n2) ajouter les noms manquants dans le fichier de mesure.\n3) Laisser Talven leur en "
             "affecter un sous la forme Dim 1, Dim 2, etc..\nVoulez vous laisser Talven affecter un Nom à chaque "
             "droite ou courbe non identifié?",
             "One or more lines are not identified! \nThree solutions are possible: \n1) Identify each line by "
             "assigning them a measurement name \nby selecting one from the list of Available Names. \n2) add the "
             "missing names to the measurement file. \n3) Let Talven assign them one in the form Dim 1, Dim 2, "
             "etc.\nDo you want to let Talven assign a Name to each unidentified line or curve?"},
            LanguageIndex),
        plat::Buttons::YesNo);
    if (a == plat::Answer::Yes)
      nameThem = true;
    else if (LanguageIndex == 0)
      return out;
  }
  if (nameThem) {
    ProjectModified = 1;
    MeasureFileModified = 1;
    int n = int(NamedMeasureRowsOf(MeasurementTable).size());
    for (int line = 1; line <= lines; ++line) {
      if (!unnamed(names[line])) continue;
      if (!addDimRow(n + 1, CutPlanLineLength[plan.view][plan.plan][line], names[line])) break;
      ++n;
    }
    out.rowsChanged = true;
  }
  out.stopped = false;
  out.storeBaseMeasures = true;
  return out;
}

PlanLineRowsOutcome RebuildTableFromPlans(bool planListEmpty, const std::vector<int>& viewSlots) {
  PlanLineRowsOutcome out;
  if (!checksPass(planListEmpty, out)) return out;
  const plat::Answer a = plat::ask(
      talvenTitle(),
      plat::localText(
          {"La reconstruction du fichier de mesure implique la perte des\ndonnées existantes ! \nLe nouveau fichier "
           "sera créé avec les isolations existantes \navec la composition de leur droite et courbe (longueur et "
           "nom).\nVoulez vous reconstruire le fichier de mesure du projet en cours ?\n",
           "The reconstruction of the measurement file involves the loss \nof existing data! \n The new file will be "
           "created with the existing isolations \nwith the composition of their straight and curved (length and "
           "name). \nDo you want to rebuild the measurement file of the current project? \n"},
          LanguageIndex),
      plat::Buttons::YesNo);
  if (a != plat::Answer::Yes) return out;
  ProjectModified = 1;
  MeasureFileModified = 1;
  std::memset(MeasurementTable.BaseCalculation, 0, sizeof MeasurementTable.BaseCalculation);
  std::memset(MeasurementTable.MeasureName, 0, sizeof MeasurementTable.MeasureName);
  std::memset(MeasurementTable.SizeValue, 0, sizeof MeasurementTable.SizeValue);
  MeasurementRowCount = 0;
  InitPlanLineNames();
  int n = 0;
  bool full = false;
  // Each item of the view list carries its slot: a pattern without a back
  // view lists "Profile" (slot 3) as its third item.
  const size_t first = viewSlots.size() == 1 ? 0 : 1;
  for (size_t item = first; item < viewSlots.size() && !full; ++item) {
    const int view = viewSlots[item];
    if (view < 0 || view >= PlanViews) continue;
    // Every plan of the view that holds lines, whatever the plan box of the
    // current view lists, so that no plan keeps names the new table lacks.
    for (int plan = 0; plan < PlansPerView && !full; ++plan) {
      if (PlanLineCount[view][plan] <= 0) continue;
      for (int line = 1; line < PlanLines && !full; ++line) {
        const float length = CutPlanLineLength[view][plan][line];
        if (!(length > 1.0f)) continue;
        full = !addDimRow(n + 1, length, PlanLineNames[view][plan][line]);
        if (!full) ++n;
      }
    }
  }
  measuresService().SaveMeasurementTable();
  out.infoText = plat::localText(
      {"Après reconstruction du tableau de mesures fonction des plans de coupes, il faut réattribuer les écarts de "
       "tailles à toutes les tailles du tableau de mesures associé à ce talven.",
       "After reconstruction of the table of measurements according to the cutting planes, the size differences "
       "must be reassigned to all the sizes of the table of measurements associated with this pattern."},
      LanguageIndex);
  out.infoColour = plat::clMaroon;
  out.stopped = false;
  out.rowsChanged = true;
  // The line panel then shows the line browsed with its new name; no line is
  // named again from the name box, which still lists the old table's names.
  out.browse = true;
  return out;
}

}  // namespace talven
