// The full save of the trace and its recall.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "editing/figure_snapshots_state.h"
#include "editing/trace_snapshot.h"
#include "elements/elements_state.h"
#include "measures/measures_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "plans/plans_state.h"
#include "program/state_reset.h"

namespace {

using namespace talven;

// Fills an object with a byte pattern that depends on `seed`.
template <typename T>
void Pattern(T& obj, int seed) {
  // Byte i is (i * 7 + seed * 13) % 251, so seed 1 starts 13, 20, 27 and seed 2 starts 26, 33, 40.
  // Two nearby seeds differ at each byte, which lets a comparison notice even one byte that was
  // not brought back.
  auto* p = reinterpret_cast<unsigned char*>(&obj);
  for (std::size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<unsigned char>((i * 7 + seed * 13) % 251);
}

template <typename T>
bool Same(const T& a, const T& b) {
  // Compares raw bytes, so floats filled by Pattern are matched bit for bit. With an array
  // argument T is the whole array type, so sizeof covers all its elements and both sides must have
  // the same dimensions.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Every name field holds `prefix` + its index, zero-padded.
template <std::size_t A, std::size_t B, std::size_t C, std::size_t N>
void Names(char (&t)[A][B][C][N], const char* prefix) {
  // Clears what an earlier, longer name left behind, because the plan names are later compared
  // over their full width. With prefix "T" the field [1][2][3] becomes "T1-2-3".
  std::memset(t, 0, sizeof t);
  for (std::size_t a = 0; a < A; ++a)
    for (std::size_t b = 0; b < B; ++b)
      for (std::size_t c = 0; c < C; ++c)
        plat::putField(t[a][b][c], QString("%1%2-%3-%4").arg(prefix).arg(a).arg(b).arg(c));
}

// Texts the save accepts, with the comma as decimal separator. "18,7" and "55,9" have a fraction
// on purpose: the save floors them to 18 and 55. ligne_emmenchure1111 is not filled here, so a
// recall after these edits lists two texts ahead of the base measures instead of three.
TraceSaveEdits ValidEdits(int zoom = 10) {
  TraceSaveEdits e;
  e.longueur_emmenchure1 = "18,7";
  e.tour_bras1 = "28";
  e.longueur_bras1 = "60";
  e.hauteur_jupe11 = "55,9";
  e.contour_bas11 = "100";
  for (int i = 0; i < BaseMeasureEditCount; ++i) e.baseMeasures[i] = QString::number(i) + ",5";
  e.zoom = zoom;
  return e;
}

// Everything the save takes and the recall gives back.
struct State {
  TFigureArrays figure;
  int figureTop;
  // Holds both the Current and the Saved figure of each view; after a recall both are expected to
  // equal the Current figure that was saved.
  TViewFigureSlot views[3];
  char planNames[PlanViews][PlansPerView][PlanLines][40];
  std::int32_t planCounts[PlanViews][PlansPerView];
  TLinkCorrections sizeLinks, marginLinks;
  TAddedElements elements;
  int elementCount;
  TTraceState trace;
  TBustMeasures measures;

  // Copies the globals as they stand at the call, so its place among the steps of a test decides
  // what is compared. The size slot names are not part of it: they are compared as text, apart
  // from the rest.
  void take() {
    figure = Figure;
    figureTop = FigureTop;
    std::memcpy(views, ViewFigures, sizeof views);
    std::memcpy(planNames, PlanLineNames, sizeof planNames);
    std::memcpy(planCounts, PlanLineCount, sizeof planCounts);
    sizeLinks = SizeLinkCorrections;
    marginLinks = MarginLinkCorrections;
    elements = AddedElements;
    elementCount = AddedElementCount;
    TakeTraceState(trace);
    measures = BustMeasures;
  }
};

// Sets the globals from `seed` alone, so the same seed gives the same state again. Flags and name
// lengths follow its parity, so a test that scrambles twice should use one odd and one even seed
// to make them differ.
void Scramble(int seed) {
  Pattern(Figure, seed);
  FigureTop = 3 + seed % 50;
  for (TViewFigureSlot& v : ViewFigures) {
    Pattern(v.Current, seed + 1);
    // Must follow the Pattern call, which also fills Count with pattern bytes. The result stays
    // between 30 and 69, for example 31 for seed 1.
    v.Current.Count = 30 + seed % 40;
  }
  // The lengths cross over: an odd seed gives long plan names and short size names, an even seed
  // the reverse. Recalling seed 1 over seed 2 therefore writes a longer name over a shorter one
  // and a shorter one over a longer one.
  Names(PlanLineNames, seed % 2 ? "epaule-" : "x");
  Names(SizeSlotNames, seed % 2 ? "T" : "taille-longue-");
  Pattern(PlanLineCount, seed + 2);
  Pattern(SizeLinkCorrections, seed + 3);
  Pattern(MarginLinkCorrections, seed + 4);
  Pattern(AddedElements, seed + 5);
  AddedElementCount = seed % 99;
  ChosenLine = seed;
  HoverHitReady = seed + 1;
  FirstChosenLine = seed + 2;
  LineChosen = seed % 2;
  StrokeStarted = 1 - seed % 2;
  TraceStateReserved = 0;
  PointHit = seed % 3;
  ToolStartedFlag = 1;
  SelectionArmed = static_cast<float>(seed % 2);
  LineHitFlag = seed % 2 ? -1.0f : 1.0f;
  BustMeasures.NeckCircumference = 30.0f + seed;
  BustMeasures.BackHeight = 40.0f + seed;
  BustMeasures.ShoulderWidth = 11.0f + seed;
}

class TraceSnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::make_unique<State>();
    saved_->take();
    // The expected measures below are worked out with this scale, for example 28 x 78 for the arm;
    // another value would break them.
    PixelsPerCm = 78;
  }
  // The tests write globals shared by the whole program, so each one ends with a reset instead of
  // handing its patterns to the next.
  void TearDown() override { ResetAllState(StateReset::Start); }
  std::unique_ptr<State> saved_;
};

TEST_F(TraceSnapshotTest, RecallGivesBackEverythingTheSaveTook) {
  Scramble(1);
  Pattern(BustKeyPoints, 8);
  Pattern(KeyPointShifts, 9);
  int stores = 0, loads = 0;
  const ActiveViewHooks hooks{[&] { ++stores; }, [&] { ++loads; }};
  ASSERT_TRUE(FullTraceSave(ValidEdits(), hooks).complete);
  // One save calls the store hook twice, and the recall further down calls the load hook once.
  EXPECT_EQ(stores, 2);
  EXPECT_TRUE(Same(KeyPointBackup, BustKeyPoints));
  EXPECT_TRUE(Same(KeyPointShiftBackup, KeyPointShifts));
  // Taken after the save and before the second Scramble, so it holds the state that the recall has
  // to bring back.
  auto expected = std::make_unique<State>();
  expected->take();
  char sizeNames[PlanViews][PlansPerView][SizeSlots][30];
  std::memcpy(sizeNames, SizeSlotNames, sizeof sizeNames);

  // Seed 2 changes what seed 1 set, so equality afterwards can't come from values that were simply
  // left in place.
  Scramble(2);
  const TraceRecallResult r = RecallFullTraceSave(hooks);
  EXPECT_EQ(loads, 1);
  auto now = std::make_unique<State>();
  now->take();
  EXPECT_TRUE(Same(now->figure, expected->figure)) << "all 17 figure arrays";
  EXPECT_EQ(now->figureTop, expected->figureTop);
  for (int v = 0; v < 3; ++v) {
    EXPECT_TRUE(Same(now->views[v].Current, expected->views[v].Current)) << v;
    EXPECT_TRUE(Same(now->views[v].Saved, expected->views[v].Current)) << v;
  }
  EXPECT_TRUE(Same(now->planNames, expected->planNames));
  EXPECT_TRUE(Same(now->planCounts, expected->planCounts));
  EXPECT_TRUE(Same(now->sizeLinks, expected->sizeLinks));
  EXPECT_TRUE(Same(now->marginLinks, expected->marginLinks));
  EXPECT_TRUE(Same(now->elements, expected->elements));
  EXPECT_EQ(now->elementCount, expected->elementCount);
  EXPECT_EQ(r.addedElementCount, expected->elementCount);
  EXPECT_EQ(ShownElementNumber, expected->elementCount);
  EXPECT_TRUE(Same(now->trace, expected->trace));
  EXPECT_TRUE(Same(now->measures, expected->measures));
  // Compared as text up to the terminator, since a short name may be followed by bytes of a longer
  // one. ASSERT ends the test at the first mismatch instead of reporting each slot.
  for (int v = 0; v < PlanViews; ++v)
    for (int p = 0; p < PlansPerView; ++p)
      for (int s = 0; s < SizeSlots; ++s)
        ASSERT_EQ(plat::getField(SizeSlotNames[v][p][s]), plat::getField(sizeNames[v][p][s])) << v << p << s;
}

// The bust key points and their shifts move with each Apply of the measure
// panel (the side shifts are worked out from the points as they stand), so
// the recall puts back the ones the save copied.
TEST_F(TraceSnapshotTest, RecallGivesBackTheBustKeyPointsAndTheirShifts) {
  Pattern(BustKeyPoints, 8);
  Pattern(KeyPointShifts, 9);
  ASSERT_TRUE(FullTraceSave(ValidEdits()).complete);
  const TKeyPoints points = BustKeyPoints, shifts = KeyPointShifts;
  Pattern(BustKeyPoints, 3);
  Pattern(KeyPointShifts, 4);
  RecallFullTraceSave();
  EXPECT_TRUE(Same(BustKeyPoints, points));
  EXPECT_TRUE(Same(KeyPointShifts, shifts));
}

// What Apply of the measure panel and the block builders leave from one run
// to the next goes back with the save too, so that the next Apply starts
// from what the save found; the under-arm line comes back before the
// armhole its change handler sets.
TEST_F(TraceSnapshotTest, RecallGivesBackWhatTheBlocksAreBuiltFrom) {
  // Five blocks take five consecutive seeds: scramble(1) uses 1 to 5 and scramble(6) uses 6 to 10,
  // so no block gets the same bytes twice.
  const auto scramble = [](int seed) {
    Pattern(KeyPointDelta, seed);
    Pattern(KeyPointReference, seed + 1);
    Pattern(BustGuidePoints, seed + 2);
    Pattern(BustConstructionPoints, seed + 3);
    Pattern(BustMeasures, seed + 4);
  };
  scramble(1);
  NeckCircleFactor = 14.2f;
  BustOffsetX = 3;
  FrontNeckHeight = 30.0f;
  BackNeckHeight = 37.0f;
  NeckAdjustEnabled = 1;
  FrontBustBuilt = 1;
  TraceSaveEdits e = ValidEdits();
  e.ligne_emmenchure1111 = "23";
  ASSERT_TRUE(FullTraceSave(e).complete);
  // The expected values are read after the save, because the save itself writes some of them, such
  // as the arm circumference in BustMeasures and SkirtHeight.
  const TKeyPoints delta = KeyPointDelta, reference = KeyPointReference;
  const TBustMeasures measures = BustMeasures;
  float guides[4], construction[12];
  std::memcpy(guides, BustGuidePoints, sizeof guides);
  std::memcpy(construction, BustConstructionPoints, sizeof construction);
  const int skirt = SkirtHeight;

  scramble(6);
  NeckCircleFactor = 9.0f;
  SkirtHeight = 390;
  BustOffsetX = -2;
  FrontNeckHeight = 43.0f;
  BackNeckHeight = 40.0f;
  NeckAdjustEnabled = FrontBustBuilt = 0;
  const TraceRecallResult r = RecallFullTraceSave();

  EXPECT_TRUE(Same(KeyPointDelta, delta));
  EXPECT_TRUE(Same(KeyPointReference, reference));
  EXPECT_TRUE(Same(BustMeasures, measures));
  EXPECT_TRUE(Same(BustGuidePoints, guides));
  EXPECT_TRUE(Same(BustConstructionPoints, construction));
  EXPECT_EQ(NeckCircleFactor, 14.2f);
  EXPECT_EQ(SkirtHeight, skirt);
  EXPECT_EQ(BustOffsetX, 3);
  EXPECT_EQ(FrontNeckHeight, 30.0f);
  EXPECT_EQ(BackNeckHeight, 37.0f);
  EXPECT_EQ(NeckAdjustEnabled, 1);
  EXPECT_EQ(FrontBustBuilt, 1);
  // The filled under-arm line adds a third text ahead of the base measures, and it must be at
  // index 0 so that it is applied first.
  ASSERT_EQ(r.editTexts.size(), 3u + BaseMeasureEditCount);
  EXPECT_EQ(r.editTexts[0], std::make_pair(QStringLiteral("ligne_emmenchure1111"), QStringLiteral("23")));
}

TEST_F(TraceSnapshotTest, MeasuresAreRecomputedAndTheEditsComeBackInOrder) {
  BustMeasures.NeckDiameter = 10.0f;
  ASSERT_TRUE(FullTraceSave(ValidEdits(10)).complete);
  EXPECT_FLOAT_EQ(SavedBustMeasures[2], 390.0f) << "neck radius: 78 x 10 x 0.5";
  EXPECT_FLOAT_EQ(SavedBustMeasures[3], 702.0f) << "neck offset: 9 x 78";
  EXPECT_FLOAT_EQ(SavedBustMeasures[4], 18.0f) << "armhole length floored";
  EXPECT_FLOAT_EQ(SavedBustMeasures[12], 28.0f * 78) << "arm at zoom 10";
  // 28 x 78 = 2184, and 2184 x 0.2857142857142857 (two sevenths) gives 624.
  EXPECT_FLOAT_EQ(SavedBustMeasures[13], static_cast<float>(28.0f * 78 * 0.2857142857142857));
  EXPECT_FLOAT_EQ(SavedBustMeasures[15], 55.0f);
  EXPECT_EQ(SkirtHeight, 55);
  EXPECT_FLOAT_EQ(SavedBustMeasures[18], 100.0f);
  EXPECT_FLOAT_EQ(BustMeasures.ArmCircumference, 28.0f * 78);
  // Slots 0 and 22 are set by hand between the two saves. The second save leaves them alone
  // although the edits hold "0,5" and "22,5", so the recall must show 12,5 and 3.
  SavedBaseMeasureEdits[0] = 12.5f;
  SavedBaseMeasureEdits[22] = 3.0f;

  ASSERT_TRUE(FullTraceSave(ValidEdits(5)).complete);
  // The arm scales with zoom / 10: 2184 x 5 / 10 = 1092.
  EXPECT_FLOAT_EQ(SavedBustMeasures[12], 28.0f * 78 / 2) << "arm at zoom 5";

  const TraceRecallResult r = RecallFullTraceSave();
  ASSERT_EQ(r.editTexts.size(), 2u + BaseMeasureEditCount);
  EXPECT_EQ(r.editTexts[0].first, "hauteur_jupe11");
  EXPECT_EQ(r.editTexts[0].second, "55");
  EXPECT_EQ(r.editTexts[1].first, "contour_bas11");
  EXPECT_EQ(r.editTexts[1].second, "100");
  EXPECT_EQ(r.editTexts[2].first, "largeur_epaule_epaule11");
  EXPECT_EQ(r.editTexts[2].second, "12,5") << "slot 0 is not written by the save";
  // Base measure texts start at index 2, after the skirt height and the hem, so slot 1 is at index
  // 3 and reads "1,5".
  for (int slot = 1; slot <= 21; ++slot) EXPECT_EQ(r.editTexts[2 + slot].second, QString::number(slot) + ",5");
  EXPECT_EQ(r.editTexts[2 + 22].first, "tour_taille_pantalon");
  EXPECT_EQ(r.editTexts[2 + 22].second, "3");
}

// A skirt height typed far out of range ("200000000000"): the save holds it
// within the skirt's limit instead of an undefined conversion.
TEST_F(TraceSnapshotTest, ASkirtHeightFarOutOfRangeIsHeldWithinTheLimit) {
  TraceSaveEdits e = ValidEdits(10);
  // This value doesn't fit in a 32-bit int, so it has to be limited before it is converted.
  e.hauteur_jupe11 = "200000000000";
  ASSERT_TRUE(FullTraceSave(e).complete);
  EXPECT_EQ(SkirtHeight, SkirtHeightLimit);
  EXPECT_FLOAT_EQ(SavedBustMeasures[15], float(SkirtHeightLimit));
}

TEST_F(TraceSnapshotTest, EmptyOrBadEditTexts) {
  plat::ScriptedMessageService msgs;
  // A marker value: an empty text for this slot must leave it as it is and neither stop the save
  // nor show a message.
  SavedBaseMeasureEdits[4] = 77.0f;
  TraceSaveEdits e = ValidEdits();
  e.baseMeasures[4].clear();  // contour_sous_bas11: only the conditional pass reads it
  ASSERT_TRUE(FullTraceSave(e).complete);
  EXPECT_FLOAT_EQ(SavedBaseMeasureEdits[4], 77.0f);
  EXPECT_TRUE(msgs.shown().empty());

  Scramble(3);
  Pattern(BustKeyPoints, 4);
  // Zeroed so that a copy made by the next save would show: BustKeyPoints starts with 52, not 0.
  std::memset(&KeyPointBackup, 0, sizeof KeyPointBackup);
  e = ValidEdits();
  e.baseMeasures[1].clear();  // tour_de_cou11
  const TraceSaveResult r = FullTraceSave(e);
  EXPECT_FALSE(r.complete);
  // The count covers both saves so far, so it also confirms that the first one was silent.
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].icon, plat::Icon::Error);
  EXPECT_EQ(SavedTraceState.FigureTop, FigureTop) << "the copies before the measures are taken";
  EXPECT_TRUE(Same(SavedTrace.Arrays.X, FigureX));
  EXPECT_FALSE(Same(KeyPointBackup, BustKeyPoints)) << "the save stopped before the key points";

  e = ValidEdits();
  e.tour_bras1 = "12.5";  // the decimal separator is the comma
  EXPECT_FALSE(FullTraceSave(e).complete);
}

