// Numbers as the user sees and types them: decimal comma, rounding to two
// decimals with halves to even, general format with 15 significant digits.
#pragma once

#include <QString>
#include <optional>

namespace plat {

// The round-to-digit operation: v is divided by 10^digit, rounded to the
// nearest whole number (halves to the even neighbour, as the processor does)
// and multiplied back. roundTo(v, -2) keeps two decimals.
double roundTo(double v, int digit);
inline double round2(double v) { return roundTo(v, -2); }

// General float-to-text: shortest form, at most 15 significant digits, no
// exponent for ordinary values, decimal comma, no group separator.
// 12.35 -> "12,35", 40.1 -> "40,1", 7 -> "7".
QString floatToStr(double v);

// The shortest text that reads back as the same single-precision value,
// decimal comma, never an exponent: 36.3f -> "36,3", 1e5f -> "100000".
QString singleToStr(float v);

// Fixed number of decimals with the decimal comma ("12,50").
QString floatToFixed(double v, int decimals);

// Text to number as the interface accepts it: optional blanks around, an
// optional sign, digits with one decimal comma, an optional exponent.
// A point is refused (the decimal separator is the comma). Never throws.
std::optional<double> strToFloat(const QString& text);
std::optional<int> strToInt(const QString& text);

// The conversion report of a text that is not a number, in `language`
// (0 French, 1 English; the others read English), and the box that shows it
// (titled with the program's name).
QString notANumberText(const QString& text, int language);
void reportNotANumber(const QString& text, int language);

// Same but also accepts a decimal point (for the few entries that say so).
std::optional<double> strToFloatAnySeparator(const QString& text);

}  // namespace plat
