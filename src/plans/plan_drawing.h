// The cutting plan on the plan image Image3: the plan at base size with its
// hatch, the piece under selection with its points, and the hatch itself.
// Plain functions over the plan tables and a canvas, so the page only hands
// them its image, its zoom and its base colour.
#pragma once

#include <QRect>

#include "plans/plan_selection.h"
#include "platform/canvas.h"

namespace talven {

// What the plan drawing needs of the page.
struct PlanImage {
  plat::Canvas* canvas = nullptr;                     // the canvas of Image3
  int zoom = 10;                                      // sTrackBar2, 1 .. 10
  plat::TColor baseColour = plat::clMenuHighlight;    // sColorBox_couleur_base
};

// The trial colour of the hatch (red, green and blue 248) and the hatch
// colour (204).
constexpr plat::TColor TrialFillColour = 16316664;
constexpr plat::TColor HatchColour = 13421772;

// How a hatch attempt ended.
enum class PieceHatch {
  NotTried,  // no seed yet, or the piece is not memorised
  Hatched,   // the inside of the piece took the grey diagonal hatch
  Open,      // the fill would leave the piece: nothing drawn
  Skipped,   // the seed lies outside the image or on a pixel that is not white
};

// Image position of a model coordinate at plan zoom `zoom`, not truncated.
inline double PlanImagePosition(float model, int zoom) { return double(model) * 0.1 * zoom; }

// Sets FillSeed from line `line` of `plan` (its direction decides on which
// side of its start the seed goes) and PieceFilled to 1.
void ComputeFillSeed(const PlanRef& plan, int line, int zoom);

// The selected plan at base size: clears the image to white (unless
// GradingChangedForPlan asks to draw over it, which it then resets), draws
// its lines and curves in the base colour at pen width 2 (a line starting
// within 20 image pixels of the left edge is left out), and hatches it when
// PieceFilled and PieceMemorised are 1. An empty plan leaves the picture as
// it is.
PieceHatch DrawCuttingPlanBase(const PlanImage& image, const PlanRef& plan);

// The piece under selection over the current picture: its lines in the
// menu-highlight colour with a red dot on every point; hatched as above.
PieceHatch DrawCuttingPlanPieces(const PlanImage& image, const PlanRef& plan);

// Hatches the region around FillSeed: the white pixels connected to the
// seed take the backward-diagonal hatch in HatchColour, provided they stay
// inside the piece (the box of its points and curve points, grown a little)
// and do not reach the image corner (10, 10). Sets PieceFilled to 1 once
// hatched. Costs the piece's area, never the whole picture.
PieceHatch FillPieceOnCuttingPlan(const PlanImage& image, const PlanRef& plan);

// The image box of the piece: its points and curve points at `zoom`, grown
// by `grow` pixels (not clipped to any image).
QRect PieceImageBounds(const PlanRef& plan, int zoom, int grow);

}  // namespace talven
