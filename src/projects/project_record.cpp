/*
 * Moves a whole project between the live globals and one fixed-layout record, ProjectRecord, and
 * between that record and disk. Packing reads the form edits through ProjectRecordControls, copies
 * the globals into the record and clears the reserved areas, and WriteProject then writes the
 * result to two files. Reading goes the other way: the file fills ProjectRecord, and the restore
 * helpers copy it out, bounding counts and sanitising float arrays. UnpackProject restores the
 * full project, while the thumbnail and cutting-plan loaders restore only part of it. Since
 * packing and reading share the one record, each replaces what the other left there.
 */
#include "projects/project_record.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <type_traits>

#include <QFileInfo>

#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_history_state.h"
#include "canvas/trace_state.h"
#include "editing/retouch_memos_state.h"
#include "editing/figure_snapshots_state.h"
#include "elements/elements_state.h"
#include "measures/measures_state.h"
#include "outlines/outlines_service.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/pages.h"
#include "projects/project_files.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {

// ---- Controls ----------------------------------------------------------------

PlainProjectControls::PlainProjectControls() {
  // The edits start as "0" because StoreBaseMeasureEdits rejects an empty text, so packing with
  // these plain controls would otherwise fail before anyone had set a value.
  for (int slot : kBaseMeasureEditSlots) baseMeasureTexts[slot] = QStringLiteral("0");
}

// A slot outside the table gives an empty text, which StoreBaseMeasureEdits then reports as not a
// number.
QString PlainProjectControls::baseMeasureText(int slot) const {
  return slot >= 0 && slot < int(baseMeasureTexts.size()) ? baseMeasureTexts[slot] : QString();
}

// A slot outside the table is ignored, so nothing is written past the end.
void PlainProjectControls::setBaseMeasureText(int slot, const QString& text) {
  if (slot >= 0 && slot < int(baseMeasureTexts.size())) baseMeasureTexts[slot] = text;
}

namespace {

// Built on first use and kept until the program ends, so texts set through it are still there at
// the next pack.
PlainProjectControls& plainControls() {
  static PlainProjectControls controls;
  return controls;
}
// Not owned here: whoever installs an object keeps it alive until another one, or null, is
// installed. Null selects the plain controls.
ProjectRecordControls* installedControls = nullptr;

// ---- Copy helpers --------------------------------------------------------------

// Largest magnitude a stored float may have once read back: far beyond any
// drawing (the surface is about 15,000 pixels), small enough that every
// conversion to screen pixels stays in range.
constexpr float kFloatLimit = 1.0e7f;

// NaN and both infinities become 0 rather than the limit; they must be caught first because clamp
// would hand a NaN back unchanged. Finite values keep their sign: -2.5e8 becomes -1.0e7.
float saneFloat(float v) {
  if (!std::isfinite(v)) return 0.0f;
  return std::clamp(v, -kFloatLimit, kFloatLimit);
}

// Array copies of equal shape. Reading sanitises floats (a file is outside
// input); packing copies them as they are. The large ones skip the pages
// that never held anything (plat::copyBytes).
template <class T, std::size_t N>
void packArray(T (&dst)[N], const T (&src)[N]) {
  // The copy moves raw bytes, so the element type must allow that. T and N are shared by both
  // parameters, so resizing only one side stops the build instead of shifting data in the file.
  static_assert(std::is_trivially_copyable_v<T>);
  plat::copyBytes(dst, src, sizeof(dst));
}

// The same rule as saneFloat, on the bit patterns, a block at a time: the
// record holds some four million floats. The block copies check both ranges
// (under the address sanitizer once per block); the pass over the local block
// runs uninstrumented so it stays a vector loop in the fuzzing build too.
#if defined(__clang__)
#define TALVEN_PLAIN_LOOP __attribute__((no_sanitize("address", "undefined", "coverage")))
#else
#define TALVEN_PLAIN_LOOP
#endif

// With the sign bit cleared, the bit patterns of floats sort in the same order as their
// magnitudes, so plain integer comparisons are enough and no float operation ever touches a NaN.
TALVEN_PLAIN_LOOP void clampFloatBits(std::uint32_t* bits, std::size_t count) {
  constexpr std::uint32_t kLimitBits = std::bit_cast<std::uint32_t>(kFloatLimit);
  constexpr std::uint32_t kInfinityBits = 0x7F800000u;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t b = bits[i];
    const std::uint32_t magnitude = b & 0x7FFFFFFFu;
    // The sign bit is put back on the limit, so -2.0e7 becomes -1.0e7 and not +1.0e7. Values
    // within the limit pass with every bit unchanged.
    const std::uint32_t clamped = magnitude > kLimitBits ? (b & 0x80000000u) | kLimitBits : b;
    // NaN patterns lie above the pattern of infinity, so this one test catches both. Negative
    // infinity, 0xFF800000, has magnitude 0x7F800000 and becomes 0. The test has to override
    // `clamped`, which would otherwise turn these values into the limit.
    bits[i] = magnitude >= kInfinityBits ? 0u : clamped;
  }
}

#undef TALVEN_PLAIN_LOOP

