#include "platform/application.h"

#include "platform/warm_up.h"

namespace plat {

namespace {
constexpr char kNoGlib[] = "QT_NO_GLIB";
}

detail::LoopChoice::LoopChoice() {
  // Qt reads the variable when it makes the main thread's event loop, in
  // the QApplication's constructor.
  if (!qEnvironmentVariableIsSet(kNoGlib)) {
    qputenv(kNoGlib, "1");
    loopChosenHere = true;
  }
}

ProgramApplication::ProgramApplication(int& argc, char** argv) : LoopChoice(), QApplication(argc, argv) {
  if (loopChosenHere) qunsetenv(kNoGlib);
}

ProgramApplication::~ProgramApplication() { waitForWorkAhead(); }

}  // namespace plat
