// "Appliquer" and the reset of the trousers window (sPanel62): the typed
// segment lengths, the shift of A and the heights of the leg rebuild the
// trousers block and move its points by what the user changed against the
// lengths of the last build (TrousersSegmentBase); the reset puts the
// lengths of the last build and the bust's heights back.
#pragma once

#include <QString>

#include "blocks/trousers_fields.h"

namespace talven {

// What "Appliquer" and the reset need of the window: edits by their design
// names, buttons, the block build and the repaint.
class TrousersWindow {
 public:
  virtual ~TrousersWindow() = default;
  virtual QString text(const char* name) const = 0;
  // Writing runs the edit's change handler.
  virtual void setText(const char* name, const QString& text) = 0;
  virtual void setEnabled(const char* name, bool on) = 0;
  virtual void buildBlock() = 0;  // BuildTrousersBlock
  // DrawFigurePoints, DrawFigureCurves, then the red crease line.
  virtual void repaintWithCreaseLine() = 0;
};

// "Appliquer" (sSpeedButton56_modif_pantalonClick). Every text is read as a
// number when its step needs it: one that is not shows the conversion
// report and stops "Appliquer" there (false), what was done staying done.
bool ApplyTrousersChanges(TrousersWindow& w);

// The reset (SpeedButton21_resetClick).
void ResetTrousersChanges(TrousersWindow& w);

}  // namespace talven