// Copies `bytes` (whole floats) through the rule above.
void restoreFloatBytes(void* dst, const void* src, std::size_t bytes) {
  static_assert(sizeof(float) == sizeof(std::uint32_t));
  auto* out = static_cast<char*>(dst);
  const auto* in = static_cast<const char*>(src);
  // Rounds down to whole floats: a remainder of one to three bytes would be left uncopied, so
  // callers pass multiples of four.
  const std::size_t count = bytes / sizeof(float);
  // Works through a 4096-byte buffer, so 2500 floats go in passes of 1024, 1024 and 452. Using
  // memcpy in and out avoids viewing float storage through an integer pointer, which the aliasing
  // rules forbid.
  std::uint32_t block[1024];
  for (std::size_t done = 0; done < count;) {
    const std::size_t n = std::min(count - done, std::size(block));
    std::memcpy(block, in + done * sizeof(float), n * sizeof(float));
    clampFloatBits(block, n);
    std::memcpy(out + done * sizeof(float), block, n * sizeof(float));
    done += n;
  }
}

// `count` is in floats, not bytes. The sanitising copy is handed to copyBytes, so float arrays
// take the same route as the plain copies.
void restoreFloats(float* dst, const float* src, std::size_t count) {
  plat::copyBytes(dst, src, count * sizeof(float), restoreFloatBytes);
}

// T may itself be an array, as in a table of rows, so the innermost element type decides the
// route. A float[3][5] arrives with T = float[5] and is restored as 15 floats.
template <class T, std::size_t N>
void restoreArray(T (&dst)[N], const T (&src)[N]) {
  using Elem = std::remove_all_extents_t<T>;
  if constexpr (std::is_same_v<Elem, float>) {
    restoreFloats(reinterpret_cast<float*>(dst), reinterpret_cast<const float*>(src),
                  sizeof(dst) / sizeof(float));
  } else {
    // Integers and flags are copied unchecked. Tables holding counts therefore need clampCounts
    // straight afterwards, before anything uses them as a loop bound.
    plat::copyBytes(dst, src, sizeof(dst));
  }
}

// A text cell copied up to its terminator, never past the smaller width;
// the target is always terminated and the rest of it zero.
void copyText(char* dst, std::size_t dstSize, const char* src, std::size_t srcSize) {
  // One byte of the target is reserved for the terminator, and the source needs none of its own: a
  // full 30-character cell fits whole into a 40-byte one, while a 10-byte target takes at most 9
  // characters.
  const std::size_t limit = std::min(dstSize - 1, srcSize);
  std::size_t n = 0;
  while (n < limit && src[n] != '\0') ++n;
  std::memcpy(dst, src, n);
  // Clearing the tail also removes the end of a longer text that stood there before, so no old
  // characters reach the file.
  std::memset(dst + n, 0, dstSize - n);
}

// Takes both widths from the array types, so the record cell and the live cell may differ in width
// without the caller passing sizes.
template <std::size_t D, std::size_t S>
void copyText(char (&dst)[D], const char (&src)[S]) {
  copyText(dst, D, src, S);
}

// Every cell of two text tables of the same number of cells.
template <std::size_t Cells, std::size_t D, std::size_t S>
void copyTexts(char (*dst)[D], const char (*src)[S]) {
  // Treats the tables as one flat run of cells. Callers pass the first cell of a multi-dimensional
  // table, so Cells must be the product of all its outer dimensions.
  for (std::size_t i = 0; i < Cells; ++i) copyText(dst[i], src[i]);
}

constexpr int kPlanLineNameCells = PlanViews * PlansPerView * PlanLines;
constexpr int kSizeSlotNameCells = PlanViews * PlansPerView * SizeSlots;
constexpr int kBaseSizeRows = 30;  // rows of BaseSizeValues kept in the record

// The capacity itself is allowed, since a full table is valid; a negative count becomes 0.
int clampCount(int v, int capacity) { return std::clamp(v, 0, capacity); }

template <std::size_t R, std::size_t C>
void clampCounts(std::int32_t (&counts)[R][C], int capacity) {
  for (auto& row : counts)
    for (auto& c : row) c = clampCount(c, capacity);
}

// PreMouldTrace rows that the record holds (the others are reserved).
constexpr bool preMouldRowWritten(int row) {
  // Packing and restoring both ask this function, so a skipped row is written as zeros and its
  // live contents survive a restore. Changing the list changes what the file holds.
  return !(row == 1 || row == 3 || row == 5 || row == 7 || row == 8 || row == 10);
}

// ---- Packing -------------------------------------------------------------------

}  // namespace

// Parses into a copy and assigns BaseMeasures only at the end, so a bad text in any edit leaves
// the live measures as they were. `error` may be null when the caller wants no message.
bool StoreBaseMeasureEdits(QString* error) {
  ProjectRecordControls& controls = projectRecordControls();
  TBaseMeasures measures = BaseMeasures;
  for (int slot : kBaseMeasureEditSlots) {
    // An empty edit is no number either.
    const QString text = controls.baseMeasureText(slot);
    const std::optional<double> value = plat::strToFloat(text);
    if (!value) {
      if (error) *error = plat::notANumberText(text, LanguageIndex);
      return false;
    }
    measures.Slot[slot] = static_cast<float>(*value);
  }
  measures.EaseIndex = controls.trousersEaseIndex();
  BaseMeasures = measures;
  return true;
}

