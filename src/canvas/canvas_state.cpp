/*
 * Puts the canvas globals back to defined values, with the reason given to ResetCanvasState
 * choosing how much is cleared. Start goes through resetToStart, the widest reset, which also
 * restores the scale values. The other reasons clear narrower sets in place and leave page size,
 * pen width and zoom flags alone. Each path empties the figure through ClearFigure and sets the
 * tool to ToolNone. Guides are cleared only for Start and NewProject, so they survive a closed
 * project or a changed collection.
 */
#include "canvas/canvas_state.h"

#include <algorithm>
#include <iterator>

namespace talven {

// Also drops a pending snap and a guide drag in progress, so neither can refer to a guide that is
// gone.
void ClearGuides() {
  ZeroState(GuideX);
  ZeroState(GuideY);
  ZeroState(GuideFlag);
  GuideCount = PrevGuideCount = GuideEnd = GuideHover = HoveredGuide = GuideDragging = 0;
  GuidePickedUp = 0;
  SnapPending = 0;
}

namespace {

// Empties coordinates and the redo flags only. The undo flags and both counts stay, so callers set
// UndoTop to 0 themselves.
void clearUndoAndRedoCoordinates() {
  ZeroState(FigureUndo.X);
  ZeroState(FigureUndo.Y);
  ZeroState(FigureRedo.X);
  ZeroState(FigureRedo.Y);
  ZeroState(FigureRedo.LineFlag);
  ZeroState(FigureRedo.CurveFlag);
}

void resetToStart() {
  // Not a plain zero fill: ClearFigure leaves the line flags at 1.0.
  ClearFigure();
  // UndoTop and RedoTop are references into these two sets, so zeroing the sets resets both counts
  // as well.
  ZeroState(FigureUndo);
  ZeroState(FigureRedo);
  ZeroState(UndoFigureWhole);
  ZeroState(RedoFigureWhole);
  ZeroState(SecondFigure);
  ZeroState(LineSelection);
  SecondFigureCount = AngleToolLineCount = AngleToolTop = 0;
  DrawCursor = 0;
  PointScreenX = PointScreenY = 0;
  SelectedPoint = 0;
  // These scale values repeat the initialisers in figure_model.h; change both together, or a reset
  // will differ from a fresh start.
  PageWidth = 1654;
  PageHeight = 2338;
  CanvasWidth = 4 * 1654;
  CanvasHeight = 6 * 2338;
  PixelsPerCm = 78;
  // Divided in long double and rounded once to float, giving about 0.017444 where pi / 180 is
  // about 0.017453. Results computed with one factor do not match the other exactly.
  DegToRad = static_cast<float>(3.14L / 180.0L);
  BaseSize = CurrentSize = 34;
  MouseX = MouseY = 0;
  PenWidth = 2;
  PointMarkersShown = 0;
  ZoomResetActive = ZoomResetRedraw = 0;
  GridStepCm = 5;

  ToolMode = ToolNone;
  ToolModeSpare = 0;
  GuideDragMode = 0;
  PanelDragStartX = PanelDragStartY = PanelDragDeltaX = PanelDragDeltaY = PanelDragged = 0;
  ZeroState(SavedTraceState);
  ZeroState(MouldTraceState);
  MouseButtonDown = 0;
  LastClickX = LastClickY = 0;
  ClickX = ClickY = 0;
  ClickCount = 0;
  ZeroState(AnchorPoint);
  ClearTraceInteraction();
  HoverPoint = 0;
  TwoPointState = TwoPointFirstSet = 0;
  FirstPointX = FirstPointY = SecondPointX = SecondPointY = ThirdPoint = 0;
  PointOnLineState = PointOnLineEntry = 0;
  DragInProgress = 0;
  MeasureP1Pending = MeasureP2Pending = 0;
  ZeroState(MeasureOrigin);
  LineCount = 0;
  RedoLimit = 0;
  RedrawFromEntry = 0;
  SharedIndex = 0;
  AllLengthsShown = LineMaskShown = LengthsShown = DimensionsShown = 0;
  CurrentLineLength = 0.0;
  ZeroState(PendingMeasureName);
  SavedCursor = 0;
  LinkPointEditMode = 0;
  ZeroState(LineDirectionWork);

  ClearGuides();
  ThirdPointY = 0;
  RulersShown = 0;
  MagnetMode = 0;
  ZeroState(SnapPoint);
  LineDialogFromClick = LineDialogFromCanvas = LineDialogContinue = DialogCancelled = 0;
  DialogLength = 0.0;
  LineAngle = 0.0;
  LineDialogTestMode = 0;
  LineContinuity = 0;
  CumulativeAngles = 0;
  DialogDistance = 0.0;
  MaxPointShift = 0.0f;
  GridShown = 0;
  // A default QRect is null, and uniting it with another rectangle gives just that other one.
  PreviewDamage = RestoredThisMove = QRect();

  ZeroState(TraceHistory);
  ZeroState(TraceHistoryTop);
  LastStepNumber = ShownStepNumber = 0;
}

}  // namespace

void ResetCanvasState(StateReset what) {
  switch (what) {
    case StateReset::Start:
      resetToStart();
      return;
    case StateReset::NewProject:
      ClearFigure();
      clearUndoAndRedoCoordinates();
      UndoTop = 0;
      RedrawFromEntry = 0;
      RedoLimit = 0;
      LastStepNumber = ShownStepNumber = 0;
      ZeroState(TraceHistory);
      ZeroState(TraceHistoryTop);
      ToolMode = ToolNone;
      ClearTraceInteraction();
      GridShown = 0;
      ClearGuides();
      return;
    case StateReset::ProjectClosed: {
      // Copied before ClearFigure, which zeroes all members; the loop below then puts five of them
      // back. The case needs its braces because later labels may not jump past this initialised
      // local.
      const TFigureArrays kept = Figure;
      ClearFigure();
      for (auto member : {&TFigureArrays::FigureAux1, &TFigureArrays::FigureAux2, &TFigureArrays::FigureAux3,
                          &TFigureArrays::FigureAux4, &TFigureArrays::FigureSpareValue})
        std::copy(std::begin(kept.*member), std::end(kept.*member), std::begin(Figure.*member));
      clearUndoAndRedoCoordinates();
      ZeroState(SecondFigure.X);
      ZeroState(SecondFigure.Y);
      ZeroState(SecondFigure.LineAngle);
      ZeroState(SecondFigure.LineLength);
      SecondFigureCount = 0;
      UndoTop = 0;
      RedrawFromEntry = 0;
      ToolMode = ToolNone;
      GridShown = 0;
      ClearTraceInteraction();
      return;
    }
    // Clears the undo and redo sets whole, counts included, unlike the two project cases. The
    // recorded drawing steps and their numbers stay.
    case StateReset::CollectionChanged:
      ClearFigure();
      ZeroState(FigureUndo);
      ZeroState(FigureRedo);
      ZeroState(UndoFigureWhole);
      ZeroState(RedoFigureWhole);
      ZeroState(SecondFigure);
      SecondFigureCount = 0;
      RedrawFromEntry = 0;
      ToolMode = ToolNone;
      ClearTraceInteraction();
      return;
  }
}

}  // namespace talven
