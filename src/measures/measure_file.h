// The measurement-table file (TMeasurementFile, 55,200 bytes in the folder
// Historique of the work folder): its reader and writer over the working
// table, its names, the listing of Historique and the deletion of a file.
#pragma once

#include <QString>
#include <QStringList>

#include "measures/measures_state.h"

namespace talven {

// A name of fewer characters than this is no file for the reader and the
// openers.
constexpr int MeasureFileMinChars = 5;

// Empties every field of `to`, then copies each field of `from` up to its
// terminating zero and never more than the field's width less one bytes.
// Every byte behind a terminator is 0 afterwards.
void CopyMeasurementFields(const TMeasurementFile& from, TMeasurementFile& to);

// Work folder + "/Historique".
QString HistoryFolderPath();
// The text after the last '\' or '/' of `name` (the whole name without any).
QString MeasureFilePart(const QString& name);
// Where a table name is read and written: a path chosen in the save dialog
// during this run as it stands; any other name is reduced to its file part
// inside Historique. Empty when that file part is no safe name.
QString MeasurementFilePath(const QString& name);
// Marks `path` as chosen by the user in the save dialog.
void RememberChosenSavePath(const QString& path);

// True when MeasurementFileName holds at least `minChars` characters.
bool HasMeasurementFile(int minChars);

// The garment family of a table from its name: "fem", "fil", "hom", "gar",
// "per" searched in that order anywhere in the name give 1 to 5; the last
// match wins; with none, `current` is returned.
int MeasureFileTypeFromName(const QString& name, int current);
// The suffix of a family (1 to 5): "_fem.txt", "_fil.txt", "_hom.txt",
// "_gar.txt", "_per.txt"; "_per.txt" for any other value.
QString MeasureFamilySuffix(int family);
// The name of a table saved under the name chosen in the save dialog: the
// chosen path without its last four characters, then the family suffix
// (robe.txt -> robe_per.txt, robe_per.txt -> robe_per_per.txt).
QString SuffixedMeasureFileName(const QString& chosen, int family);
// The name the reload reads: a name under 8 characters becomes "mesure.txt".
QString ReloadMeasureFileName(const QString& name);

// Reads the table file `name` into `table` (fields copied as above). A
// missing file gives an empty table and creates nothing. False, with the
// user told, when the file exists but cannot be read: `table` is then left
// as it was. `name` must have at least MeasureFileMinChars characters.
bool ReadMeasurementFileInto(const QString& name, TMeasurementFile& table);

// Reads the file MeasurementFileName into MeasurementTable. True when the
// working table was replaced (a missing file gives an empty table); false
// when the name is under 5 characters (nothing happens) or the file cannot
// be read (the user is told, the table is left as it was). No flag changes.
bool LoadMeasurementFile();

// Writes MeasurementTable whole to the file MeasurementFileName, through a
// temporary file and a rename; every byte behind a field's terminator is 0.
// False when the name is empty, or, with the user told, when the write
// failed: the previous file is then untouched. No flag changes.
bool SaveMeasurementFile();

// The file list of Historique (created when missing): lists its "*.txt"
// files into HistoryFileList (at most 120) and returns the non-empty names
// in listing order; MeasurementRowCount becomes their number. The work
// folder is the current folder afterwards.
QStringList ListMeasurementFileEntries();
// "*.txt" files of `folder`, sorted by name, at most `capacity`.
QStringList MeasurementFileEntries(const QString& folder, int capacity);
// Lists the "*.txt" files of the current folder (Historique) into
// HistoryFileList and HistoryFileCount, then returns to the work folder.
void ListMeasurementFiles();

// Tells the user that the table file `name` could not be saved.
void ReportMeasureSaveFailure(const QString& name);

// A table without a name takes the name it last took from the save dialog
// (no dialog is shown). False when it still has no name.
bool TakeLastChosenMeasureFileName();
// "No measurement file open !" titled "Message from Vardelis", in every
// language.
void ReportNoMeasurementFileOpen();

enum class MeasureFileDeletion { Deleted, Kept, Refused };
// The file-list delete: asks the user; on Yes removes `name` from Historique
// when it is a regular file or a symbolic link (the link itself, never its
// target) and `name` is a bare safe name (no separator, not "." or "..");
// then refreshes HistoryFileList and sets MeasurementRowCount to 0. An
// empty `name` (no entry selected) deletes nothing; a refused name, or a
// file that cannot be deleted, stays and the user is told so. The
// open table, its name and MeasureFileModified are left as they were.
MeasureFileDeletion DeleteMeasurementFile(const QString& name);

}  // namespace talven
