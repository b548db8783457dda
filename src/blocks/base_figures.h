// The base figure of a garment type, built from the key points of the
// dressing bust into the working figure: the bodice lines with the two
// armhole curves, the neckline or the centre-front lines, the skirt lines
// and hem, the knee and ankle heights of the trousers. Both generators then
// record the distances of entries 0 to 49 from the bust axis and merge the
// points lying near each other; the caller redraws.
#pragma once

#include <QString>

namespace talven {

// What the generators read of the window at the moment of the call.
struct BaseFigureInput {
  int type = 0;            // item index of sComboBox13_selection_type
  int zoom = 1;            // sTrackBar1, 1..10
  int pixelsPerCm = 78;
  int bustImageWidth = 0;  // width of Image2: the bust axis is at its middle
  QString kneeHeight;      // sEdit18_hauteur_genoux_pantalon, cm
  QString ankleHeight;     // sEdit17_taille_chevile_pantalon, cm
  QString hip;             // tour_hanche1, cm
  QString hemRound;        // contour_bas11, cm
  QString hemRoundEase;    // contour_bas111, cm
  QString waist;           // tour_taille1111, cm
  QString neckHeight;      // sEdit12_hauteur_colle, cm
};

// Regenerates the points of the figure for the type (the back view, the type
// list, the measure panel, the moulding window). False when an edit the type
// reads is not a number: the conversion report is shown and what was done
// before stays done.
bool GenerateBaseFigurePoints(const BaseFigureInput& in);
// Builds the base figure of the type (the front view and the first view of
// a new base trace). False as above.
bool LoadFigureFromBustBase(const BaseFigureInput& in);

// The two last common steps, apart: the distances of entries 0 to 49 from
// the axis of a bust image `bustImageWidth` wide, and the merge of near
// points at `zoom` (anchors 0 .. FigureTop - 2, nothing when FigureTop <= 2).
void ProjectBaseFigure(int bustImageWidth, int pixelsPerCm);
// The skirt's side seams made straight: the guide points G1 and G2 and the
// hip key points 18 and 19 move by the sixth of the hem less the sixth of
// the waist (again on every call); returns the sixth of the hem in display
// pixels, also kept in SixthOffsetPx.
double ShiftSkirtGuides(double hem, double hemEase, double waist, int pixelsPerCm, int zoom);
void MergeNearBasePoints(int zoom);

}  // namespace talven
