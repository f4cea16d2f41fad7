// The dimension texts of a bar-mark view whose bar mark has staggered leg
// lengths: ranges "from...to" in the style's unit, or part-length letters,
// with the extra texts of shape 25 and the diagonal of the cranked shapes.
#include "vltrebar/bmview.h"

#include "vltbase/utilities.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmstvar.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/shapedims.h"
#include "vltrebar/shapes.h"
#include "constants.h"
#include "vltbase/printednumber.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using vlt::rebar::constants::kTolerance7Digits;

// Two lengths count as equal within the absolute tolerance, or within a hundredth of it relative
// to a, which only matters for values above 100.
bool sameLength(double a, double b) {
  const double d = std::fabs(a - b);
  return d <= kTolerance7Digits || (a != 0.0 && b != 0.0 && d <= std::fabs(a) * kTolerance7Digits * 0.01);
}

// The shapes whose text 1 belongs to the diagonal. The numbers are values of the shape
// enumeration, not the shapes' printed names.
bool isCShape(int s) { return s == 3 || s == 4 || s == 5 || s == 27 || s == 30 || s == 35; }

// A number of a range in its form, as text.
std::wstring rangeNumber(vlt::NumberForm form, double value) {
  return vlt::printedNumber(form, value);
}

// One end of a range in unit 0 (centimetres below a metre) or 4
// (millimetres below a metre).
std::wstring rangeEnd(double v, double factor) {
  using vlt::NumberForm;
  // Below a metre the value is printed whole in the small unit, from a metre on in metres with two
  // decimals. In unit 0, 0.25 gives 25 and 1.25 gives 1.25. Each end decides for itself, so a
  // range can read 80...1.20. The tolerance makes a length just short of a metre count as one.
  const double sum = v + kTolerance7Digits;
  if (sum < 0.9999999997779554) return rangeNumber(NumberForm::fixed(0), sum * factor);
  return rangeNumber(NumberForm::fixed(2), sum);
}

// An index outside the array is ignored, so callers may pass the places of optional texts without
// testing for them first.
void setText(CStringArray& texts, int index, const CString& text) {
  if (index >= 0 && index < texts.GetSize()) texts.SetAt(index, text);
}

}  // namespace

// Turns the number of a leg into the place of its dimension text, in place. For shape 2, leg 2
// goes to text 0; a leg beyond the list becomes -1, which the caller must skip. Shapes not listed,
// and a null mark, leave the index alone.
void getDimIndexOfLeg(const VLT_CBarMark* mark, int& index) {
  if (mark == nullptr) return;
  const auto map = [&index](std::initializer_list<int> to) {
    if (index >= 0 && index < static_cast<int>(to.size())) {
      index = *(to.begin() + index);
    } else {
      index = -1;
    }
  };
  switch (static_cast<int>(mark->getShape())) {
    case 0:
      index = index == 0 ? 1 : 0;
      break;
    case 2:
      map({1, 2, 0, 3});
      break;
    // None of the lists for the C shapes contains 1, which keeps that place free for the diagonal
    // set by cDrawStVarDimensionC. A changed list must keep to this.
    case 3: case 27:
      map({0, 2, 3});
      break;
    case 4: case 30:
      map({0, 3, 4, 2});
      break;
    case 5: case 35:
      map({0, 5, 6, 2, 4});
      break;
    default:
      break;
  }
}

// Lengths come in metres and the unit chooses factor and decimals: 0.5 to 1.5 in unit 1 gives
// 500...1500. A radius gets "R=" in front and nothing behind, while a length has the same setting
// on both sides. An unknown unit gives an empty text.
CString formatStVarRange(double from, double to, bool radius, int unit, AcDbDatabase* db) {
  const VLT_CRcParam* params = VLT_CRcParam::instance(db);
  const CString pre = radius ? CString(L"R=") : (params != nullptr ? params->getDimPreSuffix() : CString());
  const CString post = radius ? CString() : pre;
  // "<pre><from>...<to><post>", each end printed as "%.<decimals>f" prints
  // it after the unit's factor.
  const auto range = [&](const std::wstring& low, const std::wstring& high) {
    std::wstring text = pre.GetString();
    text += low;
    text += L"...";
    text += high;
    text += post.GetString();
    return CString(text.c_str());
  };
  const auto scaled = [&](int decimals, double factor) {
    const vlt::NumberForm form = vlt::NumberForm::fixed(decimals);
    return range(rangeNumber(form, from * factor), rangeNumber(form, to * factor));
  };
  CString text;
  switch (unit) {
    case 1:
      text = scaled(0, 1000.0);
      break;
    case 2:
      text = scaled(1, 39.37);
      break;
    case 3:
      text = scaled(0, 100.0);
      break;
    case 0: case 4: {
      const double factor = unit == 0 ? 100.0 : 1000.0;
      text = range(rangeEnd(from, factor), rangeEnd(to, factor));
      break;
    }
    default:
      break;
  }
  return text;
}

