#include "bust/bust_state.h"

#include <initializer_list>

namespace talven {

// FillDefaultBustMeasurements lives with the standard table (bust_measures.cpp).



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
    NeckCircumferenceInput = 0.0f;
    NewBustPending = 0;
    ArmSwitchRedrawEnabled = 1;
    ZeroState(PersonalBustFileList);
    PersonalBustFileCount = 0;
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
