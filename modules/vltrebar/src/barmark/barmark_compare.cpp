// Equality and likeness of bar marks and placed meshes, the shape
// comparisons with their per-leg tolerances, and making a bar mark like
// another.
#include "vltrebar/barmark.h"

#include "ge/curve3d.h"
#include "ge/matrix3d.h"
#include "ge/polyline3d.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltbase/polycompare.h"
#include "vltbase/polygeom.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/additions.h"
#include "vltrebar/bmview.h"
#include "vltrebar/entityqueries.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/spiraldata.h"

#include <cmath>
#include <stdexcept>

namespace {

// |a - b| <= t, or, with both non-zero (and t non-zero when asked),
// |a - b| <= |a| t 0.01.
bool barmarkCompareNear(double a, double b, double t, bool needsTolerance = false) {
  // The tolerance t counts twice, as an absolute bound and as a percentage of a. With a = 200, b =
  // 201 and t = 0.6 the difference 1 exceeds 0.6, but 200 * 0.6 * 0.01 = 1.2 still accepts it.
  const double d = std::fabs(a - b);
  if (d <= t) return true;
  if (a == 0.0 || b == 0.0 || (needsTolerance && t == 0.0)) return false;
  return d <= std::fabs(a) * t * 0.01;
}

bool isSpiral(VLT_CNBEnums::ShapeForm form) { return form == VLT_CNBEnums::kE1 || form == VLT_CNBEnums::k77; }

// Every addition of `a` has one of the same class, vertex, text and
// material on `b`.
bool additionsMatch(const VLT_CRcBMView& a, const VLT_CRcBMView& b) {
  // One addition of b may answer for several of a, so this is no one-to-one match; operator==
  // compares the counts before calling it.
  if (a.getAdditionBendSym() != nullptr) return true;
  const bool searchB = b.getAdditionBendSym() == nullptr;
  for (int i = 0; i < a.getNrOfAdditions(); ++i) {
    const VLT_CAdditions* own = a.getAddNr(i);
    if (own == nullptr) continue;
    bool found = false;
    for (int j = 0; searchB && !found && j < b.getNrOfAdditions(); ++j) {
      const VLT_CAdditions* other = b.getAddNr(j);
      found = other != nullptr && other->isA() == own->isA() && other->getVertex() == own->getVertex() &&
              other->getText() == own->getText() && other->getMaterial() == own->getMaterial();
    }
    if (!found) return false;
  }
  return true;
}

}  // namespace

// Fills one tolerance per leg, in vertex order: n vertices of view 0 give n - 1 values, the first
// and last for the end legs, the rest for the middle ones. Four vertices give e, m, e; two give a
// single e. With shape kB1 the end legs take the middle value too. Without a view, or with fewer
// than two vertices, the array comes back empty, whatever it held before.
void VLT_CBarMark::setTolerances4Compare(AcArray<double>& tolerances, int forEquality) const {
  const VLT_CRcParam* params = VLT_CRcParam::instance(database());
  const double m = (forEquality != 0 ? params->getEqualMid() : params->getSimMid()) * 0.01 + GL_EPS;
  double e = (forEquality != 0 ? params->getEqualEnd() : params->getSimEnd()) * 0.01 + GL_EPS;
  if (getShape() == VLT_CNBEnums::kB1) e = m;
  tolerances.setLogicalLength(0);
  const VLT_CRcBMView* view0 = getViewNr(0);
  const int n = view0 != nullptr ? static_cast<int>(view0->numVerts()) : 0;
  if (n >= 2) {
    for (int i = 0; i < n - 1; ++i) tolerances.append(m);
    tolerances[0] = e;
    tolerances[n - 2] = e;
  }
  // Only likeness, not equality, widens the second leg to three times its tolerance, and only if
  // there is a second leg.
  if (getShape() == VLT_CNBEnums::kE3 && forEquality == 0 && tolerances.length() > 1) tolerances[1] *= 3.0;
}

