// Texts of the "Exportation" page, chosen by the window language when they
// are shown.
#pragma once

#include "libs/exchange/shared_texts.h"
#include "platform/messages.h"

namespace rendal::texts {

// Source list.
inline constexpr plat::LocalText kPlayerOnlyFormat{
    "Ce format de fichier n'est lisible que dans Ormisca\navec le Player QuickTime ou VLC Média Player.\n",
    "The files (MOV or RAW) are legible in Ormisca\n  with the Player QuickTime or VLC Media Player. \n ",
    "Gli schedari (MOV o RAW) sono leggibili in Ormisca\n  col Player QuickTime o VLC Media Player. \n "};
inline constexpr plat::LocalText kPlayerOnlyFormatTitle{
    "Information de Ormisca", "Information of Ormisca", " Notizia di Ormisca"};

using exchange::texts::kAlreadyInArchive;
using exchange::texts::kVardelisMessageTitle;

using exchange::texts::kTooManyNames;
inline constexpr plat::LocalText kTooManyNamesTitle{
    "Message de Vardelis", "Message of Vardelis", " Messaggio di Vardelis"};

// Archive names.
inline constexpr plat::LocalText kEmptyName{
    "Veuillez saisir un Nom valide pour cette Collection.\n",
    "Please seize a valid Name for this Collection. \n ",
    "Volete afferrare un Nome valido per questo collezione. \n "};
inline constexpr plat::LocalText kEmptyNameTitle{
    "Information de Ormisca", "Information of Ormisca", " Notizia di Ormisca"};

using exchange::texts::kReservedName;
using exchange::texts::kReservedNameTitle;

using exchange::texts::kShortName;

inline constexpr plat::LocalText kDashInName{
    "Le caractères '-' est interdit\ndans un Nom de Collection !\nL'espace est interdit dans un nom de fichier!\n",
    "The characters ' - ' is forbidden\n in a Name of Collection!\n",
    "I caratteri ' - è vietato\n in un Nome di Collezione! \n "};
using exchange::texts::kOrmiscaMessageTitle;

using exchange::texts::kNameInUse;
using exchange::texts::kNameInUseTitle;

// New archive, creation and sending.
using exchange::texts::kArchiveModified;
inline constexpr plat::LocalText kArchiveModifiedTitle{
    "Message de Vardelis", " Message of Vardelis", " Messaggio di Vardelis"};

using exchange::texts::kLargeAttachment;
using exchange::texts::kLargeAttachmentTitle;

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
