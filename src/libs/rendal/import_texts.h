// Texts of the "Importation" page, chosen by the window language when they
// are shown.
#pragma once

#include "libs/exchange/received.h"
#include "platform/messages.h"

namespace rendal::texts {

// The texts both exchange windows share are read here too.
using namespace exchange::texts;

// The source list's tooltip over a photo and over a video.
inline constexpr plat::LocalText kPhotoHint{
    "Cliquer sur le nom du fichier pour visionner cette photo.",
    "to Click on the name of the file to view this photo.",
    "Cliccare sul nome dello schedario per visionare questa foto."};
// The three strings stand in the order French, English, Italian, the same order as the language
// codes 0, 1 and 2 that the host writes. A swapped pair still compiles and shows the wrong
// language.
inline constexpr plat::LocalText kVideoHint{
    "Double cliquer pour voir cette vidéo.",
    "Double to click to see this video. ",
    "Doppio cliccare per vedere questo video."};

// The figure 3998 is part of the wording and is not filled in from a constant, so a change of the
// limit has to be repeated by hand in all three strings.
inline constexpr plat::LocalText kImportLimit{
    "Cette version est limitée à 3998 importations par Classeur\n",
    "This version is limited to 3998 imports by Workbook\n ",
    "Questa versione è limitata a 3998 importazioni per Raccoglitore \n "};

// The text has no placeholder, so the question by itself does not tell the user which file is
// meant.
inline constexpr plat::LocalText kReplaceQuestion{
    "Ce fichier éxiste déjà, voulez vous le remplacer?",
    "Does this file already exist, do you want to replace it ?",
    "Questo schedario esiste già, volete sostituirlo?"};

// The title ends in an arrow and a blank and holds no %1, so a collection name can only be joined
// on after it.
inline constexpr plat::LocalText kEmptyCollectionTitle{"Collection-> ", "Collection-> ", "Collezione-> "};

// Neighbouring literals without a comma merge into one string, and only the commas separate the
// languages. Dropping the comma after the French text would glue the English onto it and move the
// Italian into second place.
inline constexpr plat::LocalText kEmptyCollectionQuestion{
    "Etes vous sûre de vouloir supprimer tout le contenu de cette collection\navec tous les fichiers "
    "(Photos et Vidéos) qu'elle contient ?\n",
    "Are you sure to want to suppress the whole content of this collection  \n with all files (Photos and "
    "Videos) that she/it contains ?\n",
    "Siete voi sicura di volere sopprimere tutto il contenuto di questo collezione \n con tutti gli schedari "
    "(Foto e Videi) che contiene ?\n"};

inline constexpr plat::LocalText kVideoMessageTitle{
    " Message de Ormisca ", " Message of Ormisca ", "Messaggio di Ormisca "};

// This promises that importing turns blanks into '_', so a name such as "a b.avi" should arrive as
// "a_b.avi". The wording has to stay in step with the naming done on import.
inline constexpr plat::LocalText kBlankInVideoName{
    "Le Nom d'un fichier vidéo contenant des espaces est compatible,\npour lire cette vidéo importez la, ces "
    "espace seront remplacés\npar un '_' ainsi le fichier sera lisible dans Ormisca.\n",
    "The Name of a file containing video of the spaces is compatible, \n to read this video import it, this "
    "spaces will be replaced \n by a ' _' so the file will be legible in Ormisca. \n ",
    "Il Nome di un schedario video che contiene degli spazi è compatibile,\nper leggere questo video "
    "l'importano, questo spazio sarà sostituito \nper un ' _' così lo schedario sarà leggibile in Ormisca. \n"};

// The playable formats are spelled out inside each translation, so adding or dropping one means
// editing three strings.
inline constexpr plat::LocalText kMovNeedsPlayer{
    "Les fichiers (MOV) nécessitent l'installation et la sélection de QuickTime\nLes formats reconnus par la "
    "visionneuse sont AVI, MPEG, MPG et WMV.\nAller dans le menu Outil->Paramètre pour son installation et sa "
    "sélection.\n",
    "The files (MOV) require the installation and the selection of QuickTime\n The format recognized by the "
    "visionneuse is AVIS, MPEG, MPG and WMV. \n to go in the slim Tool - >Paramètre for his installation and "
    "his/her/its selection. \n ",
    "Gli schedari (MOV) necessitano l'installazione e la selezione di QuickTime\n Il formato riconosciuto dal "
    "visionneuse è AVI, MPEG, MPG e WMV. \n Andare nel menù Attrezzo->Paramètre per la sua installazione e la "
    "sua selezione. \n "};

// Shown in every language.
inline constexpr const char* kPlayerCopyFailed = "Failure to the registration of the file!\n";
// Being a plain pointer and not a LocalText, this title goes through no choice by language, like
// the message it belongs to.
inline constexpr const char* kPlayerCopyFailedTitle = "Information of Ormisca";

// Imports that did not reach the picture library.
inline constexpr plat::LocalText kImportFailed{
    "Ces fichiers n'ont pas pu être importés :\n",
    "These files could not be imported:\n",
    "Questi file non hanno potuto essere importati:\n"};

// A library file that could not be deleted; %1 names it.
inline constexpr plat::LocalText kLibraryFileNotDeleted{
    "Ce fichier n'a pas pu être supprimé, il reste dans la collection.\nFichier : %1\n",
    "This file could not be deleted, it stays in the collection.\nFile: %1\n",
    "Questo file non ha potuto essere eliminato, resta nella collezione.\nFile: %1\n"};

// The folder is meant to follow the final line break, as there is no %1 to replace, unlike in
// kLibraryFileNotDeleted.
inline constexpr plat::LocalText kDestinationUnusable{
    "Le dossier de destination ne peut pas être créé :\n",
    "The destination folder cannot be created:\n",
    "La cartella di destinazione non può essere creata:\n"};

}  // namespace rendal::texts
