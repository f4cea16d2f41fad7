// The text of a length in a unit of the module: its number and unit name,
// its decimals (by the unit, and by a finer rounding step), the dimension
// pre/suffix or the radius prefix.
#include "vltrebar/rcparam.h"
#include "vltrebar/shapes.h"
#include "constants.h"
#include "vltbase/printednumber.h"

#include <algorithm>
#include <string>

namespace {

using vlt::NumberForm;
using vlt::printedNumber;
using vlt::rebar::constants::kTolerance;

// "%.<n>f" with n = `minimum` decimals, or more for a step finer than the
// limit (as many as the step's own text needs).
NumberForm decimalForm(int minimum, double limit, const double* step) {
  int decimals = minimum;
  if (step != nullptr && *step < limit - kTolerance) {
    const int length = static_cast<int>(printedNumber(NumberForm::g(), *step).size());
    decimals = std::max(length, minimum) - minimum;
  }
  return NumberForm::fixed(decimals);
}

// Characters after the decimal point; -1 without one.
int decimalsOf(const std::wstring& text) {
  const std::size_t point = text.find(L'.');
  return point == std::wstring::npos ? -1 : static_cast<int>(text.size() - point - 1);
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
  NumberForm format = NumberForm::g();
  // Made only for the units that print with them.
  const auto twoDecimals = [step] { return decimalForm(2, 0.01, step); };
  const auto threeDecimals = [step] { return decimalForm(3, 0.001, step); };
  if (inUnit == 0) {
    switch (unit) {
      case VLT_CNBEnums::kM:
        if (length < 1.0)
          x = length * 100.0;
        else
          format = twoDecimals();
        break;
      case VLT_CNBEnums::kMM:
        x = length * 1000.0;
        break;
      case VLT_CNBEnums::kInch:
        x = length * 39.37;
        format = NumberForm::fixed(2);
        break;
      case VLT_CNBEnums::kCM:
        x = length * 100.0;
        break;
      case VLT_CNBEnums::kMeter:
        if (length < 1.0)
          x = length * 1000.0;
        else
          format = threeDecimals();
        break;
      default:
        break;
    }
  } else if (unit == VLT_CNBEnums::kM) {
    format = twoDecimals();
  } else if (unit == VLT_CNBEnums::kMeter) {
    format = threeDecimals();
  } else if (unit == VLT_CNBEnums::kInch) {
    format = NumberForm::fixed(2);
  }
  std::wstring text = printedNumber(format, x);
  // Metre texts from 1 m keep the unit's decimals at most.
  if (unit == VLT_CNBEnums::kM && length >= 1.0 && decimalsOf(text) >= 0 && decimalsOf(text) < 3)
    text = printedNumber(NumberForm::fixed(2), x);
  if (unit == VLT_CNBEnums::kMeter && length >= 1.0 && decimalsOf(text) >= 0 && decimalsOf(text) < 5)
    text = printedNumber(NumberForm::fixed(3), x);
  if (x > 1.0 - kTolerance && (unit == VLT_CNBEnums::kM || unit == VLT_CNBEnums::kMeter)) {
    const int keep = unit == VLT_CNBEnums::kM ? 2 : 3;
    while (text.size() >= 5 && text.back() == L'0' && decimalsOf(text) > keep) text.pop_back();
  }
  if (inUnit != 0) return CString(text.c_str());
  if (radius != 0) return CString((L"R=" + text).c_str());
  const CString affix = VLT_CRcParam::instance(nullptr)->getDimPreSuffix();
  return affix + CString(text.c_str()) + affix;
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
