/*
 * Checks typed lengths and reads whole numbers from them. One digit reader serves both the strict
 * test, which writes the number back and compares it with the text, and the lenient conversion,
 * which ignores what follows the digits.
 */
#include "texts/texts_state.h"
#include "editing/length_entries.h"

#include <algorithm>
#include <climits>

#include "canvas/figure_model.h"
#include "platform/messages.h"

namespace talven {

namespace {

// The leading blanks, one sign and the digits after them; `value` holds the
// digits read (beyond any integer's range as a double).
struct LeadingDigits {
  bool negative = false;
  double value = 0.0;
};

LeadingDigits ReadLeadingDigits(const QString& text) {
  LeadingDigits d;
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && text.at(i).isSpace()) ++i;
  if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
    d.negative = text.at(i++) == QLatin1Char('-');
  for (; i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i)
    d.value = d.value * 10.0 + (text.at(i).unicode() - u'0');
  return d;
}

}  // namespace

bool IsWholeNumberEntry(const QString& text) {
  const LeadingDigits d = ReadLeadingDigits(text);
  // Single precision limits what passes: 16777217 becomes 16777216 here, no longer matches its
  // text and is refused.
  const float single = static_cast<float>(d.negative ? -d.value : d.value);
  // Keeps the cast below defined; a run of digits long enough to reach infinity also fails here.
  if (!(single > -2147483648.0f && single < 2147483648.0f)) return false;
  return QString::number(static_cast<long long>(single)) == text;
}

int LeadingInteger(const QString& text) {
  const LeadingDigits d = ReadLeadingDigits(text);
  // Held in range before the cast, which is undefined for a double outside int: 3000000000 gives
  // 2147483647.
  const double v = std::clamp(d.negative ? -d.value : d.value, double(INT_MIN), double(INT_MAX));
  return static_cast<int>(v);
}

void InformAlphanumericLength() {
  plat::inform(plat::localText({"Message de Vardelis", "Message from Vardelis"}, LanguageIndex),
               plat::localText({"La longeur contient un ou plusieurs caractère Alphanumérique! Veuillez "
                                "saisir que des chiffres.",
                                "The length contains one or more Alphanumeric characters!Please enter only "
                                "numbers."},
                               LanguageIndex));
}

int ValidateLengthEntries(std::array<QString, 10>& entries) {
  for (int i = 0; i < int(entries.size()); ++i) {
    const QString& t = entries[i];
    // Empty text needs its own test, since it reads as 0 and "0" differs from it. "12,5" passes by
    // its comma, while "12.5" is rejected.
    if (t.isEmpty() || IsWholeNumberEntry(t) || t.contains(QLatin1Char(','))) continue;
    InformAlphanumericLength();
    // The replacement passes the next check, so a repeated command moves on to later entries.
    entries[i] = QStringLiteral("0");
    return i;
  }
  return -1;
}

}  // namespace talven
