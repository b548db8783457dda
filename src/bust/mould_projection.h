// The projection of a moulded base block on the profile of the bust: the
// projected depths and points of the front and back measurement lines, the
// circles, lines and curves drawn for them, the hit test of the hovered
// point and the texts that name it.
//
// Everything is in screen pixels of the bust image at zoom 1.
#pragma once

#include <QPointF>
#include <QString>
#include <array>
#include <optional>

#include "bust/bust_measures.h"
#include "platform/canvas.h"
#include "platform/colors.h"

namespace talven {

// Table entries of MouldMeasureTable.
constexpr int MouldDepthEntry = 241;   // d0..d3 at 241..244
constexpr int MouldHeightEntry = 291;  // Y1..Y4 at 291..294
constexpr int MouldHalfArmholeEntry = 310;

// Grey levels of the zones: the selected side, the other.
constexpr int MouldGreySelected = 204;
constexpr int MouldGreyOther = 247;
// Colours of the projection picture.
constexpr plat::TColor MouldInactiveGrey = plat::rgb(191, 205, 219);
constexpr plat::TColor MouldRed = plat::rgb(255, 0, 0);
constexpr plat::TColor MouldBlue = plat::rgb(0x33, 0x66, 0xCC);
constexpr plat::TColor MouldGreen = plat::rgb(0, 255, 0);

// The silhouette edge's distance from the axis, cm, for entries 0..49 with
// RightDistance > -1 and EdgeX > 0 (others keep their value); `wholeCm`
// stores the absolute value truncated to whole centimetres.
void ComputeEdgeDistances(int imageWidth, int pixelsPerCm, bool wholeCm);

// The projected points of the last projection.
struct MouldProjectedPoints {
  QPointF F1, F3, F4, F5, F8;
};

enum class MouldSide { Front, Back };

// The depths d0..d3, the heights Y1..Y4 and h into MouldMeasureTable and
// the projected points. The back takes d2 without the silhouette minimum.
MouldProjectedPoints ComputeProjectedPoints(int imageWidth, int pixelsPerCm, MouldSide side);
// The front zone's seed (F1 from the table) and the back zone's (S[11]).
QPoint FrontZoneSeed();
QPoint BackZoneSeed();

// The three drawings on the projection picture. `selected` draws the red
// circles. The Face projection also sets the gaps ScanOffset[1] and [2] and
// replaces BustPoints 3, 4 and 5; the opening draws the front without either.
void DrawFaceProjection(plat::Canvas& c, int imageWidth, int pixelsPerCm, bool selected);
void DrawBackProjection(plat::Canvas& c, int imageWidth, int pixelsPerCm, bool selected);
void DrawOpeningProjection(plat::Canvas& c, int imageWidth, int pixelsPerCm, bool selected);
// The correction's front projection (ComputeFaceProjection): the gaps in
// tenths of a pixel, the whole-pixel curve offsets, B[3..5] replaced.
void ComputeFaceProjection(plat::Canvas& c, int imageWidth, int pixelsPerCm, bool selected);
// The moulded depths raised by the gaps: entries 1, 8, 12, 14, 16 by the
// first, 2, 7, 13, 15 by the second.
void RaiseMouldedDepths();
// After the profile view put its points back and the picture was copied:
// the corrected projection in green (DrawCorrectedProjection).
void DrawCorrectedProjection(plat::Canvas& c, int imageWidth, int pixelsPerCm, bool selected);

// Fills the surface under `seed` with grey `grey` (nothing outside the picture).
void FillMouldZone(plat::Canvas& c, QPoint seed, int grey);

// The 5-pixel circle of a point.
void DrawMouldCircle(plat::Canvas& c, QPointF p, plat::TColor colour);

// Strict 5-pixel hit square.
bool MouldPointHit(QPointF p, int x, int y);

// The labels of a hovered point.
struct MouldPointInfo {
  QString point, measure, length;
};
// By zone code, with the texts of the bust edits; nothing for other codes.
std::optional<MouldPointInfo> ProjectionPointInfo(int code, const std::array<QString, BustEditCount>& edits);
// What the labels show after a front point is left.
MouldPointInfo EmptyProjectionPointInfo();

// The hover tests; `highlight` is the colour of the hovered circle. They
// set DrawCursor; the result is the labels to show (none: leave them).
std::optional<MouldPointInfo> HitTestFacePoints(plat::Canvas& c, int x, int y, plat::TColor highlight,
                                                const std::array<QString, BustEditCount>& edits);
std::optional<MouldPointInfo> HitTestBackPoints(plat::Canvas& c, int x, int y, plat::TColor highlight,
                                                const std::array<QString, BustEditCount>& edits);

}  // namespace talven
