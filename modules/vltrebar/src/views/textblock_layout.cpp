// The layout of a view's text block: for one draw context where each of
// the six parts (frame, number and diameter, spacing, text, multiplier,
// comment) goes, which are needed and how wide the block is to the left
// and right of its anchor. All in the plane of the view; the frame part and
// the frame offsets in the object system, the other parts in the
// text-block system.
#include "classes/leafcast.h"
#include "db/dbapserv.h"
#include "ge/matrix3d.h"
#include "ge/point2d.h"
#include "ge/tol.h"
#include "gi/gitextstyle.h"
#include "views/blocktextonce.h"
#include "views/drawsupport.h"
#include "vltbase/commondraw.h"
#include "vltbase/polygeom.h"
#include "vltbase/utilities.h"
#include "vltbase/viewportscale.h"
#include "vltrebar/sbview.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/bmview.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"
#include "vltrebar/textdirs.h"

#include <algorithm>
#include <cmath>

using namespace vlt::rebar::viewdraw;

namespace {

using TextName = VLT_CRcEnums::TextName;
using LineName = VLT_CRcEnums::LineName;

// The three casts give null for a view of another class; the code below uses that null as its test
// for the kind of view.
const VLT_CRcBMView* asBMView(const VLT_CViewObject* view) { return vlt::rebar::leafCast<VLT_CRcBMView>(view); }
const VLT_CRcSoBView* asSoB(const VLT_CViewObject* view) { return vlt::rebar::leafCast<VLT_CRcSoBView>(view); }
const VLT_CRcSLView* asSL(const VLT_CViewObject* view) { return vlt::rebar::leafCast<VLT_CRcSLView>(view); }

// Unlike asSL this also finds the set list a view belongs to, not just a view that is one itself,
// so methods that must tell the two cases apart ask for both.
const VLT_CRcSLView* setListOf(const VLT_CViewObject* view) {
  const auto* laying = vlt::rebar::layingCast(view);
  return laying != nullptr ? laying->getRcSLView() : nullptr;
}

// The bar mark of a bar-mark view, else none.
const VLT_CBarMark* markOfBMView(const VLT_CViewObject* view) {
  const VLT_CRcBMView* bm = asBMView(view);
  return bm != nullptr ? bm->getBarMark() : nullptr;
}

// A missing mark counts as no match, so the result of markOfBMView can be passed in unchecked.
bool hasShape(const VLT_CBarMark* mark, std::initializer_list<VLT_CNBEnums::ShapeForm> shapes) {
  if (mark == nullptr) return false;
  return std::find(shapes.begin(), shapes.end(), mark->getShape()) != shapes.end();
}

// The length -1 measures the whole string and the last argument, raw false, has control codes
// interpreted first. With penups the pen movement counts too, which matters for the blanks
// calcDistPart appends.
AcGePoint2d extentsOf(const AcGiTextStyle& style, const CString& text, bool penups) {
  return style.extents(text.GetString(), penups ? Adesk::kTrue : Adesk::kFalse, -1, Adesk::kFalse);
}

AcGeVector3d asVector(const AcGePoint3d& p) { return p.asVector(); }

// The empty text the layout draws in the label style, as the display
// takes the style of the texts that follow from it.
void markLabelStyle(AcGiCommonDraw* draw, const AcGiTextStyle& labelStyle) {
  // A style without a usable height, or a missing draw context, draws nothing; measuring goes on
  // without it.
  if (labelStyle.textSize() > 0.0001 && draw != nullptr)
    vlt_CommonDrawText(draw, AcGePoint3d::kOrigin, AcGeVector3d(0, 0, 0), AcGeVector3d(0, 0, 0), L"", -1, 0,
                       labelStyle, false, 0.0);
}

// The normal texts are drawn with: the view's, turned up when it looks
// down within ten degrees.
AcGeVector3d textNormal(AcGeVector3d n) {
  AcGeTol tol;
  tol.setEqualVector(0.984807753012208);
  // A normal of (0, 0, -1) has the angle pi to the Z axis and comes back as (0, 0, 1). Offsets
  // stored in the record are still turned about the view's own normal(), not about this one.
  if (n.isParallelTo(AcGeVector3d::kZAxis, tol) && n.angleTo(AcGeVector3d::kZAxis) > kPi / 2) n = -n;
  return n;
}

// Without parameters the answer is 0, which calcDistPart treats as the newer alignment.
int oldTBAlign() {
  const VLT_CRcParam* params = VLT_CRcParam::instance(nullptr);
  return params != nullptr ? params->getOldTBAlign() : 0;
}

}  // namespace

// The number is cast to a TextName and so selects the text style of the spacing part: 27 for a bar
// view whose set list is drawn as a list, else 22. getRcEnumNrDiam makes the same choice with 26
// and 21, so the two must change together.
int VLT_CViewObject::getRcEnumDist() const {
  const VLT_CRcSoBView* sob = asSoB(this);
  const VLT_CRcSLView* sl = sob != nullptr ? sob->getRcSLView() : nullptr;
  return sl != nullptr && sl->drawSetList() != 0 ? 27 : 22;
}

int VLT_CViewObject::getRcEnumNrDiam() const {
  const VLT_CRcSoBView* sob = asSoB(this);
  const VLT_CRcSLView* sl = sob != nullptr ? sob->getRcSLView() : nullptr;
  return sl != nullptr && sl->drawSetList() != 0 ? 26 : 21;
}

