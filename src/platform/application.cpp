#include "platform/application.h"

namespace plat {

namespace {
constexpr char kNoGlib[] = "QT_NO_GLIB";
}

detail::BeforeApplication::BeforeApplication() {
  // Qt reads the variable when it makes the main thread's event loop, in
  // the QApplication's constructor.
  if (!qEnvironmentVariableIsSet(kNoGlib)) {
    qputenv(kNoGlib, "1");
    loopChosenHere = true;
  }
}

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {
  if (loopChosenHere) qunsetenv(kNoGlib);
}

}  // namespace plat
