/*
 * Shows one help topic in a modal window as a link with a line of text above it. OpenHelpWindow
 * stores the topic in the shared HelpTopic, and the constructor of TForm12 reads it back, together
 * with LanguageIndex, to pick the address and the line. Both must therefore be set before the
 * window is made; a later change does not alter a window already made.
 */
#include "texts/help_windows.h"

#include <QAction>
#include <QMenuBar>
#include <QVBoxLayout>
#include <memory>

#include "platform/events.h"
#include "platform/help_view.h"
#include "platform/messages.h"
#include "platform/object_names.h"
#include "platform/screen_fit.h"
#include "texts/text_tables_aux_windows.h"
#include "texts/aux_windows.h"
#include "texts/help_links.h"
#include "texts/texts_state.h"

namespace talven {

TForm12::TForm12(QWidget* parent) : QDialog(parent) {
  Form12 = this;
  setObjectName(QStringLiteral("Form12"));
  setWindowTitle(QStringLiteral("Help Ormisca"));
  setWindowIcon(ProgramIcon());
  resize(kDesignWidth, kDesignHeight);
  plat::centreOnScreen(this);

  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  MainMenu1 = named(new QMenuBar(this), "MainMenu1");
  Close1 = named(MainMenu1->addAction(QStringLiteral("Close")), "Close1");
  box->setMenuBar(MainMenu1);
  CppWebBrowser1 = named(new plat::HelpView(this), "CppWebBrowser1");
  box->addWidget(CppWebBrowser1);
  plat::onTriggered(Close1, [this] { Close1Click(); });

  // The address alone decides the line: topic 12 has a page and gets HelpLinkLine, while a topic
  // unknown to HelpTopicAddress yields an empty address and gets HelpNoPageLine.
  const QString address = HelpTopicAddress(HelpTopic);
  CppWebBrowser1->navigate(address,
                           plat::localText(address.isEmpty() ? HelpNoPageLine : HelpLinkLine, LanguageIndex));
}

void TForm12::Close1Click() { accept(); }

void OpenHelpWindow(int topic) {
  // Must come before the window is made, because the constructor takes no topic and reads
  // HelpTopic itself.
  HelpTopic = topic;
  // The window has no parent, so this pointer is its only owner; it is destroyed on leaving the
  // function, which also sets Form12 to null.
  auto window = std::make_unique<TForm12>();
  plat::messages().runModal(*window);
}

}  // namespace talven
