/*
 * Finishes what a press on the canvas began. A left release settles guides, arms or places the
 * point-on-line tools, applies a figure drag, repaints, and then records a history step when the
 * entries make whole lines. A double click appends the bisector or rectangle lines, completes a
 * point move or closes a stroke, then ends the tool and stores the figure in the active view. Both
 * handlers work on the shared figure arrays and tool globals, and the two drag branches end by
 * calling the double-click handler, with ToolMode already cleared so that no tool branch runs
 * there.
 */
#include "canvas/mouse_up.h"

#include <algorithm>
#include <cmath>

#include "blocks/blocks_service.h"
#include "bust/bust_service.h"
#include "canvas/canvas_host.h"
#include "canvas/draw_history.h"
#include "canvas/figure_model.h"
#include "canvas/figure_render.h"
#include "canvas/line_lengths.h"
#include "canvas/mouse_down.h"
#include "canvas/mouse_move.h"
#include "canvas/mouse_state.h"
#include "canvas/trace_state.h"
#include "elements/elements_state.h"
#include "measures/measures_state.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/whole_numbers.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

constexpr plat::LocalText kStepCapacity{"Capacité maximum de 120 droites atteinte sur cette version de TALVEN!",
                                        "Maximum capacity of 120 lines reached on this version of TALVEN! "};
// Step recording refuses from this many entries on.
constexpr int kLastRecordedTop = 98;
// Rows of the element owner table that name an element.
constexpr int kFirstElementRow = 1;
// Last row accepted, inclusive; UpdateShownElement returns without writing for a shown element
// outside 1 to 29.
constexpr int kLastElementRow = 29;


void Redraw(CanvasHost& host) { RedrawFigure(host); }

// An entry is selected by its own selection values: the select tool marks
// both entries of a line, and the move takes exactly those two entries with
// the curve points they hold (testing the next entry's values instead would
// move the start of the selected line with the end of the line before it).
bool Selected(int i) { return LineSelection.X[i] > 10 && LineSelection.Y[i] > 10; }

// Shifts the point together with the curve coordinates stored at the same index, so the three
// curve points keep their position relative to it. The shift is in model units.
void MoveEntry(int i, float dx, float dy) {
  FigureX[i] += dx;
  FigureY[i] += dy;
  FigureCurveStartX[i] += dx;
  FigureCurveStartY[i] += dy;
  FigureCurveControlX[i] += dx;
  FigureCurveControlY[i] += dy;
  FigureCurveEndX[i] += dx;
  FigureCurveEndY[i] += dy;
}

// The shown element follows the moved figure.
void UpdateShownElement(CanvasHost& host) {
  const int e = host.shownElement();
  if (e < kFirstElementRow || e > kLastElementRow) return;
  int j = 0;
  // i walks the figure while j counts the slots filled in the element, so the owned entries are
  // packed without gaps: owners 4, 5 and 8 land in slots 0, 1 and 2. The second limit stops the
  // copy when the element's arrays are full.
  for (int i = 0; i < FigureCapacity && j < AddedElementEntries; ++i) {
    if (AddedElements.EntryOwner[e][i] != 1) continue;
    AddedElements.X[e][j] = plat::truncToInt(FigureX[i]);
    AddedElements.Y[e][j] = plat::truncToInt(FigureY[i]);
    AddedElements.CurveStartX[e][j] = plat::truncToInt(FigureCurveStartX[i]);
    AddedElements.CurveStartY[e][j] = plat::truncToInt(FigureCurveStartY[i]);
    // The control and end of a curve are read from the entry after its start. The test keeps i + 1
    // inside the arrays; for the last entry these four values stay as they were.
    if (i + 1 < FigureCapacity) {
      AddedElements.ControlX[e][j] = plat::truncToInt(FigureCurveControlX[i + 1]);
      AddedElements.ControlY[e][j] = plat::truncToInt(FigureCurveControlY[i + 1]);
      AddedElements.CurveEndX[e][j] = plat::truncToInt(FigureCurveEndX[i + 1]);
      AddedElements.CurveEndY[e][j] = plat::truncToInt(FigureCurveEndY[i + 1]);
    }
    ++j;
  }
}

