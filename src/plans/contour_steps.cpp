/*
 * Builds a cutting plan by following the figure's contour with the mouse on the plan image.
 * StartContourSelection arms ToolContourStep; each mouse move then redraws the figure and leaves
 * what it finds under the mouse in HoverPoint, SelectedPoint and the Hover globals, and a click
 * copies those into the plan tables at index CutPlanPointCount. Ending the selection names the
 * lines and computes their lengths. The steps talk to each other mostly through these globals, so
 * their order matters. Hit tests run in image pixels, while the plan stores the figure's own
 * coordinates.
 */
#include "plans/contour_steps.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "canvas/figure_model.h"
#include "canvas/line_lengths.h"
#include "canvas/trace_state.h"
#include "measures/measures_state.h"
#include "outlines/outlines_service.h"
#include "outlines/outlines_state.h"
#include "plans/plan_lines.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

constexpr plat::LocalText kRule{
    "Règle de base : Tracer les plans de coupe dans le sens de l'aiguille d'une montre, à défaut l'isolation sera "
    "invalide ! pour les formes complexes, créer plusieurs plans de coupe (9 maximums par vue), 1 doubke clic pour "
    "mettre fin du plan de coupe.",
    "Basic rule: Draw the cutting planes clockwise, otherwise the insulation will be invalid! for complex shapes, "
    "create several section planes (9 maximum per view),  double click to end the section plane."};
constexpr plat::LocalText kDirection{
    "Message: Ambiguïté sur le sens de traçage du plan de coupe en cours. Le tracé doit se faire dans le sens de "
    "l'aiguille d'une montre si les écarts de taille et les marges de couture sont inversés, supprimer le plan de "
    "coupe puis tracer le à nouveau.",
    "Message: Ambiguousness on the sense of tracing of the cut plan in progress. The tracing must make itself in the "
    "sense of the needle of a watch if the gaps of size and the margins of sewing are reversed, to suppress the plan "
    "of cut then to draw the all over again."};
constexpr plat::LocalText kNaming{
    "Une fois le plan de coupe créé et mémorisé (M), il faut nommer chaque droite ou courbe puis attribuer un écart "
    "de taille à chaque taille (automatique) cliquer sur (Nom) puis (Reconstruire) enfin aller sur l'onglet Tableau "
    "de mesure puis attribuer un écart de taille à chaque taille (automatique).",
    "Once the cutting plane has been created and memorized (M), you must name each straight line or curve then "
    "assign a size difference to each size (automatic) click on (Name) then (Rebuild) finally go to the "
    "Measurement table tab then assign a difference of size at each size (automatic)."};

// A text in the program's language; the languages without one read the
// English.
QString InLanguage(const plat::LocalText& text) { return plat::localText(text, LanguageIndex); }

int S(float model, int zoom) { return PlanScreen(model, zoom); }
double Sd(float model, int zoom) { return PlanImagePosition(model, zoom); }

void Pen(plat::Canvas& c, plat::TColor colour, int width) {
  c.pen().color = colour;
  c.pen().width = width;
  c.brush().color = colour;
  c.brush().style = plat::BrushStyle::Solid;
}

void RedCircle(plat::Canvas& c, float x, float y, int zoom) {
  Pen(c, plat::clRed, 1);
  const int sx = S(x, zoom), sy = S(y, zoom);
  c.ellipse(sx - 5, sy - 5, sx + 5, sy + 5);
}

// The control point is passed twice because polyBezier takes cubic pieces of four points. The
// middle of the curve is then (start + 6 x control + end) / 8: with start and end at 0 and the
// control at 40 it lies at 30.
void Bezier(plat::Canvas& c, int zoom, float sx, float sy, float cx, float cy, float ex, float ey) {
  const QPoint control(S(cx, zoom), S(cy, zoom));
  const QPoint pts[4] = {{S(sx, zoom), S(sy, zoom)}, control, control, {S(ex, zoom), S(ey, zoom)}};
  c.polyBezier(pts, 4);
}