// Fills everything a TextBlockFrame holds. getTextBlockPts calls it when its caller brings no
// frame, and a caller that lays out repeatedly can compute it once and pass it in. The reference
// size is optional and skipped on null.
void VLT_CViewObject::getValues4TextBlock(AcGiCommonDraw* draw, const AcGiTextStyle& labelStyle, AcGeMatrix3d& MO,
                                          AcGeMatrix3d& MT, double& gap, AcGePoint2d& label, AcGePoint2d& cell,
                                          AcGeVector3d& dirObj, AcGeVector3d& dirTB, AcGeVector3d& normalOut,
                                          AcGePoint2d* reference) const {
  const CString text = getAddLabelText() + getLabel();
  const AcGeVector3d n = textNormal(normal());
  normalOut = n;
  vlt_setTextCoordSys(dirObj, MO, getAngle4Object(), n, draw);
  vlt_setTextCoordSys(dirTB, MT, getAngle4TextBlock(), n, draw);
  const double size = labelStyle.textSize();
  markLabelStyle(draw, labelStyle);
  label = AcGePoint2d(0, 0);
  // A label of at most one character is measured by its real box. Adding low and high makes half
  // the width equal to the middle of the glyph: from 0.2 to 0.8 gives 1.0, and 0.5 is the centre.
  // An empty label is measured as "1" so that it still takes room; if the measuring fails the size
  // stays zero.
  if (text.GetLength() < 2) {
    AcGePoint2d low, high;
    const Acad::ErrorStatus es =
        labelStyle.extentsBox(text.IsEmpty() ? L"1" : text.GetString(), Adesk::kFalse, -1, Adesk::kFalse, low, high);
    if (ok(es)) label = AcGePoint2d(high.x + low.x, high.y + low.y);
  } else {
    label = extentsOf(labelStyle, text, false);
  }
  const VLT_CRcStyle* style = getRcStyle();
  // The reference is the width of two or three wide digits. It serves as a lower bound, so short
  // labels of different length get the same layout.
  if (reference != nullptr) {
    const bool small = style != nullptr && style->getMinPosSize() != 0;
    *reference = extentsOf(labelStyle, small ? CString(L"88") : CString(L"888"), false);
  }
  cell = AcGePoint2d(std::max(label.x, label.y), size);
  // The gap is a share of the text height. At height 2.5 it is 1.75 for frame form 3 or a missing
  // style, and 0.625 for the other forms.
  const bool rounded = style == nullptr || style->getFrameForm() == VLT_CMSEnums::FrameForm(3);
  gap = (rounded ? 0.7 : 0.25) * size;
}

// Gives the same text-block system and normal as getValues4TextBlock, without measuring the label
// or setting up the object system.
void VLT_CViewObject::getTextBlockAxes(AcGiCommonDraw* draw, const AcGiTextStyle& style, AcGeMatrix3d& MT,
                                       AcGeVector3d& dirTB, AcGeVector3d& normalOut) const {
  normalOut = textNormal(normal());
  vlt_setTextCoordSys(dirTB, MT, getAngle4TextBlock(), normalOut, draw);
  markLabelStyle(draw, style);
}

int VLT_CViewObject::getTextBlockPts(AcGiCommonDraw* draw, AcGePoint3d* pts, int applyLeftRight) const {
  return getTextBlockPts(draw, pts, applyLeftRight, nullptr);
}

