// The full save of the trace and its recall: one in-memory copy of
// everything that describes the drawing (the figure, the stored figure of
// each view, the added elements, the cutting-plan line names and counts, the
// size names, the link corrections, the interaction state, the bust and base
// measures, the bust key points, and what the blocks are built from between
// runs: TBustBuildCopy and TBlockBuildCopy). There is one saved set; each
// save overwrites it, and the recall puts all of it back.
//
// The window reads the measure edits into a TraceSaveEdits, calls
// FullTraceSave, and on success enables the recall buttons; the recall
// returns the edit texts to write back, in the order they must be written
// (writing an edit runs its change handler).
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "measures/measures_state.h"

namespace talven {

// The size-slot names as the last full save found them.
inline char SavedSizeSlotNames[PlanViews][PlansPerView][SizeSlots][30] = {};

constexpr int BaseMeasureEditCount = 23;
// The edits of the base-trace measure panel, in the slot order of
// SavedBaseMeasureEdits.
extern const char* const BaseMeasureEditNames[BaseMeasureEditCount];

// Buttons switched by the save and the recall.
extern const char* const TraceRecallButtons[3];        // sSpeedButton33, sSpeedButton86, sSpeedButton77
extern const char* const TraceSaveButtonsAfterRecall[3];  // sSpeedButton32, sSpeedButton87, sSpeedButton058

// Texts of the edits the save reads.
struct TraceSaveEdits {
  QString longueur_emmenchure1;   // armhole length
  QString tour_bras1;             // arm circumference, cm
  QString longueur_bras1;         // arm length, cm
  QString hauteur_jupe11;         // skirt height, cm
  QString contour_bas11;          // hem
  QString ligne_emmenchure1111;   // the under-arm line, which sets the armhole
  QString baseMeasures[BaseMeasureEditCount];  // BaseMeasureEditNames order
  int zoom = 1;                   // position of sTrackBar1
};

// The figure of the active bust view: stored before and after the save,
// loaded back by the recall. Empty functions do nothing (no view support yet).
struct ActiveViewHooks {
  std::function<void()> storeFigureInActiveView;
  std::function<void()> loadFigureFromActiveView;
};

struct TraceSaveResult {
  // False when a measure edit did not hold a number: the copies of the
  // figure, views, names and trace state are taken, the measures are not.
  bool complete = true;
  QString badText;   // the text that was refused
};

// Slots 0 to 3 of SavedBustMeasures: the neck circumference and diameter,
// and its radius and offset recomputed in pixels into BustMeasures.
void SaveNeckMeasureSlots();
// Slots 4 to 11 of SavedBustMeasures: armhole, back height, waist and hip
// sixths, shoulder width, bust circumference, its seventh and bust height.
void SaveBodyMeasureSlots();

// The full save (sSpeedButton32, sSpeedButton78, sSpeedButton87). Shows the
// conversion error itself when an edit is not a number. Nothing is redrawn
// and ProjectModified is not changed.
TraceSaveResult FullTraceSave(const TraceSaveEdits& edits, const ActiveViewHooks& hooks = {});

struct TraceRecallResult {
  int addedElementCount = 0;   // sLabel144, sLabel142 and the position of sUpDown13
  // (edit name, text) to write, in this order.
  std::vector<std::pair<QString, QString>> editTexts;
};

// The recall of the last full save (sSpeedButton33, sSpeedButton77,
// sSpeedButton86): puts back every saved copy, the bust key points, their
// shifts and the build copies included (the bust measures of slots 0 to 14
// from SavedBustMeasures, the others from the build copy). The window then
// writes the edit texts, disables TraceRecallButtons and sSpeedButton046,
// enables TraceSaveButtonsAfterRecall and redraws the figure. A recall
// before any save gives back the zero saved set (an empty figure).
TraceRecallResult RecallFullTraceSave(const ActiveViewHooks& hooks = {});

// Pieces of the recalls of the full save and of the cutting-plan snapshot:
// the figure's 15 arrays with its line lengths and angles, the link
// corrections, the size-slot names (as zero-terminated texts) and the plan
// line counts of every view, from their saved copies.
void GiveBackSavedTraceFigure();
// The line names of the plans of `view` (0 .. PlanViews - 1) from their
// saved copies, as zero-terminated texts.
void GiveBackSavedPlanLineNames(int view);
// The bust measures from slots 0 to 14 of SavedBustMeasures.
void GiveBackSavedBustMeasures();

// "Annuler" of the element panel (sSpeedButton56_annuler): recalls the last
// full save and gives the bust-creation buttons the states recorded when the
// element creation started (ElementSavedButtons). The window writes the
// recall's edit texts, hides sPanel20, applies the states and redraws.
struct ElementCancelResult {
  TraceRecallResult recall;
  bool creBustFaceEnabled = false;       // sSpeedButton84_cre_bust_face
  bool creVurDerriereEnabled = false;    // sSpeedButton85_cre_vur_derriere
  bool creBrasProfilEnabled = false;     // sSpeedButton85_cre_bras_profil: always ends disabled
  std::optional<bool> copieBusteEnabled; // sSpeedButton82_cpoie_buste, when it changes
};
ElementCancelResult CancelElementCreation(const ActiveViewHooks& hooks = {});

}  // namespace talven
