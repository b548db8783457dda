// The retouch of the base trace's measures: the horizontal sections paired
// for the line browser, the shift entry and the new length it gives, and
// the exits of the retouch panel.
#pragma once

#include <QString>
#include <optional>

namespace talven {

// Pairs every start entry (0, 2, 4, ... below FigureTop, X > 20) with the
// last entry at exactly its height (X > 20), itself at least, into the
// RetouchPoint / RetouchMatch arrays (all cleared first); DimensionLineY
// becomes the lowest end point. `horizontal` false only clears and
// measures. Returns the length label of the last pair ("L=-2,56"), kept
// with " cm" in MessageBuffer; none when nothing was paired.
std::optional<QString> SelectHorizontalSections(bool horizontal);

// The check of a typed length (ValidateShiftEntry, ValidateNewLengthEntry):
// empty, a plain whole number, or a text holding a comma or a sign passes.
// Another text shows the refusal (English in languages without it) and
// returns true: the caller empties both length entries.
bool ValidateShiftEntry(const QString& text);

// What a change of the shift entry sEdit13 asks of the panel.
struct ShiftEntryOutcome {
  bool modifyEnabled = true;              // "Modifier"
  bool clearEntries = false;              // sEdit11 and sEdit13 emptied (refused text)
  std::optional<QString> newLength;       // sEdit11
  std::optional<QString> circumference;   // Label224
};
// `current` is LineBrowseOffset. A text that is not a number after the
// check shows the conversion report and computes nothing.
ShiftEntryOutcome ShiftEntryChanged(const QString& text, float current);

// "Ok" (kept) and "Annuler": the retouch flag of the current view, and
// TraceRetouched on "Ok".
void SetRetouchValidated(bool kept);

}  // namespace talven
