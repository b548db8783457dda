// Start-up work done ahead, on threads of its own.
//
// Three costs of a program's start-up do not need the main thread:
//  - reading the font configuration, which the first text measured needs
//    and which otherwise runs when the first font is resolved;
//  - loading the image-format plugins, which the first picture read from a
//    file loads (a theme's icon on the window's first paint);
//  - mapping heap pages: the first write to each page of the heap traps
//    into the kernel. The main window's construction fills some megabytes
//    of heap, one page fault at a time. The pages can be mapped ahead, in
//    one call, while the main thread waits for the display. (Pages written
//    before a fork, such as the session-bus helper the accessibility bridge
//    may start, are copied again when next written: map them after it.)
//
// Each starts once per process; waitForWorkAhead() joins what was started.
#pragma once

#include <cstddef>

namespace plat {

// Starts reading the font configuration on a thread of its own, when the
// font library is loaded in the process. Does nothing otherwise, nor when
// the environment holds a variable the display connection takes out of it
// (a start notice of the desktop): the font library reads the environment
// without a lock, and the main thread must not change it while the reading
// runs. The program's application joins it once made (waitForWorkAhead()),
// before anything of ours changes the environment.
void loadFontConfigurationAhead();

// Sets aside `bytes` of heap for the allocations that follow and maps its
// pages on a thread of its own. Later calls do nothing.
void mapHeapAhead(std::size_t bytes);

// Loads the image-format plugins on a thread of its own, as the first
// picture read from a file would load them. Needs the application made.
// Later calls do nothing.
void loadImageFormatsAhead();

// Waits for the work started ahead to finish.
void waitForWorkAhead();

// How many works were started ahead in this process, and how many of them
// no wait has joined yet.
int workStartedAhead();
int workAheadUnjoined();

}  // namespace plat
