// The program entry: the splash window, the main window, the message loop.
#pragma once

#include <memory>

namespace talven {

class TForm1;

// The windows the program creates at start, owned for the whole run: the
// main window (each dialog is made by the command that opens it).
struct ProgramWindows {
  std::unique_ptr<TForm1> Form1;
  ProgramWindows();
  ~ProgramWindows();
};

// Shows the splash, creates the main window and sets what the dialogs'
// start leaves in the program's state, closes the splash and shows the main
// window. The application must exist.
std::unique_ptr<ProgramWindows> StartProgram();

// StartProgram, then the message loop until the main window closes. With
// `quitWhenIdle` the main window is closed (a normal exit) as soon as the
// loop is first idle. Returns 0.
int RunProgram(bool quitWhenIdle);

}  // namespace talven
