// The help window: the maker's page of the help topic, shown as a link that
// the user opens in the browser. Making the window fetches and opens
// nothing.
#pragma once

#include <QDialog>
#include <QPointer>

class QAction;
class QMenuBar;

namespace plat {
class HelpView;
}

namespace talven {

class TForm12 : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kDesignWidth = 728;
  static constexpr int kDesignHeight = 442;
  // Shows the page of HelpTopic, with its line in the language of
  // LanguageIndex.
  explicit TForm12(QWidget* parent = nullptr);

  QMenuBar* MainMenu1 = nullptr;
  QAction* Close1 = nullptr;                 // "Close"
  plat::HelpView* CppWebBrowser1 = nullptr;  // fills the client area

  void Close1Click();
};

// The help window most recently made (null once destroyed).
inline QPointer<TForm12> Form12;

// Opens a help window on `topic`: sets HelpTopic, makes a new window, shows
// it modally and destroys it when the display returns.
void OpenHelpWindow(int topic);

}  // namespace talven
