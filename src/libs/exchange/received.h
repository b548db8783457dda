// Received archives without the window: what a chosen file must look like
// to be unpacked, unpacking it into the received folder
// <work>/Archives_R/<year>/temp with the safe extraction (nothing outside
// that folder, no links, no encrypted entries, size and ratio limits), and
// what the user is told about entries that were refused.
#pragma once

#include <QString>
#include <functional>

#include "libs/exchange/shared_texts.h"
#include "libs/zip/zipreader.h"
#include "platform/messages.h"

namespace exchange {

struct State;

namespace texts {
inline constexpr plat::LocalText kEntriesRefused{
    "Des fichiers de l'archive n'ont pas été extraits :\n",
    "Some files of the archive were not extracted:\n",
    "Alcuni file dell'archivio non sono stati estratti:\n"};
inline constexpr plat::LocalText kUnpackStopped{
    "L'extraction de l'archive a été arrêtée : ",
    "The unpacking of the archive was stopped: ",
    "L'estrazione dell'archivio è stata interrotta: "};
inline constexpr plat::LocalText kReceivedFolderUnusable{
    "Le dossier de réception ne peut pas être utilisé :\n",
    "The receiving folder cannot be used:\n",
    "La cartella di ricezione non può essere usata:\n"};
// A received item of a kind the window does not show.
inline constexpr plat::LocalText kFormatNotShown{
    "Ce format de fichier n'est lisible que dans Ormisca\navec le Player QuickTime ou VLC Média Player.\n",
    "The files (MOV or RAW) are legible in Ormisca\n  with the Player QuickTime or VLC Media Player. \n ",
    "Gli schedari (MOV o RAW) sono leggibili in Ormisca\n  col Player QuickTime o VLC Media Player. \n "};
inline constexpr plat::LocalText kFormatNotShownTitle = kOrmiscaInformationTitle;
}  // namespace texts

// An archive is unpacked when the last three characters of its path hold a
// lower-case "z" (a name ending in ".ZIP" is not).
bool looksLikeArchive(const QString& path);

// What the user is told about an unpacking that was not complete; empty
// when every entry was unpacked.
QString unpackReport(const zipio::ExtractResult& result, int language);

struct ReceivedUnpack {
  bool folderUsable = false;  // false: the received folder is missing or a link; nothing done
  QString folder;             // <work>/Archives_R/<year>/temp
  zipio::ExtractResult extract;
};

// Makes the received folder of `year`, empties it of every file but those
// the profile keeps, and unpacks `archive` into it. An archive chosen inside
// the received folder is unpacked from a copy kept aside until the end.
ReceivedUnpack unpackReceivedArchive(const State& s, const QString& archive, int year,
                                     const std::function<void(int, int)>& progress = {});

// The message for an unpacking: the unusable folder, the refused entries
// and why it stopped; empty when all went well.
QString receivedUnpackReport(const ReceivedUnpack& unpack, int language);

}  // namespace exchange
