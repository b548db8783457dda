// One-level undo and redo of the figure. A tool start copies the figure into
// FigureUndo (TakeUndoCopy) and its count into UndoTop; the undo puts that
// copy back after keeping the replaced figure in FigureRedo, and the redo
// gives the replaced figure back. Only the eight members of the undo set take
// part (X, Y, line flag, curve flag, Aux3, Aux4, control X and Y); the other
// figure members stay as they are.
#pragma once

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

}  // namespace talven
