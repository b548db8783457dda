// The project file: one fixed-size record whose raw image is the ".kvr" file
// (and its ".old", "old.dec", dated ".dec" versions and the cutting-plan
// archive). The record tiles the working arrays of the figure, the views,
// the cutting plans, the sizes, the history and the memos, with reserved gaps.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/records.h"
#include "projects/project_record_state.h"

namespace talven {

// Slots of TBaseMeasures that hold a value (the others are reserved).
enum BaseMeasureSlot : int {
  bmNeck = 0,                 // tour_de_cou11
  bmFrontNeckHeight = 1,      // FrontNeckHeight (shown in sEdit12_hauteur_colle)
  bmBackNeckHeight = 2,       // BackNeckHeight
  bmArm = 7,                  // tour_bras111
  bmLowerArm = 8,             // tour_bras11111
  bmArmLength = 10,           // longueur_bras111
  bmArmholeLength = 11,       // longueur_emmenchure11
  bmBackHeight = 12,          // hauteur_dos11
  bmShoulderWidth = 13,       // largeur_epaule11
  bmSkirtHeight = 17,         // hauteur_jupe11
  bmWaist = 18,               // tour_taille11
  bmWaistCopy = 19,           // tour_taille1111
  bmHem = 20,                 // contour_bas11
  bmTrousersHip = 21,         // tour_hanche_pantalon
  bmThigh = 22,               // sEdit14_contour_cuisse_pantalon
  bmKnee = 23,                // sEdit19_contour_genous_pantalon
  bmAnkle = 24,               // sEdit22_contour_cheville_pantalon
  bmWaistToHip = 25,          // sEdit16_taille_hanche_pantalon
  bmRise = 26,                // sEdit14_montant_pantalon
  bmKneeHeight = 27,          // sEdit18_hauteur_genoux_pantalon
  bmWaistToAnkle = 28,        // sEdit17_taille_chevile_pantalon
};

// The slots packed from and restored into an edit of the base-block panel
// (slots 1 and 2 come from FrontNeckHeight and BackNeckHeight instead).
inline constexpr int kBaseMeasureEditSlots[] = {
    bmNeck, bmArm, bmLowerArm, bmArmLength, bmArmholeLength, bmBackHeight,
    bmShoulderWidth, bmSkirtHeight, bmWaist, bmWaistCopy, bmHem, bmTrousersHip,
    bmThigh, bmKnee, bmAnkle, bmWaistToHip, bmRise, bmKneeHeight, bmWaistToAnkle};

// The main window's controls that the project file fills and reads: the
// base-block panel edits, the trousers ease list, the garment-type list, and
// what the window does once a project is loaded. The main window installs
// its own; without one, PlainProjectControls keeps the values.
class ProjectRecordControls {
 public:
  virtual ~ProjectRecordControls() = default;
  // Text of the edit that holds BaseMeasures slot `slot` (a slot of
  // kBaseMeasureEditSlots).
  virtual QString baseMeasureText(int slot) const = 0;
  // Writing an edit runs its change handler, as typing does.
  virtual void setBaseMeasureText(int slot, const QString& text) = 0;
  // sEdit12_hauteur_colle shows the front neck height after a load.
  virtual void setFrontNeckHeightText(const QString& text) = 0;
  virtual int trousersEaseIndex() const = 0;          // sComboBox17 ("0".."10")
  virtual void setTrousersEaseIndex(int index) = 0;
  virtual int garmentTypeIndex() const = 0;           // sComboBox13_selection_type
  // Sets the item index without running the list's change handler.
  virtual void setGarmentTypeIndex(int index) = 0;
  // After a full unpack: the hand-point cursor on Image1, sSpeedButton26
  // enabled, the figure redrawn at MouseX, MouseY and the base margin
  // outline drawn when MarginActive is 1.
  virtual void projectUnpacked() = 0;
  // After a thumbnail load: the hand-point cursor, sSpeedButton26 enabled,
  // the zoom track bar at 1, the figure drawn on the work image.
  virtual void thumbnailLoaded() = 0;
};

// Keeps the values in plain members and does nothing visible.
class PlainProjectControls : public ProjectRecordControls {
 public:
  PlainProjectControls();
  std::array<QString, 29> baseMeasureTexts;  // by slot; slots not in the table unused
  QString frontNeckHeightText;
  int trousersEase = 5;
  int garmentType = -1;
  int unpackCount = 0;
  int thumbnailCount = 0;

  QString baseMeasureText(int slot) const override;
  void setBaseMeasureText(int slot, const QString& text) override;
  void setFrontNeckHeightText(const QString& text) override { frontNeckHeightText = text; }
  int trousersEaseIndex() const override { return trousersEase; }
  void setTrousersEaseIndex(int index) override { trousersEase = index; }
  int garmentTypeIndex() const override { return garmentType; }
  void setGarmentTypeIndex(int index) override { garmentType = index; }
  void projectUnpacked() override { ++unpackCount; }
  void thumbnailLoaded() override { ++thumbnailCount; }
};

// The controls in use; nullptr puts the plain ones back. Not owned.
ProjectRecordControls& projectRecordControls();
void setProjectRecordControls(ProjectRecordControls* controls);

// ---- Operations on ProjectRecord, ProjectFileName and the working arrays ----

// Fills every written field of ProjectRecord from the working arrays and the
// controls; reserved bytes become zero. False (nothing changed in the
// working state, `error` set) when a base-block edit does not hold a number.
bool PackProject(QString* error = nullptr);
// Writes ProjectRecord whole to `path` (temporary file, then rename). False
// when anything failed; the previous file is then intact.
bool SaveProjectRecord(const QString& path, QString* error = nullptr);
// Packs, writes the project file, then its ".old" copy. On failure shows
// that the project was not saved and returns false; ProjectFileName is
// unchanged either way.
bool WriteProject();
// BaseMeasures (its edit slots and the trousers ease) from the base-block
// edits. False, with nothing stored and `error` set to the conversion report,
// when an edit is not a number (an empty one included).
bool StoreBaseMeasureEdits(QString* error = nullptr);
// Shows that the project was not saved, with `detail` below when not empty.
void ReportProjectNotSaved(const QString& detail);

// Reads ProjectFileName into ProjectRecord (read-only; never creates a file;
// what the file does not hold reads as zero) and restores the figure, its
// undo set, the cutting-plan geometry and the counts. Nothing is restored
// when the file is missing or unreadable.
plat::ReadStatus ReadProjectFile();
// Reads (unless a cutting plan is being recalled) and restores every field,
// sets the base-block controls and lets the window redraw. False when the
// file could not be read (nothing restored).
bool UnpackProject();
// Reads and restores what a thumbnail of the project browser needs.
bool LoadProjectForThumbnail();
// Reads ProjectFileName and restores the cutting plans, their sizes and
// their corrections only.
bool ReadCuttingPlansFromFile();
// Reads `path` (read-only) when it is exactly one project record long and
// restores the cutting plans, their sizes with their per-size flags and
// corrections, and the counts, clamped; ProjectRecord takes the file.
// False (nothing changed) for a missing, short, long or unreadable file.
bool ReadCuttingPlansFromArchive(const QString& path);

}  // namespace talven