// Whole figure again: points and lines, then curves, as the drawing page's
// renderers draw them on the plan image.
void RedrawFigure(const ContourSurfaces& s) {
  // The renderers clear the plan image first (only beside the drawing).
  if (FigureTop > 1 && s.plan.canvas && !s.figure.image1) {
    s.plan.canvas->brush().color = plat::clWhite;
    s.plan.canvas->brush().style = plat::BrushStyle::Solid;
    s.plan.canvas->clear(plat::clWhite);
  }
  DrawFigurePoints(s.figure, MouseX, MouseY);
  DrawFigureCurves(s.figure, MouseX, MouseY);
}

// The bounds may come in either order and are themselves outside: 5 lies between 10 and 2, but 10
// does not, and two equal bounds hold nothing.
bool StrictlyBetween(double v, double a, double b) { return (v > a && v < b) || (v > b && v < a); }

}  // namespace

QString ContourRuleText() { return InLanguage(kRule); }
QString ContourDirectionText() { return InLanguage(kDirection); }
QString ContourNamingText() { return InLanguage(kNaming); }

// Sets the state the hover and click steps rely on: a straight line kind until a curve is
// followed, and a click count of 0. CutPlanPointCount is not reset here, so when the plan already
// has points the next click appends after them.
PlanMessage StartContourSelection(const ContourSurfaces& s) {
  HoverLineKind = 1;
  CutPlanReady = 1;
  ClickCount = 0;
  PieceFilled = 0;
  PieceMemorised = 0;
  if (s.plan.canvas) {
    s.plan.canvas->brush().color = plat::clWhite;
    s.plan.canvas->brush().style = plat::BrushStyle::Solid;
    s.plan.canvas->clear(plat::clWhite);
  }
  RedrawFigure(s);
  ToolMode = ToolContourStep;
  StepContourSelection = 1;
  return {ContourRuleText(), plat::clFuchsia};
}

int PickFigurePointOnPlan(const ContourSurfaces& s, int x, int y, std::optional<PointReadout>* readout) {
  const int z = s.plan.zoom;
  const int top = FigureScanTop();
  for (int e = 0; e < top; ++e) {
    const int sx = S(FigureX[e], z), sy = S(FigureY[e], z);
    if (std::abs(sx - x) >= 10 || std::abs(sy - y) >= 10) continue;
    if (FigureX[e] > 10 && FigureY[e] > 10) {
      if (readout) {
        PointReadout r;
        r.left = x + 30;
        r.top = y;
        // The direction of the line that ends here, else of the one that
        // starts here; neither positive leaves the label as it is.
        const float before = e > 0 ? FigureLineAngle[e - 1] : 0.0f;
        const float angle = before > 0 ? before : FigureLineAngle[e];
        if (angle > 0) r.angle = plat::floatToFixed(angle, 2);
        r.length = plat::floatToFixed(e > 0 ? FigureLineLength[e - 1] : 0.0f, 2);
        *readout = r;
      }
      SelectedPoint = e;
      return e;
    }
    if (s.plan.canvas) RedCircle(*s.plan.canvas, FigureX[e], FigureY[e], z);
  }
  // Nothing near: the caller gets the previous pick back, so AppendContourPoint can add a point
  // even when the click hits none.
  return SelectedPoint;
}

