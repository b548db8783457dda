/*
 * Builds the addresses of the help pages, the maker's pages and the contact mail as plain strings;
 * nothing is opened here. Help pages are paths handed to plat::helpSiteAddress, and the maker's
 * pages start from plat::makerSiteAddress, so neither site's host is written in this code.
 */
#include "texts/help_links.h"

#include <QUrl>
#include <QUrlQuery>

#include "platform/help_view.h"

namespace talven {

namespace {
constexpr const char* kDrawingToolPage = "talven/outil_trace.htm";
}  // namespace

QString HelpIndexAddress() { return plat::helpSiteAddress(QStringLiteral("talven/index.htm")); }

// The anchor is appended unchanged, so the caller supplies its "#": "#mesureP" gives the path
// "talven/outil_trace.htm#mesureP".
QString DrawingToolHelpAddress(const QString& anchor) {
  return plat::helpSiteAddress(QLatin1String(kDrawingToolPage) + anchor);
}

QString HelpTopicAddress(int topic) {
  switch (topic) {
    case HelpTopicIndex: return HelpIndexAddress();
    case HelpTopicExamples: return plat::helpSiteAddress(QStringLiteral("talven/exemples.htm"));
    case HelpTopicMeasureTool: return DrawingToolHelpAddress(QStringLiteral("#mesureP"));
    // The empty string is the signal for a topic without a page; TForm12 tests it to choose
    // HelpNoPageLine.
    default: return {};
  }
}

QString TutorialAddress(const QString& page) {
  return plat::helpSiteAddress(QStringLiteral("talven/tutoriels/") + page + QStringLiteral(".htm"));
}

QString MakerHomeAddress() { return plat::makerSiteAddress(); }

// The page name is joined directly, so this relies on the maker's address ending in "/".
QString DemoVideosAddress() { return plat::makerSiteAddress() + QStringLiteral("videos.htm"); }

QString ContactMailAddress() { return QStringLiteral("contact@vardelis.example"); }

QString InformationRequestAddress() {
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  url.setPath(ContactMailAddress());
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Demande d'information"));
  query.addQueryItem(QStringLiteral("body"), QStringLiteral("Votre demande :"));
  url.setQuery(query);
  // FullyEncoded turns the spaces of the subject and body into %20, as a mailto address may not
  // hold raw spaces.
  return url.toString(QUrl::FullyEncoded);
}

}  // namespace talven
