// The geometry of a set of bars from its record: arrows and their cut-mark
// lists, the number of bars and which of them are drawn, end points and
// tangent angles, where and at which angle the text block sits, and the
// insertion point and single-bar child of a spiral laying.
#include "vltrebar/sobview.h"

#include "db/dbunits.h"
#include "ge/arc3d.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/polygeom.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/utilities.h"
#include "vltrebar/barmark.h"
#include "vltrebar/entityqueries.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/sbview.h"
#include "vltrebar/slview.h"
#include "constants.h"

#include <cmath>
#include <stdexcept>

namespace {

using vlt::rebar::constants::kPi;
using vlt::rebar::constants::kTolerance;

// Several methods below branch on this list. A type in it gets end points, angles and a text block
// that follow the laying line or its arc, and m_DrawNoBars works for these types only.
bool sobviewGeometryIsLinear(VLT_CRcEnums::LayingType type) {
  return type == VLT_CRcEnums::kLT_BV1 || type == VLT_CRcEnums::kLT_BV2 || type == VLT_CRcEnums::kLT_Harp ||
         type == VLT_CRcEnums::kCutLin;
}

// The angle from the normal's x axis to a vector, about the normal.
double sobviewGeometryAngleAbout(const AcGeVector3d& normal, const AcGeVector3d& v) {
  // The normal is passed as reference vector, so the angle covers the full turn about it; the
  // plain angle between two vectors would stop at half a turn and lose the side.
  const AcGeVector3d x = vlt_GetArbitraryXAxis(normal).normal();
  return vlt_wmod(x.angleTo(v, normal));
}

}  // namespace

// Only the first segment decides. The vertex count is tested first because a polyline with fewer
// than two vertices has no segment 0 to ask about.
static bool isArcStart(const AcDbPolyline& polyline) { return polyline.numVerts() > 1 && polyline.segType(0) == AcDbPolyline::kArc; }

// Arrows and cut marks.

int VLT_CRcSoBView::hasABV3PtrSpecial() const {
  if (getLayingType() != VLT_CRcEnums::kLT_BV3) return 0;
  AcGePoint3d start;
  AcGePoint3d end;
  // Without vertices both points stay at the origin, so they compare equal and the answer is 0. A
  // closed line, whose start and end coincide, gives 0 as well.
  if (numVerts() > 0) {
    VLT_ASSERT_STATUS(getStartPoint(start));
    VLT_ASSERT_STATUS(getEndPoint(end));
  }
  if (start.isEqualTo(end)) return 0;
  return start.isEqualTo(AcGePoint3d::kOrigin) ? 0 : 1;
}

// A negative index appends, an index in range replaces that arrow, and an index past the end
// changes neither list.
void VLT_CRcSoBView::addArrow(const AcGeVector3d& vector, int index) {
  assertWriteEnabled();
  AcGeVector3d turned = vector;
  // Arrows are stored relative to the laying's own angle, so they follow when m_Angle changes.
  // getVecArrowNr turns them back and applies m_nmCorrection, which means the stored length is
  // unscaled.
  turned.rotateBy(-m_Angle, AcDbPolyline::normal());
  if (index < 0) {
    m_VecArrowsSoBBV3.push_back(turned);
    // When the special pointer exists, the last cut-mark list must stay last, so the new empty
    // list goes in just before it: lists A, B, S become A, B, new, S.
    if (hasABV3PtrSpecial() != 0 && !m_VecCutMarks.empty())
      m_VecCutMarks.insert(m_VecCutMarks.end() - 1, std::vector<BV3CutMark>());
    else
      m_VecCutMarks.emplace_back();
  } else if (index < static_cast<int>(m_VecArrowsSoBBV3.size())) {
    m_VecArrowsSoBBV3[static_cast<std::size_t>(index)] = turned;
    // A replaced arrow starts with no cut marks; those set on the old vector are not carried over.
    if (index < static_cast<int>(m_VecCutMarks.size())) m_VecCutMarks[static_cast<std::size_t>(index)].clear();
  }
  recordGraphicsModified(true);
}