// Entries go in pairs: k - 1 starts a line and k, odd, ends it. The box test uses MouseX and
// MouseY, the test near the end x and y, so both should describe the same mouse position. The last
// match stays in HoverPoint, unless SelectionArmed stops the scan at a hit.
void HoverFigureLinesOnPlan(const ContourSurfaces& s, int x, int y) {
  if (!s.plan.canvas) return;
  plat::Canvas& c = *s.plan.canvas;
  const int z = s.plan.zoom;
  const int top = FigureScanTop();
  for (int k = 1; k < top; k += 2) {
    if (FigureX[k] <= 20 || FigureY[k] <= 20) continue;
    const double ax = Sd(FigureX[k - 1], z), ay = Sd(FigureY[k - 1], z);
    const double bx = Sd(FigureX[k], z), by = Sd(FigureY[k], z);
    const bool visible = FigureLineFlag[k] == 1.0f;
    auto drawLine = [&] {
      if (FigureX[k - 1] > 10) c.moveTo(S(FigureX[k - 1], z), S(FigureY[k - 1], z));
      if (FigureX[k] > 10) c.lineTo(S(FigureX[k], z), S(FigureY[k], z));
    };
    if (StrictlyBetween(MouseX, ax, bx) && StrictlyBetween(MouseY, ay, by)) {
      Pen(c, visible ? plat::clRed : plat::clWhite, 2);
      drawLine();
      LineHitFlag = 1.0f;
      HoverPoint = k;
      if (SelectionArmed == 1.0f) return;
    } else if (visible) {
      Pen(c, plat::clBlack, 1);
      drawLine();
      LineHitFlag = 0.0f;
    }
    if (std::abs(x - bx) < 5 && std::abs(y - by) < 5) {
      if (visible) {
        Pen(c, plat::clRed, 2);
        drawLine();
      }
      HoverPoint = SelectedPoint = k;
    }
  }
}

void HoverFigureCurvesOnPlan(const ContourSurfaces& s) {
  if (!s.plan.canvas) return;
  plat::Canvas& c = *s.plan.canvas;
  const int z = s.plan.zoom;
  const int top = FigureScanTop();
  for (int k = 1; k < top; k += 2) {
    if (FigureX[k] <= 20 || FigureCurveFlag[k] != 1.0f) continue;
    const double ax = Sd(FigureX[k - 1], z), ay = Sd(FigureY[k - 1], z);
    const double bx = Sd(FigureX[k], z), by = Sd(FigureY[k], z);
    const bool inBox = StrictlyBetween(MouseX, ax, bx) && StrictlyBetween(MouseY, ay, by);
    // A curve can bulge out of the box of its two ends, so the band reaches 20 pixels above the
    // start and below the end: ends at y 100 and 110 accept MouseY from 81 to 129. X must lie
    // between the ends in both tests.
    const bool inBand = StrictlyBetween(MouseX, ax, bx) && ay - 20 < MouseY && MouseY < by + 20;
    auto drawCurve = [&] {
      Bezier(c, z, FigureCurveStartX[k - 1], FigureCurveStartY[k - 1], FigureCurveControlX[k], FigureCurveControlY[k],
             FigureCurveEndX[k], FigureCurveEndY[k]);
    };
    if (inBox || inBand) {
      Pen(c, plat::clRed, 2);
      drawCurve();
      HoverPoint = k;
      LineHitFlag = 1.0f;
      if (SelectionArmed == 1.0f) return;
    } else {
      Pen(c, plat::clBlack, 1);
      drawCurve();
      LineHitFlag = 0.0f;
    }
  }
}

void DrawFigureLinesOnPlanImage(const ContourSurfaces& s) {
  if (FigureTop <= 1 || !s.plan.canvas) return;
  plat::Canvas& c = *s.plan.canvas;
  const int z = s.plan.zoom;
  // This wipes the whole image, so the curves must be drawn after the lines; the other way round
  // they would be lost.
  c.clear(plat::clWhite);
  const int top = FigureScanTop();
  auto segment = [&](int from, int to, plat::TColor colour, int width) {
    Pen(c, colour, width);
    if (FigureX[from] > 20) c.moveTo(S(FigureX[from], z), S(FigureY[from], z));
    if (FigureX[to] > 20) c.lineTo(S(FigureX[to], z), S(FigureY[to], z));
  };
  for (int k = 1; k < top; k += 2) {
    if (FigureX[k] <= 20) continue;
    RedCircle(c, FigureX[k - 1], FigureY[k - 1], z);
    RedCircle(c, FigureX[k], FigureY[k], z);
    segment(k - 1, k, FigureLineFlag[k - 1] == 1.0f ? plat::clBlack : plat::clWhite, 1);
    RedCircle(c, FigureX[k], FigureY[k], z);
    if (ToolMode == ToolRectangle && FigureTop >= 2) {
      segment(FigureTop - 2, FigureTop - 1, plat::clBlack, PenWidth);
      RedCircle(c, FigureX[FigureTop - 1], FigureY[FigureTop - 1], z);
    }
  }
}

