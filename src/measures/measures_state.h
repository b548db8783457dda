// Shared state of the measurement tables and size grading: the working
// measurement table, the listed measurement files, the per-size tables of
// every plan line and the flags the other subsystems read.
#pragma once

#include <cstddef>
#include <cstdint>
#include "program/state_reset.h"

namespace talven {

constexpr int MeasureRows = 120;
constexpr int MeasureSizes = 10;        // sizes 34, 36, ... 52
constexpr int PlanViews = 4;
constexpr int PlansPerView = 10;
constexpr int SizeSlots = 15;
constexpr int PlanLines = 120;

#pragma pack(push, 1)
// The measurement table file, stored field by field.
struct TMeasurementFile {
  char BaseCalculation[MeasureRows][120];         // how each measurement is taken
  char MeasureName[MeasureRows][30];              // names (row in use when not empty)
  char SizeValue[MeasureSizes][MeasureRows][30];  // column k = size 34 + 2k
  char ComplementaryCalculation[1200];            // the table's memo
};
#pragma pack(pop)
static_assert(sizeof(TMeasurementFile) == 55200);
static_assert(offsetof(TMeasurementFile, BaseCalculation) == 0);
static_assert(offsetof(TMeasurementFile, MeasureName) == 14400);
static_assert(offsetof(TMeasurementFile, SizeValue) == 18000);
static_assert(offsetof(TMeasurementFile, SizeValue[9]) == 50400);
static_assert(offsetof(TMeasurementFile, ComplementaryCalculation) == 54000);

inline TMeasurementFile MeasurementTable{};

// Text of the value last picked in the measurement-access dialog.
inline char MeasureValueText[260] = {};
// File names of Historique as listed by ListMeasurementFiles, and their number.
inline char HistoryFileList[120][260] = {};
inline int HistoryFileCount = 0;
// Path of the measurement table loaded; shorter than 6 characters: none.
inline char MeasurementFileName[261] = {};
// Path of the table assigned to the project; shorter than 6 characters: none.
inline char ProjectMeasureTablePath[260] = {};
// The packer stores ProjectMeasureTablePath only while this is 1.
inline int MeasureTableAttached = 1;
inline int MeasureFileModified = 0;   // the measurement table changed
// Rows listed in the measurement list view (one per named row of the table).
inline int MeasurementRowCount = 0;
inline int MeasureFileChosen = 0;     // a measurement file was picked in the list
inline int MeasureTableChanged = 0;   // the size deviations were applied
inline int SizeTableChanged = 0;      // a size was created or deviations applied
inline int MeasureFileLoaded = 0;     // a table is loaded or created for the project
// 1 while the figure is traced over a model picture.
inline int ModelTraceActive = 0;
// The measurement values (text) of the project's base size.
inline char BaseSizeValues[MeasureRows][30] = {};

// Per plan line and created size: differences in cm, captions, flags.
inline float SizeSlotDifferences[PlanViews][PlansPerView][SizeSlots][PlanLines] = {};
inline char SizeSlotNames[PlanViews][PlansPerView][SizeSlots][30] = {};
inline std::int32_t SizeSlotLinkFlags[PlanViews][PlansPerView][SizeSlots][PlanLines] = {};
// The link flag every line of an unused size slot starts with ("Avec liaison").
constexpr std::int32_t SizeSlotLinkFlagStart = 1;
inline std::int32_t SizeSlotInvertPnNextFlags[PlanViews][PlansPerView][SizeSlots][PlanLines] = {};
inline std::int32_t SizeSlotInvertPnFlags[PlanViews][PlansPerView][SizeSlots][PlanLines] = {};
static_assert(sizeof(SizeSlotDifferences) == 288000);
// The differences as the last full save of the plans and sizes found them.
inline float SavedSizeSlotDifferences[PlanViews][PlansPerView][SizeSlots][PlanLines] = {};
static_assert(sizeof(SizeSlotNames) == 18000);
static_assert(sizeof(SizeSlotLinkFlags) == 288000);

// 1.0 when "H" / "V" is set for the line.
inline float LineHFlags[PlanLines] = {};
inline float LineVFlags[PlanLines] = {};
inline float DisplayedSizeDifference[PlanLines] = {};
// 1 while a graded size outline is shown on the cutting plan.
inline int GradedOutlineShown = 0;

// Start values of the per-size line tables: every link flag 1, every
// inversion flag 0; the H and V flags of the lines 0.
void InitSizeSlotTables();

// The measurement state put back: Start to the program's start values (no
// table, the size-slot links 1); NewProject empties the size slots (links
// back to 1) and keeps the loaded table's file name and modified flag;
// ProjectClosed the size differences and names, the line flags and the
// modified flag; CollectionChanged keeps it.
void ResetMeasuresState(StateReset what);

}  // namespace talven
