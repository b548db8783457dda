// Makes the program's application object and tells what the tests of
// platform/application check: the event loop it runs and what it left in
// the environment for the programs it starts.
#include <QAbstractEventDispatcher>
#include <cstdio>

#include "platform/application.h"

int main(int argc, char** argv) {
  plat::ProgramApplication app(argc, argv);
  const QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
  std::printf("loop=%s\n", loop ? loop->metaObject()->className() : "none");
  std::printf("QT_NO_GLIB=%s\n", qEnvironmentVariableIsSet("QT_NO_GLIB") ? qgetenv("QT_NO_GLIB").constData() : "(unset)");
  return 0;
}
