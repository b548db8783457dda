// The cutting-plan page as a whole: what its preparation lists and counts,
// the plan zoom, the archive of the project's plans beside the project file
// and its recall, the recall of the last isolation, and the dimensions of
// the plan shown. Plain functions over the plan tables; the window reads its
// controls, calls them and shows what they return.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "plans/plan_selection.h"
#include "platform/canvas.h"

namespace talven {

// ---- Page preparation -----------------------------------------------------

// One item of the view box sComboBox15: its text and the view slot it
// stands for (TPlanView).
struct PlanViewItem {
  QString text;
  int slot = 0;
};
// The items of the view box: "Sélection" (free trace), then "Face",
// "Derrière" ("Behind") and "Profile" for each view whose stored figure has
// an entry; the single item "Aucune" ("Any") when no view has one.
std::vector<PlanViewItem> PlanViewItems(int language);

// The number of created sizes of view slot `viewSlot` (1 .. 3): size slots
// of its ten plans whose name is longer than 5 characters.
int CreatedSizeCount(int viewSlot);

// True when a named row among the first `rowCount` rows of the working
// measurement table has a size value, from `currentSize` (every size when
// it is none of 34 .. 52) up to 52, whose leading integer is 0 ("0,5" too).
bool SizeDifferencesMissing(int rowCount, int currentSize);

// The plan image size at plan zoom `zoom`: (canvas width div 10) x zoom by
// (canvas height div 10) x zoom.
QSize PlanImageSize(int canvasWidth, int canvasHeight, int zoom);

// ---- Archive and recall -----------------------------------------------------

// The archive of project file `projectFile`: the same path with ".dec" for
// its four-character extension. Empty when the name has no such extension
// or nothing before it, so no other file is ever taken for the archive.
QString CutPlanArchivePath(const QString& projectFile);

// Packs the working state as the project record, with BaseSize from the
// size box item `sizeItem` (34 + 2 x item; kept when -1), the 120 measure
// names and the first 30 base-size values of the working table, and writes
// it whole to `archivePath` (temporary file, then rename). False with
// `error` set when the pack or the write failed; the previous archive is
// then as it was.
bool WriteCutPlanArchive(const QString& archivePath, int sizeItem, QString* error);

enum class ArchiveRecall { Restored, Missing, WrongSize };
// Reads `archivePath`, read-only, when it is exactly one project record
// long: the plans of every view, their sizes, flags and link corrections
// and the shown plan's point count come back (counts clamped), and the
// working table takes the archived measure names and base-size values.
// Nothing changes otherwise.
ArchiveRecall ReadCutPlanArchive(const QString& archivePath);

// The recall of the last isolation: each point of `plan` that lies strictly
// inside the square of half-side 15 x (10 div zoom) around its predecessor
// takes the predecessor's place (only while FigureTop is above 2).
void SnapLastIsolation(const PlanRef& plan, int zoom);

// ---- Dimensions --------------------------------------------------------------

// The dimension of one plan line: the measured length and where the
// dimension line, its arrows and its text go on the plan image.
struct PlanDimension {
  int rule = 0;            // 1 .. 7 of the placement rules
  double deltaX = 0, deltaY = 0, direction = 0;
  double length = 0;       // cm
  QString lengthText;      // rounded, two decimals
  QPoint lineFrom, lineTo;
  std::optional<QPoint> lessAt, greaterAt;  // "<" and ">"
  QPoint textAt;
};
// The dimension of line `line` (1 .. 119) of `plan` at plan zoom `zoom`,
// with the drawing image `image2Width` pixels wide, or nothing when the line
// gets none (its end at x 20 or less, no rule matches).
std::optional<PlanDimension> ComputePlanDimension(const PlanRef& plan, int line, int zoom, int image2Width);

// Draws the dimensions of every line of `plan` on `canvas` (silver lines,
// "<" and ">", "Long = ... cm"); DrawCursor runs over the lines and the
// length readout of the last one is returned (nothing when no line got a
// dimension).
std::optional<QString> DrawPlanDimensions(plat::Canvas& canvas, const PlanRef& plan, int zoom, int image2Width);

}  // namespace talven