// Appends one entry at FigureTop, counted as the tools count it.
void AppendEntry(float x, float y) {
  // There is no bounds check here: callers must test FigureHasRoomFor for all the entries they are
  // about to add.
  FigureX[FigureTop] = x;
  FigureY[FigureTop] = y;
  ++FigureTop;
  ++LineCount;
  RedoLimit = FigureTop;
}

// Dashed pen, white fill of the visible area, redraw.
void DashedRepaint(CanvasHost& host) {
  plat::Canvas& cv = host.image1();
  cv.pen().style = plat::PenStyle::Dash;
  cv.brush().color = plat::clWhite;
  cv.brush().style = plat::BrushStyle::Solid;
  cv.fillRect(0, 0, host.scrollBoxWidth(), host.scrollBoxHeight());
  Redraw(host);
}

// Adds the line from the second point to the middle of the segment joining the first and third
// points. The repaint runs even when nothing was added.
void Bisector(CanvasHost& host) {
  const int z = ZoomOf(host);
  if (TwoPointState == 4 && FigureHasRoomFor(2)) {
    AppendEntry(ScreenToModel(SecondPointX, z), ScreenToModel(SecondPointY, z));
    const int tx = ThirdPoint, ty = ThirdPointY;
    // Halving starts from the point with the smaller X, so the X difference is positive in both
    // branches. With a first point at (100, 50) and a third at (180, 90), the middle is (140, 70).
    if (FirstPointX < tx)
      AppendEntry(ScreenToModel(FirstPointX + (tx - FirstPointX) / 2, z),
                  ScreenToModel(FirstPointY + (ty - FirstPointY) / 2, z));
    else if (FirstPointX > tx)
      AppendEntry(ScreenToModel(tx + (FirstPointX - tx) / 2, z), ScreenToModel(ty + (FirstPointY - ty) / 2, z));
  }
  DashedRepaint(host);
  SecondPointY = 0;
}

// Turns the two pressed corners into two lines, four entries in all, that meet at (second X, first
// Y). With corners (100, 100) and (300, 200) the lines run from (100, 100) to (300, 100) and from
// there to (300, 200).
void Rectangle(CanvasHost& host) {
  const int z = ZoomOf(host);
  if (TwoPointFirstSet == 1 && FigureHasRoomFor(4)) {
    const double ppc = UsablePixelsPerCm(PixelsPerCm);
    const int fx = FirstPointX, fy = FirstPointY, sx = SecondPointX, sy = SecondPointY;
    // Screen distance converted to a length without its sign, the zoom divided out: 200 pixels at
    // 40 pixels per cm and zoom 2 give 200 / 40 * 10 / 2 = 25.
    const float w = static_cast<float>(plat::round2(std::fabs((sx - fx) / ppc * 10.0 / z)));
    const float h = static_cast<float>(plat::round2(std::fabs((sy - fy) / ppc * 10.0 / z)));
    // Taken before the appends advance FigureTop, so T to T + 3 are the four new entries.
    const int T = FigureTop;
    const bool rightward = sx > fx;
    AppendEntry(ScreenToModel(rightward ? fx : sx, z), ScreenToModel(rightward ? fy : sy, z));
    AppendEntry(ScreenToModel(sx, z), ScreenToModel(fy, z));
    // The shared corner is stored twice because each line owns two consecutive entries.
    AppendEntry(ScreenToModel(sx, z), ScreenToModel(fy, z));
    AppendEntry(ScreenToModel(rightward ? sx : fx, z), ScreenToModel(rightward ? sy : fy, z));
    // Each side's length on its own two entries, as a positive length
    // whichever way the corners were pressed (writing it at the entry
    // before each one would overwrite the previous line's length).
    FigureLineLength[T] = FigureLineLength[T + 1] = w;
    FigureLineLength[T + 2] = FigureLineLength[T + 3] = h;
    StrokeStarted = 1;
    SecondPointY = 0;
  }
  DashedRepaint(host);
}

