// Pieces of the drawing-tool handlers that the canvas mouse handlers share:
// the window side of the tool starters, the controls they read and the
// cursors of Image1.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QSize>
#include <QWidget>
#include <memory>

#include <QString>
#include <utility>
#include <vector>

#include "canvas/figure_render.h"
#include "canvas/tool_starters.h"
#include "editing/trace_snapshot.h"

class QComboBox;

namespace talven {

class TForm1;

// The window side of the tool starters for `form`.
std::unique_ptr<StarterWindow> MakeStarterWindow(TForm1& form);
// The controls the starters read, from the window.
StarterControls StarterControlsOf(TForm1& form);
// The figure's surfaces on the window: Image1, Image3, the work image, the
// zoom and the line-catch margin.
FigureSurfaces WindowSurfaces(TForm1& form);
// The ruler strips fitted to the scroll box, and the ruler pictures to a
// drawing of size `image1`: `trim` pixels shorter than it (the scroll box
// and the zoom fit them to Image1 less 20; the grid to the whole page).
void FitRulers(TForm1& form, QSize image1, int trim = 20);
// The cursor of Image1 for a starter or canvas cursor number.
QCursor ImageCursor(int cursor);
// The window's side of the active bust view for the trace save and recalls.
ActiveViewHooks ViewHooks(TForm1& form);
// Writes (edit name, text) pairs into the window's edits in order; each
// write runs the edit's change handler.
void WriteEditTexts(TForm1& form, const std::vector<std::pair<QString, QString>>& texts);
// Selects item `item` of `box` as code does, with no signal of the box.
void SelectQuietly(QComboBox* box, int item);

}  // namespace talven
