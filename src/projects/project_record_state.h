// The project file's record: one fixed-size record whose raw image is the
// ".kvr" file. The record tiles the working arrays of the figure, the
// views, the cutting plans, the sizes, the history and the memos, with
// reserved gaps; projects/project_record.h packs and unpacks it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace talven {

#pragma pack(push, 1)

// Holds a whole project as one flat block of floats, 32-bit integers and fixed-length text, so the
// same bytes serve in memory and on disk. PackProject gathers the working arrays and the window's
// controls into it before SaveProjectRecord writes it; the read functions fill it from a file
// before values go back to the working arrays. Because saves and loads share this single buffer,
// each load replaces what the last pack left. Member order, type and size are the file format
// itself: inserting, resizing or swapping a member changes how existing files are read, and the
// assertions after the struct pin the layout.
struct TProjectRecord {
  // Fixed dimensions of the packed arrays.
  static constexpr int kEntries = 120;  // figure entries, plan lines
  static constexpr int kViews = 4;      // front, back, profile and the unused fourth slot
  static constexpr int kPlans = 10;
  // Not related to the 15 in ViewArrays, which counts the arrays of a figure; changing one must
  // not change the other.
  static constexpr int kSizeSlots = 15;
  static constexpr int kSlots = 5;      // history and memo rows
  // Equal to kEntries in value only. In SlotStepFloats the step comes before the entry, and
  // swapping the two indexes still compiles and stays in range while reaching the wrong cell.
  static constexpr int kSteps = 120;    // history steps, memo indices
  static constexpr int kElementRows = 99;
  static constexpr int kElementValues = 30;
  static constexpr int kOwnerRows = 30;

  using FigureArray = float[kEntries];
  using CutPlanFloats = float[kViews][kPlans][kEntries];
  using CutPlanInts = int32_t[kViews][kPlans][kEntries];
  using SizeSlotInts = int32_t[kViews][kPlans][kSizeSlots][kEntries];
  using SlotStepFloats = float[kSlots][kSteps][kEntries];

  // The 15 per-entry arrays of a stored view figure, in snapshot order
  // (X, Y, LineFlag, Aux1..Aux4, CurveFlag, CurveEndX/Y, CurveStartX/Y,
  // SpareValue, ControlX, ControlY).
  using ViewArrays = float[15][kEntries];

  // Five tables of 4 * 10 * 120 * 4 = 19200 bytes, 96000 in all. Curve ends, curve starts, lengths
  // and angles of the same plan lines lie elsewhere in the record, so copying this block alone
  // does not carry a complete plan.
  struct TCutPlanGeometry {
    CutPlanFloats CutPlanX;
    CutPlanFloats CutPlanY;
    CutPlanFloats CutPlanControlX;
    CutPlanFloats CutPlanControlY;
    // The one integer table here; it is as wide as the float tables, so no size check notices if
    // the two types are mixed up.
    CutPlanInts CutPlanLineKind;
  };

  // Indexed by view, plan, size slot and line, 288000 bytes per table.
  struct TSizeSlotLinkTables {
    SizeSlotInts SizeSlotLinkFlags;
    SizeSlotInts SizeSlotInvertPnNextFlags;
    SizeSlotInts SizeSlotInvertPnFlags;
  };

  // Corner-link offsets per plan, size slot and line, each array dense.
  struct TLinkCorrections {
    using Table = int32_t[kPlans][kSizeSlots][kEntries];
    // These tables have no view index, unlike the size-slot link tables: one cell is found by
    // plan, size slot and line. Each takes 10 * 15 * 120 * 4 = 72000 bytes.
    Table CornerDx;
    Table CornerDy;
    Table NextStartDx;
    Table NextStartDy;
    Table PrevEndDx;
    Table PrevEndDy;
  };

  struct TKeyPoints {
    float X[kEntries];
    float Y[kEntries];
  };

  // The base-block measures: 29 float slots (some reserved) and the ease
  // index of the trousers in slot 29.
  struct TBaseMeasures {
    // Indexed by BaseMeasureSlot, so those enum values are file positions and cannot be
    // renumbered. bmWaist, slot 18, lies 72 bytes into this struct, at record offset 2699016.
    float Slot[29];
    // A list index kept as an integer directly after 29 floats; a loop that treats the struct as
    // 30 floats would misread it.
    int32_t TrousersEase;
  };

