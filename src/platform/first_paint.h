// A large window's first paint, at no more than it needs.
//
// Two costs come with the first paint of a window of many controls and
// neither shows on screen:
//  - Qt's raster engine spreads a fill that spans many rows (a tab page's
//    frame, a scroll bar's groove) over the global thread pool, which makes
//    one thread per processor the first time it is used. The first such fill
//    of a program comes in its main window's first paint, where making the
//    threads costs several times the fill.
//  - Showing a window posts events to its controls (layout requests up the
//    tree, scroll areas placing their bars again). Qt handles the window
//    system's expose before them, so the window is painted, laid out again
//    and painted a second time.
#pragma once

class QWidget;

namespace plat {

// Keeps the global thread pool at one thread from now on, until
// releaseFillThreadsWhenPainted() gives the count back. Does nothing while
// a hold is on.
void holdFillThreads();

// Gives the global thread pool back the count holdFillThreads() found, once
// `window` has been painted and the event loop is next idle, or when the
// window goes first. Does nothing without a hold.
void releaseFillThreadsWhenPainted(QWidget* window);

// Whether a hold of holdFillThreads() is on.
bool fillThreadsHeld();

// Shows `window` and handles every event the showing posted, and every
// event those posted in turn, before the window system's first expose can
// come: the first paint finds the window laid out, and no second paint
// follows for it.
void showLaidOut(QWidget* window);

}  // namespace plat
