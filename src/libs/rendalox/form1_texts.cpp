// The window's text sets and its help window.
#include <QAction>
#include <QTabWidget>

#include "libs/exchange/state.h"
#include "libs/rendalox/form1.h"
#include "libs/rendalox/help_window.h"
#include "libs/rendalox/import_page.h"
#include "libs/rendalox/window_texts.h"

namespace rendalox {

// The caption depends on which page is current, so a language change made while TabSheet2 is shown
// keeps the import title. The same index picks the text set that language_ applies to the window.
void TForm1::setTexts(int language) {
  setWindowTitle(setterCaption(PageControl1->currentWidget() == TabSheet2, language));
  language_.apply({Franais1, Anglais1, Italien1}, language, collectionTextSet(language));
}

// Topic and parent pass straight through.
void TForm1::showHelp(int topic) { exchange::runHelp<TForm12>(st, topic, this); }

}  // namespace rendalox
