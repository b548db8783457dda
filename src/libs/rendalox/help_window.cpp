/*
 * Builds a fixed-size window around a help view, which is given the address for the topic and
 * language. Its button ends the dialog through accept(), as reject() is overridden to do nothing.
 */
#include "libs/rendalox/help_window.h"

#include <QPushButton>

#include "libs/exchange/controls.h"
#include "libs/kit/modal_window.h"
#include "libs/rendalox/window_texts.h"
#include "platform/events.h"
#include "platform/help_view.h"

namespace rendalox {
TForm12::TForm12(int topic, int language, QWidget* parent) : exchange::HelpWindow(parent) {
  using dialogkit::place;
  using exchange::named;
  // Removes the close box and system menu, so that the button stays the way out.
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                 ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
  setFixedSize(kDesignWidth, kDesignHeight);
  showPage(place(named(new plat::HelpView, "CppWebBrowser1"), this, {0, 0, 430, 329}),
           collectionHelpAddress(topic, language), language);
  SpeedButton1 = place(exchange::button("SpeedButton1", QStringLiteral("Close")), this, {170, 340, 90, 28});
  SpeedButton1->setFlat(true);
  plat::onClick(SpeedButton1, [this] { SpeedButton1Click(); });
}

void TForm12::SpeedButton1Click() { accept(); }

}  // namespace rendalox
