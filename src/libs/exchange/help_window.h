// The help window both exchange windows open: the help page of a topic in
// the window's language, shown as a link that opens in the user's browser
// (CppWebBrowser1), beside a hidden field (Edit1). Each window lays out the
// view and its own way out ("Close").
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

namespace plat {
class HelpView;
}

namespace exchange {

class HelpWindow : public QDialog {
  Q_OBJECT
 public:
  plat::HelpView* CppWebBrowser1 = nullptr;
  QLineEdit* Edit1 = nullptr;  // hidden

 protected:
  // Named "TForm12" and captioned "Aide".
  explicit HelpWindow(QWidget* parent);
  // Takes `view` as CppWebBrowser1, adds the hidden field and shows
  // `address` under the help line of `language`.
  void showPage(plat::HelpView* view, const QString& address, int language);
};

}  // namespace exchange
