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

detail::WorkAheadStart::WorkAheadStart() { loadFontConfigurationAhead(); }

ProgramApplication::ProgramApplication(int& argc, char** argv)
    : LoopChoice(), WorkAheadStart(), QApplication(argc, argv) {
  // The font configuration read ahead reads the environment: it is over
  // before the environment changes (here, or in the program).
  waitForWorkAhead();
  if (loopChosenHere) qunsetenv(kNoGlib);
}

ProgramApplication::~ProgramApplication() { waitForWorkAhead(); }

}  // namespace plat
