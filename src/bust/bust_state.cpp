#include "bust/bust_state.h"

#include <algorithm>
#include <initializer_list>

namespace talven {

// FillDefaultBustMeasurements lives with the standard table (bust_measures.cpp).



plat::Canvas& BustCurvePicture() {
  static plat::Canvas picture;
  return picture;
}

void ResetBustViewState() {
  BustDrawnArea = QRect();
  BustCurvePicture() = plat::Canvas();
}

void ResetBustState(StateReset what) {
  if (what == StateReset::ProjectClosed || what == StateReset::CollectionChanged) return;
  if (what == StateReset::Start) {
    BustMeasures = InitialBustMeasures(78);
    BustTopOffset = 78.0f * 10;
    // Only the start gives the base-block edits their design texts back: a
    // new project leaves them, as it leaves the panel's edits.
    BaseMeasureTexts = TBaseMeasureTexts{};
    MouldProjectionChoice = MouldNoProjection;
    ZeroState(SavedBustMeasures);
    ZeroState(StandardBustTable);
    ZeroState(KeyPointBackup);
    ZeroState(KeyPointShiftBackup);
    ZeroState(BustBuildBackup);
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
    // The bust image of the window is cleared at start: nothing drawn is
    // left to whiten.
    ResetBustViewState();
  }
  BustFrontView = BustBackView = BustProfileView = 0;
  BustLoaded = 0;
  DressingBustShown = 0;
  MouldProfileShown = MouldedMode = MouldedVersionKept = MouldedVersionAux = 0;
  MouldingCorrected = 0;
  PreMouldFigureTop = 0;
  ZeroState(MouldMeasureTable);
  MouldFillGrey = 237;
  BustOffsetX = BustCurveOffsetU = BustOffsetY = 0;
  ZeroState(TrousersSegmentPrevious);
  ZeroState(TrousersSegmentBase);
  for (TKeyPoints* k : {&BustKeyPoints, &KeyPointReference, &KeyPointDelta, &KeyPointMemo, &KeyPointShiftMemo,
                        &KeyPointShifts})
    ZeroState(*k);
  ZeroState(BustOrigin);
  // What the views derived from the bust goes with the key points.
  ZeroState(BustConstructionPoints);
  ZeroState(BustGuidePoints);
  ZeroState(BustPoints);
  ZeroState(BustSidePoints);
  ZeroState(ProfileBustStart);
  ProfileBustPointY = ProfileBustReach = 0.0f;
  for (float* anchor : {MouldAnchorA, MouldAnchorB, MouldAnchorC, MouldAnchorD, MouldAnchorE})
    anchor[0] = anchor[1] = 0.0f;
  NeckCircleFactor = ProfileNeckFactor = 0.0f;
  ProfileMouldRedraw = 0;
}

}  // namespace talven
