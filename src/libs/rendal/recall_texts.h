// Texts of the archive recall and deletion, the archive item list and the
// photo rotation, chosen by the window language when they are shown; a
// language without a text uses English.
#pragma once

#include "libs/exchange/shared_texts.h"
#include "platform/messages.h"

namespace rendal::texts {

// The texts both exchange windows share are read here too.
using namespace exchange::texts;

// Recall of an export archive; %1 names the file.
inline constexpr plat::LocalText kRecallBadName{
    "Cette archive ne peut pas être rappelée : son nom n'est pas un nom d'archive valide.\nFichier : %1\n",
    "This archive cannot be recalled: its name is not a valid archive name.\nFile: %1\n",
    "Questo archivio non può essere richiamato: il suo nome non è un nome di archivio valido.\nFile: %1\n"};
inline constexpr plat::LocalText kRecallUnreadable{
    "Cette archive ne peut pas être lue, rien n'a été rappelé.\nFichier : %1\n",
    "This archive cannot be read, nothing was recalled.\nFile: %1\n",
    "Questo archivio non può essere letto, nulla è stato richiamato.\nFile: %1\n"};
inline constexpr plat::LocalText kRecallNoStaging{
    "Le dossier de l'archive ne peut pas être utilisé, rien n'a été rappelé.\nDossier : %1\n",
    "The folder of the archive cannot be used, nothing was recalled.\nFolder: %1\n",
    "La cartella dell'archivio non può essere usata, nulla è stato richiamato.\nCartella: %1\n"};

// Rebuild of a recalled archive; %1 names the file, %2 gives the reason.
inline constexpr plat::LocalText kRebuildFailed{
    "L'archive n'a pas pu être reconstruite, l'archive précédente est conservée.\nFichier : %1\n%2\n",
    "The archive could not be rebuilt, the previous archive is kept.\nFile: %1\n%2\n",
    "L'archivio non ha potuto essere ricostruito, l'archivio precedente è conservato.\nFile: %1\n%2\n"};

// Deletion of an archive.

// Photo rotation.
inline constexpr plat::LocalText kRotationTitle{"Photo-> ", "Photo-> ", "Foto-> "};
inline constexpr plat::LocalText kTurnLeftQuestion{
    "Etes vous sûre de vouloir faire tourner cette photo de 90° vers la gauche, cela peut prendre plusieurs "
    "secondes selon la taille du fichier?",
    "Are you sure to want to make turn this photo of 90° toward the left, can it take several seconds according "
    "to the size of the file? \n",
    "Siete sicure di volere fare girare questa foto di 90° verso la sinistra, ciò può prendere parecchi secondi "
    "secondo la taglia dello schedario?\n"};
inline constexpr plat::LocalText kTurnRightQuestion{
    "Etes vous sûre de vouloir faire tourner cette photo de 90° vers la droite, cela peut prendre plusieurs "
    "secondes selon la taille du fichier?",
    "Are you sure to want to make turn this photo of 90° toward the right, can it take several seconds according "
    "to the size of the file? \n",
    "Siete sicure di volere fare girare questa foto di 90° verso la destra, ciò può prendere parecchi secondi "
    "secondo la taglia dello schedario?\n"};
// %1 names the file.
inline constexpr plat::LocalText kPictureUnreadable{
    "Cette photo ne peut pas être lue, elle n'a pas été tournée.\nFichier : %1\n",
    "This photo cannot be read, it was not turned.\nFile: %1\n",
    "Questa foto non può essere letta, non è stata girata.\nFile: %1\n"};
inline constexpr plat::LocalText kPictureNotWritten{
    "L'image n'a pas pu être enregistrée, le fichier garde son contenu précédent.\nFichier : %1\n",
    "The picture could not be saved, the file keeps its former content.\nFile: %1\n",
    "L'immagine non ha potuto essere salvata, il file conserva il contenuto precedente.\nFile: %1\n"};

}  // namespace rendal::texts
