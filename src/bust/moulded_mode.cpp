/*
 * Guards the trace around a moulding and measures how far the figure lies from the bust axis.
 * Entering the mode parses the skirt texts, undoes a moulding still in force, copies the live
 * figure aside, then clears the scan values a new moulding starts from. The pre-mould rows are a
 * second copy, taken from TraceCopyBuffer and not from the live figure, so the trace has to be
 * kept before they are. The projection works apart from these copies: it reads the figure
 * coordinates and fills the distance entries of MouldProjection.
 */
#include "bust/moulded_mode.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "editing/figure_snapshots_state.h"
#include "platform/numbers.h"
#include "platform/whole_numbers.h"
#include "texts/texts_state.h"

namespace talven {

// The copies below move sizeof(TFigureSnapshot) bytes to and from the start of Figure in one
// block. That only works while the snapshot is no larger than the figure arrays and its fields sit
// at the same offsets.
static_assert(sizeof(TFigureSnapshot) <= sizeof(TFigureArrays));
static_assert(offsetof(TFigureArrays, FigureCurveControlY) == offsetof(TFigureSnapshot, ControlY));

namespace {

using LineNames = char (*)[40];

// A null result means there is no plan slot, and both callers then skip the name copy.
LineNames planNames(const std::optional<PlanRef>& plan) {
  if (!plan) return nullptr;
  return PlanLineNames[plan->view][plan->plan];
}

}  // namespace

void KeepTraceBeforeMoulding(const std::optional<PlanRef>& names) {
  std::memcpy(&TraceCopyBuffer.Arrays, &Figure, sizeof(TFigureSnapshot));
  if (LineNames slot = planNames(names)) {
    for (int i = 0; i < FigureCapacity; ++i) {
      std::memcpy(TraceCopyBuffer.LineNames[i], slot[i], 40);
      // The last of the 40 bytes is forced to zero, so a slot filled to the end still yields a
      // terminated name of at most 39 characters.
      TraceCopyBuffer.LineNames[i][39] = '\0';
    }
  }
  std::memcpy(TraceCopyBuffer.LineLength, FigureLineLength, sizeof TraceCopyBuffer.LineLength);
  std::memcpy(TraceCopyBuffer.LineAngle, FigureLineAngle, sizeof TraceCopyBuffer.LineAngle);
  TakeTraceState(MouldTraceState);
}

void GiveBackTraceBeforeMoulding(const std::optional<PlanRef>& names) {
  std::memcpy(&Figure, &TraceCopyBuffer.Arrays, sizeof(TFigureSnapshot));
  if (LineNames slot = planNames(names)) {
    for (int i = 0; i < FigureCapacity; ++i) {
      std::memcpy(slot[i], TraceCopyBuffer.LineNames[i], 40);
      slot[i][39] = '\0';
    }
  }
  std::memcpy(FigureLineLength, TraceCopyBuffer.LineLength, sizeof TraceCopyBuffer.LineLength);
  std::memcpy(FigureLineAngle, TraceCopyBuffer.LineAngle, sizeof TraceCopyBuffer.LineAngle);
  GiveBackTraceState(MouldTraceState);
}

namespace {

// The row of each kept array, by its offset in the snapshot.
template <class F>
void ForPreMouldRows(TFigureSnapshot& c, F&& f) {
  // One table serves both directions: the callback decides whether the row or the array is the
  // destination, so keeping and taking back cannot disagree on the row numbers.
  const std::pair<int, float*> rows[] = {
      {0, c.X},         {2, c.Y},          {4, c.Aux3},        {6, c.Aux4},         {9, c.ControlX},
      {11, c.ControlY}, {12, c.CurveEndX}, {13, c.CurveEndY},  {14, c.CurveStartX}, {15, c.CurveStartY},
      {16, c.LineFlag}, {17, c.CurveFlag}, {18, c.Aux1},       {19, c.Aux2}};
  for (const auto& [row, values] : rows) f(PreMouldTrace[row], values);
}

}  // namespace

void KeepPreMouldRows() {
  ForPreMouldRows(TraceCopyBuffer.Arrays,
                  [](std::uint32_t* row, const float* values) { std::memcpy(row, values, sizeof PreMouldTrace[0]); });
  // FigureTop is read from the live figure, while the rows above come from the buffer.
  // TakePreMouldRows does not bring it back.
  PreMouldFigureTop = FigureTop;
}

void TakePreMouldRows(TFigureSnapshot& to) {
  ForPreMouldRows(to, [](const std::uint32_t* row, float* values) { std::memcpy(values, row, sizeof PreMouldTrace[0]); });
}

std::optional<MouldPrepareOutcome> PrepareMoulding(const MouldPrepareInput& in) {
  // Both texts are parsed before any shared state is touched, so a bad entry can return without
  // having to undo anything.
  const std::optional<double> skirt = plat::strToFloat(in.skirtHeight);
  if (!skirt) {
    plat::reportNotANumber(in.skirtHeight, LanguageIndex);
    return std::nullopt;
  }
  const std::optional<double> extra = plat::strToFloat(in.skirtExtra);
  if (!extra) {
    plat::reportNotANumber(in.skirtExtra, LanguageIndex);
    return std::nullopt;
  }

  MouldingCorrected = 0;
  // A moulded trace is first taken back, so the copy kept is always the
  // trace before moulding.
  if (MouldedMode == 1) {
    GiveBackTraceBeforeMoulding(in.plan);
    MouldedMode = 0;
  }
  MouldedMode = 1;
  KeepTraceBeforeMoulding(in.plan);

  // Entry 1 only: the other entries keep the last silhouette scan, which
  // the projection window reads.
  MouldProjection.ScanResult[1] = 0.0f;
  MouldProjection.LeftScanResult[1] = 0.0f;
  std::memset(MouldProjection.ScanOffset, 0, sizeof MouldProjection.ScanOffset);

  const int zoom = 1;
  // Each height loses its decimals before the sum: 60.7 and 5.9 give 60 + 5 = 65, not 66. At 10
  // pixels per cm that makes 65 * 10 * 0.1 = 65.
  SkirtHeight = plat::truncToInt((std::floor(*skirt) + std::floor(*extra)) * PixelsPerCm * 0.1 * zoom, SkirtHeightLimit);

  MouldPrepareOutcome out;
  // Without base trace access the profile flag stays empty, which differs from false, while the
  // correction flag keeps its default of false.
  if (in.withBaseTraceAccess) {
    out.profileButtonEnabled = BustFrontView == 1 && in.garmentTypeIndex != 2;
    out.correctionButtonsEnabled = BaseTraceValidated == 1;
  }
  return out;
}

void ComputeMouldingDistances(int imageWidth, int pixelsPerCm) {
  TMouldProjection& p = MouldProjection;
  p.ScanResult[1] = 0.0f;
  p.LeftScanResult[1] = 0.0f;
  std::memset(p.ScanOffset, 0, sizeof p.ScanOffset);
  ProjectFigureOnBustAxis(imageWidth, pixelsPerCm);
}

void ProjectFigureOnBustAxis(int imageWidth, int pixelsPerCm) {
  TMouldProjection& p = MouldProjection;
  // Entries 0 to 20 only: the others keep, on the side not written, the
  // value of an earlier rebuild.
  for (int i = 0; i <= 20; ++i) {
    p.LeftDistance[i] = 0.0f;
    p.RightDistance[i] = 0.0f;
    p.EntryY[i] = 0;
  }
  // A scale of zero or less would break the divisions below; the entries cleared above then stay
  // at zero.
  if (pixelsPerCm <= 0) return;
  const int axis = imageWidth / 2;
  for (int i = 0; i < 50; ++i) {
    // The axis is scaled by 10 to match FigureX: a width of 800 puts it at 4000, so an X of 4125
    // gives t = 125, or 12.5 on the right at 10 pixels per cm. An X of exactly 0 counts as no
    // offset instead of a point far to the left.
    const float t = FigureX[i] == 0.0f ? 0.0f : FigureX[i] - static_cast<float>(axis * 10);
    if (t > 10.0f) {
      p.RightDistance[i] = t / static_cast<float>(pixelsPerCm);
    } else {
      // Values of t up to and including 10 land here, small positive ones too. The division is
      // between integers: t = -125 at 10 pixels per cm gives 12, and t = 7 gives 0.
      p.LeftDistance[i] = static_cast<float>(std::abs(plat::truncToInt(t)) / pixelsPerCm);
    }
    p.EntryY[i] = plat::truncToInt(FigureY[i]);
  }
}

}  // namespace talven
