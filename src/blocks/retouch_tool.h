// The retouch tool of the base trace (sSpeedButton43_retoucheClick): it
// settles the base views of the project, develops a moulded trace again,
// merges the near points, takes a full save, pairs the points of every
// horizontal or vertical measure and opens the retouch panel, or the
// trousers window for the two trousers types.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace plat {
class Canvas;
}

namespace talven {

class BaseBuilderWindow;

// Slots 0..33 of TrousersSegmentBase from the edits (`text` reads one by
// name), rounded down, in the order 0, 1, 2, 17, 18, 3..16, 19..33. An edit
// that is not a number stops there (false), with the conversion report when
// `report`; the slots taken before it keep their new values.
bool TakeTrousersSegmentBase(const std::function<QString(const char*)>& text, bool report = true);

// The pairing of the opening: DimensionLineY from the line ends with X and
// Y above 10, then with `vertical` every start entry (X > 20, Y > 10) with
// the point below it on that level, or with `horizontal` every start entry
// (X > 20) with the last entry at exactly its height (X > 20), a silver
// guide drawn 10 pixels below each pair on `image1` at `zoom`. Returns the
// signed length of the last horizontal pair in cm ("-2,56"), if any.
std::optional<QString> PairRetouchPoints(plat::Canvas& image1, int zoom, bool vertical, bool horizontal);

// What the opening asks of the window besides the builders' controls.
class RetouchToolWindow {
 public:
  virtual ~RetouchToolWindow() = default;
  virtual BaseBuilderWindow& controls() = 0;
  virtual plat::Canvas& drawing() = 0;                    // Image1
  virtual void mergeNearPoints() = 0;                     // sSpeedButton4_correction3Click
  virtual void takeFullSave() = 0;                        // sSpeedButton32Click
  virtual void redrawPointsAndCurves() = 0;               // at MouseX, MouseY
  virtual void developMoulding() = 0;                     // Synchronise_avec_moulage
  virtual void showTrousersWindow() = 0;                  // sPanel62 at (900, 20), 575 x 889
  // sPanel58 placed at (896, 192), 377 x 593 and shown, sPanel33 hidden,
  // "Modifier" and "Restaurer" off, sUpDown8 at 0.
  virtual void showRetouchPanel() = 0;
  virtual void clearLengthEntries() = 0;                  // sEdit11, sEdit13, Label224
  virtual void resetBrowser() = 0;                        // sUpDown8 at 0
  virtual void setLengthLabels(const QString& cm) = 0;    // Label179 and sLabel16 ("L=")
};

// sSpeedButton43_retoucheClick.
void OpenRetouchTool(RetouchToolWindow& w);

}  // namespace talven
