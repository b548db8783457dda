// The window's text sets, its help window and the settings dialog.
#include <QAction>

#include "libs/rendal/export_page.h"
#include "libs/rendal/form1.h"
#include "libs/rendal/help_window.h"
#include "libs/rendal/import_page.h"
#include "libs/rendal/settings_dialog.h"
#include "libs/rendal/state.h"
#include "libs/rendal/window_texts.h"
#include "platform/messages.h"

namespace rendal {

// Passes the set already applied for `language` along with the requested one, and returns the
// misses that the language object reports.
std::vector<plat::TextMiss> TForm1::applyTextSet(int language) {
  return language_.apply({Franais1, Anglais1, Italien1}, language, appliedTextSet(language));
}

// Does the same work for callers that have no use for the returned misses.
void TForm1::setTexts(int language) { applyTextSet(language); }

void TForm1::showHelp(int topic) { exchange::runHelp<TForm12>(st, topic, this); }

// The dialog lives on the stack and ends with this call.
void TForm1::Paramtre1Click() {
  TForm2 settings(st, this);
  plat::messages().runModal(settings);
}

}  // namespace rendal
