#include "editing/length_entries.h"

#include "canvas/figure_model.h"
#include "platform/messages.h"

namespace talven {

bool IsWholeNumberEntry(const QString& text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && text.at(i).isSpace()) ++i;
  bool negative = false;
  if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
    negative = text.at(i++) == QLatin1Char('-');
  double value = 0.0;  // digits beyond any integer's range still compare as text below
  for (; i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i)
    value = value * 10.0 + (text.at(i).unicode() - u'0');
  const float single = static_cast<float>(negative ? -value : value);
  if (!(single > -2147483648.0f && single < 2147483648.0f)) return false;
  return QString::number(static_cast<long long>(single)) == text;
}

int ValidateLengthEntries(std::array<QString, 10>& entries) {
  for (int i = 0; i < int(entries.size()); ++i) {
    const QString& t = entries[i];
    if (t.isEmpty() || IsWholeNumberEntry(t) || t.contains(QLatin1Char(','))) continue;
    plat::inform(plat::localText({"Message de Vardelis", "Message from Vardelis"}, LanguageIndex),
                 plat::localText({"La longeur contient un ou plusieurs caractère Alphanumérique! Veuillez "
                                  "saisir que des chiffres.",
                                  "The length contains one or more Alphanumeric characters!Please enter only "
                                  "numbers."},
                                 LanguageIndex));
    entries[i] = QStringLiteral("0");
    return i;
  }
  return -1;
}

}  // namespace talven
