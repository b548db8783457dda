// Rendal's window texts (Rendalox shares part of them) in French, English and Italian: three ordered
// sets of (control, caption or hint, text), kept here as one table with a
// column per language, and the set of a language as the rows it applies.
#pragma once

#include <span>
#include <vector>

#include "platform/messages.h"
#include "platform/text_rows.h"

namespace exchange {

namespace texts {
// The window captions of Rendal's pages.
inline constexpr plat::LocalText kRendalExportCaption{
    "Volet Exportation : Création d'une Archive (ZIP)",
    "Shutter Export: Creation of an Archive (ZIP)",
    "Finestra Esportazione: Creazione di un Archivio (ZIP)"};
inline constexpr plat::LocalText kRendalImportCaption{
    "Volet Importation : Réception d'une Archive (ZIP), fichier (JPEG , BMP, MOV, AVI, MPEG, MPG, WMV, RAW)",
    "Shutter Import: Receipt of an Archive (ZIP), file (JPEG, BMP, MOV, AVI, MPEG, MPG, WMV, RAW,)",
    "Finestra Importazione: Ricevimento di un Archivio (ZIP), schedario (JPEG, BMP, MOV, AVI, MPEG, MPG, WMV, RAW)"};
// The line above the help page's link in the help windows.
inline constexpr plat::LocalText kHelpLine{
    "Cliquer sur le lien pour ouvrir l'aide en ligne dans votre navigateur :",
    "Click on the link to open the online help in your browser:",
    "Cliccare sul collegamento per aprire l'aiuto in linea nel vostro navigatore:"};
}  // namespace texts


// One row of the sets: the control, what it sets, and its text in each
// language; null where that language's set has no row for it.
struct WindowTextRow {
  const char* control;
  plat::TextKind kind;
  const char* fr;
  const char* en;
  const char* it;
};

// Every row in the order of the sets (four keys are assigned twice: the
// later row stands). The last two rows are the window captions of the
// "Exportation" (TabSheet1) and "Importation" (TabSheet2) pages.
std::span<const WindowTextRow> windowTextRows();

// The rows of `language` (0 French, 1 English, 2 Italian) as its set holds
// them, in order; empty for another language.
std::vector<plat::TextRow> textSetOf(int language);

// The rows applied for `language`: its own set, and for every key that set
// lacks the English text, else the French one, so that what a control shows
// depends on the language chosen alone. Empty for another language.
std::vector<plat::TextRow> appliedTextSet(int language);

}  // namespace exchange
