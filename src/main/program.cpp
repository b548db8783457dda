#include "texts/texts_state.h"
#include "main/program.h"

#include <QApplication>
#include <QTimer>
#include <exception>

#include "canvas/figure_model.h"
#include "canvas/startup_tables.h"
#include "editing/editing_dialogs.h"
#include "main/dialog_shells.h"
#include "main/form1.h"
#include "measures/measures_dialogs.h"
#include "platform/deferred.h"
#include "platform/first_paint.h"
#include "platform/glyphs.h"
#include "platform/messages.h"
#include "platform/qt_language.h"
#include "platform/screen_fit.h"
#include "platform/warm_up.h"
#include "printing/print_format_dialog.h"
#include "texts/aux_windows.h"
#include "texts/help_windows.h"

namespace talven {

ProgramWindows::ProgramWindows() = default;
ProgramWindows::~ProgramWindows() {
  // Dialogs before the main window, as they were created after it.
  Form11.reset();
  Form10.reset();
  Form4.reset();
  Form6.reset();
  Form5.reset();
  Form3.reset();
  Form2.reset();
  Form7.reset();
  Form12.reset();
  Form1.reset();
}

std::unique_ptr<ProgramWindows> StartProgram() {
  // The first fill of many rows makes the raster engine's helper threads,
  // one per processor: not in the splash's or the main window's first paint.
  plat::holdFillThreads();
  // The menu bar's overflow arrow is read when it first shows, not when
  // the bar is made: nothing before the first paint decodes an image.
  plat::useDeferredArrowsStyle();
  // The window's first paint reads the pictures of its glyph buttons, the
  // first of which loads the image-format plugins: loaded meanwhile.
  plat::loadImageFormatsAhead();
  // Every window and dialog of the program in the design's font.
  QApplication::setFont(plat::designFont());
  // The splash's first text fills the font database and resolves the
  // design font; the first paint looks the glyphs up in the icon theme,
  // whose index is parsed first: both are done meanwhile.
  plat::loadFontsAhead();
  plat::readSettingsAhead(plat::iconThemeIndexPath());
  auto splash = std::make_unique<TForm8>();
  // The main window's construction and first paint grow the heap by some
  // one and a half megabytes; their pages are mapped meanwhile, while the
  // splash waits for the display. More would map pages no one uses, for
  // their time and their memory. (Mapped before the splash's first text,
  // they could fault again: where the session bus was not connected ahead,
  // the accessibility bridge that text brings up may fork its helper.)
  plat::mapHeapAhead(std::size_t{2} << 20);
  // So are the pages of the tables it writes with their start values.
  plat::mapPagesAhead(StartupFilledTables());
  // And those of the splash's backing store, while the splash is shown.
  (void)splash->winId();
  plat::mapBackingStoreAhead(splash.get());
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
  // The dialogs, in their order: each is built when first reached, and what
  // making it leaves in the program's state is left now.
  w->Form12.setMaker([] { return new TForm12; });
  w->Form7.setMaker([] { return new TForm7; });
  w->Form2.setMaker([] { return new TForm2; });
  ResetLineDialogTest();
  w->Form3.setMaker([] { return new TForm3; });
  BeginMeasureAccess();
  w->Form5.setMaker([] { return new TForm5; });
  TForm5::SetShiftLimit(10);
  w->Form6.setMaker([] { return new TForm6; });
  w->Form4.setMaker([] { return new printing::TForm4; });
  printing::TForm4::ResetResolution();
  w->Form10.setMaker([] { return new TForm10; });
  EnterPatternBrowserFolder();
  w->Form11.setMaker([] { return new TForm11; });

  splash->close();
  plat::fitToScreen(w->Form1.get());
  w->Form1->showStatusNow();
  plat::releaseFillThreadsWhenPainted(w->Form1.get());
  // The window's backing store is mapped meanwhile: its first paint no
  // longer takes a page fault for each page of pixels it fills. (A window
  // manager that maximizes the window gives it another size first: the
  // store is then made at that size when the window is exposed, and mapped
  // there.)
  (void)w->Form1->winId();
  plat::mapBackingStoreAhead(w->Form1.get());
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