// Compares leg by leg where the two polylines lie, so the caller must first bring both into a
// common position. Returns 1 for a match and 0 otherwise; the last parameter is not used.
int compare3DPoly(const AcGePolyline3d& p, const AcGePolyline3d& q, const AcArray<double>& tolerances, bool&) {
  if (p.numFitPoints() != q.numFitPoints()) return 0;
  if (p.isClosed() != q.isClosed()) return 0;
  AcGeVoidPointerArray curvesP;
  AcGeVoidPointerArray curvesQ;
  AcGeIntArray newP;
  AcGeIntArray newQ;
  const bool explodedP = p.explode(curvesP, newP);
  const bool explodedQ = q.explode(curvesQ, newQ);
  int result = explodedP && explodedQ ? 1 : 0;
  // n fit points make n - 1 legs, hence the bound n - 2. A leg without a tolerance or without a
  // curve on either side counts as a mismatch rather than being passed over.
  for (int i = 0; result == 1 && i <= p.numFitPoints() - 2; ++i) {
    if (i >= tolerances.length() || i >= curvesP.length() || i >= curvesQ.length()) {
      result = 0;
      break;
    }
    const double t = tolerances[i];
    const auto* a = static_cast<const AcGeCurve3d*>(curvesP[i]);
    const auto* b = static_cast<const AcGeCurve3d*>(curvesQ[i]);
    AcGePoint3d sa, sb, ea, eb;
    a->hasStartPoint(sa);
    b->hasStartPoint(sb);
    a->hasEndPoint(ea);
    b->hasEndPoint(eb);
    // Both end points and the length must agree within the leg's tolerance.
    if (sa.distanceTo(sb) > t || ea.distanceTo(eb) > t ||
        std::fabs(a->length(0.0, 1.0) - b->length(0.0, 1.0)) > t)
      result = 0;
  }
  // The curves that explode reports as new belong to the caller and are deleted here; a curve
  // without a flag is treated as new. A mismatch above therefore only sets result and never
  // returns, or the curves would leak.
  for (AcGeVoidPointerArray* curves : {&curvesP, &curvesQ}) {
    const AcGeIntArray& made = curves == &curvesP ? newP : newQ;
    for (int i = 0; i < curves->length(); ++i)
      if (i >= made.length() || made[i] != 0) delete static_cast<AcGeCurve3d*>((*curves)[i]);
  }
  return result;
}

// Compares the bars of the two main views independently of where they lie in space: each is first
// moved by the first matrix of its own rotate3DBarToZero. The tolerances come from a alone. A mark
// without a main view matches nothing.
bool compare3DShapes(const VLT_CBarMark& a, const VLT_CBarMark& b, bool forEquality) {
  const VLT_CRcBMView* mainA = a.getBMOrig();
  const VLT_CRcBMView* mainB = b.getBMOrig();
  if (mainA == nullptr || mainB == nullptr) return false;
  AcGePolyline3d p = mainA->get3DBarData();
  AcGePolyline3d q = mainB->get3DBarData();
  if (p.numFitPoints() != q.numFitPoints()) return false;
  AcGeMatrix3d ma[3];
  AcGeMatrix3d mb[3];
  mainA->rotate3DBarToZero(0, ma);
  mainB->rotate3DBarToZero(0, mb);
  p.transformBy(ma[0]);
  q.transformBy(mb[0]);
  AcArray<double> tolerances;
  a.setTolerances4Compare(tolerances, forEquality ? 1 : 0);
  bool flag = false;
  return compare3DPoly(p, q, tolerances, flag) == 1;
}

// Works on copies of both shapes, so scaling one for the comparison leaves the marks untouched.
// The leg tolerances come from a, and the bar end definitions must agree as well as the geometry.
bool compare2DShapes(const VLT_CBarMark& a, const VLT_CBarMark& b, bool forEquality) {
  AcDbPolyline shapeA;
  AcDbPolyline shapeB;
  a.copyShape2Poly(shapeA);
  b.copyShape2Poly(shapeB);
  AcGePoint3d startA;
  AcGePoint3d startB;
  VLT_ASSERT_STATUS(shapeA.getStartPoint(startA));
  VLT_ASSERT_STATUS(shapeB.getStartPoint(startB));
  const double nA = vlt_getNM(startA, 1, &a);
  const double nB = vlt_getNM(startB, 1, &b);
  // Brings the copy of a to the scale of b. With nA = 50 and nB = 100 it is doubled; nA = 0 is
  // left alone because it would be the divisor.
  if (nA != 0.0 && nA != nB) shapeA.transformBy(AcGeMatrix3d::scaling(nB / nA, AcGePoint3d::kOrigin));
  AcArray<double> tolerances;
  a.setTolerances4Compare(tolerances, forEquality ? 1 : 0);
  // An empty tolerance array is passed on as null, not as a list without entries.
  const AcArray<double>* legs = tolerances.isEmpty() ? nullptr : &tolerances;
  const bool off = false;
  const bool on = true;
  int c = vlt_comparePoly(shapeA, shapeB, nullptr, legs, &off, &on);
  // The second pass, with the first flag set, runs only when the first finds no match, and its
  // match counts only if the end definitions also pass equalInverse.
  if (c == 0) {
    c = vlt_comparePoly(shapeA, shapeB, nullptr, legs, &on, &on);
    if (c != 0 && !a.barEndDef().equalInverse(b.barEndDef())) c = 0;
  }
  // For k67 the sign of the first bulge decides how the ends are compared. Bulges 0.4 and 0.5 give
  // 0.2, the same side, so the definitions must be equal; 0.4 and -0.5 give -0.2, so
  // equalOtherside decides.
  if (c != 0 && a.getShape() == VLT_CNBEnums::k67) {
    double bulgeA = 0.0;
    double bulgeB = 0.0;
    VLT_ASSERT_STATUS(shapeA.getBulgeAt(0, bulgeA));
    VLT_ASSERT_STATUS(shapeB.getBulgeAt(0, bulgeB));
    if (bulgeA * bulgeB > GL_EPS) return !(a.barEndDef() != b.barEndDef());
    return a.barEndDef().equalOtherside(b.barEndDef());
  }
  if (c != 0 && a.barEndDef() != b.barEndDef()) c = 0;
  return c == 1;
}

