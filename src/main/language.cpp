// The language menu of the main window. The captions, hints, lists and a few
// positions of the window follow the language through the text tables; the
// choice itself is kept here, and Qt's own texts (standard buttons, file
// dialogs) follow it.
#include <QAction>

#include "canvas/figure_model.h"
#include "main/form1.h"
#include "platform/qt_language.h"
#include "texts/text_tables.h"
#include "texts/texts_state.h"

namespace talven {

// Rows naming controls of panels not built yet do not land; the rest do.
void TForm1::ApplyFrenchTexts() { ApplyTextTable(controls(), FrenchTextTable()); }

void TForm1::ApplyEnglishTexts() { ApplyTextTable(controls(), EnglishTextTable()); }

void TForm1::Francais1Click() {
  LanguageIndex = 0;
  plat::setQtLanguage(LanguageIndex);
  ApplyFrenchTexts();
  Francais1->setChecked(true);
  Anglais1->setChecked(false);
}

void TForm1::Anglais1Click() {
  LanguageIndex = 1;
  plat::setQtLanguage(LanguageIndex);
  ApplyEnglishTexts();
  Francais1->setChecked(false);
  Anglais1->setChecked(true);
}

}  // namespace talven
