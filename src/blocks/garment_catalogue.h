// The catalogue of the twelve garment types: what choosing a type writes
// into the measure and ease panel, where the drawing and the picture box
// scroll to, how many figure entries the type's block has, where its
// surfaces are filled, and the copy of the points the back block shares
// with the front block.
#pragma once

#include <QPoint>
#include <QString>
#include <vector>

#include "blocks/blocks_state.h"

namespace talven {

// The panel values a type writes while the front view is active, as the
// texts the edits take (null: the field is not written), with the neckline
// heights in cm.
struct GarmentPanelValues {
  const char* longueur_bras111;
  const char* tour_de_cou11;
  const char* largeur_epaule11;
  const char* largeur_epaule_epaule11;
  const char* longueur_emmenchure11;
  const char* contour_sous_bas11;
  const char* hauteur_sous_bras11;
  const char* ligne_emmenchure1111;
  const char* sEdit12_hauteur_colle;
  const char* hauteur_dos11;
  const char* tour_taille11;
  float frontNeckHeight;
  float backNeckHeight;
};

// The values of type `t`; null for the types that write none of them (the
// short skirt, the trousers) and for no type.
const GarmentPanelValues* GarmentTypePanelValues(int t);

// The caption of type `t` in Label310: French for language 0, English for
// every other; empty for no type.
QString GarmentTypeCaption(int t, int language);

// Vertical scroll of the drawing box ScrollBox5 for type `t` (-1: none).
int GarmentDrawingScroll(int t);
// Vertical scroll of the picture box sScrollBox3 that shows the type's
// picture button (-1: none).
int GarmentPictureRow(int t);
// Entries of the block the type's own step leaves (front: whether the front
// view was active there); 0 when the type's step sets none.
int GarmentFigureCount(int t, bool front);
// The neck measure is applied after the type change.
constexpr bool GarmentNeckAdjust(int t) {
  return t == gtShortDress || t == gtFittedTShirts || t == gtLongDress || t == gtFittedDress;
}

// The seeds of the block's surface fill at zoom 1 (drawing pixels), from
// the bust key points.
std::vector<QPoint> GarmentFillSeeds(int t);

// The status line after a type change (empty in a language without it).
QString GarmentTypeChangeInfo(int language);

// Sets the X of points 4 and 7 of KeyPointShifts for the front of types 0,
// 1 and 8 from bust key points 3 and 4 (type 0 also keeps the whole
// difference in BustOffsetX).
void SetGarmentFrontShifts(int t);
// X and Y of the shifts of points 4 and 7 back to 0.
void ClearKeyShifts47();
// The bust key points and shifts of the block as first built, kept while
// the project is not modified.
void MemoriseGarmentKeyPoints();

// The figure emptied for a new type (the count kept): coordinates, lengths,
// angles and curve points to 0, line flags 1.0, curve flags 0, and the
// points of the undo and redo copies.
void ClearFigureForGarmentType();
// Lines 13 and 14 preset: entry 26 a visible straight line, entry 27 its end
// at ten times the X of bust key point 18, entry 28 a hidden curve.
void PresetGarmentLines13And14();

// The knee and ankle heights of the short trousers (cm below the guide
// points, k pixels a cm) into the bust key points and the figure.
void SetShortPantsKneeAndAnkle(double kneeCm, double ankleCm, double k);

// The hip curves of the skirt drawn over the bust, and bust key points 18,
// 19, 24 and 25 at the hip width.
struct SkirtCurves {
  std::vector<QPoint> left;
  std::vector<QPoint> right;
};
struct SkirtStepInput {
  float waistAxis = 0;   // ComputeEllipseAxis of the waist
  float hipAxis = 0;     // and of the hips
  int buttockIndex = 0;  // sComboBox1_fesse: 0 ("1/4") to 3 ("4/4")
  int skirtHeight = 0;   // SkirtHeight, pixels
  double k = 1;          // pixels a cm at the zoom
  int halfWidth = 0;     // half the width of Image2
};
SkirtCurves ComputeSkirtStep(const SkirtStepInput& in);

// Copies the points the back block shares with the front block from the
// stored front view into the stored back view, by type; for the bodices
// also the working figure's control Y of entry 23.
void AdjustModelPoints(int t, float pixelsPerCm);

}  // namespace talven
