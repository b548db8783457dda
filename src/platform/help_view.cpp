/*
 * Shows a line of text and, below it, a link when the address passes isWebAddress(). navigate()
 * builds that page; a click comes back through anchorClicked to openLink(), which tests the
 * address again before handing it to openUrl(). buildHelpWindow() places such a view under a menu
 * bar and returns the parts.
 */
#include "platform/help_view.h"

#include <QAction>
#include <QMenuBar>
#include <QVBoxLayout>

#include "platform/events.h"
#include "platform/shell.h"

namespace plat {

HelpView::HelpView(QWidget* parent) : QTextBrowser(parent) {
  // The view never loads anything itself: no source, no links followed.
  setOpenLinks(false);
  setOpenExternalLinks(false);
  setReadOnly(true);
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { guard([&] { openLink(url); }); });
}

void HelpView::navigate(const QString& address, const QString& line) {
  address_ = address;
  QString html = QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
  // StrictMode makes a malformed address an invalid QUrl, so the line then stands alone, though
  // address() still returns the text given.
  const QUrl url(address, QUrl::StrictMode);
  if (!address.isEmpty() && isWebAddress(url)) {
    // Escaped once for both the href and the visible text: a & is written as an entity, and a
    // double quote cannot end the attribute.
    const QString shown = address.toHtmlEscaped();
    html += QStringLiteral("<p><a href=\"%1\">%1</a></p>").arg(shown);
  }
  setHtml(html);
}

HelpWindowParts buildHelpWindow(QWidget& window) {
  HelpWindowParts parts;
  auto* box = new QVBoxLayout(&window);
  box->setContentsMargins(0, 0, 0, 0);
  parts.menu = new QMenuBar(&window);
  parts.menu->setObjectName(QStringLiteral("MainMenu1"));
  parts.close = parts.menu->addAction(QStringLiteral("Close"));
  parts.close->setObjectName(QStringLiteral("Close1"));
  box->setMenuBar(parts.menu);
  // Made without a parent: addWidget() below gives it to the window, which then owns it.
  parts.view = new HelpView;
  parts.view->setObjectName(QStringLiteral("CppWebBrowser1"));
  box->addWidget(parts.view);
  return parts;
}

bool HelpView::openLink(const QUrl& url) {
  if (!isWebAddress(url)) return false;
  return openUrl(url.toString());
}

namespace {
constexpr const char* kHelpHost = "aide.vardelis.example";
constexpr const char* kMakerSite = "https://www.vardelis.example/";
}  // namespace

QString helpSiteAddress(const QString& page) {
  return QStringLiteral("https://") + QLatin1String(kHelpHost) + QLatin1Char('/') + page;
}

QString makerSiteAddress() { return QLatin1String(kMakerSite); }

bool isWebAddress(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !url.host().isEmpty();
}

}  // namespace plat
