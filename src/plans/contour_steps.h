// Taking a piece out of the drawing by stepping round its contour on the
// plan image: the start of the selection, the hover feedback, each click,
// the end, the removal of the last point, the way back to the whole drawing
// and the isolation of the piece at base size. Plain functions over the
// figure, the plan tables and the plan image; the page shows what they
// return.
#pragma once

#include <QString>
#include <optional>

#include "canvas/figure_render.h"
#include "plans/plan_drawing.h"

namespace talven {

// What the page draws on: the plan image at the plan zoom, and the figure's
// renderers (their image3 is the same canvas, their zoom the plan zoom).
struct ContourSurfaces {
  PlanImage plan;
  FigureSurfaces figure;
};

// A text for the page's message label, in its colour.
struct PlanMessage {
  QString text;
  plat::TColor colour = plat::clNone;
  bool shown() const { return !text.isEmpty(); }
};

// The length panel shown beside a picked point: its place and its texts.
// The length panel of the drawing page (sPanel7) beside a picked point:
// where it goes and what its labels show, two decimals with the decimal
// comma.
struct PointReadout {
  int left = 0, top = 0;
  std::optional<QString> angle;  // sLabel17; none: the label keeps its text
  QString length;                // sLabel16
};

// "Sélection du contour pas à pas": the selection starts on a white plan
// image showing the figure; returns the rule shown to the user.
PlanMessage StartContourSelection(const ContourSurfaces& s);

// The figure entry under the image position (x, y) (within 10 pixels, model
// X and Y above 10), which becomes SelectedPoint; else SelectedPoint as it
// was. `readout` receives the length panel of a picked entry.
int PickFigurePointOnPlan(const ContourSurfaces& s, int x, int y, std::optional<PointReadout>* readout = nullptr);

// The straight figure lines at the plan zoom, the one under the mouse
// (MouseX, MouseY) in red, recorded in HoverPoint; (x, y) near a line's end
// picks that end.
void HoverFigureLinesOnPlan(const ContourSurfaces& s, int x, int y);
// The figure curves, the one under the mouse in red.
void HoverFigureCurvesOnPlan(const ContourSurfaces& s);
// The whole figure at the plan zoom: points and lines, then curves.
void DrawFigureLinesOnPlanImage(const ContourSurfaces& s);
void DrawFigureCurvesOnPlanImage(const ContourSurfaces& s);

// The mouse moving over the plan image during the selection: the figure
// with the line under the mouse, the rubber line or the followed curve from
// the last point, the piece so far. Nothing outside the selection tool.
void HoverContourStep(const ContourSurfaces& s, const PlanRef& plan, int x, int y,
                      std::optional<PointReadout>* readout = nullptr);

// What a click of the selection did.
struct ContourClick {
  bool appended = false;  // a point was added to the plan
  bool refused = false;   // the plan already holds its 120 points
  PlanMessage warning;    // the direction warning, when it applies
  std::optional<PointReadout> readout;
};
// A click at (x, y) of the plan image: with the selection tool, appends the
// picked figure point (or the last picked one) with the kind and curve of
// the line followed and the step from the previous click.
ContourClick AppendContourPoint(const ContourSurfaces& s, const PlanRef& plan, int x, int y);

// The first three points go down then up: the drawing may run
// anticlockwise. The warning, or no text.
PlanMessage WarnContourDirection(const PlanRef& plan);

// The double click: with the selection tool, unnamed lines get their
// default name, the lengths are computed and the naming guidance returned;
// after an isolation IsolationMode is set. The tool ends.
PlanMessage EndContourSelection(const PlanRef& plan);

// "(N-1)": the last point goes (never below none) and the whole figure is
// shown with the piece so far. True when the plan still has points (the
// store button may be enabled).
bool RemoveLastContourPoint(const ContourSurfaces& s, const PlanRef& plan);

// "Reprise du contour avant isolation": the whole figure again.
void ShowContourBeforeIsolation(const ContourSurfaces& s, const PlanRef& plan);

// "Isoler la pièce": the piece alone at base size, hatched, with its margin
// outline and legend. An open outline is shown unhatched and nothing is
// reported.
struct IsolationOutcome {
  PieceHatch hatch = PieceHatch::NotTried;
};
IsolationOutcome IsolatePiece(const ContourSurfaces& s, const PlanRef& plan);

// Texts of the selection.
QString ContourRuleText();
QString ContourDirectionText();
QString ContourNamingText();

}  // namespace talven
