#include "libs/rendalox/help_window.h"

#include <QLineEdit>
#include <QPushButton>

#include "libs/exchange/controls.h"
#include "libs/kit/modal_window.h"
#include "libs/rendalox/window_texts.h"
#include "libs/exchange/window_texts.h"
#include "platform/events.h"
#include "platform/help_view.h"
#include "platform/messages.h"

namespace rendalox {
TForm12::TForm12(int topic, int language, QWidget* parent) : QDialog(parent) {
  using dialogkit::place;
  using exchange::named;
  setObjectName(QStringLiteral("TForm12"));
  setWindowTitle(QStringLiteral("Aide"));
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                 ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
  setFixedSize(kDesignWidth, kDesignHeight);
  CppWebBrowser1 = place(named(new plat::HelpView, "CppWebBrowser1"), this, {0, 0, 430, 329});
  Edit1 = named(new QLineEdit(this), "Edit1");
  Edit1->hide();
  SpeedButton1 = place(exchange::button("SpeedButton1", QStringLiteral("Close")), this, {170, 340, 90, 28});
  SpeedButton1->setFlat(true);
  plat::onClick(SpeedButton1, [this] { SpeedButton1Click(); });
  CppWebBrowser1->navigate(collectionHelpAddress(topic, language),
                           plat::localText(exchange::texts::kHelpLine, language));
}

void TForm12::SpeedButton1Click() { accept(); }

}  // namespace rendalox
