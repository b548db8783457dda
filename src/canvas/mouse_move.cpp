#include "canvas/mouse_move.h"

#include <QString>
#include <algorithm>

#include "bust/bust_state.h"
#include "canvas/canvas_host.h"
#include "canvas/curve_preview.h"
#include "canvas/figure_model.h"
#include "canvas/figure_render.h"
#include "canvas/line_lengths.h"
#include "canvas/mouse_state.h"
#include "canvas/tool_starters.h"
#include "canvas/trace_state.h"
#include "elements/elements_state.h"
#include "platform/numbers.h"
#include "platform/whole_numbers.h"
#include "projects/projects_state.h"

namespace talven {

namespace {

using plat::Canvas;
using plat::TColor;

void SetColour(Canvas& cv, TColor c) {
  cv.pen().color = c;
  cv.brush().color = c;
}

void Line(Canvas& cv, int x0, int y0, int x1, int y1) {
  cv.moveTo(x0, y0);
  cv.lineTo(x1, y1);
  DamageLine(x0, y0, x1, y1, cv.pen().width);
}

void Circle(Canvas& cv, int cx, int cy) {
  cv.ellipse(cx - 5, cy - 5, cx + 5, cy + 5);
  DamageBox(cx - 5, cy - 5, cx + 5, cy + 5, cv.pen().width);
}

// The circle of the point renderers around the screen position of an entry,
// the offset added before truncation.
void EntryCircle(Canvas& cv, int e, int z) {
  const long double sx = static_cast<long double>(FigureX[e]) * 0.1L * z;
  const long double sy = static_cast<long double>(FigureY[e]) * 0.1L * z;
  const int x1 = static_cast<int>(sx - 5), y1 = static_cast<int>(sy - 5);
  const int x2 = static_cast<int>(sx + 5), y2 = static_cast<int>(sy + 5);
  cv.ellipse(x1, y1, x2, y2);
  DamageBox(x1, y1, x2, y2, cv.pen().width);
}

int Sx(int e, int z) { return ModelToScreen(FigureX[e], z); }
int Sy(int e, int z) { return ModelToScreen(FigureY[e], z); }

// Entries a loop may look at.

// The colour of a band segment ending at entry p.
TColor BandColour(CanvasHost& host, int p, TColor current) {
  TColor c = current;
  if (ElementColouring == 1 && p > BaseTraceTop) c = host.elementColour();
  const float flag = p < FigureCapacity ? FigureLineFlag[p] : 1.0f;
  if (flag == 1.0f) c = host.baseColour();
  if (flag == 0.0f) c = plat::clWhite;
  return c;
}

// The guides in red, as far as GuideEnd reaches.
void DrawGuides(CanvasHost& host) {
  const int end = std::clamp(GuideEnd, 0, GuideEntries);
  if (end < 2) return;
  Canvas& cv = host.image1();
  const int z = ZoomOf(host);
  SetColour(cv, plat::clRed);
  for (int i = 0; i + 1 < end; i += 2) Line(cv, GuideX[i] * z, GuideY[i] * z, GuideX[i + 1] * z, GuideY[i + 1] * z);
}

// Fill white, redraw, then the guides (repainting only what previews covered).
void Repaint(CanvasHost& host) {
  RestorePreviewDamage(host, false);
  RepaintFigureLines(host);
}

QString Cm(double v) { return plat::floatToStr(plat::round2(v)); }

// The repaint at the start of a move of the band tools, whose band puts the
// tool-start picture back over what the last move covered once the figure is
// redrawn. When that copy is sure to be made (a picture of the canvas's size,
// a white canvas with tiles beyond the area), the area takes the picture
// first instead of white: the figure redraw then finds its own pixels there
// instead of making fresh tiles that the copy drops again. The pixels after
// the band are the same either way.
void RepaintBeforeBand(CanvasHost& host) {
  Canvas& cv = host.image1();
  Canvas* start = host.toolStartImage();
  const QRect r = PreviewDamage.intersected(QRect(0, 0, cv.width(), cv.height()));
  const bool sure = !r.isEmpty() && start && start->width() == cv.width() && start->height() == cv.height() &&
                    cv.fillColor() == plat::clWhite && cv.background() == plat::clWhite &&
                    r != QRect(0, 0, cv.width(), cv.height()) && cv.hasTilesOutside(r);
  if (!sure) {
    Repaint(host);
    return;
  }
  PreviewDamage = QRect();
  RestoredThisMove = RestoredThisMove.isNull() ? r : RestoredThisMove.united(r);
  cv.stretchDraw(r, *start, r);
  RepaintFigureLines(host);
}

// A guide follows the mouse (GuideDragMode 2 vertical, 3 horizontal).
void DragGuide(CanvasHost& host, int x, int y, bool horizontal) {
  Canvas& cv = host.image1();
  const int z = ZoomOf(host);
  const double ppc = UsablePixelsPerCm(PixelsPerCm);
  host.setCursor(horizontal ? CanvasCursorVSplit : CanvasCursorHSplit);
  Repaint(host);
  SetColour(cv, plat::clRed);
  const int n = GuideCount;
  // A full list takes no further guide: the dragged line is shown only.
  const bool room = n >= 0 && n + 1 < GuideEntries;
  const double pos = (horizontal ? y : x) * 10.0 / (z * ppc);
  double delta = 0.0;
  if (horizontal) {
    if (room) {
      GuideX[n] = 0;
      GuideY[n] = y / z;
      GuideX[n + 1] = host.panel4Width();
      GuideY[n + 1] = y / z;
    }
    if (n >= 1 && n - 1 < GuideEntries) {
      const double prev = GuideY[n - 1] * 10.0 / (z * ppc);
      if (prev >= 1.0) delta = pos - prev;
    }
    host.showGuideReadout(x + 30, y, QStringLiteral("Pos Y:"), Cm(pos), QStringLiteral("Y-Y-1:"), Cm(delta));
    Line(cv, 0, y, host.panel4Width(), y);
  } else {
    if (room) {
      GuideX[n] = x / z;
      GuideY[n] = 0;
      GuideX[n + 1] = x / z;
      GuideY[n + 1] = cv.height();
    }
    if (n >= 1 && n - 1 < GuideEntries) {
      const double prev = GuideX[n - 1] * 10.0 / (z * ppc);
      if (prev >= 1.0) delta = pos - prev;
    }
    host.showGuideReadout(x, y + 30, QStringLiteral("Pos X:"), Cm(pos - 42), QStringLiteral("X-X-1:"), Cm(delta));
    Line(cv, x, 0, x, cv.height());
  }
  DrawGuides(host);
}

// Circles of the points within 3 pixels of (x, y): transparent over a real
// point, red over one at the page margin.
void HoverMarks(CanvasHost& host, int x, int y) {
  Canvas& cv = host.image1();
  const int z = ZoomOf(host);
  for (int p = 0; p < FigureScanTop(); ++p) {
    if (!PointUnderPosition(p, x, y, z)) continue;
    if (FigureX[p] > 10 && FigureY[p] > 10)
      SetColour(cv, ElementColouring == 1 && p > BaseTraceTop ? host.elementColour() : plat::clNone);
    else
      SetColour(cv, plat::clRed);
    EntryCircle(cv, p, z);
  }
}

// While the button is down over the points, no line stays chosen.
void DropLineChoice() {
  LineChosen = 0;
  SelectionArmed = 0.0f;
  LineHitFlag = 0.0f;
  TraceStateReserved = 0;
  ToolStartedFlag = 1;
}

// Point markers of the move-point and delete-point tools.
void PointMarkers(CanvasHost& host, int x, int y) {
  Canvas& cv = host.image1();
  const int z = ZoomOf(host);
  for (int p = 0; p < FigureScanTop(); ++p) {
    if (PointUnderPosition(p, x, y, z)) {
      SetColour(cv, plat::clNone);
      SelectedPoint = p;
    } else {
      SetColour(cv, plat::clRed);
    }
    EntryCircle(cv, p, z);
  }
  if (MouseButtonDown == 1) {
    DropLineChoice();
    // The figure is repainted over the markers once per move.
    Repaint(host);
  }
}

void RedHorizontal(CanvasHost& host, int y) {
  Canvas& cv = host.image1();
  SetColour(cv, plat::clRed);
  Line(cv, 0, y, host.scrollBoxWidth(), y);
}

void RedVertical(CanvasHost& host, int x) {
  Canvas& cv = host.image1();
  SetColour(cv, plat::clRed);
  Line(cv, x, 0, x, host.scrollBoxHeight());
}

void SwitchOffOverlays(CanvasHost& host) {
  if (AllLengthsShown == 1) {
    AllLengthsShown = 0;
    host.refreshAllLengths();
  }
  if (LengthsShown == 1) {
    LengthsShown = 0;
    host.refreshLengths();
  }
  if (DimensionsShown == 1) {
    DimensionsShown = 0;
    host.refreshDimensions();
  }
}

}  // namespace

void DamageBox(int x1, int y1, int x2, int y2, int penWidth) {
  const int m = std::max(penWidth, 1) + 2;
  const QRect r(QPoint(std::min(x1, x2) - m, std::min(y1, y2) - m), QPoint(std::max(x1, x2) + m, std::max(y1, y2) + m));
  PreviewDamage = PreviewDamage.isNull() ? r : PreviewDamage.united(r);
}

void DamageLine(int x0, int y0, int x1, int y1, int penWidth) { DamageBox(x0, y0, x1, y1, penWidth); }

bool RestorePreviewDamage(CanvasHost& host, bool fromToolStart) {
  Canvas& cv = host.image1();
  const QRect r = PreviewDamage.intersected(QRect(0, 0, cv.width(), cv.height()));
  PreviewDamage = QRect();
  if (r.isEmpty()) return false;
  RestoredThisMove = RestoredThisMove.isNull() ? r : RestoredThisMove.united(r);
  // A canvas never drawn on has nothing to put back.
  if (!cv.isAllocated() && cv.fillColor() == plat::clWhite) return false;
  Canvas* start = fromToolStart ? host.toolStartImage() : nullptr;
  if (start && start->width() == cv.width() && start->height() == cv.height()) {
    cv.stretchDraw(r, *start, r);
    return true;
  }
  const plat::Brush saved = cv.brush();
  cv.brush().color = plat::clWhite;
  cv.brush().style = plat::BrushStyle::Solid;
  cv.fillRect(r);
  cv.brush() = saved;
  return false;
}

void RedrawFigure(CanvasHost& host) {
  const FigureSurfaces s = SurfacesOf(host);
  DrawFigurePoints(s, MouseX, MouseY);
  DrawFigureCurves(s, MouseX, MouseY);
  DrawFigureLines(s, MouseX, MouseY);
  PreviewDamage = QRect();
}

void RedrawPointsAndCurves(CanvasHost& host, int x, int y) {
  const FigureSurfaces s = SurfacesOf(host);
  DrawFigurePoints(s, x, y);
  DrawFigureCurves(s, x, y);
  PreviewDamage = QRect();
}

void RepaintFigureLines(CanvasHost& host) {
  FigureSurfaces s = SurfacesOf(host);
  s.image3 = nullptr;
  DrawFigureCurves(s, MouseX, MouseY);
  DrawFigureLines(s, MouseX, MouseY);
  DrawGuides(host);
}

int PointReadoutUnderMouse(CanvasHost& host, int x, int y) {
  Canvas& cv = host.image1();
  const int z = ZoomOf(host);
  const int d = ZoomStep(z);
  for (DrawCursor = 0; DrawCursor < FigureScanTop(); ++DrawCursor) {
    const int i = DrawCursor;
    const double px = static_cast<double>(FigureX[i]) / d;
    const double py = static_cast<double>(FigureY[i]) / d;
    if (px - 10 < x && x < px + 10 && py - 10 < y && y < py + 10) {
      SetColour(cv, plat::clNone);
      if (ToolMode != ToolRectangle) {
        QString angle;
        const float a = i >= 1 && FigureLineAngle[i - 1] > 0 ? FigureLineAngle[i - 1] : FigureLineAngle[i];
        const bool hasAngle = a > 0;
        if (hasAngle) angle = Cm(a);
        const QString length = Cm(i >= 1 ? FigureLineLength[i - 1] : 0.0f);
        host.showReadout(x + 30, y, &length, hasAngle ? &angle : nullptr);
      }
      EntryCircle(cv, i, z);
      SelectedPoint = i;
    } else {
      SetColour(cv, plat::clRed);
      EntryCircle(cv, i, z);
    }
    // While the button is down no line stays chosen; the line flag reads -1
    // here, neither a pending hit (1) nor a consumed one (0).
    if (MouseButtonDown == 1) {
      DropLineChoice();
      LineHitFlag = -1.0f;
    }
  }
  return SelectedPoint;
}

// The band shows the tool-start picture: what this move has already put back
// is put back again from that picture.
void RestoreToolStartPicture(CanvasHost& host) {
  if (!RestoredThisMove.isNull()) PreviewDamage = PreviewDamage.isNull() ? RestoredThisMove : PreviewDamage.united(RestoredThisMove);
  const bool fromPicture = RestorePreviewDamage(host, true);
  // Without a picture of the tool start the figure is repainted instead.
  if (!fromPicture) RepaintFigureLines(host);
}

void RubberBandPreview(CanvasHost& host, int x, int y) {
  RestoreToolStartPicture(host);
  if (FigureTop < 1) return;
  Canvas& cv = host.image1();
  const int z = ZoomOf(host);
  cv.pen().width = PenWidth;
  const int top = FigureScanTop();
  TColor colour = host.baseColour();
  for (int p = std::max(RedrawFromEntry, 0); p < top; ++p) {
    colour = BandColour(host, p, colour);
    SetColour(cv, colour);
    const int from = (p >= 1 && FigureX[p - 1] > 0) ? p - 1 : p;
    Line(cv, Sx(from, z), Sy(from, z), Sx(p, z), Sy(p, z));
    SetColour(cv, plat::clRed);
    Circle(cv, Sx(p, z), Sy(p, z));
  }
  colour = BandColour(host, FigureTop, host.baseColour());
  SetColour(cv, colour);
  const int last = top - 1;
  Line(cv, Sx(last, z), Sy(last, z), x, y);
  SetColour(cv, plat::clRed);
  Circle(cv, x, y);
}

void PreviewLineToPoint(CanvasHost& host, int x, int y) {
  RestoreToolStartPicture(host);
  if (SecondFigureCount < 1) return;
  Canvas& cv = host.image1();
  const int z = ZoomOf(host);
  const TSecondFigure& f = SecondFigure;
  auto sx = [&](int k) { return ModelToScreen(f.X[k], z); };
  auto sy = [&](int k) { return ModelToScreen(f.Y[k], z); };
  const int count = std::min(SecondFigureCount, FigureCapacity - 2);
  for (int k = std::max(RedrawFromEntry, 0); k < count; ++k) {
    SetColour(cv, f.LineFlag[k + 1] == 0.0f ? plat::clWhite : plat::clBlack);
    const int from = f.X[k] > 0 ? k : k + 1;
    Line(cv, sx(from), sy(from), sx(k + 1), sy(k + 1));
    SetColour(cv, plat::clRed);
    Circle(cv, sx(k + 1), sy(k + 1));
  }
  SetColour(cv, f.LineFlag[count + 1] == 0.0f ? plat::clWhite : plat::clBlack);
  Line(cv, sx(count), sy(count), x, y);
  SetColour(cv, plat::clRed);
  Circle(cv, x, y);
}

void DragPoint(CanvasHost& host, int x, int y) {
  const int s = SelectedPoint;
  if (s < 0 || s >= FigureCapacity) return;
  Canvas& cv = host.image1();
  const int z = ZoomOf(host);
  const int d = ZoomStep(z);
  cv.brush().color = plat::clWhite;
  cv.brush().style = plat::BrushStyle::Solid;
  cv.fillRect(0, 0, host.scrollBoxWidth(), host.scrollBoxHeight());
  DamageBox(0, 0, host.scrollBoxWidth(), host.scrollBoxHeight(), 0);

  FigureX[s] = static_cast<float>(ScreenToModel(x, z));
  FigureY[s] = static_cast<float>(ScreenToModel(y, z));
  const int top = FigureScanTop();
  if (top > 0 && LinkPointEditMode == 1) {
    const float px = FigureX[s], py = FigureY[s];
    auto near = [&](float ax, float ay) { return px - 30 < ax && ax < px + 30 && py - 30 < ay && ay < py + 30; };
    for (int q = 1; q < top; q += 2) {
      if (near(FigureX[q], FigureY[q])) {
        FigureX[q] = px;
        FigureY[q] = py;
      }
      if (near(FigureCurveStartX[q - 1], FigureCurveStartY[q - 1])) {
        FigureCurveStartX[q - 1] = px;
        FigureCurveStartY[q - 1] = py;
      }
      if (near(FigureCurveEndX[q], FigureCurveEndY[q])) {
        FigureCurveEndX[q] = px;
        FigureCurveEndY[q] = py;
      }
    }
  }
  if (s >= 1) {
    FirstPointX = plat::truncToInt(FigureX[s - 1]);
    FirstPointY = plat::truncToInt(FigureY[s - 1]);
    SecondPointX = d * x;
    SecondPointY = d * y;
    FigureLineLength[s - 1] = static_cast<float>(ComputeLineAngleAndLength(z));
  }
  for (int q = 1; q < top; q += 2) {
    cv.pen().width = PenWidth;
    SetColour(cv, plat::clRed);
    const int qx = Sx(q, z), qy = Sy(q, z);
    if (qx - 3 < x && x < qx + 3 && qy - 3 < y && y < qy + 3) {
      PointScreenX = x;
      PointScreenY = y;
      const int flagColour = FigureTop < FigureCapacity ? plat::truncToInt(FigureLineFlag[FigureTop]) : 1;
      SetColour(cv, static_cast<TColor>(flagColour));
    }
    EntryCircle(cv, q, z);
    SetColour(cv, FigureLineFlag[q] == 0.0f ? plat::clWhite : host.baseColour());
    if (FigureX[q - 1] > 0 && FigureX[q] > 0) Line(cv, Sx(q - 1, z), Sy(q - 1, z), qx, qy);
  }
}

namespace {

// The rubber lines of the tools that take their points on an axis: the
// point on a line, the bisector and the rectangle.
void AxisToolPreview(CanvasHost& host, int x, int y) {
  Canvas& cv = host.image1();
  switch (ToolMode) {
    case ToolPointOnAxis:
      HoverPoint = PointReadoutUnderMouse(host, x, y);
      if (PointOnLineState > 0 && PointOnLineEntry == 2) {
        Repaint(host);
        SetColour(cv, plat::clRed);
        Line(cv, FirstPointX, FirstPointY, x, y);
      }
      if (PointOnLineState == 5 && PointOnLineEntry == 5) PointOnLineState = PointOnLineEntry = 10;
      if (PointOnLineState == 10 && PointOnLineEntry == 10) RubberBandPreview(host, x, y);
      break;
    case ToolBisectorPoint:
      if (TwoPointState == 1 || TwoPointState == 2) {
        Repaint(host);
        RedHorizontal(host, y);
      } else if (TwoPointState == 3) {
        Repaint(host);
        RedVertical(host, x);
      }
      break;
    case ToolRectangle:
      if (TwoPointState == 1 && TwoPointFirstSet == 0) RedHorizontal(host, y);
      else if (TwoPointFirstSet == 1 && TwoPointState == 0) RedVertical(host, x);
      break;
    default:
      break;
  }
}

// The lines under the mouse of the line tools, the curve on a line and
// the drag of the drawing or of the selected lines.
void LineToolPreview(CanvasHost& host, int x, int y) {
  Canvas& cv = host.image1();
  if (ToolMode == ToolSelectLines) host.setCursor(CursorHandPoint);
  if (ToolMode == ToolToggleLine || ToolMode == ToolCutLine || ToolMode == ToolSelectLines ||
      (ToolMode == ToolRestoreLine && SelectionArmed == 0.0f)) {
    HoverHitReady = 1;
    FigureSurfaces s = SurfacesOf(host);
    s.image3 = nullptr;
    DrawFigureLines(s, MouseX, MouseY);
  }
  if (ToolMode == ToolShowPoints && SelectionArmed == 0.0f) {
    Repaint(host);
    host.drawLiveLengthLabel();
  }
  if (ToolMode == ToolCurveOnLine) {
    FigureSurfaces s = SurfacesOf(host);
    s.image3 = nullptr;
    if (SelectionArmed == 0.0f) {
      DrawFigureLines(s, MouseX, MouseY);
    } else if (SelectionArmed == 1.0f) {
      CurvePreview(host, x, y);
      DrawFigureLines(s, MouseX, MouseY);
      HoverHitReady = 1;
    }
  }
  if (DragInProgress == 1 && (ToolMode == ToolRepositionDrawing || ToolMode == ToolMoveLines)) {
    FigureSurfaces s = SurfacesOf(host);
    s.image3 = nullptr;
    if (ToolMode == ToolRepositionDrawing) PreviewDrawingMove(s, x, y);
    else PreviewSelectedLinesMove(s, x, y);
    // The preview repainted the whole picture.
    DamageBox(0, 0, cv.width(), cv.height(), 0);
  }
}

// The point tools: the point at a distance, the point moved or deleted,
// and the stroke being drawn.
void PointToolPreview(CanvasHost& host, int x, int y) {
  Canvas& cv = host.image1();
  if (ToolMode == ToolPointAtDistance) {
    HoverPoint = PointReadoutUnderMouse(host, x, y);
    if (PointOnLineState > 0 && PointOnLineEntry == 2) {
      Repaint(host);
      SetColour(cv, plat::clRed);
      Line(cv, FirstPointX, FirstPointY, x, y);
    }
    if ((PointOnLineState == 5 && PointOnLineEntry == 5) || (PointOnLineState == 10 && PointOnLineEntry == 10)) {
      ArcPreviewAtLastPoint(host, x, y);
      RubberBandPreview(host, x, y);
      PointOnLineState = PointOnLineEntry = 10;
    }
  }
  if (ToolMode == ToolMovePoint || ToolMode == ToolDeletePoint) PointMarkers(host, x, y);
  if (ToolMode == ToolMovePoint && PointHit == 1) {
    DragPoint(host, x, y);
    FigureSurfaces s = SurfacesOf(host);
    s.image3 = nullptr;
    DrawFigureCurves(s, x, y);
  }
  if ((ToolMode == ToolPointByPoint || ToolMode == ToolContinuousLines || ToolMode == ToolCurveFromEndpoints) &&
      StrokeStarted == 1) {
    RubberBandPreview(host, x, y);
    ArcPreviewAtLastPoint(host, x, y);
  }
}

// The measuring line: the point under the mouse, the guide lines and P1.
void MeasureLinePreview(CanvasHost& host, int x, int y) {
  Canvas& cv = host.image1();
  host.highlightPointUnderMouse(MouseX, MouseY);
  SetColour(cv, plat::clMaroon);
  if (host.verticalMeasureChecked()) Line(cv, 0, y, host.scrollBoxWidth(), y);
  if (host.horizontalMeasureChecked()) Line(cv, x, 0, x, host.scrollBoxHeight());
  cv.pen().width = PenWidth;
  SetColour(cv, plat::clWhite);
  if (MeasureP1Pending == 1) {
    cv.textOut(AnchorPoint[0] - 20, AnchorPoint[1] - 20, QStringLiteral("P1"));
    DamageBox(AnchorPoint[0] - 20, AnchorPoint[1] - 20, AnchorPoint[0] + 20, AnchorPoint[1] + 20, 0);
  }
}

}  // namespace

bool BaseSurfacesDue(const BaseSurfaceControls& c) {
  return c.garmentIndex != 4 && c.garmentIndex != 7 &&
         (c.garmentListEnabled || c.panel41Shown || ToolMode == ToolNone) && c.bustCopyEnabled && c.panel40Shown;
}

void Image1MouseMove(CanvasHost& host, int x, int y) {
  host.movePrologue(ToolMode == ToolPointByPoint);
  RestoredThisMove = QRect();
  MouseX = x;
  MouseY = y;
  if (GuideDragMode == 2 || GuideDragMode == 3) host.updateRulerHover();
  Canvas& cv = host.image1();
  // A move mostly draws what the last one drew: the canvas draws only the
  // tiles where the steps differ.
  const plat::CanvasFrame frame(cv);

  if (GuideDragMode == 3 && GuideDragging == 1) DragGuide(host, x, y, true);
  if (GuideDragMode == 2 && GuideDragging == 1) DragGuide(host, x, y, false);
  const bool band = (ToolMode == ToolPointByPoint || ToolMode == ToolContinuousLines ||
                     ToolMode == ToolCurveFromEndpoints) && StrokeStarted == 1;
  if (GuideDragging == 0) {
    if (band) RepaintBeforeBand(host);
    else Repaint(host);
  }

  AxisToolPreview(host, x, y);
  LineToolPreview(host, x, y);
  PointToolPreview(host, x, y);
  if (ToolMode == ToolMeasureLine) {
    MeasureLinePreview(host, x, y);
    return;
  }

  if (ToolMode == ToolNone) host.hideReadout();
  if (ToolMode == ToolLineLengthAngle || ToolMode == ToolPointByPoint || ToolMode == ToolPointOnAxis ||
      ToolMode == ToolContinuousLines)
    HoverMarks(host, x, y);
  // The window's controls are read only while the trace is neither moulded
  // nor modified, as every move of an edited trace would read them in vain.
  if (MouldedMode == 0 && ProjectModified == 0 && BaseSurfacesDue(host.baseSurfaceControls()))
    host.fillBaseSurfaces();
  if (LineMaskShown == 1) ComputeFigureLineLengths(&cv);
  SwitchOffOverlays(host);
  host.refreshBrowsedDisplays();
}

}  // namespace talven
