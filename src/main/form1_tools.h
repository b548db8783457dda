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

#include "canvas/figure_render.h"
#include "canvas/tool_starters.h"

namespace talven {

class TForm1;

// The window side of the tool starters for `form`.
std::unique_ptr<StarterWindow> MakeStarterWindow(TForm1& form);
// The controls the starters read, from the window.
StarterControls StarterControlsOf(TForm1& form);
// The figure's surfaces on the window: Image1, Image3, the work image, the
// zoom and the line-catch margin.
FigureSurfaces WindowSurfaces(TForm1& form);
// The ruler strips fitted to the scroll box and to Image1 of size `image1`.
void FitRulers(TForm1& form, QSize image1);
// The cursor of Image1 for a starter or canvas cursor number.
QCursor ImageCursor(int cursor);

}  // namespace talven
