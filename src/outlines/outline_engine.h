// The outlines of a cutting-plan piece shifted line by line: the outline of
// the size shown, the same outline grown by the seam margin, and the seam
// margin of the base piece.
//
// Every line of the piece is shifted along X and along Y by a whole number
// of offset steps times its widths (size differences, margins), with signs
// chosen by the line's direction class; corner links bridge the gaps where
// the line asks for one. The computation is plain code over the plan, size
// and margin tables: it returns what is to be drawn and leaves the shared
// values (DrawCursor, LineAngle, LinkCornerPoints, FillSeed, PieceFilled,
// PointScreenX/Y) as the drawing leaves them; PaintOutline puts it on the
// plan image.
#pragma once

#include <QPoint>
#include <array>
#include <vector>

#include "plans/plan_drawing.h"
#include "platform/canvas.h"

namespace talven {

// What an outline is drawn from besides the shared tables.
struct OutlineContext {
  PlanRef plan;
  int zoom = 10;          // sTrackBar2, 1 .. 10
  int pixelsPerCm = 78;   // PixelsPerCm
  int mouseX = 0;         // MouseX, MouseY: the hover test
  int mouseY = 0;
  // Size slot of the size item selected in the created-size list (its
  // corner-link corrections); outside 0 .. 14 (nothing selected) no
  // correction applies.
  int sizeSlot = -1;
  plat::TColor baseColour = plat::clMenuHighlight;  // sColorBox_couleur_base
  plat::TColor sizeColour = plat::clSkyBlue;        // sColorBox_couleur_taille
};

// One drawing step of an outline, in plan-image pixels.
struct OutlineStep {
  enum Kind {
    Segment,  // points[0] -> points[1]
    Bezier,   // start, control, control, end
    Link,     // corner link: points[0] -> points[1] (the corner) -> points[2]
  };
  Kind kind = Segment;
  std::array<QPoint, 4> points{};
  int line = 0;  // the plan line it belongs to (DrawCursor)
  bool operator==(const OutlineStep&) const = default;
};

// A computed outline: its steps in drawing order and how the canvas is set.
struct OutlineDrawing {
  bool touchesCanvas = false;       // false: the canvas is left as it is
  plat::TColor colour = plat::clWhite;  // pen and brush of the steps, width 2
  std::vector<OutlineStep> steps;
  bool hatch = false;               // the piece is hatched after the steps
  bool endsWhite = false;           // pen and brush white (width 2) at the end
  int linesProcessed = 0;           // lines taken in hand, both passes
};

// Offset step in pixels per cm at plan zoom `zoom`: pixelsPerCm div
// (10 div zoom), so it grows in stages (7, 15, 26, 39, 39, 78 ... at 78).
int OutlineOffsetStep(int pixelsPerCm, int zoom);

// The outline of the size in DisplayedSizeDifference and the flag tables
// (LinkFlags, InvertPnFlags, InvertPnNextFlags, LineHFlags), with the
// corner corrections of SizeLinkCorrections.
OutlineDrawing ComputeSizeOutline(const OutlineContext& ctx);
// The same outline with every offset of line i grown by the start margin
// MarginWidths[2i - 1], and the corrections of MarginLinkCorrections.
OutlineDrawing ComputeSizeMarginOutline(const OutlineContext& ctx);
// The seam-margin outline of the base piece from MarginWidths, in the
// scroll-bar colour with straight joins.
OutlineDrawing ComputeBaseMarginOutline(const OutlineContext& ctx);

// One corner link from LinkCornerPoints[0] and [1] for line DrawCursor:
// sets the corner [2], applies the corrections of `corrections` for the
// context's plan and size slot to the three points in place, and returns
// the step to draw.
OutlineStep ComputeCornerLink(const OutlineContext& ctx, const TLinkCorrections& corrections);

// Draws one step with the canvas's current pen.
void PaintOutlineStep(plat::Canvas& canvas, const OutlineStep& step);

// Draws `drawing` on `canvas` (nothing when it does not touch the canvas).
// A hatch is not drawn here: the caller runs it when drawing.hatch is set.
void PaintOutline(plat::Canvas& canvas, const OutlineDrawing& drawing);

}  // namespace talven
