// Pictures of the program as a newcomer meets it, offscreen, as PNG files:
// the main window at 1920 x 1040 (empty; the dressing bust; a front block
// drawn on it at zoom 1; the cutting-plan page; the measurement page) and the
// window of each dialog library, opened through the plain C host and the
// scripted driver as outside programs open them, on a screen of 1920 x 1080.
//
//   talven_screenshots [folder]     (default: screenshots)
//
// The main window runs over a fresh temporary home; its questions get the
// scripted answers (No), so nothing waits for a user.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstdio>

#include "bust/bust_selection_panel.h"
#include "libs/hosts/library_windows.h"
#include "main/form1.h"
#include "platform/messages.h"

namespace {

void settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
  }
}

bool save(QWidget& window, const QString& folder, const char* name) {
  settle();
  const QString path = folder + QLatin1Char('/') + QLatin1String(name);
  const bool saved = window.grab().save(path, "PNG");
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

bool mainWindow(const QString& folder) {
  using namespace talven;
  QTemporaryDir home;
  qputenv("HOMEPATH", QFile::encodeName(home.path()));
  qputenv("HOME", QFile::encodeName(home.path()));
  plat::ScriptedMessageService answers;
  TForm1 form;
  form.setWindowState(Qt::WindowNoState);
  form.resize(1920, 1040);
  form.show();
  bool ok = save(form, folder, "main_window.png");

  // A new project on the front of the dressing bust.
  form.sRadioButton30_avec_tracer_base->setChecked(true);
  if (auto* bust = form.controls().get<QToolButton>("sSpeedButtonBust")) bust->click();
  form.bustSelection().sRadioButton19->setChecked(true);
  form.sSpeedButton_rappelClick();
  ok = save(form, folder, "main_bust.png") && ok;
  // Its measures panel, every edit captioned.
  if (auto* measures = form.controls().get<QToolButton>("sSpeedButton84_modif_bust")) {
    measures->click();
    ok = save(form, folder, "main_bust_measures.png") && ok;
    measures->click();
  }

  // The front block drawn over it, at zoom 1.
  form.sSpeedButton84_cre_bust_faceClick();
  ok = save(form, folder, "main_figure.png") && ok;

  QTabWidget* pages = form.sPageControl2;
  for (const auto& [page, file] : {std::pair{"sTabSheet8", "main_cutting_plan.png"},
                                   std::pair{"sTabSheet5", "main_measurement.png"}}) {
    if (auto* w = form.controls().get<QWidget>(page); w && pages->indexOf(w) >= 0) {
      pages->setCurrentWidget(w);
      ok = save(form, folder, file) && ok;
    } else {
      std::printf("no page %s\n", page);
      ok = false;
    }
  }
  form.close();
  return ok;
}

QString libraryFile(const char* name) {
  QString dir = qEnvironmentVariable("TALVEN_LIB_DIR");
  if (dir.isEmpty()) dir = QStringLiteral(TALVEN_BUILT_LIB_DIR);
  return dir + QLatin1Char('/') + QLatin1String(name);
}

bool libraryWindow(const library_windows::Window& window, const QString& folder) {
  QTemporaryDir work;
  window.inputs(work.path(), 0);
  QString file = QStringLiteral("library_%1.png").arg(QString::fromLatin1(window.name).replace(' ', '_'));
  const QString path = folder + QLatin1Char('/') + file.toLower();
  QFile::remove(path);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // A screen of 1920 x 1080, so that each window shows at its design size.
  env.insert("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=") + QStringLiteral(TALVEN_FULL_HD_SCREEN));
  env.insert("HOME", work.path());
  env.insert("HOMEPATH", work.path());
  env.insert("TALVEN_DRIVER_SCRIPT", QStringLiteral("wait:300;shot:%1;end").arg(path));
  env.insert("TALVEN_DRIVER_OUT", work.filePath("driver.log"));
  QProcess host;
  host.setProcessEnvironment(env);
  host.start(QStringLiteral(TALVEN_CHOST), {"--lib", libraryFile(window.library), "--work", work.path(), "--driver",
                                            TALVEN_TEST_DRIVER, "--export", window.entry});
  const bool ran = host.waitForFinished(30000) && host.exitCode() == 0;
  const bool saved = ran && QFile::exists(path);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
  QDir().mkpath(folder);
  const QString absolute = QDir(folder).absolutePath();
  bool ok = mainWindow(absolute);
  for (const library_windows::Window& window : library_windows::kWindows) ok = libraryWindow(window, absolute) && ok;
  return ok ? 0 : 1;
}
