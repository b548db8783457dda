/*
 * Checks the fixed binary layout of the project record and its way from the working state to disk
 * and back. Many tests fill the global arrays from a seeded generator, save them through
 * WriteProject, then compare raw bytes at known offsets or the state that UnpackProject brings
 * back. Others alter, shorten or replace the stored bytes and check the limits that reading
 * imposes. Working arrays, record buffer and ProjectFileName are shared globals, so a test that
 * wants to prove a value was loaded first clears or changes it in memory.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "outlines/outlines_service.h"
#include "project_fixture.h"

using namespace talven;
using namespace projtest;

namespace {

// The size in bytes of a whole project on disk. The last field checked below starts at 16394676
// and takes four bytes, which ends exactly here.
constexpr std::size_t kRecordSize = 16394680;

// ---- Filling every packed array with distinct values ------------------------

class Filler {
 public:
  // A fixed seed gives the same values on each run, so a failure can be repeated; two seeds give
  // two clearly different projects.
  explicit Filler(unsigned seed) : rng_(seed) {}
  // Stays far inside the ten million at which reading cuts values off, so a round trip returns
  // these floats unchanged.
  float f() { return std::uniform_real_distribution<float>(-5000.0f, 5000.0f)(rng_); }
  // Both ends are included, so equal bounds give a constant.
  std::int32_t i(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  // Treats a nested array or a struct as one flat run of floats. It fits only types made of
  // nothing else, since each four bytes are overwritten.
  template <class T>
  void floats(T& a) {
    float* p = reinterpret_cast<float*>(&a);
    for (std::size_t k = 0; k < sizeof a / sizeof(float); ++k) p[k] = f();
  }
  // The same flat run for 32-bit integers. Counts and flags need their own bounds from the caller,
  // because reading limits them and the default range would not come back unchanged.
  template <class T>
  void ints(T& a, int lo = -100000, int hi = 100000) {
    std::int32_t* p = reinterpret_cast<std::int32_t*>(&a);
    for (std::size_t k = 0; k < sizeof a / sizeof(std::int32_t); ++k) p[k] = i(lo, hi);
  }
  // Texts of every width up to width - 1, with a Windows-1252 letter.
  void text(char* cell, std::size_t width) {
    // Clears the whole cell first, so the bytes behind the text are zero and cells can be compared
    // in full.
    std::memset(cell, 0, width);
    // A cell of 40 bytes gets 0 to 39 letters, which leaves room for the closing zero. Length 0 is
    // possible and gives an empty text.
    const int n = i(0, int(width) - 1);
    for (int k = 0; k < n; ++k) cell[k] = char('a' + i(0, 25));
    if (n > 0) cell[0] = '\xE9';  // é
  }
  // The pointer carries the width of a cell but not how many there are, so the caller states the
  // number: 4 * 10 * 120 is 4800 line names.
  template <std::size_t Cells, std::size_t W>
  void texts(char (*cells)[W]) {
    for (std::size_t c = 0; c < Cells; ++c) text(cells[c], W);
  }

 private:
  std::mt19937 rng_;
};

// Fills every working value that the record stores (and only those parts).
void FillEveryPackedValue(unsigned seed, PlainProjectControls& controls) {
  // All values come from one sequence, so adding or moving a call changes everything filled after
  // it. The tests compare with what is in memory and not with constants drawn from the sequence.
  Filler r(seed);
  r.floats(Figure);
  // The round trip compares the whole of FigureUndo, so the members not filled here have to keep
  // the start value that clearing gives them again.
  for (auto* a : {&FigureUndo.X, &FigureUndo.Y, &FigureUndo.LineFlag, &FigureUndo.CurveFlag,
                  &FigureUndo.Aux3, &FigureUndo.Aux4, &FigureUndo.ControlX, &FigureUndo.ControlY})
    r.floats(*a);
  // Three different counts, all within 0 to 120, so that exchanged fields show up.
  FigureTop = 86;
  UndoTop = 84;
  RedoTop = 80;
  r.floats(SavedTrace.Arrays.Aux1);
  r.floats(SavedTrace.Arrays.Aux2);
  r.floats(SavedTrace.Arrays.SpareValue);
  for (auto& slot : ViewFigures) {
    // Clears the slot, then fills 15 arrays of 120 floats in one run from Current.X on. This
    // relies on those arrays lying next to each other; the rest of the slot stays zero.
    std::memset(&slot, 0, sizeof slot);
    r.floats(reinterpret_cast<float(&)[15 * 120]>(slot.Current.X));
  }
  // Set after the loop, whose memset would wipe them.
  ViewFigures[FrontViewIndex].Current.Count = 60;
  ViewFigures[BackViewIndex].Current.Count = 48;
  ViewFigures[ProfileViewIndex].Current.Count = 120;

  r.floats(CutPlanX); r.floats(CutPlanY); r.floats(CutPlanControlX); r.floats(CutPlanControlY);
  r.floats(CutPlanCurveStartX); r.floats(CutPlanCurveStartY);
  r.floats(CutPlanCurveEndX); r.floats(CutPlanCurveEndY);
  r.ints(CutPlanLineKind, 0, 3);
  r.floats(CutPlanLineAngle); r.floats(CutPlanLineLength);
  r.texts<4 * 10 * 120>(&PlanLineNames[0][0][0]);
  r.ints(PlanLineCount, 0, 120);
  CutPlanPointCount = 37;
  r.texts<120>(ArchiveMeasureNames);
  // Thirty of the 120 rows, as only these are stored; a text in a later row would be lost in the
  // round trip.
  r.texts<30>(BaseSizeValues);
  plat::putField(ProjectMeasureTablePath, QStringLiteral("robe_fem.txt"));
  r.floats(SizeSlotDifferences);
  r.texts<4 * 10 * 15>(&SizeSlotNames[0][0][0]);
  r.ints(SizeSlotLinkFlags, 0, 1);
  r.ints(SizeSlotInvertPnNextFlags, 0, 1);
  r.ints(SizeSlotInvertPnFlags, 0, 1);
  r.ints(SizeLinkCorrections);
  r.ints(MarginLinkCorrections);
  r.floats(LineHFlags); r.floats(LineVFlags);
  // Fills the array to its end, although the comparison later takes only the first
  // ProjectMarginEntries values.
  r.floats(MarginWidths);
  MarginActive = 1;
  r.floats(BustKeyPoints); r.floats(KeyPointShifts);
  // The rows left out are the ones the record keeps as reserved zeros. Values there would not
  // survive a save and the whole-array comparison would fail.
  for (int row = 0; row < 40; ++row)
    if (!(row == 1 || row == 3 || row == 5 || row == 7 || row == 8 || row == 10)) r.ints(PreMouldTrace[row]);
  MouldedVersionKept = 1;
  MouldedVersionAux = 7;
  r.floats(TraceHistory);
  r.ints(TraceHistoryTop, 0, 120);
  r.floats(MemoFigures);
  r.ints(MemoTop, 0, 120);
  r.floats(MemoCopyBuffer);
  r.ints(MemoCopyBufferTop, 0, 120);
  r.ints(AddedElements);
  AddedElementCount = 12;
  SkirtHeightDefaulted = 1;
  BaseSize = 44;

  int k = 0;
  // Gives "10,25", "11,25" and so on, with the comma as decimal sign. A quarter is exact in
  // binary, so these texts come back letter for letter.
  for (int slot : kBaseMeasureEditSlots) controls.baseMeasureTexts[slot] = QString::number(10 + k++) + ",25";
  // Set after the loop so that it stands. 11.24 has no exact float, which makes this the slot
  // where rounding can be seen.
  controls.baseMeasureTexts[bmNeck] = "11,24";
  FrontNeckHeight = 30.5f;
  BackNeckHeight = 37.25f;
  controls.trousersEase = 7;
  controls.garmentType = 9;
}

// The working values compared after a round trip, by name.
struct Block {
  // Points at the live global and not at a copy: whoever reads through it gets the value of that
  // moment.
  const char* name;
  const void* data;
  std::size_t size;
};

// Builds the list in the same order on each call, so entry i here and entry i of a capture belong
// together. An array added to the record has to be added here as well, or the round trip does not
// cover it.
std::vector<Block> PackedBlocks() {
  std::vector<Block> b = {
      {"Figure", &Figure, sizeof Figure},
      {"FigureUndo", &FigureUndo, sizeof FigureUndo},
      {"FigureTop", &FigureTop, sizeof FigureTop},
      {"RedoTop", &FigureRedo.Count, sizeof FigureRedo.Count},
      {"SavedTrace", &SavedTrace, sizeof SavedTrace},
      {"ViewFigures", &ViewFigures, sizeof ViewFigures},
      {"CutPlanX", &CutPlanX, sizeof CutPlanX},
      {"CutPlanY", &CutPlanY, sizeof CutPlanY},
      {"CutPlanControlX", &CutPlanControlX, sizeof CutPlanControlX},
      {"CutPlanControlY", &CutPlanControlY, sizeof CutPlanControlY},
      {"CutPlanCurveStartX", &CutPlanCurveStartX, sizeof CutPlanCurveStartX},
      {"CutPlanCurveStartY", &CutPlanCurveStartY, sizeof CutPlanCurveStartY},
      {"CutPlanCurveEndX", &CutPlanCurveEndX, sizeof CutPlanCurveEndX},
      {"CutPlanCurveEndY", &CutPlanCurveEndY, sizeof CutPlanCurveEndY},
      {"CutPlanLineKind", &CutPlanLineKind, sizeof CutPlanLineKind},
      {"CutPlanLineAngle", &CutPlanLineAngle, sizeof CutPlanLineAngle},
      {"CutPlanLineLength", &CutPlanLineLength, sizeof CutPlanLineLength},
      {"PlanLineNames", &PlanLineNames, sizeof PlanLineNames},
      {"PlanLineCount", &PlanLineCount, sizeof PlanLineCount},
      {"CutPlanPointCount", &CutPlanPointCount, sizeof CutPlanPointCount},
      {"ArchiveMeasureNames", &ArchiveMeasureNames, sizeof ArchiveMeasureNames},
      {"BaseSizeValues", &BaseSizeValues, sizeof BaseSizeValues},
      {"ProjectMeasureTablePath", &ProjectMeasureTablePath, sizeof ProjectMeasureTablePath},
      {"SizeSlotDifferences", &SizeSlotDifferences, sizeof SizeSlotDifferences},
      {"SizeSlotNames", &SizeSlotNames, sizeof SizeSlotNames},
      {"SizeSlotLinkFlags", &SizeSlotLinkFlags, sizeof SizeSlotLinkFlags},
      {"SizeSlotInvertPnNextFlags", &SizeSlotInvertPnNextFlags, sizeof SizeSlotInvertPnNextFlags},
      {"SizeSlotInvertPnFlags", &SizeSlotInvertPnFlags, sizeof SizeSlotInvertPnFlags},
      {"SizeLinkCorrections", &SizeLinkCorrections, sizeof SizeLinkCorrections},
      {"MarginLinkCorrections", &MarginLinkCorrections, sizeof MarginLinkCorrections},
      {"LineHFlags", &LineHFlags, sizeof LineHFlags},
      {"LineVFlags", &LineVFlags, sizeof LineVFlags},
      {"MarginWidths", &MarginWidths, ProjectMarginEntries * sizeof(float)},  // the kept entries
      {"MarginActive", &MarginActive, sizeof MarginActive},
      {"BustKeyPoints", &BustKeyPoints, sizeof BustKeyPoints},
      {"KeyPointShifts", &KeyPointShifts, sizeof KeyPointShifts},
      {"PreMouldTrace", &PreMouldTrace, sizeof PreMouldTrace},
      {"MouldedVersionKept", &MouldedVersionKept, sizeof MouldedVersionKept},
      {"MouldedVersionAux", &MouldedVersionAux, sizeof MouldedVersionAux},
      {"TraceHistory", &TraceHistory, sizeof TraceHistory},
      {"TraceHistoryTop", &TraceHistoryTop, sizeof TraceHistoryTop},
      {"MemoFigures", &MemoFigures, sizeof MemoFigures},
      {"MemoTop", &MemoTop, sizeof MemoTop},
      {"MemoCopyBuffer", &MemoCopyBuffer, sizeof MemoCopyBuffer},
      {"MemoCopyBufferTop", &MemoCopyBufferTop, sizeof MemoCopyBufferTop},
      {"AddedElements", &AddedElements, sizeof AddedElements},
      {"AddedElementCount", &AddedElementCount, sizeof AddedElementCount},
      {"SkirtHeightDefaulted", &SkirtHeightDefaulted, sizeof SkirtHeightDefaulted},
      {"BaseSize", &BaseSize, sizeof BaseSize},
      {"BaseMeasures", &BaseMeasures, sizeof BaseMeasures},
  };
  return b;
}

// Copies the bytes out, so a capture outlives the clearing of the state it was taken from.
std::vector<QByteArray> Capture() {
  std::vector<QByteArray> out;
  for (const Block& b : PackedBlocks()) out.emplace_back(static_cast<const char*>(b.data), qsizetype(b.size));
  return out;
}

// Exactly ten million passes, since that is the value reading cuts larger ones down to. The caller
// vouches that n floats follow p without a gap.
bool AllFinite(const float* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (!std::isfinite(p[i]) || std::fabs(p[i]) > 1.0e7f) return false;
  return true;
}

// Searches no further than the width of a cell, so a cell without a closing zero is reported and
// the next one is not run into. An empty text passes.
template <std::size_t W>
bool AllTerminated(const char (*cells)[W], std::size_t count) {
  for (std::size_t c = 0; c < count; ++c)
    if (std::memchr(cells[c], 0, W) == nullptr) return false;
  return true;
}

// Walks a nested array of 32-bit integers as one run; both bounds are allowed values.
template <class T>
bool AllCountsIn(const T& counts, int lo, int hi) {
  const std::int32_t* p = reinterpret_cast<const std::int32_t*>(&counts);
  for (std::size_t i = 0; i < sizeof counts / sizeof(std::int32_t); ++i)
    if (p[i] < lo || p[i] > hi) return false;
  return true;
}

// Copies instead of casting, since the bytes at an offset need not be aligned for T. Nothing
// checks the range: offset plus size must lie within the array.
template <class T>
T ReadAt(const QByteArray& bytes, std::size_t offset) {
  T v;
  std::memcpy(&v, bytes.constData() + offset, sizeof v);
  return v;
}

bool AllZero(const QByteArray& bytes, std::size_t offset, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i)
    if (bytes[qsizetype(offset + i)] != 0) return false;
  return true;
}

// Saves and opens in the collection folder. Both helpers leave ProjectFileName on the path they
// used, which later calls in a test rely on.
class ProjectRecordTest : public ProjectTest {
 protected:
  QString path(const QString& name) const { return collectionFolder() + "/" + name; }
  // Saves the current state under `name` and returns the file's bytes.
  QByteArray save(const QString& name) {
    // The name decides where WriteProject puts the record, so it is set first.
    ProjectFileName = path(name);
    // ASSERT cannot be used in a function that returns a value, so after a failure the read below
    // still takes place.
    EXPECT_TRUE(WriteProject());
    return testsupport::readAll(ProjectFileName);
  }
  // Hands the result on unjudged, because one test expects an open to fail.
  bool open(const QString& name) {
    ProjectFileName = path(name);
    return UnpackProject();
  }
};

// ---- Round trip --------------------------------------------------------------

TEST_F(ProjectRecordTest, EveryPackedArraySurvivesSaveEmptyAndOpen) {
  FillEveryPackedValue(11, recordControls());
  const QByteArray first = save("complet.kvr");
  // Taken after the save on purpose: saving turns the edit texts into BaseMeasures, so an earlier
  // capture would hold older numbers.
  const std::vector<QByteArray> before = Capture();  // the base measures follow their edits
  ASSERT_EQ(std::size_t(first.size()), kRecordSize);

  // State and controls are both emptied, so that whatever matches afterwards can only have come
  // from disk.
  ClearProjectState();
  recordControls() = PlainProjectControls();
  ASSERT_TRUE(open("complet.kvr"));

  const std::vector<QByteArray> after = Capture();
  const std::vector<Block> blocks = PackedBlocks();
  for (std::size_t i = 0; i < blocks.size(); ++i)
    EXPECT_TRUE(before[i] == after[i]) << blocks[i].name << " differs after the round trip";
  // The filler set MouldedVersionKept to 1, and opening derives the mode from it.
  EXPECT_EQ(MouldedMode, 1) << "the kept moulded version is shown moulded";
  EXPECT_EQ(recordControls().garmentType, 9);
  EXPECT_EQ(recordControls().trousersEase, 7);
  EXPECT_EQ(recordControls().unpackCount, 1);
  EXPECT_EQ(ToolMode, ToolNone);

  // Writing the opened project again gives the same bytes.
  EXPECT_TRUE(save("encore.kvr") == first);
}

TEST_F(ProjectRecordTest, AProjectWithActiveMarginsDrawsTheBaseMarginOutlineWhenOpened) {
  struct Outlines : OutlinesService {
    void DrawBaseMarginOutline() override { ++draws; }
    int draws = 0;
  } outlines;
  // Registers a local object, which is why it is taken out again before the test ends.
  setOutlinesService(&outlines);
  for (const int active : {0, 1}) {
    MarginActive = active;
    save("marges.kvr");
    // Memory gets the opposite value before opening, so the expected one must have been read.
    MarginActive = 1 - active;
    // Zeroed after the save, so that only drawing done by the open is counted.
    outlines.draws = 0;
    ASSERT_TRUE(open("marges.kvr"));
    EXPECT_EQ(MarginActive, active);
    EXPECT_EQ(outlines.draws, active);
  }
  setOutlinesService(nullptr);
}

// Pins the position of fields from all over the record, so that a moved or resized array is
// noticed even when saving and opening still agree with each other. The offsets are those of
// existing projects' bytes and must not be adjusted to fit a changed layout.
TEST_F(ProjectRecordTest, FieldsLieAtTheirOffsets) {
  FillEveryPackedValue(5, recordControls());
  const QByteArray bytes = save("offsets.kvr");
  // Takes both ends of the arrays and two entries between. An array of 120 floats takes 480 bytes,
  // and figure and undo copies alternate: X at 0, undo X at 480, Y at 960.
  for (int e : {0, 1, 57, 119}) {
    EXPECT_EQ(ReadAt<float>(bytes, 4 * e), FigureX[e]);
    EXPECT_EQ(ReadAt<float>(bytes, 960 + 4 * e), FigureY[e]);
    EXPECT_EQ(ReadAt<float>(bytes, 480 + 4 * e), UndoFigureX[e]);
    EXPECT_EQ(ReadAt<float>(bytes, 90800 + 4 * e), FigureLineLength[e]);
    EXPECT_EQ(ReadAt<float>(bytes, 7680 + 4 * e), SavedTrace.Arrays.Aux1[e]);
  }
  EXPECT_EQ(ReadAt<std::int32_t>(bytes, 92248), 86);
  EXPECT_EQ(ReadAt<std::int32_t>(bytes, 92244), 84);
  EXPECT_EQ(ReadAt<std::int32_t>(bytes, 92252), 80);
  EXPECT_EQ(ReadAt<std::int32_t>(bytes, 92256), 44);
  // The three view counts lie 8644 bytes apart: 18 * 480 bytes for a view and four for its count.
  // From 105224, 15 arrays of the back view reach 112424, then 1440 reserved bytes lead to its
  // count at 113864.
  EXPECT_EQ(ReadAt<std::int32_t>(bytes, 105220), 60);
  EXPECT_EQ(ReadAt<std::int32_t>(bytes, 113864), 48);
  EXPECT_EQ(ReadAt<std::int32_t>(bytes, 122508), 120);
  EXPECT_EQ(ReadAt<std::int32_t>(bytes, 122512), 9);
  // the back view's stored figure: member 1 (Y) of entry 3
  EXPECT_EQ(ReadAt<float>(bytes, 105224 + 480 + 12), ViewFigures[BackViewIndex].Current.Y[3]);
  // CutPlanLineKind is the fifth array of the geometry block
  EXPECT_EQ(ReadAt<std::int32_t>(bytes, 122516 + 4 * 19200 + 4 * ((2 * 10 + 3) * 120 + 5)),
            CutPlanLineKind[2][3][5]);
  // Plan 4 of group 1 is entry 14, so the count lies 56 bytes into the block, at 375372.
  EXPECT_EQ(ReadAt<std::int32_t>(bytes, 375316 + 4 * (1 * 10 + 4)), PlanLineCount[1][4]);
  // The very last name, cell 4799 of 4800 at 40 bytes each. The block ends at 1489080, where the
  // archive names begin.
  EXPECT_EQ(0, std::memcmp(bytes.constData() + 1297080 + ((3 * 10 + 9) * 120 + 119) * 40,
                           PlanLineNames[3][9][119], 40));
  // link corrections of plan 9, size slot 14, entry 119 in the sixth array
  EXPECT_EQ(ReadAt<std::int32_t>(bytes, 1524140 + 5 * 72000 + 4 * ((9 * 15 + 14) * 120 + 119)),
            SizeLinkCorrections.PrevEndDy[9][14][119]);
  // One array takes 10 * 15 * 120 * 4 = 72000 bytes. Six of them from 1524140 on end at 1956140,
  // where the margin corrections start.
  EXPECT_EQ(ReadAt<std::int32_t>(bytes, 1956140 + 4 * ((9 * 15) * 120)), MarginLinkCorrections.CornerDx[9][0][0]);
  // Y follows X, which takes the first 480 bytes.
  EXPECT_EQ(ReadAt<float>(bytes, 2389100 + 480), BustKeyPoints.Y[0]);
  EXPECT_EQ(ReadAt<std::int32_t>(bytes, 2698944 + 116), 7);
  // Lies four bytes into the base measures, so the front neck height has the second slot.
  EXPECT_FLOAT_EQ(ReadAt<float>(bytes, 2698948), 30.5f);
  // history member 16, slot 4, step 119, entry 119; memo member 14 likewise
  EXPECT_EQ(ReadAt<float>(bytes, 2718272 + 16 * 288000 + 4 * ((4 * 120 + 119) * 120 + 119)),
            TraceHistory.Member[16][4][119][119]);
  EXPECT_EQ(ReadAt<float>(bytes, 7616672 + 14 * 288000 + 4 * ((1 * 120 + 2) * 120 + 3)),
            MemoFigures[14][1][2][3]);
  // 5 * 120 counts take 2400 bytes, which puts the start of the added elements at 16261472.
  EXPECT_EQ(ReadAt<std::int32_t>(bytes, 16259072 + 4 * (3 * 120 + 4)), MemoCopyBufferTop[3][4]);
  // The last entry of the tenth array: ten arrays of 99 * 30 integers take 118800 bytes and end at
  // 16380272, where the element count follows.
  EXPECT_EQ(ReadAt<std::int32_t>(bytes, 16261472 + 4 * (9 * 99 * 30 + 98 * 30 + 29)),
            AddedElements.CurveEndY[98][29]);
  EXPECT_EQ(ReadAt<std::int32_t>(bytes, 16380272), 12);
  // The last owner entry; after 30 * 120 integers only four bytes of the record remain.
  EXPECT_EQ(ReadAt<std::int32_t>(bytes, 16380276 + 4 * (29 * 120 + 119)), AddedElements.EntryOwner[29][119]);
  EXPECT_EQ(ReadAt<std::int32_t>(bytes, 16394676), 1);
}

TEST_F(ProjectRecordTest, AllArchiveNamesAndThirtyBaseValuesAreWritten) {
  FillEveryPackedValue(3, recordControls());
  // Row 119 and row 29 are the last ones stored in their tables, row 30 the first that must not
  // be. Set after the filler, so that the texts are known.
  plat::putField(ArchiveMeasureNames[119], QStringLiteral("Tour de poignet"));
  plat::putField(BaseSizeValues[29], QStringLiteral("12,5"));
  plat::putField(BaseSizeValues[30], QStringLiteral("not stored"));
  const QByteArray bytes = save("noms.kvr");
  // Row 119 starts at 1493840, and with its 40 bytes the table ends at 1493880, where the base
  // values begin.
  EXPECT_EQ(plat::fromCp1252(bytes.constData() + 1489080 + 119 * 40, 40), "Tour de poignet");
  EXPECT_EQ(plat::fromCp1252(bytes.constData() + 1493880 + 29 * 40, 40), "12,5");
  EXPECT_TRUE(AllZero(bytes, 1493880 + 30 * 40, 90 * 40)) << "rows 30..119 of the base values are reserved";
}

TEST_F(ProjectRecordTest, TwoSavesOfOneStateAreIdenticalWhateverTheBufferHeld) {
  FillEveryPackedValue(21, recordControls());
  // The two patterns differ in the buffer before each save, so a byte that saving does not set
  // itself would differ between the two results.
  std::memset(static_cast<void*>(&ProjectRecord), 0xCD, sizeof ProjectRecord);
  const QByteArray first = save("a.kvr");
  std::memset(static_cast<void*>(&ProjectRecord), 0x5A, sizeof ProjectRecord);
  const QByteArray second = save("b.kvr");
  EXPECT_TRUE(first == second);
  // Equal saves alone do not show what the gaps hold, so each is checked for zero. For example,
  // the five plan arrays end at 218516, and 156800 zero bytes lead from there to the line counts
  // at 375316.
  const struct { std::size_t offset, size; } reserved[] = {
      {48960, 1520}, {99460, 5760}, {112424, 1440}, {121068, 1440}, {218516, 156800},
      {1258676, 19200}, {1498940, 25200}, {2390060, 1920}, {2698940, 4},
      {2698944 + 3 * 4, 4 * 4}, {2698944 + 9 * 4, 4}, {2698944 + 14 * 4, 3 * 4},  // base measure slots
      {2699064 + 1 * 480, 480}, {2699064 + 3 * 480, 480}, {2699064 + 5 * 480, 480},
      {2699064 + 7 * 480, 2 * 480}, {2699064 + 10 * 480, 480},  // pre-mould rows
  };
  // Checking the first save is enough, as the second was just found equal to it.
  for (const auto& r : reserved) EXPECT_TRUE(AllZero(first, r.offset, r.size)) << "reserved at " << r.offset;
  // the ".old" copy is the same record
  EXPECT_TRUE(testsupport::readAll(path("a.old")) == first);
}

TEST_F(ProjectRecordTest, DetachedMeasureTableKeepsThePathOfTheLastFileRead) {
  plat::putField(ProjectMeasureTablePath, QStringLiteral("jupe_fil.txt"));
  save("avec.kvr");
  ClearProjectState();
  // Opening makes jupe_fil.txt the path last read, which is the one expected in the later save.
  ASSERT_TRUE(open("avec.kvr"));
  // The working path changes and the table is detached, so the save has two candidates and must
  // take the older.
  plat::putField(ProjectMeasureTablePath, QStringLiteral("autre_fem.txt"));
  MeasureTableAttached = 0;
  const QByteArray bytes = save("sans.kvr");
  EXPECT_EQ(plat::fromCp1252(bytes.constData() + 1498680, 260), "jupe_fil.txt");
}

TEST_F(ProjectRecordTest, BaseMeasureTextsAreStoredAsFloatsAndShownBack) {
  // One text with a comma that has no exact float, one with blanks around a whole number.
  recordControls().baseMeasureTexts[bmNeck] = "11,24";
  recordControls().baseMeasureTexts[bmHem] = "  98 ";
  FrontNeckHeight = 30.0f;
  const QByteArray bytes = save("mesures.kvr");
  EXPECT_EQ(ReadAt<float>(bytes, 2698944), 11.24f);
  EXPECT_EQ(ReadAt<float>(bytes, 2698944 + 4 * bmHem), 98.0f);

  // Texts and neck height are emptied, so the values below must come from the stored floats.
  recordControls() = PlainProjectControls();
  FrontNeckHeight = 0.0f;
  ASSERT_TRUE(open("mesures.kvr"));
  // Shows the stored float and not the text once typed: the float nearest 11.24, to 15 digits.
  // Whole numbers are shown without decimals.
  EXPECT_EQ(recordControls().baseMeasureTexts[bmNeck], "11,2399997711182");
  EXPECT_EQ(recordControls().baseMeasureTexts[bmHem], "98");
  EXPECT_EQ(recordControls().frontNeckHeightText, "30");
  EXPECT_EQ(FrontNeckHeight, 30.0f);
}

// All texts have to be converted before a file is touched, so that one bad entry cannot leave half
// a save behind.
TEST_F(ProjectRecordTest, NonNumericBaseMeasureAbandonsTheSaveBeforeWriting) {
  // A point is not the decimal separator; an empty edit is no number either.
  for (const char* text : {"72.5", ""}) {
    SCOPED_TRACE(text);
    messages().clear();
    recordControls().baseMeasureTexts[bmWaist] = text;
    ProjectFileName = path("refus.kvr");
    EXPECT_FALSE(WriteProject());
    // The project and its ".old" copy are both absent, which shows that the refusal came before
    // either was started.
    EXPECT_FALSE(QFileInfo::exists(ProjectFileName));
    EXPECT_FALSE(QFileInfo::exists(path("refus.old")));
    ASSERT_EQ(messages().shown().size(), 1u);
    EXPECT_TRUE(messages().shown()[0].text.contains("not saved"));
    // Skipped for the empty edit, since an empty string is contained in any text and the check
    // would say nothing.
    if (*text) {
      EXPECT_TRUE(messages().shown()[0].text.contains(text));
    }
  }
}

// Breaks off the project first and its ".old" copy second. Whichever write fails, the save reports
// it once and the earlier copy stays.
TEST_F(ProjectRecordTest, WriteFailingHalfWayLeavesThePreviousFileIntact) {
  DrawSmallFigure();
  const QByteArray previous = save("essai.kvr");
  const QByteArray previousOld = testsupport::readAll(path("essai.old"));
  // Changes the state, so that a completed write could be told from the previous content.
  FigureX[0] = 1234.0f;
  struct Case { const char* failing; bool projectKept; };
  for (const Case c : {Case{".kvr", true}, Case{".old", false}}) {
    // Lets the first half of the record through, 8197340 bytes, and refuses what comes after. The
    // write thus stops with data already out, not at the start.
    plat::setWriteFaultHook([c](const QString& p, std::size_t written) {
      return !(p.endsWith(c.failing) && written > kRecordSize / 2);
    });
    messages().clear();
    ProjectFileName = path("essai.kvr");
    EXPECT_FALSE(WriteProject()) << c.failing;
    EXPECT_EQ(ProjectFileName, path("essai.kvr"));
    EXPECT_EQ(messages().shown().size(), 1u);
    EXPECT_TRUE(testsupport::readAll(path("essai.old")) == previousOld) << c.failing;
    // Not checked when the copy fails, because the project itself may by then hold the new state.
    if (c.projectKept) {
      EXPECT_TRUE(testsupport::readAll(path("essai.kvr")) == previous);
    }
  }
  plat::setWriteFaultHook({});
  // no temporary file is left behind
  const QStringList files = QDir(collectionFolder()).entryList(QDir::Files);
  EXPECT_EQ(files, QStringList({"essai.kvr", "essai.old"}));
}

// ---- Reading -------------------------------------------------------------------

TEST_F(ProjectRecordTest, StoredFloatsAreReadFiniteAndWithinTenMillion) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float tiny = std::numeric_limits<float>::denorm_min();
  // What is stored, beside what must be read. Values past the limit are cut to it, 1.00001e7 to
  // 1.0e7, while infinities and not-a-number become 0. Negative zero and the smallest float stay
  // as they are.
  const struct { float stored, read; } cases[] = {
      {123.5f, 123.5f},   {-0.0f, -0.0f},       {tiny, tiny},         {1.0e7f, 1.0e7f},
      {-1.0e7f, -1.0e7f}, {1.00001e7f, 1.0e7f}, {-3.0e38f, -1.0e7f},  {inf, 0.0f},
      {-inf, 0.0f},       {nan, 0.0f},          {-nan, 0.0f},
  };
  DrawSmallFigure();
  QByteArray bytes = save("valeurs.kvr");
  // The stored undo copy of X starts at byte 480; one case per entry.
  for (std::size_t i = 0; i < std::size(cases); ++i)
    std::memcpy(bytes.data() + 480 + 4 * i, &cases[i].stored, 4);
  testsupport::writeAll(path("valeurs.kvr"), bytes);
  // The undo array is emptied before opening, so the old values cannot pass for read ones.
  ClearProjectState();
  ASSERT_TRUE(open("valeurs.kvr"));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    // Compares bits instead of floats: -0.0f equals 0.0f as a number, so a lost sign would go
    // unnoticed.
    std::uint32_t got, want;
    std::memcpy(&got, &UndoFigureX[i], 4);
    std::memcpy(&want, &cases[i].read, 4);
    EXPECT_EQ(got, want) << UndoFigureX[i];
  }
}

// A stored count of 0 is replaced by the number of X values above zero.
TEST_F(ProjectRecordTest, ZeroFigureTopFallsBackToThePositiveEntries) {
  DrawSmallFigure();
  FigureX[4] = -50.0f;  // negative X is not counted
  FigureX[5] = 0.0f;
  FigureX[6] = 0.5f;
  FigureTop = 0;
  save("sans_compte.kvr");
  ClearProjectState();
  ASSERT_TRUE(open("sans_compte.kvr"));
  // Entries 0 to 3 and entry 6 are positive, which makes five; the -50 and the 0 are left out. It
  // is a number of entries and not the place of the last one, and the undo and redo counts get the
  // same.
  EXPECT_EQ(FigureTop, 5);
  EXPECT_EQ(UndoTop, 5);
  EXPECT_EQ(RedoTop, 5);
}

TEST_F(ProjectRecordTest, VersionAndArchiveNamesKeepTheCurrentMeasureTable) {
  plat::putField(ProjectMeasureTablePath, QStringLiteral("robe_fem.txt"));
  // Every case below opens these same bytes, so a different result can only come from the name.
  const QByteArray bytes = save("source.kvr");
  const struct { const char* name; const char* table; } cases[] = {
      {"projet.kvr", "robe_fem.txt"},
      {"projetold.dec", "jupe_fil.txt"},
      {"projet-7-3-2026.dec", "jupe_fil.txt"},
      {"decollete.kvr", "jupe_fil.txt"},  // "dec" anywhere in the path
      {"projet.DEC", "robe_fem.txt"},     // only the lower-case letters count
  };
  for (const auto& c : cases) {
    testsupport::writeAll(path(c.name), bytes);
    // Set again for each case, since a case that takes the stored table overwrites it.
    plat::putField(ProjectMeasureTablePath, QStringLiteral("jupe_fil.txt"));
    ASSERT_TRUE(open(c.name));
    EXPECT_EQ(plat::getField(ProjectMeasureTablePath), c.table) << c.name;
  }
}

TEST_F(ProjectRecordTest, StoredMeasureTablePathNeverLeavesHistorique) {
  save("base.kvr");
  QByteArray bytes = testsupport::readAll(path("base.kvr"));
  const QByteArray evil("..\\..\\..\\Windows\\evil.txt");
  // Replaces as many bytes as it puts in, so the length and all later offsets stay right. Reading
  // must keep just the last part of such a path.
  bytes.replace(1498680, evil.size(), evil);
  testsupport::writeAll(path("piege.kvr"), bytes);
  ASSERT_TRUE(open("piege.kvr"));
  EXPECT_EQ(plat::getField(ProjectMeasureTablePath), "evil.txt");
}

TEST_F(ProjectRecordTest, MissingFileIsNeitherCreatedNorRead) {
  DrawSmallFigure();
  // A full copy for a comparison byte by byte, since a failed open must not touch the figure at
  // all.
  const TFigureArrays figure = Figure;
  EXPECT_FALSE(open("absent.kvr"));
  EXPECT_FALSE(QFileInfo::exists(path("absent.kvr")));
  EXPECT_EQ(0, std::memcmp(&figure, &Figure, sizeof Figure));
  EXPECT_EQ(FigureTop, 4);
  // The name still points at the absent project, so reading plans alone meets the same refusal.
  EXPECT_FALSE(ReadCuttingPlansFromFile());
  EXPECT_FALSE(QFileInfo::exists(path("absent.kvr")));
}

// Files that are not projects: short, long, random, all bits set.
TEST_F(ProjectRecordTest, HostileFilesReadWithinBoundsAndLeaveTheProgramUsable) {
  std::mt19937 rng(99);
  auto randomBytes = [&](std::size_t n) {
    // Left unset, because the loop writes every byte. The generator has a fixed seed, so the
    // contents repeat on each run.
    QByteArray b(qsizetype(n), Qt::Uninitialized);
    for (auto& c : b) c = char(rng());
    return b;
  };
  // 20 MiB is longer than a record, 100 bytes and none are shorter, and two have the exact size.
  // With all bits set, an integer reads as -1 and a float as not-a-number.
  const struct { const char* name; QByteArray bytes; } files[] = {
      {"court.kvr", randomBytes(100)},
      {"long.kvr", randomBytes(20 * 1024 * 1024)},
      {"hasard.kvr", randomBytes(kRecordSize)},
      {"plein.kvr", QByteArray(qsizetype(kRecordSize), char(0xFF))},
      {"vide.kvr", QByteArray()},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    // Fills state and buffer with a full project before each case, so leftovers would have
    // something to show.
    FillEveryPackedValue(7, recordControls());
    save("valide.kvr");
    testsupport::writeAll(path(f.name), f.bytes);
    ASSERT_TRUE(open(f.name));
    EXPECT_TRUE(FigureTop >= 0 && FigureTop <= 120);
    EXPECT_TRUE(UndoTop >= 0 && UndoTop <= 120);
    EXPECT_TRUE(RedoTop >= 0 && RedoTop <= 120);
    for (const auto& v : ViewFigures) EXPECT_TRUE(v.Current.Count >= 0 && v.Current.Count <= 120);
    EXPECT_TRUE(AllCountsIn(PlanLineCount, 0, 120));
    EXPECT_TRUE(CutPlanPointCount >= 0 && CutPlanPointCount <= 120);
    EXPECT_TRUE(AllCountsIn(MemoTop, 0, 120));
    EXPECT_TRUE(AllCountsIn(MemoCopyBufferTop, 0, 120));
    EXPECT_TRUE(AllCountsIn(TraceHistoryTop, 0, 120));
    EXPECT_TRUE(AddedElementCount >= 0 && AddedElementCount <= 99);
    // Leaves the even sizes from 34 to 52, ten in all.
    EXPECT_TRUE(BaseSize >= 34 && BaseSize <= 52 && BaseSize % 2 == 0) << BaseSize;
    // -1 is allowed here and for the trousers ease, below the first regular value 0.
    EXPECT_TRUE(recordControls().garmentType >= -1 && recordControls().garmentType <= 11);
    EXPECT_TRUE(recordControls().trousersEase >= -1 && recordControls().trousersEase <= 10);
    EXPECT_TRUE(AllFinite(&Figure.FigureX[0], sizeof Figure / 4));
    EXPECT_TRUE(AllFinite(&ViewFigures[0].Current.X[0], 15 * 120));
    EXPECT_TRUE(AllFinite(&TraceHistory.Member[0][0][0][0], sizeof TraceHistory / 4));
    EXPECT_TRUE(AllFinite(&MemoFigures[0][0][0][0], sizeof MemoFigures / 4));
    EXPECT_TRUE(AllFinite(&CutPlanX[0][0][0], sizeof CutPlanX / 4));
    EXPECT_TRUE(AllFinite(&BaseMeasures.Slot[0], 29));
    // The counts are products of the dimensions: 4 * 10 * 120 names of lines and 4 * 10 * 15 of
    // size slots.
    EXPECT_TRUE(AllTerminated(&PlanLineNames[0][0][0], 4800));
    EXPECT_TRUE(AllTerminated(&SizeSlotNames[0][0][0], 600));
    EXPECT_TRUE(AllTerminated(ArchiveMeasureNames, 120));
    EXPECT_TRUE(AllTerminated(BaseSizeValues, 120));
    const QString table = plat::getField(ProjectMeasureTablePath);
    // Either no table or a bare name that isSafeName accepts, whatever bytes stood in the path
    // field.
    EXPECT_TRUE(table.isEmpty() || plat::isSafeName(table)) << table.toStdString();
    // and the program goes on: the loaded state saves and opens again
    const QByteArray again = save("apres.kvr");
    EXPECT_EQ(std::size_t(again.size()), kRecordSize);
    EXPECT_TRUE(open("apres.kvr"));
  }
}

TEST_F(ProjectRecordTest, ShortFileLeavesNothingOfThePreviousProject) {
  FillEveryPackedValue(8, recordControls());
  save("plein.kvr");
  // Leaves both the state and the record buffer full of the longer project, which the short one
  // must replace completely.
  ASSERT_TRUE(open("plein.kvr"));
  QByteArray head = testsupport::readAll(path("plein.kvr")).left(100);
  testsupport::writeAll(path("court.kvr"), head);
  ASSERT_TRUE(open("court.kvr"));
  // 100 bytes hold 25 floats, so entry 24 at offset 96 is the last one present. Y starts at 960
  // and has to read as zero throughout.
  EXPECT_EQ(FigureX[24], ReadAt<float>(head, 96)) << "the bytes the file holds are read";
  for (int e = 0; e < 120; ++e) ASSERT_EQ(FigureY[e], 0.0f) << e;
  EXPECT_EQ(AddedElementCount, 0);
  EXPECT_EQ(MemoTop[1][1], 0);
  // Looks straight at the global buffer without copying it, so it has to be read before another
  // save or open changes the buffer.
  const QByteArray buffer = QByteArray::fromRawData(reinterpret_cast<const char*>(&ProjectRecord), kRecordSize);
  EXPECT_TRUE(AllZero(buffer, 100, kRecordSize - 100)) << "the buffer past the file is zero";
}

TEST_F(ProjectRecordTest, CutPlanRecallKeepsTheFigureAndTakesThePlansFromTheBuffer) {
  FillEveryPackedValue(31, recordControls());
  save("plans.kvr");  // the buffer now holds this project
  const std::vector<QByteArray> packed = Capture();
  // Kept as single values before the second fill replaces the arrays.
  const float planX = CutPlanX[1][2][3];
  const float historyValue = TraceHistory.Member[4][1][5][6];

  FillEveryPackedValue(32, recordControls());  // another figure and other plans
  const TFigureArrays figure = Figure;
  const TViewFigure front = ViewFigures[FrontViewIndex].Current;
  // With this flag set, UnpackProject works from the buffer of the last save instead of a file.
  CutPlanRecallActive = 1;
  // No such file was written, so the success below shows that none was needed.
  ProjectFileName = path("ne_pas_lire.kvr");
  ASSERT_TRUE(UnpackProject());
  CutPlanRecallActive = 0;
  EXPECT_EQ(0, std::memcmp(&figure, &Figure, sizeof Figure));
  // 15 arrays of 480 bytes, the part of a view that the filler fills.
  EXPECT_EQ(0, std::memcmp(front.X, ViewFigures[FrontViewIndex].Current.X, 15 * 480));
  EXPECT_EQ(CutPlanX[1][2][3], planX);
  EXPECT_EQ(TraceHistory.Member[4][1][5][6], historyValue);
  EXPECT_EQ(FigureTop, 86);
  (void)packed;
}

TEST_F(ProjectRecordTest, ThumbnailLoadLeavesNoElementOwnership) {
  FillEveryPackedValue(41, recordControls());
  save("vignette.kvr");
  const int count = AddedElementCount;
  // Equal bounds set every owner to 1, so that the zeros found later must be the work of the load.
  Filler(42).ints(AddedElements.EntryOwner, 1, 1);
  // Wiped as well, so a name found afterwards was read from disk.
  zero(PlanLineNames);
  ProjectFileName = path("vignette.kvr");
  ASSERT_TRUE(LoadProjectForThumbnail());
  for (const auto& row : AddedElements.EntryOwner)
    for (int v : row) ASSERT_EQ(v, 0);
  EXPECT_EQ(AddedElementCount, count);
  EXPECT_EQ(recordControls().thumbnailCount, 1);
  // The filler can draw an empty text, so this needs a seed that gives the cell some letters;
  // another seed or fill order may call for another cell.
  EXPECT_STRNE(PlanLineNames[0][0][5], "") << "names are restored";
}

// Reads plans out of a full record while another figure is on the table. Plan data, neck height
// and undo count are taken over, the figure and the link tables are not.
TEST_F(ProjectRecordTest, CuttingPlansAloneAreReadFromAnArchive) {
  FillEveryPackedValue(51, recordControls());
  const std::vector<QByteArray> stored = Capture();
  save("robe.dec");
  const float planY = CutPlanY[3][9][119];
  const std::int32_t count = PlanLineCount[2][7];
  const std::int32_t corner = MarginLinkCorrections.CornerDy[9][14][0];

  ClearProjectState();
  // Zeroed by hand, so that the last check does not depend on what the reset puts there.
  ZeroState(SizeSlotLinkFlags);  // unlike the file's tables
  // Sets a count of 4 and a first X of 1000 against the 86 entries and random values on disk.
  DrawSmallFigure();
  ProjectFileName = path("robe.dec");
  ASSERT_TRUE(ReadCuttingPlansFromFile());
  EXPECT_EQ(CutPlanY[3][9][119], planY);
  EXPECT_EQ(PlanLineCount[2][7], count);
  EXPECT_EQ(MarginLinkCorrections.CornerDy[9][14][0], corner);
  EXPECT_EQ(FrontNeckHeight, 30.5f);
  // The undo count is taken over although the figure's own count, checked next, stays at 4.
  EXPECT_EQ(UndoTop, 84);
  EXPECT_EQ(FigureTop, 4) << "the figure is not read";
  EXPECT_EQ(FigureX[0], 1000.0f);
  EXPECT_EQ(SizeSlotLinkFlags[0][0][0][0], 0) << "the link tables are not read";
  (void)stored;
}

}  // namespace
