// State of the retouch panel "Retouche des mesures" and of its line
// browser: the selected entries with the points matched to them, the level
// of the lowest line end, and what the browser shows.
#pragma once

#include <QString>

#include "canvas/figure_model.h"

namespace talven {

// Per figure entry: the selected point and the point matched with it (the
// other end of a horizontal line, or the point straight below on the lowest
// line). 0 where the entry is not selected.
inline float RetouchPointX[FigureCapacity] = {};
inline float RetouchPointY[FigureCapacity] = {};
inline float RetouchMatchX[FigureCapacity] = {};
inline float RetouchMatchY[FigureCapacity] = {};
// Y of the lowest line end (model units), from the vertical selection.
inline int DimensionLineY = 0;
// 1 once the line browser was used, until the retouch panel closes.
inline int LineBrowseActive = 0;
// The height or width the browser shows, cm.
inline float LineBrowseOffset = 0.0f;
// The browsed point in vertical mode (model units).
inline float BrowsedLineX = 0.0f;
inline float BrowsedLineY = 0.0f;
// The length text of the last horizontal pair recorded, with " cm".
inline QString MessageBuffer;
// Enabled states of the base-pattern buttons given back when the panel
// closes: [0] the access to the base trace (sSpeedButton82_cpoie_buste,
// sSpeedButton93), [1] sSpeedButton84_copie_bust_derriere, [2]
// sSpeedButton84_profil; 1 enabled.
inline int RetouchSavedButtons[3] = {};

}  // namespace talven
