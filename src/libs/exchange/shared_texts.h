// Messages the two exchange windows (Rendal and Rendalox) show with the same
// texts, in French, English and Italian.
#pragma once

#include "platform/messages.h"

namespace exchange::texts {

// The strings are matched by position: French, English, Italian. A new text must keep that order,
// since plat::localText picks one of them for the language it is given. Being inline, each
// constant is one object shared by all the sources that include it.
inline constexpr plat::LocalText kAlreadyInArchive{
    "Ce fichier a déjà été chargé dans l'archive !\n ",
    "This file has already been charged in the archive! \n ",
    "Questo schedario è stato incaricato già nell'archivio! \n "};
// PagedFrame hands this title to askCreateBeforeClosing, which takes its title from the caller.
// The leading blanks in English and Italian are part of the text.
inline constexpr plat::LocalText kVardelisMessageTitle{
    "Message de Vardelis", " Message of Vardelis", " Messaggio di Vardelis"};
// isValidArchiveName() refuses the exact name "Utilisateur" with the same plain false as a short
// name, so a caller has to test for the reserved name itself to choose this text over kShortName.
inline constexpr plat::LocalText kReservedName{
    "Nom réservé par Ormisca (collection par défaut).\n",
    "Name reserved by Ormisca (collection by default).\n",
    "Nome riservato da Ormisca (collezione per difetto).\n"};
// Not interchangeable with kOrmiscaInformationTitle: the Italian wording differs.
inline constexpr plat::LocalText kReservedNameTitle{
    "Information de Ormisca", "Information of Ormisca", "Information di Ormisca"};
// The 8 mirrors `name.size() > 7` in isValidArchiveName(): 7 characters are refused, 8 pass.
// Changing that limit means changing all three strings. The text does not mention blanks or "-",
// which the same rule also refuses.
inline constexpr plat::LocalText kShortName{
    "Veuillez saisir 8 caractères minimum pour un Nom de collection.\n",
    "Please seize 8 characters minimum for a Name of collection. \n ",
    "Volete afferrare 8 caratteri minimo per un Nome di collezione. \n "};
inline constexpr plat::LocalText kNameInUse{
    "Ce Nom d'Archive est déjà utilisé pour l'année,\nen cours, veuillez en saisir un autre SVP.\n",
    "This Name of archive is already used for the year,\nin progress, please seize another SVP of it.\n",
    "Questo Nome di archivio è utilizzato già per l'anno, \n in corso, volete ne afferrare un altro SVP.\n"};
// A plain string, not a LocalText: it is the same in every language and does not go through
// plat::localText.
inline constexpr const char* kNameInUseTitle = "Archive-> ";
// Worded as a question, so it needs a dialog that returns the user's answer, as does
// kCreateBeforeClosing.
inline constexpr plat::LocalText kArchiveModified{
    "Cette archive a été modifiée, voulez-vous sauvegarder la modification ?\n ",
    "Has this archive been modified, do you want to protect the modification? \n ",
    "Questo archivio è stato modificato, volete salvaguardare la modifica? \n "};
inline constexpr plat::LocalText kCreateBeforeClosing{
    "Voulez vous créer l'archive avant de fermer cette fenêtre !\n ",
    "Want to create you the archive before closing this window! \n ",
    "Volete crearvi l'archivio prima di chiudere questa finestra! \n "};
// The 5 MB is part of the wording, with no placeholder, so it does not follow
// State::attachmentVolumeIndex, where 4 means 5 MB. Neighbouring literals are joined without a
// separator, which is why the first piece of each language ends in a blank.
inline constexpr plat::LocalText kLargeAttachment{
    "Le poids des fichiers joints est trop volumineux > 5 Mo\n(risque de blocage de l'expédition) sélectionner le "
    "format ZIP.\net/ou réduisez le nombre de fichiers à expédier.\nVoulez vous poursuivre cette expédition ?",
    "The joined file weight is too voluminous> 5 MB \ns (risk of blockage of the expedition) to select the ZIP "
    "format. \n and / or reduce the number of files to send. \n Do you want to pursue this expedition? \n",
    "Il peso degli schedari uniti è troppo voluminoso> 5 Mb \n (rischio di blocco della spedizione) selezionare il "
    "formato ZIP. \n e / o riducete il numero di schedari a spedire. \n Volete inseguire questa spedizione? \n"};
inline constexpr plat::LocalText kLargeAttachmentTitle{
    " Message de Ormisca ", "Message of Ormisca", "Messaggio di Ormisca "};
// The year lists agree with this rule: yearItems() stops at the current year.
inline constexpr plat::LocalText kFutureYear{
    "Année postérieure à l'année en cours (non accessible),\nsélectionner l'année en cours ou antérieure. ",
    "Posterior year at the year in progress (non accessible),\nto select the year in progress or previous. ",
    "Anno posteriore all'anno in corso (non accessibile),\nselezionare l'anno in corso o anteriore."};
// Spells the name in capitals, unlike kVardelisMessageTitle, so neither can replace the other
// without changing what is displayed.
inline constexpr plat::LocalText kFutureYearTitle{
    "Information de VARDELIS", "Information of VARDELIS", "Notizia di VARDELIS"};
inline constexpr plat::LocalText kYearNotFound{
    "Année sélectionnée non trouvée !", "Year selected non found !", "Anno selezionato non trovato !"};
// One French title for every language, to be used directly as a string.
inline constexpr const char* kYearNotFoundTitle = "Information de VARDELIS";
// 499 is one less than kMaxFolderNames (500). It is fixed in the three strings, so a library that
// sets another Profile::maxCollectionFolders does not change the number displayed here.
inline constexpr plat::LocalText kTooManyNames{
    "Ce dossier contient plus de 499 dessins, cette version\n Rendal ne peut en afficher que 499",
    "This file contains more than 499 drawings, this version\n Rendal cannot display some that 499 ",
    "Questo schienale contiene più di 499 disegni, questo versione \n  Rendal non può affiggere che 499 "};
// The title of the message above; unlike kVardelisMessageTitle, its English
// has no leading blank.
inline constexpr plat::LocalText kTooManyNamesTitle{
    "Message de Vardelis", "Message of Vardelis", " Messaggio di Vardelis"};
// Reports success only; kArchiveNotDeleted is its counterpart, so the result of the deletion must
// be known before either is displayed.
inline constexpr plat::LocalText kArchiveDeleted{
    "L'archive sélectionnée a bien été supprimée.\n",
    "The selected archive has been suppressed well.\n",
    "L'archivio selezionato è stato soppresso bene.\n"};
inline constexpr plat::LocalText kArchiveNotDeleted{
    "L'archive sélectionnée n'a pas pu être supprimée.\n",
    "The selected archive could not be deleted.\n",
    "Non è stato possibile eliminare l'archivio selezionato.\n"};
inline constexpr plat::LocalText kOrmiscaMessageTitle{
    "Message de Ormisca", "Message of Ormisca", " Messaggio di Ormisca"};
// The titles of Ormisca's information messages; the second's English has a
// leading blank and its Italian none.
inline constexpr plat::LocalText kOrmiscaInformationTitle{
    "Information de Ormisca", "Information of Ormisca", " Notizia di Ormisca"};
// Same words as kOrmiscaInformationTitle with other leading blanks. The title kFormatNotShownTitle
// in received.h copies that other constant, so an edit here does not reach it.
inline constexpr plat::LocalText kOrmiscaInformation{
    "Information de Ormisca", " Information of Ormisca", "Notizia di Ormisca"};
// An empty or unusable collection name.
inline constexpr plat::LocalText kValidCollectionName{
    "Veuillez saisir un Nom valide pour cette Collection.\n",
    "Please seize a valid Name for this Collection. \n ",
    "Volete afferrare un Nome valido per questo collezione. \n "};

// A staging copy of an archive item that could not be deleted; %1 names it.
inline constexpr plat::LocalText kStagedCopyNotDeleted{
    "La copie de ce fichier n'a pas pu être supprimée, il reste dans l'archive.\nFichier : %1\n",
    "The copy of this file could not be deleted, it stays in the archive.\nFile: %1\n",
    "La copia di questo file non ha potuto essere eliminata, resta nell'archivio.\nFile: %1\n"};

}  // namespace exchange::texts
