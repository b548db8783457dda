#include "libs/rendal/help_window.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

#include "libs/rendal/design.h"
#include "libs/rendal/links.h"
#include "libs/exchange/window_texts.h"
#include "platform/events.h"
#include "platform/help_view.h"
#include "platform/messages.h"

namespace rendal {
TForm12::TForm12(int topic, int language, QWidget* parent) : QDialog(parent) {
  using design::named;
  setObjectName(QStringLiteral("TForm12"));
  setWindowTitle(QStringLiteral("Aide"));
  resize(kDesignWidth, kDesignHeight);
  const plat::HelpWindowParts parts = plat::buildHelpWindow(*this);
  MainMenu1 = parts.menu;
  Close1 = parts.close;
  CppWebBrowser1 = parts.view;
  Edit1 = named(new QLineEdit(this), "Edit1");
  Edit1->hide();
  plat::onTriggered(Close1, [this] { Close1Click(); });
  CppWebBrowser1->navigate(helpAddress(topic, language), plat::localText(exchange::texts::kHelpLine, language));
}

void TForm12::Close1Click() { accept(); }

}  // namespace rendal
