// Texts of the mannequin bank: the window texts of its four languages
// (0 French, 1 English, 2 Italian, 3 Spanish) and its messages.
#pragma once

#include "platform/messages.h"

namespace quibert::texts {

// The text of `language` (3 is Spanish here); a language without its own
// text reads the English one.
inline QString text(const plat::LocalText& t, int language) {
  const int slot = language == 3 ? 4 : (language >= 0 && language <= 2 ? language : -1);
  return plat::localText(t, slot);
}

// Window texts: set while the window is built, for languages 0 to 3 only
// (nullptr: the design text stays).
struct WindowTexts {
  const char* caption;
  const char* label3;
  const char* label2;
  const char* label1;
  const char* label5;
  const char* okHint;
  const char* cancel;
  const char* cancelHint;
  const char* format;
  const char* screen;
  const char* normalHint;
  const char* inverseHint;
  const char* creatorHint;
  const char* sourceHint;
};

inline constexpr WindowTexts kWindowTexts[4] = {
    {"Banque des Modeles", "Banque Mannequins", "Nom", "Quantité", "Créateur :", "Sélection du modèle et sortie",
     "Annul", "Annulation et Sortie", "format", "Ecran", "Normal", "Inverse", "Sélection d'un créateur",
     "Sélection d'un type de mannequin"},
    {" Bank of the Models ", "  Bank Mannequin", "Name", "Quantity", "Creator :", "Selection of the model and exit",
     "Cancel", "Cancellation and Left", "format", "Screen", nullptr, nullptr, " Selection of a creator ",
     " Selection of model's type"},
    {"Banca di Modelli", "Banca Modelli", "Nome", "Quantità", "Creatore :", "Selezione del modello ed uscita",
     " Annul ", " Annullamento ed Uscita ", "formato", "Schermo", " Normale ", " Inverso ",
     " Selezione di un creatore ", " Selezione di un tipo di modello "},
    {"Banco de Modelos", "Maniquí del Banco", "Nombre", "Cantidad", nullptr, "Selección del modelo y salida",
     "Cancelación", "Cancelación e Izquierda", "formato", "Pantalla", nullptr, nullptr, nullptr, nullptr},
};

// The type entries of French, English and Italian (in place of the design's).
inline constexpr const char* kTypeEntries[4] = {"Tous les Projets", "Homme", "Femme", "Enfant"};

// A drop while no type is chosen: in every language.
inline constexpr const char* kChooseType =
    "Vous devez sélectionner un type de mannequin\nà importer Homme, Femme ou Enfant !\n";
inline constexpr const char* kChooseTypeTitle = "Information";

// Before a drop of more than 50 files.
inline constexpr plat::LocalText kManyFiles{
    "Voulez vous importer tous ces fichiers, le temps d'importation dépendra du poids total des fichiers ?",
    "Want to import you all these files, because the time of import will depend on the total weight of the files ?",
    "Volete importarvi tutti questi schedari, perché il tempo di importazione dipenderà dal peso totale degli "
    "schedari ?"};
inline constexpr plat::LocalText kManyFilesTitle{"Message de Brisquel", "Message of Brisquel",
                                                 " Messaggio di Brisquel"};

// Before deleting the picture shown (titled with its file name).
inline constexpr plat::LocalText kDelete{"Etes vous sûre de vouloir Détruire ce Mannequin ?\n",
                                         "Are you sure to want to Destroy this Mannequin ? \n ",
                                         "Siete voi sicura di volere Distruggere questo Modello ? \n "};

// The standard output line of a failed copy.
inline constexpr const char* kCopyFailedLine = "IMPOSSIBLE DE COPIER LE FICHIER";

// Messages of this bank's own (%1 a file, %2 the reason where given).
inline constexpr plat::LocalText kMessageTitle{"Banque des Modeles", "Bank of the Models", "Banca di Modelli",
                                               nullptr, "Banco de Modelos"};
inline constexpr plat::LocalText kCopyFailed{
    "Le fichier %1 n'a pas pu être importé :\n%2\nL'importation s'arrête ici.",
    "The file %1 could not be imported:\n%2\nThe import stops here.",
    "Il file %1 non è stato importato:\n%2\nL'importazione si ferma qui.", nullptr,
    "No se pudo importar el archivo %1:\n%2\nLa importación se detiene aquí."};
inline constexpr plat::LocalText kRangeFull{
    "La banque ne peut plus recevoir de mannequin de ce type (99 au plus).\nL'importation s'arrête ici.",
    "The bank cannot take any more mannequins of this type (99 at most).\nThe import stops here.",
    "La banca non può ricevere altri modelli di questo tipo (99 al massimo).\nL'importazione si ferma qui.",
    nullptr,
    "El banco no admite más maniquíes de este tipo (99 como máximo).\nLa importación se detiene aquí."};
inline constexpr plat::LocalText kNoNumber{
    "Le nom de ce mannequin ne se termine pas par un numéro à trois chiffres :\n%1\nIl ne peut pas être choisi.",
    "The name of this mannequin does not end with a three-digit number:\n%1\nIt cannot be chosen.",
    "Il nome di questo modello non termina con un numero di tre cifre:\n%1\nNon può essere scelto.", nullptr,
    "El nombre de este maniquí no termina con un número de tres cifras:\n%1\nNo se puede elegir."};
inline constexpr plat::LocalText kUnreadable{
    "L'image %1 ne peut pas être lue.", "The picture %1 cannot be read.", "L'immagine %1 non può essere letta.",
    nullptr, "No se puede leer la imagen %1."};
inline constexpr plat::LocalText kNotWritten{
    "Le fichier %1 n'a pas pu être écrit :\n%2\nLe fichier précédent est conservé.",
    "The file %1 could not be written:\n%2\nThe previous file is kept.",
    "Il file %1 non è stato scritto:\n%2\nIl file precedente è conservato.", nullptr,
    "No se pudo escribir el archivo %1:\n%2\nSe conserva el archivo anterior."};
inline constexpr plat::LocalText kNotDeleted{
    "Le fichier %1 n'a pas pu être supprimé.", "The file %1 could not be deleted.",
    "Il file %1 non è stato eliminato.", nullptr, "No se pudo eliminar el archivo %1."};

}  // namespace quibert::texts
