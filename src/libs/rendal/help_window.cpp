/*
 * Builds the modal help window: the constructor sizes the frame before buildHelpWindow fills it,
 * loads the topic's page into the returned view and ties Close1 to accept().
 */
#include "libs/rendal/help_window.h"

#include <QAction>
#include <QMenuBar>

#include "libs/rendal/links.h"
#include "platform/events.h"
#include "platform/help_view.h"

namespace rendal {
TForm12::TForm12(int topic, int language, QWidget* parent) : exchange::HelpWindow(parent) {
  resize(kDesignWidth, kDesignHeight);
  const plat::HelpWindowParts parts = plat::buildHelpWindow(*this);
  MainMenu1 = parts.menu;
  Close1 = parts.close;
  showPage(parts.view, helpAddress(topic, language), language);
  plat::onTriggered(Close1, [this] { Close1Click(); });
}

void TForm12::Close1Click() { accept(); }

}  // namespace rendal
