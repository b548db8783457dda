// The help window: the help page of a topic in the window's language, shown
// as a link that opens in the user's browser.
#pragma once

#include <QDialog>

class QAction;
class QLineEdit;
class QMenuBar;

namespace plat {
class HelpView;
}

namespace rendal {

class TForm12 : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kDesignWidth = 656;
  static constexpr int kDesignHeight = 393;

  // Navigates to the page of `topic` in `language`.
  TForm12(int topic, int language, QWidget* parent = nullptr);

  QMenuBar* MainMenu1 = nullptr;
  QAction* Close1 = nullptr;                  // "Close"
  plat::HelpView* CppWebBrowser1 = nullptr;   // fills the client area
  QLineEdit* Edit1 = nullptr;                 // hidden

  void Close1Click();
};

}  // namespace rendal