void DrawFigureCurvesOnPlanImage(const ContourSurfaces& s) {
  if (!s.plan.canvas) return;
  plat::Canvas& c = *s.plan.canvas;
  const int z = s.plan.zoom;
  const int top = FigureScanTop();
  for (int k = 1; k < top; k += 2) {
    Pen(c, FigureCurveFlag[k - 1] == 1.0f ? plat::clBlack : plat::clWhite, 1);
    if (FigureCurveEndX[k] > 0 && FigureCurveStartX[k - 1] > 0)
      Bezier(c, z, FigureCurveStartX[k - 1], FigureCurveStartY[k - 1], FigureCurveControlX[k], FigureCurveControlY[k],
             FigureCurveEndX[k], FigureCurveEndY[k]);
    if (FigureCurveFlag[k] == 1.0f) RedCircle(c, FigureX[k], FigureY[k], z);
  }
}

// The order decides what wins. Curves are searched before lines, so a line under the mouse
// replaces a curve in HoverPoint; the pieces are drawn over the figure and the rubber line; the
// point pick comes last and overwrites HoverPoint, either with the entry near the mouse or with
// SelectedPoint. That value is what the next move starts from when it finds no line.
void HoverContourStep(const ContourSurfaces& s, const PlanRef& plan, int x, int y,
                      std::optional<PointReadout>* readout) {
  if (ToolMode != ToolContourStep || !s.plan.canvas) return;
  plat::Canvas& c = *s.plan.canvas;
  const int z = s.plan.zoom;
  RedrawFigure(s);
  HoverFigureCurvesOnPlan(s);
  HoverFigureLinesOnPlan(s, x, y);
  const int n = std::clamp(CutPlanPointCount, 0, PlanLines);
  if (n > 0) {
    HoverDeltaX = x - ClickX;
    HoverDeltaY = y - ClickY;
    Pen(c, s.plan.baseColour, 2);
    const float lastX = CutPlanX[plan.view][plan.plan][n - 1], lastY = CutPlanY[plan.view][plan.plan][n - 1];
    // HoverPoint is the line found under the mouse, or the figure point
    // picked last (entry 0 included). A curve is read from the entry before
    // it, so entry 0 can only stand for a visible straight line: without
    // that flag it leaves the hover values alone.
    const int h = HoverPoint;
    const bool straight = h >= 0 && h < FigureCapacity && FigureLineFlag[h] == 1.0f;
    if (lastX > 10 && (straight || (h >= 1 && h < FigureCapacity))) {
      if (straight) {
        c.moveTo(S(lastX, z), S(lastY, z));
        c.lineTo(x, y);
        Pen(c, plat::clRed, 1);
        HoverLineKind = 1;
      } else {
        // The followed curve is copied into the Hover globals, because AppendContourPoint stores
        // these, not the figure's entry, on the next click. The start sits at entry h - 1, control
        // and end at h, hence the need for an h of 1 or more.
        HoverCurveStartX = FigureCurveStartX[h - 1];
        HoverCurveStartY = FigureCurveStartY[h - 1];
        HoverControlX = FigureCurveControlX[h];
        HoverControlY = FigureCurveControlY[h];
        HoverCurveEndX = FigureCurveEndX[h];
        HoverCurveEndY = FigureCurveEndY[h];
        HoverLineKind = 0;
        Pen(c, s.plan.baseColour, 2);
        Bezier(c, z, HoverCurveStartX, HoverCurveStartY, HoverControlX, HoverControlY, HoverCurveEndX, HoverCurveEndY);
      }
      // With both deltas at 0 or below, the former angle is kept. Y grows downwards on the image,
      // so 30 right and 30 down gives 45 degrees, and 30 right and 30 up gives -45.
      if (HoverDeltaX > 0 || HoverDeltaY > 0)
        HoverLineAngle = std::atan2(HoverDeltaY, HoverDeltaX) * 180.0 / std::numbers::pi;
    }
  }
  DrawCuttingPlanPieces(s.plan, plan);
  HoverPoint = PickFigurePointOnPlan(s, x, y, readout);
}