// Overwrites only the texts of legs listed in the table; the others keep what the caller put
// there. The style chooses between letters and ranges, and the diagonal of the C shapes is written
// last.
void VLT_CRcBMView::cDrawStVarDimension(CStringArray& texts) const {
  const VLT_CBarMark* mark = getBarMark();
  const VLT_CRcBMStVar* table = mark != nullptr ? mark->getStVar() : nullptr;
  const VLT_CRcStyle* style = getRcStyle();
  // A table can only come from a bar mark, so mark needs no test of its own from here on.
  if (table == nullptr || style == nullptr) return;
  AcDbDatabase* db = database();
  const VLT_CRcParam* params = VLT_CRcParam::instance(db);
  const int s = static_cast<int>(mark->getShape());
  const bool acute = params != nullptr && params->getDim4AcuteAngle() != 0;
  const bool upper = params != nullptr && params->useUpperCaseForPartLength();
  // One correction per segment. The count is unsigned, so an empty polyline must be caught before
  // 1 is taken off.
  std::vector<double> corrections(numVerts() > 0 ? numVerts() - 1 : 0, 0.0);
  if (acute) correct4AcuteAngle(mark, 0.0, &corrections);
  const int unit = static_cast<int>(style->getUnit());
  for (const VLT_CStVarLeg& column : table->getColumns()) {
    int i = column.getLegsVar();
    // For shape 7, leg 2 shares the text of leg 1.
    if (s == 7 && i == 2) i = 1;
    getDimIndexOfLeg(mark, i);
    if (i < 0 || i >= texts.GetSize()) continue;
    if (style->getDimAtExtract() != 0 && s != 13) {
      const CString& p = style->getStVarPreSuffixForPartLength();
      CString text;
      // The letter follows the leg's own number, while the text's place follows the mapped index
      // i.
      text.Format(L"%s%s%s", p.GetString(), getLegAsStr(column.getLegsVar(), mark->getShape()).GetString(),
                  p.GetString());
      setText(texts, i, text);
      // Legs 0 and 2 of this shape each have a second dimension, at texts 3 and 4, which needs a
      // letter of its own. It corresponds to the ranges that cDrawStVarDimension25 writes.
      if (s == 29 && (i == 0 || i == 2)) {
        const wchar_t* letter = i == 0 ? (upper ? L"D" : L"d") : (upper ? L"E" : L"e");
        text.Format(L"%s%s%s", p.GetString(), letter, p.GetString());
        setText(texts, i == 0 ? 3 : 4, text);
      }
      continue;
    }
    double from = column.getMinLeg();
    double to = column.getMaxLeg();
    // A leg that does not vary keeps its ordinary dimension text, unless the flag asks for a range
    // all the same.
    if (sameLength(from, to) && column.getStVarFW().m_Flag == 0) continue;
    const AcArray<double>& lengths = column.getLeg();
    // Minimum and maximum say nothing about direction. If the first bar has the longest leg and
    // the last the shortest, the ends are swapped: lengths running from 2.0 down to 1.0 read as 2
    // to 1, in the order of the bars.
    if (!lengths.isEmpty() && sameLength(from, lengths.last()) && sameLength(to, lengths.first())) std::swap(from, to);
    // At acute angles the dimensioned length differs from the leg by a fixed amount for each
    // segment, so both ends are shortened equally.
    if (acute && (s == 8 || s == 39) && i < static_cast<int>(corrections.size())) {
      from -= corrections[static_cast<std::size_t>(i)];
      to -= corrections[static_cast<std::size_t>(i)];
    }
    setText(texts, i, formatStVarRange(from, to, s == 13, unit, db));
    if (s == 29) cDrawStVarDimension25(texts, i, from, to);
  }
  // Must follow the loop, so that the diagonal has the last word on text 1.
  if (isCShape(s)) cDrawStVarDimensionC(texts);
}

