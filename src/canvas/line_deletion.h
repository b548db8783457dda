// Tidying the figure: deleting the selected lines, deleting the lines of an
// added garment element, and the tick of the blink timer Timer3 that shows
// the selection and the guides and runs the magnet.
//
// A deleted entry keeps its place in the figure: its X, Y and flags become 0
// (FigureTop does not change) and the renderers skip it.
#pragma once

#include <QString>

#include "platform/canvas.h"

namespace talven {

// True when the select tool picked entry j (its selection X and Y both above
// 10; exactly 10 is not picked).
bool EntrySelected(int j);

// ---- Deleting the selected lines (sSpeedButton112) ------------------------------

// The red message_info warning shown before the question on a bust view or
// a model trace; empty otherwise.
QString SelectionDeleteWarning();
// The rest of the command: the undo copy (UndoTop unchanged), the question,
// then every selected entry below FigureTop cleared, ToolMode back to no
// tool, RedrawFromEntry = FigureTop and the project marked modified. Any
// answer but Yes changes nothing more. True when the lines went; the window
// then redraws.
bool DeleteSelectedLines();
// The warning, the question and its title in the current language (a
// language without its own text uses the English one).
QString BaseTraceDeleteWarningText();
QString DeleteSelectionQuestionText();
QString DeleteSelectionQuestionTitle();

// ---- Deleting an added element (sSpeedButton25_sup) ------------------------------

struct ElementDeleteResult {
  bool done = false;        // false: the position was not an element row (1..29)
  int stepNumber = 0;       // sLabel135
  int count = 0;            // AddedElementCount after, for sLabel144
  int position = 0;         // new position of sUpDown13
  QString positionLabel;    // sLabel142
  bool enableAdd = false;   // sSpeedButton98 ("Ajouter")
};
// Deletes the lines of the element in row `position` (the position of
// sUpDown13) and drops its row from the element tables. `addPosition` is
// the position of sUpDown5. The history step is recorded before the change;
// the window then stores the figure in the active view, disables
// sSpeedButton25_sup and sSpeedButton24_dep, and redraws.
ElementDeleteResult DeleteAddedElement(int position, int addPosition);

// ---- Blink timer (Timer3) -----------------------------------------------------------

struct BlinkTickResult {
  bool disableElementButtons = false;  // sSpeedButton25_sup, sSpeedButton24_dep
  bool stopTimer = false;              // also disable sSpeedButton111, sSpeedButton112
  bool snapRan = false;                // the magnet looked for a snap position
  bool hideGuideReadout = false;       // hide sPanel26
};
// One tick on Image1 at `zoom`: the selected lines thick in the menu
// highlight while the select tool is on, the guides in red while the rulers
// are shown, and the magnet's snap search while it is on.
BlinkTickResult BlinkTick(plat::Canvas& image1, int zoom, bool rulersVisible);

}  // namespace talven
