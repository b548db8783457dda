// Texts of the collection exchange window chosen by the window language at
// the moment they are shown.
#pragma once

#include "libs/exchange/export_archive.h"
#include "libs/exchange/shared_texts.h"
#include "libs/exchange/received.h"
#include "libs/exchange/window_texts.h"
#include "platform/messages.h"

namespace rendalox::texts {

// The texts both exchange windows share are read here too.
using namespace exchange::texts;

// Takes its wording from the shared export caption, so a change made there shows in this window
// too.
inline constexpr plat::LocalText kExportCaption = kRendalExportCaption;

// The three strings go by position: French, English, Italian. Swapping two still compiles but
// shows the wrong language.
inline constexpr plat::LocalText kImportCaption{
    "Volet Importation : Réception d'une collection (ZIP)",
    "Shutter Import: Receipt of an collection (ZIP))",
    "Finestra Importazione: Ricevimento di una collezione (ZIP)"};

// Names QuickTime as the only player; kBrowserMov is the separate text that also offers VLC, so
// the two are not interchangeable.
inline constexpr plat::LocalText kMovFile{
    "Les fichiers (MOV) sont lisibles qu'après importation\ndans Ormisca avec le player QuickTime.\n",
    "The files (MOV) are legible that after import\nin Ormisca with the QuickTime player. \n",
    "Gli schedari (MOV) sono leggibili che dopo importazione\nin Collezione col player QuickTime. \n"};

// Collection names; the empty name's title is French in every language.
inline constexpr exchange::NameRefusalTexts kNameRefusals{
    .emptyTitle = {" Message de Vardelis "},
    .empty = {"Avant de procéder à l'ajout de dessin,\n il faut nommer l'archive en cours !\n",
              "Before proceeding to the addition of drawing, \n it is necessary to name the archive in progress !\n",
              "Prima di procedere all'aggiunta di disegno, \n  bisogna chiamare l'archivio in corso !\n"},
    .dash = {"Les caractères '-' est interdit\ndans un Nom de Collection !\nL'espace est interdit dans un nom de "
             "fichier!\n",
             "The characters ' - ' is forbidden\n in a Name of Collection!\n",
             "I caratteri ' - ' e sono vietati\n in un Nome di Collezione! \n "}};

// Failures the window reports.
inline constexpr plat::LocalText kArchiveNotCreated{
    "L'archive n'a pas été créée : %1\n%2\nL'archive précédente est conservée.\n",
    "The archive was not created: %1\n%2\nThe previous archive is kept.\n",
    "L'archivio non è stato creato: %1\n%2\nL'archivio precedente è conservato.\n"};
// %1 stands for the file and must stay in all three languages, or the message no longer tells
// which file failed.
inline constexpr plat::LocalText kRequestNotWritten{
    "Le fichier %1 n'a pas pu être écrit.\n", "The file %1 could not be written.\n",
    "Lo schedario %1 non ha potuto essere scritto.\n"};
// Has room for the archive alone; unlike kArchiveNotCreated there is no %2 to carry a second
// detail.
inline constexpr plat::LocalText kRecallFailed{
    "L'archive %1 ne peut pas être rappelée.\n", "The archive %1 cannot be recalled.\n",
    "L'archivio %1 non può essere richiamato.\n"};
// Holds no marker: it ends with a colon and a line break, so the refused items have to be added
// after it.
inline constexpr plat::LocalText kEntriesRefused{
    "Des éléments de l'archive n'ont pas été extraits :\n", "Some items of the archive were not extracted:\n",
    "Alcuni elementi dell'archivio non sono stati estratti:\n"};

}  // namespace rendalox::texts

namespace rendalox::texts {

// Receiving a collection.
inline constexpr const char* kNotAnArchive = "This file is not an archive valid ZIP !\n ";
// A plain string, not a LocalText, so like kNotAnArchive it has one English wording whatever the
// window language.
inline constexpr const char* kNotAnArchiveTitle = "Message of Ormisca";
// Covers the same formats as kMovFile but names both QuickTime and VLC, and does not mention (MOV)
// in its wording.
inline constexpr plat::LocalText kBrowserMov{
    "Les fichiers sont lisibles dans Ormisca après importation \navec le player QuickTime ou VLC Média Player.\n",
    "The files are legible in Ormisca after import \n with the QuickTime player or VLC Media Player. \n",
    "Gli schedari sono leggibili in Collezione dopo importazione \n col player QuickTime o VLC Media Player. \n"};
// Worded as a question, so it needs a dialog that can take a yes or a no; kSameCollection is the
// plain statement for a name that is already taken.
inline constexpr plat::LocalText kCollectionExists{
    "Cette collection existe déjà, voulez vous renommer cette nouvelle collection ?",
    "Does this collection already exist, do you want to reappoint this new collection ?",
    "Questa collezione esiste già, volete rinominare questa nuova collezione ?"};
// Follows the window language, unlike kNotAnArchiveTitle and the French-only title in
// kNameRefusals.
inline constexpr plat::LocalText kCollectionExistsTitle{
    "Message de Vardelis", "Message of Vardelis", "Messaggio di Vardelis"};
// Reports full success and has no marker for a name or a count; a missing folder and uncopied
// files have their own texts below.
inline constexpr plat::LocalText kImportDone{
    "Importation de la nouvelle collection effectuée avec succès\n ",
    "Import of the new collection done with success\n ",
    "Importazione della nuova collezione effettuata con successo\n "};
// The same in all languages and without a marker. The closing blank keeps apart whatever is joined
// on: with "Roses" it reads "Collection-> Roses".
inline constexpr const char* kCollectionTitle = "Collection-> ";
// %1 has a line to itself, which leaves space for a long folder path.
inline constexpr plat::LocalText kFolderNotMade{
    "Le dossier de la collection n'a pas pu être créé :\n%1\n",
    "The folder of the collection could not be created:\n%1\n",
    "La cartella della collezione non ha potuto essere creata:\n%1\n"};
// The sentence is plural but has a single marker, so several file names must be joined into one
// string, for instance with line breaks, before they replace %1.
inline constexpr plat::LocalText kFilesNotCopied{
    "Ces fichiers n'ont pas pu être copiés dans la collection :\n%1\n",
    "These files could not be copied into the collection:\n%1\n",
    "Questi file non hanno potuto essere copiati nella collezione:\n%1\n"};

// The naming panel.
inline constexpr plat::LocalText kDashOrUnderscore{
    "Les caractères '-' et  '_' sont interdit\ndans un Nom de Collection !\nL'espace est interdit dans un nom de fichier!\n",
    "The characters ' - ' and ' _' are forbidden\n in a Name of Collection!\n",
    "I caratteri ' - ' e ' _' sono vietati\n in un Nome di Collezione! \n "};
// Asks for another name instead of offering a choice, so the user has to be able to type again
// after reading it.
inline constexpr plat::LocalText kSameCollection{
    "Il existe déjà une collection du même nom,\nveuillez saisir un nouveau Nom.\n",
    "A collection of the same name already exists, \n please seize a new Name.\n",
    "Esiste già una collezione dello stesso nome, \n volete afferrare un nuovo Nome.\n"};

}  // namespace rendalox::texts
