// The window's languages, its help window and the maker's site.
#include <QAction>
#include <QTabWidget>

#include "libs/exchange/state.h"
#include "libs/rendalox/form1.h"
#include "libs/rendalox/help_window.h"
#include "libs/rendalox/import_page.h"
#include "libs/rendalox/window_texts.h"
#include "platform/help_view.h"
#include "platform/shell.h"

namespace rendalox {

void TForm1::applyTextSet(int language) {
  setWindowTitle(setterCaption(PageControl1->currentWidget() == TabSheet2, language));
  language_.apply({Franais1, Anglais1, Italien1}, language, collectionTextSet(language));
}

void TForm1::TranslateToFrench() { applyTextSet(0); }
void TForm1::TranslateToEnglish() { applyTextSet(1); }
void TForm1::TranslateToItalian() { applyTextSet(2); }

void TForm1::Franais1Click() {
  st.languageIndex = 0;
  TranslateToFrench();
}

void TForm1::Anglais1Click() {
  st.languageIndex = 1;
  TranslateToEnglish();
}

void TForm1::Italien1Click() {
  st.languageIndex = 2;
  TranslateToItalian();
}

void TForm1::showHelp(int topic) { exchange::runHelp<TForm12>(st, topic, this); }

void TForm1::Accslaideenligne1Click() { showHelp(1); }
void TForm1::SpeedButton49Click() { showHelp(2); }
void TForm1::SpeedButton25Click() { showHelp(3); }

void TForm1::SitedeVardelis1Click() { plat::openUrl(plat::makerSiteAddress()); }

}  // namespace rendalox