// Fills pts with the six part positions and returns whether the text is turned. The array needs
// six entries, and entry 5 is only added to, so its value on entry counts. With no style the
// method returns before touching pts, which is why the part methods below may use the style
// unchecked.
int VLT_CViewObject::getTextBlockPts(AcGiCommonDraw* draw, AcGePoint3d* pts, int applyLeftRight,
                                     const TextBlockFrame* given) const {
  // The record belongs to the draw context and is changed although the method is const. The widths
  // must start at zero because the parts add to them as they are placed.
  VLT_CTextBlockVecs& record = m_TextBlockVecs.getForDraw(draw);
  record.setWidthToLeft(0.0);
  record.setWidthToRight(0.0);
  const VLT_CRcStyle* style = getRcStyle();
  if (style == nullptr) {
    // A view without bar-mark style gets no layout.
    for (int i = 0; i < 6; ++i) record.setNeeded(i, 0);
    return 0;
  }
  const AcGiTextStyle& labelStyle = style->set_RcText(draw, TextName(getRcEnumLabel()), getNmCorrect());
  TextBlockFrame own;
  if (given == nullptr) {
    getValues4TextBlock(draw, labelStyle, own.MO, own.MT, own.gap, own.label, own.cell, own.dirObj, own.dirTB,
                        own.normal, &own.reference);
    given = &own;
  } else {
    // With a given frame getValues4TextBlock does not run, so the empty label text has to be drawn
    // here.
    markLabelStyle(draw, labelStyle);
  }
  const AcGeMatrix3d& MO = given->MO;
  const AcGeMatrix3d& MT = given->MT;
  const double g = given->gap;
  AcGePoint2d L = given->label;
  const AcGePoint2d& K0 = given->cell;
  const AcGePoint2d& R = given->reference;
  // K and the label width are raised to the reference: a label 1.5 wide with a reference of 5 is
  // laid out as 5 wide. The frame passed in stays unchanged, since L is a copy.
  const AcGePoint2d K(std::max(K0.x, R.x), std::max(L.y, R.x));
  L.x = std::max(L.x, R.x);

  const int turnTB = turnTextDir(getAngle4TextBlock(), draw);
  int turnObj = turnTextDir(getAngle4Object(), draw);
  const VLT_CRcSoBView* sob = asSoB(this);
  // The object direction then counts as not turned. It matters below, where a difference between
  // the two turns moves the frame point.
  if (sob != nullptr && sob->getPartLengthType() == 1) turnObj = 0;

  // From here pts holds offsets in local coordinates, with the anchor as origin, until the loop
  // below brings them into the drawing.
  calcOffsets(record, draw, pts, L, g, K);

  const AcGePoint3d anchor = getPt4TextBlock();
  AcGePoint3d D = anchor;
  const VLT_CRcBMView* bm = asBMView(this);
  const bool bmWithMark = bm != nullptr && bm->getBarMark() != nullptr;
  // A bar-mark view with a mark has its block displaced from the anchor by a stored vector, which
  // is scaled for the viewport if the parameters ask for it. D is the resulting base point.
  if (bmWithMark) {
    const AcGeVector3d O = const_cast<VLT_CRcBMView*>(bm)->getBMViewDataNc(nullptr).getVecToBlock();
    const VLT_CRcParam* params = VLT_CRcParam::instance(database());
    D += params != nullptr && params->get152Display() != 0 ? getViewportTBCorrection() * O : O;
  }
  // Turned text reads the other way, so its offsets are mirrored through the origin. Part 4 is
  // left out because it is relative to the frame, not to the anchor.
  if (turnTB != 0 && (!bmWithMark || getViewType() == kOrig_BM || getViewType() == kSoC_BM))
    for (int i = 0; i < 4; ++i) pts[i] = AcGePoint3d::kOrigin - asVector(pts[i]);

  // The frame point goes through the object system, the other parts through the text-block system.
  // S is the difference between the frame point reached both ways; taking it off the other parts
  // leaves each at P plus its text-block offset from the frame. So the block stays together when
  // the two angles differ.
  AcGePoint3d P = MO * pts[0] + asVector(D);
  AcGeVector3d S(0, 0, 0);
  for (int i = 0; i < 6; ++i) {
    pts[i] = MT * pts[i];
    if (i != 4) pts[i] += asVector(D);
    // Part 0 must come first, since it sets S and the final frame point the later parts use. If
    // the turns differ, the frame point moves relative to the anchor before S is taken, and the
    // other parts follow.
    if (i == 0) {
      if (turnTB != turnObj) vlt_pzzpRX(P, anchor, 2.0, P);
      S = pts[0] - P;
      pts[0] = P;
    } else if (i == 4) {
      pts[4] += asVector(pts[0]);
    } else {
      pts[i] -= S;
    }
  }

  // A, B and C are the text sizes of the number, spacing and text parts. Each is filled by its own
  // part and read by later ones, so the calls below must keep their order. A part left out leaves
  // its size at zero and the following parts close up.
  AcGePoint2d A(0, 0), B(0, 0), C(0, 0);
  // The factor c scales the stored own offsets to the viewport, and to the view's size correction
  // if the style adjusts sizes. The measured text sizes are not multiplied by it.
  const double c = vlt_GetViewPortTBCorrection(draw) * (style->getAdjSize() != 0 ? getNmCorrect() : 1.0);
  calcFramePart(record, pts[0], MO, c);
  calcNrDiamPart(record, draw, A, pts[1], MT, turnTB, c);
  calcDistPart(record, draw, A, pts, MT, turnTB, c, B);
  calcTextPart(record, draw, pts[3], MT, turnTB, c, A, B, C);
  calcMultPart(record, draw, pts, MT, turnObj, turnTB, anchor, c, A, C);
  calcCommentPart(record, draw, A, pts, MT, turnTB, c);

  const VLT_CRcSLView* sl = asSL(this);
  // A set list with alignment 1 stays at its anchor, matching calcOffsets, which gives it no
  // laying offset either.
  if (sl != nullptr && sl->getTBAlignment() == 1) return turnTB;
  if (applyLeftRight != 0) offsetLeftRight(record, pts);
  return turnTB;
}