namespace {

// BaseMeasures from the base-block edits; false when an edit is not a number.
bool packBaseMeasures(TProjectRecord& r, QString* error) {
  // Parsing comes first, so a bad edit returns before any field of the record has changed.
  if (!StoreBaseMeasureEdits(error)) return false;
  const TBaseMeasures& measures = BaseMeasures;
  // The record may still hold a project read earlier; clearing the block keeps its values out of
  // slots that have no edit.
  std::memset(&r.BaseMeasures, 0, sizeof r.BaseMeasures);
  for (int slot : kBaseMeasureEditSlots) r.BaseMeasures.Slot[slot] = measures.Slot[slot];
  // The neck heights live in globals of their own, not in BaseMeasures, and restoreBaseMeasures
  // returns them to the same place.
  r.BaseMeasures.Slot[bmFrontNeckHeight] = FrontNeckHeight;
  r.BaseMeasures.Slot[bmBackNeckHeight] = BackNeckHeight;
  r.BaseMeasures.TrousersEase = measures.EaseIndex;
  return true;
}

// Covers the live figure, its undo set, part of the saved trace, the margins and the three tops. A
// new array added here also needs its line in restoreFromRead, or it is saved but not loaded.
void packFigure(TProjectRecord& r) {
  packArray(r.FigureX, FigureX);
  packArray(r.FigureY, FigureY);
  packArray(r.FigureAux1, FigureAux1);
  packArray(r.FigureAux2, FigureAux2);
  packArray(r.FigureAux3, FigureAux3);
  packArray(r.FigureAux4, FigureAux4);
  packArray(r.FigureCurveControlX, FigureCurveControlX);
  packArray(r.FigureCurveControlY, FigureCurveControlY);
  packArray(r.FigureLineFlag, FigureLineFlag);
  packArray(r.FigureCurveFlag, FigureCurveFlag);
  packArray(r.FigureCurveEndX, FigureCurveEndX);
  packArray(r.FigureCurveEndY, FigureCurveEndY);
  packArray(r.FigureCurveStartX, FigureCurveStartX);
  packArray(r.FigureCurveStartY, FigureCurveStartY);
  packArray(r.FigureSpareValue, FigureSpareValue);
  packArray(r.FigureLineLength, FigureLineLength);
  packArray(r.FigureLineAngle, FigureLineAngle);

  packArray(r.UndoFigureX, UndoFigureX);
  packArray(r.UndoFigureY, UndoFigureY);
  packArray(r.UndoFigureAux3, UndoFigureAux3);
  packArray(r.UndoFigureAux4, UndoFigureAux4);
  packArray(r.UndoFigureControlX, UndoFigureControlX);
  packArray(r.UndoFigureControlY, UndoFigureControlY);
  packArray(r.UndoFigureLineFlag, UndoFigureLineFlag);
  packArray(r.UndoFigureCurveFlag, UndoFigureCurveFlag);

  packArray(r.SavedTraceAux1, SavedTrace.Arrays.Aux1);
  packArray(r.SavedTraceAux2, SavedTrace.Arrays.Aux2);
  packArray(r.SavedTraceSpareValue, SavedTrace.Arrays.SpareValue);
  // The size of the record field governs this copy; the assertion ties it to the entry count that
  // restoreFromRead uses for the same field.
  static_assert(sizeof r.MarginWidths == ProjectMarginEntries * sizeof(float));
  std::memcpy(r.MarginWidths, MarginWidths, sizeof r.MarginWidths);

  r.MarginActive = MarginActive;
  r.UndoTop = UndoTop;
  r.FigureTop = FigureTop;
  r.RedoTop = RedoTop;
  r.BaseSize = BaseSize;
}

void packViews(TProjectRecord& r) {
  // Each view is copied as one block covering everything in TViewFigure ahead of LineNames. The
  // assertion notices a change of size but not two members of equal size trading places, which
  // would silently change the meaning of stored files.
  static_assert(sizeof(TProjectRecord::ViewArrays) == offsetof(TViewFigure, LineNames));
  plat::copyBytes(r.FrontViewFigure, &ViewFigures[FrontViewIndex].Current, sizeof r.FrontViewFigure);
  plat::copyBytes(r.BackViewFigure, &ViewFigures[BackViewIndex].Current, sizeof r.BackViewFigure);
  plat::copyBytes(r.ProfileViewFigure, &ViewFigures[ProfileViewIndex].Current, sizeof r.ProfileViewFigure);
  r.FrontViewCount = ViewFigures[FrontViewIndex].Current.Count;
  r.BackViewCount = ViewFigures[BackViewIndex].Current.Count;
  r.ProfileViewCount = ViewFigures[ProfileViewIndex].Current.Count;
}

void packCutPlans(TProjectRecord& r) {
  packArray(r.CutPlanCurveEndX, CutPlanCurveEndX);
  packArray(r.CutPlanCurveEndY, CutPlanCurveEndY);
  packArray(r.CutPlanCurveStartX, CutPlanCurveStartX);
  packArray(r.CutPlanCurveStartY, CutPlanCurveStartY);
  packArray(r.CutPlanGeometry.CutPlanX, CutPlanX);
  packArray(r.CutPlanGeometry.CutPlanY, CutPlanY);
  packArray(r.CutPlanGeometry.CutPlanControlX, CutPlanControlX);
  packArray(r.CutPlanGeometry.CutPlanControlY, CutPlanControlY);
  packArray(r.CutPlanGeometry.CutPlanLineKind, CutPlanLineKind);
  packArray(r.CutPlanLineLength, CutPlanLineLength);
  packArray(r.CutPlanLineAngle, CutPlanLineAngle);
  packArray(r.PlanLineCount, PlanLineCount);
  r.CutPlanPointCount = CutPlanPointCount;
  // Starts from the first innermost cell, so every view, plan and line is covered in one flat
  // pass.
  copyTexts<kPlanLineNameCells>(&r.PlanLineNames[0][0][0], &PlanLineNames[0][0][0]);

  packArray(r.SizeSlotLinkTables.SizeSlotLinkFlags, SizeSlotLinkFlags);
  packArray(r.SizeSlotLinkTables.SizeSlotInvertPnNextFlags, SizeSlotInvertPnNextFlags);
  packArray(r.SizeSlotLinkTables.SizeSlotInvertPnFlags, SizeSlotInvertPnFlags);
  packArray(r.SizeSlotDifferences, SizeSlotDifferences);
  copyTexts<kSizeSlotNameCells>(&r.SizeSlotNames[0][0][0], &SizeSlotNames[0][0][0]);
  // The record has its own copy of this type, and the raw copy relies on both having the same
  // layout; the assertion can check only the size.
  static_assert(sizeof(TProjectRecord::TLinkCorrections) == sizeof(TLinkCorrections));
  plat::copyBytes(&r.SizeLinkCorrections, &SizeLinkCorrections, sizeof r.SizeLinkCorrections);
  plat::copyBytes(&r.MarginLinkCorrections, &MarginLinkCorrections, sizeof r.MarginLinkCorrections);
  packArray(r.LineHFlags, LineHFlags);
  packArray(r.LineVFlags, LineVFlags);
}

void packMeasures(TProjectRecord& r) {
  // All 120 rows of the archived measure names; the first 30 base-size
  // values, each 30-character text in its 40-character row.
  copyTexts<120>(r.ArchiveMeasureNames, ArchiveMeasureNames);
  // copyText clears the rest of each row it writes; this clears anything the field holds beyond
  // those rows.
  std::memset(r.BaseSizeValues, 0, sizeof r.BaseSizeValues);
  copyTexts<kBaseSizeRows>(r.BaseSizeValues, BaseSizeValues);
  if (MeasureTableAttached == 1) copyText(r.ProjectMeasureTablePath, ProjectMeasureTablePath);
}

void packBustAndHistory(TProjectRecord& r) {
  static_assert(sizeof(TProjectRecord::TKeyPoints) == sizeof(TKeyPoints));
  std::memcpy(&r.KeyPointShifts, &KeyPointShifts, sizeof r.KeyPointShifts);
  std::memcpy(&r.BustKeyPoints, &BustKeyPoints, sizeof r.BustKeyPoints);
  for (int row = 0; row < 40; ++row) {
    if (preMouldRowWritten(row))
      std::memcpy(r.PreMouldTrace[row], PreMouldTrace[row], sizeof r.PreMouldTrace[row]);
    else
      std::memset(r.PreMouldTrace[row], 0, sizeof r.PreMouldTrace[row]);
  }
  r.MouldedVersionKept = MouldedVersionKept;
  r.MouldedVersionAux = MouldedVersionAux;

  static_assert(sizeof(r.TraceHistory) == sizeof(TraceHistory));
  plat::copyBytes(r.TraceHistory, &TraceHistory, sizeof r.TraceHistory);
  packArray(r.TraceHistoryTop, TraceHistoryTop);
  static_assert(sizeof(r.MemoFigures) == sizeof(MemoFigures));
  packArray(r.MemoFigures, MemoFigures);
  packArray(r.MemoTop, MemoTop);
  packArray(r.MemoCopyBuffer, MemoCopyBuffer);
  packArray(r.MemoCopyBufferTop, MemoCopyBufferTop);

  // The value block is everything in TAddedElements before EntryOwner, and the owners go into a
  // field of their own. Moving EntryOwner or inserting members ahead of it breaks this split.
  static_assert(sizeof(r.AddedElementValues) == offsetof(TAddedElements, EntryOwner));
  plat::copyBytes(r.AddedElementValues, &AddedElements, sizeof r.AddedElementValues);
  r.AddedElementCount = AddedElementCount;
  packArray(r.AddedElementOwner, AddedElements.EntryOwner);
  r.SkirtHeightDefaulted = SkirtHeightDefaulted;
}

// ProjectRecord is also the buffer files are read into, so without this the reserved bytes of the
// last file read would be written into the next one saved.
void zeroReserved(TProjectRecord& r) {
  plat::zeroBytes(r.Reserved48960, sizeof r.Reserved48960);
  plat::zeroBytes(r.Reserved99460, sizeof r.Reserved99460);
  plat::zeroBytes(r.Reserved112424, sizeof r.Reserved112424);
  plat::zeroBytes(r.Reserved121068, sizeof r.Reserved121068);
  plat::zeroBytes(r.Reserved218516, sizeof r.Reserved218516);
  plat::zeroBytes(r.Reserved1258676, sizeof r.Reserved1258676);
  plat::zeroBytes(r.Reserved1498940, sizeof r.Reserved1498940);
  plat::zeroBytes(r.Reserved2390060, sizeof r.Reserved2390060);
  plat::zeroBytes(r.Reserved2698940, sizeof r.Reserved2698940);
}

// ---- Restoring ---------------------------------------------------------------

// Entries whose X is positive, the count that stands in for a zero FigureTop.
int countPositiveX() {
  // Looks at the whole live array, not just a leading run: X values 12, 0, 7 give 2. FigureX must
  // already be restored, so that a stored NaN has become 0 and is not counted.
  int n = 0;
  for (float x : FigureX)
    if (x > 0.0f) ++n;
  return n;
}

void restoreTops(const TProjectRecord& r, int positiveX) {
  UndoTop = clampCount(r.UndoTop, FigureCapacity);
  FigureTop = clampCount(r.FigureTop, FigureCapacity);
  RedoTop = clampCount(r.RedoTop, FigureCapacity);
  // With a stored FigureTop of 0 and 40 positive X values, all three tops become 40. The test
  // follows the clamp, so a negative stored top takes this path too. Passing 0 for positiveX turns
  // the fallback off.
  if (FigureTop == 0 && positiveX > 0) UndoTop = FigureTop = RedoTop = positiveX;
}

void restoreCutPlanGeometry(const TProjectRecord& r) {
  restoreArray(CutPlanX, r.CutPlanGeometry.CutPlanX);
  restoreArray(CutPlanY, r.CutPlanGeometry.CutPlanY);
  restoreArray(CutPlanControlX, r.CutPlanGeometry.CutPlanControlX);
  restoreArray(CutPlanControlY, r.CutPlanGeometry.CutPlanControlY);
  restoreArray(CutPlanLineKind, r.CutPlanGeometry.CutPlanLineKind);
  restoreArray(CutPlanLineAngle, r.CutPlanLineAngle);
  restoreArray(CutPlanLineLength, r.CutPlanLineLength);
  restoreArray(CutPlanCurveEndX, r.CutPlanCurveEndX);
  restoreArray(CutPlanCurveEndY, r.CutPlanCurveEndY);
  restoreArray(CutPlanCurveStartX, r.CutPlanCurveStartX);
  restoreArray(CutPlanCurveStartY, r.CutPlanCurveStartY);
}

void restorePlanCounts(const TProjectRecord& r) {
  restoreArray(PlanLineCount, r.PlanLineCount);
  // Bounds each count to the PlanLines entries a plan can hold, so damaged input cannot send later
  // loops past the plan arrays.
  clampCounts(PlanLineCount, PlanLines);
}

void restoreSizeTables(const TProjectRecord& r, bool withLinkTables) {
  // When the caller leaves these tables out, the live flags stay as they are.
  if (withLinkTables) {
    restoreArray(SizeSlotLinkFlags, r.SizeSlotLinkTables.SizeSlotLinkFlags);
    restoreArray(SizeSlotInvertPnNextFlags, r.SizeSlotLinkTables.SizeSlotInvertPnNextFlags);
    restoreArray(SizeSlotInvertPnFlags, r.SizeSlotLinkTables.SizeSlotInvertPnFlags);
  }
  restoreArray(SizeSlotDifferences, r.SizeSlotDifferences);
  copyTexts<kSizeSlotNameCells>(&SizeSlotNames[0][0][0], &r.SizeSlotNames[0][0][0]);
  plat::copyBytes(&SizeLinkCorrections, &r.SizeLinkCorrections, sizeof SizeLinkCorrections);
  plat::copyBytes(&MarginLinkCorrections, &r.MarginLinkCorrections, sizeof MarginLinkCorrections);
}

void restoreKeyPoints(const TProjectRecord& r) {
  // Copies 2 * FigureCapacity floats starting at X, so the live struct and its record counterpart
  // must both keep that many floats in one unbroken run.
  restoreFloats(BustKeyPoints.X, r.BustKeyPoints.X, 2 * FigureCapacity);
  restoreFloats(KeyPointShifts.X, r.KeyPointShifts.X, 2 * FigureCapacity);
}

void restoreMeasureNames(const TProjectRecord& r) {
  copyTexts<120>(ArchiveMeasureNames, r.ArchiveMeasureNames);
  copyTexts<kBaseSizeRows>(BaseSizeValues, r.BaseSizeValues);
}

// The measurement table of the project, unless the file read is a version
// or archive file (its name holds "dec"): kept as a plain file name, the
// only form in which it is ever used (inside Historique).
void restoreMeasureTablePath(const TProjectRecord& r) {
  // On this early return, the table path already in ProjectMeasureTablePath is left untouched.
  if (ProjectFileName.contains(QLatin1String("dec"))) return;
  const QString name = MeasureTableFileName(plat::getField(r.ProjectMeasureTablePath));
  plat::putField(ProjectMeasureTablePath, name);
}

// The base-block edits and the neck heights from BaseMeasures.
void restoreBaseMeasures(const TProjectRecord& r) {
  ProjectRecordControls& controls = projectRecordControls();
  for (int slot : kBaseMeasureEditSlots) {
    // The measure and its edit text are set from the same sanitised number. Both matter, because
    // the next pack reads the edits and overwrites BaseMeasures from them.
    const float v = saneFloat(r.BaseMeasures.Slot[slot]);
    BaseMeasures.Slot[slot] = v;
    controls.setBaseMeasureText(slot, plat::floatToStr(v));
  }
  FrontNeckHeight = saneFloat(r.BaseMeasures.Slot[bmFrontNeckHeight]);
  BackNeckHeight = saneFloat(r.BaseMeasures.Slot[bmBackNeckHeight]);
  // The neckline edit takes five characters: the shortest text that reads
  // back as the stored height.
  controls.setFrontNeckHeightText(plat::singleToStr(FrontNeckHeight));
  // Bounded before it reaches the control: a stored 25 becomes 10 and a stored -7 becomes -1.
  const int ease = std::clamp<int>(r.BaseMeasures.TrousersEase, -1, 10);
  BaseMeasures.EaseIndex = ease;
  controls.setTrousersEaseIndex(ease);
}

// A file shorter than the record still counts as read here. ReadCuttingPlansFromArchive does not
// use this test and accepts only a complete one.
bool readStatusUsable(plat::ReadStatus status) {
  return status == plat::ReadStatus::Ok || status == plat::ReadStatus::Short;
}

// Fills the shared ProjectRecord, so anything packed but not yet written is lost.
plat::ReadStatus readRecordFile() {
  return plat::readRecord(ProjectFileName, ProjectRecord);
}

// Steps 2 to 6 of reading: the figure, the undo set, the plan geometry and
// the counts. Returns the number of entries with a positive X.
int restoreFromRead(const TProjectRecord& r) {
  restoreArray(FigureX, r.FigureX);
  restoreArray(UndoFigureX, r.UndoFigureX);
  restoreArray(FigureY, r.FigureY);
  restoreArray(UndoFigureY, r.UndoFigureY);
  restoreArray(FigureAux1, r.FigureAux1);
  restoreArray(FigureAux2, r.FigureAux2);
  restoreArray(FigureAux3, r.FigureAux3);
  restoreArray(FigureAux4, r.FigureAux4);
  restoreArray(UndoFigureAux3, r.UndoFigureAux3);
  restoreArray(UndoFigureAux4, r.UndoFigureAux4);
  restoreArray(UndoFigureControlX, r.UndoFigureControlX);
  restoreArray(FigureCurveControlX, r.FigureCurveControlX);
  restoreArray(UndoFigureControlY, r.UndoFigureControlY);
  restoreArray(FigureCurveControlY, r.FigureCurveControlY);
  restoreArray(FigureLineFlag, r.FigureLineFlag);
  restoreArray(UndoFigureLineFlag, r.UndoFigureLineFlag);
  restoreArray(FigureCurveFlag, r.FigureCurveFlag);
  restoreArray(UndoFigureCurveFlag, r.UndoFigureCurveFlag);
  restoreArray(FigureCurveEndX, r.FigureCurveEndX);
  restoreArray(FigureCurveEndY, r.FigureCurveEndY);
  restoreArray(FigureCurveStartX, r.FigureCurveStartX);
  restoreArray(FigureCurveStartY, r.FigureCurveStartY);
  restoreArray(FigureSpareValue, r.FigureSpareValue);
  restoreArray(FigureLineLength, r.FigureLineLength);
  restoreArray(FigureLineAngle, r.FigureLineAngle);
  restoreArray(SavedTrace.Arrays.Aux1, r.SavedTraceAux1);
  restoreArray(SavedTrace.Arrays.Aux2, r.SavedTraceAux2);
  restoreArray(SavedTrace.Arrays.SpareValue, r.SavedTraceSpareValue);
  restoreFloats(MarginWidths, r.MarginWidths, ProjectMarginEntries);
  restoreFloats(KeyPointShifts.X, r.KeyPointShifts.X, 2 * FigureCapacity);
  // Has to come after FigureX is restored, and before restoreTops, which needs the result.
  const int positiveX = countPositiveX();

  restoreCutPlanGeometry(r);
  restoreMeasureTablePath(r);

  MarginActive = r.MarginActive;
  // Bounded by PlanLines, the same limit as the counts of the single plans.
  CutPlanPointCount = clampCount(r.CutPlanPointCount, PlanLines);
  restoreTops(r, positiveX);
  ClearTraceInteraction();
  return positiveX;
}

void restoreViews(const TProjectRecord& r) {
  const float(*blocks[3])[FigureCapacity] = {r.FrontViewFigure, r.BackViewFigure, r.ProfileViewFigure};
  const int views[3] = {FrontViewIndex, BackViewIndex, ProfileViewIndex};
  // Starting at X, 15 arrays of FigureCapacity floats are restored in one run, which depends on
  // the block layout asserted in packViews. The entry counts are not part of it.
  for (int i = 0; i < 3; ++i)
    restoreFloats(ViewFigures[views[i]].Current.X, &blocks[i][0][0], 15 * FigureCapacity);
}

// Separate from restoreViews because UnpackProject also runs this step during a cutting-plan
// recall, when the view arrays are not reloaded.
void restoreViewCounts(const TProjectRecord& r) {
  ViewFigures[FrontViewIndex].Current.Count = clampCount(r.FrontViewCount, FigureCapacity);
  ViewFigures[BackViewIndex].Current.Count = clampCount(r.BackViewCount, FigureCapacity);
  ViewFigures[ProfileViewIndex].Current.Count = clampCount(r.ProfileViewCount, FigureCapacity);
}

void restoreHistoryAndMemos(const TProjectRecord& r) {
  for (int row = 0; row < 40; ++row)
    if (preMouldRowWritten(row))
      std::memcpy(PreMouldTrace[row], r.PreMouldTrace[row], sizeof PreMouldTrace[row]);
  MouldedVersionKept = r.MouldedVersionKept;
  // The current mode follows the stored flag, so a project saved with a moulded version opens in
  // that mode.
  MouldedMode = MouldedVersionKept;
  MouldedVersionAux = r.MouldedVersionAux;

  restoreFloats(&TraceHistory.Member[0][0][0][0], &r.TraceHistory[0][0][0][0],
                sizeof TraceHistory / sizeof(float));
  restoreArray(TraceHistoryTop, r.TraceHistoryTop);
  // The figures were copied in full, so only the tops need bounding; each one is clamped directly
  // after its copy, here and for the memos below.
  clampCounts(TraceHistoryTop, FigureCapacity);
  restoreArray(MemoFigures, r.MemoFigures);
  restoreArray(MemoTop, r.MemoTop);
  clampCounts(MemoTop, FigureCapacity);
  restoreArray(MemoCopyBuffer, r.MemoCopyBuffer);
  restoreArray(MemoCopyBufferTop, r.MemoCopyBufferTop);
  clampCounts(MemoCopyBufferTop, FigureCapacity);

  // Fills AddedElements from its start up to EntryOwner, which is why the owners are restored by a
  // separate line.
  plat::copyBytes(&AddedElements, r.AddedElementValues, sizeof r.AddedElementValues);
  AddedElementCount = clampCount(r.AddedElementCount, AddedElementRows);
  restoreArray(AddedElements.EntryOwner, r.AddedElementOwner);
}

// A stored base size: one of 34, 36, ... 52.
int saneBaseSize(int size) {
  // Clamping comes before rounding down to even: 47 gives 46, 33 gives 34 and 60 gives 52. As both
  // limits are even, the rounding cannot leave the range.
  size = std::clamp(size, 34, 52);
  return size - (size % 2);
}

}  // namespace

