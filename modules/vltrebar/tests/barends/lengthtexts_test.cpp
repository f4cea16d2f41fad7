// Length texts: the unit's number and name, decimals by unit and step, the
// pre/suffix and radius forms, and rounding up and down by the parameters.
#include "barmarkfixture.h"

#include "vltbase/printednumber.h"
#include "vltrebar/shapes.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace vlt::rebar::testing {
namespace {

class LengthTexts : public BarMarkTest {};

TEST_F(LengthTexts, TheTextOfALengthByUnitAndStep) {
  struct Case {
    double length;
    VLT_CNBEnums::Units unit;
    std::optional<double> step;
    const wchar_t* text;
  };
  const Case cases[] = {
      {0.85, VLT_CNBEnums::kM, {}, L"85"},
      {1.5, VLT_CNBEnums::kM, {}, L"1.50"},
      {12.3456, VLT_CNBEnums::kM, 0.005, L"12.346"},
      {12.5, VLT_CNBEnums::kM, 0.005, L"12.50"},
      {0.85, VLT_CNBEnums::kMeter, {}, L"850"},
      {1.5, VLT_CNBEnums::kMeter, {}, L"1.500"},
      {2.25, VLT_CNBEnums::kMeter, 0.00025, L"2.250"},
      {0.35, VLT_CNBEnums::kMM, {}, L"350"},
      {0.35, VLT_CNBEnums::kCM, {}, L"35"},
      {0.35, VLT_CNBEnums::kInch, {}, L"13.78"},
  };
  params().setDimPreSuffix(L"");
  for (const Case& c : cases) {
    const double* step = c.step ? &*c.step : nullptr;
    EXPECT_EQ(vltLenAsString(c.length, c.unit, 0, 0, step), CString(c.text)) << c.length << " " << c.unit;
  }
  EXPECT_EQ(vltLenAsString(1.5, VLT_CNBEnums::kM, 1, 0, nullptr), CString(L"R=1.50"));
  params().setDimPreSuffix(L"-");
  EXPECT_EQ(vltLenAsString(1.5, VLT_CNBEnums::kM, 0, 0, nullptr), CString(L"-1.50-"));
  EXPECT_EQ(vltLenAsString(1.5, VLT_CNBEnums::kM, 0, 1, nullptr), CString(L"1.50")) << "in the unit: no pre/suffix";
}

// The numbers are printf's: a sweep of lengths (halfway cases, the
// rounding edges of each unit, large, negative and not finite ones) against
// the C library's text of the format each unit takes.
TEST_F(LengthTexts, TheNumberOfALengthIsPrintfs) {
  const auto printed = [](const wchar_t* format, double x) {
    wchar_t buffer[512];
    std::swprintf(buffer, 512, format, x);
    return std::wstring(buffer);
  };
  std::vector<double> lengths = {0.125,  0.375,   1.005,   1.125,  2.675,  0.0,     -0.0,    -1.5,
                                 1e-7,   0.99999, 9.99999, 1e5,    1.25e7, 3.3e21,  -2.5e-5, 0.015,
                                 1.0015, 1.0025,  12.3445, 1e124,  -1e200, 0.00049, 123456789.125};
  for (int k = 1; k <= 400; ++k) lengths.push_back(k * 0.0125);
  lengths.push_back(std::numeric_limits<double>::infinity());
  lengths.push_back(-std::numeric_limits<double>::infinity());
  params().setDimPreSuffix(L"");
  for (double length : lengths) {
    // In the unit: metres with two or three decimals, inches with two.
    EXPECT_EQ(vltLenAsString(length, VLT_CNBEnums::kInch, 0, 1, nullptr), CString(printed(L"%.2f", length).c_str()))
        << length;
    const std::wstring metres = printed(L"%.2f", length);
    const std::wstring millimetres = printed(L"%.3f", length);
    if (length < 1.0) {
      EXPECT_EQ(vltLenAsString(length, VLT_CNBEnums::kM, 0, 1, nullptr), CString(metres.c_str())) << length;
      EXPECT_EQ(vltLenAsString(length, VLT_CNBEnums::kMeter, 0, 1, nullptr), CString(millimetres.c_str())) << length;
      // Shorter than a metre in cm or mm, as %g writes them.
      EXPECT_EQ(vltLenAsString(length, VLT_CNBEnums::kM, 0, 0, nullptr), CString(printed(L"%g", length * 100.0).c_str()))
          << length;
    }
    EXPECT_EQ(vltLenAsString(length, VLT_CNBEnums::kMM, 0, 0, nullptr), CString(printed(L"%g", length * 1000.0).c_str()))
        << length;
    EXPECT_EQ(vltLenAsString(length, VLT_CNBEnums::kCM, 0, 1, nullptr), CString(printed(L"%g", length).c_str()))
        << length;
  }
  // A finer step takes the decimals of its own text, the zeros past the
  // unit's decimals then dropped.
  const double step = 0.0005;
  EXPECT_EQ(vltLenAsString(1.0015, VLT_CNBEnums::kM, 0, 0, &step), CString(L"1.0015"));
  EXPECT_EQ(vltLenAsString(1.5, VLT_CNBEnums::kM, 0, 0, &step), CString(L"1.50"));
  EXPECT_EQ(vltLenAsString(-1e300, VLT_CNBEnums::kM, 0, 1, nullptr), CString(printed(L"%.2f", -1e300).c_str()))
      << "a number of more than 127 characters is written whole";
}

TEST_F(LengthTexts, TheUnitOfALengthAndRoundingByTheParameters) {
  double length = 2.0;
  CString unit = L"?";
  vltGetLengthInUnit(VLT_CNBEnums::kMeter, length, unit);
  EXPECT_EQ(length, 2.0);
  EXPECT_EQ(unit, CString(L"m"));
  vltGetLengthInUnit(static_cast<VLT_CNBEnums::Units>(7), length, unit);
  EXPECT_EQ(length, 2.0);
  EXPECT_EQ(unit, CString(L"m")) << "an unknown unit changes nothing";
  vltGetLengthInUnit(VLT_CNBEnums::kCM, length, unit);
  EXPECT_EQ(length, 200.0);

  params().setHookLenRoundUp(0);
  params().setPartLenRoundDown(0);
  double x = 1.0;
  specialRound(x, true, 0.01);
  EXPECT_EQ(x, 1.0) << "the flags are clear";
  params().setHookLenRoundUp(1);
  specialRound(x, true, 0.01);
  EXPECT_DOUBLE_EQ(x, 1.0 + 0.00488079071044921875);
  params().setPartLenRoundDown(1);
  x = 1.0;
  specialRound(x, false, 0.01);
  EXPECT_DOUBLE_EQ(x, 1.0 - 0.00488079071044921875);
}

// The number of a length text is printed as the printf engine prints it,
// to the character: halves and other exact ties of every size, negative
// zero, values at and past the size printed without the engine, what is no
// number, and reals of every exponent drawn at random.
TEST_F(LengthTexts, ANumberIsPrintedAsThePrintfEnginePrintsIt) {
  const NumberForm forms[] = {NumberForm::g(),      NumberForm::fixed(0), NumberForm::fixed(1),
                              NumberForm::fixed(2), NumberForm::fixed(3), NumberForm::fixed(7),
                              NumberForm::fixed(12)};
  const double inf = std::numeric_limits<double>::infinity();
  const double chosen[] = {0.0,     -0.0,    0.5,          1.5,        2.5,          0.125,
                           0.375,   1.005,   12.3456,      2.675,      0.0005,       1e-5,
                           9.99995, 999999.5, 1234567.0,   99999.95,   1e15 - 0.5,   1e15,
                           -1e15,   1e16,     1e300,        -2.5e-300,  5e-324,       inf,
                           -inf,    std::numeric_limits<double>::quiet_NaN(),       -std::numeric_limits<double>::quiet_NaN()};
  std::mt19937_64 bits(116);
  std::vector<double> values(std::begin(chosen), std::end(chosen));
  for (int i = 0; i < 5000; ++i) {
    // Lengths as drawn (within a few kilometres, in three decimals and in
    // any bits), and reals of any exponent.
    values.push_back(static_cast<double>(bits() % 10000000) / 1000.0);
    values.push_back(std::ldexp(static_cast<double>(bits() >> 11), -static_cast<int>(bits() % 70)));
    values.push_back(std::bit_cast<double>(bits()));
  }
  int differing = 0;
  for (const double value : values) {
    for (const NumberForm form : forms) {
      const std::wstring expected = printedBySwprintf(form, value);
      if (printedNumber(form, value) != expected && ++differing <= 10)
        ADD_FAILURE() << "value " << value << " (" << std::bit_cast<std::uint64_t>(value) << "), "
                      << (form.general ? "g" : "f") << form.decimals;
    }
  }
  EXPECT_EQ(differing, 0);
  // Past the room of 128 characters the text is still the whole number.
  const std::wstring large = printedNumber(NumberForm::fixed(2), 1e300);
  EXPECT_EQ(large.size(), 304u);
  EXPECT_EQ(large.substr(0, 5), L"10000");
  EXPECT_EQ(large.substr(large.size() - 3), L".00");
  EXPECT_EQ(vltLenAsString(1e300, VLT_CNBEnums::kMeter, 0, 1, nullptr).GetLength(), 305) << "three decimals";
}

}  // namespace
}  // namespace vlt::rebar::testing