TEST_F(TraceSnapshotTest, NamesAreCopiedUpToTheirTerminator) {
  // The first save leaves "old-long-name-1-2-3" in the saved slot. The second writes only "T38"
  // and its terminator over indices 0 to 3, so index 4 is still the 'l' of "long".
  Names(SizeSlotNames, "old-long-name-");
  FullTraceSave(ValidEdits());
  std::memset(SizeSlotNames, 0, sizeof SizeSlotNames);
  plat::putField(SizeSlotNames[1][2][3], "T38");
  FullTraceSave(ValidEdits());
  EXPECT_EQ(plat::getField(SavedSizeSlotNames[1][2][3]), "T38");
  EXPECT_EQ(SavedSizeSlotNames[1][2][3][4], 'l') << "bytes past the terminator keep the earlier name";
}

TEST_F(TraceSnapshotTest, RecallBeforeAnySaveOrWithAWildCountStaysInBounds) {
  Scramble(5);
  // The saved count is altered directly, as no save is involved here. The recall limits it to
  // 0..FigureCapacity: 5000 becomes the capacity and -4 becomes 0.
  SavedTraceState.FigureTop = 5000;
  RecallFullTraceSave();
  EXPECT_EQ(FigureTop, FigureCapacity);
  SavedTraceState.FigureTop = -4;
  RecallFullTraceSave();
  EXPECT_EQ(FigureTop, 0);
}

TEST_F(TraceSnapshotTest, TwoSavesInARowEqualOne) {
  Scramble(6);
  FullTraceSave(ValidEdits());
  // Copied by value, since the second save writes into the same globals. Nothing is scrambled in
  // between, so any difference would come from the save changing its own input.
  const TFigureSnapshotLengths first = SavedTrace;
  const TTraceState firstState = SavedTraceState;
  FullTraceSave(ValidEdits());
  EXPECT_TRUE(Same(first, SavedTrace));
  EXPECT_TRUE(Same(firstState, SavedTraceState));
}

}  // namespace