// Sets the starting offsets of parts 0 to 4 and the first widths. Later parts add their text
// extents to these, so the values here are edges of the label or points next to it, not text
// centres.
void VLT_CViewObject::calcOffsets(VLT_CTextBlockVecs& record, AcGiCommonDraw* draw, AcGePoint3d* pts,
                                  const AcGePoint2d& L, double g, const AcGePoint2d& K) const {
  const VLT_CRcSLView* sl = setListOf(this);
  const VLT_CRcSLView* self = asSL(this);
  const bool laying = sl != nullptr && !(self != nullptr && self->getTBAlignment() == 1);
  AcGeVector3d O(0, 0, 0);
  if (laying) O = calcOffsetsLaying(draw, L, g, K);
  pts[0] = AcGePoint3d::kOrigin + O;
  if (laying) correctPtFrame(draw, g, pts[0]);
  const double x = pts[0].x, y = pts[0].y;
  const VLT_CRcBMView* bm = asBMView(this);
  const VLT_CBarMark* mark = markOfBMView(this);
  // A copied bar mark draws no frame, see calcFramePart, so its number starts at the frame point
  // itself instead of half a label further right.
  pts[1] = mark != nullptr && getViewType() == kCopy_BM ? pts[0] : AcGePoint3d(x + L.x / 2, y, 0);
  pts[2] = AcGePoint3d(x + L.x / 2, y, 0);
  // These three shapes carry text and multiplier on the right of the label. Otherwise the text
  // ends a gap left of it and the multiplier sits above left. With a label of 5 by 2.5, gap 1.75
  // and x = 0, the text starts at -4.25 and the multiplier is at (-2, 3) from the frame.
  if (hasShape(mark, {VLT_CNBEnums::kE1, VLT_CNBEnums::kE3, VLT_CNBEnums::k77})) {
    pts[3] = AcGePoint3d(x + L.x / 2, y, 0);
    pts[4] = AcGePoint3d(L.x / 2, 0, 0);
  } else {
    pts[3] = AcGePoint3d(x - L.x / 2 - g, y, 0);
    pts[4] = AcGePoint3d(-L.x / 2.5, 1.2 * L.y, 0);
  }
  if (bm != nullptr && isVEBar()) pts[3].x = 0.0;
  // Continuing that example, the number starts at 2.5, so the left width is (2.5 + 4.25) / 2 =
  // 3.375 and the right width 2.5. Both are taken before the shift below, which therefore does not
  // count in them.
  record.setWidthToLeft((pts[1].x - pts[3].x) * 0.5);
  record.setWidthToRight(pts[1].x);
  const VLT_CRcStyle* style = getRcStyle();
  const int form = style != nullptr ? static_cast<int>(style->getFrameForm()) : 3;
  // From version 900 on, frame forms other than 3 and 5 push the parts beside the frame right by
  // half the label height, for example 1.25 for a height of 2.5. The frame itself stays. A missing
  // style counts as form 3 and gives no shift.
  if (bm != nullptr && getCreateVersion() >= 900 && form != 3 && form != 5 && L.y / 2 > kTol)
    for (int i = 1; i < 6; ++i) pts[i].x += L.y / 2;
}

// The offset is purely vertical in the object system; horizontal corrections follow in
// correctPtFrame.
AcGeVector3d VLT_CViewObject::calcOffsetsLaying(AcGiCommonDraw* draw, const AcGePoint2d& L, double g,
                                                const AcGePoint2d& K) const {
  const VLT_CRcSLView* sl = setListOf(this);
  if (sl == nullptr) return AcGeVector3d(0, 0, 0);
  const VLT_CRcEnums::LayingType lt = sl->getLayingType();
  const VLT_CRcSoBView* sob = asSoB(this);
  const bool linear = lt == VLT_CRcEnums::kLT_BV1 || lt == VLT_CRcEnums::kLT_BV2 || lt == VLT_CRcEnums::kLT_Harp;
  const VLT_CRcStyle* style = getRcStyle();
  const double f = style != nullptr && style->getAdjSize() != 0 ? getNmCorrect() : 1.0;
  double y = 0.0;
  // The block stands above the line here: with K.y = 5 and gap 1.75 the offset is 2.5 + 0.4375 =
  // 2.9375. For a bar view in a harp the line width is added. Since this case is tested first, a
  // harp connected in the middle does not reach the next one.
  if ((linear && sob != nullptr && sob->getTBConnection() == VLT_CRcEnums::kMid) ||
      (asSL(this) != nullptr && sl->getNrOfChildren() > 1)) {
    y = K.y / 2 + g / 4;
    if (sob != nullptr && lt == VLT_CRcEnums::kLT_Harp && style != nullptr)
      y += style->set_RcLine(draw, this, LineName(20)) * f;
  } else if (lt == VLT_CRcEnums::kLT_Harp && sob != nullptr && sl->getNrOfChildren() > 1) {
    y = -L.y / 2 - 2 * g;
    if (sl->getDistTo1stBar() < 0) y = -y;
  }
  return AcGeVector3d(0, y, 0);
}

// Applies to bar views only. With several children the x found so far is replaced by six gaps to
// the left; with one child it is moved by a line width according to the end the block is connected
// to.
void VLT_CViewObject::correctPtFrame(AcGiCommonDraw* draw, double g, AcGePoint3d& p) const {
  const VLT_CRcSoBView* sob = asSoB(this);
  const VLT_CRcSLView* sl = setListOf(this);
  if (sob == nullptr || sl == nullptr) return;
  if (sl->getNrOfChildren() > 1) {
    p.x = -6 * g;
    return;
  }
  if (sl->getNrOfChildren() != 1) return;
  const VLT_CRcStyle* style = getRcStyle();
  const double f = style != nullptr && style->getAdjSize() != 0 ? getNmCorrect() : 1.0;
  const int version = getCreateVersion();
  const VLT_CRcEnums::TBConnection connection = sob->getTBConnection();
  // Kept as a lambda so that set_RcLine is called on the draw context only in the cases that use
  // the width.
  auto width = [&] { return style != nullptr ? style->set_RcLine(draw, this, LineName(20)) * f : 0.0; };
  // Views created before 710 shift only for the end connection. The version tests here and in the
  // part methods decide where blocks of existing drawings appear, so changing a bound moves them.
  if (version < 710) {
    if (connection == VLT_CRcEnums::kEnd) p.x += width();
    return;
  }
  if (connection == VLT_CRcEnums::kMid) return;
  // Versions above 903 other than 1000 use a fixed 0.1 instead of the line width. The middle has
  // already left, so what remains is plus for the end and minus for the other connections.
  const double w = version > 903 && version != 1000 ? 0.1 * f : width();
  p.x += connection == VLT_CRcEnums::kEnd ? w : -w;
}

