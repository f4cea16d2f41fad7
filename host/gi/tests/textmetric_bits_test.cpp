// The font metric's boxes and shown texts, to the bit, against a plain
// reading of the metric: one pass over the characters shown, measuring ink
// and pen together whatever is asked for.
#include "gi/gi.h"
#include "gi/shownbox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <cwctype>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The characters shown, the control sequences worked out one by one.
std::wstring shownPlainly(const ACHAR* text, int length, bool raw) {
  std::wstring out;
  if (text == nullptr) return out;
  std::wstring_view in(text);
  // The sign is tested before the cast, since a negative length turned into size_t would be huge.
  // Negative means the whole text.
  if (length >= 0 && static_cast<size_t>(length) < in.size()) in = in.substr(0, length);
  for (size_t i = 0; i < in.size();) {
    // A third character must follow the two percent signs, so a "%%" at the end, or one cut short
    // by the length, is shown as it stands.
    if (!raw && in[i] == L'%' && i + 2 < in.size() && in[i + 1] == L'%') {
      const wchar_t code = static_cast<wchar_t>(std::towlower(in[i + 2]));
      const wchar_t* const codes = L"dpc%";
      // Runs parallel to codes: the offset of the letter found is the offset of the character
      // shown, so both strings must keep the same order.
      const wchar_t* const shown = L"\u00B0\u00B1\u00D8%";
      // The search also matches the terminating null of codes, so a null character in the text has
      // to be ruled out separately.
      if (const wchar_t* at = std::wcschr(codes, code); at != nullptr && code != L'\0') {
        out += shown[at - codes];
        i += 3;
        continue;
      }
      if (code == L'u' || code == L'o') {
        i += 3;
        continue;
      }
      if (std::iswdigit(in[i + 2])) {
        size_t j = i + 2;
        // Takes three digits at most: "%%176" becomes character 176, while "%%9999" becomes
        // character 999 followed by a plain 9.
        unsigned value = 0;
        while (j < in.size() && j < i + 5 && std::iswdigit(in[j])) value = value * 10 + (in[j++] - L'0');
        out += static_cast<wchar_t>(value);
        i = j;
        continue;
      }
    }
    // An unknown code also ends up here. Just its first percent sign is put out and the scan moves
    // on by one, so "%%x" shows all three characters.
    out += in[i++];
  }
  return out;
}

// Has to agree with the metric's own idea of a blank, because glyphAdvance tells how wide a
// character is but not whether it leaves ink.
bool blank(wchar_t c) { return c == L' ' || c == L'\t' || c == 0x00A0; }

void boxPlainly(const ACHAR* text, int length, bool raw, bool penups, double height, double widthFactor,
                double tracking, AcGePoint2d& min, AcGePoint2d& max) {
  min.set(0.0, 0.0);
  max.set(0.0, 0.0);
  if (text == nullptr) return;
  const std::wstring shown = shownPlainly(text, length, raw);
  // Multiplied in the same order as in the metric. Floating-point products depend on their
  // grouping, and the results are compared bit by bit.
  const double unit = height * widthFactor * tracking;
  double pen = 0.0;
  double inkStart = -1.0;
  double inkEnd = 0.0;
  for (wchar_t c : shown) {
    const double advance = vlt::gi::glyphAdvance(c) * unit;
    if (!blank(c)) {
      if (inkStart < 0.0) inkStart = pen;
      // The gap does not scale with tracking: an A of height 1 at tracking 1.5 ends its ink at 1.2
      // - 0.2 = 1.0.
      inkEnd = pen + advance - vlt::gi::kGlyphGap * height * widthFactor;
    }
    pen += advance;
  }
  if (shown.empty()) return;
  if (penups) {
    max.set(pen, height);
    return;
  }
  if (inkStart < 0.0) return;
  min.set(inkStart, 0.0);
  // Keeps the end from falling before the start. At tracking 0.4 a lone narrow character advances
  // 0.16, less than the gap of 0.2, so its box gets zero width.
  max.set(inkEnd > inkStart ? inkEnd : inkStart, height);
}

