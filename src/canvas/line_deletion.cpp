/*
 * Deletes figure lines, either those held in LineSelection or those an added element owns, and
 * runs the periodic tick that shows the selection and guides. Both deletions take an undo copy,
 * zero the entries concerned without changing FigureTop, mark the project modified and set
 * ToolMode to ToolNone. That mode is also what makes the next BlinkTick ask for its timer to stop.
 * Nothing here redraws the figure after a deletion: the caller does so, guided by RedrawFromEntry
 * and the returned result.
 */
#include "canvas/line_deletion.h"

#include <algorithm>
#include <cstring>

#include "bust/bust_state.h"
#include "canvas/draw_history.h"
#include "canvas/figure_model.h"
#include "canvas/guides.h"
#include "canvas/mouse_state.h"
#include "canvas/trace_state.h"
#include "canvas/undo_redo.h"
#include "elements/elements_state.h"
#include "measures/measures_state.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

constexpr plat::LocalText kBaseTraceWarning{
    "Supprimer une droite ou une courbe d'un tracé de base peut occasionner des défauts au moulage, Alors utiliser "
    "seulement l'outil de Retouche pour modifier les mesures si besoin.",
    "Removing a line or a curve from a base line can cause molding defects, so only use the Retouch tool to modify "
    "the measurements if necessary."};
constexpr plat::LocalText kDeleteQuestion{"Êtes-vous sûr de vouloir supprimer tout les traits du dessin en cours? ",
                                          "Are you sure you want to delete all strokes from the current drawing?"};
constexpr plat::LocalText kDeleteTitle{"Message de TALVEN ", " Message of TALVEN "};

// Rows of the entry-owner table; an element position names one of them.
constexpr int kOwnerRows = 30;

// The curve start, control and end points keep their old values; only the position and the two
// flags are zeroed.
void ClearEntry(int j) {
  FigureX[j] = 0;
  FigureY[j] = 0;
  FigureCurveFlag[j] = 0;
  FigureLineFlag[j] = 0;
}

// Entry j takes the drawing values of entry j + 1.
void TakeNextEntry(int j) {
  const int n = j + 1;
  FigureX[j] = FigureX[n];
  FigureY[j] = FigureY[n];
  FigureCurveFlag[j] = FigureCurveFlag[n];
  FigureLineFlag[j] = FigureLineFlag[n];
  FigureCurveStartX[j] = FigureCurveStartX[n];
  FigureCurveStartY[j] = FigureCurveStartY[n];
  FigureCurveControlX[j] = FigureCurveControlX[n];
  FigureCurveControlY[j] = FigureCurveControlY[n];
  FigureCurveEndX[j] = FigureCurveEndX[n];
  FigureCurveEndY[j] = FigureCurveEndY[n];
}

// Rows p..29 of every element table move up by one.
void DropElementRow(int p) {
  TAddedElements& e = AddedElements;
  for (int r = p; r < kOwnerRows; ++r) {
    // EntryOwner has no row after the last one to copy from, so its row 29 is zeroed.
    if (r + 1 < kOwnerRows) std::memcpy(e.EntryOwner[r], e.EntryOwner[r + 1], sizeof(e.EntryOwner[r]));
    else std::memset(e.EntryOwner[r], 0, sizeof(e.EntryOwner[r]));
    // At r = 29 these tables are read at row 30, so they need at least 31 rows. The braced list
    // deduces a single member type, so a table with other dimensions or another element type
    // cannot simply be added to it.
    for (auto table : {&TAddedElements::X, &TAddedElements::Y, &TAddedElements::CurveFlag, &TAddedElements::LineFlag,
                       &TAddedElements::CurveStartX, &TAddedElements::CurveStartY, &TAddedElements::ControlX,
                       &TAddedElements::ControlY, &TAddedElements::CurveEndX, &TAddedElements::CurveEndY})
      std::memcpy((e.*table)[r], (e.*table)[r + 1], sizeof((e.*table)[r]));
  }
}

}  // namespace

bool EntrySelected(int j) {
  return j >= 0 && j < FigureCapacity && LineSelection.X[j] > 10 && LineSelection.Y[j] > 10;
}

QString BaseTraceDeleteWarningText() { return plat::localText(kBaseTraceWarning, LanguageIndex); }
QString DeleteSelectionQuestionText() { return plat::localText(kDeleteQuestion, LanguageIndex); }
QString DeleteSelectionQuestionTitle() { return plat::localText(kDeleteTitle, LanguageIndex); }

QString SelectionDeleteWarning() {
  return BustViewActive() || ModelTraceActive == 1 ? BaseTraceDeleteWarningText() : QString();
}

