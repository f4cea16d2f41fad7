// The texts of a view's text-block parts: the diameter sign and the
// diameter, the number and diameter, the spacing or length, the text and
// the multiplier, for bar-mark views, set lists and sets of bars. A single
// bar has no text block of its own and answers empty texts; so does a
// laying that has lost its set list.
#include "classes/leafcast.h"
#include "vltbase/utilities.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/sbview.h"
#include "vltrebar/shapes.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"
#include "constants.h"

#include <cmath>

namespace {

using vlt::rebar::constants::kTolerance;

// This cast and the next answer null for a view of another kind, and the callers use that as their
// test of the kind.
const VLT_CRcBMView* asBarMarkView(const VLT_CViewObject& view) { return vlt::rebar::leafCast<VLT_CRcBMView>(&view); }
const VLT_CRcSoBView* asSetOfBars(const VLT_CViewObject& view) { return vlt::rebar::leafCast<VLT_CRcSoBView>(&view); }
bool isSingleBar(const VLT_CViewObject& view) { return vlt::rebar::leafCast<VLT_CRcSBView>(&view) != nullptr; }

// The set list whose data the texts of a laying show: a set list's own, a
// set of bars' parent; none for other views.
const VLT_CRcSLView* textSetList(const VLT_CViewObject& view) {
  // Null thus has two causes: a view that is no laying, or a set of bars without its set list. The
  // callers treat both alike and answer an empty text.
  if (const auto* list = vlt::rebar::leafCast<VLT_CRcSLView>(&view)) return list;
  if (const VLT_CRcSoBView* set = asSetOfBars(view)) return set->getRcSLView();
  return nullptr;
}

// The bar mark of a bar-mark view; the texts of laying views have none.
const VLT_CBarMark* viewBarMark(const VLT_CViewObject& view) {
  const VLT_CRcBMView* bm = asBarMarkView(view);
  return bm != nullptr ? bm->getBarMark() : nullptr;
}

// The gate for texts that other bar-mark views go without: winding, lap, pitch and length, and the
// style's text after the diameter.
bool viewtextsIsMainOrStage(VLT_CViewObject::ViewType type) {
  return type == VLT_CViewObject::kOrig_BM || type == VLT_CViewObject::kSoC_BM;
}

bool isWinding(VLT_CNBEnums::ShapeForm shape) { return shape == VLT_CNBEnums::kE1 || shape == VLT_CNBEnums::k77; }

// True only for a set of bars, never for the set list itself. It also guarantees that the list is
// not null, so callers use the set and the list without a further test.
bool drawsAsSetList(const VLT_CViewObject& view, const VLT_CRcSLView* list) {
  return asSetOfBars(view) != nullptr && list != nullptr && list->drawSetList() != 0;
}

const VLT_CRcParam* viewtextsParams(const VLT_CViewObject& view) { return VLT_CRcParam::instance(view.database()); }

// The style's text after the diameter and the spacing text of the bar
// mark's main view, which a set list showing the length of its bar mark
// adds to a part.
CString lengthOfBarMark(const VLT_CRcSLView& list, const VLT_CRcStyle* style, AcGiCommonDraw* draw) {
  // A missing style, bar mark or main view only leaves out its share of the text. The main view's
  // getStrDist() takes the bar-mark branch, so the call does not come back here.
  CString text;
  if (style != nullptr) text = style->getTextAfterDiam();
  const VLT_CBarMark* mark = list.getBarMark();
  if (const VLT_CRcBMView* main = mark != nullptr ? mark->getBMOrig() : nullptr) text += main->getStrDist(draw);
  return text;
}

}  // namespace

CString VLT_CViewObject::getStrDiamSign() const {
  const VLT_CRcStyle* style = getRcStyle();
  if (style == nullptr) return CString();
  CString sign = style->getDiamSign();
  const int at = sign.Find(L'\u00f8');
  if (at < 0) return sign;
  // The first diameter letter is replaced by %%c, the platform's control code for that symbol, and
  // at most ten characters after it are kept. A sign without the letter is returned above, uncut.
  return sign.Left(at) + L"%%c" + sign.Mid(at + 1).Left(10);
}