ProjectRecordControls& projectRecordControls() {
  // Chosen anew on each call, so a newly installed object is used from the next call on.
  return installedControls ? *installedControls : plainControls();
}

// Passing null goes back to the plain controls, which still hold whatever was last set in them.
void setProjectRecordControls(ProjectRecordControls* controls) { installedControls = controls; }

// ---- Operations ------------------------------------------------------------------

bool PackProject(QString* error) {
  TProjectRecord& r = ProjectRecord;
  // The only step here that can fail. Running it first means a refused pack leaves the record as
  // it was.
  if (!packBaseMeasures(r, error)) return false;
  packFigure(r);
  packViews(r);
  r.GarmentType = projectRecordControls().garmentTypeIndex();
  packCutPlans(r);
  packMeasures(r);
  packBustAndHistory(r);
  zeroReserved(r);
  return true;
}

bool SaveProjectRecord(const QString& path, QString* error) {
  return plat::writeRecord(path, ProjectRecord, error);
}

// Both files are written from the same packed record. The second is attempted only after the first
// succeeds, so false can also mean that the project file itself was written and only its second
// copy failed. The message carries the error of the step that stopped.
bool WriteProject() {
  QString error;
  bool ok = PackProject(&error);
  if (ok) ok = SaveProjectRecord(ProjectFileName, &error);
  if (ok) ok = SaveProjectRecord(PreviousVersionName(ProjectFileName), &error);
  if (!ok) ReportProjectNotSaved(error);
  return ok;
}

