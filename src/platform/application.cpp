#include "platform/application.h"

#include "platform/warm_up.h"

#include <clocale>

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
  // The locale from the environment, as the application sets it when it is
  // made: set before the thread starts, so that the application's own
  // setting, made while the thread runs, sets the same again.
  std::setlocale(LC_ALL, "");
  // After the environment is set: the bus library reads it, without a lock,
  // until the thread is joined.
  if (sessionBusWantedAhead(argc, argv)) {
    sessionBus = connectSessionBusAhead();
    sessionBusAhead = sessionBus.joinable();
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
