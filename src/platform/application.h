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
#pragma once

#include <QApplication>

namespace plat {

namespace detail {
// Made before the QApplication: sets what it reads when it is made.
struct BeforeApplication {
  BeforeApplication();
  bool loopChosenHere = false;  // QT_NO_GLIB was set here, to be taken back
};
}  // namespace detail

class ProgramApplication : private detail::BeforeApplication, public QApplication {
 public:
  ProgramApplication(int& argc, char** argv);
};

}  // namespace plat
