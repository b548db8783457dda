#include "bust/bust_state.h"

#include <initializer_list>

namespace talven {

namespace {
// Built-in standard measures, sizes 34..46 (rows), ten measures (columns).
constexpr float kDefaults[7][10] = {
    {34, 12, 18, 62, 26, 59, 41, 80, 25, 86},
    {35, 12, 18, 66, 27, 59, 41, 84, 26, 90},
    {36, 12, 18, 70, 28, 60, 42, 88, 27, 94},
    {37, 13, 18, 74, 29, 60, 42, 92, 28, 98},
    {38, 13, 18, 78, 30, 61, 43, 96, 29, 102},
    {39, 13, 18, 82, 31, 61, 43, 100, 30, 106},
    {40, 13, 18, 86, 32, 61, 44, 104, 31, 110},
};
}  // namespace

void FillDefaultBustMeasurements() {
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 10; ++c)
      if (StandardBustTable[r][c] == 0.0f) StandardBustTable[r][c] = kDefaults[r][c];
}

void DrawBustProfileView() {}


void ResetBustState(StateReset what) {
  if (what == StateReset::ProjectClosed || what == StateReset::CollectionChanged) return;
  if (what == StateReset::Start) {
    BustMeasures = InitialBustMeasures(78);
    BustTopOffset = 78.0f * 10;
    ZeroState(SavedBustMeasures);
    ZeroState(StandardBustTable);
    ZeroState(KeyPointBackup);
    ZeroState(KeyPointShiftBackup);
    SkirtHeight = 0;
    ZeroState(PreMouldTrace);
    TraceRetouched = 0;
    ZeroState(MouldProjection);
    PersonalBustCount = 0;
    ZeroState(PersonalBustName);
    ZeroState(PersonalBustValue);
  }
  BustFrontView = BustBackView = BustProfileView = 0;
  BustLoaded = 0;
  DressingBustShown = 0;
  MouldProfileShown = MouldedMode = MouldedVersionKept = MouldedVersionAux = 0;
  for (TKeyPoints* k : {&BustKeyPoints, &KeyPointReference, &KeyPointDelta, &KeyPointMemo, &KeyPointShiftMemo,
                        &KeyPointShifts})
    ZeroState(*k);
  ZeroState(BustOrigin);
}

}  // namespace talven
