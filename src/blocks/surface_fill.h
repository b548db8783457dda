// Dressing the base block after it is drawn: a grey dot on every point, the
// upper-body, lower-body and arm surfaces flooded with the colours of the
// bust panel, the sleeve tube with its cap in the profile view (which also
// places the five moulding anchors), and the detection of an outline with a
// gap, which a flood would leak out of.
#pragma once

#include <QString>

#include "platform/canvas.h"
#include "platform/colors.h"

namespace talven {

// What the fill reads of the window at the moment of the call.
struct SurfaceFillInput {
  int type = 0;            // item index of sComboBox13_selection_type
  int zoom = 1;            // sTrackBar1, 1..10
  int bustImageWidth = 0;  // width of Image2: the bust axis is at its middle
  bool withArm = false;    // sCheckBox14, "Avec bras"
  plat::TColor upperColour = plat::clWhite;  // sColorBox2_corp_aut
  plat::TColor lowerColour = plat::clWhite;  // sColorBox3_corp_bas
  plat::TColor armColour = plat::clWhite;    // sColorBox4_bras
  QString armCircumference;  // tour_bras111, cm
  QString armLength;         // longueur_bras111, cm
};

// What the window shows afterwards.
struct SurfaceFillOutcome {
  // The outline has a gap: message_info turns magenta and shows `message`
  // (empty in a language without the text: only the colour changes).
  bool openOutline = false;
  QString message;
};

// The pixel (30, 30) that lies outside every outline, and the colours of the
// fill.
constexpr int OutsideMarker = 30;
constexpr plat::TColor PointDotColour = 0x666666;
constexpr plat::TColor ClosedTestColour = 0xF5F5F5;
constexpr plat::TColor OpenOutlineColour = 0xFF00FF;

// Fills the surfaces of the figure on `image1` (see above), the key points
// placed at model x zoom / 10 as the figure is drawn. Nothing while the
// figure is moulded. Arm measures that are not numbers leave the arm and the
// sleeve tube out (the fill runs on every mouse move: no report).
SurfaceFillOutcome FillFigureSurfaces(plat::Canvas& image1, const SurfaceFillInput& in);

// The open-outline message in `language` (empty for a language without it).
QString OpenOutlineText(int language);

}  // namespace talven
