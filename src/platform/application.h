// The application object of a program of ours.
//
// A ProgramApplication is a QApplication made with two choices of our own:
//
// - Qt's own event loop for Unix, not the GLib loop Qt takes by default when
//   GLib is there. The GLib loop writes to its wake-up descriptor once for
//   every event posted, and every widget made posts one (its polish
//   request): building a window of some nine hundred controls cost as many
//   system calls before the window could show. Qt's own loop writes once
//   until the posted events are handled. A QT_NO_GLIB the user set is left
//   as it is; the choice is not passed on to the programs we start.
// - Qt's own file dialogs, never a desktop's native ones: their texts follow
//   the program's language (see qt_language.h), and they need no other
//   toolkit's event loop.
#pragma once

#include <QApplication>

namespace plat {

namespace detail {
// Made before the QApplication: sets what it reads when it is made.
struct ApplicationChoices {
  ApplicationChoices();
  bool loopChosenHere = false;  // QT_NO_GLIB was set here, to be taken back
};
}  // namespace detail

class ProgramApplication : private detail::ApplicationChoices, public QApplication {
 public:
  ProgramApplication(int& argc, char** argv);
};

}  // namespace plat
