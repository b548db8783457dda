// The monkey over the main window: the real program started as a user
// starts it (splash, main window, its dialogs), offscreen at 1920 x 1040
// in a home of its own, then the seeded random actions, then the way out
// through the program's own exit commands.
//
//   talven_monkey [--seed N] [--actions N] [--coverage FILE] [--journal FILE]
//                 [--trace] [--hang SECONDS]
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include "main/form1.h"
#include "main/program.h"
#include "main_home.h"
#include "monkey.h"
#include "platform/printer.h"
#include "random_messages.h"
#include "run_support.h"

int main(int argc, char** argv) {
  monkey::Options options = monkey::parseOptions(
      argc, argv, "talven_monkey [--seed N] [--actions N] [--coverage FILE] [--journal FILE] [--trace] [--hang S]");
  options.drawingPictures = {QStringLiteral("Image1"), QStringLiteral("Image2"), QStringLiteral("Image3")};
  options.keyCommandShare = 0.06;
  monkey::RunHome home(1920, 1080);
  monkey::fillMainHome(home.path());

  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  monkey::Monkey m(options);
  monkey::RandomMessages messages(m, home.path());
  plat::printer().setPdfOutput(home.file(QStringLiteral("impression.pdf")), 72);

  std::unique_ptr<talven::ProgramWindows> windows = talven::StartProgram();
  QPointer<talven::TForm1> form = windows->Form1.get();
  form->setGeometry(0, 0, 1920, 1040);
  form->activateWindow();
  QCoreApplication::processEvents();

  // Leaving the program ends the run: its commands wait for the end.
  const char* const exits[] = {"SortiedeTAlven", "SpeedButton111"};
  for (const char* name : exits) m.skip(QLatin1String(name));
  // Now and then the monkey goes for the commands that open the floating
  // panels, and opens the full project (sizes, plans, a measurement table)
  // through the program's own "Ouvrir", so that what needs a project with
  // sizes has one.
  const QStringList fullProjects = monkey::fullProjectPaths(home.path());
  m.addKeyCommand(
      QStringLiteral("Ouvrir1"), [&] { messages.preferFile(fullProjects[m.rng().below(int(fullProjects.size()))]); },
      [&messages] { messages.preferFile(QString()); });
  for (const char* name :
       {"sSpeedButton66", "sSpeedButton04620", "Recuper_tracer", "sSpeedButton56_historique", "sSpeedButton43",
        "sSpeedButton43_retouche", "sSpeedButton54", "sSpeedButton58_mesures", "sSpeedButton82_moulage",
        "sSpeedButton88_affiche_profille", "sSpeedButton830001", "sSpeedButton820001", "sComboBox13_selection_type",
        "sComboBox14", "sSpeedButton046", "sSpeedButton46", "sSpeedButton52", "sSpeedButtonBust", "Francais1",
        "Anglais1"})
    m.addKeyCommand(QLatin1String(name));
  m.keepOpen(form);
  m.runMain(form, options.actions);

  // The way out, as a user takes it; Cancel in its questions keeps the
  // window, so it is asked again a few times.
  m.allowClose();
  for (int attempt = 0; attempt < 6 && form && form->isVisible(); ++attempt) {
    const int way = m.rng().below(3);
    if (way == 0) {
      if (auto* a = form->findChild<QAction*>(QStringLiteral("SortiedeTAlven"))) {
        m.note(QStringLiteral("leave: menu SortiedeTAlven"));
        m.used(a);
        a->trigger();
      }
    } else if (way == 1) {
      if (auto* b = form->findChild<QPushButton*>(QStringLiteral("SpeedButton111"))) {
        m.note(QStringLiteral("leave: click SpeedButton111"));
        m.used(b);
        b->click();
      }
    } else {
      m.note(QStringLiteral("leave: close the window"));
      form->close();
    }
    QCoreApplication::processEvents();
  }
  m.report(QStringLiteral("main window"));
  m.writeCoverage();
  windows.reset();
  return 0;
}
