// A large window's first paint, once.
//
// Showing a window posts events to its controls (layout requests up the
// tree, scroll areas placing their bars again), and handling them posts
// more. Qt may handle the window system's expose before them (it does on
// X11), so the window is painted, laid out again and painted a second time.
#pragma once

class QWidget;

namespace plat {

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