// The tests run as a chain in which the first difference ends the comparison. Spirals leave it
// early with their own result, and only a pair of stirrup marks reaches the length test at the
// end.
bool VLT_CBarMark::operator==(const VLT_CBarMark& other) const {
  if (this == &other) return true;
  // Only two marks that both have a database are refused for lying in different ones; a mark not
  // yet in a drawing can still equal one that is.
  if (database() != nullptr && other.database() != nullptr && database() != other.database()) return false;
  if (m_SMType != other.m_SMType) return false;
  const VLT_CRcBMView* mainA = getBMOrig();
  const VLT_CRcBMView* mainB = other.getBMOrig();
  if (mainA != nullptr && mainB != nullptr && getBendingDiam() != other.getBendingDiam()) return false;
  // With this setting at 1, no two distinct marks are equal; only the identity test above still
  // gives true.
  if (VLT_CRcParam::instance(database())->getNewPosOnEqual() == 1) return false;
  if (!isAStirrup() && !other.isAStirrup() && !EQUAL(getDiameter(), other.getDiameter(), GL_EPS)) return false;
  if (m_StVarId != other.m_StVarId) return false;
  // Shapes are compared only if both marks have views. A mark without views can thus equal one
  // with views if the remaining properties agree.
  if (!m_ViewIdList.isEmpty() && !other.m_ViewIdList.isEmpty()) {
    // One kX3D mark is enough to choose the 3D comparison, which then requires the same shape form
    // on both sides.
    if (getShape() == VLT_CNBEnums::kX3D || other.getShape() == VLT_CNBEnums::kX3D) {
      if (getShape() != other.getShape() || !compare3DShapes(*this, other, true)) return false;
    } else if (!compare2DShapes(*this, other, true)) {
      return false;
    }
  }
  if (m_BarEndDef != other.m_BarEndDef) return false;
  if (getMaterial() != other.getMaterial()) return false;
  if (isSpiral(getShape()) && isSpiral(other.getShape())) {
    const bool bothData = m_pSpiralData != nullptr && other.m_pSpiralData != nullptr;
    // With data on both sides the contents are compared; otherwise the pointers are, which are
    // equal only if both are null. Data on one side alone makes the marks unequal.
    if (bothData ? *m_pSpiralData != *other.m_pSpiralData : m_pSpiralData != other.m_pSpiralData) return false;
    const double d1 = getSpiralDiameter(nullptr);
    const double d2 = other.getSpiralDiameter(nullptr);
    if (std::fabs(d1 - d2) <= GL_EPS) return true;
    if (d1 == 0.0 || d2 == 0.0) return false;
    return std::fabs(d1) * GL_EPS * 0.01 >= std::fabs(d1 - d2);
  }
  if (mainA != nullptr && mainB != nullptr) {
    // The counts must agree first, because additionsMatch looks only for partners of the first
    // view's additions and would not notice surplus ones on the second.
    if (mainA->getNrOfAdditions() != mainB->getNrOfAdditions()) return false;
    if (mainA->getNrOfAdditions() > 0 && !additionsMatch(*mainA, *mainB)) return false;
  }
  if (!(isAStirrup() && other.isAStirrup())) return true;
  const VLT_CMeshParam* mesh = VLT_CMeshParam::instance(nullptr);
  // The settings are divided by 100 before use. A setting of 5 gives t = 0.05, so lengths 2.15 and
  // 2.19 are equal, while 2.15 and 2.21 are not.
  const double t = (m_SMLong != 0 ? mesh->getTolEqCross() : mesh->getTolEqLong()) / 100.0;
  return m_SMType == other.m_SMType && m_SMLong == other.m_SMLong &&
         barmarkCompareNear(m_SMLength, other.m_SMLength, t, true);
}