// Closes a stroke that ends within 5 pixels of its first point, then
// repaints the whole stroke with its points.
void CloseStroke(CanvasHost& host) {
  const int z = ZoomOf(host);
  const int last = FigureScanTop() - 1;
  if (last < 0) return;
  const int sx = ModelToScreen(FigureX[0], z), sy = ModelToScreen(FigureY[0], z);
  const int lx = ModelToScreen(FigureX[last], z), ly = ModelToScreen(FigureY[last], z);
  // The bounds are strict and in screen pixels: with a start at 200, an end from 196 to 204 closes
  // and 195 or 205 does not. Both axes must match.
  if (sx - 5 < lx && lx < sx + 5 && sy - 5 < ly && ly < sy + 5) {
    // Copies the model coordinates rather than the rounded screen ones, so the two ends become
    // exactly equal.
    FigureX[last] = FigureX[0];
    FigureY[last] = FigureY[0];
  }
  plat::Canvas& cv = host.image1();
  cv.brush().color = plat::clWhite;
  cv.brush().style = plat::BrushStyle::Solid;
  if (cv.isAllocated()) cv.fillRect(0, 0, cv.width(), cv.height());
  // The whole image has just been whitened, so an area left from an earlier preview must not be
  // put back over the new drawing.
  PreviewDamage = QRect();
  cv.pen().width = PenWidth;
  for (int p = 0; p <= last; ++p) {
    // A segment whose flag is 0 is drawn in white and so does not show on the white ground; its
    // end point still gets a red circle.
    const plat::TColor c = FigureLineFlag[p] == 0.0f ? plat::clWhite : host.baseColour();
    cv.pen().color = cv.brush().color = c;
    // Without a previous entry, or when its X is not positive, the line starts and ends at the
    // point itself.
    const int from = (p >= 1 && FigureX[p - 1] > 0) ? p - 1 : p;
    cv.moveTo(ModelToScreen(FigureX[from], z), ModelToScreen(FigureY[from], z));
    const int px = ModelToScreen(FigureX[p], z), py = ModelToScreen(FigureY[p], z);
    cv.lineTo(px, py);
    cv.pen().color = cv.brush().color = plat::clRed;
    cv.ellipse(px - 5, py - 5, px + 5, py + 5);
  }
}

}  // namespace

QString StepCapacityText() { return plat::localText(kStepCapacity, LanguageIndex); }

void Image1DblClick(CanvasHost& host) {
  LineChosen = 0;
  StrokeStarted = 0;
  host.setCursor(CursorHandPoint);
  RedrawFromEntry = FigureTop + 1;
  if (ToolMode == ToolBisectorPoint) Bisector(host);
  if (ToolMode == ToolRectangle) Rectangle(host);
  // The drag has already changed the point's coordinates, so the line lengths are recomputed
  // before the bust distance is recorded.
  if (ToolMode == ToolMovePoint && PointHit == 1) {
    ComputeFigureLineLengthsUnrounded(&host.image1());
    bustService().RecordMovedPointBustDistance(SelectedPoint);
    Redraw(host);
  }
  if ((ToolMode == ToolPointByPoint || ToolMode == ToolContinuousLines) && FigureTop > 0) CloseStroke(host);
  // The release handler leaves continuous lines out of its history, so their step is recorded
  // here, once the stroke is closed. An odd count means an unfinished line and records nothing; 12
  // entries show as step 6.
  if (ToolMode == ToolContinuousLines && FigureTop > 0 && FigureTop % 2 == 0) {
    RecordFigureHistoryStep(host);
    host.setLastStepLabel(QString::number(FigureTop / 2));
  }
  // Cleared only after the branches above have tested it, and before the finished figure is
  // stored.
  ToolMode = ToolNone;
  blocksService().StoreFigureInActiveView();
}

