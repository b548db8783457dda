// The save of the working measurement table ("Enregistrer le fichier de
// mesure en cours"), which other commands also run after they change the
// table.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace talven {

// A path MeasurementFileName and ProjectMeasureTablePath can hold.
constexpr int MeasurePathMaxChars = 259;

// Asks the user for the name of a new table file in the save dialog
// (initial folder Historique, "*.txt", a name without extension completed
// with ".txt"). When the chosen file exists, and again when the name with
// the family suffix differs from it and exists, the user is asked whether
// to keep that file: Yes opens the dialog again. Returns the chosen name
// with the family suffix of `family` (1 to 5), or nothing on Cancel, which
// also forgets the name the dialog gave before (LastChosenMeasureSavePath).
std::optional<QString> ChooseNewMeasurementFileName(int family);

// Makes a name chosen in the save dialog the open table's name and the
// project's table path, and lets the writer use it. False, with the user
// told, when the name fields cannot hold it whole.
bool AdoptChosenMeasureFileName(const QString& chosen);

struct MeasureSaveOutcome {
  enum Kind { Saved, Cancelled, Failed };
  Kind kind = Failed;
  QString fileLabel;       // the file part of the name, for the file-name labels
  QStringList fileList;    // Historique's files afterwards, for the file list
};

// The save: packs the rows in use of the working table from row 0 (in list
// order), takes `memo` as its memo, names a table without a name through
// ChooseNewMeasurementFileName (Cancel writes nothing; the packed table and
// memo stay in memory), sets ProjectMeasureTablePath to the name, writes the
// file (the user is told when that fails) and lists Historique again.
// MeasureFileModified and MeasureTableAttached are left alone.
MeasureSaveOutcome SaveWorkingMeasurementTable(const QString& memo, int family);

}  // namespace talven