  // From here current arrays alternate with their undo or saved counterparts, 480 bytes each.
  // Entry 3 of UndoFigureX is at 480 + 3 * 4 = 492.
  FigureArray FigureX;                 // 0
  FigureArray UndoFigureX;             // 480
  FigureArray FigureY;                 // 960
  FigureArray UndoFigureY;             // 1440
  FigureArray FigureAux3;              // 1920
  FigureArray UndoFigureAux3;          // 2400
  FigureArray FigureAux4;              // 2880
  FigureArray UndoFigureAux4;          // 3360
  // From this pair the order turns round for the control points: the undo array comes before the
  // current one. Code that steps through pairs by position must not assume one order.
  FigureArray UndoFigureControlX;      // 3840
  FigureArray FigureCurveControlX;     // 4320
  FigureArray UndoFigureControlY;      // 4800
  FigureArray FigureCurveControlY;     // 5280
  FigureArray FigureLineFlag;          // 5760
  FigureArray UndoFigureLineFlag;      // 6240
  FigureArray FigureCurveFlag;         // 6720
  FigureArray UndoFigureCurveFlag;     // 7200
  FigureArray SavedTraceAux1;          // 7680
  FigureArray FigureAux1;              // 8160
  FigureArray SavedTraceAux2;          // 8640
  FigureArray FigureAux2;              // 9120
  CutPlanFloats CutPlanCurveEndX;      // 9600
  FigureArray FigureCurveEndX;         // 28800
  CutPlanFloats CutPlanCurveEndY;      // 29280
  FigureArray FigureCurveEndY;         // 48480
  // Packing zeroes reserved bytes, so a value placed in a gap is lost at the next save unless it
  // becomes a packed field. A field that takes over part of a gap must shrink it by the same
  // amount, to keep the following offsets.
  char Reserved48960[1520];
  CutPlanFloats CutPlanCurveStartX;    // 50480
  FigureArray FigureCurveStartX;       // 69680
  CutPlanFloats CutPlanCurveStartY;    // 70160
  FigureArray FigureCurveStartY;       // 89360
  FigureArray SavedTraceSpareValue;    // 89840
  FigureArray FigureSpareValue;        // 90320
  FigureArray FigureLineLength;        // 90800
  FigureArray FigureLineAngle;         // 91280
  FigureArray MarginWidths;            // 91760
  int32_t MarginActive;                // 92240
  int32_t UndoTop;                     // 92244
  int32_t FigureTop;                   // 92248
  int32_t RedoTop;                     // 92252
  int32_t BaseSize;                    // 92256
  // The first index picks the array and the second the entry: CurveFlag is row 7, so it starts at
  // 92260 + 7 * 480 = 95620.
  ViewArrays FrontViewFigure;          // 92260
  // This gap is four times the one after the back and profile figures. The view blocks therefore
  // have no common stride: front to back is 12964 bytes, back to profile 8644.
  char Reserved99460[5760];
  int32_t FrontViewCount;              // 105220
  ViewArrays BackViewFigure;           // 105224
  char Reserved112424[1440];
  int32_t BackViewCount;               // 113864
  ViewArrays ProfileViewFigure;        // 113868
  char Reserved121068[1440];
  int32_t ProfileViewCount;            // 122508
  int32_t GarmentType;                 // 122512
  TCutPlanGeometry CutPlanGeometry;    // 122516
  char Reserved218516[156800];
  // Counts come straight from file bytes and can hold any 32-bit value, while the line arrays end
  // at 120 entries. They need clamping before they bound a loop, as the archive read does.
  int32_t PlanLineCount[kViews][kPlans];                        // 375316
  TSizeSlotLinkTables SizeSlotLinkTables;                       // 375476
  CutPlanFloats CutPlanLineLength;                              // 1239476
  char Reserved1258676[19200];
  CutPlanFloats CutPlanLineAngle;                               // 1277876
  int32_t CutPlanPointCount;                                    // 1297076
  char PlanLineNames[kViews][kPlans][kEntries][40];             // 1297080
  char ArchiveMeasureNames[kEntries][40];                       // 1489080
  char BaseSizeValues[kEntries][40];                            // 1493880
  char ProjectMeasureTablePath[260];                            // 1498680
  char Reserved1498940[25200];
  TLinkCorrections SizeLinkCorrections;                         // 1524140
  TLinkCorrections MarginLinkCorrections;                       // 1956140
  TKeyPoints KeyPointShifts;                                    // 2388140
  TKeyPoints BustKeyPoints;                                     // 2389100
  char Reserved2390060[1920];
  // Same shape as the size-slot link tables, but holding floats rather than integers.
  float SizeSlotDifferences[kViews][kPlans][kSizeSlots][kEntries];  // 2391980
  // A plan's 15 names take 450 bytes, which is not a multiple of four; the full table takes 18000,
  // which is, so the floats after it stay aligned.
  char SizeSlotNames[kViews][kPlans][kSizeSlots][30];           // 2679980
  FigureArray LineHFlags;                                       // 2697980
  FigureArray LineVFlags;                                       // 2698460
  char Reserved2698940[4];
  TBaseMeasures BaseMeasures;                                   // 2698944
  // Move these words as bits, not by numeric conversion: the float 1.5 is the word 1069547520,
  // whereas converting it to an integer would give 1.
  int32_t PreMouldTrace[40][kEntries];                          // 2699064 (raw 32-bit words)
  // AskToKeepMouldedVersion sets the working flag to 1 on a Yes, so the question must come before
  // the pack for the answer to reach the file.
  int32_t MouldedVersionKept;                                   // 2718264
  int32_t MouldedVersionAux;                                    // 2718268
  // The array index comes first, so one step is scattered over 17 runs of 480 bytes, 288000 bytes
  // apart. Array 2, slot 1, step 3, entry 4 lies 576000 + 57600 + 1440 + 16 = 635056 bytes into
  // the block.
  SlotStepFloats TraceHistory[17];                              // 2718272
  int32_t TraceHistoryTop[kSlots][kSteps];                      // 7614272
  SlotStepFloats MemoFigures[15];                               // 7616672
  int32_t MemoTop[kSlots][kSteps];                              // 11936672
  // Same shape as MemoFigures, with its own table of tops; a memo copied between the two needs its
  // top copied as well.
  SlotStepFloats MemoCopyBuffer[15];                            // 11939072
  int32_t MemoCopyBufferTop[kSlots][kSteps];                    // 16259072
  int32_t AddedElementValues[10][kElementRows][kElementValues]; // 16261472
  int32_t AddedElementCount;                                    // 16380272
  // Rows here run to kOwnerRows, which equals kElementValues in value but is a separate limit.
  int32_t AddedElementOwner[kOwnerRows][kEntries];              // 16380276
  int32_t SkirtHeightDefaulted;                                 // 16394676
};

