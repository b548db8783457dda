// The help window: the help page of a topic in the window's language, shown
// as a link that opens in the user's browser.
#pragma once

#include "libs/exchange/help_window.h"

class QAction;
class QMenuBar;

namespace rendal {

// The view fills the client area under a menu bar holding "Close".
class TForm12 : public exchange::HelpWindow {
  Q_OBJECT
 public:
  static constexpr int kDesignWidth = 656;
  static constexpr int kDesignHeight = 393;

  // Navigates to the page of `topic` in `language`.
  TForm12(int topic, int language, QWidget* parent = nullptr);

  QMenuBar* MainMenu1 = nullptr;
  QAction* Close1 = nullptr;  // "Close"

  void Close1Click();
};

}  // namespace rendal
