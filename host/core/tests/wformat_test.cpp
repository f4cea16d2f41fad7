/*
 * Checks the printf-style formatter against the Windows conventions, such as a 32-bit long and %s
 * for wide text in a wide format, and against the host's snprintf for floating-point numbers.
 * formatWide and formatNarrow return a string, formatWideTo fills a bounded buffer, and format
 * also takes string objects. One test changes LC_NUMERIC for the whole process and sets it back to
 * C, because snprintf follows it and the comparison with snprintf needs a decimal point.
 */
#include "core/wformat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

using vlt::host::format;
using vlt::host::formatNarrow;
using vlt::host::formatWide;
using vlt::host::formatWideTo;

TEST(WFormat, StringsAndCharsFollowThePlatformConventions) {
  EXPECT_EQ(formatWide(L"[%s]", L"wide \u00e4"), L"[wide \u00e4]");
  EXPECT_EQ(formatWide(L"[%S]", "narrow \xe4\x80"), L"[narrow \u00e4\u20ac]");
  // A prefix decides the width of the argument and overrides the case of the letter: %hS is narrow
  // and %lS is wide.
  EXPECT_EQ(formatWide(L"[%ls|%ws|%hs|%hS|%lS]", L"a", L"b", "c", "d", L"e"), L"[a|b|c|d|e]");
  EXPECT_EQ(formatWide(L"%c%C%lc%hc", L'\u00df', 'x', L'\u20ac', '\x80'), L"\u00dfx\u20ac\u20ac");
  EXPECT_EQ(formatWide(L"%s %S", static_cast<const wchar_t*>(nullptr),
                       static_cast<const char*>(nullptr)),
            L"(null) (null)");
  // A star takes its number from the arguments before the text: %*.*s with 5, 1 and yz cuts the
  // text to y, then pads it to five places.
  EXPECT_EQ(formatWide(L"[%-6s][%6s][%.2s][%-*s][%*.*s]", L"ab", L"ab", L"abcdef", 4, L"x", 5, 1,
                       L"yz"),
            L"[ab    ][    ab][ab][x   ][    y]");
  EXPECT_EQ(formatWide(L"%s wurde durch %s ersetzt", L"A", L"B"), L"A wurde durch B ersetzt");
}

TEST(WFormat, NarrowFormatSwapsTheMeaningOfUpperCase) {
  // Wide arguments are encoded in the code page here, so the euro sign becomes the byte 0x80.
  EXPECT_EQ(formatNarrow("[%s|%S|%c|%C]", "a\xe4", L"\u20ac", 'b', L'\u00fc'), "[a\xe4|\x80|b|\xfc]");
}

