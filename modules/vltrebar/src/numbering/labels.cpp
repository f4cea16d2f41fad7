// The order of position labels and the stepping of the numbering.
#include "vltrebar/labels.h"

#include "vltrebar/meshfield.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/rcparam.h"

#include <cwchar>
#include <cwctype>

namespace {

bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

int textCompare(const CString& a, const CString& b) { return std::wcscmp(a.GetString(), b.GetString()); }

// The leading run of digits of a text.
CString digitRun(const CString& text) {
  int n = 0;
  while (n < text.GetLength() && isDigit(text[n])) ++n;
  return text.Left(n);
}

// Compares two runs of digits by their values (any length).
int compareValues(CString a, CString b) {
  while (a.GetLength() > 1 && a[0] == L'0') a = a.Mid(1);
  while (b.GetLength() > 1 && b[0] == L'0') b = b.Mid(1);
  if (a.GetLength() != b.GetLength()) return a.GetLength() < b.GetLength() ? -1 : 1;
  return textCompare(a, b);
}

// The order before ties are broken: -1, 0 (taken as one) or 1.
int labelOrder(const CString& a, const CString& b, const CString& prefix, const CString& suffix,
               VLT_CParamEnums::CountMode countMode) {
  if (a == b) return 0;
  if (!(prefix.IsEmpty() && suffix.IsEmpty())) {
    const auto strip = [&](CString text) {
      if (!prefix.IsEmpty() && text.Left(prefix.GetLength()) == prefix) text = text.Mid(prefix.GetLength());
      if (!suffix.IsEmpty() && text.GetLength() >= suffix.GetLength() &&
          text.Right(suffix.GetLength()) == suffix)
        text = text.Left(text.GetLength() - suffix.GetLength());
      return text;
    };
    const CString ma = strip(a);
    const CString mb = strip(b);
    const int cut = prefix.GetLength() + suffix.GetLength();
    if (a.GetLength() - ma.GetLength() == cut && b.GetLength() - mb.GetLength() == cut) {
      if (countMode == VLT_CParamEnums::kCountMode0 && !ma.IsEmpty() && !mb.IsEmpty() && isDigit(ma[0]) &&
          isDigit(mb[0]))
        return compareValues(digitRun(ma), digitRun(mb));
      return textCompare(ma, mb);
    }
  }
  if (!a.IsEmpty() && !b.IsEmpty() && isDigit(a[0]) != isDigit(b[0])) return isDigit(a[0]) ? -1 : 1;
  int common = 0;
  while (common < a.GetLength() && common < b.GetLength() && a[common] == b[common] && !isDigit(a[common])) ++common;
  const CString ra = a.Mid(common);
  const CString rb = b.Mid(common);
  if (ra.IsEmpty() || rb.IsEmpty()) return textCompare(a, b);
  CString runA = digitRun(ra);
  CString runB = digitRun(rb);
  if (!runA.IsEmpty() && runA[0] == L'0') runA.Empty();
  if (!runB.IsEmpty() && runB[0] == L'0') runB.Empty();
  if (runA.IsEmpty() || runB.IsEmpty()) return textCompare(a, b);
  if (runA != runB) return compareValues(runA, runB);
  return textCompare(ra.Mid(runA.GetLength()), rb.Mid(runB.GetLength()));
}

}  // namespace

CString vltGetNextPos(const CString& label, const CString& prefix, const CString& suffix,
                      const VLT_CParamEnums::CountMode& countMode, const CString& countVar) {
  const int cutFront = prefix.GetLength() < label.GetLength() ? prefix.GetLength() : label.GetLength();
  CString middle = label.Mid(cutFront);
  const int cutBack = suffix.GetLength() < middle.GetLength() ? suffix.GetLength() : middle.GetLength();
  middle = middle.Left(middle.GetLength() - cutBack);
  if (countMode == VLT_CParamEnums::kCountMode0) {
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
        middle.SetAt(i, static_cast<wchar_t>(middle[i] + 1));
        for (int j = i + 1; j < middle.GetLength(); ++j) middle.SetAt(j, L'a');
      }
    }
  }
  return prefix + middle + suffix;
}

namespace vlt::rebar {

bool meshLabelLess(const CString& a, const CString& b, const CString& prefix, const CString& suffix,
                   VLT_CParamEnums::CountMode countMode) {
  if (a == b) return false;
  const int order = labelOrder(a, b, prefix, suffix, countMode);
  if (order != 0) return order < 0;
  return textCompare(a, b) < 0;
}

bool meshLabelLess(const CString& a, const CString& b) {
  const VLT_CMeshParam* mesh = VLT_CMeshParam::instance(nullptr);
  return meshLabelLess(a, b, mesh->getPrefix(), mesh->getSuffix(), mesh->getCountMode());
}

bool barMarkLabelLess(const CString& a, const CString& b) {
  const bool aDash = a == L"-";
  const bool bDash = b == L"-";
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
  return params->getPrefix() + params->getCountVar() + params->getSuffix();
}

bool blockEditActive() { return VLT_CAcMeshField::getBEditActive() != 0; }

}  // namespace vlt::rebar
