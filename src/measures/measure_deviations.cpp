/*
 * Changes the working MeasurementTable one column at a time: size columns are computed from the
 * base-size column, or the base-size column is filled from the line lengths of a plan. Cells hold
 * text, so a computation reads a cell into a float and writes text back. The three changing
 * functions test the base column, ask or refuse where needed, rewrite the rows and copy the base
 * value of the rows they touch through CopyBaseSizeValue. They then end in writtenOutcome(), which
 * saves first and rebuilds the row list after. An early return leaves the outcome without rows,
 * and its kind tells the caller why.
 */
#include "measures/measure_deviations.h"

#include <cmath>

#include "canvas/figure_model.h"
#include "program/program_state.h"
#include "projects/workspace_state.h"
#include "texts/texts_state.h"
#include "measures/measure_file.h"
#include "measures/measure_messages.h"
#include "measures/measure_rows.h"
#include "measures/measure_save.h"
#include "measures/measure_values.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "projects/projects_state.h"

namespace talven {

namespace {

// Column 0 is size 34 and each column is two sizes further, so base size 40 gives (40 - 34) / 2 =
// 3. The index is only usable once BaseSizeColumnKnown() has returned true, which the callers test
// first.
int baseColumn() { return (BaseSize - 34) / 2; }

QString cellText(int column, int row) { return plat::getField(MeasurementTable.SizeValue[column][row]); }

void writeCell(int column, int row, float value) {
  plat::putField(MeasurementTable.SizeValue[column][row], WriteValueText(double(value)));
}

// The deviation entry `item` as a number; nothing for no entry.
std::optional<float> deviationOf(int item) {
  // An item of -1, as a combo box without a selection reports, gives nullopt, and the caller then
  // changes no cell.
  const QStringList entries = DeviationEntries();
  if (item < 0 || item >= entries.size()) return std::nullopt;
  return float(ReadValueText(entries.at(item)));
}

QString sizeTitle() {
  return plat::localText({"Taille : ", "Size : "}, LanguageIndex) +
         QString::number(int(ReadValueText(ProjectSizeText)));
}

// The file written and the list refilled, once the table changed.
MeasureDeviationOutcome writtenOutcome() {
  // Applied says that the table in memory changed. The write can still fail, so callers look at
  // `written` as well before treating the file as up to date.
  MeasureDeviationOutcome out;
  out.kind = MeasureDeviationOutcome::Applied;
  out.written = SaveMeasurementFile();
  out.rows = MeasurementListRows();
  return out;
}

// Rows 1 and 2 of size 34 below 2 cm look like names without their measure.
void plausibilityCheck(int listedRows) {
  if (listedRows < 1) return;
  const double a = std::floor(ReadValueText(cellText(0, 1)));
  const double b = std::floor(ReadValueText(cellText(0, 2)));
  // One plausible value is enough to stay silent: 1.9 and 88 give floors 1 and 88 and no message,
  // while 1.9 and 0 give 1 and 0 and the message appears.
  if (a >= 2 || b >= 2) return;
  plat::inform(QStringLiteral("Message from Vardelis"),
               plat::localText(
                   {"Il semblerait que un ou plusieurs Nom et Mesure ne soit pas correcte !\nPour corriger ce defaut "
                    "cliquer sur Action -> Nom puis sur sur reconstruire. \n Après attribution d'un nom avec sa "
                    "mesure, attribuer un écart de taille \nà chaque mesure du tracé pour créer les tailles "
                    "supplémentaires.",
                    "It would seem that one or more Name and Measure is not correct!\nTo correct this defect click "
                    "on Action -> Name and then on Rebuild. \n After naming with its measure, assign a size "
                    "deviation \nwith each measurement of the plot to create the additional sizes."},
                   LanguageIndex));
}

}  // namespace

QStringList DeviationEntries() {
  QStringList entries;
  // Item i stands for (i + 1) x 0.5, so item 0 is 0.5, item 3 is 2 and item 19 is 10. The empty
  // entry is item 20.
  for (int half = 1; half <= 20; ++half) entries.append(plat::floatToStr(half * 0.5));
  entries.append(QString());
  return entries;
}

// The position in this list is also the column index in SizeValue, and ApplyDeviationToOneSize
// uses it as such without conversion. Reordering or filtering the entries would write into the
// wrong size.
QStringList TargetSizeEntries() {
  QStringList entries;
  for (int c = 0; c < MeasureSizes; ++c) entries.append(QString::number(34 + 2 * c));
  return entries;
}

float DeviatedSizeValue(float base, float d, int column, int baseColumn) {
  // The extra step added here is taken off again by the final - d. With base 88, d 2 and base
  // column 3, column 5 gives 3 x 2 + 88 - 2 = 92, and column 1 gives -1 x 2 + 88 - 2 = 84.
  // Simplifying the formula could change the last digit of a result.
  const long double steps = (long double)(column - baseColumn + 1);
  return float((steps * (long double)d + (long double)base) - (long double)d);
}

MeasureDeviationOutcome ApplyDeviationToAllSizes(int deviationItem) {
  MeasureDeviationOutcome out;
  const std::optional<float> d = deviationOf(deviationItem);
  // The outcome is still Invalid here, and the user is not asked anything.
  if (!d || !BaseSizeColumnKnown()) return out;
  const plat::Answer answer = plat::ask(
      sizeTitle(),
      plat::localText(
          {"Etes vous sure de vouloir appliquer ce même écart\n sur toutes les tailles de ce tableau de mesure ?\nSi "
           "oui, les mesures déjà renseignées seront modifiées ! \nLes tailles déjà créées conserveront leur écart "
           "de taille.\nPour appliquer les nouveaux écarts de taille, supprimer\nles tailles consernées puis les "
           "créer à nouveau",
           "Are you sure you want to apply this same deviation \n on all sizes of this measurement chart? \nIf yes, "
           "the measures already entered will be modified! \nThe sizes already created will keep their size "
           "gap.\nTo apply the new size differences, delete\nthe sizes recorded then create them again"},
          LanguageIndex),
      plat::Buttons::YesNo);
  if (answer != plat::Answer::Yes) {
    out.kind = MeasureDeviationOutcome::Declined;
    return out;
  }
  // Set only after the Yes, so a declined question leaves the flag as it was.
  MeasureFileModified = 1;
  const int k0 = baseColumn();
  for (int r = 0; r < MeasureRows; ++r) {
    // The base value is read once per row and its own column is skipped below, so the base text
    // keeps its exact form and the other columns do not depend on each other.
    const float b = float(ReadValueText(cellText(k0, r)));
    for (int j = 0; j < MeasureSizes; ++j)
      if (j != k0) writeCell(j, r, DeviatedSizeValue(b, *d, j, k0));
    CopyBaseSizeValue(r);
  }
  out = writtenOutcome();
  // Runs after the save and only informs: whatever it finds, the outcome stays as it is.
  plausibilityCheck(int(out.rows.size()));
  return out;
}

bool PerSizeDeviationAllowed(bool womanChecked, bool manChecked, bool emptyChecked) {
  // Types 2 and 4, the girl and boy tables, pass only when one of the three buttons is checked.
  const bool allowed = MeasureFileType == 1 || MeasureFileType == 3 || MeasureFileType == 5 || womanChecked ||
                       manChecked || emptyChecked;
  if (!allowed)
    plat::inform(QStringLiteral("Message from Talven"),
                 plat::localText({"La modification des écarts de taille n'est disponible\nque pour les fichiers de "
                                  "mesure type Femme Homme et Vide !",
                                  "Changing size differences is not available \n only for measurement files type "
                                  "Woman Man and Empty!"},
                                 LanguageIndex));
  return allowed;
}

MeasureDeviationOutcome ApplyDeviationToOneSize(int targetItem, int deviationItem) {
  MeasureDeviationOutcome out;
  MeasureFileModified = 1;
  const std::optional<float> d = deviationOf(deviationItem);
  // This also protects the array index: a targetItem of -1 or of MeasureSizes and above never
  // reaches SizeValue.
  if (!d || targetItem < 0 || targetItem >= MeasureSizes || !BaseSizeColumnKnown()) return out;
  const int k0 = baseColumn();
  // The base column is the source of the values computed here, so it cannot be its own target.
  if (targetItem == k0) {
    plat::inform(QStringLiteral("Message from Vardelis"),
                 plat::localText({"On ne peut pas changer ici, les mesures de la taille\nde base du tableau de "
                                  "mesure du projet en cours !",
                                  "We can not change here, the measures of the basic size \n of the measurement "
                                  "board of the current project !"},
                                 LanguageIndex));
    out.kind = MeasureDeviationOutcome::Refused;
    return out;
  }
  for (int r = 0; r < MeasureRows; ++r) {
    const float b = float(ReadValueText(cellText(k0, r)));
    // The distance from the base does not count. With base 88, d 2 and base column 3, column 6
    // gets 90, where ApplyDeviationToAllSizes would give 94; column 1 gets 86.
    const float v = targetItem < k0 ? b - *d : b + *d;
    writeCell(targetItem, r, v);
    CopyBaseSizeValue(r);
  }
  return writtenOutcome();
}

MeasureDeviationOutcome StoreBaseMeasuresInTable(const PlanRef& plan) {
  MeasureDeviationOutcome out;
  if (!BaseSizeColumnKnown()) return out;
  // From here on, the early returns report Declined rather than Invalid, including the case where
  // no name matches.
  out.kind = MeasureDeviationOutcome::Declined;
  const QString title = QStringLiteral("File : ") + MeasureFilePart(plat::getField(ProjectMeasureTablePath));
  if (!HasMeasurementFile(MeasureFileMinChars)) {
    const plat::Answer noFile = plat::ask(
        title,
        plat::localText({"Aucun fichier de mesure est ouvert pour ce talven ! \n Veuillez en ouvrir un ou en créer "
                         "un afin de lui\nattribuer ces mesures !\n",
                         "No measurement file is open for this pattern! \nPlease open one or create one in order "
                         "to \nattribute these measures !\n"},
                        LanguageIndex),
        plat::Buttons::YesNo);
    // Yes stops here so that the user can open or create a file first. Any other answer goes on,
    // and the file name is then settled by TakeLastChosenMeasureFileName() below.
    if (noFile == plat::Answer::Yes) return out;
  }
  const plat::Answer agree = plat::ask(
      title,
      plat::localText(
          {"Voulez-vous enregistrer les dimensions des mesures de base\n de ce talven en tant que mesure de base du "
           "fichier\nde mesure ouvert ?\nSi oui, les écarts sur les autres tailles si déjà créées\npourraient en "
           "être affectées ! \n",
           "Do you want to save the dimensions of the basic measures \n of this pattern as a basic measure of the "
           "file\nOpen measure ? \nIf yes, the differences on other sizes if already created \ncould be affected ! "
           "\n"},
          LanguageIndex),
      plat::Buttons::YesNo);
  if (agree != plat::Answer::Yes) return out;
  plat::makeFolder(HistoryFolderPath());
  plat::setCurrentFolder(HistoryFolderPath());
  MeasureTableChanged = 0;
  // This must succeed before the loop: without a file name no cell is touched.
  if (!TakeLastChosenMeasureFileName()) {
    ReportNoMeasurementFileOpen();
    return out;
  }

  const int k0 = baseColumn();
  bool matched = false;
  // Each line's name is read where the naming panel writes it (entry L), so
  // that every line gives its own length to its own measure.
  for (int line = 1; line <= ShownPlanLineCount(); ++line) {
    const QByteArray name = plat::toCp1252(PlanLineNameEntry(plan, line));
    // An unnamed line has no row to give its length to.
    if (name.isEmpty()) continue;
    const QString length = WriteValueText(double(CutPlanLineLength[plan.view][plan.plan][line]));
    for (int r = 0; r < MeasureRows; ++r) {
      // The search goes on after a match, so several rows of the same name all get the length.
      // When two lines share a name, the later line overwrites the earlier one.
      if (!MeasureNameEquals(MeasurementTable, r, name)) continue;
      plat::putField(MeasurementTable.SizeValue[k0][r], length);
      CopyBaseSizeValue(r);
      matched = true;
    }
  }
  // Without a match no cell has changed, so the file is not written again.
  if (!matched) return out;
  return writtenOutcome();
}

void RefreshBaseSizeValues() {
  // Unnamed rows are left out, so their earlier copies stay as they were.
  for (int r : NamedMeasureRowsOf(MeasurementTable)) CopyBaseSizeValue(r);
}

}  // namespace talven
