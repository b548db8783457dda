// Checks of the length entries typed by the user: a whole number as typed,
// or a text with a decimal comma.
#pragma once

#include <QString>
#include <array>

namespace talven {

// True when `text` is exactly the decimal writing of the whole number its
// leading digits give (leading blanks and one sign skipped, digits read up
// to the first other character, 0 without digits, passed through a
// single-precision float): "12", "-3" and "0" pass, "12a", "+3", "007" and
// " 4" do not.
bool IsWholeNumberEntry(const QString& text);

// The whole number the leading characters of `text` give, as the standard
// text-to-integer conversion reads it (blanks and one sign skipped, digits
// read up to the first other character; 0 without digits; held within the
// int range): "12,5" gives 12.
int LeadingInteger(const QString& text);

// The information box of a length holding other characters than digits:
// "La longeur contient un ou plusieurs caractère Alphanumérique! ..." titled
// "Message de Vardelis" (English in every language but French).
void InformAlphanumericLength();

// Checks the ten size-value entries of the measurement-row editor (sizes 34
// to 52, in that order). An empty entry, a whole number or a text holding a
// comma passes; the first entry that does neither is rejected: the user is
// told, its text becomes "0" and its index is returned (the caller gives it
// the focus and abandons its command). -1 when all ten passed.
int ValidateLengthEntries(std::array<QString, 10>& entries);

}  // namespace talven