void Image1MouseUp(CanvasHost& host, Qt::MouseButton button, int x, int y) {
  if (button != Qt::LeftButton) return;
  MouseButtonDown = 0;
  const int z = ZoomOf(host);
  const int d = ZoomStep(z);
  const bool guideMode = GuideDragMode == 2 || GuideDragMode == 3;
  // A new guide takes two entries: a count of 48 becomes 50, and 50 stays. GuideHover is left at
  // 0, so the next block cannot also run on this release.
  if (guideMode && GuideHover == 0) {
    // A full list takes no further guide.
    if (GuideCount >= 0 && GuideCount + 2 <= GuideEntries) GuideCount += 2;
    GuideEnd = GuideCount;
    GuideDragging = 0;
    GuidePickedUp = 0;
    host.hideGuideReadout();
    host.setCursor(CursorHandPoint);
  }
  if (guideMode && GuideHover == 1) {
    // A picked-up guide keeps its new place; a new one is not added.
    if (GuidePickedUp == 1) GuideCount = PrevGuideCount;
    GuidePickedUp = 0;
    GuideHover = 0;
    GuideDragging = 0;
    host.hideGuideReadout();
    host.setCursor(CursorHandPoint);
  }
  // Entry values 5 and 10 must survive: the point-at-distance branch calls this just before
  // testing for 10, and would otherwise never place its point.
  const auto arm = [] {
    if (PointOnLineState > 0 && PointOnLineEntry != 5 && PointOnLineEntry != 10) PointOnLineEntry = 2;
  };
  if (ToolMode == ToolPointOnAxis) arm();
  // Counted before the drag branches clear ToolMode, so the release that ends a drag counts too.
  if (ToolMode != ToolNone) {
    ++ShownStepNumber;
    host.setShownStepLabel(QString::number(ShownStepNumber));
  }
  if (ToolMode == ToolPointAtDistance) {
    arm();
    if (PointOnLineState == 10 && PointOnLineEntry == 10 && FigureHasRoomFor(1)) {
      AppendEntry(static_cast<float>(d * x), static_cast<float>(d * y));
      // Resetting both values keeps the next release from appending the point again.
      PointOnLineState = PointOnLineEntry = 0;
    }
  }
  if (ToolMode == ToolMoveLines && DragInProgress == 1) {
    ToolMode = ToolNone;
    DragInProgress = 0;
    // The shift is the mouse travel since the last click, scaled by d to model units: 12 pixels
    // with d = 5 move the entries by 60.
    const float dx = static_cast<float>(d * (MouseX - LastClickX));
    const float dy = static_cast<float>(d * (MouseY - LastClickY));
    for (int i = 0; i < FigureScanTop(); ++i)
      if (Selected(i)) MoveEntry(i, dx, dy);
    Image1DblClick(host);
    blocksService().StoreFigureInActiveView();
    // Runs after the entries have moved, since it copies their new coordinates into the element.
    UpdateShownElement(host);
  }
  if (ToolMode == ToolRepositionDrawing && DragInProgress == 1) {
    ToolMode = ToolNone;
    DragInProgress = 0;
    const float dx = static_cast<float>(d * (MouseX - LastClickX));
    const float dy = static_cast<float>(d * (MouseY - LastClickY));
    // Unlike the line move, this shifts every scanned entry, selected or not.
    for (int i = 0; i < FigureScanTop(); ++i) {
      FigureX[i] += dx;
      FigureY[i] += dy;
      FigureCurveStartX[i] += dx;
      FigureCurveStartY[i] += dy;
      // The curve's end is held by the following entry, hence the index i + 1 and its bounds test.
      if (i + 1 < FigureCapacity) {
        FigureCurveEndX[i + 1] += dx;
        FigureCurveEndY[i + 1] += dy;
      }
      // A control point is moved only when both coordinates exceed 10, so one left at zero stays
      // zero.
      if (FigureCurveControlX[i] > 10 && FigureCurveControlY[i] > 10) {
        FigureCurveControlX[i] += dx;
        FigureCurveControlY[i] += dy;
      }
    }
    Image1DblClick(host);
  }
  Redraw(host);
  if ((ToolMode == ToolLineLengthAngle || ToolMode == ToolPointByPoint || ToolMode == ToolContinuousLines) &&
      ModelTraceActive == 1)
    host.enableModelMeasuresButton();
  // Two entries make a line, so a step is recorded only when the count is even, never halfway
  // through a line.
  if (ToolMode != ToolContinuousLines && FigureTop > 0 && FigureTop % 2 == 0) {
    if (FigureTop > kLastRecordedTop) {
      if (LanguageIndex == 0 || LanguageIndex == 1) host.setInfo(StepCapacityText(), plat::clRed);
      return;
    }
    RecordFigureHistoryStep(host);
    // Read after the recording, so that the label shows the step just made.
    LastStepNumber = CurrentStepNumber();
    host.setLastStepLabel(QString::number(LastStepNumber));
  }
  if (ToolMode != ToolPointByPoint) GuideDragging = 0;
}

}  // namespace talven
