// The dressing bust drawn in front, back and profile view on the bust image,
// the key points the base blocks are built on, the sleeve base outline and
// the hidden silhouette on which the moulding measures the body.
//
// Bust geometry is computed in screen pixels of the zoom in force: v cm are
// v x PixelsPerCm x zoom / 10 pixels and every canvas coordinate is truncated
// toward zero. Key points are stored as ten times their screen position.
//
// Every view reads all the texts it needs before it draws or stores
// anything: a text that does not convert shows the conversion report and
// leaves the stores and the picture as they were.
#pragma once

#include <QRect>
#include <QString>
#include <array>
#include <optional>

#include "bust/bust_measures.h"
#include "bust/bust_state.h"
#include "platform/canvas.h"
#include "platform/colors.h"

namespace talven {

// The stores the views fill are in bust_state.h.

// The screen rectangle every bust view whitens first, at every zoom.
constexpr int BustClearRight = 1200;
constexpr int BustClearBottom = 3000;
// Grey of the torso and arm fills and of the profile's neck and waist lines.
constexpr plat::TColor BustGrey = plat::rgb(204, 204, 204);

// ---- Inputs ------------------------------------------------------------------------

// What the views read of the window: the zoom, the image's width, the
// check boxes and lists, and the texts of the edits.
struct BustViewInputs {
  int zoom = 1;                       // sTrackBar1, 1..10
  int imageWidth = 661;               // width of Image2 (the axis of the back and profile views)
  bool arms = true;                   // sCheckBox14 "Avec bras"
  bool legs = false;                  // sCheckBox22 "Avec jambe"
  int hipCurve = 2;                   // sComboBox1_fesse, index 0..3
  QString penWidth = QStringLiteral("1");  // selected item of sComboBox19
  plat::TColor bustColor = plat::clBlack;  // sColorBox2_buste
  std::array<QString, BustEditCount> edits{};  // the measure edits of the bust measures panel
  QString contourBas;                 // contour_bas11 (empty gets "26")
  QString contourBasEase = QStringLiteral("0");  // contour_bas111
  // The base pattern's edits read by the pattern points and the sleeve.
  QString patternArmhole;             // longueur_emmenchure11
  QString patternArmholeEase = QStringLiteral("0");  // longueur_emmenchure111
  QString patternArm;                 // tour_bras11
  QString patternArmLength;           // longueur_bras11
  QString sleeveArm;                  // tour_bras111
  QString sleeveArmEase = QStringLiteral("0");       // tour_bras1111
  QString sleeveLowerArm;             // tour_bras11111
  QString sleeveLowerArmEase = QStringLiteral("0");  // tour_bras111111
  QString sleeveArmLength;            // longueur_bras111
  QString sleeveArmLengthEase = QStringLiteral("0"); // longueur_bras1111
  int garmentType = 0;                // sComboBox13_selection_type
};
// The edits, the arm option and the hip curve as the bust panel holds them.
void ReadBustPanelInputs(const BustPanel& panel, BustViewInputs& in);
// The garment type "Pantalon long", for which the pattern points add no shift.
constexpr int GarmentLongTrousers = 4;

// What a view asks the window to do after it ran.
struct BustViewResult {
  bool drawn = false;                     // false: a text did not convert, nothing changed
  std::optional<QString> contourBasText;  // contour_bas11 takes this text ("26")
};

// ---- Operations ----------------------------------------------------------------------

// The ellipse search over NeckCircumferenceInput (cm): the first a of 1.0,
// 1.1, ... whose ellipse of axes a and 2a has a perimeter above it.
float ComputeEllipseAxis();
// The same for a given circumference (stores it in NeckCircumferenceInput).
float EllipseAxisOf(float circumference);

BustViewResult DrawBustFrontView(plat::Canvas& image2, const BustViewInputs& in);
BustViewResult DrawBustBackView(plat::Canvas& image2, const BustViewInputs& in);
BustViewResult DrawBustProfileView(plat::Canvas& image2, const BustViewInputs& in);
// The front key points of the base pattern, without drawing.
bool ComputeBustFrontPoints(const BustViewInputs& in);
// The profile key points of the sleeve, without drawing.
bool ComputeBustProfilePoints(const BustViewInputs& in);
// The sleeve base outline into the first entries of the current figure; the
// window then redraws the figure. False when a text did not convert.
bool BuildBustBaseOutline(const BustViewInputs& in);

// The hidden silhouette of the bust, kept between calls and cleared by each.
const plat::Canvas& BustCurveCanvas();
// Draws the silhouette at the zoom in force and scans the first 50 entries
// of MouldProjection against it. `copyTracer` (sImage_copy_tracer) is
// whitened when given.
bool DrawMannequinOverlay(const BustViewInputs& in, plat::Canvas* copyTracer = nullptr);

// What the window gives the views that run without arguments (the zoom
// change redraws the profile through it).
class BustViewHost {
 public:
  virtual ~BustViewHost() = default;
  virtual plat::Canvas* bustImage() = 0;            // Image2's canvas
  virtual BustViewInputs bustViewInputs() const = 0;
  virtual void bustImageChanged() = 0;              // repaint Image2
};
// The host in use (not owned); nullptr removes it.
void setBustViewHost(BustViewHost* host);
BustViewHost* bustViewHost();

}  // namespace talven
