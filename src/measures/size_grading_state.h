// State of the size creation: the created-size list of the plan shown (what
// the size panel's list displays, each item carrying its slot), the size
// being built and the backup of the size columns.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "measures/measures_state.h"

namespace talven {

// One item of the created-size list: its caption and the size slot of the
// plan it stands for.
struct CreatedSizeItem {
  QString caption;
  int slot = 0;
  bool checked = false;
};

// The created-size list of the plan shown and its selected item (-1: none).
inline std::vector<CreatedSizeItem> CreatedSizeList;
inline int CreatedSizeSelection = -1;

// The size being built (34 ... 52) and its caption.
inline int TargetSize = 34;
inline QString CreatedSizeText;
// 0 when the created-size list holds CreatedSizeText, non-zero otherwise.
inline int CreatedSizeIsNew = -1;
// The measurement row whose difference ComputeSizeDeviations returns.
inline int DeviationRow = 0;
// The measurement name of the line being processed.
inline QByteArray SearchedMeasureName;
// Item of the difference scale ("Zoom écart de taille"): 0 "1", 1 "0.5",
// 2 empty, -1 none chosen (the start); any but 0 halves every difference.
inline int GradeScaleItem = -1;

// The size columns kept by BackupSizeColumns, in the layout of SizeValue.
// Every row is kept, not only the first 30: "Restaurer" and "Annuler" of the
// size deviation editor then undo a change of a measurement past the 30th
// row too, instead of leaving it changed.
inline char SizeValueBackup[MeasureSizes][MeasureRows][30] = {};

// The size deviation editor: the size columns as the editor found them at
// its opening, the row of the browsed line's measurement (kept when a later
// lookup finds none) and the length of the browsed line, or the size-34
// value of its measurement.
inline char DeviationEditBackup[MeasureSizes][MeasureRows][30] = {};
inline int EditorMeasureRow = 0;
inline float BrowsedCutLineLength = 0.0f;

// The state above put back: the created-size list, the size being built and
// the column backup on every scope; the difference scale, a setting of the
// window, only on Start.
void ResetSizeGradingState(StateReset what = StateReset::Start);

}  // namespace talven
