// The picture library below the work folder and its listings into the
// process-wide name tables. Every listing takes the folder it lists; a
// folder that does not exist lists nothing.
#pragma once

#include <QString>
#include <QStringList>

namespace exchange {

struct State;

// Makes `folder` the current folder; false when it cannot be entered.
bool enter(const QString& folder);

// Folders of the work folder.
QString imagesFolder(const State& s);                      // <work>/Images
QString yearFolder(const State& s, const QString& year);   // <work>/Images/<year>
QString exportArchivesFolder(const State& s);              // <work>/Archives_E
QString receivedArchivesFolder(const State& s);            // <work>/Archives_R
QString receivedTempFolder(const State& s, int year);      // <work>/Archives_R/<year>/temp

// Collection folders of `folder` into CollectionTable (at most the
// profile's count of names without a dot, not "old"; plain files count
// as well).
void listCollectionSubfolders(State& s, const QString& folder);
// Year folders of <work>/Images into YearFolderTable (same rule).
void listYearFolders(State& s);
// Files of `folder` into FolderFileTable, without the profile's skipped
// names (Rendal: "prov.bmp", "pstat7.000" and "prog.inf"); at most 3,999.
void listFolderFiles(State& s, const QString& folder);
// Import listings into ImportSourceTable, without "prov.bmp" and
// "pstat7.000"; at most 3,999.
void listImportSourceFiles(State& s, const QString& folder);  // every file
void listImportAllFiles(State& s, const QString& folder);     // every file
void listImportJpegFiles(State& s, const QString& folder);    // "*.jpg"
void listImportRawFiles(State& s, const QString& folder);     // "*.raw"
void listImportVideoFiles(State& s, const QString& folder);   // names holding avi, mpg, wmv or mov
// "*.bmp" files of `folder` into BitmapListTable, each prefixed with
// ListedFolderPrefix.
void listImageBitmaps(State& s, const QString& folder);

// Deletes the plain files of a scratch folder except those the profile
// keeps ("prov.bmp"; Rendalox also "pstat7.000"). Only the
// received-archive folder <work>/Archives_R/<year>/temp and an archive
// staging folder <work>/Archives_E/<year>/<valid archive name> are cleared;
// any other folder is refused (false, nothing deleted).
bool clearScratchFolder(const State& s, const QString& folder);

}  // namespace exchange
