#include "projects/new_project.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/draw_history.h"
#include "canvas/figure_model.h"
#include "canvas/history_extra_state.h"
#include "canvas/mouse_state.h"
#include "canvas/trace_state.h"
#include "canvas/zoom.h"
#include "editing/editing_state.h"
#include "editing/memos_extra_state.h"
#include "editing/snapshot_extra_state.h"
#include "elements/elements_state.h"
#include "measures/measure_rows.h"
#include "measures/measures_state.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"
#include "platform/numbers.h"
#include "printing/printing_state.h"
#include "projects/browser_extra_state.h"
#include "projects/projects_state.h"

namespace talven {

namespace {

template <class T>
void zero(T& value) {
  std::memset(static_cast<void*>(&value), 0, sizeof value);
}

void clearFigureAndViews() {
  ClearFigure();
  for (auto* a : {&FigureUndo.X, &FigureUndo.Y, &FigureRedo.X, &FigureRedo.Y, &FigureRedo.LineFlag,
                  &FigureRedo.CurveFlag})
    zero(*a);
  for (TViewFigureSlot& v : ViewFigures) {
    zero(v.Current.X);
    zero(v.Current.Y);
    v.Current.Count = 0;
  }
  FigureTop = 0;
  UndoTop = 0;
  RedrawFromEntry = 0;
  RedoLimit = 0;
  LastStepNumber = 0;
  ShownStepNumber = 0;
  zero(TraceHistory);
  zero(TraceHistoryTop);
  zero(MemoFigures);
  zero(MemoTop);
  zero(MemoCopyBufferTop);
  zero(TraceBeforeProportionalEdit);
  zero(SavedTrace.LineLength);
  zero(SavedTrace.LineAngle);
  ProportionalEditActive = 0;
  SnapshotTop = 0;
  BaseTraceValidated = 0;
}

void clearTraceAndGuides() {
  ToolMode = ToolNone;
  ClearTraceInteraction();
  GridShown = 0;
  zero(GuideX);
  zero(GuideY);
  GuideCount = PrevGuideCount = GuideEnd = GuideHover = HoveredGuide = GuideDragging = GuideFlag = 0;
  GuidePickedUp = 0;
  SnapPending = 0;
  NoMeasureFileAllowed = 0;
}

void clearBust() {
  FrontNeckHeight = 30.0f;
  BackNeckHeight = 37.0f;
  FrontBustBuilt = FrontValidatedOnce = RetouchPanelHidden = BustPatternBuilt = 0;
  BustMeasureQuestionCount = 0;
  DressingBustShown = 0;
  BustOrigin[0] = BustOrigin[1] = 0;
  SkirtHeightDefaulted = SkirtHeightDefaultedNow = 0;
  MouldProfileShown = MouldedMode = MouldedVersionKept = MouldedVersionAux = 0;
  BustFrontView = BustBackView = BustProfileView = 0;
  BustLoaded = 0;
  ModelTraceActive = 0;
  for (TKeyPoints* k : {&BustKeyPoints, &KeyPointReference, &KeyPointDelta, &KeyPointMemo, &KeyPointShiftMemo,
                        &KeyPointShifts})
    zero(*k);
  // Slots 0, 7, 8, 10 to 13 and 17 to 28 go back to 0 and the ease index
  // to 1; the neck heights were set above, the others keep their values.
  for (int s : {0, 7, 8, 10, 11, 12, 13}) BaseMeasures.Slot[s] = 0.0f;
  for (int s = 17; s <= 28; ++s) BaseMeasures.Slot[s] = 0.0f;
  BaseMeasures.EaseIndex = 1;
  MeasureRebuildAllowed = 1;
}

void clearCutPlansAndSizes() {
  for (auto* a : {&CutPlanX, &CutPlanY, &CutPlanControlX, &CutPlanControlY, &CutPlanCurveStartX,
                  &CutPlanCurveStartY, &CutPlanCurveEndX, &CutPlanCurveEndY, &CutPlanLineAngle, &CutPlanLineLength,
                  &SavedCutPlanLineLength})
    zero(*a);
  zero(CutPlanLineKind);
  zero(CutPlanLineBackup);
  InitPlanLineNames();
  zero(SavedPlanLineNames);
  zero(SizeSlotNames);
  zero(PlanLineCount);
  zero(SavedPlanLineCount);
  CutPlanPointCount = SavedCutPlanPointCount = 0;
  CutPlanRecalled = 0;
  CutPlanArchivePending = 0;
  IsolationMode = 0;
  ClosedContourShown = 0;

  for (auto& v : SizeSlotLinkFlags)
    for (auto& p : v)
      for (auto& s : p) std::fill(std::begin(s), std::end(s), 1);
  zero(SizeSlotInvertPnFlags);
  zero(SizeSlotInvertPnNextFlags);
  zero(SizeSlotDifferences);
  zero(SizeLinkCorrections);
  zero(SavedSizeLinkCorrections);
  zero(MarginLinkCorrections);
  zero(DisplayedSizeDifference);
  zero(LineHFlags);
  zero(LineVFlags);
  std::fill(std::begin(MarginWidths), std::end(MarginWidths), 1.0f);
  MarginActive = 0;
  GradedOutlineShown = 0;
}

void clearElementsAndMeasures() {
  zero(AddedElements);
  AddedElementCount = 0;
  ShownElementNumber = 0;
  zero(MeasurementFileName);
  MeasureFileModified = 0;
}

}  // namespace

void ClearProjectForNewProject(const QString& baseSizeText) {
  clearFigureAndViews();
  clearTraceAndGuides();
  clearBust();
  clearCutPlansAndSizes();
  clearElementsAndMeasures();
  SetNewProjectCanvas();
  PrintDpi = 120;
  VersionRecallPending = 0;

  ProjectFileName.clear();
  bool ok = false;
  const int size = baseSizeText.toInt(&ok);
  if (ok && BustSizeItemForSize(size) >= 0) {
    ProjectSizeText = baseSizeText;
    CurrentSize = size;
    BaseSize = size;
  }
}

void SetNewProjectCanvas() {
  CanvasWidth = 4 * PageWidth;
  CanvasHeight = 6 * PageHeight;
}

QString NewProjectInfoText(int language, int size) {
  const QString s = QString::number(size);
  if (language == 0)
    return QStringLiteral("Nouveau projet: taille ") + s +
           QStringLiteral(", vous pouvez créer un tracé à plat ou utiliser un buste avec au sans talven de base.  ");
  if (language == 1)
    return QStringLiteral("New project: size ") + s +
           QStringLiteral(", you can create a flat outline or use a bust with without a basic pattern.  ");
  return QString();
}

int BustSizeItemForSize(int size) {
  if (size < 34 || size > 52 || size % 2 != 0) return -1;
  return (size - 34) / 2;
}

QString NewProjectSkirtEditText(int garmentTypeIndex) {
  if (garmentTypeIndex == 2) return QStringLiteral("20");
  if (garmentTypeIndex == 11) return QStringLiteral("50");
  return QString();
}

int NewProjectSkirtHeight(const QString& skirt, const QString& skirtExtra, int pixelsPerCm, int zoom) {
  const double cm = std::floor(plat::strToFloat(skirt).value_or(0.0)) + std::floor(plat::strToFloat(skirtExtra).value_or(0.0));
  return static_cast<int>(cm * pixelsPerCm * 0.1 * zoom);
}

std::vector<int> NamedMeasureRows() { return NamedMeasureRowsOf(MeasurementTable); }

}  // namespace talven
