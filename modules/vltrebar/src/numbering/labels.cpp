// The order of position labels and the stepping of the numbering.
#include "vltrebar/labels.h"

#include "vltrebar/meshfield.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/rcparam.h"

#include <cwchar>
#include <cwctype>
#include <string_view>

namespace {

// The order is asked for at every lookup of a position manager: it reads
// the labels in place rather than copying their parts.
using Text = std::wstring_view;

// The view borrows the string's buffer, so the string must outlive it and stay unchanged
// meanwhile.
Text textOf(const CString& text) { return Text(text.GetString(), static_cast<std::size_t>(text.GetLength())); }

// Only 0 to 9 count, not the digits of other scripts. compareValues needs this, as it takes the
// order of the characters for the order of their values.
bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// As the texts compare as C strings (up to a first null character).
int textCompare(Text a, Text b) {
  a = a.substr(0, a.find(L'\0'));
  b = b.substr(0, b.find(L'\0'));
  const int order = a.compare(b);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// The leading run of digits of a text.
Text digitRun(Text text) {
  std::size_t n = 0;
  while (n < text.size() && isDigit(text[n])) ++n;
  return text.substr(0, n);
}

// Compares two runs of digits by their values (any length).
int compareValues(Text a, Text b) {
  while (a.size() > 1 && a[0] == L'0') a.remove_prefix(1);
  while (b.size() > 1 && b[0] == L'0') b.remove_prefix(1);
  // Without leading zeros the longer run is the greater number, so nothing is converted and
  // nothing can overflow: 007 against 12 becomes 7 against 12, and one digit is less than two.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return textCompare(a, b);
}

// The order before ties are broken: -1, 0 (taken as one) or 1.
int labelOrder(Text a, Text b, Text prefix, Text suffix, VLT_CParamEnums::CountMode countMode) {
  if (a == b) return 0;
  if (!(prefix.empty() && suffix.empty())) {
    const auto strip = [&](Text text) {
      if (!prefix.empty() && text.substr(0, prefix.size()) == prefix) text.remove_prefix(prefix.size());
      // The suffix is sought in what the prefix has left, so no character is cut twice in a short
      // label.
      if (!suffix.empty() && text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix)
        text.remove_suffix(suffix.size());
      return text;
    };
    const Text ma = strip(a);
    const Text mb = strip(b);
    const std::size_t cut = prefix.size() + suffix.size();
    // The short comparison holds only if both labels lost the full prefix and suffix. With prefix
    // P, P9 and P10 are compared as 9 and 10, while P10 and 7 go on to the general order below.
    if (a.size() - ma.size() == cut && b.size() - mb.size() == cut) {
      // Only the leading numbers count here, so 5a and 5b come out as equal and meshLabelLess has
      // to break the tie.
      if (countMode == VLT_CParamEnums::kCountMode0 && !ma.empty() && !mb.empty() && isDigit(ma[0]) &&
          isDigit(mb[0]))
        return compareValues(digitRun(ma), digitRun(mb));
      return textCompare(ma, mb);
    }
  }
  if (!a.empty() && !b.empty() && isDigit(a[0]) != isDigit(b[0])) return isDigit(a[0]) ? -1 : 1;
  // The common start ends before the first digit, so that numbers stay whole: A12 and A9 share
  // only the A, and 12 is then greater than 9.
  std::size_t common = 0;
  while (common < a.size() && common < b.size() && a[common] == b[common] && !isDigit(a[common])) ++common;
  const Text ra = a.substr(common);
  const Text rb = b.substr(common);
  if (ra.empty() || rb.empty()) return textCompare(a, b);
  Text runA = digitRun(ra);
  Text runB = digitRun(rb);
  // A run with a leading zero isn't taken as a number, and the whole labels are compared as text:
  // A01 comes before A1.
  if (!runA.empty() && runA[0] == L'0') runA = Text();
  if (!runB.empty() && runB[0] == L'0') runB = Text();
  if (runA.empty() || runB.empty()) return textCompare(a, b);
  if (runA != runB) return compareValues(runA, runB);
  return textCompare(ra.substr(runA.size()), rb.substr(runB.size()));
}

}  // namespace

CString vltGetNextPos(const CString& label, const CString& prefix, const CString& suffix,
                      const VLT_CParamEnums::CountMode& countMode, const CString& countVar) {
  // Prefix and suffix are cut by their lengths, without a look at their characters. A label
  // shorter than the prefix leaves an empty middle.
  const int cutFront = prefix.GetLength() < label.GetLength() ? prefix.GetLength() : label.GetLength();
  CString middle = label.Mid(cutFront);
  const int cutBack = suffix.GetLength() < middle.GetLength() ? suffix.GetLength() : middle.GetLength();
  middle = middle.Left(middle.GetLength() - cutBack);
  if (countMode == VLT_CParamEnums::kCountMode0) {
    // A middle that doesn't start with a number gives 0 and so steps to 1. The result is filled
    // with zeros to the length of the count variable: with 001 there, 9 becomes 010.
    const long long value = std::wcstoll(middle.GetString(), nullptr, 10);
    middle.Format(L"%lld", value + 1);
    while (middle.GetLength() < countVar.GetLength()) middle = L"0" + middle;
  } else if (countMode == VLT_CParamEnums::kCountMode1) {
    if (middle.IsEmpty()) {
      middle = L"A";
    } else {
      int i = middle.GetLength() - 1;
      while (i >= 0 && middle[i] == L'z') --i;
      if (i < 0) {
        // Only "z": the label grows at its end ("zz" -> "zza"), which the
        // label order puts after it.
        middle += L"a";
      } else {
        // The last character that isn't a z moves up by one, and the z's behind it start again at
        // a: Abz becomes Aca.
        middle.SetAt(i, static_cast<wchar_t>(middle[i] + 1));
        for (int j = i + 1; j < middle.GetLength(); ++j) middle.SetAt(j, L'a');
      }
    }
  }
  // In any other count mode the middle is put back unchanged, which nextFreePos recognises as a
  // numbering that stands still.
  return prefix + middle + suffix;
}

namespace vlt::rebar {

bool meshLabelLess(const CString& a, const CString& b, const CString& prefix, const CString& suffix,
                   VLT_CParamEnums::CountMode countMode) {
  if (a == b) return false;
  const int order = labelOrder(textOf(a), textOf(b), textOf(prefix), textOf(suffix), countMode);
  if (order != 0) return order < 0;
  // Different labels must not count as equal in a sorted container, so ties are decided by the
  // text: with prefix P and counting in numbers, P05 comes before P5.
  return textCompare(textOf(a), textOf(b)) < 0;
}

bool meshLabelLess(const CString& a, const CString& b) {
  // The order follows the mesh parameters, while the stepping below takes its prefix, suffix and
  // count mode from VLT_CRcParam.
  const VLT_CMeshParam* mesh = VLT_CMeshParam::instance(nullptr);
  return meshLabelLess(a, b, mesh->getPrefix(), mesh->getSuffix(), mesh->getCountMode());
}

bool barMarkLabelLess(const CString& a, const CString& b) {
  const bool aDash = a == L"-";
  const bool bDash = b == L"-";
  // The dash comes before all other labels. Two dashes give false, as a strict order requires.
  if (aDash || bDash) return aDash && !bDash;
  return meshLabelLess(a, b);
}

CString nextBarMarkPos(const CString& label) {
  const VLT_CRcParam* params = VLT_CRcParam::instance(nullptr);
  return vltGetNextPos(label, params->getPrefix(), params->getSuffix(), params->getCountMode(),
                       params->getCountVar());
}

CString firstBarMarkPos() {
  const VLT_CRcParam* params = VLT_CRcParam::instance(nullptr);
  // The count variable itself is the first number, so its zeros are kept: P and 01 give P01.
  return params->getPrefix() + params->getCountVar() + params->getSuffix();
}

bool blockEditActive() { return VLT_CAcMeshField::getBEditActive() != 0; }

}  // namespace vlt::rebar