#pragma pack(pop)

// The last field starts at 16394676 and takes four bytes. ReadCuttingPlansFromArchive accepts only
// files of exactly this length, so a changed size would make it refuse existing archives.
static_assert(sizeof(TProjectRecord) == 16394680);
// The size check alone would miss two equal-sized members trading places; the offset checks catch
// that. A new member needs its own line here.
static_assert(offsetof(TProjectRecord, UndoFigureX) == 480);
static_assert(offsetof(TProjectRecord, FigureY) == 960);
static_assert(offsetof(TProjectRecord, UndoFigureY) == 1440);
static_assert(offsetof(TProjectRecord, FigureAux3) == 1920);
static_assert(offsetof(TProjectRecord, UndoFigureAux3) == 2400);
static_assert(offsetof(TProjectRecord, FigureAux4) == 2880);
static_assert(offsetof(TProjectRecord, UndoFigureAux4) == 3360);
static_assert(offsetof(TProjectRecord, UndoFigureControlX) == 3840);
static_assert(offsetof(TProjectRecord, FigureCurveControlX) == 4320);
static_assert(offsetof(TProjectRecord, UndoFigureControlY) == 4800);
static_assert(offsetof(TProjectRecord, FigureCurveControlY) == 5280);
static_assert(offsetof(TProjectRecord, FigureLineFlag) == 5760);
static_assert(offsetof(TProjectRecord, UndoFigureLineFlag) == 6240);
static_assert(offsetof(TProjectRecord, FigureCurveFlag) == 6720);
static_assert(offsetof(TProjectRecord, UndoFigureCurveFlag) == 7200);
static_assert(offsetof(TProjectRecord, SavedTraceAux1) == 7680);
static_assert(offsetof(TProjectRecord, FigureAux1) == 8160);
static_assert(offsetof(TProjectRecord, SavedTraceAux2) == 8640);
static_assert(offsetof(TProjectRecord, FigureAux2) == 9120);
static_assert(offsetof(TProjectRecord, CutPlanCurveEndX) == 9600);
static_assert(offsetof(TProjectRecord, FigureCurveEndX) == 28800);
static_assert(offsetof(TProjectRecord, CutPlanCurveEndY) == 29280);
static_assert(offsetof(TProjectRecord, FigureCurveEndY) == 48480);
static_assert(offsetof(TProjectRecord, Reserved48960) == 48960);
static_assert(offsetof(TProjectRecord, CutPlanCurveStartX) == 50480);
static_assert(offsetof(TProjectRecord, FigureCurveStartX) == 69680);
static_assert(offsetof(TProjectRecord, CutPlanCurveStartY) == 70160);
static_assert(offsetof(TProjectRecord, FigureCurveStartY) == 89360);
static_assert(offsetof(TProjectRecord, SavedTraceSpareValue) == 89840);
static_assert(offsetof(TProjectRecord, FigureSpareValue) == 90320);
static_assert(offsetof(TProjectRecord, FigureLineLength) == 90800);
static_assert(offsetof(TProjectRecord, FigureLineAngle) == 91280);
static_assert(offsetof(TProjectRecord, MarginWidths) == 91760);
static_assert(offsetof(TProjectRecord, MarginActive) == 92240);
static_assert(offsetof(TProjectRecord, UndoTop) == 92244);
static_assert(offsetof(TProjectRecord, FigureTop) == 92248);
static_assert(offsetof(TProjectRecord, RedoTop) == 92252);
static_assert(offsetof(TProjectRecord, BaseSize) == 92256);
static_assert(offsetof(TProjectRecord, FrontViewFigure) == 92260);
static_assert(offsetof(TProjectRecord, Reserved99460) == 99460);
static_assert(offsetof(TProjectRecord, FrontViewCount) == 105220);
static_assert(offsetof(TProjectRecord, BackViewFigure) == 105224);
static_assert(offsetof(TProjectRecord, Reserved112424) == 112424);
static_assert(offsetof(TProjectRecord, BackViewCount) == 113864);
static_assert(offsetof(TProjectRecord, ProfileViewFigure) == 113868);
static_assert(offsetof(TProjectRecord, Reserved121068) == 121068);
static_assert(offsetof(TProjectRecord, ProfileViewCount) == 122508);
static_assert(offsetof(TProjectRecord, GarmentType) == 122512);
static_assert(offsetof(TProjectRecord, CutPlanGeometry) == 122516);
static_assert(offsetof(TProjectRecord, Reserved218516) == 218516);
static_assert(offsetof(TProjectRecord, PlanLineCount) == 375316);
static_assert(offsetof(TProjectRecord, SizeSlotLinkTables) == 375476);
static_assert(offsetof(TProjectRecord, CutPlanLineLength) == 1239476);
static_assert(offsetof(TProjectRecord, Reserved1258676) == 1258676);
static_assert(offsetof(TProjectRecord, CutPlanLineAngle) == 1277876);
static_assert(offsetof(TProjectRecord, CutPlanPointCount) == 1297076);
static_assert(offsetof(TProjectRecord, PlanLineNames) == 1297080);
static_assert(offsetof(TProjectRecord, ArchiveMeasureNames) == 1489080);
static_assert(offsetof(TProjectRecord, BaseSizeValues) == 1493880);
static_assert(offsetof(TProjectRecord, ProjectMeasureTablePath) == 1498680);
static_assert(offsetof(TProjectRecord, Reserved1498940) == 1498940);
static_assert(offsetof(TProjectRecord, SizeLinkCorrections) == 1524140);
static_assert(offsetof(TProjectRecord, MarginLinkCorrections) == 1956140);
static_assert(offsetof(TProjectRecord, KeyPointShifts) == 2388140);
static_assert(offsetof(TProjectRecord, BustKeyPoints) == 2389100);
static_assert(offsetof(TProjectRecord, Reserved2390060) == 2390060);
static_assert(offsetof(TProjectRecord, SizeSlotDifferences) == 2391980);
static_assert(offsetof(TProjectRecord, SizeSlotNames) == 2679980);
static_assert(offsetof(TProjectRecord, LineHFlags) == 2697980);
static_assert(offsetof(TProjectRecord, LineVFlags) == 2698460);
static_assert(offsetof(TProjectRecord, Reserved2698940) == 2698940);
static_assert(offsetof(TProjectRecord, BaseMeasures) == 2698944);
static_assert(offsetof(TProjectRecord, PreMouldTrace) == 2699064);
static_assert(offsetof(TProjectRecord, MouldedVersionKept) == 2718264);
static_assert(offsetof(TProjectRecord, MouldedVersionAux) == 2718268);
static_assert(offsetof(TProjectRecord, TraceHistory) == 2718272);
static_assert(offsetof(TProjectRecord, TraceHistoryTop) == 7614272);
static_assert(offsetof(TProjectRecord, MemoFigures) == 7616672);
static_assert(offsetof(TProjectRecord, MemoTop) == 11936672);
static_assert(offsetof(TProjectRecord, MemoCopyBuffer) == 11939072);
static_assert(offsetof(TProjectRecord, MemoCopyBufferTop) == 16259072);
static_assert(offsetof(TProjectRecord, AddedElementValues) == 16261472);
static_assert(offsetof(TProjectRecord, AddedElementCount) == 16380272);
static_assert(offsetof(TProjectRecord, AddedElementOwner) == 16380276);
static_assert(offsetof(TProjectRecord, SkirtHeightDefaulted) == 16394676);
// Checks the total of six 72000-byte tables, not their order: exchanging CornerDx and CornerDy
// would still pass.
static_assert(sizeof(TProjectRecord::TLinkCorrections) == 432000);
// 29 floats and one integer, 30 * 4 bytes.
static_assert(sizeof(TProjectRecord::TBaseMeasures) == 120);

// The one process-wide record: the buffer of every project read and write.
// Zero at start (static storage, never on the stack).
alignas(64) inline TProjectRecord ProjectRecord{};

}  // namespace talven
