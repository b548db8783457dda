// Texts of the exchange window chosen by the window language at the moment
// they are shown.
#pragma once

#include "libs/exchange/shared_texts.h"
#include "libs/exchange/window_texts.h"
#include "platform/messages.h"

namespace rendal::texts {

// The texts both exchange windows share are read here too.
using namespace exchange::texts;

inline constexpr plat::LocalText kExportCaption = kRendalExportCaption;
inline constexpr plat::LocalText kImportCaption = kRendalImportCaption;

inline constexpr plat::LocalText kSourceIsDestination{
    "Le dossier source ne peut pas être celui de destination.\n Modifier l'un des deux dossier !\n",
    "The file source cannot be the one of destination. \n To modify one of the two file! \n ",
    "La schienale sorgente non può essere quella di destinazione. \n Modificare uno del due schienale! \n "};

inline constexpr plat::LocalText kSourceIsDestinationTitle{
    "Message de Ormisca", " Message of Ormisca", " Messaggio di Ormisca"};

// An archive history that could not be written; %1 names the files.
inline constexpr plat::LocalText kHistoryNotWritten{
    "L'historique des archives n'a pas pu être enregistré, le fichier garde son contenu précédent.\nFichier : %1\n",
    "The archive history could not be saved, the file keeps its former content.\nFile: %1\n",
    "La cronologia degli archivi non ha potuto essere salvata, il file conserva il contenuto precedente.\nFile: %1\n"};

}  // namespace rendal::texts