namespace {

// The own offset of part i in the view's plane (see getTextBlockPts).
AcGeVector3d ownOffset(const VLT_CViewObject& view, const VLT_CTextBlockVecs& record, int i, double c) {
  const AcGeVector3d axis = view.normal();
  const double Ob = view.getAngle4Object();
  // Before 700 the whole offset was read in the object system. Since then that holds for the
  // frame's offset only, and the part's difference from it is turned with the text block. With
  // equal angles both ways give the same result.
  if (view.getCreateVersion() < 700) return c * turned(record.getVector(i), Ob, axis);
  return c * (turned(record.getVector(0), Ob, axis) +
              turned(record.getVector(i) - record.getVector(0), view.getAngle4TextBlock(), axis));
}

// Only the layout step v is reversed for turned text. The own offset u is already in the plane of
// the view and keeps its direction.
void place(AcGePoint3d& p, const AcGeVector3d& v, const AcGeVector3d& u, int turnTB) {
  p += (turnTB != 0 ? -v : v) + u;
}

}  // namespace

void VLT_CViewObject::calcFramePart(VLT_CTextBlockVecs& record, AcGePoint3d& point, const AcGeMatrix3d&,
                                    double c) const {
  const VLT_CBarMark* mark = markOfBMView(this);
  const VLT_CRcSoBView* sob = asSoB(this);
  const VLT_CRcSLView* sl = setListOf(this);
  const bool framed = mark != nullptr || asSL(this) != nullptr ||
                      (sob != nullptr && sl != nullptr && sl->drawSetList() == 0);
  // No frame is needed for a copied bar mark, an empty label, or a bar view whose set list is
  // drawn as a list. The point then stays without the own offset.
  if ((mark != nullptr && getViewType() == kCopy_BM) || getLabel().IsEmpty() || !framed) {
    record.setNeeded(0, 0);
    return;
  }
  record.setNeeded(0, 1);
  point += turned(c * record.getVector(0), getAngle4Object(), normal());
}

// Expects A to be zero and leaves the size of the number text in it for the later parts. When
// there is no text, A stays zero and the right width does not grow.
void VLT_CViewObject::calcNrDiamPart(VLT_CTextBlockVecs& record, AcGiCommonDraw* draw, AcGePoint2d& A,
                                     AcGePoint3d& point, const AcGeMatrix3d& MT, int turnTB, double c) const {
  const CString s = BlockTextOnce::get(this, draw, 0, [&] { return getNrDiamStr(draw, 0); });
  if (s.IsEmpty()) {
    record.setNeeded(1, 0);
    return;
  }
  const AcGiTextStyle& style = getRcStyle()->set_RcText(draw, TextName(getRcEnumNrDiam()), getNmCorrect());
  const AcGePoint2d EL = extentsOf(style, L"L", false);
  const AcGePoint2d E = extentsOf(style, s, true);
  A.y = EL.y;
  // The points are text centres, so half the width makes the text begin at its starting offset.
  // For a turned VE bar the full width is used instead.
  AcGeVector3d v = MT * AcGeVector3d(E.x / 2 + A.x, 0, 0);
  if (asBMView(this) != nullptr && isVEBar() && turnTB != 0) v = MT * AcGeVector3d(E.x, 0, 0);
  place(point, v, ownOffset(*this, record, 1, c), turnTB);
  A.x = E.x;
  record.setNeeded(1, 1);
  // With a right width of 2.5 and a number text 8 wide the block now reaches 10.5 to the right.
  record.setWidthToRight(record.getWidthToRight() + E.x);
}