PlanMessage WarnContourDirection(const PlanRef& plan) {
  // The rule is on the first three points: with fewer, the entries past the
  // last point hold no point (0, or what a removed point left), and a warning
  // drawn from them would stand after every second click going down.
  if (ToolMode != ToolContourStep || CutPlanPointCount < 3) return {};
  const float* y = CutPlanY[plan.view][plan.plan];
  // Y grows downwards, so this is true when the second point is the lowest: Y values 100, 180, 120
  // warn, 100, 80, 120 do not. Equal first two values still count as going down.
  if (y[0] <= y[1] && y[1] > y[2]) return {ContourDirectionText(), plat::clFuchsia};
  return {};
}

ContourClick AppendContourPoint(const ContourSurfaces& s, const PlanRef& plan, int x, int y) {
  ContourClick out;
  MouseX = LastClickX = ClickX = x;
  MouseY = LastClickY = ClickY = y;
  if (ToolMode == ToolRepositionDrawing) DragInProgress = 1;
  if (ToolMode != ToolContourStep) return out;
  // The plan holds 120 points: a further one is refused before anything
  // changes.
  if (CutPlanPointCount >= PlanLines) {
    out.refused = true;
    return out;
  }
  CutPlanArchivePending = 1;
  const int n = std::max(CutPlanPointCount, 0);
  if (ClickCount == 0 && n == 0) {
    AnchorPoint[0] = x;
    AnchorPoint[1] = y;
  }
  ++ClickCount;
  HoverPoint = PickFigurePointOnPlan(s, x, y, &out.readout);
  const int picked = std::clamp(SelectedPoint, 0, FigureCapacity - 1);
  const int v = plan.view, p = plan.plan;
  // The plan takes the figure's own coordinates, not the mouse's, so a click 9 pixels off still
  // lands exactly on the figure point.
  CutPlanX[v][p][n] = FigureX[picked];
  CutPlanY[v][p][n] = FigureY[picked];
  // On a straight line these still hold the curve followed last; CutPlanLineKind, 1 for straight
  // and 0 for a curve, tells the two apart.
  CutPlanCurveStartX[v][p][n] = HoverCurveStartX;
  CutPlanCurveStartY[v][p][n] = HoverCurveStartY;
  CutPlanControlX[v][p][n] = HoverControlX;
  CutPlanControlY[v][p][n] = HoverControlY;
  CutPlanCurveEndX[v][p][n] = HoverCurveEndX;
  CutPlanCurveEndY[v][p][n] = HoverCurveEndY;
  CutPlanLineKind[v][p][n] = HoverLineKind;
  CutPlanLineAngle[v][p][n] = float(HoverLineAngle);
  const double dx = x - AnchorPoint[0], dy = y - AnchorPoint[1];
  CutPlanChordAngle[v][p][n] = dx == 0 && dy == 0 ? 0.0f : float(std::atan2(dy, dx) * 180.0 / std::numbers::pi);
  // Pixels become centimetres directly at zoom 10, and 10 / zoom corrects for any other. A step of
  // 30 by 40 pixels is 50 long; with 40 usable pixels per cm at zoom 5 that gives 50 / 40 x 2 =
  // 2.5 cm. The lower bound of 1 keeps a zoom of 0 from dividing.
  CurrentLineLength = std::sqrt(dx * dx + dy * dy) / UsablePixelsPerCm(PixelsPerCm) * (10.0 / std::max(s.plan.zoom, 1));
  CutPlanLineLength[v][p][n] = float(CurrentLineLength);
  CutPlanPointCount = n + 1;
  out.appended = true;
  // Comes after the count is raised, as the warning looks at CutPlanPointCount and the third point
  // has to be included.
  out.warning = WarnContourDirection(plan);
  StrokeStarted = 1;
  // From the second click on, the anchor moves to this click once the step is stored, so the next
  // step is measured from here; the count falls back to 1 so that the same holds next time.
  if (ClickCount > 1) {
    AnchorPoint[0] = x;
    AnchorPoint[1] = y;
    ClickCount = 1;
  }
  return out;
}

