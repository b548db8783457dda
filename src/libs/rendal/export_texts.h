// Texts of the "Exportation" page, chosen by the window language when they
// are shown.
#pragma once

#include "libs/exchange/export_archive.h"
#include "libs/exchange/shared_texts.h"
#include "platform/messages.h"

namespace rendal::texts {

// The texts both exchange windows share are read here too.
using namespace exchange::texts;

// A refused archive name: the empty name under the short name's title.
inline constexpr exchange::NameRefusalTexts kNameRefusals{
    .emptyTitle = kOrmiscaInformationTitle,
    .empty = kValidCollectionName,
    .dash = {"Le caractères '-' est interdit\ndans un Nom de Collection !\nL'espace est interdit dans un nom de "
             "fichier!\n",
             "The characters ' - ' is forbidden\n in a Name of Collection!\n",
             "I caratteri ' - è vietato\n in un Nome di Collezione! \n "}};

// A creation or a sending that could not be completed; %1 names the file,
// %2 gives the reason.
inline constexpr plat::LocalText kArchiveNotCreated{
    "L'archive n'a pas pu être créée, l'archive précédente est conservée.\nFichier : %1\n%2\n",
    "The archive could not be created, the previous archive is kept.\nFile: %1\n%2\n",
    "L'archivio non ha potuto essere creato, l'archivio precedente è conservato.\nFile: %1\n%2\n"};
inline constexpr plat::LocalText kRequestNotWritten{
    "Le fichier d'échange n'a pas pu être écrit, l'archive n'est pas expédiée.\nFichier : %1\n",
    "The exchange file could not be written, the archive is not sent.\nFile: %1\n",
    "Il file di scambio non ha potuto essere scritto, l'archivio non è spedito.\nFile: %1\n"};

// JPEG compression choices and their quality labels.
inline constexpr const char* kCompressionItems[] = {
    "Compression JPG (100%)", "Compression JPG (90%)", "Compression JPG (80%)", "Compression JPG (70%)",
    "Compression JPG (60%)",  "Compression JPG (50%)", "Compression JPG (40%)", "Compression JPG (30%)"};
inline constexpr plat::LocalText kQualityHigh{"(Haute)", "(High)", "(Alta)"};
inline constexpr plat::LocalText kQualityAverage{"(Moyenne)", "(Average)", "(Media)"};
inline constexpr plat::LocalText kQualityLow{"(Basse)", "(Bass)", "(Basso)"};

}  // namespace rendal::texts