// Places the spacing or length text after the number. For turned text it also moves the number
// part, so it has to run after calcNrDiamPart.
void VLT_CViewObject::calcDistPart(VLT_CTextBlockVecs& record, AcGiCommonDraw* draw, const AcGePoint2d& A,
                                   AcGePoint3d* pts, const AcGeMatrix3d& MT, int turnTB, double c,
                                   AcGePoint2d& B) const {
  const VLT_CRcSoBView* sob = asSoB(this);
  const VLT_CRcSLView* sl = asSL(this);
  const VLT_CRcBMView* bm = asBMView(this);
  const VLT_CBarMark* mark = getBarMark();
  const VLT_CRcStyle* rcStyle = getRcStyle();
  const int version = getCreateVersion();
  const bool old = sob != nullptr && version < 700;
  const VLT_CRcEnums::LayingType lt = sob != nullptr ? getLayingType() : VLT_CRcEnums::kUndefined;
  // The value d only decides whether the part is shown; the text itself comes from getStrDist.
  // Layings that show no spacing leave it at zero.
  double d = 0.0;
  if (!(lt == VLT_CRcEnums::kLT_S1S || (lt == VLT_CRcEnums::kLT_BV3 && sob != nullptr && sob->getDrawBaseLine() == 0))) {
    if (sob != nullptr) {
      d = sob->getMaxDistOfBars(1, 0) * 100;
    } else if (bm != nullptr && mark != nullptr && (getViewType() == kOrig_BM || getViewType() == kSoC_BM)) {
      CString unit;
      d = mark->getLengthInUnit(rcStyle, unit, draw, true, 0);
    } else if (bm != nullptr && mark != nullptr && isVEBar()) {
      d = mark->getVE_CM(nullptr, nullptr);
    }
  }
  const bool many = sl != nullptr && sl->getNrOfChildren() > 1 && mark != nullptr && sl->getDrawLenOfBM() != 0;
  const int oldAlign = oldTBAlign();
  const auto distance = [&] { return BlockTextOnce::getDist(this, draw, [&] { return getStrDist(draw); }); };
  // The dash stands for no value. It is replaced here for views that are not set lists under the
  // newer alignment, and for set lists with several children that draw the bar-mark length.
  CString s = L"-";
  if ((sl == nullptr && oldAlign == 0) || many) s = distance();
  const bool hasTable = mark != nullptr && !mark->getStVarId().isNull();
  const bool shown = d > kTol || hasTable || many || (oldAlign == 0 && turnTB != 0 && s == L"-");
  if (!shown) {
    record.setNeeded(2, sl != nullptr && sl->getDrawLenOfBM() != 0 ? 1 : 0);
    return;
  }
  // The old alignment fetches the text only now, when it is known to be shown. Under the newer one
  // a dash left over is emptied; turned text then becomes a single blank, which still shifts the
  // number but is marked as not needed further down.
  if (oldAlign != 0)
    s = distance();
  else if (s == L"-")
    s.Empty();
  if (turnTB != 0) s += L" ";
  const AcGiTextStyle& style = rcStyle->set_RcText(draw, TextName(getRcEnumDist()), getNmCorrect());
  const AcGePoint2d EL = extentsOf(style, L"L", true);
  // From 700 on ES.x is the width of one blank: "L L" of 5 less two letters of 2 gives 1. Older
  // views keep the full width.
  AcGePoint2d ES = extentsOf(style, L"L L", true);
  if (version >= 700) ES.x -= 2 * EL.x;
  B = AcGePoint2d(extentsOf(style, s, true).x, EL.y);
  const bool ve = bm != nullptr && isVEBar();
  AcGeVector3d v, w, sp(0, 0, 0);
  // For a VE bar the spacing goes on a line of its own below the number: heights of 2.5 each give
  // 5 / 1.5 = 3.33. The sign for turned text is reversed in advance because v is subtracted there.
  if (ve) {
    const double y = (A.y + B.y) / 1.5;
    v = AcGeVector3d(B.x / 2, turnTB != 0 ? y : -y, 0);
    w = AcGeVector3d(B.x - A.x, 0, 0);
  } else {
    // Beside the number, v leads to the centre of the spacing text: a number 8 wide and a spacing
    // 6 wide give 8 + 3 = 11. Half the difference of the widths, w = -1, is what the number's
    // centre needs when the two change places.
    v = AcGeVector3d(B.x / 2 + A.x, 0, 0);
    w = AcGeVector3d((B.x - A.x) / 2, 0, 0);
    if (sob != nullptr && version >= 700) sp = AcGeVector3d(ES.x, 0, 0);
  }
  if (turnTB != 0) {
    v += w;
    if (sob != nullptr && !old) v = AcGeVector3d(2 * A.x + B.x + ES.x, 0, 0);
  }
  v = MT * v;
  w = MT * w;
  if (version >= 700) sp = MT * sp;
  const AcGeVector3d u = ownOffset(*this, record, 2, c);
  if (turnTB == 0) {
    pts[2] += v + u;
  } else {
    // Outside a bar view the example gives v = 11 - 1 = 10, so the spacing point goes to -10 and
    // the number from -4 to -3. After the swap the number covers -14 to -6 and the spacing -6 to
    // 0, so number before spacing still holds in the turned reading direction. Bar views from 700
    // on also allow for the blank.
    pts[2] += -(sob != nullptr && version >= 700 ? v / 2 : v) + u;
    pts[1] -= w;
    if (!ve) {
      std::swap(pts[1], pts[2]);
      if (sob != nullptr && version >= 700) pts[1] -= w;
    }
    if (version >= 700) pts[1] += sp;
  }
  record.setNeeded(2, s.IsEmpty() || s == L" " ? 0 : 1);
  // The right width grows for bar views, and for set lists before 900; bar-mark views leave the
  // spacing out of it.
  if (sob != nullptr || (sl != nullptr && version < 900)) record.setWidthToRight(record.getWidthToRight() + B.x);
}

