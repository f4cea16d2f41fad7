// The structural point's local system and its binding to a stationed axis,
// and whether and where its local system is shown.
#include "element/display.h"
#include "element/properties.h"
#include "vlt_assert/report.h"
#include "ge/context.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/geomaxis.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/plugins/elementloads.h"
#include "vlt_assert/smartassert.h"

#include <algorithm>

namespace vlt::be {
namespace {

using namespace vlt::be::display;

// Whether three axes make a local system: none zero, no two parallel.
bool makeSystem(const AcGeVector3d& x, const AcGeVector3d& y, const AcGeVector3d& z) {
  // The zero tests come first because a zero axis has no direction to compare. isParallelTo also
  // holds for opposed vectors, so x = (1,0,0) with y = (-1,0,0) is refused.
  const AcGeTol& tol = AcGeContext::gTol;
  if (x.isZeroLength(tol) || y.isZeroLength(tol) || z.isZeroLength(tol)) return false;
  return !x.isParallelTo(y, tol) && !x.isParallelTo(z, tol) && !y.isParallelTo(z, tol);
}

}  // namespace

// Stores unit axes without testing them or telling connected elements; setCoordSystem does both
// beforehand. The copies are needed because normalize changes its vector in place. The origin
// stays at kOrigin, as the point's place is kept in m_position.
void VLT_BEPoint::assignCoordSystem(const AcGeVector3d& x, const AcGeVector3d& y, const AcGeVector3d& z) {
  AcGeVector3d nx = x;
  AcGeVector3d ny = y;
  AcGeVector3d nz = z;
  m_xform.setCoordSystem(AcGePoint3d::kOrigin, nx.normalize(AcGeContext::gTol), ny.normalize(AcGeContext::gTol),
                         nz.normalize(AcGeContext::gTol));
}

void VLT_BEPoint::setCoordSystem(const AcGeVector3d& x, const AcGeVector3d& y, const AcGeVector3d& z) {
  assertWriteEnabled();
  notifyConnectedElements(*this);
  if (!makeSystem(x, y, z)) {
    VLT_ASSERT(makeSystem(x, y, z))(x.x)(x.y)(x.z)(y.x)(y.y)(y.z)(z.x)(z.y)(z.z)
        .error("the axes make no local system: the old one is kept");
    return;
  }
  assignCoordSystem(x, y, z);
}

// Multiplying vectors ignores the translation in m, so the point does not move. A scale of 2 gives
// (2,0,0) for x, which is stored as (1,0,0).
void VLT_BEPoint::setCoordSystem(const AcGeMatrix3d& m) {
  setCoordSystem(m * AcGeVector3d::kXAxis, m * AcGeVector3d::kYAxis, m * AcGeVector3d::kZAxis);
}

void VLT_BEPoint::setXform(const AcGeMatrix3d& m) { setCoordSystem(m); }

void VLT_BEPoint::setNormal(const AcGeVector3d& n) {
  assertWriteEnabled();
  notifyConnectedElements(*this);
  if (n.isZeroLength(AcGeContext::gTol)) {
    VLT_ASSERT(!n.isZeroLength())(n.x)(n.y)(n.z).error("a zero normal: the local system is kept");
    return;
  }
  AcGeVector3d x = m_xform * AcGeVector3d::kXAxis;
  AcGeVector3d y = m_xform * AcGeVector3d::kYAxis;
  AcGeVector3d z = m_xform * AcGeVector3d::kZAxis;
  const AcGeVector3d unit = n.normal(AcGeContext::gTol);
  if (z.isEqualTo(unit, AcGeContext::gTol)) return;
  z = unit;
  // With the new normal along the old x, x can no longer serve as the guide, so y is kept and x
  // rebuilt. From the world axes, normal (1,0,0) keeps y = (0,1,0) and gives x = (0,0,-1).
  if (z.isParallelTo(x, AcGeContext::gTol)) {
    x = y.crossProduct(z).normalize(AcGeContext::gTol);
  } else {
    // Otherwise y is rebuilt from the old x, then x from the new y, which leaves x as near its old
    // direction as the new normal allows and the system right-handed.
    y = z.crossProduct(x).normalize(AcGeContext::gTol);
    x = y.crossProduct(z).normalize(AcGeContext::gTol);
  }
  const AcGeTol tol(0.001, 0.001);
  VLT_ASSERT(x.isUnitLength(tol));
  VLT_ASSERT(y.isUnitLength(tol));
  VLT_ASSERT(z.isUnitLength(tol));
  VLT_ASSERT(x.isPerpendicularTo( y, tol ));
  VLT_ASSERT(x.isPerpendicularTo( z, tol ));
  VLT_ASSERT(y.isPerpendicularTo( z, tol ));
  m_xform.setCoordSystem(AcGePoint3d::kOrigin, x, y, z);
}

// The mode comes first, then the axis, then the station: the other two setters check for REF_AXIS,
// and acquireAxis yields nothing in another mode.
void VLT_BEPoint::setReferenceMode(ReferenceMode mode) {
  VLT_ASSERT_MSG(mode == REF_FREE || mode == REF_AXIS, "unknown mode")(mode);
  assignGuarded(m_refMode, mode);
}

void VLT_BEPoint::setRefAxis(const AcDbObjectId& axis) {
  VLT_ASSERT_MSG(m_refMode == REF_AXIS, "axis set without having enabled reference axis mode");
  assignGuarded(m_refAxis, axis);
}

// A point not yet in a database borrows the one its axis id belongs to; the result is null when
// neither has one.
AcDbDatabase* VLT_BEPoint::referenceDatabase() const {
  return database() != nullptr ? database() : m_refAxis.database();
}

// Keeps the station as given but places the point at the station limited to the axis. On an axis
// from 10 to 50, station 60 is stored as 60 and the point goes to 50.
void VLT_BEPoint::setRefStation(double station) {
  VLT_ASSERT_MSG(m_refMode == REF_AXIS, "station set without having enabled reference axis mode");
  assignGuarded(m_refStation, station);
  AcDbDatabase* db = referenceDatabase();
  if (db == nullptr) {
    acquireAxis();
    return;
  }
  // Spans the use of the axis below, which goes on after the transaction object inside acquireAxis
  // has gone out of scope.
  VLT_DOZTransactionManager tm(db);
  const vlt::geom::VLT_GeomAxis* axis = acquireAxis();
  if (axis == nullptr) return;
  const double minS = axis->common().getMinS();
  const double s = m_refStation < minS ? minS : std::min(m_refStation, axis->common().getMaxS());
  AcGePoint3d point;
  const Acad::ErrorStatus es = axis->getPointAtStation(s, point);
  if (es != Acad::eOk) {
    VLT_ASSERT(es == Acad::eOk)(es);
    return;
  }
  setPosition(point);
}

// Gives null for an invalid id, a mode other than REF_AXIS, or an object that cannot be opened or
// is no VLT_GeomAxis, so callers must test the result.
const vlt::geom::VLT_GeomAxis* VLT_BEPoint::acquireAxis() const {
  if (m_refAxis.isNull()) VLT_REPORT("m_refAxis");
  if (!m_refAxis.isValid()) return nullptr;
  if (m_refMode != REF_AXIS) {
    VLT_ASSERT_MSG(m_refMode == REF_AXIS, "reference mode mismatch")(m_refMode);
    return nullptr;
  }
  VLT_DOZTransactionManager tm(referenceDatabase());
  AcDbObject* object = nullptr;
  const vlt::geom::VLT_GeomAxis* axis = nullptr;
  if (tm.getObject(object, m_refAxis, AcDb::kForRead) == Acad::eOk) axis = vlt::geom::VLT_GeomAxis::cast(object);
  VLT_ASSERT(axis);
  return axis;
}

// Showing all systems also needs the point switch; failing that, the highlight switch can still
// show a highlighted point.
bool VLT_BEPoint::isDisplayCS() const {
  vlt::UseSystem system(this);
  if (!system) return false;
  const vlt::settings::Settings& settings = system->visSettings();
  if (settings.isOn(kShowAllSystems) && settings.isOn(kShowPointSystems)) return true;
  if (settings.isOn(kShowHighlightedSystems)) return isHighlightedElement(*this);
  return false;
}

bool VLT_BEPoint::getCSParameter(AcGePoint3d& origin, AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z,
                                 double& size) const {
  origin = m_position;
  vlt::UseSystem system(this);
  if (!system) return false;
  size = system->visSettings().getSize(kSystemSize);
  x = m_xform * AcGeVector3d::kXAxis;
  y = m_xform * AcGeVector3d::kYAxis;
  z = m_xform * AcGeVector3d::kZAxis;
  return true;
}

}  // namespace vlt::be
