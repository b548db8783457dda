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
//    tree, scroll areas placing their bars again), and handling them posts
//    more. Qt may handle the window system's expose before them (it does on
//    X11), so the window is painted, laid out again and painted a second
//    time.
#pragma once

class QWidget;

namespace plat {

// Keeps the global thread pool at one thread from now on, until
// releaseFillThreadsWhenPainted() gives the count back: a fill of many rows
// then runs on that one thread, in turn, instead of making a thread per
// processor. Does nothing while a hold is on, or when the pool's count is 1
// or less already.
void holdFillThreads();

// Gives the global thread pool back the count holdFillThreads() found, once
// `window` (or one of its controls) has been painted and the event loop is
// next about to wait, or when the window goes first; call it before the
// window's first paint. With no window, gives the count back at once. Does
// nothing without a hold.
void releaseFillThreadsWhenPainted(QWidget* window);

// Whether a hold of holdFillThreads() is on.
bool fillThreadsHeld();

// Handles the events posted so far on this thread (one pass: not those
// they post in turn) and tells how many events were delivered meanwhile,
// those sent by the handlers included.
int handlePostedEvents();

// Shows `window` and handles every event the showing posted, and every
// event those posted in turn, before the window system's first expose can
// come: the first paint finds the window laid out, and no second paint
// follows for it.
void showLaidOut(QWidget* window);

}  // namespace plat
