// Saving the project: save-if-modified (asks, writes the project file, its
// ".old" copy and the version files), save-as (names the file), "Sauver
// Sous ?" (renames the project through save-as) and the restore of the
// previous version. The main window's menu handlers call these functions.
#pragma once

#include "platform/canvas.h"

#include <QImage>
#include <QString>

namespace talven {

// The current folder kept while the version files are written.
inline QString SavedCurrentFolder;
// ProjectFileName kept across the restore of the previous version.
inline QString ProjectPathBeforeRestore;

// What the save commands read from and do on the main window. The main
// window installs its own; without one, PlainProjectSaveControls keeps the
// values and records what was asked of it.
class ProjectSaveControls {
 public:
  virtual ~ProjectSaveControls() = default;
  virtual int collectionIndex() const = 0;      // ComboBox10 (item 0 "Utilisateur")
  virtual QString collectionText() const = 0;   // its selected item
  virtual bool modelFolderChecked() const = 0;  // sRadioButton11 "Modèle"
  virtual bool autoSaveAsPattern() const = 0;   // sCheckBox20
  virtual int userFolderIndex() const = 0;      // ListBox3
  virtual QString userFolderText() const = 0;
  virtual int mannequinIndex() const = 0;       // ComboBox3
  // The main window's caption and the text of status panel 3.
  virtual void showProjectName(const QString& caption, const QString& statusText) = 0;
  virtual void setDatedPartCaption(const QString& text) = 0;  // Label225
  virtual void repaintWindow() = 0;
  // "Sauver Sous ?": the front base-block button sSpeedButton82_cpoie_buste.
  // (The base block, the return to the trace before moulding and the store
  // of the figure in its view are the base blocks' services.)
  virtual bool frontBustButtonEnabled() const = 0;
  virtual void setFrontBustButtonEnabled(bool enabled) = 0;
  // Restore of the previous version: show the tab sTabSheet4 of
  // sPageControl2 and put the zoom track bar at 10; then RecallProject,
  // which loads PendingProjectFile.
  virtual void prepareVersionRestore() = 0;
  virtual void recallProject() = 0;
  // Print preparation: the zoom refresh (TForm1::sTrackBar1Change). (The
  // full saves of the trace and of the cutting plans are the editing and
  // cutting-plan services.)
  virtual void applyZoom() = 0;
};

class PlainProjectSaveControls : public ProjectSaveControls {
 public:
  int collection = 0;
  QString collectionName;
  bool modelChecked = false;
  bool autoSave = true;  // checked at start
  int userFolder = 0;
  QString userFolderName;
  int mannequin = -1;
  QString caption;
  QString statusText;
  QString datedPart;
  bool frontBustEnabled = false;
  int repaintCount = 0;
  int prepareRestoreCount = 0;
  int recallCount = 0;
  int zoomCount = 0;

  int collectionIndex() const override { return collection; }
  QString collectionText() const override { return collectionName; }
  bool modelFolderChecked() const override { return modelChecked; }
  bool autoSaveAsPattern() const override { return autoSave; }
  int userFolderIndex() const override { return userFolder; }
  QString userFolderText() const override { return userFolderName; }
  int mannequinIndex() const override { return mannequin; }
  void showProjectName(const QString& c, const QString& s) override { caption = c; statusText = s; }
  void setDatedPartCaption(const QString& text) override { datedPart = text; }
  void repaintWindow() override { ++repaintCount; }
  bool frontBustButtonEnabled() const override { return frontBustEnabled; }
  void setFrontBustButtonEnabled(bool enabled) override { frontBustEnabled = enabled; }
  void prepareVersionRestore() override { ++prepareRestoreCount; }
  void recallProject() override { ++recallCount; }
  void applyZoom() override { ++zoomCount; }
};

// The controls in use; nullptr puts the plain ones back. Not owned.
ProjectSaveControls& projectSaveControls();
void setProjectSaveControls(ProjectSaveControls* controls);

// Folders of the project: WorkspaceFolder/Talven/YearFolder, its collection
// folder (ComboBox10 above item 0, a safe folder name) and the model folder.
QString YearFolderPath();
QString ModelFolderPath();
// Enters the year folder, then the collection folder when one is chosen.
void EnterYearAndCollectionFolder();
// The project's folder: the model folder when "Modèle" is checked, else the
// year and collection folders.
void EnterProjectFolder();

enum class SaveResult { Saved, Cancelled, Failed };

// Save-if-modified (menu "Sauver" and every command that replaces or leaves
// the project). A project without a name goes through save-as. A modified
// project is saved after the question; No marks it unmodified. Cancel, a
// cancelled save-as dialog and a failed write raise the silent abort
// (plat::abortSilently), which stops the calling command; a failed write
// has shown its message and ProjectModified keeps its value.
void SaveProjectIfModified();

// Save-as: asks for a file, composes the project name, writes the project.
// ProjectModified becomes 0 only when the project was written.
SaveResult SaveProjectAs();

// With the trace shown moulded, asks whether to keep the moulded version;
// Yes leaves the moulded mode and marks the version kept.
void AskToKeepMouldedVersion();

// Where a save under a new name comes from. The menu item "Sauver Sous ?"
// carries the cutting-plan archive of the old name over to the new one and
// ends in the year folder (or the folder of the collection chosen in the
// list); the project button saves through save-if-modified only and ends,
// as that does, in the work folder.
enum class NewNameSave { MenuItem, ProjectButton };

// Saves the project under a new name through save-as. The caller has left
// the moulded trace first and stored the figure in its view; `traceSettled`
// says that doing so changed the figure, so a cancelled dialog still leaves
// it to be saved. A cancelled dialog gives the project its old name back.
void SaveProjectUnderNewName(bool traceSettled, NewNameSave from);

// "Récupérer la version précédente complète du Projet": brings the ".old"
// copy back under the project's own name. Does nothing (and says so) when
// there is no ".old" copy.
void RestorePreviousProjectVersion();

// ---- Print preparation (called by the print commands) ------------------------
//
// Each takes its snapshot first, then acts only when the figure reaches
// below 110 cm (an entry below FigureTop with FigureY > 110 x PixelsPerCm).
// The shift brings the first entry with FigureY > 100 to 400 pixels.

// The shift of a figure that reaches below 110 cm (ToolMode becomes
// ToolNone); false when the figure does not reach that far.
bool TallFigurePrintShift(int* shift);
// Moves every point of the figure up by the shift and refreshes the zoom.
void ShiftTallFigureForPrint();
// The tall figure on the plan picture `image3` (at full scale) moved up by
// the shift, in place: rows from `shift` on go to the top, white below.
// Sets the page to 1,654 x 2,339. Returns false (and leaves `image3` alone)
// when the figure does not reach below 110 cm.
bool CropFigureImageForPrint(plat::Canvas& image3);
// The plan picture at zoom 1 cropped for the preview: its rows 400 to 1,402
// stretched over 1,402 rows of a 661 x 1,404 picture (two blank rows below),
// which `image3` becomes. Same test and page size.
bool CropCuttingPlanImageForPrint(plat::Canvas& image3);

// Prefix of the project's file name in status panel 3, by language.
QString ProjectStatusText(const QString& projectPath);

}  // namespace talven
