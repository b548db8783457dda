// Value texts of the measurement tables: lengths in cm written with a
// decimal comma ("36,5"), and the one-step calculator of the
// measurement-access dialog.
#pragma once

#include <QString>
#include <optional>

namespace talven {

// Reads a value text for a computation, whatever the process locale: every
// comma counts as a decimal point and the longest leading part that reads as
// a decimal number is converted (leading blanks, a sign, digits with one
// point, an exponent). A text without a number, or one out of range, reads
// as 0. "36,5" -> 36.5, "12a" -> 12, "2+1" -> 2, "abc" -> 0.
double ReadValueText(const QString& text);

// Writes a computed value: brought to the nearest hundredth (halves to the
// even hundredth), general format with up to 15 significant digits, no
// trailing zeros, decimal comma. 37.5 -> "37,5", 40 -> "40".
QString WriteValueText(double value);

// The calculator's expression holds at most this many characters.
constexpr int MeasureExpressionMaxLength = 20;

// The calculator: `expression` is expected to be the picked value followed
// by one operator and a number. The operator is the first of "+", "-", "/",
// "*" found anywhere in the expression (searched in that order); the first
// operand is always `picked`; the second is the last L - |picked| - 1
// characters of the expression (L its length); a division by 0 divides by
// 1. The result is written with up to 15 significant digits and a decimal
// comma. Nothing when the expression holds no operator.
// "42,5+3" with 42,5 -> "45,5"; "42,5/0" -> "42,5"; "42,5*2" -> "85".
std::optional<QString> CalculateMeasureExpression(const QString& picked, const QString& expression);

}  // namespace talven
