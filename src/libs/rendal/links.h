// The web addresses the exchange window hands to the user's browser: the
// help pages, the maker's site and the players' download pages. All https.
#pragma once

#include <QString>

namespace rendal {

// The help page of `language` (French has its own; every other language
// reads the English one). Every topic shows it: the help buttons of the
// pages have no page of their own.
QString helpAddress(int topic, int language);
QString makerSiteAddress();
QString quickTimeDownloadAddress();
QString vlcDownloadAddress();

}  // namespace rendal
