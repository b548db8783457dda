#include "platform/application.h"

#include "platform/warm_up.h"

namespace plat {

namespace {
constexpr char kNoGlib[] = "QT_NO_GLIB";
}

detail::BeforeApplication::BeforeApplication(int argc, char** argv) {
  // Qt reads the variable when it makes the main thread's event loop, in
  // the QApplication's constructor.
  if (!qEnvironmentVariableIsSet(kNoGlib)) {
    qputenv(kNoGlib, "1");
    loopChosenHere = true;
  }
  // After the environment is set: the bus library reads it, without a lock,
  // until the thread is joined.
  if (sessionBusWantedAhead(argc, argv)) {
    sessionBus = connectSessionBusAhead();
    sessionBusAhead = true;
  }
}

detail::BeforeApplication::~BeforeApplication() { joinSessionBus(); }

void detail::BeforeApplication::joinSessionBus() {
  if (sessionBus.joinable()) sessionBus.join();
}

ProgramApplication::ProgramApplication(int& argc, char** argv) : BeforeApplication(argc, argv), QApplication(argc, argv) {
  joinSessionBus();
  if (loopChosenHere) qunsetenv(kNoGlib);
}

ProgramApplication::~ProgramApplication() { waitForWorkAhead(); }

}  // namespace plat
