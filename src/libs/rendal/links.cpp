/*
 * Supplies fixed addresses; only the help page varies, language 0 getting help_2.htm and any other
 * value help_1.htm, while the topic is left unnamed because it is ignored.
 */
#include "libs/rendal/links.h"

#include "platform/help_view.h"

namespace rendal {

QString helpAddress(int, int language) {
  return plat::helpSiteAddress(language == 0 ? QStringLiteral("help/help_2.htm") : QStringLiteral("help/help_1.htm"));
}

QString makerSiteAddress() { return plat::makerSiteAddress(); }

QString quickTimeDownloadAddress() { return QStringLiteral("https://support.apple.com/fr-fr/downloads/quicktime"); }

QString vlcDownloadAddress() { return QStringLiteral("https://www.videolan.org/vlc/"); }

}  // namespace rendal
