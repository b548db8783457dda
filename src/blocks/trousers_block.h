// The one-leg trousers block of the front or back view, built by its named
// points A to Q (A' to Q' at the back) on five levels below the bust's
// waist, with the horizontal lengths and the heights shown in the trousers
// window and kept as whole centimetres in TrousersSegmentBase.
#pragma once

#include <array>
#include <optional>

#include <QString>

#include "blocks/trousers_fields.h"

namespace talven {

class BaseBuilderWindow;

// The trousers measures, in centimetres, as typed.
struct TrousersMeasures {
  double hip = 0;          // tour_hanche_pantalon
  double hipHeight = 0;    // sEdit16_taille_hanche_pantalon (M N)
  double riseHeight = 0;   // sEdit14_montant_pantalon (M O)
  double kneeHeight = 0;   // sEdit18_hauteur_genoux_pantalon (M P)
  double ankleHeight = 0;  // sEdit17_taille_chevile_pantalon (M Q)
  double knee = 0;         // sEdit19_contour_genous_pantalon
  double ankle = 0;        // sEdit22_contour_cheville_pantalon
  double shiftX = 0;       // Ax / Ax'
  double shiftY = 0;       // Ay / Ay'
  bool curve = true;       // "Courbe" of the view
};

// The points of one leg, model units (display pixels at zoom 1 times 10,
// computed in single precision).
struct TrousersPoints {
  float xA = 0, xB = 0, xC = 0, xE = 0, xI = 0, xJ = 0, xK = 0, xL = 0;
  float yA = 0, yB = 0, yN = 0, yO = 0, yP = 0, yQ = 0;
  float crotch = 0;  // e (e'), cm
};

// The segment texts of one view are in the order of the window's rows
// (TrousersRow): AB, AM, MB, CD, ND, CN, EH, OH, GO, EF, EG, IJ, PJ, KL, QL.

// The leg of the front (back false) or back view from `m` with the waist
// levels Y7 and Y4 of the bust (model units) and `pixelsPerCm`.
TrousersPoints ComputeTrousersPoints(const TrousersMeasures& m, bool back, float y7, float y4, int pixelsPerCm);
// Its segment values (cm, two decimals) in the order above.
std::array<double, TrousersViewSegments> TrousersSegmentValues(const TrousersPoints& p, int pixelsPerCm);
// Entries 0 to 17 of the working figure from the leg (the figure cleared
// before by the caller).
void WriteTrousersFigure(const TrousersPoints& p, bool curve);

// BuildTrousersBlock: every measure is read first, so a text that is not a
// number is reported and changes nothing. Then the fields of the active
// view are enabled, the zoom is set to 1 and locked, the figure is cleared,
// the heights are written and, for the front or back view, the segments,
// the figure entries 0 to 17 and the view's slots of TrousersSegmentBase.
// The caller repaints.
void BuildTrousersBlock(BaseBuilderWindow& w);

}  // namespace talven
