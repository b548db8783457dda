// The body of the help windows: the page address the window was sent to,
// shown as a link under one line of text. Nothing is fetched and nothing is
// opened until the user clicks the link, which hands an http or https
// address to the user's browser.
#pragma once

#include <QString>
#include <QTextBrowser>
#include <QUrl>

class QAction;
class QMenuBar;

namespace plat {

class HelpView : public QTextBrowser {
  Q_OBJECT
 public:
  explicit HelpView(QWidget* parent = nullptr);

  // Shows `address` as a link under `line` (text of the window's language).
  // An empty address shows the line alone.
  void navigate(const QString& address, const QString& line);
  // The address last navigated to.
  QString address() const { return address_; }
  // What a click on the link does: hands an http or https address to the
  // desktop (openUrl); anything else is refused. True when handed over.
  bool openLink(const QUrl& url);

 private:
  QString address_;
};

// The body of a help window: a menu bar with the one item "Close"
// (MainMenu1, Close1) over a help view (CppWebBrowser1) filling `window`.
// "Close" is the caller's to bind.
struct HelpWindowParts {
  QMenuBar* menu = nullptr;
  QAction* close = nullptr;
  HelpView* view = nullptr;
};
HelpWindowParts buildHelpWindow(QWidget& window);

// The maker's online help: "https://" + the help host + "/" + `page`
// ("help/help_1.htm", "index.htm#anchor"). The one place that names the host.
QString helpSiteAddress(const QString& page);
// The maker's web site.
QString makerSiteAddress();

// True for an absolute http or https address with a host.
bool isWebAddress(const QUrl& url);

}  // namespace plat