// A negative index removes all arrows and cut marks. If this object is not open for write but
// lives in a database, the change is made through a write open of the same object in a transaction
// of its own.
void VLT_CRcSoBView::deleteArrow(int index) {
  VLT_CRcSoBView* target = this;
  // Declared outside the try block so that the transaction, and with it the opened target, lasts
  // until the end of the method.
  std::unique_ptr<VLT_DOZTransactionManager> transaction;
  if (!isWriteEnabled() && database() != nullptr && !objectId().isNull()) {
    try {
      transaction = std::make_unique<VLT_DOZTransactionManager>(database());
      target = vltGetObject<VLT_CRcSoBView>(*transaction, objectId(), AcDb::kForWrite, false);
    } catch (const std::runtime_error&) {
      // A failed open leaves everything unchanged: the method returns below without reporting it.
      target = nullptr;
    }
  }
  if (target == nullptr) return;
  target->assertWriteEnabled();
  if (index < 0) {
    target->m_VecArrowsSoBBV3.clear();
    target->m_VecCutMarks.clear();
  } else {
    // Each list is checked against its own size because there can be one more cut-mark list than
    // arrows. With two arrows and three lists, index 2 removes only the third list.
    if (index < static_cast<int>(target->m_VecArrowsSoBBV3.size()))
      target->m_VecArrowsSoBBV3.erase(target->m_VecArrowsSoBBV3.begin() + index);
    if (index < static_cast<int>(target->m_VecCutMarks.size()))
      target->m_VecCutMarks.erase(target->m_VecCutMarks.begin() + index);
  }
  target->recordGraphicsModified(true);
}

AcGeVector3d VLT_CRcSoBView::getVecArrowNr(int i) const {
  // A bad index yields a zero vector, so callers can add the result to a point without a check of
  // their own.
  if (i < 0 || i >= static_cast<int>(m_VecArrowsSoBBV3.size())) return AcGeVector3d(0, 0, 0);
  // Scale first, then turn to the laying's angle: a stored (10, 0, 0) with correction 2 and an
  // angle of 90 degrees about z comes out as (0, 20, 0).
  AcGeVector3d v = m_VecArrowsSoBBV3[static_cast<std::size_t>(i)] * m_nmCorrection;
  return v.rotateBy(m_Angle, AcDbPolyline::normal());
}

void VLT_CRcSoBView::getVecArrowNrAsPolyline(int i, AcDbPolyline& polyline) const {
  const AcGePoint3d p0 = m_ptInsert;
  if (i >= 0 && i < getNrOfArrows()) {
    polyline.reset(Adesk::kFalse, 0);
    polyline.setNormal(AcDbPolyline::normal());
    VLT_ASSERT_STATUS(vltAddVertexAt(polyline, 0, p0, 0.0, -1.0, -1.0));
    VLT_ASSERT_STATUS(vltAddVertexAt(polyline, 1, p0 + getVecArrowNr(i), 0.0, -1.0, -1.0));
    return;
  }
  // An index without an arrow gives the view's own polyline, led in by a segment from the
  // insertion point.
  VLT_ASSERT_STATUS(vlt_copyPoly(*this, polyline));
  VLT_ASSERT_STATUS(vltAddVertexAt(polyline, 0, p0, 0.0, -1.0, -1.0));
}

// Counts and displayed bars.

int VLT_CRcSoBView::calcNrOfBars(double distance, double length) const {
  const VLT_CRcSLView* setList = getRcSLView();
  // Bars laid singly have no common spacing, so the existing children are counted and both
  // arguments are ignored.
  if (setList != nullptr && setList->getAsSingleBarLay() != 0) return getNrOfChildren();
  // A distance of practically zero selects the stored spacing; any other value is divided by 100
  // before use.
  const double d = std::fabs(distance) <= 0.0011920928955078125 ? m_MaxDistOfBars : distance / 100.0;
  const double l = length == kUnsetDouble ? m_Length : length;
  // A spacing at or below the tolerance counts as no gap at all, which avoids the division and
  // leads to one bar.
  const double q = d > kTolerance ? l / d : 0.0;
  // The gaps are rounded up and one bar is added. The tolerance keeps an exact fit from gaining a
  // bar: 10 gaps give 11 bars, while 10.4 gaps give 12.
  int n = static_cast<int>(std::ceil(q + 1.0 - kTolerance));
  const double f = q - std::trunc(q);
  const VLT_CRcParam* params = VLT_CRcParam::instance(database());
  const double tolerance = params != nullptr ? params->getRndLimit() : 0.1;
  // A leftover below the rounding limit does not earn an extra bar. With a limit of 0.1, 10.05
  // gaps first give 12 bars and then 11, so the real spacing ends up slightly above the maximum. A
  // count of two is never reduced.
  if (f > kTolerance && f < tolerance && n > 2) --n;
  return n < 0 ? 1 : n;
}

