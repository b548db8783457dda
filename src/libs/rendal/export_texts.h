// Texts of the "Exportation" page, chosen by the window language when they
// are shown.
#pragma once

#include "platform/messages.h"

namespace rendal::texts {

// Source list.
inline constexpr plat::LocalText kPlayerOnlyFormat{
    "Ce format de fichier n'est lisible que dans Ormisca\navec le Player QuickTime ou VLC Média Player.\n",
    "The files (MOV or RAW) are legible in Ormisca\n  with the Player QuickTime or VLC Media Player. \n ",
    "Gli schedari (MOV o RAW) sono leggibili in Ormisca\n  col Player QuickTime o VLC Media Player. \n "};
inline constexpr plat::LocalText kPlayerOnlyFormatTitle{
    "Information de Ormisca", "Information of Ormisca", " Notizia di Ormisca"};

inline constexpr plat::LocalText kAlreadyInArchive{
    "Ce fichier a déjà été chargé dans l'archive !\n ",
    "This file has already been charged in the archive! \n ",
    "Questo schedario è stato incaricato già nell'archivio! \n "};
inline constexpr plat::LocalText kVardelisMessageTitle{
    "Message de Vardelis", " Message of Vardelis", " Messaggio di Vardelis"};

inline constexpr plat::LocalText kTooManyNames{
    "Ce dossier contient plus de 499 dessins, cette version\n Rendal ne peut en afficher que 499",
    "This file contains more than 499 drawings, this version\n Rendal cannot display some that 499 ",
    "Questo schienale contiene più di 499 disegni, questo versione \n  Rendal non può affiggere che 499 "};
inline constexpr plat::LocalText kTooManyNamesTitle{
    "Message de Vardelis", "Message of Vardelis", " Messaggio di Vardelis"};

// Archive names.
inline constexpr plat::LocalText kEmptyName{
    "Veuillez saisir un Nom valide pour cette Collection.\n",
    "Please seize a valid Name for this Collection. \n ",
    "Volete afferrare un Nome valido per questo collezione. \n "};
inline constexpr plat::LocalText kEmptyNameTitle{
    "Information de Ormisca", "Information of Ormisca", " Notizia di Ormisca"};

inline constexpr plat::LocalText kReservedName{
    "Nom réservé par Ormisca (collection par défaut).\n",
    "Name reserved by Ormisca (collection by default).\n",
    "Nome riservato da Ormisca (collezione per difetto).\n"};
inline constexpr plat::LocalText kReservedNameTitle{
    "Information de Ormisca", "Information of Ormisca", "Information di Ormisca"};

inline constexpr plat::LocalText kShortName{
    "Veuillez saisir 8 caractères minimum pour un Nom de collection.\n",
    "Please seize 8 characters minimum for a Name of collection. \n ",
    "Volete afferrare 8 caratteri minimo per un Nome di collezione. \n "};

inline constexpr plat::LocalText kDashInName{
    "Le caractères '-' est interdit\ndans un Nom de Collection !\nL'espace est interdit dans un nom de fichier!\n",
    "The characters ' - ' is forbidden\n in a Name of Collection!\n",
    "I caratteri ' - è vietato\n in un Nome di Collezione! \n "};
inline constexpr plat::LocalText kOrmiscaMessageTitle{
    "Message de Ormisca", "Message of Ormisca", " Messaggio di Ormisca"};

inline constexpr plat::LocalText kNameInUse{
    "Ce Nom d'Archive est déjà utilisé pour l'année,\nen cours, veuillez en saisir un autre SVP.\n",
    "This Name of archive is already used for the year,\nin progress, please seize another SVP of it.\n",
    "Questo Nome di archivio è utilizzato già per l'anno, \n in corso, volete ne afferrare un altro SVP.\n"};
inline constexpr const char* kNameInUseTitle = "Archive-> ";

// New archive, creation and sending.
inline constexpr plat::LocalText kArchiveModified{
    "Cette archive a été modifiée, voulez-vous sauvegarder la modification ?\n ",
    "Has this archive been modified, do you want to protect the modification? \n ",
    "Questo archivio è stato modificato, volete salvaguardare la modifica? \n "};
inline constexpr plat::LocalText kArchiveModifiedTitle{
    "Message de Vardelis", " Message of Vardelis", " Messaggio di Vardelis"};

inline constexpr plat::LocalText kLargeAttachment{
    "Le poids des fichiers joints est trop volumineux > 5 Mo\n(risque de blocage de l'expédition) sélectionner le "
    "format ZIP.\net/ou réduisez le nombre de fichiers à expédier.\nVoulez vous poursuivre cette expédition ?",
    "The joined file weight is too voluminous> 5 MB \ns (risk of blockage of the expedition) to select the ZIP "
    "format. \n and / or reduce the number of files to send. \n Do you want to pursue this expedition? \n",
    "Il peso degli schedari uniti è troppo voluminoso> 5 Mb \n (rischio di blocco della spedizione) selezionare il "
    "formato ZIP. \n e / o riducete il numero di schedari a spedire. \n Volete inseguire questa spedizione? \n"};
inline constexpr plat::LocalText kLargeAttachmentTitle{
    " Message de Ormisca ", "Message of Ormisca", "Messaggio di Ormisca "};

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
