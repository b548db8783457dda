/*
 * Checks the rounding of numbers and their conversion to and from text with a decimal comma.
 * Rounding sends exact halves to the even neighbour, and text is written in the shortest form that
 * stands for the value. Parsing returns an empty optional for malformed or out-of-range text, so
 * callers have to test the result before using it. Two of the tests feed the written text back
 * through the parser to show that the directions agree.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The rule is to divide by 0.01, round to the nearest whole number with halves going to even, and
// multiply back. For 0.375 the quotient is 37.5, which becomes 38 and then 0.38, while 0.125 gives
// 12.5, then 12 and 0.12.
TEST(Numbers, RoundToTwoDecimalsMatchesTheDivideRoundMultiplyRule) {
  const struct {
    double in, out;
  } cases[] = {
      {1.285, 1.28},   // the quotient is a half (or just under): down to 128
      {0.125, 0.12},   // exact half: to the even neighbour
      {0.375, 0.38},   // exact half: to the even neighbour
      {2.5, 2.5},
      {12.345, 12.34}, // 1234.5: to the even neighbour
      {-0.125, -0.12},
      {-1.285, -1.28},
      {0.0, 0.0},
      {40.1, 40.1},
      {1e-9, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    const double expected = std::nearbyint(c.in / 0.01) * 0.01;  // the rule itself
    // Compared bit for bit, because another order of operations could differ in the last place.
    // The literal in the table is only compared approximately, as 12 * 0.01 need not be the same
    // double as 0.12.
    EXPECT_EQ(plat::roundTo(c.in, -2), expected);
    EXPECT_EQ(plat::round2(c.in), expected);
    EXPECT_DOUBLE_EQ(plat::roundTo(c.in, -2), c.out);
  }
}

// The second argument is a power of ten: 2 rounds to hundreds, so 1250 is 12.5 hundreds and goes
// to 1200, while 1350 is 13.5 and goes to 1400.
TEST(Numbers, RoundToOtherDigits) {
  EXPECT_EQ(plat::roundTo(2.5, 0), 2.0);
  EXPECT_EQ(plat::roundTo(3.5, 0), 4.0);
  EXPECT_EQ(plat::roundTo(1250.0, 2), 1200.0);
  EXPECT_EQ(plat::roundTo(1350.0, 2), 1400.0);
  EXPECT_DOUBLE_EQ(plat::roundTo(0.0625, -3), 0.062);
  EXPECT_DOUBLE_EQ(plat::roundTo(1.26, -1), 1.3);
}

// At most 15 significant digits are written, which hides the binary residue of 0.1 + 0.2. Negative
// zero loses its sign, and very large or very small values switch to an exponent.
TEST(Numbers, FloatToStrUsesCommaAndShortestForm) {
  const struct {
    double v;
    const char* text;
  } cases[] = {
      {12.35, "12,35"}, {40.1, "40,1"},   {7, "7"},           {-0.5, "-0,5"},
      {0, "0"},         {-0.0, "0"},      {0.1 + 0.2, "0,3"}, {1234567.5, "1234567,5"},
      {100000, "100000"}, {1.0 / 3, "0,333333333333333"},     {0.001, "0,001"},
      {1e20, "1E20"},   {1.5e-7, "1,5E-7"},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::floatToStr(c.v), QString::fromLatin1(c.text)) << c.v;
}

// A float widened to double shows digits it never had: 36.3f is about 36.2999992. The text must be
// the shortest that still gives the same float when parsed and narrowed again.
TEST(Numbers, SingleToStrIsTheShortestTextOfTheFloat) {
  const struct {
    float in;
    const char* out;
  } cases[] = {{36.3f, "36,3"},  {36.5f, "36,5"},      {39.0f, "39"},          {-2.5f, "-2,5"},  {0.0f, "0"},
               {-0.0f, "0"},     {1e5f, "100000"},     {0.001f, "0,001"},      {4.9f, "4,9"},
               {3.4e38f, "340000000000000000000000000000000000000"}};
  for (const auto& c : cases) {
    EXPECT_EQ(plat::singleToStr(c.in), QString::fromLatin1(c.out)) << c.in;
    EXPECT_EQ(static_cast<float>(*plat::strToFloat(plat::singleToStr(c.in))), c.in) << c.in;
  }
  EXPECT_EQ(plat::singleToStr(std::numeric_limits<float>::quiet_NaN()), "NAN");
}

TEST(Numbers, FloatToFixed) {
  EXPECT_EQ(plat::floatToFixed(12.5, 2), QStringLiteral("12,50"));
  EXPECT_EQ(plat::floatToFixed(7, 0), QStringLiteral("7"));
  EXPECT_EQ(plat::floatToFixed(1234567.891, 1), QStringLiteral("1234567,9"));
  // A value that rounds to zero must not keep its minus sign.
  EXPECT_EQ(plat::floatToFixed(-0.001, 2), QStringLiteral("0,00"));
  EXPECT_EQ(plat::floatToFixed(-1.5, 1), QStringLiteral("-1,5"));
}

// Blanks and tabs around the number are ignored, and digits may be missing on one side of the
// comma.
TEST(Numbers, StrToFloatAccepts) {
  const struct {
    const char* text;
    double v;
  } cases[] = {
      {"12", 12},       {"12,7", 12.7},  {" 12,7 ", 12.7}, {"-3,25", -3.25}, {"+4", 4},
      {",5", 0.5},      {"5,", 5},       {"1E3", 1000},    {"1,5e-2", 0.015}, {"2e+2", 200},
      {"\t8\t", 8},     {"0", 0},        {"007", 7},
  };
  for (const auto& c : cases) {
    const auto v = plat::strToFloat(QString::fromLatin1(c.text));
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_DOUBLE_EQ(*v, c.v) << c.text;
  }
}

// A decimal point, a blank inside the number, an unfinished exponent and a value too large for a
// double such as 1e400 are all refused.
TEST(Numbers, StrToFloatRefuses) {
  for (const char* text : {"", "   ", "12.7", "1,2,3", "abc", "12abc", "-", "+", ",", "1e",
                           "1e+", "e5", "1 2", "--1", "+-1", "1,5.", "1e400", "0x10", "12 ,5"}) {
    EXPECT_FALSE(plat::strToFloat(QString::fromLatin1(text)).has_value()) << '"' << text << '"';
  }
}

TEST(Numbers, StrToFloatAnySeparatorTakesPointOrComma) {
  EXPECT_DOUBLE_EQ(plat::strToFloatAnySeparator(QStringLiteral("12.7")).value(), 12.7);
  EXPECT_DOUBLE_EQ(plat::strToFloatAnySeparator(QStringLiteral("12,7")).value(), 12.7);
  // Either separator is accepted, but not both in one number.
  EXPECT_FALSE(plat::strToFloatAnySeparator(QStringLiteral("1.2,3")).has_value());
  EXPECT_FALSE(plat::strToFloatAnySeparator(QStringLiteral("x")).has_value());
}

TEST(Numbers, FloatTextRoundTrips) {
  for (double v : {12.35, 40.1, -0.5, 1234.5678, 1e-5, 3e15}) {
    const auto back = plat::strToFloat(plat::floatToStr(v));
    ASSERT_TRUE(back.has_value()) << v;
    EXPECT_DOUBLE_EQ(*back, v);
  }
}

// The limits of int are accepted, and 2147483648, one past the top, is refused instead of wrapping
// round.
TEST(Numbers, StrToInt) {
  const struct {
    const char* text;
    std::optional<int> v;
  } cases[] = {
      {"42", 42},          {" -7 ", -7},        {"+3", 3},           {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int>::min()},
      {"2147483648", std::nullopt},   {"99999999999999", std::nullopt},
      {"", std::nullopt},  {"1,5", std::nullopt}, {"12a", std::nullopt}, {"-", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::strToInt(QString::fromLatin1(c.text)), c.v) << c.text;
}

}  // namespace