int VLT_CRcSoBView::drawBarNr(int i) const {
  // For linear layings this switch wins over m_DrawAllBars, so the order of the two tests matters.
  if (m_DrawNoBars != 0 && sobviewGeometryIsLinear(getLayingType())) return 0;
  if (m_DrawAllBars != 0) return 1;
  // The computed count can exceed the children that exist; the smaller one keeps the last and
  // middle positions on real bars.
  const int n = std::min(calcNrOfBars(0.0, kUnsetDouble), getNrOfChildren());
  const int first = m_NrBarsDispl[0];
  const int middle = m_NrBarsDispl[1];
  const int last = m_NrBarsDispl[2];
  if (first == 0 && middle == 0 && last == 0) return 0;
  // The middle group is centred on a fraction of the count. With n = 20 and position 0.5, c is 10:
  // three middle bars are 9 to 11, four are 8 to 11.
  const int c = static_cast<int>(n * m_PosMiddleBars);
  const bool inMiddle = middle > 0 && c - middle / 2 <= i && i <= c + (middle - 1) / 2;
  // A -1 for first or last shows every bar, and an index at or beyond n also counts as shown. With
  // n = 20 and last = 2, bars 18 and 19 pass.
  return i >= n || first == -1 || last == -1 || i < first || i >= n - last || inMiddle ? 1 : 0;
}

AcGeVector3d VLT_CRcSoBView::getVecBV2(int& count) const {
  count = calcNrOfBars(0.0, kUnsetDouble);
  // No bars: no spacing.
  if (count <= 0) return AcGeVector3d(0, 0, 0);
  // The real step divides the length by the gaps between the bars, not by the maximum spacing:
  // length 3 with 16 bars gives 0.2 before correction. A single bar has no gap, so its step is the
  // whole length.
  const int k = count > 1 ? count - 1 : count;
  AcGeVector3d v(m_nmCorrection * m_Length / k, 0.0, 0.0);
  return v.rotateBy(m_Angle, AcDbPolyline::normal());
}

int VLT_CRcSoBView::getNrOfBarsBefore() const {
  const VLT_CRcSLView* setList = getRcSLView();
  if (setList == nullptr) return 0;
  // Adds up the bars of the siblings that precede this one in the set, so that bar indexes can run
  // on through all its parts. A sibling that cannot be fetched adds nothing.
  const int k = getChildIndex();
  int sum = 0;
  for (int i = 0; i < k; ++i)
    if (const VLT_CRcSoBView* sibling = setList->getChildNrView(i)) sum += sibling->getNrOfChildren();
  return sum;
}

double VLT_CRcSoBView::getMaxDistOfBars(int inStyleUnit, int ignoreSingleBarLay) const {
  const VLT_CRcSLView* setList = getRcSLView();
  // Single laying reports 0 as having no spacing, unless the caller asks for the stored value with
  // ignoreSingleBarLay.
  if (setList != nullptr && setList->getAsSingleBarLay() != 0 && ignoreSingleBarLay == 0) return 0.0;
  double distance = m_MaxDistOfBars;
  if (inStyleUnit != 0) {
    if (const VLT_CRcStyle* style = getRcStyle()) {
      const int unit = style->getUnit();
      // Only the returned value is converted, never the member: a stored 15 is returned as 150 for
      // units 1 and 4, as 5.9055 for unit 2, and as 15 otherwise.
      if (unit == 1 || unit == 4)
        distance *= 10.0;
      else if (unit == 2)
        distance *= 0.3937;
    }
  }
  return distance;
}

void VLT_CRcSoBView::setMaxDistOfBars(double distance) {
  assertWriteEnabled();
  m_MaxDistOfBars = distance;
}

void VLT_CRcSoBView::setPosMiddleBars(double position) {
  assertWriteEnabled();
  // A fraction of the bar count, not a length or an index; drawBarNr multiplies it by the count.
  m_PosMiddleBars = position;
}