// Places the text part and settles the left width, which offsetLeftRight uses afterwards.
void VLT_CViewObject::calcTextPart(VLT_CTextBlockVecs& record, AcGiCommonDraw* draw, AcGePoint3d& point,
                                   const AcGeMatrix3d& MT, int turnTB, double c, const AcGePoint2d& A,
                                   const AcGePoint2d& B, AcGePoint2d& C) const {
  const VLT_CRcSLView* sl = asSL(this);
  const CString s = getStrText();
  if (s.IsEmpty() || s == L" ") {
    // A set list from 900 on with a single blank as text goes on: the blank is measured and counts
    // in the widths, although the part is marked as not needed below.
    if (!(sl != nullptr && getCreateVersion() >= 900 && s == L" ")) {
      record.setNeeded(3, 0);
      return;
    }
  }
  const AcGiTextStyle& style = getRcStyle()->set_RcText(draw, TextName(getRcEnumText()), getNmCorrect());
  const AcGePoint2d EL = extentsOf(style, L"L", false);
  C = AcGePoint2d(extentsOf(style, s, true).x, EL.y);
  place(point, MT * getVecExtText(turnTB, A, B, C), ownOffset(*this, record, 3, c), turnTB);
  record.setNeeded(3, sl != nullptr && s == L" " ? 0 : 1);
  // Text that has not been moved apart from the frame widens the block to the left, say from 3.375
  // to 7.375 for a text 4 wide. Text moved on its own clears the left width, except in bar views,
  // so the block is not shifted for it.
  if (record.getVector(3).isEqualTo(record.getVector(0)))
    record.setWidthToLeft(record.getWidthToLeft() + C.x);
  else if (asSoB(this) == nullptr)
    record.setWidthToLeft(0.0);
}

AcGeVector3d VLT_CViewObject::getVecExtText(int turnTB, const AcGePoint2d& A, const AcGePoint2d& B,
                                            const AcGePoint2d& C) const {
  const VLT_CBarMark* mark = markOfBMView(this);
  if (mark == nullptr) return AcGeVector3d(-C.x / 2, 0, 0);
  if (isVEBar()) {
    // The text goes below the number and spacing lines: with all heights 2.5 the step is 10 / -1.5
    // = -6.67. The sign changes for turned text because place() negates the step, so the line
    // stays on the same side.
    const double y = (2 * B.y + A.y + C.y) / -1.5;
    return AcGeVector3d(0, turnTB != 0 ? -y : y, 0);
  }
  if (hasShape(mark, {VLT_CNBEnums::kE1, VLT_CNBEnums::kE3, VLT_CNBEnums::k77})) {
    const double y = (A.y + C.y) / -1.5;
    return AcGeVector3d(C.x / 2, turnTB != 0 ? -y : y, 0);
  }
  // The text ends at its starting point, so the centre lies half its width to the left.
  return AcGeVector3d(-C.x / 2, 0, 0);
}

void VLT_CViewObject::calcMultPart(VLT_CTextBlockVecs& record, AcGiCommonDraw* draw, AcGePoint3d* pts,
                                   const AcGeMatrix3d& MT, int, int turnTB, const AcGePoint3d&, double c,
                                   const AcGePoint2d& A, const AcGePoint2d& C) const {
  const VLT_CRcStyle* rcStyle = getRcStyle();
  const VLT_CRcSoBView* sob = asSoB(this);
  CString s = getStrMult();
  // With this style setting a set list multiplier above 1 suppresses the part. Single layings
  // drawn without a base line, and kLT_S1S, keep it.
  if (rcStyle->getMultiAtNum() != 0 && !s.IsEmpty()) {
    const VLT_CRcEnums::LayingType lt = getLayingType();
    const bool kept = lt == VLT_CRcEnums::kLT_S1S ||
                      (sob != nullptr && (lt == VLT_CRcEnums::kLT_BV3 || lt == VLT_CRcEnums::kLT_S1) &&
                       sob->getDrawBaseLine() == 0);
    const VLT_CRcSLView* sl = setListOf(this);
    if (!kept && sl != nullptr && sl->getMultiplier() > 1) s.Empty();
  }
  if (s.IsEmpty()) {
    record.setNeeded(4, 0);
    return;
  }
  const AcGiTextStyle& style = rcStyle->set_RcText(draw, TextName(getRcEnumMult()), getNmCorrect());
  const AcGePoint2d EL = extentsOf(style, L"L", false);
  const AcGePoint2d M(extentsOf(style, s, true).x, EL.y);
  const AcGeVector3d v = MT * getVecExtMult(turnTB, A, C, M);
  const AcGeVector3d axis = normal();
  const double Ob = getAngle4Object();
  if (getCreateVersion() < 700) {
    pts[4] += v + c * turned(record.getVector(4), Ob, axis);
  } else {
    // The point already holds the frame position from before the frame's own offset, so that
    // offset is added here. Unlike in place(), the part's own difference is reversed for turned
    // text while v is added as it is.
    AcGeVector3d b = turned(record.getVector(4) - record.getVector(0), getAngle4TextBlock(), axis);
    if (turnTB != 0) b = -b;
    pts[4] += v + c * (turned(record.getVector(0), Ob, axis) + b);
  }
  if (turnTB != 0 && hasShape(markOfBMView(this), {VLT_CNBEnums::kE1, VLT_CNBEnums::k77}))
    vlt_pzzpRX(pts[4], pts[0], 2.0, pts[4]);
  record.setNeeded(4, 1);
}

AcGeVector3d VLT_CViewObject::getVecExtMult(int turnTB, const AcGePoint2d& A, const AcGePoint2d& C,
                                            const AcGePoint2d& M) const {
  if (hasShape(markOfBMView(this), {VLT_CNBEnums::kE1, VLT_CNBEnums::k77})) {
    // For these shapes the multiplier goes below the number and the text: with all heights 2.5, y
    // is -(3.33 + 3.75) = -7.08.
    const double y = -((A.y + M.y) / 1.5 + 1.5 * C.y);
    return AcGeVector3d(M.x / 2, turnTB != 0 ? -y : y, 0);
  }
  return AcGeVector3d(-M.x, -M.y / 2, 0);
}