CString VLT_CViewObject::getStrDiam(double diameter, const VLT_CRcStyle* style) const {
  const VLT_CRcParam* parameters = viewtextsParams(*this);
  // With this setting the bar number stands wherever the diameter would, so every text built from
  // getStrDiam() changes with it.
  if (parameters != nullptr && parameters->getBarNumberAsDiam() != 0) return getBarNumber(diameter, style);
  CString text;
  const double whole = std::floor(diameter);
  const double d = std::fabs(diameter - whole);
  // A diameter counts as whole within a fixed tolerance or, for large values, a relative one. 12.0
  // leaves a remainder of 0 and gives "12"; 8.5 leaves 0.5 and is rounded and printed with up to
  // eight significant digits, without trailing zeros.
  if (d <= kTolerance || (diameter != 0.0 && d <= std::fabs(diameter) * 2.220446049250313e-12))
    text.Format(L"%d", static_cast<int>(whole));
  else
    text.Format(L"%.8g", vlt_round1(diameter, 0.1));
  return text;
}

CString VLT_CViewObject::getStrText() const {
  if (const VLT_CRcBMView* bm = asBarMarkView(*this)) {
    const VLT_CBarMark* mark = bm->getBarMark();
    if (mark == nullptr) return CString();
    // Asked before the view type, so such a bar shows this text in every bar-mark view and not
    // only in the main or stage view.
    if (isVEBar() && mark->getVE_LL() > kTolerance) return bm->getStrText4VE();
    if (viewtextsIsMainOrStage(m_ViewType)) {
      if (isWinding(mark->getShape())) return mark->getWindingText();
      if (mark->getShape() == VLT_CNBEnums::kE3) return mark->getE3LapText();
    }
    return CString();
  }
  const VLT_CRcSLView* list = textSetList(*this);
  if (list == nullptr || drawsAsSetList(*this, list)) return CString();
  // The blank is there even if the list's text is empty, so the answer for a laying can be a
  // single blank; testing it for emptiness does not tell whether there is a text.
  return CString(L" ") + list->getText();
}

CString VLT_CViewObject::getStrMult() const {
  if (const VLT_CRcSLView* list = textSetList(*this)) {
    // A multiplier of 1 is not written, and an unlabelled view shows none at all. A labelled list
    // with multiplier 3 gives "3*", which callers put directly before the number of bars.
    if (drawsAsSetList(*this, list) || getLabel().IsEmpty() || list->getMultiplier() == 1) return CString();
    CString text;
    text.Format(L"%d*", static_cast<int>(list->getMultiplier()));
    return text;
  }
  const VLT_CRcBMView* bm = asBarMarkView(*this);
  const VLT_CBarMark* mark = bm != nullptr ? bm->getBarMark() : nullptr;
  if (mark == nullptr) return CString();
  // For bar-mark views this part carries the pitch of a winding instead of a multiplier.
  if (viewtextsIsMainOrStage(m_ViewType) && isWinding(mark->getShape()) && !bm->isE1ViewToggled())
    return mark->getPitchText();
  return CString();
}

// Joins multiplier, count, addition, sign and diameter, in this order. Multiplier "2*", 14 bars, 3
// added ones and diameter 12 with the plain sign give " 2*14 (+3)%%c12".
CString VLT_CViewObject::getNrDiamStrBarMark() const {
  if (isSingleBar(*this)) return CString();
  const VLT_CRcBMView* bm = asBarMarkView(*this);
  const VLT_CBarMark* mark = viewBarMark(*this);
  const VLT_CRcSLView* list = textSetList(*this);
  if (bm == nullptr && list == nullptr) return CString();
  const VLT_CRcStyle* style = getRcStyle();
  // The addition text.
  CString addition;
  if (bm != nullptr) {
    long n = 0;
    // A stage view shows its own added bars, other bar-mark views the sum over the bar mark.
    // Laying views have no addition text.
    if (m_ViewType == kSoC_BM)
      n = bm->getSoCAddNumber();
    else if (mark != nullptr)
      n = mark->getAllAddNumber();
    if (n != 0) addition.Format(L" (+%d)", static_cast<int>(n));
  }
  // The count.
  double count = 0.0;
  if (const auto* laying = vlt::rebar::layingCast(this))
    count = laying->getRealNumberOfBars(0, 0, CString(), 0);
  else if (mark != nullptr)
    count = mark->getRealNumberOfBars(1, 1, getSoCId(), 0);
  // The count arrives as a double and is cut, not rounded.
  const int bars = static_cast<int>(count);
  // The multiplier text.
  CString multiplier;
  bool countAlways = false;
  // This case comes first and shuts out the multiplier below, even when the style moves the sum
  // into the addition text and the multiplier stays empty. Laying views never enter it, since
  // their mark is null here.
  if (mark != nullptr && bars >= 1 && style != nullptr && style->getSumDemerge() != 0) {
    if (style->getSumDemergeAsAddText() == 0) mark->getSumDemerge(multiplier, getSoCId());
  } else if (style != nullptr && style->getMultiAtNum() != 0) {
    if (list == nullptr)
      countAlways = true;
    else if (list->getMultiplier() >= 2)
      multiplier = getStrMult();
  }
  const CString sign = getStrDiamSign();
  const CString diameter = getStrDiam(getDiameter(), style);
  CString text;
  // When the set list has its number of bars switched off, the multiplier goes with it: " %%c12"
  // instead of " 2*14%%c12". The sign is passed as an argument because Format would shrink its %%
  // to a single % if it stood in the format string.
  if (!countAlways && list != nullptr && list->getDrawNrOfBars() == 0)
    text.Format(L" %s%s%s", addition.GetString(), sign.GetString(), diameter.GetString());
  else
    text.Format(L" %s%d%s%s%s", multiplier.GetString(), bars, addition.GetString(), sign.GetString(),
                diameter.GetString());
  return text;
}