void ReportProjectNotSaved(const QString& detail) {
  QString text = plat::localText({"Le projet n'a pas été enregistré.", "The project was not saved.",
                                  "Il progetto non è stato salvato.",
                                  "Das Projekt wurde nicht gespeichert.",
                                  "El proyecto no se ha guardado."},
                                 LanguageIndex);
  // The detail goes on a line of its own; an empty one adds no blank line.
  if (!detail.isEmpty()) text += QLatin1Char('\n') + detail;
  plat::inform(plat::localText({"Message de Talven", "Message from Talven"}, LanguageIndex), text,
               plat::Icon::Warning);
}

// With an unusable status the live project is left untouched; the caller gets the status and
// decides what to do.
plat::ReadStatus ReadProjectFile() {
  const plat::ReadStatus status = readRecordFile();
  if (readStatusUsable(status)) restoreFromRead(ProjectRecord);
  return status;
}

// With CutPlanRecallActive at 1 no file is read: the project is rebuilt from what ProjectRecord
// already holds, and the figure arrays, views and key points stay live. Otherwise the file is read
// first, and an unusable one returns false before anything is restored.
bool UnpackProject() {
  const TProjectRecord& r = ProjectRecord;
  int positiveX = 0;
  if (CutPlanRecallActive != 1) {
    if (!readStatusUsable(ReadProjectFile())) return false;
    restoreViews(r);
    restoreKeyPoints(r);
    restoreArray(LineHFlags, r.LineHFlags);
    restoreArray(LineVFlags, r.LineVFlags);
    // ReadProjectFile returns only a status, so the entries are counted again for restoreTops
    // further down. In a recall the value stays 0, and a zero FigureTop is then kept.
    positiveX = countPositiveX();
  }

  // ReadProjectFile has already done this after a file read; the repeat serves the recall path,
  // which skipped it.
  restoreCutPlanGeometry(r);
  copyTexts<kPlanLineNameCells>(&PlanLineNames[0][0][0], &r.PlanLineNames[0][0][0]);
  restorePlanCounts(r);
  restoreSizeTables(r, true);

  restoreViewCounts(r);
  const int garmentType = r.GarmentType;
  // An index outside -1 to 11 becomes -1 instead of the nearest valid one: a stored 15 must not
  // turn into garment type 11.
  projectRecordControls().setGarmentTypeIndex(garmentType >= -1 && garmentType <= 11 ? garmentType : -1);
  SkirtHeightDefaulted = r.SkirtHeightDefaulted;
  restoreMeasureTablePath(r);
  restoreMeasureNames(r);
  restoreBaseMeasures(r);

  restoreHistoryAndMemos(r);
  BaseSize = saneBaseSize(r.BaseSize);
  CutPlanPointCount = clampCount(r.CutPlanPointCount, PlanLines);
  MarginActive = r.MarginActive;
  restoreTops(r, positiveX);

  ToolMode = ToolNone;
  ClearTraceInteraction();
  // Called once the restored values, tops and tool state are all set, so the controls see the
  // finished project.
  projectRecordControls().projectUnpacked();
  // Drawn last, because the figure, MarginActive and the tops must be settled first.
  if (MarginActive == 1) outlinesService().DrawBaseMarginOutline();
  return true;
}

