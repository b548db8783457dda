// The commands that open, reload, load for the project and write back the
// working measurement table, without their window: each returns what the
// page's lists and labels show afterwards.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "measures/measure_table_state.h"

namespace talven {

// What the table's save needs from the page: the memo's text and the
// checked family button (1 "_fem" ... 5 "_per").
struct MeasureSaveInputs {
  QString memo;
  int family = 5;
};

// Saves the working table when MeasureFileModified is 1 and clears the
// flag. False (table and flag kept) when that save was cancelled or failed:
// the caller then stops, so that no unsaved row is dropped.
bool SaveModifiedMeasurementTable(const MeasureSaveInputs& save);

struct MeasureOpenOutcome {
  enum Kind {
    Opened,      // a table was read: `names` and the row list follow it
    NamedOnly,   // the name was taken but is under 5 characters: nothing read
    NotSaved,    // the pending save was cancelled or failed: nothing changed
    Unreadable,  // the file could not be read (the user was told): nothing changed
    NotFound,    // the project's table is missing (the user was told)
    Nothing,     // nothing to do
  };
  Kind kind = Nothing;
  QString labelText;  // text of the file-name labels
  QString infoText;   // text of message_info, when any; Label125's when NotFound
  QStringList names;  // names of the rows in use, for the name choosers
};

// Double click in the file list on `name` (the selected entry, or the first
// one; empty when the list is empty): saves a modified table first, offers
// the table to the open project ("File : " + name), makes it the open table
// (MeasureFileType from its name, ProjectMeasureTablePath := name) and reads
// it (ShowMeasurementTableState).
MeasureOpenOutcome OpenMeasurementFileFromList(const QString& name, const MeasureSaveInputs& save);

// Reload of the row list from the file: with unsaved changes the user is
// asked first (No changes nothing); a name under 8 characters becomes
// "mesure.txt"; on a read the flag is cleared. The caller empties the
// editor and refills the row list when the result is Opened.
MeasureOpenOutcome ReloadMeasurementFile();

// LoadMeasurementTable: the project's table (ProjectMeasureTablePath)
// becomes the open table, after a modified one was saved. A missing file
// tells "File measurement not found!" (in English, every language), leaves
// no table open and keeps the project's path: the file-name labels show the
// file part of the path, Label125 alone the message (`infoText`).
MeasureOpenOutcome LoadProjectMeasurementTable(const MeasureSaveInputs& save);

// "Sélection d'un fichier de mesures": loads the project's table when none
// is loaded yet (no existence check: a missing file gives an empty table).
// Already loaded, or no project table: the user is told and Nothing is
// returned (`noProjectTable` says which, for the pages the caller shows).
struct MeasureSelectOutcome {
  MeasureOpenOutcome open;
  bool noProjectTable = false;
};
MeasureSelectOutcome SelectProjectMeasurementTable(const MeasureSaveInputs& save);

struct MeasureWriteBackOutcome {
  enum Kind { Written, Declined, NoName, Failed };
  Kind kind = Declined;
  QString labelText;  // sLabel10 and Label125
  QStringList names;  // for the name choosers
};
// "Modifier le fichier de mesure source" (also at exit when
// MeasureTableChanged is 1): after the user agrees, writes the working table
// as it is to its file. A table without a name takes the name it last took
// from the save dialog; with none, nothing is written and the user is told
// (NoName). MeasureTableChanged is cleared only once the file is written.
MeasureWriteBackOutcome WriteBackMeasurementTable();

}  // namespace talven
