// The collection window's help: the help page of a topic in the window's
// language, shown as a link that opens in the user's browser, and a
// "Close" button, the only way out.
#pragma once

#include "libs/exchange/help_window.h"

class QPushButton;

namespace rendalox {

// The view at the top, "Close" under it.
class TForm12 : public exchange::HelpWindow {
  Q_OBJECT
 public:
  static constexpr int kDesignWidth = 447;
  static constexpr int kDesignHeight = 406;

  TForm12(int topic, int language, QWidget* parent = nullptr);

  QPushButton* SpeedButton1 = nullptr;  // "Close"

  void SpeedButton1Click();

 protected:
  void reject() override {}  // Escape does not close it: "Close" does
};

}  // namespace rendalox