CString VLT_CViewObject::getNrDiamStr(AcGiCommonDraw* draw, int turn) const {
  if (isSingleBar(*this)) return CString();
  const VLT_CRcBMView* bm = asBarMarkView(*this);
  const VLT_CRcSoBView* set = asSetOfBars(*this);
  const VLT_CRcSLView* list = textSetList(*this);
  if (bm == nullptr && list == nullptr) return CString();
  const VLT_CRcStyle* style = getRcStyle();
  const VLT_CRcEnums::LayingType layingType = getLayingType();
  if (layingType == VLT_CRcEnums::kLT_S1S) return CString();
  // For these two laying types the text belongs to the base line: a set of bars that does not draw
  // the line shows no text either.
  if ((layingType == VLT_CRcEnums::kLT_BV3 || layingType == VLT_CRcEnums::kLT_S1) && set != nullptr &&
      set->getDrawBaseLine() == 0)
    return CString();
  // The bar mark's text, where it is the one shown (a bar-mark view's or a
  // set list's own), makes the sign and the diameter itself.
  const bool barMarkText = set == nullptr && !(bm != nullptr && (m_ViewType == kCopy_BM || isVEBar()));
  const CString sign = barMarkText ? CString() : getStrDiamSign();
  const CString diameter = barMarkText ? CString() : getStrDiam(getDiameter(), style);
  CString text;
  if (set != nullptr && layingType == VLT_CRcEnums::kLT_BV3) {
    // The list cannot be null here: a set of bars is no bar-mark view, so one without its list has
    // already returned above.
    const bool multiplied = style != nullptr && style->getMultiAtNum() != 0 && list->getMultiplier() > 1;
    const int children = set->getNrOfChildren();
    const int counted = set->getNrOfChildren4CPRM(nullptr);
    // With nothing to count, only sign and diameter are written. The turn decides on which side
    // the blank stands: " %%c12" for 0, otherwise "%%c12 ".
    if (children == 0 && counted == 0) {
      if (multiplied)
        text.Format(turn != 0 ? L"%s%s%s " : L" %s%s%s", getStrMult().GetString(), sign.GetString(),
                    diameter.GetString());
      else
        text.Format(turn != 0 ? L"%s%s " : L" %s%s", sign.GetString(), diameter.GetString());
      return text;
    }
    // The number shown is the counted one, not the number of children. A set without children but
    // with a count other than 0 falls through to the cases below.
    if (children != 0) {
      const CString multiplier = multiplied ? getStrMult() : CString();
      text.Format(L" %s%d%s%s", multiplier.GetString(), counted, sign.GetString(), diameter.GetString());
      return text;
    }
  }
  // The order of the cases matters. A set drawn as a set list shows at most its number of
  // children, such as "(5)". A copy is asked before the VE bar, so a copy of such a bar shows the
  // copy text and label.
  if (drawsAsSetList(*this, list)) {
    if (list->getDrawNrOfBars() != 0) text.Format(L"(%d)", set->getNrOfChildren());
  } else if (bm != nullptr && m_ViewType == kCopy_BM) {
    const CString copy = style != nullptr ? style->getBMCopyText() : CString();
    const CString label = getAddLabelText() + getLabel();
    text.Format(L"%s %s", copy.GetString(), label.GetString());
  } else if (bm != nullptr && isVEBar()) {
    const CString ve = style != nullptr ? style->getVEText() : CString();
    text.Format(L" %s%s%s", ve.GetString(), sign.GetString(), diameter.GetString());
  } else {
    text = getNrDiamStrBarMark();
    const auto* ownList = vlt::rebar::leafCast<VLT_CRcSLView>(this);
    // With more than one child the length is added here; with exactly one, getStrDist() adds it.
    // Changing one condition without the other would show the length twice or not at all.
    if (ownList != nullptr && ownList->getDrawLenOfBM() != 0 && ownList->getNrOfChildren() > 1 &&
        ownList->getBarMark() != nullptr)
      text += lengthOfBarMark(*ownList, style, draw);
  }
  // This does not double the same text from lengthOfBarMark(), which is added for set lists only.
  if (bm != nullptr && viewtextsIsMainOrStage(m_ViewType) && style != nullptr) text += style->getTextAfterDiam();
  return text;
}