bool DeleteSelectedLines() {
  // The copy comes before the question, so answering No leaves the figure alone but still replaces
  // the previous undo copy.
  TakeUndoCopy();
  if (plat::ask(DeleteSelectionQuestionTitle(), DeleteSelectionQuestionText(), plat::Buttons::YesNo) !=
      plat::Answer::Yes)
    return false;
  for (int j = 0; j < FigureScanTop(); ++j)
    if (EntrySelected(j)) ClearEntry(j);
  ToolMode = ToolNone;
  RedrawFromEntry = FigureTop;
  // Closing the project must ask about the deletion like about any change.
  ProjectModified = 1;
  return true;
}

ElementDeleteResult DeleteAddedElement(int p, int addPosition) {
  ElementDeleteResult r;
  // Row 0 is refused too. This return comes before any shared state is touched, and `done` stays
  // false.
  if (p < 1 || p >= kOwnerRows) return r;
  // Must precede the clearing below, so that the recorded step still contains the element's lines.
  RecordFigureHistoryStep();
  LastStepNumber = CurrentStepNumber();
  r.stepNumber = LastStepNumber;
  if (!BustViewActive()) BustFrontView = 1;
  TakeUndoCopy();

  const int top = FigureScanTop();
  // Points into the live table, not at a copy. Both loops must finish before DropElementRow, which
  // overwrites this row with the next element's owners.
  const std::int32_t* owner = AddedElements.EntryOwner[p];
  for (int j = 0; j < top; ++j)
    if (owner[j] == 1) ClearEntry(j);
  for (int j = 0; j < top && j + 1 < FigureCapacity; ++j)
    if (owner[j] == 1) TakeNextEntry(j);
  DropElementRow(p);

  ProjectModified = 1;
  ToolMode = ToolNone;
  // The guard keeps the count from going negative when a row is dropped while the count is already
  // 0.
  if (AddedElementCount > 0) --AddedElementCount;
  r.count = AddedElementCount;
  r.position = p;
  // With no element left the position rests at 1 while the label reads "0".
  if (AddedElementCount == 0) {
    r.position = 1;
    r.positionLabel = QStringLiteral("0");
  } else {
    // Deleting the last of three elements gives count 2 and moves position 3 to 2; deleting the
    // first leaves position 1, which now names the element that moved up.
    if (r.position > AddedElementCount && r.position > 1) --r.position;
    r.positionLabel = QString::number(r.position);
  }
  r.enableAdd = addPosition > 0;
  RedrawFromEntry = FigureTop;
  r.done = true;
  return r;
}

BlinkTickResult BlinkTick(plat::Canvas& cv, int zoom, bool rulersVisible) {
  BlinkTickResult r;
  if (AddedElementCount == 0) r.disableElementButtons = true;
  // This is only a request to the caller: the guide and magnet parts below still run during this
  // tick.
  if (ToolMode != ToolSelectLines) r.stopTimer = true;
  if (ToolMode == ToolSelectLines) {
    cv.pen().width = 3;
    cv.pen().color = plat::clMenuHighlight;
    cv.brush().color = plat::clMenuHighlight;
    const int top = FigureScanTop();
    // Lines are entry pairs, hence the step of 2. An unselected pair holds zeros, so both its ends
    // fall on the same point.
    for (int i = 0; i + 1 < top; i += 2) {
      cv.moveTo(ModelToScreen(LineSelection.X[i], zoom), ModelToScreen(LineSelection.Y[i], zoom));
      cv.lineTo(ModelToScreen(LineSelection.X[i + 1], zoom), ModelToScreen(LineSelection.Y[i + 1], zoom));
    }
    // Restores the normal width, so the guides below are not drawn 3 wide.
    cv.pen().width = PenWidth;
  }
  if (rulersVisible) {
    cv.pen().color = plat::clRed;
    cv.brush().color = plat::clRed;
    // The clamp keeps a wrong count from indexing outside the guide arrays; an odd last entry has
    // no partner and is not drawn.
    const int n = std::clamp(GuideCount, 0, GuideEntries);
    for (int i = 0; i + 1 < n; i += 2) {
      // Guide coordinates are multiplied by zoom directly, whereas figure coordinates go through
      // ModelToScreen; the two are not interchangeable.
      cv.moveTo(GuideX[i] * zoom, GuideY[i] * zoom);
      cv.lineTo(GuideX[i + 1] * zoom, GuideY[i + 1] * zoom);
    }
  }
  if (MagnetMode == 1) {
    // Fewer than two guide entries make no complete guide, so the snap goes to the grid instead.
    const SnapResult s = GuideCount < 2 ? SnapPointToGrid(cv, zoom) : ProbeSnapNeighbourhood(cv);
    r.hideGuideReadout = s.hideReadout;
    r.snapRan = true;
  }
  return r;
}

}  // namespace talven
