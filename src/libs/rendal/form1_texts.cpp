// The window's languages, its help window, the maker's site and the
// settings dialog.
#include <QAction>

#include "libs/rendal/export_page.h"
#include "libs/rendal/form1.h"
#include "libs/rendal/help_window.h"
#include "libs/rendal/import_page.h"
#include "libs/rendal/links.h"
#include "libs/rendal/settings_dialog.h"
#include "libs/rendal/state.h"
#include "libs/rendal/window_texts.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/shell.h"

namespace rendal {

void TForm1::connectLanguageAndHelp() {
  plat::onTriggered(Franais1, [this] { Franais1Click(); });
  plat::onTriggered(Anglais1, [this] { Anglais1Click(); });
  plat::onTriggered(Italien1, [this] { Italien1Click(); });
  plat::onTriggered(Accslaideenligne1, [this] { Accslaideenligne1Click(); });
  plat::onTriggered(SitedeVardelis1, [this] { SitedeVardelis1Click(); });
  plat::onTriggered(Paramtre1, [this] { Paramtre1Click(); });
}

std::vector<plat::TextMiss> TForm1::applyTextSet(int language) {
  return language_.apply({Franais1, Anglais1, Italien1}, language, appliedTextSet(language));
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

void TForm1::SitedeVardelis1Click() { plat::openUrl(makerSiteAddress()); }

void TForm1::Paramtre1Click() {
  TForm2 settings(st, this);
  plat::messages().runModal(settings);
}

}  // namespace rendal
