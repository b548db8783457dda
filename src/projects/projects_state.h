// Process-wide state of projects, years and collections.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include "program/state_reset.h"

namespace talven {

constexpr int FolderListCapacity = 120;
constexpr int FolderNameSize = 260;

// Years and collections.
inline char YearFolder[FolderNameSize]{};          // current year folder under Talven
inline char SelectedYearText[FolderNameSize]{};    // year picked in the year list
inline QDate TodayDate;                            // today's date when last read
inline int YearIndex = 0;                          // year-list item chosen at start
inline char YearFolderList[FolderListCapacity][FolderNameSize]{};
inline int YearFolderCount = 0;
inline char UserFolderList[FolderListCapacity][FolderNameSize]{};  // collections of the year folder
inline int CollectionFolderCount = 0;
// Every listed year and collection: the fixed rows above hold the first
// FolderListCapacity of them, the lists of the window show them all.
inline QStringList YearFolderNames;
inline QStringList CollectionFolderNames;
inline char CurrentUserFolder[FolderNameSize]{};   // folder of the chosen collection
inline int CollectionClickBusy = 0;
inline QString ProjectNameBeforeBrowse;

// The open project.
// 1 after any change of the project's data; 0 after save, load, new project.
inline int ProjectModified = 0;
inline QString ProjectFileName;
inline QString ProjectNameWork;
inline QString ProjectFolderName;
inline QString ProjectSizeText;  // base size of the project as text ("34" ... "52")
// The folder of the project whose backup is being restored, relative to
// its collection folder; the browser open enters it while
// RestoreProjectPending is 1.
inline char ProjectFolderPath[260]{};
inline int RestoreProjectPending = 0;
// 1 when the new project may go without a measurement table.
inline int NoMeasureFileAllowed = 0;

// The reserved first entry of the collection lists (files directly in the year folder).
inline constexpr const char* DefaultCollectionName = "Utilisateur";

// The project state put back (this header and the version recall): every
// scope forgets the project's file; NewProject also ends a version recall
// and lets the new project go without a measurement table again;
// ProjectClosed forgets the working name, clears that permission and the
// modified flag; Start also forgets the years and collections and empties
// the project record buffer and the drawing clipboard.
void ResetProjectsState(StateReset what);

}  // namespace talven
