// The measure and ease panel of the base blocks, its plain parts: the check
// of a typed length, the armhole read from the under-arm line, the waist and
// side shifts of the bust key points, the neck shift of the figure, the
// trousers placed on the legs of the bust and the trousers outline written
// into the working figure. The window runs the panel's commands (opening,
// Apply, Ok, Annuler, the restore from the bust) over these.
#pragma once

#include <QString>
#include <optional>

namespace plat {
class Canvas;
}

namespace talven {

// True when `text` is refused as a length: a non-empty text that is not a
// number, or one written with a leading zero, a plus sign or a decimal point
// ("034", "+5", "3.5"). An empty text passes (Apply fills it from the bust).
bool LengthEntryRefused(const QString& text);

// The check of LengthEntryText: on a refusal shows "La longeur contient..."
// (English in every language but French) and gives true once it is closed.
bool CheckLengthEntryText();

// The whole-number waist shift of the lower contour against the bust waist
// (sixths): trunc((hem + hemEase + allEase) / 6 - bustWaist / 6).
int WaistShift(double hem, double hemEase, double bustWaist, double allEase);

// Takes the old side shifts out of bust points 2, 3 and 8 and clears the
// shifts of 3 and 8.
void TakeSideShiftsOut();
// The side shifts of the under arm (points 3, 14, 8, 16) and of the shoulder
// (2, 13, 9, 15) from the lower round and the shoulder round (one sixth each).
void SetSideShifts(int halfWidth, float pixelsPerCm, double underArmRound, double shoulderRound);

// Moves the figure vertically by a third of the change of the neck radius
// between `bustNeck` and `panelNeck` (cm); nothing while NeckAdjustEnabled is
// 0 or while the first entry lies on BustOrigin (within 30 units both ways).
// NeckCircumference is left at `panelNeck`.
void ApplyNeckMeasurement(double bustNeck, double panelNeck);

// The trousers outline on the legs of the bust written into the working
// figure (front: with the centre-front line), with the guide line drawn on
// `drawing` (may be null). FigureTop is not changed.
void LoadTrousersFigure(bool front, plat::Canvas* drawing);

// The trousers measures of the panel, in cm.
struct TrousersPlacement {
  double waist = 0, hip = 0, thigh = 0, knee = 0, ankle = 0;
  double hipDepth = 0, crotchHeight = 0, kneeHeight = 0, ankleHeight = 0;
  int ease = 5;          // "Entre jambe", whole cm
  int buttocks = 0;      // item of the bust's buttocks list
  int halfWidth = 0;     // half the width of the bust picture
  int zoom = 1;
  float pixelsPerCm = 78.0f;
};
// Places the trousers points among the bust key points and the figure.
void PlaceTrousersFront(const TrousersPlacement& m);

}  // namespace talven