TEST(WFormat, IntegerSizes) {
  // Takes 33 bits in the host's 64-bit long; %ld prints the low 32 of them, which leaves 5.
  const long big = static_cast<long>((1LL << 32) + 5);
  const long long huge = 1LL << 40;
  // The h prefixes cut the argument to its size before printing: 65535 as a signed short is -1,
  // 65537 as an unsigned short is 1, and 255 as a signed char is -1. The # flag adds no prefix to
  // a zero.
  struct Case {
    std::wstring got;
    const wchar_t* want;
  } cases[] = {
      {formatWide(L"%d %i %u", -7, 42, 4294967295u), L"-7 42 4294967295"},
      {formatWide(L"%ld", big), L"5"},  // the platform's long is 32-bit
      {formatWide(L"%ld %lu", -1L, static_cast<unsigned long>(0x1FFFFFFFFUL)), L"-1 4294967295"},
      {formatWide(L"%I64d %lld %I64u", huge, -huge, 18446744073709551615ULL),
       L"1099511627776 -1099511627776 18446744073709551615"},
      {formatWide(L"%I64x %I64X %llx", huge, 0xABCDEF0123LL, 255LL), L"10000000000 ABCDEF0123 ff"},
      {formatWide(L"%I32d %I32u", -3, 3u), L"-3 3"},
      {formatWide(L"%Iu %zu", static_cast<std::size_t>(1) << 33, static_cast<std::size_t>(9)),
       L"8589934592 9"},
      {formatWide(L"%hd %hu %hhd", 65535, 65537, 255), L"-1 1 -1"},
      {formatWide(L"%x %X %o %#x %#o %#X", 255, 255, 8, 255, 8, 0), L"ff FF 10 0xff 010 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(WFormat, FlagsWidthAndPrecisionOfIntegers) {
  // Precision is the least number of digits, and the width pads around sign and digits: -7 with
  // %8.3d becomes -007 behind four spaces. A zero with precision 0 prints no digit at all.
  EXPECT_EQ(formatWide(L"[%5d][%-5d][%05d][%+d][% d][%.3d][%8.3d][%.0d]", 42, 42, -42, 5, 5, 7, -7, 0),
            L"[   42][42   ][-0042][+5][ 5][007][    -007][]");
  // A width does not cut, so 12345 stays whole in three places.
  EXPECT_EQ(formatWide(L"[%3d][%*d][%-*d]", 12345, 4, 1, -4, 1), L"[12345][   1][1   ]");
  EXPECT_EQ(formatWide(L"%.1d/%s", 3, L"x"), L"3/x");
  // A digit behind the conversion letter is plain text: B%d5 with 2 gives B25.
  EXPECT_EQ(formatWide(L"%d mm|B%d5|%d*", 10, 2, 3), L"10 mm|B25|3*");
}

TEST(WFormat, FloatingPoint) {
  // Exact halves go to the even digit, so 2.5 gives 2 and 3.5 gives 4. 2.345 is no exact half: its
  // double lies just above and rounds up to 2.35. %g changes to an exponent below 0.0001, as 1e-5
  // shows.
  struct Case {
    std::wstring got;
    const wchar_t* want;
  } cases[] = {
      {formatWide(L"%f", 1.5), L"1.500000"},
      {formatWide(L"%.2f|%.0f|%.f|%#.0f", 2.345, 2.5, 3.5, 2.0), L"2.35|2|4|2."},
      {formatWide(L"%g|%g|%g|%.8g", 0.0001, 1e-5, 100000.0, 1.0 / 3.0),
       L"0.0001|1e-05|100000|0.33333333"},
      {formatWide(L"%e|%E|%G", 12345.678, 0.5, 1e20), L"1.234568e+04|5.000000E-01|1E+20"},
      {formatWide(L"[%8.2f][%-8.2f][%08.2f][%+.1f]", 3.14159, 3.14159, -3.14159, 2.0),
       L"[    3.14][3.14    ][-0003.14][+2.0]"},
      {formatWide(L"%.*f", 3, 1.0), L"1.000"},
      {formatWide(L"%4.2f", 1.0f), L"1.00"},
      {formatWide(L"%Lf", 1.25L), L"1.250000"},
      {formatWide(L"X: %f Y: %f Z: %f", 1.0, -2.0, 0.5), L"X: 1.000000 Y: -2.000000 Z: 0.500000"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
  // A format built by another format.
  const std::wstring built = formatWide(L"%%%u.%uf", 6u, 2u);
  EXPECT_EQ(built, L"%6.2f");
  EXPECT_EQ(formatWide(built.c_str(), 3.14159), L"  3.14");
}

// Doubles of every size, halves that round either way, negative zero,
// subnormals and the largest, in every form with and without width,
// precision, signs and zero padding: what printf itself writes, to the
// character.
TEST(WFormat, FloatsWriteWhatPrintfWrites) {
  // Some of these are not what they seem: 2.675 and 1.005 are stored just below the decimal
  // written here and round down at two places, while 99.5 without decimals carries into a third
  // digit.
  std::vector<double> values = {0.0,     -0.0,   0.5,     1.5,     2.5,      0.125,   0.375,  1e-310,
                                -4.9e-324, 1e-5, 123456.789, 1e15, 1e16,   1e22,    1e300,  -1.7976931348623157e308,
                                0.1,     0.3,    2.675,   1.005,   9.9995,   99.5,    -0.05,  12345.678};
  // The seed is fixed, so a failing value turns up again when the same program runs again.
  std::mt19937_64 random(7);
  for (int i = 0; i < 200; ++i) {
    double v = 0.0;
    const std::uint64_t bits = random();
    std::memcpy(&v, &bits, sizeof v);
    // Random bits can also form an infinity or a NaN; the comparison covers finite numbers only.
    if (std::isfinite(v)) values.push_back(v);
    // Random bits mostly give huge or tiny numbers. This adds moderate ones: a whole number
    // between -1000000 and 1000000, scaled by a power of two from -20 to 19, which also yields
    // exact halves.
    values.push_back(std::ldexp(static_cast<double>(random() % 2000001) - 1e6, static_cast<int>(random() % 40) - 20));
  }
  const char* formats[] = {"%f",     "%.0f",   "%.3f",     "%.17f",  "%e",     "%.2E",    "%g",    "%.12G",
                           "%.0g",   "%10.3f", "%-12.4e|", "%3.1g",  "%.40f",  "%.120f",  "%F",    "%.30e",
                           "%07.3f", "%+.2f",  "% .1e",    "%+010g", "% 08.2f", "%-+09.1f|", "%012E", "%+ 6.0f"};
  for (const char* format : formats) {
    std::wstring wide(format, format + std::strlen(format));
    for (const double v : values) {
      // The longest output is the largest negative double with %.120f: sign, 309 digits, point and
      // 120 decimals make 431 characters, which fit with the terminator. A longer precision in the
      // list would need a larger buffer.
      char want[512];
      std::snprintf(want, sizeof want, format, v);
      const std::string printed(want);
      ASSERT_EQ(formatWide(wide.c_str(), v), std::wstring(printed.begin(), printed.end()))
          << format << " of " << std::hexfloat << v;
    }
  }
}

namespace {
// Makes a decimal-comma locale current for LC_NUMERIC; false when the system
// can neither find nor build one.
bool useGermanNumericLocale() {
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr) return true;
  const auto dir = std::filesystem::temp_directory_path() / "vlt-wformat-locales";
  std::filesystem::create_directories(dir);
  const std::string cmd = "localedef -i de_DE -f UTF-8 " + (dir / "de_DE.UTF-8").string() +
                          " >/dev/null 2>&1";
  // A locale built by an earlier run is used again; localedef runs only when its folder is absent.
  // LOCPATH has to be set before the second setlocale, which finds the new locale through it.
  if (!std::filesystem::exists(dir / "de_DE.UTF-8") && std::system(cmd.c_str()) != 0) return false;
  ::setenv("LOCPATH", dir.c_str(), 1);
  return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
}
}  // namespace

TEST(WFormat, FloatsUseTheCLocaleWhateverTheProcessLocale) {
  if (!useGermanNumericLocale()) GTEST_SKIP() << "no decimal-comma locale available";
  char probe[32];
  // If snprintf still wrote a point here, the checks below would prove nothing about the
  // formatter.
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  EXPECT_STREQ(probe, "1,5");  // the process locale is in force
  EXPECT_EQ(formatWide(L"%.2f %g %e", 7.5, 0.25, 1.0), L"7.50 0.25 1.000000e+00");
  EXPECT_EQ(formatNarrow("%.1f", 2.5), "2.5");
  std::setlocale(LC_NUMERIC, "C");
}

TEST(WFormat, PointersPercentAndBadFormats) {
  // A pointer is written as 16 upper-case digits without a prefix; the 0x comes from the format.
  EXPECT_EQ(formatWide(L"0x%p", reinterpret_cast<void*>(0xABC)), L"0x0000000000000ABC");
  EXPECT_EQ(formatWide(L"100%% %5%|"), L"100% %|");
  // Unknown conversions print as they stand and take no argument.
  EXPECT_EQ(formatWide(L"%k %y %d", 5), L"%k %y 5");
  EXPECT_EQ(formatWide(L"end %"), L"end %");
  EXPECT_EQ(formatWide(L"end %-08."), L"end %-08.");
  int count = 0;
  // %n prints nothing and leaves its argument alone; the C library would store 1 in count.
  EXPECT_EQ(formatWide(L"a%nb", &count), L"ab");
  EXPECT_EQ(count, 0);
  EXPECT_EQ(formatWide(nullptr), L"");
}

TEST(WFormat, LengthConversionPrintsADoubleAsFixed) {
  // The 0 after q belongs to the conversion and is not printed. The precision gives the decimals,
  // six if there is none, and the width pads: -2.000 gets three spaces to reach nine. The closing
  // %d shows that each q0 took exactly one argument.
  EXPECT_EQ(formatWide(L"X=%9.16q0 Y=%9.3q0|%d", 1.5, -2.0, 7), L"X=1.5000000000000000 Y=   -2.000|7");
  EXPECT_EQ(formatWide(L"%q0", 0.25), L"0.250000");
  // Other conversions after q keep reading q as a length.
  EXPECT_EQ(formatWide(L"%qd", 5LL), L"5");
}

TEST(WFormat, HugeWidthsAreCapped) {
  const std::wstring s = formatWide(L"%999999999999d|%.999999999f", 1, 1.0);
  // The limit holds for width and precision alike, so the length of the result is bounded by the
  // constant and not by the numbers in the format.
  EXPECT_LE(s.size(), static_cast<std::size_t>(3 * vlt::host::kMaxFormatWidth));
  EXPECT_EQ(s.substr(s.find(L'|') - 1, 2), L"1|");
  // This is INT_MIN, written so that the literal does not overflow. A negative star width means
  // left alignment, but this one has no positive int counterpart; it still ends at the cap, with
  // the 7 in front.
  const std::wstring star = formatWide(L"%*d", -2147483647 - 1, 7);
  EXPECT_EQ(star.size(), static_cast<std::size_t>(vlt::host::kMaxFormatWidth));
  EXPECT_EQ(star.front(), L'7');
}

// The size counts the terminator: six places hold 12345 exactly. Longer text returns -1 but keeps
// its first five characters, and a size of 1 leaves room for the terminator only.
TEST(WFormat, BoundedBufferIsCutAndTerminated) {
  wchar_t buf[6];
  EXPECT_EQ(formatWideTo(buf, 6, L"%d", 12345), 5);
  EXPECT_STREQ(buf, L"12345");
  EXPECT_EQ(formatWideTo(buf, 6, L"%s", L"abcdefgh"), -1);
  EXPECT_STREQ(buf, L"abcde");
  EXPECT_EQ(formatWideTo(buf, 1, L"x"), -1);
  EXPECT_STREQ(buf, L"");
}

// A C variable argument list has no portable way to take a std::wstring, so format passes on the
// characters: w fits %s and the narrow n fits %S.
TEST(WFormat, TypedFrontEndPassesStringObjectsAsCharacters) {
  const std::wstring w = L"wide";
  const std::string n = "narrow";
  EXPECT_EQ(format(L"%s/%S/%d/%.1f", w, n, 3, 2.5f), L"wide/narrow/3/2.5");
}
