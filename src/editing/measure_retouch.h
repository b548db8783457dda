// The retouch of the base trace's measures: the two length entries of the
// retouch panel (the shift and the new length, each computing the other)
// with their check, and the flags of the panel's exits.
#pragma once

#include <QString>
#include <optional>

namespace talven {

// The check of a typed length (ValidateShiftEntry for the shift,
// ValidateNewLengthEntry for the new length: the same check): empty, a plain
// whole number, or a text holding a comma or a sign passes. Another text
// shows the refusal (English in languages without it) and returns true: the
// caller empties both length entries.
bool ValidateShiftEntry(const QString& text);
inline bool ValidateNewLengthEntry(const QString& text) { return ValidateShiftEntry(text); }

// What a change of one of the two length entries asks of the panel.
struct LengthEntryOutcome {
  bool modifyEnabled = true;              // "Modifier"
  bool clearEntries = false;              // sEdit11 and sEdit13 emptied (refused text)
  // The shift entry: the new length (sEdit11) and twice it (Label224). The
  // new-length entry: the shift (sEdit13) in `newLength`'s place.
  std::optional<QString> other;
  std::optional<QString> circumference;
};
// The shift entry sEdit13 changed; `current` is LineBrowseOffset. A text
// that is not a number after the check shows the conversion report and
// computes nothing; a lone sign waits for its digits.
LengthEntryOutcome ShiftEntryChanged(const QString& text, float current);
// The new-length entry sEdit11 changed: the shift is the new length minus
// `current`, rounded to two decimals.
LengthEntryOutcome NewLengthEntryChanged(const QString& text, float current);

// "Ok" (kept) and "Annuler": the retouch flag of the current view, and
// TraceRetouched on "Ok".
void SetRetouchValidated(bool kept);

}  // namespace talven