bool VLT_CBarMark::operator==(const VLT_CMeshPlaced& placed) const {
  const VLT_CAcMeshField* field = placed.getMeshRow() != nullptr ? placed.getMeshRow()->getMeshField() : nullptr;
  if (ms_pProtExt == nullptr || field == nullptr || database() != field->database()) return placed.isAStirrup();
  if (!placed.isAStirrup()) return false;
  if (placed.getNakedType() != m_SMType) return false;
  const VLT_CMeshParam* mesh = VLT_CMeshParam::instance(nullptr);
  const double c = mesh->getTolEqCross() / 100.0;
  const double l = mesh->getTolEqLong() / 100.0;
  const double lm = placed.getRealLength();
  const double wm = placed.getRealWidth();
  const double lb = getLengthInM(true, false, false);
  // The bar length must match one side of the mesh, but m_SMLength has only a lower bound on the
  // other side. With c = 0.05 and a width of 2.15, about 2.10 is enough and any greater value
  // passes. When m_SMLong is 0, length and width change roles.
  if (m_SMLong != 0) return barmarkCompareNear(lb, lm, l + GL_EPS, true) && m_SMLength >= wm - c - GL_EPS;
  return m_SMLength >= lm - c - GL_EPS && barmarkCompareNear(lb, wm, c + GL_EPS, true);
}

// Swaps the operands: *this is known to be a VLT_CBarMark here, so the other object is asked
// through its overload for bar marks.
bool VLT_CBarMark::operator==(const VLT_CMeshBarBase& other) const { return other == *this; }

// Likeness is decided by the registered extension; without one nothing is like anything, and only
// an answer of 1 counts as yes.
bool VLT_CBarMark::like(const VLT_CBarMark& other, bool flag) const {
  return ms_pProtExt != nullptr && ms_pProtExt->likeBarMark(this, &other, flag) == 1;
}

bool VLT_CBarMark::like(const VLT_CMeshPlaced& placed, bool flag) const {
  if (!placed.isAStirrup()) return false;
  return ms_pProtExt != nullptr && ms_pProtExt->likeMeshPlaced(this, &placed, flag) == 1;
}

bool VLT_CBarMark::like(const VLT_CMeshBarBase& other, bool flag) const { return other.like(*this, flag); }

// Only another bar mark can pass on its data and shape; from any other kind of object just the
// label is taken.
void VLT_CBarMark::makeLike(const VLT_CMeshBarBase& other) {
  if (const auto* mark = dynamic_cast<const VLT_CBarMark*>(&other))
    makeLike(*mark);
  else
    setLabel(other.getLabel());
}

// The label and the data members are copied first and stay copied even if the source has no view,
// this mark has no database or the transaction throws. After that the source's first view supplies
// the shape for each view of this mark, fitted to that view's own position and scale.
void VLT_CBarMark::makeLike(const VLT_CBarMark& other) {
  assertWriteEnabled();
  m_Label = other.m_Label;
  m_GeoData = other.m_GeoData;
  m_DimData = other.m_DimData;
  m_Material = other.m_Material;
  m_AddLabelText = other.m_AddLabelText;
  const VLT_CRcBMView* source = other.getViewNr(0);
  if (source == nullptr || database() == nullptr) return;
  try {
    VLT_DOZTransactionManager manager(database());
    for (const AcDbObjectId& id : m_ViewIdList) {
      auto* own = vltGetObject<VLT_CRcBMView>(manager, id, AcDb::kForWrite, false);
      if (own == nullptr) continue;
      if (source->isA3DBar() != 0) {
        AcGePolyline3d bar = source->get3DBarData();
        AcGeMatrix3d theirs[3];
        AcGeMatrix3d mine[3];
        source->rotate3DBarToZero(0, theirs);
        own->rotate3DBarToZero(0, mine);
        // The first matrix takes the source bar to the zero position, the inverse of the second
        // from there to where this view's bar lies. Both must be fetched before set3DBarData
        // replaces the bar they are derived from.
        bar.transformBy(theirs[0]);
        bar.transformBy(mine[0].inverse());
        own->set3DBarData(bar);
        // An empty polyline has no start point to initialise from.
        if (bar.numFitPoints() > 0) {
          const AcGePoint3d start = bar.fitPointAt(0);
          own->initGeoVO(&start);
        }
      } else {
        AcDbPolyline shape;
        VLT_ASSERT_STATUS(vlt_copyPoly(*source, shape));
        // A source correction of 0 is replaced by 1 to keep the division valid. With 2 for this
        // view and 1 for the source the shape is doubled.
        const double theirs = source->getNmCorrect() != 0.0 ? source->getNmCorrect() : 1.0;
        shape.transformBy(AcGeMatrix3d::scaling(own->getNmCorrect() / theirs, AcGePoint3d::kOrigin));
        // The fitted shape goes into a polyline of its own because *own is still an input of the
        // move; it is overwritten only afterwards.
        AcDbPolyline placed;
        vlt_moveIntoPoly(shape, *own, placed);
        VLT_ASSERT_STATUS(vlt_copyPoly(placed, *own));
      }
    }
  } catch (const std::runtime_error&) {
  }
}
