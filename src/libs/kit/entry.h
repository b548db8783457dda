// What every exported window function of a dialog library does around its
// window: find or create the application object, keep exceptions and the
// host's event loop safe, put back the host's current folder.
#pragma once

#include <functional>

class QApplication;

namespace dialogkit {

// The host's QApplication when there is one; otherwise one created here and
// owned by this library until it is unloaded. Null when the host runs a
// non-widget application object (no window can be shown then) or calls from
// another thread than the application's.
QApplication* ensureApplication(const char* libraryName);

// Test aid: when the environment variable TALVEN_FIXED_NOW holds an ISO date
// and time ("2024-03-05T14:07:00"), the clock is fixed to it.
void applyClockFromEnvironment();

// Runs `body` as the work of one exported call: ensures the application,
// applies the test clock, keeps the host's event loop running when the last
// window closes, restores the host's current folder afterwards and lets no
// exception out. False when the body could not run or threw.
bool runEntry(const char* libraryName, const std::function<void()>& body);

// Runs `show` (which shows the library's window and returns when it
// closes) unless a window of this library is already open: a call made
// while one is open (from a host timer, say) returns at once instead of
// sharing its state. Each library links its own copy of the kit, so the
// flag is the library's. False when it did not run.
bool runOneWindow(const std::function<void()>& show);

}  // namespace dialogkit
