// Shared state of the base pattern blocks: the stored figure of each bust
// view, the base-block measures and the flags of the block builders.
#pragma once

#include <cstddef>
#include <cstdint>

#include <QString>

#include "canvas/figure_model.h"
#include "program/state_reset.h"

namespace talven {

#pragma pack(push, 1)
// The stored figure of one view. The first fifteen members are the figure's
// members in its copy order.
struct TViewFigure {
  float X[FigureCapacity];
  float Y[FigureCapacity];
  float LineFlag[FigureCapacity];
  float Aux1[FigureCapacity];
  float Aux2[FigureCapacity];
  float Aux3[FigureCapacity];
  float Aux4[FigureCapacity];
  float CurveFlag[FigureCapacity];
  float CurveEndX[FigureCapacity];
  float CurveEndY[FigureCapacity];
  float CurveStartX[FigureCapacity];
  float CurveStartY[FigureCapacity];
  float SpareValue[FigureCapacity];
  float ControlX[FigureCapacity];
  float ControlY[FigureCapacity];
  char LineNames[FigureCapacity][40];
  float LineLength[FigureCapacity];
  float LineAngle[FigureCapacity];
  std::int32_t Count;
};

struct TViewFigureSlot {
  TViewFigure Current;  // the figure last stored for the view
  TViewFigure Saved;    // the copy taken by the full save of the trace
};

// The base-block measures: 30 slots of 32 bits, floats but for slot 29 (the
// item index of the trousers ease list).
struct TBaseMeasures {
  float Slot[29];
  std::int32_t EaseIndex;
};
#pragma pack(pop)
static_assert(sizeof(TViewFigure) == 15 * 480 + 4800 + 2 * 480 + 4);
static_assert(offsetof(TViewFigure, LineNames) == 15 * 480);
static_assert(offsetof(TViewFigure, Count) == 15 * 480 + 4800 + 960);
static_assert(sizeof(TViewFigureSlot) == 2 * sizeof(TViewFigure));
static_assert(sizeof(TBaseMeasures) == 120);
static_assert(offsetof(TBaseMeasures, EaseIndex) == 116);

// A view holds a base block from this many stored entries on.
constexpr int BaseBlockMinEntries = 28;
enum ViewIndex { FrontViewIndex = 0, BackViewIndex = 1, ProfileViewIndex = 2 };
// The views of a base pattern: "Face", "Derrière" and "Profile" (which
// carries the sleeve); the slot of ViewFigures.
enum TPatternView : int { pvFront = FrontViewIndex, pvBack = BackViewIndex, pvProfile = ProfileViewIndex };

inline TViewFigureSlot ViewFigures[3] = {};

// The garment types, in the order of the type list (sComboBox13_selection_type).
enum TGarmentType : int {
  gtFittedBlouse = 0,
  gtShortDress = 1,
  gtShortSkirt = 2,
  gtShortCoat = 3,
  gtLongPants = 4,
  gtFittedTShirts = 5,
  gtStraightBlouse = 6,
  gtShortPants = 7,
  gtLongCoat = 8,
  gtStraightTShirts = 9,
  gtLongDress = 10,
  gtFittedDress = 11,
};
constexpr int GarmentTypeCount = 12;
// Every type but the short skirt and the two trousers is a bodice.
constexpr bool IsBodiceType(int t) { return t != gtShortSkirt && t != gtLongPants && t != gtShortPants; }
constexpr bool IsSkirtType(int t) { return t == gtShortSkirt || t == gtFittedDress; }
constexpr bool IsTrousersType(int t) { return t == gtLongPants || t == gtShortPants; }

inline TBaseMeasures BaseMeasures{};
// Neck heights in cm, held in slots 1 and 2 of BaseMeasures.
inline float& FrontNeckHeight = BaseMeasures.Slot[1];
inline float& BackNeckHeight = BaseMeasures.Slot[2];

// Start-up values of the base measures: slots 0, 1, 2, 7, 8, 10..13 and
// 17..28 to 0, slot 29 to 5; the reserved slots keep their values.
void InitBaseMeasuresForStartup();

// Flags of the block builders.
inline int FrontBustBuilt = 0;
inline int FrontValidatedOnce = 0;
inline int RetouchPanelHidden = 0;
inline int BustPatternBuilt = 0;
inline int BustMeasureQuestionCount = 0;
inline int SkirtHeightDefaulted = 0;
inline int SkirtHeightDefaultedNow = 0;
inline int BaseTraceValidated = 0;
inline int MeasureRebuildAllowed = 1;
// 1 while the neck measure follows the garment type (the dresses and fitted
// T-shirts) and while the neckline follows the back view (set by the back
// builder, cleared by the front builder).
inline int NeckAdjustEnabled = 0;
inline int BaseTraceIsOriginal = 0;
// Base-trace measure edits saved by the measure modification.
inline float SavedBaseMeasureEdits[23] = {};
// The text of the under-arm line (ligne_emmenchure1111) the last full save
// of the trace found: the recall writes it before the armhole it sets.
inline QString SavedUnderArmLineText;
// The text under the length check of Apply (CheckLengthEntryText).
inline QString LengthEntryText;
// 1 from the start to the back preview of an Apply run while "Derrière" was
// chosen; and the pause of that preview (ms; tests shorten it).
inline int BackPreviewRequested = 0;
inline int BackPreviewPauseMs = 1500;
// 1 when the last Apply ended on a text that is not a number: the command
// that ran it ends too, as after its own conversion error.
inline int ApplyConversionFailed = 0;
// 1 once the measure panel opened in measure mode has saved the trace that
// "Annuler" goes back to (for the project in work).
inline int MeasurePanelTraceSaved = 0;
// What Apply and the block builders keep between runs of the blocks, as the
// last full save of the trace found it (its recall gives them back): the
// neck-opening heights, whether the neck follows the panel's neck and the
// front was built since the last Apply, and whether the front builder has
// already filled the panel from the project's block measures once.
struct TBlockBuildCopy {
  float FrontNeckHeight;
  float BackNeckHeight;
  int NeckAdjustEnabled;
  int FrontBustBuilt;
  int FrontValidatedOnce;
};
inline TBlockBuildCopy BlockBuildBackup{};

// The base-block state put back: Start to the program's start values;
// NewProject empties the views' current figures and the block flags, sets
// the neck heights to 30 and 37, the other measures the blocks compute to
// 0 and the ease index to 1; ProjectClosed and CollectionChanged keep it.
void ResetBlocksState(StateReset what);

}  // namespace talven
