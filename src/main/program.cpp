#include "texts/texts_state.h"
#include "main/program.h"

#include <QApplication>
#include <QTimer>
#include <exception>

#include "canvas/figure_model.h"
#include "editing/editing_dialogs.h"
#include "main/form1.h"
#include "measures/measure_access.h"
#include "platform/deferred.h"
#include "platform/first_paint.h"
#include "platform/glyphs.h"
#include "platform/messages.h"
#include "platform/qt_language.h"
#include "platform/screen_fit.h"
#include "printing/print_format_dialog.h"
#include "texts/aux_windows.h"

namespace talven {

ProgramWindows::ProgramWindows() = default;
ProgramWindows::~ProgramWindows() = default;

std::unique_ptr<ProgramWindows> StartProgram() {
  // The menu bar's overflow arrow is read when it first shows, not when
  // the bar is made: nothing before the first paint decodes an image.
  plat::useDeferredArrowsStyle();
  // Every window and dialog of the program in the design's font.
  QApplication::setFont(plat::designFont());
  auto splash = std::make_unique<TForm8>();
  splash->show();
  splash->repaint();

  QApplication::setApplicationName(QStringLiteral("TALVEN v3"));
  QApplication::setApplicationDisplayName(QStringLiteral("TALVEN v3"));
  QApplication::setWindowIcon(ProgramIcon());

  auto w = std::make_unique<ProgramWindows>();
  // The main window is fitted to the screen before it shows (below): its
  // work pages are measured when first shown.
  plat::LazyPage::allow(true);
  w->Form1 = std::make_unique<TForm1>();
  plat::LazyPage::allow(false);
  w->Form1->FormCreate();
  // Qt's own texts in the language the preferences gave (the language menu
  // keeps them in step afterwards).
  plat::setQtLanguage(LanguageIndex);
  // What the dialogs' start leaves in the program's state, in their order:
  // the line dialog's test, the measure access, the point shift's limit, the
  // print resolution and the pattern browser's folder.
  ResetLineDialogTest();
  BeginMeasureAccess();
  TForm5::SetShiftLimit(10);
  printing::TForm4::ResetResolution();
  EnterPatternBrowserFolder();

  splash->close();
  plat::fitToScreen(w->Form1.get());
  w->Form1->showStatusNow();
  plat::showLaidOut(w->Form1.get());
  // Hidden above, the splash goes once the main window is shown: tearing its
  // window down waits on the display, which meanwhile maps the main window.
  splash.reset();
  return w;
}

int RunProgram(bool quitWhenIdle) {
  std::unique_ptr<ProgramWindows> windows;
  try {
    windows = StartProgram();
    if (quitWhenIdle) {
      // A zero timer fires once every pending event has been handled.
      TForm1* form = windows->Form1.get();
      QTimer::singleShot(0, form, [form] { form->close(); });
    }
    QApplication::exec();
  } catch (const std::exception& e) {
    plat::inform(QStringLiteral("TALVEN v3"), QString::fromLocal8Bit(e.what()), plat::Icon::Error);
  }
  windows.reset();
  return 0;
}

}  // namespace talven
