// Shared state of the cutting plans and piece isolation: the plan line
// tables indexed [view 0..3][plan 0..9][line 0..119], the line names, the
// link corrections of the created sizes and the plan flags.
#pragma once

#include <cstddef>
#include <cstdint>

#include "measures/measures_state.h"
#include "program/state_reset.h"

namespace talven {

// The view slot of every cutting-plan table (the first index): the plans of
// a free trace, then those of the three views of a base pattern, each the
// view's TPatternView value plus one.
enum TPlanView : int { plvFreeTrace = 0, plvFront = 1, plvBack = 2, plvProfile = 3 };
static_assert(plvProfile + 1 == PlanViews);

// One value per cutting-plan line.
using TCutPlanFloats = float[PlanViews][PlansPerView][PlanLines];
using TCutPlanInts = std::int32_t[PlanViews][PlansPerView][PlanLines];
static_assert(sizeof(TCutPlanFloats) == 19200);

// Point i is the end of line i, point i - 1 its start (model units).
inline TCutPlanFloats CutPlanX = {};
inline TCutPlanFloats CutPlanY = {};
inline TCutPlanFloats CutPlanControlX = {};
inline TCutPlanFloats CutPlanControlY = {};
inline TCutPlanFloats CutPlanCurveStartX = {};
inline TCutPlanFloats CutPlanCurveStartY = {};
inline TCutPlanFloats CutPlanCurveEndX = {};
inline TCutPlanFloats CutPlanCurveEndY = {};
inline TCutPlanInts CutPlanLineKind = {};      // 1 straight, other curve
inline TCutPlanFloats CutPlanLineAngle = {};   // degrees of each chord
inline TCutPlanFloats CutPlanLineLength = {};  // chord length, cm
inline TCutPlanFloats CutPlanChordAngle = {};  // not saved

// The copies written by the full save of the plans and sizes.
inline TCutPlanFloats SavedCutPlanX = {};
inline TCutPlanFloats SavedCutPlanY = {};
inline TCutPlanFloats SavedCutPlanControlX = {};
inline TCutPlanFloats SavedCutPlanControlY = {};
inline TCutPlanFloats SavedCutPlanCurveStartX = {};
inline TCutPlanFloats SavedCutPlanCurveStartY = {};
inline TCutPlanFloats SavedCutPlanCurveEndX = {};
inline TCutPlanFloats SavedCutPlanCurveEndY = {};
inline TCutPlanInts SavedCutPlanLineKind = {};
inline TCutPlanFloats SavedCutPlanLineLength = {};
inline TCutPlanFloats SavedCutPlanLineAngle = {};

// Backup of one plan's ten line arrays (X, Y, control X/Y, curve start X/Y,
// curve end X/Y, kind, angle).
inline float CutPlanLineBackup[10][PlanLines] = {};

// The text every unnamed plan line carries (Windows-1252 bytes).
constexpr char UnnamedLineText[] = "Non identifi\xE9!";

// Zero-terminated measure name of each plan line.
inline char PlanLineNames[PlanViews][PlansPerView][PlanLines][40] = {};
inline char SavedPlanLineNames[PlanViews][PlansPerView][PlanLines][40] = {};
static_assert(sizeof(PlanLineNames) == 192000);

inline std::int32_t PlanLineCount[PlanViews][PlansPerView] = {};
inline std::int32_t SavedPlanLineCount[PlanViews][PlansPerView] = {};
inline int CutPlanPointCount = 0;
inline int SavedCutPlanPointCount = 0;
inline char ArchiveMeasureNames[120][40] = {};

#pragma pack(push, 1)
// Corrections of the corner links of the created sizes, in model units,
// [plan][size slot][line].
struct TLinkCorrections {
  std::int32_t CornerDx[PlansPerView][SizeSlots][PlanLines];
  std::int32_t CornerDy[PlansPerView][SizeSlots][PlanLines];
  std::int32_t NextStartDx[PlansPerView][SizeSlots][PlanLines];
  std::int32_t NextStartDy[PlansPerView][SizeSlots][PlanLines];
  std::int32_t PrevEndDx[PlansPerView][SizeSlots][PlanLines];
  std::int32_t PrevEndDy[PlansPerView][SizeSlots][PlanLines];
};
#pragma pack(pop)
static_assert(sizeof(TLinkCorrections) == 6 * 72000);
static_assert(offsetof(TLinkCorrections, PrevEndDx) == 4 * 72000);

inline TLinkCorrections SizeLinkCorrections{};
inline TLinkCorrections MarginLinkCorrections{};
inline TLinkCorrections SavedSizeLinkCorrections{};
inline TLinkCorrections SavedMarginLinkCorrections{};

// Plan flags.
inline int CutPlanArchivePending = 0;  // a plan point was placed or a size created
inline int CutPlanChanged = 0;
inline int CutPlanRecallActive = 0;    // a plan of the project is being recalled
inline int CutPlanReady = 0;           // a cutting-plan contour exists
inline int IsolationMode = 0;          // piece isolation mode active
inline int ClosedContourShown = 0;
inline int CutPlanRecalled = 0;
// 1 while the dimensions of the plan shown are drawn over it.
inline int CutPlanDimensionsShown = 0;
// 1 while a piece is being selected point by point and not yet stored.
inline int StepContourSelection = 0;
// 1 once the piece shown is stored or chosen; 0 after "NEW".
inline int PieceMemorised = 0;
// Start of the hatch of the piece on the plan image (Image3 pixels, X then
// Y), and 1 once it was computed for the piece on display.
inline float FillSeed[2] = {};
inline int PieceFilled = 0;

// Hover values of the contour selection: the figure line last followed by
// the mouse (model units) and the mouse offset from the last click.
inline int HoverLineKind = 1;  // 1 straight, 0 curve
inline float HoverCurveStartX = 0, HoverCurveStartY = 0;
inline float HoverControlX = 0, HoverControlY = 0;
inline float HoverCurveEndX = 0, HoverCurveEndY = 0;
inline double HoverDeltaX = 0, HoverDeltaY = 0;
inline double HoverLineAngle = 0;

// Corner-link and inversion flags of the size shown, per entry.
inline std::int32_t LinkFlags[PlanLines] = {};
inline std::int32_t InvertPnNextFlags[PlanLines] = {};
inline std::int32_t InvertPnFlags[PlanLines] = {};
// Graded sizes drawn by the latest redraw of the checked sizes.
inline int CheckedSizesDrawn = 0;
// The line of the shown plan the angular-link panel stands on (1-based,
// line L from point L - 1 to point L; 0 before any browse).
inline int CutPlanLineIndex = 0;
// 0 while the line browser sets the link radios itself, so that their click
// handler leaves the flag as it is.
inline int LinkChoiceEnabled = 1;
// The corner correction of the current line for the size shown, in pixels
// of the plan image ((CornerDx div 10) x zoom, (CornerDy div 10) x zoom).
struct LinkPointXY {
  int x = 0;
  int y = 0;
};
inline LinkPointXY LinkPoint;
// The corner correction the up-downs of the angular-link panel add to, in
// model units (the stored value div 10 x 10), taken whenever they are set
// to 0: a store writes base + 10 x position.
inline LinkPointXY LinkCornerBase;

// Start value of the line names: every name "Non identifié!".
void InitPlanLineNames();

// The cutting-plan state put back: Start to the program's start values (no
// plan, every line "Non identifié!"); NewProject and ProjectClosed empty the
// plan with its saved lengths, backups, names and link corrections, the
// flags of the size shown and the line browsed, and end the isolation and
// the archive request (NewProject also the plan line counts);
// CollectionChanged keeps it.
void ResetPlansState(StateReset what);

}  // namespace talven
