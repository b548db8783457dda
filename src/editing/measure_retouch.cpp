/*
 * Checks the text typed in either length entry of the retouch panel and computes the other entry
 * from it. Both change handlers go through ReadLengthEntry, which sets the panel's flags in the
 * outcome and yields a number only when there is something to compute. SetRetouchValidated then
 * records how the panel was left for the view on display.
 */
#include "editing/measure_retouch.h"

#include "bust/bust_state.h"
#include "editing/editing_state.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "texts/texts_state.h"

namespace talven {

bool ValidateShiftEntry(const QString& text) {
  if (text.isEmpty()) return false;
  // A whole number in its plain form.
  const std::optional<int> whole = plat::strToInt(text);
  // Comparing with the number written back refuses forms such as "007".
  if (whole && QString::number(*whole) == text) return false;
  // This looks for the characters only, so "a,b" passes too and is left to the conversion in
  // ReadLengthEntry.
  if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('-')) || text.contains(QLatin1Char('+')))
    return false;
  plat::inform(plat::localText({"Message de Vardelis", "Message from Vardelis"}, LanguageIndex),
               plat::localText({"La longeur contient un ou plusieurs caractère Alphanumérique! Veuillez saisir que "
                                "des chiffres et (, - +).",
                                "The length contains one or more Alphanumeric characters! Please enter only numbers "
                                "an (, - +)."},
                               LanguageIndex));
  return true;
}

namespace {

// The steps both length entries share: the check, the lone sign, the empty
// text. The number typed when the entry computes the other one.
std::optional<double> ReadLengthEntry(const QString& text, LengthEntryOutcome& out) {
  if (ValidateShiftEntry(text)) {
    out.modifyEnabled = false;
    out.clearEntries = true;
    return std::nullopt;
  }
  // A lone sign passes the check above, so it must leave before the conversion, or typing "-3"
  // would raise a report at its first character.
  if (text == QLatin1String("-") || text == QLatin1String("+")) return std::nullopt;
  if (text.isEmpty()) {
    out.modifyEnabled = false;
    return std::nullopt;
  }
  const std::optional<double> value = plat::strToFloat(text);
  if (!value) plat::reportNotANumber(text, LanguageIndex);
  return value;
}

}  // namespace

LengthEntryOutcome ShiftEntryChanged(const QString& text, float current) {
  LengthEntryOutcome out;
  if (const std::optional<double> shift = ReadLengthEntry(text, out)) {
    // With 20 cm browsed, a shift of -1.5 gives a length of 18.5 and a circumference of 37.
    const float length = static_cast<float>(*shift) + current;
    out.other = plat::floatToStr(plat::round2(length));
    out.circumference = plat::floatToStr(plat::round2(2.0 * length));
  }
  return out;
}

LengthEntryOutcome NewLengthEntryChanged(const QString& text, float current) {
  LengthEntryOutcome out;
  if (const std::optional<double> length = ReadLengthEntry(text, out))
    out.other = plat::floatToStr(plat::round2(static_cast<float>(*length) - current));
  return out;
}

void SetRetouchValidated(bool kept) {
  const int flag = kept ? 1 : 0;
  // Cancelling clears the flag of the view but leaves TraceRetouched as it was.
  if (kept) TraceRetouched = 1;
  if (BustFrontView == 1) RetouchValidatedFront = flag;
  if (BustBackView == 1) RetouchValidatedBack = flag;
  if (BustProfileView == 1) RetouchValidatedProfile = flag;
}

}  // namespace talven
