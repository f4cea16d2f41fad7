// The host's font metric (docs/text-metric.md).
#include "gi/textmetric.h"

#include "gi/shownbox.h"

#include <cwctype>
#include <string_view>

namespace vlt::gi {

namespace {
constexpr std::wstring_view kNarrow = L"iljI1!|.,:;'`";
constexpr std::wstring_view kWide = L"MWmw@%";

constexpr bool isBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == 0x00A0; }

constexpr double advanceOf(wchar_t c) {
  if (isBlank(c)) return 0.6;
  if (kNarrow.find(c) != std::wstring_view::npos) return 0.4;
  if (kWide.find(c) != std::wstring_view::npos) return 1.0;
  if (c >= 0x2E80) return 1.0;  // East Asian scripts and beyond
  return 0.8;
}

// The advances of the first 128 characters, looked up rather than searched
// for (every text measures every character it shows).
struct AsciiAdvances {
  double of[128];
  constexpr AsciiAdvances() : of{} {
    for (int c = 0; c < 128; ++c) of[c] = advanceOf(static_cast<wchar_t>(c));
  }
};
constexpr AsciiAdvances kAscii;

// glyphAdvance, where the metric measures its texts.
inline double advanceAt(wchar_t c) { return c >= 0 && c < 128 ? kAscii.of[c] : advanceOf(c); }

// The text a text shows, as given: the whole string or its first `length`
// characters.
std::wstring_view given(const ACHAR* text, int length) {
  std::wstring_view in(text);
  if (length >= 0 && static_cast<size_t>(length) < in.size()) in = in.substr(0, length);
  return in;
}

// Hands `shown` every character the text shows, in order, without making
// the text shown (a text without a control sequence shows itself).
template <class Shown>
void eachShown(std::wstring_view in, bool raw, Shown&& shown) {
  if (raw || in.find(L'%') == std::wstring_view::npos) {
    for (wchar_t c : in) shown(c);
    return;
  }
  for (size_t i = 0; i < in.size();) {
    if (in[i] == L'%' && i + 2 < in.size() && in[i + 1] == L'%') {
      const wchar_t code = static_cast<wchar_t>(std::towlower(in[i + 2]));
      switch (code) {
        case L'd': shown(L'\u00B0'); i += 3; continue;
        case L'p': shown(L'\u00B1'); i += 3; continue;
        case L'c': shown(L'\u00D8'); i += 3; continue;
        case L'%': shown(L'%'); i += 3; continue;
        case L'u':
        case L'o': i += 3; continue;
        default: break;
      }
      if (std::iswdigit(in[i + 2])) {
        size_t j = i + 2;
        unsigned value = 0;
        while (j < in.size() && j < i + 5 && std::iswdigit(in[j])) value = value * 10 + (in[j++] - L'0');
        shown(static_cast<wchar_t>(value));
        i = j;
        continue;
      }
    }
    shown(in[i++]);
  }
}
}  // namespace

double glyphAdvance(wchar_t c) { return advanceAt(c); }

std::wstring displayText(const ACHAR* text, int length, bool raw) {
  std::wstring out;
  displayTextInto(out, text, length, raw);
  return out;
}

void displayTextInto(std::wstring& out, const ACHAR* text, int length, bool raw) {
  out.clear();
  if (text == nullptr) return;
  const std::wstring_view in = given(text, length);
  // A text without a control sequence shows itself: copied at once.
  if (raw || in.find(L'%') == std::wstring_view::npos) {
    out.assign(in);
    return;
  }
  // What a text shows is never longer than the text.
  out.reserve(in.size());
  eachShown(in, raw, [&out](wchar_t c) { out += c; });
}

void textBox(const ACHAR* text, int length, bool raw, bool penups, double height,
             double widthFactor, double trackingPercent, AcGePoint2d& min, AcGePoint2d& max) {
  min.set(0.0, 0.0);
  max.set(0.0, 0.0);
  if (text == nullptr) return;
  const double unit = height * widthFactor * trackingPercent;
  if (penups) {
    // Over every advance: the ink does not matter.
    bool any = false;
    double pen = 0.0;
    eachShown(given(text, length), raw, [&](wchar_t c) {
      any = true;
      pen += advanceAt(c) * unit;
    });
    if (any) max.set(pen, height);
    return;
  }
  bool any = false;
  double pen = 0.0;
  double inkStart = -1.0;
  double inkEnd = 0.0;
  eachShown(given(text, length), raw, [&](wchar_t c) {
    any = true;
    const double advance = advanceAt(c) * unit;
    if (!isBlank(c)) {
      if (inkStart < 0.0) inkStart = pen;
      inkEnd = pen + advance - kGlyphGap * height * widthFactor;
    }
    pen += advance;
  });
  if (!any) return;
  if (inkStart < 0.0) return;  // blanks only: no ink
  min.set(inkStart, 0.0);
  max.set(inkEnd > inkStart ? inkEnd : inkStart, height);
}

void displayTextAndPenBox(std::wstring& out, const ACHAR* text, int length, bool raw, double height,
                          double widthFactor, double trackingPercent, AcGePoint2d& min, AcGePoint2d& max) {
  displayTextInto(out, text, length, raw);
  min.set(0.0, 0.0);
  max.set(0.0, 0.0);
  if (out.empty()) return;
  // As textBox over the characters shown: the same products, added in order.
  const double unit = height * widthFactor * trackingPercent;
  double pen = 0.0;
  for (const wchar_t c : out) pen += advanceAt(c) * unit;
  max.set(pen, height);
}

AcGePoint2d textExtents(const ACHAR* text, int length, bool raw, bool penups, double height,
                        double widthFactor, double trackingPercent) {
  AcGePoint2d min;
  AcGePoint2d max;
  textBox(text, length, raw, penups, height, widthFactor, trackingPercent, min, max);
  return AcGePoint2d(max.x - min.x, max.y - min.y);
}

}  // namespace vlt::gi
