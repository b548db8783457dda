// The program entry: the splash window, the main window and one instance of
// each dialog window, the message loop.
#pragma once

#include <QDialog>
#include <memory>

#include "platform/deferred.h"

namespace talven {

class TForm1;

// The windows the program creates at start, owned for the whole run. The
// dialogs stay hidden until a command opens one of its own, so each is made
// when something first reaches it; what making it sets in the program's
// state is set at start.
struct ProgramWindows {
  std::unique_ptr<TForm1> Form1;
  plat::Deferred<QDialog> Form12, Form7, Form2, Form3, Form5, Form6, Form4, Form10, Form11;
  ProgramWindows();
  ~ProgramWindows();
};

// Shows the splash, creates the windows in their order, closes the splash
// and shows the main window. The application must exist.
std::unique_ptr<ProgramWindows> StartProgram();

// StartProgram, then the message loop until the main window closes. With
// `quitWhenIdle` the main window is closed (a normal exit) as soon as the
// loop is first idle. Returns 0.
int RunProgram(bool quitWhenIdle);

}  // namespace talven