void VLT_CRcSoBView::initGeoSoB(const double* length) {
  assertWriteEnabled();
  if (length != nullptr) m_Length = *length;
}

VLT_CRcEnums::PartLengthType VLT_CRcSoBView::getPartLengthType() const {
  if (!sobviewGeometryIsLinear(getLayingType())) return VLT_CRcEnums::kPLOther;
  return isArcStart(*this) ? VLT_CRcEnums::kPLArc : VLT_CRcEnums::kPLStraight;
}

double VLT_CRcSoBView::getLapLength() const {
  // Computed on first request and then kept, even though the method is const. Without an object
  // from getProtExt the unset value itself is returned and the next call tries again.
  if (m_LapLength == kUnsetFloat) {
    if (VLT_CViewObject2ARX* app = getProtExt()) m_LapLength = app->calcLapLength(this, getDiameter(), getMaterial());
  }
  return m_LapLength;
}

int VLT_CRcSoBView::isStVar() const {
  const VLT_CBarMark* mark = getBarMark();
  return mark != nullptr && mark->getStVar() != nullptr ? 1 : 0;
}

int VLT_CRcSoBView::isAlternatingMarkingActive() const {
  const VLT_CRcStyle* style = getRcStyle();
  if (style == nullptr || style->getStVarAlternatingMarking() == 0) return 0;
  return isStVar() != 0 && getLayingType() != VLT_CRcEnums::kLT_Harp ? 1 : 0;
}

// End points, angles and the text block.

AcGePoint3d VLT_CRcSoBView::endPoint() const {
  // An arc takes its end from the polyline. A straight laying derives it from insertion point,
  // angle and length, so a change of these shows at once without touching the vertices.
  if (sobviewGeometryIsLinear(getLayingType()) && isArcStart(*this)) {
    AcGePoint3d end;
    VLT_ASSERT_STATUS(getEndPoint(end));
    return end;
  }
  AcGeVector3d x = vlt_GetArbitraryXAxis(AcDbPolyline::normal()).normal() * (m_Length * m_nmCorrection);
  return m_ptInsert + x.rotateBy(m_Angle, AcDbPolyline::normal());
}

AcGePoint3d VLT_CRcSoBView::endPointSoB() const {
  if (sobviewGeometryIsLinear(getLayingType()) && isArcStart(*this)) return endPoint();
  // A temporary length, when set, replaces the stored one here but not in endPoint. Arc layings
  // ignore it.
  const double length = m_LengthTMP != kUnsetDouble ? m_LengthTMP : m_Length;
  AcGeVector3d x = vlt_GetArbitraryXAxis(AcDbPolyline::normal()).normal() * (length * m_nmCorrection);
  return m_ptInsert + x.rotateBy(m_Angle, AcDbPolyline::normal());
}

double VLT_CRcSoBView::startAngle() const {
  if (sobviewGeometryIsLinear(getLayingType()) && isArcStart(*this)) {
    AcGeVector3d derivative;
    VLT_ASSERT_STATUS(getFirstDeriv(0.0, derivative));
    return sobviewGeometryAngleAbout(AcDbPolyline::normal(), derivative);
  }
  return m_Angle;
}

double VLT_CRcSoBView::endAngle() const {
  if (sobviewGeometryIsLinear(getLayingType()) && isArcStart(*this)) {
    AcGeVector3d derivative;
    // Parameter 1 is the end of the first polyline segment, so this is the tangent where the arc
    // ends.
    VLT_ASSERT_STATUS(getFirstDeriv(1.0, derivative));
    return sobviewGeometryAngleAbout(AcDbPolyline::normal(), derivative);
  }
  return m_Angle;
}