PlanMessage EndContourSelection(const PlanRef& plan) {
  PlanMessage out;
  if (ToolMode == ToolIsolatePiece) IsolationMode = 1;
  if (ToolMode == ToolContourStep) {
    // Covers the whole name table of the plan, used lines or not. The copy takes the full size of
    // UnnamedLineText, so a name slot must be at least that long.
    for (auto& name : PlanLineNames[plan.view][plan.plan])
      if (name[0] == 0) std::memcpy(name, UnnamedLineText, sizeof UnnamedLineText);
    ComputePieceLineLengths(plan);
    out = {ContourNamingText(), plat::clMaroon};
  }
  ToolMode = ToolNone;
  return out;
}

bool RemoveLastContourPoint(const ContourSurfaces& s, const PlanRef& plan) {
  const int v = plan.view, p = plan.plan;
  const int n = CutPlanPointCount;
  if (n > 0 && n < PlanLines)
    for (auto* table : {&CutPlanX, &CutPlanY, &CutPlanCurveStartX, &CutPlanCurveStartY, &CutPlanControlX,
                        &CutPlanControlY, &CutPlanCurveEndX, &CutPlanCurveEndY})
      std::fill(&(*table)[v][p][n], &(*table)[v][p][0] + PlanLines, 0.0f);
  if (n > 0 && n < PlanLines) std::fill(&CutPlanLineKind[v][p][n], &CutPlanLineKind[v][p][0] + PlanLines, 0);
  CutPlanPointCount = std::max(n - 1, 0);
  PlanLineCount[v][p] = std::max(PlanLineCount[v][p] - 1, 0);
  StepContourSelection = 1;
  IsolationMode = 0;
  // RedrawFigure clears the image only for a figure with more than one entry and no image1, so the
  // old picture is wiped here for the other cases too.
  if (s.plan.canvas) s.plan.canvas->clear(plat::clWhite);
  RedrawFigure(s);
  DrawCuttingPlanPieces(s.plan, plan);
  return CutPlanPointCount > 0;
}

void ShowContourBeforeIsolation(const ContourSurfaces& s, const PlanRef& plan) {
  IsolationMode = 0;
  if (s.plan.canvas) s.plan.canvas->clear(plat::clWhite);
  DrawCuttingPlanPieces(s.plan, plan);
  RedrawFigure(s);
}

IsolationOutcome IsolatePiece(const ContourSurfaces& s, const PlanRef& plan) {
  IsolationOutcome out;
  StrokeStarted = 1;
  IsolationMode = 1;
  PieceMemorised = 1;
  ToolMode = ToolIsolatePiece;
  // An open outline is shown unhatched, without a word: the hatch's trial
  // fill was taken back.
  out.hatch = DrawCuttingPlanBase(s.plan, plan);
  if (MarginActive == 1) outlinesService().DrawBaseMarginOutline();
  if (CutPlanPointCount > 0 && s.plan.canvas) Pen(*s.plan.canvas, plat::clWhite, 2);
  // While margins are inactive the widths go back to 1.0 cm, so widths typed earlier do not
  // outlast an isolation.
  if (MarginActive == 0) std::fill(std::begin(MarginWidths), std::end(MarginWidths), 1.0f);
  // Must precede the legend: DrawSizeLegend writes BASE when ProjectSizeText contains
  // DisplayedSizeText, which holds once the two are equal.
  DisplayedSizeText = ProjectSizeText;
  outlinesService().DrawSizeLegend();
  return out;
}

}  // namespace talven
