// Makes the program's application object and tells what the tests of
// platform/application check: the event loop it runs, what it left in
// the environment for the programs it starts, the work it started ahead, the
// platform it runs on, whether it connected to the session bus ahead and
// whether the process's default session-bus connection was made by then, and
// the work left unjoined once it is gone.
#include <QAbstractEventDispatcher>
#include <QDBusConnection>
#include <cstdio>

#include "platform/application.h"
#include "platform/warm_up.h"

int main(int argc, char** argv) {
  {
    plat::ProgramApplication app(argc, argv);
    const QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
    std::printf("loop=%s\n", loop ? loop->metaObject()->className() : "none");
    std::printf("QT_NO_GLIB=%s\n", qEnvironmentVariableIsSet("QT_NO_GLIB") ? qgetenv("QT_NO_GLIB").constData() : "(unset)");
    std::printf("work_ahead=%d started, %d unjoined\n", plat::workStartedAhead(), plat::workAheadUnjoined());
    std::printf("platform=%s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("session_bus_ahead=%d\n", app.connectedSessionBusAhead() ? 1 : 0);
    // Qt's name for the process's default session-bus connection; a
    // connection of no name is none.
    std::printf("default_bus_made=%d\n",
                QDBusConnection(QStringLiteral("qt_default_session_bus")).name().isEmpty() ? 0 : 1);
    // Work that needs the application, started and left to the application.
    plat::loadFontsAhead();
  }
  std::printf("after_application=%d started, %d unjoined\n", plat::workStartedAhead(), plat::workAheadUnjoined());
  return 0;
}
