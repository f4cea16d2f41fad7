// The single-segment curve: its kinds, wrapping and releasing the curve, and
// its run-time class.
#include "vltgeometry/geomcurve.h"

#include "db/dbents.h"
#include "db/dbpl.h"
#include "db/dbspline.h"
#include "vlt_assert/smartassert.h"

#include <string>

ACRX_DEFINE_MEMBERS_EX(vlt::geom::VLT_GeomCurve, L"VLT_GeomCurve", L"AcDbCurve", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<vlt::geom::VLT_GeomCurve>, L"VLT_GEOM_CURVE",
                       L"VLT_OE_LOADER_191")

namespace vlt::geom {

// Starts from the host's tolerance and sets point and vector equality to 0.001. The copy is made
// at the first call, so later changes to AcGeContext::gTol do not reach it, while a change through
// the returned reference reaches every user of gTol().
AcGeTol& gTol() {
  static AcGeTol tol = [] {
    AcGeTol t = AcGeContext::gTol;
    t.setEqualPoint(0.001);
    t.setEqualVector(0.001);
    return t;
  }();
  return tol;
}

CurveType typeFromCurve(const AcDbCurve* c) {
  if (c != nullptr) {
    if (c->isA()->isDerivedFrom(AcDbLine::desc())) return CT_LINE;
    if (c->isA()->isDerivedFrom(AcDbArc::desc())) return CT_ARC;
    if (c->isA()->isDerivedFrom(AcDbCircle::desc())) return CT_CIRCLE;
    if (c->isA()->isDerivedFrom(AcDbPolyline::desc())) return CT_POLYLINE;
    if (c->isA()->isDerivedFrom(AcDbSpline::desc())) return CT_SPLINE;
    // A segment answers the kind it wraps; one emptied by releaseCurve gives CT_LAST, as null and
    // unsupported curves do.
    if (const VLT_GeomCurve* seg = VLT_GeomCurve::cast(c)) return seg->getCurveType();
  }
  return CT_LAST;
}

VLT_GeomCurve::VLT_GeomCurve() = default;

VLT_GeomCurve::VLT_GeomCurve(std::shared_ptr<AcDbCurve> curve) { replaceCurve(std::move(curve)); }

VLT_GeomCurve::~VLT_GeomCurve() = default;

VLT_GeomCurve& VLT_GeomCurve::operator=(const VLT_GeomCurve& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  m_curveType = other.m_curveType;
  // The pointer is shared, not cloned: an edit made in place through either segment shows in both
  // until one of them takes another curve.
  m_curve = other.m_curve;
  // The reserved chunk is one byte long: there is no further byte to copy.
  return *this;
}

std::unique_ptr<VLT_GeomCurve> VLT_GeomCurve::create(std::shared_ptr<AcDbCurve> curve) {
  // Null is kept away from the other constructor, where replaceCurve would assert.
  return curve ? std::make_unique<VLT_GeomCurve>(std::move(curve)) : std::make_unique<VLT_GeomCurve>();
}

CurveType VLT_GeomCurve::getCurveType() const {
  assertReadEnabled();
  return m_curveType;
}

const AcDbCurve* VLT_GeomCurve::getCurve() const {
  assertReadEnabled();
  return m_curve.get();
}

bool VLT_GeomCurve::empty() const {
  assertReadEnabled();
  return !m_curve;
}

bool VLT_GeomCurve::replaceCurve(std::shared_ptr<AcDbCurve> newCurve) {
  assertWriteEnabled();
  VLT_ASSERT(newCurve);
  if (!newCurve) return false;
  // Another segment is unpacked, not nested: its curve moves here and it is left empty. This test
  // has to precede typeFromCurve, which would answer the inner kind and let the whole segment be
  // stored as that curve.
  if (VLT_GeomCurve* other = VLT_GeomCurve::cast(newCurve.get())) {
    if (other == this) return true;
    m_curve = std::move(other->m_curve);
    m_curveType = other->m_curveType;
    other->m_curve.reset();
    other->m_curveType = CT_LAST;
    return true;
  }
  const CurveType ct = typeFromCurve(newCurve.get());
  VLT_ASSERT(ct != CT_LAST)
      .addValue(static_cast<int>(ct), "ct")
      .addValue(std::wstring(newCurve->isA()->name()), "newCurve->isA()->name()")
      .debug("unsupported curve type");
  // A refused curve leaves the current one and its kind as they were.
  if (ct == CT_LAST) return false;
  m_curve = std::move(newCurve);
  m_curveType = ct;
  return true;
}

std::shared_ptr<AcDbCurve> VLT_GeomCurve::releaseCurve() {
  assertReadEnabled();
  std::shared_ptr<AcDbCurve> out = std::move(m_curve);
  m_curve.reset();
  // Kind and pointer change together, because the edits choose their casts by the kind.
  m_curveType = CT_LAST;
  return out;
}

// Default-made curves without geometry of their own; the filing record uses this as its factory.
std::shared_ptr<AcDbCurve> VLT_GeomCurve::createCurve(CurveType ct) {
  switch (ct) {
    case CT_LINE:
      return std::make_shared<AcDbLine>();
    case CT_SPLINE:
      return std::make_shared<AcDbSpline>();
    case CT_ARC:
      return std::make_shared<AcDbArc>();
    case CT_CIRCLE:
      return std::make_shared<AcDbCircle>();
    case CT_POLYLINE:
      return std::make_shared<AcDbPolyline>();
    default:
      break;
  }
  VLT_ASSERT(1==0).addValue(static_cast<int>(ct), "ct").debug("unhandled curve type");
  return {};
}

void VLT_GeomCurve::onReversed() {}

}  // namespace vlt::geom
