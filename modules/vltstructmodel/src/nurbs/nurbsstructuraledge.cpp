// The NURBS structural line: its curve queries and its record, format 128
// after the curve entity's part: binary Int32 version and the curve in the
// geometry library's binary form; DXF 90 the version (a 32-bit group, the
// first after the subclass) and the curve in its DXF form.
#include "vltstructmodel/nurbsstructuraledge.h"

#include "db/gedwgio.h"
#include "db/gedxfio.h"
#include "ge/tol.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"

// Wraps a geometry-library NURBS curve as a curve entity and files it. The curve queries are
// answered from m_curve alone: start and end come from the bounds of its parameter interval, and
// queries by point first find the parameter with isOn. A point off the curve by more than the
// global tolerance gives eInvalidInput. The record writes the version, then hands the curve to the
// geometry library's own readers and writers through CurveStep.
ACRX_DXF_DEFINE_MEMBERS(VLT_CNurbsStructuralEdge, AcDbCurve, 31, 7, 75, L"VLT_CNURBSSTRUCTURALEDGE",
                        L"VLT_OE_LOADER_191");

using N = VLT_CNurbsStructuralEdge;

VLT_CNurbsStructuralEdge::VLT_CNurbsStructuralEdge() = default;
VLT_CNurbsStructuralEdge::VLT_CNurbsStructuralEdge(const AcGeNurbCurve3d& curve) : m_curve(curve) {}
// The entity base is built afresh, not copied: the new object shares the other's curve shape but
// none of its entity state.
VLT_CNurbsStructuralEdge::VLT_CNurbsStructuralEdge(const VLT_CNurbsStructuralEdge& other)
    : VLT_CEntity<AcDbCurve>(), m_curve(other.m_curve) {}
// Takes over the curve only; the entity part of the target stays as it was.
VLT_CNurbsStructuralEdge& VLT_CNurbsStructuralEdge::operator=(const VLT_CNurbsStructuralEdge& other) {
  if (this != &other) m_curve = other.m_curve;
  return *this;
}
VLT_CNurbsStructuralEdge::~VLT_CNurbsStructuralEdge() = default;

// The write assertion comes before the change, as the database records the old state for undo at
// that point.
void VLT_CNurbsStructuralEdge::setCurve(const AcGeNurbCurve3d& curve) {
  assertWriteEnabled();
  m_curve = curve;
}

Adesk::Boolean VLT_CNurbsStructuralEdge::subWorldDraw(AcGiWorldDraw*) { return Adesk::kTrue; }

namespace {
// The parameter range of the curve. It need not start at 0, so the queries measure from
// lowerBound().
AcGeInterval intervalOf(const AcGeNurbCurve3d& c) {
  AcGeInterval interval;
  c.getInterval(interval);
  return interval;
}
}  // namespace

Acad::ErrorStatus N::getStartParam(double& param) const {
  param = intervalOf(m_curve).lowerBound();
  return Acad::eOk;
}
Acad::ErrorStatus N::getEndParam(double& param) const {
  param = intervalOf(m_curve).upperBound();
  return Acad::eOk;
}
Acad::ErrorStatus N::getStartPoint(AcGePoint3d& point) const {
  point = m_curve.evalPoint(intervalOf(m_curve).lowerBound());
  return Acad::eOk;
}
Acad::ErrorStatus N::getEndPoint(AcGePoint3d& point) const {
  point = m_curve.evalPoint(intervalOf(m_curve).upperBound());
  return Acad::eOk;
}
Acad::ErrorStatus N::getPointAtParam(double param, AcGePoint3d& point) const {
  point = m_curve.evalPoint(param);
  return Acad::eOk;
}
Acad::ErrorStatus N::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  return m_curve.isOn(point, param, AcGeContext::gTol) ? Acad::eOk : Acad::eInvalidInput;
}
// Arc length from the start of the curve to the point. On a straight line from (0,0,0) to (10,0,0)
// the point (4,0,0) gives 4, whatever the curve's parameter range is.
Acad::ErrorStatus N::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  double param = 0.0;
  if (!m_curve.isOn(point, param, AcGeContext::gTol)) return Acad::eInvalidInput;
  dist = m_curve.length(intervalOf(m_curve).lowerBound(), param, AcGeContext::gTol.equalPoint());
  return Acad::eOk;
}
// The inverse of getDistAtPoint: 4 on that line gives (4,0,0). The distance is not compared with
// the curve's length here, so the caller keeps it within 0 and that length.
Acad::ErrorStatus N::getPointAtDist(double dist, AcGePoint3d& point) const {
  const double param =
      m_curve.paramAtLength(intervalOf(m_curve).lowerBound(), dist, true, AcGeContext::gTol.equalPoint());
  point = m_curve.evalPoint(param);
  return Acad::eOk;
}
Acad::ErrorStatus N::getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const {
  double param = 0.0;
  if (!m_curve.isOn(point, param, AcGeContext::gTol)) return Acad::eInvalidInput;
  AcGeVector3dArray derivatives;
  m_curve.evalPoint(param, 1, derivatives);
  // One derivative was asked for, so index 0 is the first derivative; with an empty result the
  // caller's vector stays unchanged.
  if (derivatives.length() > 0) firstDeriv = derivatives[0];
  return Acad::eOk;
}
Acad::ErrorStatus N::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                       Adesk::Boolean extend) const {
  // Closest points on the curve's extension are refused, and pointOnCurve is then left untouched.
  if (extend) return Acad::eNotImplementedYet;
  pointOnCurve = m_curve.closestPointTo(givenPoint, AcGeContext::gTol);
  return Acad::eOk;
}

// The curve in the geometry library's forms.
struct N::CurveStep {
  void dwgOut(const N& n, AcDbDwgFiler& f) const { AcGeDwgIO::outFields(&f, n.m_curve); }
  void dwgIn(N& n, AcDbDwgFiler& f, int) const { AcGeDwgIO::inFields(&f, n.m_curve); }
  void dxfOut(const N& n, AcDbDxfFiler& f) const { AcGeDxfIO::outFields(&f, n.m_curve); }
  bool dxfIn(N& n, AcDbDxfFiler& f, int) const { return AcGeDxfIO::inFields(&f, n.m_curve) == Acad::eOk; }
  // For the listing: a cubic with seven control points reads "degree 3, 7 control points".
  std::wstring text(const N& n) const {
    return L"degree " + std::to_wstring(n.m_curve.degree()) + L", " + std::to_wstring(n.m_curve.numControlPoints()) +
           L" control points";
  }
};

void VLT_CNurbsStructuralEdge::describe(vlt::kit::Record<VLT_CNurbsStructuralEdge>& r) {
  using vlt::kit::Item;
  // The order of these calls is the order in the file: the version, then the curve. Changing it
  // would make existing records unreadable.
  r.subclass(kDXFNAME)
      .version(Item::Int32, kVersion, {90, Item::Int32})
      .warnAs(L"VeltPLUM.ARX")
      .missingSubclass(Acad::eBadDxfSequence)
      .caughtStatus(Acad::eMakeMeProxy, Acad::eNotApplicable);
  r.custom(L"curve", CurveStep{});
}

VLT_KIT_DEFINE_FILERS(N, AcDbEntity);
