// The maker's pages that the program shows in its help window or hands to
// the user's browser and mail program. Every web address is https.
#pragma once

#include <QString>

namespace talven {

// Help topics with a page of their own.
constexpr int HelpTopicIndex = 1;          // the online help index
constexpr int HelpTopicExamples = 12;      // downloadable pattern examples
constexpr int HelpTopicMeasureTool = 16;   // the drawing tool's help, measures

// The page the help window shows for `topic`; empty for a topic without a
// page.
QString HelpTopicAddress(int topic);

// The online help index page.
QString HelpIndexAddress();
// The drawing tool's help page at `anchor` ("#isolation", "#mesureP").
QString DrawingToolHelpAddress(const QString& anchor);
// The online tutorial `page` ("moulage", "plan_de_coupe").
QString TutorialAddress(const QString& page);
// The maker's home page and page of demonstration videos.
QString MakerHomeAddress();
QString DemoVideosAddress();
// The maker's contact mail address.
QString ContactMailAddress();
// The information request: a "mailto:" address of the contact with the
// subject "Demande d'information" and the body "Votre demande :", encoded
// so that the mail program receives both as written.
QString InformationRequestAddress();

}  // namespace talven
