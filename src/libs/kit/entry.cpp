/*
 * Wraps the work of an exported window call. runEntry gets a QApplication, applies the clock
 * setting, runs the caller's body and puts the host's state back on every way out, turning
 * exceptions into a line on stderr and a false result. An application made here sits in a
 * function-local static, so later calls find it again. runOneWindow keeps a separate flag and is
 * called from inside such a body.
 */
#include "libs/kit/entry.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QThread>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/clock.h"

namespace dialogkit {
namespace {

// The application object this library made, destroyed when the library is
// unloaded (or at process exit).
struct OwnedApplication {
  std::unique_ptr<QApplication> app;
  // QApplication keeps referring to argc and argv, so these and the name buffer must live as long
  // as `app`.
  int argc = 1;
  char name[64] = {};
  char* argv[2] = {name, nullptr};
  // Members die in reverse order, which would leave `app` for last; the reset destroys it while
  // argc, argv and name still exist.
  ~OwnedApplication() { app.reset(); }
};

OwnedApplication& owned() {
  static OwnedApplication instance;
  return instance;
}

}  // namespace

QApplication* ensureApplication(const char* libraryName) {
  if (QCoreApplication* core = QCoreApplication::instance()) {
    auto* app = qobject_cast<QApplication*>(core);
    // A non-widget application fails the cast, and widgets may only be used in the application's
    // own thread.
    if (!app || QThread::currentThread() != app->thread()) return nullptr;
    return app;
  }
  OwnedApplication& o = owned();
  // At most 63 characters are copied, so the zero-filled array keeps its terminator.
  std::strncpy(o.name, libraryName ? libraryName : "dialog", sizeof(o.name) - 1);
  o.argc = 1;
  o.app = std::make_unique<QApplication>(o.argc, o.argv);
  return o.app.get();
}

void applyClockFromEnvironment() {
  const QString fixed = qEnvironmentVariable("TALVEN_FIXED_NOW");
  if (fixed.isEmpty()) return;
  const QDateTime when = QDateTime::fromString(fixed, Qt::ISODate);
  if (when.isValid()) plat::setFixedNow(when);
}

bool runEntry(const char* libraryName, const std::function<void()>& body) {
  try {
    QApplication* app = ensureApplication(libraryName);
    if (!app) {
      std::fprintf(stderr, "%s: no widget application in this thread\n", libraryName);
      return false;
    }
    applyClockFromEnvironment();
    const bool quitOnLast = app->quitOnLastWindowClosed();
    const QString hostFolder = QDir::currentPath();
    app->setQuitOnLastWindowClosed(false);
    // The destructor also runs while an exception unwinds, so the host gets its folder and quit
    // setting back before a handler reports the error.
    struct Restore {
      QApplication* app;
      bool quitOnLast;
      QString folder;
      ~Restore() {
        QDir::setCurrent(folder);
        app->setQuitOnLastWindowClosed(quitOnLast);
      }
    } restore{app, quitOnLast, hostFolder};
    body();
    return true;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", libraryName, e.what());
  } catch (...) {
    std::fprintf(stderr, "%s: unexpected error\n", libraryName);
  }
  return false;
}

bool runOneWindow(const std::function<void()>& show) {
  static bool open = false;
  if (open) return false;
  open = true;
  // Clears the flag even when `show` throws; otherwise one failed window would block all later
  // ones.
  struct Done {
    ~Done() { open = false; }
  } done;
  show();
  return true;
}

}  // namespace dialogkit
