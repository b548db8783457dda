/*
 * Switches the working table to another file, reloads it, or writes it back, and returns what the
 * page should show. Commands that move to another table first save pending changes through
 * SaveModifiedMeasurementTable, then read into a local table, and replace MeasurementTable and
 * MeasurementFileName once the read has succeeded. ShowMeasurementTableState then rebuilds the
 * copies and flags that depend on the table. Two separate flags are at work: MeasureFileModified
 * guards the switch to another table, while MeasureTableChanged is cleared by a successful
 * write-back.
 */
#include "texts/texts_state.h"
#include "measures/measure_openers.h"

#include <QFileInfo>
#include <cstring>

#include "canvas/figure_model.h"
#include "measures/measure_file.h"
#include "measures/measure_messages.h"
#include "measures/measure_rows.h"
#include "measures/measure_save.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "projects/projects_state.h"

namespace talven {

namespace {

QString tableName() { return plat::getField(MeasurementFileName); }

// Makes `table`, read from `name`, the open table; the full refill's state
// follows.
MeasureOpenOutcome adoptTable(const QString& name, const TMeasurementFile& table, MeasureOpenOutcome out) {
  // `out` comes in by value with its label and info texts already set, and they pass through
  // unchanged. The table must be assigned before ShowMeasurementTableState, which takes the names
  // and the base-size copies from MeasurementTable and clears MeasureFileModified.
  plat::putField(MeasurementFileName, name);
  MeasurementTable = table;
  out.names = ShowMeasurementTableState();
  out.kind = MeasureOpenOutcome::Opened;
  return out;
}

// Reads `name` and makes it the open table; on a read failure the open table
// and its name stay as they were.
MeasureOpenOutcome readAsOpenTable(const QString& name, MeasureOpenOutcome out) {
  TMeasurementFile table{};
  if (!ReadMeasurementFileInto(name, table)) {
    out.kind = MeasureOpenOutcome::Unreadable;
    return out;
  }
  return adoptTable(name, table, out);
}

// The openers empty the row list before they read. The list shows the
// table's rows, so when no file is read the rows go too: the previous
// table's rows must not come back with the next added row or save.
void dropRows() {
  std::memset(MeasurementTable.BaseCalculation, 0, sizeof MeasurementTable.BaseCalculation);
  std::memset(MeasurementTable.MeasureName, 0, sizeof MeasurementTable.MeasureName);
  std::memset(MeasurementTable.SizeValue, 0, sizeof MeasurementTable.SizeValue);
  // EditedMeasureRow counts named rows, and none are left. The memo in ComplementaryCalculation is
  // not cleared here.
  EditedMeasureRow = -1;
}

}  // namespace

bool SaveModifiedMeasurementTable(const MeasureSaveInputs& save) {
  // Nothing pending counts as success, so callers can go straight on. After a cancelled or failed
  // save the flag is still 1, and the next command that calls this tries the save again.
  if (MeasureFileModified != 1) return true;
  if (SaveWorkingMeasurementTable(save.memo, save.family).kind != MeasureSaveOutcome::Saved) return false;
  MeasureFileModified = 0;
  return true;
}

MeasureOpenOutcome OpenMeasurementFileFromList(const QString& name, const MeasureSaveInputs& save) {
  MeasureOpenOutcome out;
  if (!SaveModifiedMeasurementTable(save)) {
    out.kind = MeasureOpenOutcome::NotSaved;
    return out;
  }
  // The pending save has already run at this point, so even a call with an empty name may have
  // written the table.
  if (name.isEmpty()) return out;
  // The file is read before anything changes, so an unreadable one leaves
  // the open table, its name and the project as they were.
  const bool readable = name.size() >= MeasureFileMinChars;
  TMeasurementFile table{};
  if (readable && !ReadMeasurementFileInto(name, table)) {
    out.kind = MeasureOpenOutcome::Unreadable;
    return out;
  }
  // Placed after the early returns, so an unreadable file does not detach the present table. The
  // value goes back to 1 on a Yes below; No, or no question at all, leaves it at 0.
  MeasureTableAttached = 0;
  if (ProjectFileName.size() > 5) {
    const plat::Answer a = plat::ask(
        QStringLiteral("File : ") + name,
        plat::localText({"Voulez vous attribuer ce tableau de mesure\nau projet en cours ? \nSi oui, si des tailles "
                         "ont déjà été créées avec le\ntableau d'origine elles en seront affectées !\nDe même, toutes "
                         "nouvelles tailles sur le projet en cours\nprendront référence au fichier de mesure en cours.",
                         "Do you want to assign this measurement table \n to the current project? \nIf yes, if sizes "
                         "have already been created with the \noriginal table they will be affected !\nLikewise, all "
                         "new sizes on the current project \nwill refer to the current measurement file."},
                        LanguageIndex),
        plat::Buttons::YesNo);
    if (a == plat::Answer::Yes) {
      MeasureTableAttached = 1;
      ProjectModified = 1;
    }
  }
  out.labelText = name;
  out.infoText = plat::localText({"Fichier de mesure : ", "Measurement file : "}, LanguageIndex) + name;
  // The present type is passed in and kept when the name contains no family mark.
  MeasureFileType = MeasureFileTypeFromName(name, MeasureFileType);
  // Runs whatever the answer was, and also when no question was asked.
  plat::putField(ProjectMeasureTablePath, name);
  if (!readable) {
    plat::putField(MeasurementFileName, name);
    dropRows();
    out.kind = MeasureOpenOutcome::NamedOnly;
    return out;
  }
  // Uses the table read before the question, so the file is not read a second time.
  return adoptTable(name, table, out);
}

MeasureOpenOutcome ReloadMeasurementFile() {
  MeasureOpenOutcome out;
  // The question is put just when there are unsaved changes, since && stops at the first false
  // operand; on anything but Yes the outcome stays Nothing.
  if (MeasureFileModified == 1 &&
      plat::ask(VardelisTitle(),
                plat::localText({"Les modifications non enregistrées du tableau de mesure seront perdues. Recharger "
                                 "le fichier ?",
                                 "Unsaved changes to the measurement table will be lost. Reload the file?"},
                                LanguageIndex),
                plat::Buttons::YesNo) != plat::Answer::Yes)
    return out;
  const QString name = ReloadMeasureFileName(tableName());
  out.labelText = MeasureFilePart(name);
  TMeasurementFile table{};
  if (!ReadMeasurementFileInto(name, table)) {
    out.kind = MeasureOpenOutcome::Unreadable;
    return out;
  }
  // The name may have been replaced by "mesure.txt" above; storing it makes later saves go to the
  // file that was really read.
  plat::putField(MeasurementFileName, name);
  MeasurementTable = table;
  // The state is set here directly instead of through ShowMeasurementTableState, so
  // MeasureFileLoaded and the base-size copies keep their values and `names` comes back empty.
  MeasureFileModified = 0;
  EditedMeasureRow = -1;
  out.kind = MeasureOpenOutcome::Opened;
  return out;
}

MeasureOpenOutcome LoadProjectMeasurementTable(const MeasureSaveInputs& save) {
  MeasureOpenOutcome out;
  if (!SaveModifiedMeasurementTable(save)) {
    out.kind = MeasureOpenOutcome::NotSaved;
    return out;
  }
  const QString name = plat::getField(ProjectMeasureTablePath);
  out.labelText = MeasureFilePart(name);
  if (name.size() < MeasureFileMinChars) {
    plat::putField(MeasurementFileName, name);
    dropRows();
    out.kind = MeasureOpenOutcome::NamedOnly;
    return out;
  }
  const QString path = MeasurementFilePath(name);
  // ReadMeasurementFileInto takes a missing file for an empty table, so absence has to be detected
  // before it is called; otherwise a lost project table would open as an empty one.
  if (path.isEmpty() || !QFileInfo::exists(path)) {
    const QString notFound = QStringLiteral("File measurement not found!");
    plat::inform(QStringLiteral("Message from Vardelis"), notFound);
    // A zero first byte is enough to make the name empty, so a later save cannot recreate the
    // missing file under it. ProjectMeasureTablePath is not touched.
    MeasurementFileName[0] = '\0';
    dropRows();
    out.infoText = notFound;
    out.kind = MeasureOpenOutcome::NotFound;
    return out;
  }
  return readAsOpenTable(name, out);
}

MeasureSelectOutcome SelectProjectMeasurementTable(const MeasureSaveInputs& save) {
  MeasureSelectOutcome out;
  // ShowMeasurementTableState sets this flag, so a table adopted by an earlier command is enough
  // to stop here. `noProjectTable` stays false, which tells this case from the next one.
  if (MeasureFileLoaded == 1) {
    plat::inform(plat::localText({"Message de Talven", "Message from Talven"}, LanguageIndex),
                 plat::localText({"Un tableau de mesure est déjà affecté à ce projet!\n Si vous voulez en changer, "
                                  "créé en un nouveau,\nou ouvrez un fichier de mesure existant.",
                                  "A measurement table is already assigned to this project! \n If you want to change "
                                  "it, create a new one, \nor open an existing measurement file."},
                                 LanguageIndex));
    return out;
  }
  const QString name = plat::getField(ProjectMeasureTablePath);
  if (name.isEmpty()) {
    plat::inform(VardelisTitle(),
                 plat::localText({"Aucune fichier de mesure actif ! \nVeuillez sélectionner un des fichiers créé\nou "
                                  "en créer un si inexistant.\n",
                                  "No active measurement file! \nPlease select one of the files created \nor create "
                                  "one if nonexistent. \n"},
                                 LanguageIndex));
    out.noProjectTable = true;
    return out;
  }
  // A working table with unsaved rows is saved before the project's table
  // replaces it, as every other opener does, so that no row is dropped.
  if (!SaveModifiedMeasurementTable(save)) {
    out.open.kind = MeasureOpenOutcome::NotSaved;
    return out;
  }
  // The label is the stored name in full, where LoadProjectMeasurementTable shows its file part.
  out.open.labelText = name;
  if (name.size() < MeasureFileMinChars) {
    plat::putField(MeasurementFileName, name);
    dropRows();
    out.open.kind = MeasureOpenOutcome::NamedOnly;
    return out;
  }
  out.open = readAsOpenTable(name, out.open);
  return out;
}

MeasureWriteBackOutcome WriteBackMeasurementTable() {
  MeasureWriteBackOutcome out;
  // Set before the question, so it holds even when the user declines.
  SizeTableChanged = 1;
  const plat::Answer a =
      plat::ask(tableName(),
                plat::localText({"Etes vous sure de vouloir sauvegarder les modifications \n faites sur ce fichier de "
                                 "mesure ?",
                                 "Are you sure you want to save the changes  n do on this measurement file ?"},
                                LanguageIndex),
                plat::Buttons::YesNo);
  if (a != plat::Answer::Yes) return out;
  // This must precede the save: SaveMeasurementFile returns false without a word for an empty
  // name, which would end as Failed with the user told nothing. It may also fill in the name, so
  // the label is read afterwards.
  if (!TakeLastChosenMeasureFileName()) {
    // Nothing can be written: the user is told, and the changes stay
    // pending for the next write-back.
    ReportNoMeasurementFileOpen();
    out.kind = MeasureWriteBackOutcome::NoName;
    return out;
  }
  out.labelText = tableName();
  if (!SaveMeasurementFile()) {
    out.kind = MeasureWriteBackOutcome::Failed;
    return out;
  }
  MeasureTableChanged = 0;
  // Besides refreshing the names and base-size copies, this clears MeasureFileModified, which fits
  // because the table and its file now agree.
  out.names = ShowMeasurementTableState();
  out.kind = MeasureWriteBackOutcome::Written;
  return out;
}

}  // namespace talven