void VLT_CRcBMView::cDrawStVarDimension25(CStringArray& texts, int index, double from, double to) const {
  const VLT_CBarMark* mark = getBarMark();
  const VLT_CRcStyle* style = getRcStyle();
  if (mark == nullptr || style == nullptr || (index != 0 && index != 2)) return;
  AcArray<double> d;
  mark->calcDimArray(d);
  const int target = index == 0 ? 3 : 4;
  if (d.length() <= target || d[index] == 0.0) return;
  const double ratio = d[target] / d[index];
  setText(texts, target,
          formatStVarRange(from * ratio, to * ratio, false, static_cast<int>(style->getUnit()), database()));
}

void VLT_CRcBMView::cDrawStVarDimensionC(CStringArray& texts) const {
  const VLT_CBarMark* mark = getBarMark();
  const VLT_CRcBMStVar* table = mark != nullptr ? mark->getStVar() : nullptr;
  const VLT_CRcStyle* style = getRcStyle();
  if (table == nullptr || style == nullptr) return;
  const VLT_CStVarLeg* leg1 = nullptr;
  const VLT_CStVarLeg* leg2 = nullptr;
  for (const VLT_CStVarLeg& column : table->getColumns()) {
    if (column.getLegsVar() == 1) leg1 = &column;
    if (column.getLegsVar() == 2) leg2 = &column;
  }
  // If neither of the two legs varies, the diagonal does not vary either, and its present text
  // stays.
  if (leg1 == nullptr && leg2 == nullptr) return;
  const VLT_CRcParam* params = VLT_CRcParam::instance(database());
  const bool upper = params != nullptr && params->useUpperCaseForPartLength();
  const int s = static_cast<int>(mark->getShape());
  if (style->getDimAtExtract() != 0) {
    const CString& p = style->getStVarPreSuffixForPartLength();
    // The letter depends on the shape alone: 27 takes a, 30 and 35 take b, and 3, 4 and 5 take f,
    // in upper case if the parameters ask for it.
    const wchar_t* letter = s == 27 ? (upper ? L"A" : L"a")
                                    : (s == 30 || s == 35 ? (upper ? L"B" : L"b") : (upper ? L"F" : L"f"));
    CString text;
    text.Format(L"%s%s%s", p.GetString(), letter, p.GetString());
    setText(texts, 1, text);
  } else {
    AcGePoint3d p0, p1;
    getPointAt(0, p0);
    getPointAt(1, p1);
    // The two legs are measured at right angles to each other: one along the first segment, the
    // other along that direction turned by -90 degrees about the view's normal.
    AcGeVector3d u = p1 - p0;
    AcGeVector3d w = u;
    w.rotateBy(-1.5707963267948966, normal());
    const double scale = getNmCorrect();
    const auto length = [&](int leg, AcGeVector3d& dir) {
      return calcLegLength(leg, *this, 0, 0, mark->getShape(), scale, mark->getDBRHook(), mark->getRealDiameter(),
                           mark->getDiameter(), m_IsMirrored, 1.0, &dir, nullptr, this);
    };
    const double l1 = length(1, u);
    const double l2 = length(2, w);
    // A leg missing from the table has the same length at both ends of the range, so its measured
    // length stands in for start and end.
    const double s1 = leg1 != nullptr ? leg1->getLenStart() : l1;
    const double e1 = leg1 != nullptr ? leg1->getLenEnd() : l1;
    const double s2 = leg2 != nullptr ? leg2->getLenStart() : l2;
    const double e2 = leg2 != nullptr ? leg2->getLenEnd() : l2;
    // The legs are the sides of a right triangle and the diagonal is its hypotenuse, taken
    // separately for the first and the last bar. Legs of 0.3 and 0.4 at the start and 0.6 and 0.8
    // at the end give a range of 0.5 to 1.0.
    setText(texts, 1,
            formatStVarRange(std::sqrt(s1 * s1 + s2 * s2), std::sqrt(e1 * e1 + e2 * e2), false,
                             static_cast<int>(style->getUnit()), database()));
  }
  // Shape 5 shows the diagonal twice. No leg of this shape is mapped to text 3, so the copy
  // overwrites no leg's range, and it is made for letters and ranges alike.
  if (s == 5 && texts.GetSize() > 3 && texts.GetSize() > 1) texts.SetAt(3, texts.GetAt(1));
}
