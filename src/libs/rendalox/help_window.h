// The collection window's help: the help page of a topic in the window's
// language, shown as a link that opens in the user's browser, and a
// "Close" button, the only way out.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace plat {
class HelpView;
}

namespace rendalox {

class TForm12 : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kDesignWidth = 447;
  static constexpr int kDesignHeight = 406;

  TForm12(int topic, int language, QWidget* parent = nullptr);

  plat::HelpView* CppWebBrowser1 = nullptr;  // 430 × 329 at the top
  QLineEdit* Edit1 = nullptr;                // hidden
  QPushButton* SpeedButton1 = nullptr;       // "Close"

  void SpeedButton1Click();

 protected:
  void reject() override {}  // Escape does not close it: "Close" does
};

}  // namespace rendalox
