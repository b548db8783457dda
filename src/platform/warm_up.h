// Start-up work done ahead, on threads of its own.
//
// Five costs of a program's start-up do not need the main thread:
//  - connecting to the desktop's session bus, which the first window's
//    accessibility bridge and the menu bar's look for a global menu do and
//    wait for. Where the desktop gives no bus address, the bus library
//    forks the process to run a helper that finds one, and waits for it;
//  - loading the image-format plugins, which the first picture read from a
//    file loads (a theme's icon on the window's first paint);
//  - filling the font database and finding the fallback families of the
//    design font, which the process keeps for all its threads and which the
//    first text drawn otherwise waits for;
//  - parsing the icon theme's index, which lists some hundred folders and
//    which the first icon looked up otherwise parses on the window's first
//    paint;
//  - mapping memory pages: the first write to each page of the heap, of
//    the program's globals or of a window's backing store traps into the
//    kernel. The main window's construction fills a megabyte or two of heap
//    and writes a few tables of globals with their start values, and a
//    window's first paint fills its backing store, one page fault at a
//    time. The pages can be mapped ahead, in one call each, while the main
//    thread waits for the display or shows the window. (Pages written
//    before a fork, such as the session-bus helper above, take a fault
//    again when next written: map them after it.)
//
// Each of the last four starts once per process (a settings file, a set of
// tables or a window's backing store, once per call); waitForWorkAhead()
// joins what was started. The session bus is connected to before the
// application is made, on a thread the caller joins once it is made
// (plat::ProgramApplication does both).
//
// Not the font configuration: read on a thread of its own while Qt connects
// to the display, it slowed the connection more than it saved later (the
// font database's filling, below, reads it first anyway).
#pragma once

#include <cstddef>
#include <span>
#include <thread>

class QString;
class QWidget;

namespace plat {

// Whether the application about to be made with these arguments connects
// to the session bus as its first window is made, and may connect to it
// ahead. The platform is taken as Qt takes it: a -platform argument, else
// QT_QPA_PLATFORM, the first name of a list, in any case; a display's
// platform (xcb, wayland, Qt's default when none is named) connects, one
// with no display (offscreen, minimal, ...) does not. Never while the
// environment holds a desktop's start notice (the display connection takes
// it out when the application is made or its first window activated, and
// the bus library reads the environment without a lock).
bool sessionBusWantedAhead(int argc, const char* const* argv);

// Connects to the session bus on a thread of its own, as the first window
// would: the connection made is the process's default one, which the
// window's parts then find made (connected, or failed without a bus). Made
// off the main thread, it delivers the bus's messages from the start, where
// one made by the first window holds them until the event loop runs: none
// is for the program before its window asks the bus. The earlier the
// better: a fork for the bus helper costs a fault for every page written
// before it and written again after. Called before the application is
// made, on the thread that makes it, which becomes Qt's main thread here if
// nothing of Qt's has run yet. The thread returned is to be joined once the
// application is made, before the environment changes. An empty thread
// when none could be started (nothing is connected ahead).
std::thread connectSessionBusAhead();

// Sets aside `bytes` of heap for the allocations that follow and maps its
// pages on a thread of its own. Later calls do nothing.
void mapHeapAhead(std::size_t bytes);

// Maps the pages of each of `ranges` as written, on a thread of its own (a
// page partly in a range is mapped whole); no byte is changed. For tables of
// the program's globals that the start-up is about to write on every page
// of: the writes otherwise map them one page fault at a time. Memory the
// start-up would leave unwritten is not for this: mapped, it stays
// resident. (As for the heap set aside: map after a fork, not before.)
void mapPagesAhead(std::span<const std::span<const std::byte>> ranges);

// Sizes the backing store of `window` (a window whose native window is
// made, about to show) to the window's size and maps its pixels' pages on a
// thread of its own, so that the window's first paint writes into pages
// already mapped. Should the window system give the window another size
// before its first expose (a window manager maximizing it), the store is
// made at that size at the expose and its pages mapped then, in one call,
// before the paint. No pixel is changed. Does nothing for no window, a
// window with no backing store yet, or a store that is not an image in
// memory.
void mapBackingStoreAhead(QWidget* window);

// Loads the image-format plugins on a thread of its own, as the first
// picture read from a file would load them. Needs the application made.
// Later calls do nothing.
void loadImageFormatsAhead();

// Fills the font database and resolves the design font (designFont()) on a
// thread of its own, as the first text measured or drawn would: the fonts of
// the system are listed and the design font's fallback families found, and
// the process keeps both for every thread. Needs the application made (which
// joins it when it goes). Does nothing while the environment holds a start
// notice of the desktop: the display connection takes it out when the first
// window is activated, and the font library reads the environment without a
// lock. Later calls do nothing.
void loadFontsAhead();

// Reads the settings file `path` (INI format) on a thread of its own. Qt
// keeps a settings file it has parsed, when it is not large (up to some 360
// keys: an icon theme's index such as Adwaita's, not the base theme's), for
// the next reader of the same file in the process, whichever thread it runs
// on, as long as the file has not changed since: the first reader on the
// main thread then finds it parsed. A reader that comes while the parsing
// runs waits for it and shares it. Does nothing when `path` names no file
// (none is made).
void readSettingsAhead(const QString& path);

// Waits for the work started ahead to finish.
void waitForWorkAhead();

// How many works were started ahead in this process, and how many of them
// no wait has joined yet.
int workStartedAhead();
int workAheadUnjoined();

}  // namespace plat