CString VLT_CViewObject::getStrDist(AcGiCommonDraw* draw) const {
  if (isSingleBar(*this)) return CString();
  const VLT_CRcStyle* style = getRcStyle();
  if (const VLT_CRcBMView* bm = asBarMarkView(*this)) {
    const VLT_CBarMark* mark = bm->getBarMark();
    if (isVEBar()) return bm->getStrDist4VE();
    if (!viewtextsIsMainOrStage(m_ViewType) || mark == nullptr || style == nullptr) return CString();
    const VLT_CRcParam* parameters = viewtextsParams(*this);
    const VLT_CNBEnums::ShapeForm shape = mark->getShape();
    double step = 0.0;
    bool newRounding = false;
    if (parameters != nullptr) {
      const bool b1b3d1 = shape == VLT_CNBEnums::kB1 || shape == VLT_CNBEnums::kB3 || shape == VLT_CNBEnums::kD1;
      // The shape picks one of two settings, and a hundredth of it is the step: 5 gives 0.05.
      // Without parameters the step stays 0.
      step = (b1b3d1 ? parameters->getSumLenB1B3D1() : parameters->getSumLenRest()) / 100.0;
      newRounding = parameters->getNewLengthRoundMode();
    }
    CString unit;
    // This call also fills in the unit, so it has to come before the unit is appended.
    const double length = mark->getLengthInUnit(style, unit, draw, true, !newRounding);
    CString text = style->getTextBevorLen() + vltLenAsString(length, style->getUnit(), 0, 1, &step);
    // A bar mark with a getStVar() shows the unit even if the style hides it.
    if (style->getDisplayUnit() != 0 || mark->getStVar() != nullptr) text += unit;
    text += style->getTextAfterLen();
    // A steel grade other than the drawing's default is shown.
    CString grade;
    // The extension's default goes before the drawing's. If neither is there, the grade stays
    // empty and any material that is named gets shown.
    if (VLT_CViewObject2ARX* app = getProtExt())
      grade = app->getDefaultSteelGrade();
    else if (const VLT_CMeshParam* meshParams = VLT_CMeshParam::instance(database()))
      grade = meshParams->getSteelGrade(database());
    const CString material = getMaterial();
    if (material != grade) text += CString(L" ") + material;
    return text;
  }
  const VLT_CRcSLView* list = textSetList(*this);
  if (list == nullptr) return CString();
  CString text;
  if (const VLT_CRcSoBView* set = asSetOfBars(*this);
      set != nullptr && list->getAsSingleBarLay() == 0 && set->getDrawLinLayDist() == 1) {
    // The distance is handed on times 100, so 0.15 goes into the text as 15. The style may be
    // null, and then the text before it is left out.
    const CString distance = vlt_GetStr4Block(set->getMaxDistOfBars(1, 0) * 100.0, style, nullptr);
    text = (style != nullptr ? style->getDistText() : CString()) + distance;
  }
  // The counterpart of the condition in getNrDiamStr(). It holds for the set list and also for its
  // set of bars, which reads the parent's data.
  if (list->getBarMark() != nullptr && list->getDrawLenOfBM() != 0 && list->getNrOfChildren() == 1)
    text += lengthOfBarMark(*list, style, draw);
  return text;
}