AcGePoint3d VLT_CRcSoBView::getPtTBConnection(VLT_CRcEnums::TBConnection connection) const {
  // With several parts in the set the requested connection is overruled, and the point is taken
  // from the middle of this part.
  if (const VLT_CRcSLView* setList = getRcSLView(); setList != nullptr && setList->getNrOfChildren() > 1)
    connection = VLT_CRcEnums::kMid;
  switch (connection) {
    case VLT_CRcEnums::kFront:
      return m_ptInsert;
    case VLT_CRcEnums::kMid: {
      if (sobviewGeometryIsLinear(getLayingType()) && isArcStart(*this)) {
        AcGeCircArc3d arc;
        VLT_ASSERT_STATUS(getArcSegAt(0, arc));
        // Half way along the arc (its parameter runs from the start angle).
        const double t0 = arc.paramOf(arc.startPoint());
        const double t1 = arc.paramOf(arc.endPoint());
        return arc.evalPoint(0.5 * (t0 + t1));
      }
      AcGePoint3d middle;
      vlt_pzzpRX(m_ptInsert, endPointSoB(), 0.5, middle);
      return middle;
    }
    case VLT_CRcEnums::kEnd:
      return endPointSoB();
    default:
      return AcGePoint3d::kOrigin;
  }
}

AcGePoint3d VLT_CRcSoBView::getPt4TextBlock() const {
  switch (getLayingType()) {
    case VLT_CRcEnums::kLT_BV1:
    case VLT_CRcEnums::kLT_BV2:
    case VLT_CRcEnums::kLT_Harp:
    case VLT_CRcEnums::kCutLin:
      return getPtTBConnection(m_TBConnection);
    case VLT_CRcEnums::kLT_BV3:
    case VLT_CRcEnums::kLT_S1:
    case VLT_CRcEnums::kLT_S1S:
      return m_ptInsert;
    default:
      return AcGePoint3d::kOrigin;
  }
}

double VLT_CRcSoBView::getAngle4TextBlock() const {
  const VLT_CRcSLView* setList = getRcSLView();
  // Without a set there are 0 parts, which the straight case below treats like several: the
  // block's own angle is then left out.
  const int parts = setList != nullptr ? setList->getNrOfChildren() : 0;
  const double o = m_SLSoBData.getForDraw(nullptr).m_Angle4Block;
  if (sobviewGeometryIsLinear(getLayingType()) && isArcStart(*this)) {
    double t = 0.0;
    // The tangent is taken where getPtTBConnection places the block, including the rule that
    // several parts force the middle.
    if (m_TBConnection == VLT_CRcEnums::kMid || parts > 1)
      t = 0.5;
    else if (m_TBConnection == VLT_CRcEnums::kEnd)
      t = 1.0;
    AcGeVector3d derivative;
    VLT_ASSERT_STATUS(getFirstDeriv(t, derivative));
    double a = sobviewGeometryAngleAbout(AcDbPolyline::normal(), derivative);
    if (m_TBConnection == VLT_CRcEnums::kMid || m_TBConnection == VLT_CRcEnums::kFront) a = vlt_wmod(a + kPi);
    // The tolerance goes in before the wrap so that a sum a hair below zero does not turn into
    // almost a full turn.
    double r = vlt_wmod(o + a + kTolerance);
    if (getNewTextPosBlckAtArc() != 0) r = vlt_wmod(r + kPi);
    return r;
  }
  if (parts == 1) return vlt_wmod(o + m_Angle + kTolerance);
  return vlt_wmod(m_Angle);
}

double VLT_CRcSoBView::getAngle4Object() const {
  const VLT_CRcEnums::LayingType type = getLayingType();
  if (type == VLT_CRcEnums::kLT_BV3 || type == VLT_CRcEnums::kLT_S1 || type == VLT_CRcEnums::kLT_S1S)
    return getAngle4TextBlock();
  return m_Angle;
}

void VLT_CRcSoBView::setTBConnection(VLT_CRcEnums::TBConnection connection) {
  assertWriteEnabled();
  m_TBConnection = connection;
}

// Spiral.

