/*
 * Answers, for a garment type number, what its caption, panel texts, scroll positions, entry count
 * and fill seeds are, and prepares the shared figure state for that type. The lookups read
 * constant tables and give an empty, null, zero or -1 result for a number outside the catalogue.
 * The other functions return little or nothing and write straight into the global bust key points,
 * their shifts, the working figure and the stored views. Their results therefore depend on the key
 * points, guide points and front view already being up to date when they are called.
 */
#include "blocks/garment_catalogue.h"

#include <algorithm>
#include <cmath>

#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "platform/whole_numbers.h"

namespace talven {

namespace {

struct TypeRow {
  const char* french;
  const char* english;
  int drawingScroll;
  int pictureRow;
};

// Indexed directly by TGarmentType, so the rows must keep the order of that enum: type 4 reads
// "Pantalon long", drawing scroll 400 and picture row 120. Two neighbouring types share a picture
// row, and the rows lie 60 apart. A row left out would still compile and leave null captions at
// the end.
const TypeRow kTypes[GarmentTypeCount] = {
    {"Chemisier cintré", "Fitted blouse", 0, 0},     {"Robe courte", "Short dress", 0, 0},
    {"Jupe courte", "Short skirt", 88, 60},          {"Manteau court", "Short coat", 32, 60},
    {"Pantalon long", "Long pants", 400, 120},       {"T-shirts cintré", "Fitted T-shirts", 0, 120},
    {"Chemisier droit", "Straight blouse", 56, 180}, {"Pantalon court", "Short pants", 56, 180},
    {"Manteau long", "Long coat", 72, 240},          {"T-shirts droit", "Right T-shirts", 0, 240},
    {"Robe longue", "Long dress", 56, 300},          {"Robe cintré", "Fitted dress", 56, 300},
};

// Arm length, neck, shoulder, shoulder to shoulder, armhole, under-arm
// contour, under-arm height, armhole line, neckline, back height, lower
// contour; front and back neck heights.
const GarmentPanelValues kFittedBlouse{"40", "35", "12", "100", "19", "85", "37", "19", "30", "41", "65", 30, 40};
const GarmentPanelValues kShortDress{"40", "65", "7", "100", "19", "85", "37", "19", "30", "70", "90", 30, 37};
const GarmentPanelValues kShortCoat{"40", "35", "12", "100", "19", "85", nullptr, "19", "0", "70", "85", 20, 42};
const GarmentPanelValues kFittedTShirts{"19", "55", "8", "100", "19", "85", nullptr, "19", "30", "40", "62", 30, 38};
const GarmentPanelValues kStraightBlouse{"40", "35", "12", "100", "19", "85", nullptr, "19", "25", "50", "85", 25, 40};
const GarmentPanelValues kLongCoat{"59", "35", "12", "100", "19", "85", nullptr, "19", "25", "85", "85", 25, 40};
const GarmentPanelValues kStraightTShirts{"40", "45", "10", "100", "19", "85", "37", "19", "30", "50", "85", 25, 37};
const GarmentPanelValues kLongDress{"40", "65", "7", "100", "19", "85", "37", "19", "30", "90", "90", 30, 37};
// The values are matched to the fields by position, so a field that is not written needs its
// nullptr here; dropping it would shift the later texts into the wrong edits.
const GarmentPanelValues kFittedDress{"58", "65", "7", nullptr, "19", "75", "37", nullptr, "30", "39", "62", 20, 30};

// Must be asked before kTypes is indexed, since type numbers arrive as plain ints.
bool known(int t) { return t >= 0 && t < GarmentTypeCount; }

// Copies positions and curve points only. Line and curve flags, names, lengths and angles of the
// target entry stay its own.
void copyEntry(TViewFigure& to, const TViewFigure& from, int i) {
  to.X[i] = from.X[i];
  to.Y[i] = from.Y[i];
  to.ControlX[i] = from.ControlX[i];
  to.ControlY[i] = from.ControlY[i];
  to.CurveEndX[i] = from.CurveEndX[i];
  to.CurveEndY[i] = from.CurveEndY[i];
  to.CurveStartX[i] = from.CurveStartX[i];
  to.CurveStartY[i] = from.CurveStartY[i];
}

// Both ends are included, and the entry count of the back view is not changed. The Saved copies of
// the two views are not involved.
void copyEntries(int first, int last) {
  const TViewFigure& front = ViewFigures[pvFront].Current;
  TViewFigure& back = ViewFigures[pvBack].Current;
  for (int i = first; i <= last; ++i) copyEntry(back, front, i);
}

}  // namespace

const GarmentPanelValues* GarmentTypePanelValues(int t) {
  switch (t) {
    case gtFittedBlouse: return &kFittedBlouse;
    case gtShortDress: return &kShortDress;
    case gtShortCoat: return &kShortCoat;
    case gtFittedTShirts: return &kFittedTShirts;
    case gtStraightBlouse: return &kStraightBlouse;
    case gtLongCoat: return &kLongCoat;
    case gtStraightTShirts: return &kStraightTShirts;
    case gtLongDress: return &kLongDress;
    case gtFittedDress: return &kFittedDress;
    default: return nullptr;
  }
}

QString GarmentTypeCaption(int t, int language) {
  if (!known(t)) return {};
  return QString::fromUtf8(language == 0 ? kTypes[t].french : kTypes[t].english);
}

int GarmentDrawingScroll(int t) { return known(t) ? kTypes[t].drawingScroll : -1; }

// -1 marks an unknown type because 0 is a real scroll position.
int GarmentPictureRow(int t) { return known(t) ? kTypes[t].pictureRow : -1; }

int GarmentFigureCount(int t, bool front) {
  if (IsTrousersType(t)) return 100;
  // Must come before the bodice count: the fitted dress is both a skirt type and a bodice, and
  // gets 30 entries in front and 0 behind, not 28.
  if (IsSkirtType(t)) return front ? 30 : 0;
  return known(t) ? 28 : 0;
}

std::vector<QPoint> GarmentFillSeeds(int t) {
  // The offsets are added after the scaling by 0.1, so they are drawing pixels: a key point X of
  // 1500 with an offset of -30 gives 120.
  const auto at = [](int point, int dx, int dy) {
    return QPoint(plat::truncToInt(0.1 * BustKeyPoints.X[point] + dx), plat::truncToInt(0.1 * BustKeyPoints.Y[point] + dy));
  };
  switch (t) {
    case gtFittedBlouse:
    case gtShortDress:
    case gtShortCoat:
    case gtStraightBlouse:
    case gtStraightTShirts: return {at(4, -30, -30), at(7, 30, -30)};
    case gtFittedTShirts: return {at(7, 30, -30)};
    case gtLongPants:
    case gtShortPants: return {at(7, 30, 30)};
    default: return {};
  }
}

QString GarmentTypeChangeInfo(int language) {
  if (language == 0)
    return QString::fromUtf8(
        "Pour sélectionner ce tracé de base puis y modifier des mesures, veuillez accéder à sa vue de Derrière puis "
        "retour à la vue de Face");
  return QStringLiteral(
      "To select this base plot and then modify measurements on it, please access its Behind view then return to "
      "the Front view.");
}

// Points 4 and 7 move by the same distance in opposite directions. A difference of 12.7 shifts
// them by -12 and 12 for type 0, and by -12.7 and 12.7 for types 1 and 8. For other types the
// earlier shifts stay in place.
void SetGarmentFrontShifts(int t) {
  const float d = BustKeyPoints.X[3] - BustKeyPoints.X[4];
  if (t == gtFittedBlouse) {
    BustOffsetX = plat::truncToInt(d);
    KeyPointShifts.X[4] = static_cast<float>(-BustOffsetX);
    KeyPointShifts.X[7] = static_cast<float>(BustOffsetX);
  } else if (t == gtShortDress || t == gtLongCoat) {
    KeyPointShifts.X[4] = -d;
    KeyPointShifts.X[7] = d;
  }
}

void ClearKeyShifts47() {
  for (int p : {4, 7}) KeyPointShifts.X[p] = KeyPointShifts.Y[p] = 0.0f;
}

void MemoriseGarmentKeyPoints() {
  for (int p : {4, 7, 24, 25}) {
    KeyPointMemo.X[p] = BustKeyPoints.X[p];
    KeyPointMemo.Y[p] = BustKeyPoints.Y[p];
  }
  // Points 18 and 19 have only their shifts kept; their positions are not in the memo written
  // above.
  for (int p : {4, 7, 18, 19, 24, 25}) {
    KeyPointShiftMemo.X[p] = KeyPointShifts.X[p];
    KeyPointShiftMemo.Y[p] = KeyPointShifts.Y[p];
  }
}

void ClearFigureForGarmentType() {
  // Points, lengths, angles and curve points only: the carried per-entry
  // values (Aux1 to Aux4, SpareValue) stay, and so does the count.
  for (float* a : {FigureX, FigureY, FigureLineLength, FigureLineAngle, FigureCurveFlag, FigureCurveStartX,
                   FigureCurveStartY, FigureCurveEndX, FigureCurveEndY, FigureCurveControlX, FigureCurveControlY})
    std::fill(a, a + FigureCapacity, 0.0f);
  // Not part of the zeroing loop above because a line flag of 0 would hide the line.
  std::fill(FigureLineFlag, FigureLineFlag + FigureCapacity, 1.0f);
  for (int i = 0; i < FigureCapacity; ++i) {
    FigureUndo.X[i] = FigureUndo.Y[i] = FigureUndo.ControlY[i] = 0.0f;
    FigureRedo.X[i] = FigureRedo.Y[i] = FigureRedo.LineFlag[i] = FigureRedo.CurveFlag[i] = 0.0f;
  }
}

void PresetGarmentLines13And14() {
  FigureLineFlag[26] = 1.0f;
  FigureCurveFlag[26] = 0.0f;
  FigureCurveStartX[26] = FigureCurveStartY[26] = 0.0f;
  FigureCurveControlX[27] = FigureCurveControlY[27] = 0.0f;
  FigureCurveEndX[27] = 10 * BustKeyPoints.X[18];
  FigureCurveEndY[27] = 0.0f;
  FigureLineFlag[28] = 0.0f;
  FigureCurveFlag[28] = 1.0f;
  FigureCurveStartX[28] = FigureCurveStartY[28] = 0.0f;
  FigureCurveControlX[29] = FigureCurveControlY[29] = 0.0f;
  FigureCurveEndX[29] = FigureCurveEndY[29] = 0.0f;
}

// The knee is measured from the second guide point and the ankle from the first, and the sum is
// scaled by ten. With 40 cm, k 4 and a guide height of 100 the knee lies at 10 * (160 + 100) =
// 2600. Only Y values change.
void SetShortPantsKneeAndAnkle(double kneeCm, double ankleCm, double k) {
  const float knee = static_cast<float>(10 * (kneeCm * k + BustGuidePoints[3]));
  const float ankle = static_cast<float>(10 * (ankleCm * k + BustGuidePoints[1]));
  for (int p : {32, 34, 44, 46}) BustKeyPoints.Y[p] = knee;
  for (int p : {36, 38, 40, 42}) BustKeyPoints.Y[p] = ankle;
  // The figure entries take the very heights given to the key points, so the two stay level; a
  // change to one list of points has to keep the other in step.
  for (int e : {31, 33, 34, 40}) FigureY[e] = knee;
  for (int e : {35, 37, 39, 41}) FigureY[e] = ankle;
}

// Returns the two curves and also moves four bust key points, so a call is not a mere query. Guide
// values 0 and 1 are the X and Y of the left start, 2 and 3 those of the right.
SkirtCurves ComputeSkirtStep(const SkirtStepInput& in) {
  // The buttock index takes quarters of the hip and waist difference off the curves. With index 2,
  // axes 12 and 8, HipSixth 16 and k 2, depth is 2, hw is 28 and h is 32. Around a half width of
  // 200 the curves reach 172 and 228, while the key points lie at 168 and 232. Index 0 makes the
  // two widths equal.
  const double depth = in.buttockIndex * (in.hipAxis - in.waistAxis) * 0.25;
  const double hipSixth = BustMeasures.HipSixth;
  const double hipDepth = BustMeasures.HipDepthPx;
  const double hw = (hipSixth - depth) * in.k;
  const double h = hipSixth * in.k;
  const double g0x = BustGuidePoints[0], g0y = BustGuidePoints[1];
  const double g1x = BustGuidePoints[2], g1y = BustGuidePoints[3];
  const auto pt = [](double x, double y) { return QPoint(plat::truncToInt(x), plat::truncToInt(y)); };
  SkirtCurves c;
  const QPoint leftHip = pt(in.halfWidth - hw, g0y + 0.5 * hipDepth);
  // The hip point fills both middle places of the four, between the guide point and the hem.
  c.left = {pt(g0x, g0y), leftHip, leftHip, pt(in.halfWidth - hw, g0y + in.skirtHeight)};
  const QPoint rightHip = pt(in.halfWidth + hw, g1y + 0.5 * hipDepth);
  c.right = {pt(g1x, g1y), rightHip, rightHip, pt(in.halfWidth + hw, g1y + in.skirtHeight)};
  const auto set = [](int p, double x, double y) {
    BustKeyPoints.X[p] = static_cast<float>(x);
    BustKeyPoints.Y[p] = static_cast<float>(y);
  };
  set(19, in.halfWidth - h, g0y + 0.5 * hipDepth);
  set(25, in.halfWidth - h, g0y + in.skirtHeight);
  set(18, in.halfWidth + h, g0y + 0.5 * hipDepth);
  set(24, in.halfWidth + h, g0y + in.skirtHeight);
  return c;
}

// Reads the front view's current figure, which must be stored before the call. The order of the
// steps matters, as later copies may overwrite entries set earlier.
void AdjustModelPoints(int t, float pixelsPerCm) {
  if (!known(t)) return;
  TViewFigure& back = ViewFigures[pvBack].Current;
  if (t != gtShortSkirt) {
    copyEntries(0, 21);
    // Entries 22 and 23 join entry 16 back to entry 0, so they are taken after the copy has
    // refreshed those two.
    back.X[22] = back.X[16];
    back.Y[22] = back.Y[16];
    back.CurveStartX[22] = back.CurveStartX[16];
    back.CurveStartY[22] = back.CurveStartY[16];
    back.X[23] = back.X[0];
    back.Y[23] = back.Y[0];
    back.CurveEndX[23] = back.CurveEndX[0];
    back.CurveEndY[23] = back.CurveEndY[0];
    // Goes to the working figure, not to the stored back view. A greater neck height gives a
    // smaller Y: at 4 pixels a cm, key point Y 100 and height 37 the result is 164 + 100 - 148 =
    // 116.
    FigureCurveControlY[23] = 41 * pixelsPerCm + BustKeyPoints.Y[17] - BackNeckHeight * pixelsPerCm;
  }
  if (t == gtShortDress || t == gtShortCoat) copyEntries(0, 21);
  if (t == gtShortSkirt) copyEntries(15, 34);
  // Trousers have also passed through the first block; this copy replaces the entries 22 and 23
  // set there with the front's own.
  if (IsTrousersType(t)) copyEntries(20, 49);
  if (t == gtFittedDress) {
    copyEntries(0, 21);
    // Entries 22 and 23 keep the join made above, and 24 and 25 keep what the back view held.
    copyEntries(26, 31);
  }
}

}  // namespace talven
