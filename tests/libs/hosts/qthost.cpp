// A Qt host for the exchange libraries: it owns its application object and
// event loop, and calls the library's window function from that loop. It
// reports whether the library used the host's application object, whether
// the host's loop still runs after the window closed, and whether the
// host's quit-on-last-window setting is as it was.
//
//   talven_qthost --lib PATH --work DIR [--driver PATH] [--export NAME]
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <dlfcn.h>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QString lib, work, driver, exportName = QStringLiteral("Rendal");
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == QLatin1String("--lib")) lib = args[i + 1];
    else if (args[i] == QLatin1String("--work")) work = args[i + 1];
    else if (args[i] == QLatin1String("--driver")) driver = args[i + 1];
    else if (args[i] == QLatin1String("--export")) exportName = args[i + 1];
  }
  if (lib.isEmpty() || work.isEmpty() || !QDir::setCurrent(work)) return 2;
  if (!driver.isEmpty() && !dlopen(QFile::encodeName(driver).constData(), RTLD_NOW | RTLD_GLOBAL)) return 4;
  void* handle = dlopen(QFile::encodeName(lib).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return 5;
  auto fn = reinterpret_cast<void (*)()>(dlsym(handle, exportName.toLatin1().constData()));
  if (!fn) return 6;

  QTimer::singleShot(0, &app, [&] {
    fn();
    std::printf("returned\n");
    std::printf("same-app=%d\n", QCoreApplication::instance() == &app ? 1 : 0);
    std::printf("quit-on-last=%d\n", app.quitOnLastWindowClosed() ? 1 : 0);
    std::fflush(stdout);
    QTimer::singleShot(300, &app, [&] {
      std::printf("loop-alive\n");
      std::fflush(stdout);
      app.exit(0);
    });
  });
  const int rc = app.exec();
  std::printf("exit=%d\n", rc);
  return rc;
}
