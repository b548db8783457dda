// Project file names: the settings a project carries in its name (garment
// type, base size, resolution code, flat marker, mannequin), the names of its
// companion version files, and the rules that read the size and the
// resolution back from a path.
#pragma once

#include <QDate>
#include <QString>

namespace talven {

// The path less its last four characters, whatever they are ("P4").
QString PathLessFour(const QString& path);
// The text after the last folder separator ('/' or '\').
QString BareFileName(const QString& path);

// Companions of a project file; all but the folder version files lie beside
// the project file.
QString PreviousVersionName(const QString& projectPath);   // P4 + ".old"
QString RollingVersionName(const QString& projectPath);    // P4 + "old.dec"
QString RollingVersionCopyName(const QString& projectPath);// P4 + "old.old"
QString CutPlanArchiveName(const QString& projectPath);    // P4 + ".dec"
// "-" day "-" month "-" year, decimal, no leading zeros ("-3-7-2024").
QString DatedVersionPart(const QDate& date);
// P4 + dated part + ".dec".
QString DatedVersionName(const QString& projectPath, const QDate& date);

// What the save-as command writes into a project name.
struct ProjectNameSettings {
  int garmentTypeIndex = -1;  // item index of sComboBox13_selection_type
  QString sizeText;           // ProjectSizeText
  bool bustFrontView = false;
  bool bustBackView = false;
  bool bustProfileView = false;
  int mannequinIndex = -1;    // item index of ComboBox3: 0 "Homme", 1 "Femme", 2 "Enfant"
};

// The project file name composed from the path picked in the save dialog:
// base (the path less four characters), "-" type, type group, size, the
// resolution code "-120" twice, the flat marker "-L" when no bust view is
// set, the mannequin suffix "-H.kvr"/"-F.kvr"/"-E.kvr", and ".kvr" when the
// result holds no '.' at all. Example: robe.kvr, type 3, size 40, front view,
// "Femme" -> robe-3_3_-40-120-120-F.kvr.
QString ComposeProjectFileName(const QString& chosenPath, const ProjectNameSettings& settings);

// The size rule: for 34, 36, ... 52 in this order, a size whose two digits
// occur anywhere in the path wins over the previous hits. 0 when none.
int SizeFromProjectPath(const QString& path);
// Applies the size rule to the open project: ProjectSizeText and
// CurrentSize take the size found in the path. Returns the item index for the
// size list sComboBox2 (items "34".."52"), or -1 (nothing changed) when no
// size occurs.
int ApplyProjectSizeRule(const QString& path);
// Item of the resolution list ("72 DPI", "100 DPI", "200 DPI", "300 DPI")
// chosen by the resolution rule: the last hit of "72", "120", "120", "300"
// tested in this order (a composed name always holds "120", so it gives 2).
// -1 when none occurs.
int ResolutionItemFromProjectPath(const QString& path);
// The flat marker of the restore command: an upper-case 'L' anywhere in the
// bare file name.
bool HasFlatMarker(const QString& projectPath);

// The measurement-table name a project file stores, reduced to a plain file
// name inside Historique: the text after the last separator when it is a safe
// file name, otherwise empty. Nothing read from a project file ever names a
// place outside that folder.
QString MeasureTableFileName(const QString& storedPath);

}  // namespace talven
