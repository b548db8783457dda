// Stepping the figure one line back and forward ("<" and ">" of the tool
// panel), and the garment stepper of the base-pattern picker.
#pragma once

namespace talven {

// One line back: the last two entries leave the figure, their X and Y kept
// so that stepping forward brings the line back (straight: its curve data
// is cleared). The first step of a run takes LineCount and RedoLimit from
// FigureTop. Nothing moves with fewer than two entries.
void StepBackOneLine();
// One line forward; false (nothing changed) when stepping has reached the
// count it started from: the caller disables its button.
bool StepForwardOneLine();

// The garment stepper at `position` (1..count when valid, wrapped at both
// ends) over `count` garment types: the position it ends at and the item
// index to apply.
struct GarmentStep {
  int position = 1;
  int itemIndex = 0;
};
GarmentStep StepGarment(int position, int count);
// Vertical scroll position of the picker row that holds `type` (two per row).
inline int GarmentPickerScroll(int type) { return 60 * (type / 2); }

}  // namespace talven
