// Texts of the picker in its two languages (0 French, 1 English).
#pragma once

#include "platform/messages.h"

namespace lunesca::texts {

inline constexpr plat::LocalText kCaption{"Nuancier de couleurs", "Nuancier of colors"};
inline constexpr plat::LocalText kSelect{"Sélection et sortie", "Selection and Exit"};
inline constexpr plat::LocalText kSelectHint{"Sélection du nuancier en cours et sortie",
                                             "Selection of the nuancier in progress and Exit"};
inline constexpr plat::LocalText kExit{"Sortie", "Exit"};
inline constexpr plat::LocalText kExitHint{"Sortie sans sélection", "Exit without selection"};
inline constexpr plat::LocalText kGridHint{"Couleurs de base", "Colors basic"};

// "donnees.inf" could not be replaced; %1 is the file, %2 the reason.
inline constexpr plat::LocalText kNotWritten{
    "Le choix n'a pas pu être enregistré dans le fichier %1 :\n%2\nLe fichier précédent est conservé.",
    "The choice could not be saved in the file %1:\n%2\nThe previous file is kept."};
inline constexpr plat::LocalText kNotWrittenTitle{"Nuancier de couleurs", "Nuancier of colors"};

// The texts of a language this window has (1 English); every other one reads
// the French texts.
inline QString text(const plat::LocalText& t, int language) { return plat::localText(t, language == 1 ? 1 : 0); }

}  // namespace lunesca::texts
