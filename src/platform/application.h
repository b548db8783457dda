// The application object of a program of ours.
//
// A ProgramApplication is a QApplication that runs Qt's own event loop for
// Unix, not the GLib loop Qt takes by default when GLib is there. The GLib
// loop writes to its wake-up descriptor once for every event posted, and
// every widget made posts one (its polish request): building a window of
// some nine hundred controls cost as many system calls before the window
// could show. Qt's own loop writes once until the posted events are
// handled. A QT_NO_GLIB the user set is left as it is; the choice is not
// passed on to the programs we start. (Nothing of ours needs GLib's loop:
// the file dialogs plat::messages() shows are always Qt's own.)
//
// While Qt connects to the display, the process connects to the desktop's
// session bus on a thread of its own, when the first window would
// (plat::sessionBusWantedAhead): that window no longer waits for it. (The
// bus's own thread, made meanwhile, runs Qt's loop too.)
#pragma once

#include <QApplication>

#include <thread>

namespace plat {

namespace detail {
// Made before the QApplication: sets what it reads when it is made, and
// starts connecting to the session bus.
struct BeforeApplication {
  BeforeApplication(int argc, char** argv);
  ~BeforeApplication();
  void joinSessionBus();
  bool loopChosenHere = false;  // QT_NO_GLIB was set here, to be taken back
  std::thread sessionBus;       // connecting to the session bus
  bool sessionBusAhead = false;
};
}  // namespace detail

class ProgramApplication : private detail::BeforeApplication, public QApplication {
 public:
  ProgramApplication(int& argc, char** argv);
  // Joins the work started ahead that needs the application (fonts,
  // plugins, settings files) before the application goes.
  ~ProgramApplication() override;

  // Whether the session bus was connected to ahead, while the application
  // was made (the connection made, or failed where there is no bus, as the
  // first window would have found it).
  bool connectedSessionBusAhead() const { return sessionBusAhead; }
};

}  // namespace plat
