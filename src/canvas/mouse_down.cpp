#include "canvas/mouse_down.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "blocks/blocks_service.h"
#include "canvas/canvas_host.h"
#include "canvas/curve_preview.h"
#include "canvas/figure_model.h"
#include "canvas/figure_render.h"
#include "canvas/line_actions.h"
#include "canvas/line_lengths.h"
#include "canvas/mouse_move.h"
#include "canvas/mouse_state.h"
#include "canvas/mouse_up.h"
#include "canvas/tool_starters.h"
#include "canvas/trace_state.h"
#include "canvas/zoom.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "plans/plans_state.h"
#include "platform/whole_numbers.h"
#include "projects/projects_state.h"

namespace talven {

namespace {

bool ValidEntry(int e) { return e >= 0 && e < FigureCapacity; }

void Redraw(CanvasHost& host) { RedrawFigure(host); }

// The first and the second point of the rectangle and bisector tools.
void TakeFirstPoint(int x, int y, int nextState) {
  FirstPointX = x;
  FirstPointY = y;
  TwoPointFirstSet = 1;
  TwoPointState = nextState;
}

void TakeSecondPoint(int x, int y, int nextState) {
  TwoPointState = nextState;
  SecondPointX = x;
  SecondPointY = y;
}

// The line hit test with the selection armed: DrawCursor stops on the end
// entry of the line under (MouseX, MouseY).
void ArmedLineHitTest(CanvasHost& host) {
  SelectionArmed = 1.0f;
  FigureSurfaces s = SurfacesOf(host);
  s.image3 = nullptr;
  DrawFigureLines(s, MouseX, MouseY);
  LineHitFlag = 0.0f;
}

// The entry that the line hit test left in DrawCursor, when it ends a line of
// the figure (a miss leaves DrawCursor past the last entry).
bool HitLineEnd(int& p) {
  p = DrawCursor;
  return p >= 1 && p < FigureTop && p < FigureCapacity;
}

// Strictly within `r` pixels of the tenth-times-zoom position of entry e.
bool NearEntryTenth(int e, int x, int y, int z, int r) {
  if (!ValidEntry(e)) return false;
  const int sx = ModelToScreen(FigureX[e], z), sy = ModelToScreen(FigureY[e], z);
  return sx - r < x && x < sx + r && sy - r < y && y < sy + r;
}

void CopyPoint(int to, int from) {
  FigureX[to] = FigureX[from];
  FigureY[to] = FigureY[from];
}

void SetPlanLineName(CanvasHost& host, int entry) {
  if (entry < 0 || entry >= PlanLines) return;
  const PlanRef plan = host.lineNamesPlan();
  char(&name)[40] = PlanLineNames[plan.view][plan.plan][entry];
  std::memcpy(name, PendingMeasureName, std::min(sizeof PendingMeasureName, sizeof name));
}

// The lines near an axis straightened, and the points and curves drawn
// again at the mouse position to show them so.
void StraightenAndRedraw(CanvasHost& host) {
  StraightenNearAxisLines();
  RedrawPointsAndCurves(host, MouseX, MouseY);
}

// ---- Point-on-line tools (50 and 38) ------------------------------------------

void PointOnLine(CanvasHost& host, int x, int y, bool axis) {
  const int z = ZoomOf(host);
  const int d = ZoomStep(z);
  for (int p = 0; p < FigureScanTop(); ++p) {
    bool hit;
    if (axis) {
      hit = NearEntryTenth(p, x, y, z, 3);
    } else {
      const double px = static_cast<double>(FigureX[p]) / d, py = static_cast<double>(FigureY[p]) / d;
      hit = px - 3 < x && x < px + 3 && py - 3 < y && y < py + 3;
    }
    if (!hit) continue;
    PointHit = 1;
    SelectedPoint = p;
    StrokeStarted = 1;
    if (PointOnLineState == 0) {
      PointOnLineState = p + 1;
      FirstPointX = x;
      FirstPointY = y;
    }
    if (PointOnLineState > 0 && PointOnLineEntry == 2) {
      PointOnLineEntry = p;
      SecondPointX = x;
      SecondPointY = y;
      Redraw(host);
      LineDialogFromClick = 1;
      LineDialogFromCanvas = 0;
      LineDialogContinue = 1;
      StrokeStarted = 0;
      Redraw(host);
      if (!FigureHasRoomFor(1)) return;
      bool placed;
      if (axis) {
        host.hideReadout();
        placed = host.axisPointDialog(x, y);
      } else {
        placed = host.movePointDialog(x, y);
      }
      // A cancelled dialog has ended the tool and placed nothing: no entry
      // is counted, so the line count stays with the figure's count for the
      // line stepping.
      if (!placed) return;
      ++FigureTop;
      ++LineCount;
      RedoLimit = axis ? FigureTop : SecondFigureCount;
      PointOnLineState = PointOnLineEntry = 5;
      Redraw(host);
    }
  }
}

// ---- Line choice (9, 26, 100) -------------------------------------------------

// Returns true when the handler stops.
bool LineChoice(CanvasHost& host, int x, int y) {
  if (LineHitFlag == 1.0f) ArmedLineHitTest(host);
  if (!(LineHitFlag == 0.0f && HoverHitReady == 1)) return false;
  HoverHitReady = 0;
  LineHitFlag = 0.0f;
  int p = 0;
  const bool hit = HitLineEnd(p);
  switch (ToolMode) {
    case ToolToggleLine:
      if (hit) DeleteChosenLine(host, x, y);
      return false;
    case ToolSelectLines:
      if (hit && FigureX[p] >= 10 && FigureY[p] >= 10 && FigureX[p - 1] >= 10 && FigureY[p - 1] >= 10) {
        host.setCursor(CursorHandPoint);
        ToggleLineSelection(host, x, y);
        host.enableSelectionButtons();
      } else {
        host.setCursor(CanvasCursorNo);
      }
      return false;
    case ToolRestoreLine:
      // A press beside every line ends the tool as a hit does; the entries
      // past the figure that the missed test points at are left as they are.
      if (!hit) {
        RedrawPointsAndCurves(host, x, y);
        ToolMode = ToolNone;
        return true;
      }
      for (int e : {p - 1, p}) {
        FigureCurveFlag[e] = 0.0f;
        FigureLineFlag[e] = 1.0f;
      }
      FigureCurveStartX[p - 1] = FigureCurveStartY[p - 1] = 0.0f;
      FigureCurveEndX[p] = FigureCurveEndY[p] = 0.0f;
      FigureCurveControlX[p] = FigureCurveControlY[p] = 0.0f;
      RedrawPointsAndCurves(host, x, y);
      ToolMode = ToolNone;
      return true;
    default:
      return false;
  }
}

// ---- Curve on a line (25) -------------------------------------------------------

bool CurveOnLine(CanvasHost& host, int x, int y) {
  const int z = ZoomOf(host);
  if (LineHitFlag == 1.0f) ArmedLineHitTest(host);
  else SelectionArmed = 0.0f;
  if (SelectionArmed == 1.0f && LineChosen == 0) {
    int p = 0;
    const int q = SelectedPoint;
    // Only the line under the press becomes a curve: after a miss the
    // selected point may be any point, and entries q - 1 and q would then
    // pair the ends of two different lines.
    if (HitLineEnd(p) && q == p) {
      FirstChosenLine = ChosenLine = DrawCursor = q;
      LineChosen = 1;
      FigureCurveFlag[q - 1] = 1.0f;
      FigureLineFlag[q - 1] = 0.0f;
      FigureCurveStartX[q - 1] = FigureX[q - 1];
      FigureCurveStartY[q - 1] = FigureY[q - 1];
      FigureCurveEndX[q] = FigureX[q];
      FigureCurveEndY[q] = FigureY[q];
      FigureCurveControlX[q] = static_cast<float>(ScreenToModel(x, z));
      FigureCurveControlY[q] = static_cast<float>(ScreenToModel(y, z));
    }
  }
  if (LineHitFlag == 0.0f && HoverHitReady == 1 && LineChosen == 1) {
    HoverHitReady = 0;
    LineHitFlag = 0.0f;
    const int c = FirstChosenLine;
    if (ValidEntry(c)) {
      FigureCurveControlX[c] = static_cast<float>(ScreenToModel(x, z));
      FigureCurveControlY[c] = static_cast<float>(ScreenToModel(y, z));
    }
    RedrawPointsAndCurves(host, x, y);
    FigureSurfaces s = SurfacesOf(host);
    DrawFigureLines(s, MouseX, MouseY);
    DrawFigureLines(s, MouseX, MouseY);
    PreviewDamage = QRect();
    ToolMode = ToolNone;
    return true;
  }
  return false;
}

// ---- Point tools (7, 71) ----------------------------------------------------------

void MovePointPress(CanvasHost& host, int x, int y) {
  const int z = ZoomOf(host);
  for (int p = 0; p < FigureScanTop(); ++p) {
    if (!NearEntryTenth(p, x, y, z, 3)) continue;
    PointHit = 1;
    SelectedPoint = p;
    if (StrokeStarted == 0 && p >= 1) {
      AnchorPoint[0] = ModelToScreen(FigureX[p - 1], z);
      AnchorPoint[1] = ModelToScreen(FigureY[p - 1], z);
    }
    StrokeStarted = 1;
  }
}

void DeletePointPress(CanvasHost& host, int x, int y) {
  const int z = ZoomOf(host);
  for (int p = 0; p < FigureScanTop(); ++p) {
    if (!NearEntryTenth(p, x, y, z, 3)) continue;
    FigureX[p] = FigureY[p] = 0.0f;
    if (p >= 1) {
      FigureX[p - 1] = FigureY[p - 1] = 0.0f;
      FigureCurveStartX[p - 1] = FigureCurveStartY[p - 1] = 0.0f;
    }
    FigureCurveEndX[p] = FigureCurveEndY[p] = 0.0f;
    FigureCurveControlX[p] = FigureCurveControlY[p] = 0.0f;
    FigureLineFlag[p] = FigureCurveFlag[p] = 0.0f;
    RedrawFromEntry = FigureTop;
    RedrawPointsAndCurves(host, x, y);
  }
}

// ---- Measuring tool (63) -------------------------------------------------------------

void MeasurePress(CanvasHost& host, int x, int y) {
  const int z = ZoomOf(host);
  if (ClickCount == 0) {
    AnchorPoint[0] = x;
    AnchorPoint[1] = y;
    MeasureP1Pending = 1;
  }
  const int before = ClickCount++;
  if (before != 1) return;
  MeasureP2Pending = 1;
  plat::Canvas& cv = host.image1();
  cv.pen().width = PenWidth;
  cv.pen().color = cv.brush().color = plat::clWhite;
  if (MeasureP1Pending == 1) cv.textOut(AnchorPoint[0] - 20, AnchorPoint[1] - 20, QStringLiteral("P1"));
  cv.textOut(x - 20, y - 20, QStringLiteral("P2"));
  MeasureOrigin[0] = x;
  MeasureOrigin[1] = y;
  MeasureP1Pending = MeasureP2Pending = 0;
  const double ppc = UsablePixelsPerCm(PixelsPerCm);
  if (host.verticalMeasureChecked())
    host.setMeasureText(plat::floatToStr(plat::round2((MeasureOrigin[1] - AnchorPoint[1]) / ppc * 10.0 / z)));
  else if (host.horizontalMeasureChecked())
    host.setMeasureText(plat::floatToStr(plat::round2((MeasureOrigin[0] - AnchorPoint[0]) / ppc * 10.0 / z)));
}

// ---- Stroke tools (42, 86, 112) --------------------------------------------------------

// Steps shared by the stroke tools: places entry T from the press. False when
// the figure has no room.
bool PlaceStrokeEntry(CanvasHost& host, int x, int y) {
  const int z = ZoomOf(host);
  const int d = ZoomStep(z);
  if (ClickCount == 0) {
    AnchorPoint[0] = x;
    AnchorPoint[1] = y;
  }
  ++ClickCount;
  if (LastClickX < 10 && FigureTop > 0 && FigureTop <= FigureCapacity) {
    LastClickX = plat::truncToInt(FigureX[FigureTop - 1]);
    LastClickY = plat::truncToInt(FigureY[FigureTop - 1]);
  }
  if (!FigureHasRoomFor(1)) return false;
  const int T = FigureTop;
  FigureX[T] = static_cast<float>(ScreenToModel(LastClickX, z));
  FigureY[T] = static_cast<float>(ScreenToModel(LastClickY, z));
  HoverPoint = PointReadoutUnderMouse(host, x, y);
  const int h = HoverPoint;
  if (FigureTop > 2 && ValidEntry(h)) {
    const float cx = static_cast<float>(d * LastClickX), cy = static_cast<float>(d * LastClickY);
    if (std::fabs(FigureX[h] - cx) < 30 && std::fabs(FigureY[h] - cy) < 30) CopyPoint(T, h);
  }
  return true;
}

// Direction and length of the line that entry T ends: the stroke from its
// anchor to the press, as the arc preview shows it. Written on both entries
// of that line only; a press that starts a line leaves the previous line's
// values alone.
void StoreStrokeDirection(int T, int x, int y, int z, bool setLineFlag) {
  if (T % 2 == 1) {
    const int mx = MouseX, my = MouseY;
    MouseX = x;
    MouseY = y;
    const ArcReadout r = ComputeArcReadout(x, y, z);
    MouseX = mx;
    MouseY = my;
    FigureLineAngle[T - 1] = FigureLineAngle[T] = static_cast<float>(r.angleDeg);
    FigureLineLength[T - 1] = FigureLineLength[T] = static_cast<float>(r.lengthCm);
  }
  if (setLineFlag) FigureLineFlag[T] = 1.0f;
  ++FigureTop;
  ++LineCount;
  RedoLimit = FigureTop;
  StrokeStarted = 1;
}

void StrokePress(CanvasHost& host, Qt::MouseButton button, int x, int y) {
  const int z = ZoomOf(host);
  const std::uint8_t tool = ToolMode;
  if (!PlaceStrokeEntry(host, x, y)) return;
  const int T = FigureTop;
  if (tool == ToolCurveFromEndpoints && host.straightenChecked() && T >= 1) {
    const int sx = ModelToScreen(FigureX[T - 1], z), sy = ModelToScreen(FigureY[T - 1], z);
    if (sx - 30 < x && x < sx + 30 && sy - 30 < y && y < sy + 30) CopyPoint(T, T - 1);
  }
  if (ClickCount == 2 && host.straightenChecked()) StraightenAndRedraw(host);
  StoreStrokeDirection(T, x, y, z, tool != ToolCurveFromEndpoints);
  if (ClickCount <= 1) return;
  ClickCount = 0;
  if (tool == ToolPointByPoint) {
    Image1DblClick(host);
  } else if (tool == ToolContinuousLines) {
    Image1DblClick(host);
    const StarterResult started = StartTool(ToolStarter::ContinuousLines, host.starterControls(), host.starterWindow());
    if (!started.started) return;
    // The next line begins where this one ends: at its straightened end
    // when the straightening moved it, so that the chain stays joined.
    if (host.straightenChecked() && T >= 0 && T < FigureCapacity) {
      LastClickX = ModelToScreen(FigureX[T], z);
      LastClickY = ModelToScreen(FigureY[T], z);
    }
    Image1MouseDown(host, button, LastClickX, LastClickY);
    // The pixel of the end, taken back to model units, misses it by a few
    // units at a zoom that does not divide 10: the new start takes the end
    // itself.
    if (host.straightenChecked() && T + 2 == FigureTop) CopyPoint(T + 1, T);
    ToolMode = ToolContinuousLines;
  } else if (tool == ToolCurveFromEndpoints) {
    StartTool(ToolStarter::CurveOnLine, host.starterControls(), host.starterWindow());
  }
}

// ---- Distance and angle (8) ---------------------------------------------------------------

// The press before the line dialog: the start entry at the click, snapped
// onto the point under the mouse or the last entry (`x`, `y` follow it).
void PlaceLengthAngleStart(CanvasHost& host, int T, int z, int& x, int& y) {
  LineDialogFromClick = 1;
  LineDialogFromCanvas = 0;
  LineDialogContinue = 1;
  StrokeStarted = 0;
  FigureX[T] = static_cast<float>(ScreenToModel(x, z));
  FigureY[T] = static_cast<float>(ScreenToModel(y, z));
  if (T + 2 < FigureCapacity) {
    SecondFigure.X[T + 2] = FigureX[T];
    SecondFigure.Y[T + 2] = FigureY[T];
  }
  FigureLineFlag[T] = 1.0f;
  HoverPoint = PointReadoutUnderMouse(host, x, y);
  const int h = HoverPoint;
  if (T > 1 && z == 10 && ValidEntry(h)) {
    const float cx = static_cast<float>(ScreenToModel(LastClickX, z));
    const float cy = static_cast<float>(ScreenToModel(LastClickY, z));
    if (std::fabs(FigureX[h] - cx) < 10 && std::fabs(FigureY[h] - cy) < 10) {
      CopyPoint(T, h);
      SecondFigure.X[T + 1] = FigureX[h];
      SecondFigure.Y[T + 1] = FigureY[h];
      LastClickX = x = plat::truncToInt(FigureX[h]);
      LastClickY = y = plat::truncToInt(FigureY[h]);
      host.movePointer(x, y);
      const int s1 = SecondFigureCount + 1;
      if (ValidEntry(s1)) {
        SecondFigure.X[s1] = FigureX[h];
        SecondFigure.Y[s1] = FigureY[h];
      }
      FigureLineFlag[T] = 1.0f;
    }
  }
  if (T >= 1 && NearEntryTenth(T - 1, x, y, z, 3)) CopyPoint(T, T - 1);
}

// The line tested in the dialog (its test mode) added to the figure, its
// end snapped onto the tested line's ends.
void AddTestedLine(CanvasHost& host, int T, int z, int d) {
  const int S = SecondFigureCount;
  if (S < 0 || S + 1 >= FigureCapacity || !FigureHasRoomFor(2)) return;
  if (T >= 1) {
    FigureLineAngle[T - 1] = SecondFigure.LineAngle[S];
    FigureLineLength[T - 1] = FigureLineLength[T] = SecondFigure.LineLength[S];
  }
  if (T > 1 && z == 10 && std::fabs(SecondFigure.X[S] - d * LastClickX) < 10 &&
      std::fabs(SecondFigure.Y[S] - d * LastClickY) < 10) {
    FigureX[T] = SecondFigure.X[S];
    FigureY[T] = SecondFigure.Y[S];
    FigureLineFlag[T] = 1.0f;
  }
  FigureTop = T + 1;
  ++LineCount;
  RedoLimit = T + 1;
  FigureX[T + 1] = SecondFigure.X[S + 1];
  FigureY[T + 1] = SecondFigure.Y[S + 1];
  FigureLineAngle[T] = SecondFigure.LineAngle[S];
  FigureLineLength[T] = FigureLineLength[T + 1] = SecondFigure.LineLength[S];
  SetPlanLineName(host, T + 1);
  // End snapping onto the tested line's ends.
  const float r = 20.0f * d;
  const float ax = SecondFigure.X[S], ay = SecondFigure.Y[S];
  const float bx = SecondFigure.X[S + 1], by = SecondFigure.Y[S + 1];
  float& ex = FigureX[T + 1];
  float& ey = FigureY[T + 1];
  if (bx - r < ex && ex < bx + r && by - r < ey && ey < ay + r) {
    const float newY = FigureY[T] < ey ? ay : by;
    ex = bx;
    ey = newY;
  } else if (bx - r < ex && ex < ax + r && by - r < ey && ey < by + r) {
    ex = FigureX[T] < ex ? ax : bx;
    ey = by;
  }
  if (host.straightenChecked()) StraightenAndRedraw(host);
  FigureTop = T + 2;
  SetPlanLineName(host, T + 2);
  ++LineCount;
  RedoLimit = FigureTop;
  StrokeStarted = 0;
  RedrawPointsAndCurves(host, MouseX, MouseY);
  if (host.panel55Visible()) {
    RedrawPointsAndCurves(host, MouseX, MouseY);
    plat::Canvas& cv = host.image1();
    cv.pen().color = cv.brush().color = plat::clRed;
    for (int i = 0; i + 1 < std::min(GuideCount, GuideEntries); i += 2) {
      cv.moveTo(GuideX[i] * z, GuideY[i] * z);
      cv.lineTo(GuideX[i + 1] * z, GuideY[i + 1] * z);
    }
  }
}

// The line dialog cancelled: the last change undone and the figure drawn
// again.
void DropCancelledLine(CanvasHost& host, int x, int y) {
  host.undoLastChange();
  plat::Canvas& cv = host.image1();
  cv.pen().style = plat::PenStyle::Dash;
  cv.brush().color = plat::clWhite;
  cv.brush().style = plat::BrushStyle::Solid;
  if (cv.isAllocated()) cv.fillRect(0, 0, cv.width(), cv.height());
  FigureSurfaces s = SurfacesOf(host);
  DrawSecondFigurePoints(s, MouseX, MouseY);
  DrawSecondFigureCurves(s, MouseX, MouseY);
  DrawFigureLines(s, x, y);
  PreviewDamage = QRect();
  DialogCancelled = 0;
}

void LengthAnglePress(CanvasHost& host, int x, int y) {
  const int z = ZoomOf(host);
  const int d = ZoomStep(z);
  const int T = FigureTop;
  if (!FigureHasRoomFor(2)) return;
  PlaceLengthAngleStart(host, T, z, x, y);

  host.runLineDialog();
  if (LineAngle == 0) LineAngle = 360;

  if (LineDialogTestMode == 1) {
    AddTestedLine(host, T, z, d);
    return;
  }

  if (DialogCancelled == 1) {
    DropCancelledLine(host, x, y);
    return;
  }
  if (DialogLength == 0) return;

  // Start entry.
  if (T > 0 && LineContinuity == 1) {
    LastClickX = plat::truncToInt(FigureX[T - 1]);
    LastClickY = plat::truncToInt(FigureY[T - 1]);
  }
  if (T > 0 && LineContinuity == 0) {
    FigureX[T] = static_cast<float>(d * x);
    FigureY[T] = static_cast<float>(d * y);
  } else if (T < 2) {
    FigureX[T] = static_cast<float>(d * LastClickX);
    FigureY[T] = static_cast<float>(d * LastClickY);
  } else {
    FigureX[T] = static_cast<float>(LastClickX);
    FigureY[T] = static_cast<float>(LastClickY);
    x = LastClickX / d;
    y = LastClickY / d;
  }
  StrokeStarted = 1;
  if (T >= 1) {
    FigureLineAngle[T - 1] = static_cast<float>(LineAngle);
    FigureLineLength[T - 1] = static_cast<float>(CurrentLineLength);
  }
  FigureTop = T + 1;
  ++LineCount;
  RedoLimit = T + 1;
  if (T + 1 > 1 && CumulativeAngles == 1) {
    int sum = 0;
    for (int e = 0; e <= T - 1; ++e) sum = static_cast<int>(sum + FigureLineAngle[e]);
    LineAngle = sum;
  }
  // End point, with the typed length's decimals.
  const EndPixel end = LineEndPixel(x, y, DialogLength, LineAngle, z);
  FigureLineLength[T] = FigureLineLength[T + 1] = static_cast<float>(DialogLength);
  FigureTop = T + 2;
  ++LineCount;
  FigureX[T + 1] = static_cast<float>(d * end.x);
  FigureY[T + 1] = static_cast<float>(d * end.y);
  RubberBandPreview(host, end.x, end.y);
  Image1DblClick(host);
  RedoLimit = FigureTop;
}

}  // namespace

bool FigureHasRoomFor(int entries) {
  if (FigureTop >= 0 && FigureTop + entries <= FigureCapacity) return true;
  plat::inform(FigureLimitTitle(), FigureLimitText());
  ToolMode = ToolNone;
  ClickCount = 0;
  StrokeStarted = 0;
  return false;
}

EndPixel LineEndPixel(int x, int y, double lengthCm, double angleDeg, int zoom) {
  const int d = ZoomStep(zoom > 0 ? zoom : 1);
  const double L = lengthCm * UsablePixelsPerCm(PixelsPerCm) / d;
  const double a = angleDeg * static_cast<double>(DegToRad);
  EndPixel e;
  e.x = static_cast<int>(x + L * std::cos(a));
  e.y = static_cast<int>(y + L * std::sin(a));
  return e;
}

void Image1MouseDown(CanvasHost& host, Qt::MouseButton button, int x, int y) {
  host.pressPrologue();
  blocksService().RegenerateBaseViews();
  if (ToolMode == ToolNone) return;
  if ((GuideDragMode == 2 || GuideDragMode == 3) && GuideHover == 1 && GuideDragging == 0) {
    PrevGuideCount = GuideCount;
    if (HoveredGuide >= 0 && HoveredGuide + 1 < GuideEntries) GuideCount = HoveredGuide;
    GuideDragging = 1;
    GuidePickedUp = 1;
  }
  ProjectModified = 1;
  MouseX = x;
  MouseY = y;
  if ((RulersShown == 1 || GridShown == 1) && SnapPending == 1) {
    x = SnapPoint[0];
    y = SnapPoint[1];
    SnapPending = 0;
  }
  LastClickX = ClickX = x;
  LastClickY = ClickY = y;
  LineHitFlag = 1.0f;
  MouseButtonDown = 1;

  switch (ToolMode) {
    case ToolPointOnAxis: PointOnLine(host, x, y, true); break;
    case ToolPointAtDistance: PointOnLine(host, x, y, false); break;
    case ToolBisectorPoint:
      if (TwoPointState == 1) {
        TakeFirstPoint(x, y, 2);
      } else if (TwoPointState == 2) {
        TakeSecondPoint(x, y, 3);
      } else if (TwoPointState == 3) {
        TwoPointState = 4;
        ThirdPoint = x;
        ThirdPointY = y;
      }
      break;
    default: break;
  }
  SelectionArmed = 0.0f;
  if (ToolMode == ToolRectangle) {
    if (TwoPointState == 1) TakeFirstPoint(x, y, 0);
    else if (TwoPointState == 0) TakeSecondPoint(x, y, 2);
  }
  if (ToolMode == ToolToggleLine || ToolMode == ToolRestoreLine || ToolMode == ToolSelectLines) {
    if (LineChoice(host, x, y)) return;
  }
  if (ToolMode == ToolShowPoints) ArmedLineHitTest(host);
  SelectionArmed = 0.0f;
  if (ToolMode == ToolCurveOnLine && CurveOnLine(host, x, y)) return;

  switch (ToolMode) {
    case ToolCutLine: CutChosenLine(host, x, y); break;
    case ToolRepositionDrawing:
    case ToolMoveLines: DragInProgress = 1; break;
    case ToolMovePoint: MovePointPress(host, x, y); break;
    case ToolDeletePoint: DeletePointPress(host, x, y); break;
    case ToolMeasureLine: MeasurePress(host, x, y); return;
    case ToolPointByPoint:
    case ToolContinuousLines:
    case ToolCurveFromEndpoints: StrokePress(host, button, x, y); break;
    case ToolLineLengthAngle: LengthAnglePress(host, x, y); break;
    default: break;
  }
}

}  // namespace talven
