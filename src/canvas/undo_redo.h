// One-level undo and redo of the figure. A tool start copies the figure into
// FigureUndo (TakeUndoCopy) and its count into UndoTop; the undo puts that
// copy back after keeping the replaced figure in FigureRedo, and the redo
// gives the replaced figure back. Only the eight members of the undo set take
// part (X, Y, line flag, curve flag, Aux3, Aux4, control X and Y); the other
// figure members stay as they are.
#pragma once

#include <optional>

#include "editing/trace_snapshot.h"

namespace talven {

// Clears each member of FigureUndo and copies the figure's into it, all 120
// entries. UndoTop is left to the caller.
void TakeUndoCopy();

// "Suppression de la dernière modification" (sSpeedButton26): ProjectModified
// 1, the figure into FigureRedo (RedoTop = FigureTop), FigureUndo into the
// figure (FigureTop = UndoTop). The window then redraws the figure, disables
// sSpeedButton26 and enables sSpeedButton31_restituer.
void UndoLastChange();

// "Restitution de l'Effacement" (sSpeedButton27): the figure's X and Y into
// the undo copy, then FigureRedo into the figure (FigureTop = RedoTop). The
// window then redraws and enables sSpeedButton26. ProjectModified stays.
void RedoLastChange();

// "Restitution de la dernière modification" (sSpeedButton31_restituer):
// ProjectModified 1, FigureRedo into the figure, then the undo copy takes the
// restored figure; FigureTop = UndoTop = RedoTop. The window then disables
// sSpeedButton31_restituer and redraws; sSpeedButton26 is left as it is.
void RestoreLastModification();

// "Annuler" of the element panel (sSpeedButton56_annuler): recalls the last
// full save and gives the bust-creation buttons the states recorded when the
// element creation started (ElementSavedButtons). The window writes the
// recall's edit texts, hides sPanel20, applies the states and redraws.
struct ElementCancelResult {
  TraceRecallResult recall;
  bool creBustFaceEnabled = false;       // sSpeedButton84_cre_bust_face
  bool creVurDerriereEnabled = false;    // sSpeedButton85_cre_vur_derriere
  bool creBrasProfilEnabled = false;     // sSpeedButton85_cre_bras_profil: always ends disabled
  std::optional<bool> copieBusteEnabled; // sSpeedButton82_cpoie_buste, when it changes
};
ElementCancelResult CancelElementCreation(const ActiveViewHooks& hooks = {});

}  // namespace talven