// Comparing bytes tells 0.0 from -0.0 and lets a NaN match the same NaN, neither of which == would
// do.
bool sameBits(const AcGePoint2d& a, const AcGePoint2d& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void expectSame(const std::wstring& text, int length, bool raw, double height, double widthFactor,
                double tracking) {
  // A lambda, so the label is put together only when a check fails, as gtest evaluates streamed
  // messages only then.
  const auto label = [&] {
    return testing::PrintToString(text) + " length " + std::to_string(length) + (raw ? " raw" : "") +
           " height " + std::to_string(height) + " width " + std::to_string(widthFactor);
  };
  // Filled beforehand, so that a function which appends instead of replacing is caught.
  std::wstring shown = L"left over from before";
  vlt::gi::displayTextInto(shown, text.c_str(), length, raw);
  EXPECT_EQ(shown, shownPlainly(text.c_str(), length, raw)) << label();
  for (const bool penups : {true, false}) {
    AcGePoint2d min, max, plainMin, plainMax;
    vlt::gi::textBox(text.c_str(), length, raw, penups, height, widthFactor, tracking, min, max);
    boxPlainly(text.c_str(), length, raw, penups, height, widthFactor, tracking, plainMin, plainMax);
    EXPECT_TRUE(sameBits(min, plainMin) && sameBits(max, plainMax)) << label() << (penups ? " pen-ups" : "");
  }
}

// 3 000 random texts of the metric's kinds of characters (with `digits`
// among them), lengths and sizes, raw and not in turn, handed to `check`.
template <class Check>
void forRandomTexts(unsigned seed, const std::wstring& digits, Check check) {
  // A fixed seed repeats the same sequence of texts on each run, so a failure can be reproduced
  // with the same standard library.
  std::mt19937 random(seed);
  // The percent sign is listed five times to make control sequences frequent enough to be met by
  // chance.
  const std::wstring alphabet = L"AaMmWwiIl1!.,:; \t%%%%%dpcuoDPCUO" + digits + L"\u00A0\u00B0\u4E2D\u0416";
  std::uniform_int_distribution<size_t> letter(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> size(0, 24);
  // Texts have 0 to 24 characters, so -1 to 26 covers the whole text, cuts in the middle of a
  // control sequence and lengths past the end.
  std::uniform_int_distribution<int> length(-1, 26);
  std::uniform_real_distribution<double> scale(-4.0, 40.0);
  for (int i = 0; i < 3000; ++i) {
    std::wstring t;
    for (int k = size(random); k > 0; --k) t += alphabet[letter(random)];
    const int cut = length(random);
    const double height = scale(random);
    const double widthFactor = scale(random) / 10.0;
    // Tracking stays between 0.4 and 1.5, while height and width factor also go below zero and so
    // produce mirrored texts.
    const double tracking = 0.5 + scale(random) / 40.0;
    check(t, cut, (i & 1) != 0, height, widthFactor, tracking);
  }
}

TEST(TextMetricBits, ChosenTextsMeasureAsThePlainReading) {
  const std::vector<std::wstring> texts = {
      L"",        L" ",          L"\t\u00A0 ", L"A",         L"Mil",      L"  12.5 m ", L"%%d", L"90%%D",
      L"%%p0.5",  L"%%c12",      L"100%%%",    L"%%uA%%u",   L"%%o%%O",   L"%%176",     L"%%",  L"%",
      L"%%1",     L"50 %",       L"a%%",       L"\u4E2D\u6587", L"MWmw@%", L"iljI1!|.,", L"%%0x", L"%%9999"};
  for (const std::wstring& t : texts) {
    for (const bool raw : {false, true}) {
      // The short lengths split control sequences: "90%%D" cut to 3 is "90%", which has to be
      // shown unchanged.
      for (const int length : {-1, 0, 1, 3}) {
        expectSame(t, length, raw, 2.5, 0.8, 1.0);
        expectSame(t, length, raw, 0.1, 1.0, 1.15);
        expectSame(t, length, raw, -3.0, -0.7, 0.9);  // mirrored
      }
    }
  }
}

TEST(TextMetricBits, RandomTextsMeasureAsThePlainReading) {
  forRandomTexts(131, L"0123456789", [](const std::wstring& t, int length, bool raw, double height,
                                       double widthFactor, double tracking) {
    expectSame(t, length, raw, height, widthFactor, tracking);
  });
}

// The text shown and its pen-up box made in one call, against the two calls
// the display made: the text shown, then its box measured as a raw text (or
// the text as given, where a code in it stands for a null character).
void expectOneCallAsTwo(const ACHAR* text, int length, bool raw, double height, double widthFactor,
                        double tracking) {
  // The text may be null here, and a std::wstring must not be built from a null pointer.
  const auto label = [&] {
    return (text ? testing::PrintToString(std::wstring(text)) : std::string("null")) + " length " +
           std::to_string(length) + (raw ? " raw" : "") + " height " + std::to_string(height);
  };
  std::wstring shown = L"left over from before";
  vlt::gi::displayTextInto(shown, text, length, raw);
  AcGePoint2d min, max;
  // A null character would end c_str() early: "a%%000b" shows a, null, b, of which only the a
  // would be measured. Such texts are measured from their original form instead.
  if (shown.find(L'\0') == std::wstring::npos)
    vlt::gi::textBox(shown.c_str(), -1, true, true, height, widthFactor, tracking, min, max);
  else
    vlt::gi::textBox(text, length, raw, true, height, widthFactor, tracking, min, max);
  std::wstring together = L"something else left over";
  // Starts from corners that are not zero, so a call that leaves them unset for an empty or null
  // text is caught.
  AcGePoint2d togetherMin(7.0, 7.0), togetherMax(7.0, 7.0);
  vlt::gi::displayTextAndPenBox(together, text, length, raw, height, widthFactor, tracking, togetherMin,
                                togetherMax);
  EXPECT_EQ(together, shown) << label();
  EXPECT_TRUE(sameBits(togetherMin, min) && sameBits(togetherMax, max)) << label();
}

TEST(TextMetricBits, TheTextShownAndItsPenUpBoxInOneCallAreThoseOfTwo) {
  const std::vector<std::wstring> texts = {
      L"",     L" ",    L"\t\u00A0 ", L"A",      L"  12.5 m ", L"%%d",   L"90%%D", L"%%p0.5", L"100%%%",
      L"%%uA%%u", L"%%176", L"%%",   L"%",        L"50 %",   L"\u4E2D\u6587", L"MWmw@%", L"%%0x", L"a%%000b",
      L"%%9999"};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The later rows strain the arithmetic: negative zero, a height below the normal range, a
  // product that overflows to infinity, NaN, and infinity times zero, which is NaN again. One call
  // and two must still agree to the bit.
  const double sizes[][3] = {{2.5, 0.8, 1.0}, {0.1, 1.0, 1.15}, {-3.0, -0.7, 0.9}, {-0.0, 1.0, 1.0},
                             {1e-310, 3.0, 1.0}, {1e300, 1e10, 1.0}, {nan, 1.0, 1.0}, {inf, 0.0, 1.0}};
  for (const auto& [height, widthFactor, tracking] : sizes) {
    expectOneCallAsTwo(nullptr, -1, false, height, widthFactor, tracking);
    for (const std::wstring& t : texts)
      for (const bool raw : {false, true})
        for (const int length : {-1, 0, 1, 3, 4}) expectOneCallAsTwo(t.c_str(), length, raw, height, widthFactor, tracking);
  }
  // The extra zeros make codes such as "%%000" likelier, and with them the null characters that
  // need the second way of measuring.
  forRandomTexts(132, L"0000123456789", [](const std::wstring& t, int length, bool raw, double height,
                                          double widthFactor, double tracking) {
    expectOneCallAsTwo(t.c_str(), length, raw, height, widthFactor, tracking);
  });
}

}  // namespace