// Restores less than UnpackProject: the views, plan line counts, garment type, trace history and
// memos keep their live values.
bool LoadProjectForThumbnail() {
  const plat::ReadStatus status = ReadProjectFile();
  if (!readStatusUsable(status)) return false;
  const TProjectRecord& r = ProjectRecord;
  copyTexts<kPlanLineNameCells>(&PlanLineNames[0][0][0], &r.PlanLineNames[0][0][0]);
  restoreSizeTables(r, true);
  restoreKeyPoints(r);
  restoreMeasureNames(r);
  // The added elements are not loaded here, so their owners are cleared; otherwise entries of the
  // previous project would still appear to belong to this figure.
  std::memset(AddedElements.EntryOwner, 0, sizeof AddedElements.EntryOwner);
  restoreBaseMeasures(r);
  ToolMode = ToolNone;
  ClearTraceInteraction();
  projectRecordControls().thumbnailLoaded();
  return true;
}

namespace {

// The cutting plans of `r` with their sizes and corrections (the per-size
// flag tables too when `withLinkTables`), every count clamped.
void restoreCuttingPlans(const TProjectRecord& r, bool withLinkTables) {
  // Besides the plans, this replaces the neck heights and UndoTop, but leaves the figure,
  // FigureTop and RedoTop alone.
  restoreCutPlanGeometry(r);
  std::memset(PlanLineCount, 0, sizeof PlanLineCount);
  restorePlanCounts(r);
  restoreSizeTables(r, withLinkTables);
  CutPlanPointCount = clampCount(r.CutPlanPointCount, PlanLines);
  FrontNeckHeight = saneFloat(r.BaseMeasures.Slot[bmFrontNeckHeight]);
  BackNeckHeight = saneFloat(r.BaseMeasures.Slot[bmBackNeckHeight]);
  UndoTop = clampCount(r.UndoTop, FigureCapacity);
}

}  // namespace

// Reads the file named by ProjectFileName and keeps the live per-size link flags, whereas the
// archive variant below replaces them.
bool ReadCuttingPlansFromFile() {
  if (!readStatusUsable(readRecordFile())) return false;
  restoreCuttingPlans(ProjectRecord, false);
  return true;
}

bool ReadCuttingPlansFromArchive(const QString& path) {
  // Demands the exact record size before reading, so a file from another layout is turned away. A
  // missing file reports size 0 and fails here too.
  if (QFileInfo(path).size() != qint64(sizeof(TProjectRecord))) return false;
  // The record takes several megabytes, too much for the stack. Reading into a separate buffer
  // also keeps ProjectRecord intact when the read fails.
  auto read = std::make_unique<TProjectRecord>();
  if (plat::readRecord(path, *read) != plat::ReadStatus::Ok) return false;
  std::memcpy(&ProjectRecord, read.get(), sizeof ProjectRecord);
  restoreCuttingPlans(ProjectRecord, true);
  return true;
}

}  // namespace talven