void VLT_CViewObject::calcCommentPart(VLT_CTextBlockVecs& record, AcGiCommonDraw* draw, const AcGePoint2d& A,
                                      AcGePoint3d* pts, const AcGeMatrix3d& MT, int turnTB, double c) const {
  const VLT_CRcBMView* bm = asBMView(this);
  // Other views leave the needed flag of part 5 as it stands in the record.
  if (bm == nullptr) return;
  const VLT_CBarMark* mark = bm->getBarMark();
  const VLT_CRcStyle* rcStyle = getRcStyle();
  int show = 0;
  if (getViewType() == kSoC_BM && VLT_CBMGrid::getBMGrid(bm) == nullptr)
    show = 1;
  else if (mark != nullptr && !mark->getComment().IsEmpty() && mark->getDisplayComment() != 0 &&
           (isVEBar() || getViewType() == kOrig_BM))
    show = 1;
  // The sum makes the position worth computing even if nothing is shown: show goes to 1 only when
  // the mark yields a text, while sum alone keeps the method from returning early.
  int sum = 0;
  if (rcStyle->getSumDemerge() != 0 && rcStyle->getSumDemergeAsAddText() != 0) {
    sum = getViewType() == kCopy_BM ? 0 : 1;
    if (sum != 0 && mark != nullptr) {
      CString text;
      mark->getSumDemerge(text, getSoCId());
      if (!text.IsEmpty()) show = 1;
    }
  }
  if (show == 0 && sum == 0) {
    record.setNeeded(5, 0);
    return;
  }
  const AcGiTextStyle& style = rcStyle->set_RcText(draw, TextName(getRcEnumComment()), getNmCorrect());
  if (style.textSize() > 0.0001 && draw != nullptr)
    vlt_CommonDrawText(draw, AcGePoint3d::kOrigin, AcGeVector3d(0, 0, 0), AcGeVector3d(0, 0, 0), L"", -1, 0, style,
                       false, 0.0);
  const AcGePoint2d EL = extentsOf(style, L"L", false);
  // The comment goes under the number: heights of 2.5 give 10 / -1.5 = -6.67, and -10 for a VE bar
  // with a value above the tolerance. The height of the number counts as zero when that part is
  // missing.
  double y = (3 * A.y + EL.y) / -1.5;
  if (isVEBar() && mark != nullptr && mark->getVE_LL() > kTol) y *= 1.5;
  const AcGeVector3d v = MT * AcGeVector3d(0, turnTB != 0 ? -y : y, 0);
  place(pts[5], v, ownOffset(*this, record, 5, c), turnTB);
  record.setNeeded(5, show);
}

// Shifts all six points by the widths the parts have collected, so it has to run last.
void VLT_CViewObject::offsetLeftRight(const VLT_CTextBlockVecs& record, AcGePoint3d* pts) const {
  const VLT_CRcSLView* sl = setListOf(this);
  if (sl == nullptr) return;
  const AcGeVector3d axis = normal();
  const AcGeVector3d X = vlt_GetArbitraryXAxis(axis).normal();
  const VLT_CRcEnums::LayingType lt = sl->getLayingType();
  const VLT_CRcSoBView* sob = asSoB(this);
  const bool isSL = asSL(this) != nullptr;
  const int version = getCreateVersion();
  // The whole block moves by its left width. For one bar the connection decides: forward for the
  // end, back for the front, not at all for the middle; before 710 only the end moves.
  if ((sob != nullptr && sl->getNrOfChildren() == 1) || isSL) {
    AcGeVector3d d = record.getWidthToLeft() * X;
    if (sob != nullptr) {
      const VLT_CRcEnums::TBConnection connection = sob->getTBConnection();
      if (version < 710) {
        if (connection != VLT_CRcEnums::kEnd) d = AcGeVector3d(0, 0, 0);
      } else if (connection == VLT_CRcEnums::kMid) {
        d = AcGeVector3d(0, 0, 0);
      } else if (connection == VLT_CRcEnums::kFront) {
        d = -d;
      }
    }
    d = turned(d, isSL && version >= 900 ? getAngle4TextBlock() : getAngle4Object(), axis);
    for (int i = 0; i < 6; ++i) pts[i] += d;
  }
  // Set lists from 900 on take only the shift above; the centring below would move them again.
  if (isSL && version >= 900) return;
  if (lt == VLT_CRcEnums::kLT_BV1 || lt == VLT_CRcEnums::kLT_BV2 || lt == VLT_CRcEnums::kLT_Harp) {
    // Half the difference of the widths centres the block on its anchor: right 10.5 and left 3.375
    // give 3.5625. Bar views not connected in the middle were shifted above or stay where they
    // are, so they get zero.
    double e = (record.getWidthToRight() - record.getWidthToLeft()) / 2;
    if (sob != nullptr && sob->getTBConnection() != VLT_CRcEnums::kMid) e = 0.0;
    AcGeVector3d d = turned(e * X, getAngle4Object(), axis);
    if (isSL) d = -d;
    // A poly angle of pi reverses the direction of the laying, and the centring has to follow it.
    if (sob != nullptr && version >= 700 && isEqual(getAnglePoly(), kPi)) d = -d;
    for (int i = 0; i < 6; ++i) pts[i] -= d;
  }
}
