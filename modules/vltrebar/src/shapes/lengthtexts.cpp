// The text of a length in a unit of the module: its number and unit name,
// its decimals (by the unit, and by a finer rounding step), the dimension
// pre/suffix or the radius prefix.
#include "vltrebar/rcparam.h"
#include "vltrebar/shapes.h"
#include "constants.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace {

using vlt::rebar::constants::kTolerance;

// printf's "%.<decimals>f" of x, or its "%g" for decimals below 0, as the
// C locale writes them (the conversions are exact, rounding halfway cases
// to even as printf does), without a format string or a wide printf. The
// room takes every double at the decimals a length text asks for (a step's
// adds a dozen at most).
class Printed {
 public:
  Printed(double x, int decimals) {
    const auto [end, error] =
        decimals < 0 ? std::to_chars(m_text, m_text + kRoom, x, std::chars_format::general, 6)
                     : std::to_chars(m_text, m_text + kRoom, x, std::chars_format::fixed, decimals);
    m_size = error == std::errc() ? static_cast<std::size_t>(end - m_text) : 0;
  }

  std::size_t size() const { return m_size; }
  char back() const { return m_text[m_size - 1]; }
  void popBack() { --m_size; }

  // Characters after the decimal point; -1 without one.
  int decimals() const {
    const std::size_t point = std::string_view(m_text, m_size).find('.');
    return point == std::string_view::npos ? -1 : static_cast<int>(m_size - point - 1);
  }

  // The text after `prefix`, or between `affix` twice.
  CString with(const wchar_t* prefix) const {
    CString out(prefix);
    append(out);
    return out;
  }
  CString between(const CString& affix) const {
    CString out(affix);
    append(out);
    out += affix;
    return out;
  }

 private:
  static constexpr std::size_t kRoom = 400;

  void append(CString& out) const {
    wchar_t wide[kRoom + 1];
    std::copy(m_text, m_text + m_size, wide);
    wide[m_size] = L'\0';
    out += wide;
  }

  char m_text[kRoom];
  std::size_t m_size = 0;
};

// The decimals of "%.<n>f" with n = `minimum`, or more for a step finer
// than the limit (as many as the step's own "%g" text needs).
int decimalsFor(int minimum, double limit, const double* step) {
  if (step == nullptr || !(*step < limit - kTolerance)) return minimum;
  const int length = static_cast<int>(Printed(*step, -1).size());
  return std::max(length, minimum) - minimum;
}

}  // namespace

void vltGetLengthInUnit(VLT_CNBEnums::Units unit, double& length, CString& unitText) {
  switch (unit) {
    case VLT_CNBEnums::kM:
    case VLT_CNBEnums::kMeter:
      unitText = L"m";
      break;
    case VLT_CNBEnums::kMM:
      length *= 1000.0;
      unitText = L"mm";
      break;
    case VLT_CNBEnums::kInch:
      length *= 39.37;
      unitText = L"inch";
      break;
    case VLT_CNBEnums::kCM:
      length *= 100.0;
      unitText = L"cm";
      break;
    default:
      break;
  }
}

CString vltLenAsString(double length, VLT_CNBEnums::Units unit, int radius, int inUnit, const double* step) {
  double x = length;
  int decimals = -1;  // "%g"
  // Worked out only for the units that print with them.
  const auto twoDecimals = [step] { return decimalsFor(2, 0.01, step); };
  const auto threeDecimals = [step] { return decimalsFor(3, 0.001, step); };
  if (inUnit == 0) {
    switch (unit) {
      case VLT_CNBEnums::kM:
        if (length < 1.0)
          x = length * 100.0;
        else
          decimals = twoDecimals();
        break;
      case VLT_CNBEnums::kMM:
        x = length * 1000.0;
        break;
      case VLT_CNBEnums::kInch:
        x = length * 39.37;
        decimals = 2;
        break;
      case VLT_CNBEnums::kCM:
        x = length * 100.0;
        break;
      case VLT_CNBEnums::kMeter:
        if (length < 1.0)
          x = length * 1000.0;
        else
          decimals = threeDecimals();
        break;
      default:
        break;
    }
  } else if (unit == VLT_CNBEnums::kM) {
    decimals = twoDecimals();
  } else if (unit == VLT_CNBEnums::kMeter) {
    decimals = threeDecimals();
  } else if (unit == VLT_CNBEnums::kInch) {
    decimals = 2;
  }
  Printed text(x, decimals);
  // Metre texts from 1 m keep the unit's decimals at most (the text is
  // written again only where that gives another one).
  if (unit == VLT_CNBEnums::kM && length >= 1.0 && text.decimals() >= 0 && text.decimals() < 3 &&
      !(decimals == 2 && text.decimals() == 2))
    text = Printed(x, 2);
  if (unit == VLT_CNBEnums::kMeter && length >= 1.0 && text.decimals() >= 0 && text.decimals() < 5 &&
      !(decimals == 3 && text.decimals() == 3))
    text = Printed(x, 3);
  if (x > 1.0 - kTolerance && (unit == VLT_CNBEnums::kM || unit == VLT_CNBEnums::kMeter)) {
    const int keep = unit == VLT_CNBEnums::kM ? 2 : 3;
    while (text.size() >= 5 && text.back() == '0' && text.decimals() > keep) text.popBack();
  }
  if (inUnit != 0) return text.with(L"");
  if (radius != 0) return text.with(L"R=");
  return text.between(VLT_CRcParam::instance(nullptr)->getDimPreSuffix());
}

void specialRound(double& length, bool up, double step) {
  const VLT_CRcParam* params = VLT_CRcParam::instance(nullptr);
  const double half = step * 0.5 - 0.00011920928955078125;
  if (up) {
    if (params->getHookLenRoundUp() != 0) length += half;
  } else if (params->getPartLenRoundDown() != 0) {
    length -= half;
  }
}
