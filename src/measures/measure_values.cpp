/*
 * Converts value texts to doubles and back without consulting the locale. Both operands of the
 * calculator go through ReadValueText, where leadingNumber first rebuilds the numeric start of the
 * text in plain C form, since std::from_chars takes neither a comma nor a leading plus sign.
 * Nothing is kept between calls, and unreadable text becomes 0 instead of an error.
 */
#include "measures/measure_values.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/numbers.h"

namespace talven {

namespace {

// Plain ASCII digits only. QChar::isDigit also accepts digits of other scripts, which the casts to
// char in leadingNumber would garble.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The longest leading decimal number of `text` (commas read as points) in C
// form, or an empty text when it starts with none.
std::string leadingNumber(const QString& text) {
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t'))) ++i;
  std::string out;
  if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
    if (text.at(i) == QLatin1Char('-')) out += '-';
    ++i;
  }
  int digits = 0;
  for (; i < n && isDigit(text.at(i)); ++i, ++digits) out += char(text.at(i).unicode());
  if (i < n && (text.at(i) == QLatin1Char(',') || text.at(i) == QLatin1Char('.'))) {
    std::string fraction;
    // The index j runs ahead so that a separator with no digit on either side is not consumed.
    // "36," gives "36." and ",5" gives ".5", both readable by from_chars.
    qsizetype j = i + 1;
    for (; j < n && isDigit(text.at(j)); ++j) fraction += char(text.at(j).unicode());
    if (digits > 0 || !fraction.empty()) {
      out += '.';
      out += fraction;
      digits += int(fraction.size());
      i = j;
    }
  }
  if (digits == 0) return {};
  // An exponent counts only when digits follow it.
  if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
    qsizetype j = i + 1;
    std::string exponent = "e";
    if (j < n && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-')))
      exponent += char(text.at(j++).unicode());
    const qsizetype first = j;
    for (; j < n && isDigit(text.at(j)); ++j) exponent += char(text.at(j).unicode());
    if (j > first) out += exponent;
  }
  return out;
}

}  // namespace

double ReadValueText(const QString& text) {
  const std::string number = leadingNumber(text);
  if (number.empty()) return 0.0;
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // "1e999" ends here: from_chars reports it out of range, and it reads as 0.
  if (error != std::errc() || !std::isfinite(value)) return 0.0;
  return value;
}

QString WriteValueText(double value) { return plat::floatToStr(plat::round2(value)); }

std::optional<QString> CalculateMeasureExpression(const QString& picked, const QString& expression) {
  const QString t = expression.left(MeasureExpressionMaxLength);
  QChar op;
  for (QChar candidate : {QLatin1Char('+'), QLatin1Char('-'), QLatin1Char('/'), QLatin1Char('*')}) {
    if (t.contains(candidate)) {
      op = candidate;
      break;
    }
  }
  if (op.isNull()) return std::nullopt;
  // The split goes by length, not by the operator's position. With "42,5" picked and "4+" typed,
  // count is 2 - 4 - 1 = -3; the test below then gives an empty operand, read as 0, because
  // QString::right returns the whole string for a negative count.
  const qsizetype count = t.size() - picked.size() - 1;
  const QString second = count > 0 ? t.right(count) : QString();
  const double v = ReadValueText(picked);
  double w = ReadValueText(second);
  double r = 0.0;
  if (op == QLatin1Char('+')) r = v + w;
  else if (op == QLatin1Char('-')) r = v - w;
  else if (op == QLatin1Char('/')) {
    if (w == 0.0) w = 1.0;
    r = v / w;
  } else r = v * w;
  return plat::floatToStr(r);
}

}  // namespace talven