AcGePoint3d VLT_CRcSoBView::getPtInsertSpiral(int which) const {
  // This is only a warning, so the code below still copes with fewer arrows: a missing first arrow
  // counts as zero and a missing second one is skipped.
  VLT_ASSERT(m_VecArrowsSoBBV3.size() == 2).warning("m_VecArrowsSoBBV3.size() == 2");
  const VLT_CRcSBView* child = getChildNrView(0);
  if (child == nullptr) return m_ptInsert;
  AcGePoint3d corners[5];
  child->getSpiralCornerPts(corners);
  const double s = m_nmCorrection;
  const double d = corners[0].distanceTo(corners[1]) / s;
  const AcGeVector3d arrow0 = m_VecArrowsSoBBV3.empty() ? AcGeVector3d(0, 0, 0) : m_VecArrowsSoBBV3[0];
  AcGeVector3d v(arrow0.x * s + d * 0.5, arrow0.y * s, arrow0.z * s);
  AcGePoint3d middle;
  vlt_pzzpRX(corners[0], corners[1], 0.5, middle);
  // From here the sum is built in the user coordinate system; it is converted back to world
  // coordinates only on return.
  const AcGePoint3d p = acdbWcs2Ucs(middle, database());
  v.rotateBy(child->getAngle(), child->normal());
  AcGePoint3d result = p + v;
  // Any value of which other than 1 gives the point at the first arrow; 1 goes on along the
  // second.
  if (which == 1 && m_VecArrowsSoBBV3.size() > 1) {
    AcGeVector3d w = m_VecArrowsSoBBV3[1];
    if (const VLT_CRcStyle* style = getRcStyle(); style != nullptr && style->getAdjSize() != 0) w *= s;
    w.rotateBy(child->getAngle(), child->normal());
    result += w;
  }
  if (!result.isEqualTo(m_ptInsert)) {
    // The moved insertion point is filed through a write open of the view
    // (undo records it); without one it holds for this answer only.
    auto* self = const_cast<VLT_CRcSoBView*>(this);
    VLT_CRcSoBView* target = isWriteEnabled() ? self : nullptr;
    std::unique_ptr<VLT_DOZTransactionManager> transaction;
    if (target == nullptr && database() != nullptr && !objectId().isNull()) {
      try {
        transaction = std::make_unique<VLT_DOZTransactionManager>(database());
        target = vltGetObject<VLT_CRcSoBView>(*transaction, objectId(), AcDb::kForWrite, false);
      } catch (const std::runtime_error&) {
        // A failed open only prevents storing the point; the caller still gets the computed one.
        target = nullptr;
      }
    }
    if (target != nullptr) {
      target->assertWriteEnabled();
      target->m_ptInsert = result;
      // The correction depends on the position, so it is determined again for the new insertion
      // point.
      target->m_nmCorrection = vlt_getNM(result, static_cast<int>(target->m_nmCorrection), target);
    }
  }
  return acdbUcs2Wcs(result, database());
}

// Reuses the first child or has one created, then gives it the polyline through the points. Null
// or empty input leaves the spiral as it is.
void VLT_CRcSoBView::createChildrenSpiral(const AcGePoint3dArray* points) {
  if (points == nullptr || points->isEmpty()) return;
  try {
    VLT_DOZTransactionManager manager(database());
    VLT_CRcSBView* child = nullptr;
    if (getNrOfChildren() > 0) {
      child = getChildNrViewNc(0);
    } else if (VLT_CViewObject2ARX* app = getProtExt()) {
      if (VLT_CRcSLView* setList = getRcSLViewNc()) app->createFirstSpiralChild(setList);
      child = getChildNrViewNc(0);
    }
    // There is still no child when there was nothing to create it with, or no set to create it in.
    if (child == nullptr) return;
    AcDbPolyline temporary;
    for (int i = 0; i < points->length(); ++i)
      VLT_ASSERT_STATUS(vltAddVertexAt(temporary, static_cast<unsigned int>(i), (*points)[i], 0.0, -1.0, -1.0));
    child->assertWriteEnabled();
    // The child must have its new vertices before its corners are read, because the angle below
    // comes from the first side.
    VLT_ASSERT_STATUS(vlt_copyPoly(temporary, *child));
    AcGePoint3d corners[5];
    child->getSpiralCornerPts(corners);
    const AcGeVector3d v = acdbWcs2Ucs(corners[1] - corners[0], database());
    const double angle = sobviewGeometryAngleAbout(child->normal(), v);
    const AcGePoint3d first = (*points)[0];
    child->initGeoVO(&first, &angle);
    // The caller's array is const, so the calculation gets a copy to work on.
    AcGePoint3dArray list = *points;
    calcInsertVecSpiral(list);
    if (const VLT_CRcStyle* style = getRcStyle()) {
      VLT_ASSERT_STATUS(child->setLayer(style->getLayer().GetString()));
    }
  } catch (const std::runtime_error&) {
    VLT_ASSERT(!"no transaction to rebuild a spiral");
  }
}
