/*
 * Names the help dialog and sends a view supplied by the derived window to an address, with the
 * help line in the chosen language.
 */
#include "libs/exchange/help_window.h"

#include <QLineEdit>

#include "libs/exchange/controls.h"
#include "libs/exchange/window_texts.h"
#include "platform/help_view.h"
#include "platform/messages.h"

namespace exchange {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TForm12"));
  setWindowTitle(QStringLiteral("Aide"));
}

// Each call creates another Edit1 owned by the dialog, so one call per window is enough.
void HelpWindow::showPage(plat::HelpView* view, const QString& address, int language) {
  CppWebBrowser1 = view;
  Edit1 = named(new QLineEdit(this), "Edit1");
  Edit1->hide();
  CppWebBrowser1->navigate(address, plat::localText(texts::kHelpLine, language));
}

}  // namespace exchange
