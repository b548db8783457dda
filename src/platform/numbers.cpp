/*
 * Converts numbers to the interface's text and back, keeping no state between calls. The writers
 * answer NAN, INF or -INF for non-finite values before any formatting, then turn the plain digits
 * of Qt or std::to_chars into the comma form. The readers trim blanks, check the characters
 * themselves and give an empty optional for whatever they refuse. Those three words are refused
 * too, so a non-finite value that was written does not read back.
 */
#include "platform/numbers.h"

#include <QLocale>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/messages.h"

namespace plat {
namespace {

// 10^n as a double. Powers of ten up to 10^22 are exact, so 10^-n is the
// correctly rounded quotient 1 / 10^n (0.01 for n = 2, the same double as the
// literal).
double powerOfTen(int n) {
  if (n < 0) return 1.0 / powerOfTen(-n);
  double p = 1.0;
  for (int i = 0; i < n; ++i) p *= 10.0;
  return p;
}

// Counts the space and all control characters as blank, but not the no-break space (U+00A0).
bool isBlank(QChar c) { return c.unicode() <= 0x20; }

// Writes the exponent the way the interface shows it: "E" then an optional
// minus and the digits without leading zeros ("1E20", "1,5E-7").
QString withShortExponent(QString s) {
  // Qt pads the exponent to two digits: "1,5e-07" splits into "1,5" and "-07", loses the sign and
  // the zero, and is joined again as "1,5E-7".
  const qsizetype e = s.indexOf(QLatin1Char('e'));
  if (e < 0) return s;
  QString mantissa = s.left(e);
  QString exp = s.mid(e + 1);
  bool negative = false;
  if (exp.startsWith(QLatin1Char('+'))) exp.remove(0, 1);
  else if (exp.startsWith(QLatin1Char('-'))) { negative = true; exp.remove(0, 1); }
  while (exp.size() > 1 && exp.startsWith(QLatin1Char('0'))) exp.remove(0, 1);
  return mantissa + QLatin1Char('E') + (negative ? QStringLiteral("-") : QString()) + exp;
}

QString nonFinite(double v) {
  if (std::isnan(v)) return QStringLiteral("NAN");
  return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

}  // namespace

// For digit -2 the factor is 0.01: 0.125 becomes 12.5, then 12, then 0.12. nearbyint follows the
// current rounding mode, which is halves to even unless someone changes it.
double roundTo(double v, int digit) {
  const double factor = powerOfTen(digit);
  return std::nearbyint(v / factor) * factor;
}

QString floatToStr(double v) {
  if (!std::isfinite(v)) return nonFinite(v);
  if (v == 0.0) return QStringLiteral("0");  // no "-0"
  // 'g' switches to an exponent below 1e-4 and from 1e15 on: 0.00001 comes out as "1E-5".
  // QString::number ignores the locale, so the separator to replace is a point.
  QString s = QString::number(v, 'g', 15);
  s.replace(QLatin1Char('.'), QLatin1Char(','));
  return withShortExponent(s);
}

QString singleToStr(float v) {
  if (!std::isfinite(v)) return nonFinite(v);
  if (v == 0.0f) return QStringLiteral("0");
  // The shortest digits that read back as v, then written without exponent.
  char buffer[64];
  // 36.3f gives "3.63e+01": the digits are "363" and the exponent 1 puts two of them before the
  // comma, "36,3".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific);
  const std::string s(buffer, result.ptr);
  const std::size_t e = s.find('e');
  const bool negative = s[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i)
    if (s[i] != '.') digits += s[i];
  // Zero or negative when the value is below 1: 0.05f is "5e-02", so point is -1 and one zero goes
  // between "0," and the digit, "0,05".
  const int point = std::atoi(s.c_str() + e + 1) + 1;  // digits before the decimal comma
  std::string out;
  if (point <= 0)
    out = "0," + std::string(static_cast<std::size_t>(-point), '0') + digits;
  else if (static_cast<std::size_t>(point) >= digits.size())
    out = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
  else
    out = digits.substr(0, static_cast<std::size_t>(point)) + "," + digits.substr(static_cast<std::size_t>(point));
  return QString::fromLatin1((negative ? "-" : "") + out);
}

QString floatToFixed(double v, int decimals) {
  if (!std::isfinite(v)) return nonFinite(v);
  if (decimals < 0) decimals = 0;
  QString s = QString::number(v, 'f', decimals);
  // A value that rounds to zero is shown without a sign.
  if (s.startsWith(QLatin1Char('-'))) {
    // -0.004 with two decimals arrives here as "-0.00" and leaves as "0,00"; -0.01 keeps its sign.
    bool allZero = true;
    for (qsizetype i = 1; i < s.size(); ++i)
      if (s.at(i).isDigit() && s.at(i) != QLatin1Char('0')) { allZero = false; break; }
    if (allZero) s.remove(0, 1);
  }
  s.replace(QLatin1Char('.'), QLatin1Char(','));
  return s;
}

// The shape is checked by hand because strtod alone would also take hexadecimal, "inf", "nan" and
// trailing text.
std::optional<double> strToFloat(const QString& text) {
  qsizetype begin = 0, end = text.size();
  while (begin < end && isBlank(text.at(begin))) ++begin;
  while (end > begin && isBlank(text.at(end - 1))) --end;

  // Checks the shape and builds the C form ('.' as separator) for strtod.
  QByteArray c;
  c.reserve(end - begin);
  qsizetype i = begin;
  if (i < end && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
    c.append(static_cast<char>(text.at(i++).unicode()));
  int mantissaDigits = 0;
  bool comma = false;
  for (; i < end; ++i) {
    const QChar ch = text.at(i);
    if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
      c.append(static_cast<char>(ch.unicode()));
      ++mantissaDigits;
    } else if (ch == QLatin1Char(',') && !comma) {
      comma = true;
      c.append('.');
    } else {
      break;
    }
  }
  // One digit on either side of the comma is enough: "5," and ",5" pass, "," and "-" do not.
  if (mantissaDigits == 0) return std::nullopt;
  if (i < end && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
    c.append('e');
    ++i;
    if (i < end && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
      c.append(static_cast<char>(text.at(i++).unicode()));
    int expDigits = 0;
    for (; i < end && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
      c.append(static_cast<char>(text.at(i).unicode()));
      ++expDigits;
    }
    if (expDigits == 0) return std::nullopt;
  }
  // Whatever stopped the scan early is refused here: a point, a second comma, a blank between
  // digits.
  if (i != end) return std::nullopt;

  errno = 0;
  char* stop = nullptr;
  const double v = std::strtod(c.constData(), &stop);
  // strtod takes its decimal separator from the C locale. Where that is not a point it stops
  // early, and this check refuses the text instead of returning only its whole part.
  if (stop != c.constData() + c.size()) return std::nullopt;
  if (!std::isfinite(v)) return std::nullopt;  // overflow
  return v;
}

std::optional<int> strToInt(const QString& text) {
  qsizetype begin = 0, end = text.size();
  while (begin < end && isBlank(text.at(begin))) ++begin;
  while (end > begin && isBlank(text.at(end - 1))) --end;
  qsizetype i = begin;
  bool negative = false;
  if (i < end && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
    negative = text.at(i++) == QLatin1Char('-');
  if (i == end) return std::nullopt;
  long long v = 0;
  for (; i < end; ++i) {
    const QChar ch = text.at(i);
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return std::nullopt;
    v = v * 10 + (ch.unicode() - '0');
    // Checked after each digit, so v cannot overflow however long the text is. One more than the
    // largest int is let through because "-2147483648" is valid; without the minus the range check
    // below refuses it.
    if (v > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return std::nullopt;
  }
  if (negative) v = -v;
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(v);
}

QString notANumberText(const QString& text, int language) {
  return localText({"« %1 » n'est pas une valeur numérique correcte.", "'%1' is not a valid floating point value."},
                   language)
      .arg(text);
}

void reportNotANumber(const QString& text, int language) {
  inform(QStringLiteral("Talven2022"), notANumberText(text, language), Icon::Error);
}

// "1.5" and "1,5" both read as 1.5, but "1.234,5" becomes "1,234,5" and is refused for its second
// comma.
std::optional<double> strToFloatAnySeparator(const QString& text) {
  QString t = text;
  t.replace(QLatin1Char('.'), QLatin1Char(','));
  return strToFloat(t);
}

}  // namespace plat
