// The developments of a base block on the dressing bust: the bodice (and
// the fitted dress) whose distances from the bust axis become quarter
// perimeters of the body's cross-section, the short skirt developed as a
// cone, and the sleeve of the profile view made of a cap and a tube.
//
// Plain functions over the working figure and the bust state; the skirt
// draws its arcs on the drawing canvas it is given and reads them back.
#pragma once

#include <QString>

#include "platform/canvas.h"

namespace talven {

// The developed length of a flat distance `a` at body depth `b`:
// trunc(sqrt((trunc a² + trunc b²) div 2) × 6.2831853 × 0.25).
int DevelopedDistance(double a, double b);

// What the bodice development reads besides the shared state.
struct BodiceDevelopmentInput {
  int type = 0;            // sComboBox13_selection_type
  int zoom = 1;            // sTrackBar1
  int pixelsPerCm = 78;
  int bustImageWidth = 0;  // Image2: the bust axis is at its middle
  // The fitted dress only, as typed (cm).
  QString hip;             // tour_hanche1
  QString hemRound;        // contour_bas11
  QString hemRoundEase;    // contour_bas111
  QString waist;           // tour_taille1111
  QString skirtHeight;     // hauteur_jupe11
};
// ComputeMouldedDevelopment without the redraw. False (nothing changed)
// when a text of the fitted dress is not a number; it has been reported.
bool DevelopBodiceOnBust(const BodiceDevelopmentInput& in);

// The skirt's cone, whole canvas pixels at zoom 1.
struct SkirtCone {
  int c = 0;            // the bust axis
  int a = 0, b = 0;     // half the waist, half the hem
  int H = 0;            // the skirt's height
  int Yw = 0, W = 0;    // the waist and hem heights
  long long R0 = 0;     // from the apex to the hem
  long long Ri = 0, Ro = 0;  // the radii of the waist and hem arcs
  long long Yc = 0;     // the arcs end on rays toward the height W - Yc
  int La = 0, Lb = 0;   // the developed half-widths
};
// The cone of a drawing `canvasWidth` wide; false when the apex cannot be
// placed (the hem one pixel narrower than the waist).
bool ComputeSkirtCone(int canvasWidth, SkirtCone& cone);
// DevelopSkirtOnBust without the final zoom change: the arcs drawn on
// `image1`, the corners scanned, entries 0 to 47 written and FigureTop 48.
// False when the cone has no apex: nothing is drawn or changed.
bool DevelopSkirtOnBust(plat::Canvas& image1);

// What the sleeve development reads (cm, as typed).
struct SleeveDevelopmentInput {
  int pixelsPerCm = 78;
  QString upperArm, upperArmEase;  // tour_bras111, tour_bras1111
  QString lowerArm, lowerArmEase;  // tour_bras11111, tour_bras111111
  QString bustArmLength;           // longueur_bras1
  QString armLength;               // longueur_bras111
};
// DevelopSleeveInProfile: entries 0 to 15 from the moulding anchors; moves
// the wrist anchor E. False (nothing changed) when a text is not a number;
// it has been reported.
bool DevelopSleeveInProfile(const SleeveDevelopmentInput& in);

}  // namespace talven
