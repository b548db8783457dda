// Windows larger than the screen: their content goes into a scroll area at
// the size it was designed for, so that every control can still be reached.
#pragma once

#include <QSize>

class QScrollArea;
class QWidget;

namespace plat {

// The area of the window's screen (or of the primary screen) that windows
// may use, without panels and task bars; empty when there is no screen.
QSize availableScreenSize(const QWidget* window);

// The smallest size the window's content can take: its minimum size or its
// layout's minimum, and for a window placed by hand without a layout the
// size it was given.
QSize designSize(const QWidget* window);

// The window's design size fits its screen's available area (a window
// whose content scrolls fits).
bool fitsScreen(const QWidget* window);

// When the window's design size is larger than `available` in either
// direction, measures the window's lazy pages (LazyPage, deferred.h), puts
// its content (a main window's central widget; otherwise its layout and child
// widgets) in a scroll area that shows it at no less than the design size,
// and makes the window fit `available`. Call it before the window is shown
// (a lazy page calls it again when its first showing makes a shown window too
// large). Returns the scroll area (also when an earlier call made it), or
// null when the window fits or there is nothing to fit.
QScrollArea* fitToScreen(QWidget* window, QSize available);
// The same with the window's screen's available area.
QScrollArea* fitToScreen(QWidget* window);

// Moves the window to the centre of its screen's available area.
void centreOnScreen(QWidget* window);

}  // namespace plat
