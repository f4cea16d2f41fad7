// The host's font metric (docs/text-metric.md).
#include "gi/textmetric.h"

#include <cwctype>
#include <string_view>

namespace vlt::gi {

namespace {
constexpr std::wstring_view kNarrow = L"iljI1!|.,:;'`";
constexpr std::wstring_view kWide = L"MWmw@%";

bool isBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == 0x00A0; }
}  // namespace

double glyphAdvance(wchar_t c) {
  if (isBlank(c)) return 0.6;
  if (kNarrow.find(c) != std::wstring_view::npos) return 0.4;
  if (kWide.find(c) != std::wstring_view::npos) return 1.0;
  if (c >= 0x2E80) return 1.0;  // East Asian scripts and beyond
  return 0.8;
}

std::wstring displayText(const ACHAR* text, int length, bool raw) {
  std::wstring out;
  if (text == nullptr) return out;
  std::wstring_view in(text);
  if (length >= 0 && static_cast<size_t>(length) < in.size()) in = in.substr(0, length);
  if (raw) return std::wstring(in);
  for (size_t i = 0; i < in.size();) {
    if (in[i] == L'%' && i + 2 < in.size() && in[i + 1] == L'%') {
      const wchar_t code = static_cast<wchar_t>(std::towlower(in[i + 2]));
      switch (code) {
        case L'd': out += L'\u00B0'; i += 3; continue;
        case L'p': out += L'\u00B1'; i += 3; continue;
        case L'c': out += L'\u00D8'; i += 3; continue;
        case L'%': out += L'%'; i += 3; continue;
        case L'u':
        case L'o': i += 3; continue;
        default: break;
      }
      if (std::iswdigit(in[i + 2])) {
        size_t j = i + 2;
        unsigned value = 0;
        while (j < in.size() && j < i + 5 && std::iswdigit(in[j])) value = value * 10 + (in[j++] - L'0');
        out += static_cast<wchar_t>(value);
        i = j;
        continue;
      }
    }
    out += in[i++];
  }
  return out;
}

void textBox(const ACHAR* text, int length, bool raw, bool penups, double height,
             double widthFactor, double trackingPercent, AcGePoint2d& min, AcGePoint2d& max) {
  min.set(0.0, 0.0);
  max.set(0.0, 0.0);
  const std::wstring shown = displayText(text, length, raw);
  if (shown.empty()) return;
  const double unit = height * widthFactor * trackingPercent;
  double pen = 0.0;
  double inkStart = -1.0;
  double inkEnd = 0.0;
  for (wchar_t c : shown) {
    const double advance = glyphAdvance(c) * unit;
    if (!isBlank(c)) {
      if (inkStart < 0.0) inkStart = pen;
      inkEnd = pen + advance - kGlyphGap * height * widthFactor;
    }
    pen += advance;
  }
  if (penups) {
    max.set(pen, height);
    return;
  }
  if (inkStart < 0.0) return;  // blanks only: no ink
  min.set(inkStart, 0.0);
  max.set(inkEnd > inkStart ? inkEnd : inkStart, height);
}

AcGePoint2d textExtents(const ACHAR* text, int length, bool raw, bool penups, double height,
                        double widthFactor, double trackingPercent) {
  AcGePoint2d min;
  AcGePoint2d max;
  textBox(text, length, raw, penups, height, widthFactor, trackingPercent, min, max);
  return AcGePoint2d(max.x - min.x, max.y - min.y);
}

}  // namespace vlt::gi
