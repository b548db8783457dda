// The language menu of the main window. The captions of the window follow
// the language through the text tables; the choice itself is kept here, and
// Qt's own texts (standard buttons, file dialogs) follow it.
#include <QAction>

#include "canvas/figure_model.h"
#include "main/form1.h"
#include "platform/qt_language.h"

namespace talven {

void TForm1::Francais1Click() {
  LanguageIndex = 0;
  plat::setQtLanguage(LanguageIndex);
  Francais1->setChecked(true);
  Anglais1->setChecked(false);
}

void TForm1::Anglais1Click() {
  LanguageIndex = 1;
  plat::setQtLanguage(LanguageIndex);
  Anglais1->setChecked(true);
  Francais1->setChecked(false);
}

}  // namespace talven
