#include <clocale>
#include <string>

#include "measures/measure_values.h"
#include "measures_fixture.h"

using namespace talven;

namespace {

// Runs `check` under a locale whose decimal separator is a comma, when the
// machine has one, and under "C" otherwise.
template <class F>
void underCommaLocale(F check) {
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  bool comma = false;
  for (const char* name : {"fr_FR.UTF-8", "de_DE.UTF-8", "fr_FR", "de_DE"})
    if (std::setlocale(LC_NUMERIC, name)) { comma = true; break; }
  check();
  std::setlocale(LC_NUMERIC, previous.c_str());
  if (!comma) GTEST_LOG_(INFO) << "no comma locale installed; checked under C only";
}

}  // namespace

TEST(MeasureValueTexts, ReadTakesTheLongestLeadingNumberWhateverTheLocale) {
  const struct { const char* text; double value; } cases[] = {
      {"36,5", 36.5}, {"36.5", 36.5}, {"12a", 12}, {"2+1", 2}, {"abc", 0}, {"", 0},
      {"-4,25", -4.25}, {"+3", 3}, {"  7", 7}, {",5", 0.5}, {"5,", 5}, {"1,5e2", 150},
      {"1e", 1}, {"1e+", 1}, {"2E-1x", 0.2}, {"1,2,3", 1.2}, {"-", 0}, {"1e999", 0}, {"inf", 0},
  };
  underCommaLocale([&] {
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ReadValueText(QString::fromUtf8(c.text)), c.value) << c.text;
  });
}

TEST(MeasureValueTexts, WriteRoundsToTheHundredthWithADecimalComma) {
  const struct { double value; const char* text; } cases[] = {
      {37.5, "37,5"}, {40, "40"}, {0.125, "0,12"}, {0.375, "0,38"}, {12.345678, "12,35"},
      {-2.5, "-2,5"}, {0.001, "0"}, {-0.001, "0"}, {123456.789, "123456,79"},
  };
  underCommaLocale([&] {
    for (const auto& c : cases) EXPECT_EQ(WriteValueText(c.value), QString::fromUtf8(c.text)) << c.value;
  });
}

TEST(MeasureCalculator, OperatorOrderFirstOperandAndDivisionByZero) {
  const struct { const char* picked; const char* expression; const char* result; } cases[] = {
      {"42,5", "42,5+3", "45,5"},
      {"42,5", "42,5/0", "42,5"},     // division by 0 divides by 1
      {"42,5", "42,5*2", "85"},
      {"42,5", "42,5-2,5", "40"},
      {"40", "40-2+1", "42"},         // "+" is searched first; the operand is "2+1"
      {"40", "39+1", "41"},           // the first operand is always the picked value
      {"40", "40/", "40"},            // a missing operand divides by 1
      {"40", "40*x", "0"},            // a text without a number reads as 0
      {"40", "40+1,5", "41,5"},
      {"10", "10/3", "3,33333333333333"},
      {"1", "1+                  29", "1"},  // cut to 20 characters: the "29" is not read
  };
  for (const auto& c : cases) {
    const auto r = CalculateMeasureExpression(QString::fromUtf8(c.picked), QString::fromUtf8(c.expression));
    ASSERT_TRUE(r) << c.expression;
    EXPECT_EQ(*r, QString::fromUtf8(c.result)) << c.expression;
  }
  EXPECT_FALSE(CalculateMeasureExpression("42,5", "42,5"));
  EXPECT_FALSE(CalculateMeasureExpression("42,5", ""));
}
