// The axis raster as an entity: its direction, moving and turning it as a
// whole, the transformation that carries the member axes along, the sums
// over the spacing records, closest point and plane, explosion through the
// editor extension and the display, which is its member axes alone.
#include "vltgridaxis/axisraster.h"

#include "common.h"
#include "memberdrawing.h"
#include "gi/gidraw.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/drawqueries.h"
#include "vltbase/polygeom.h"
#include "vltbase/setupaccess.h"
#include "vltgridaxis/axisrightclick.h"
#include "vltmodulekit/guard.h"

#include <cmath>

namespace {

using vlt::gridaxis::kEps;

constexpr double kTwoPi = 6.283185307179586;
// Shorter own axes have no direction.
constexpr double kShortestAxis = 0.0011920928955078125;

// The other family, across whose extent a family's axes run.
int otherFamily(int family) { return family == 0 ? 1 : 0; }

// A matrix that keeps lengths: rigid motions, mirrors included.
bool keepsLengths(const AcGeMatrix3d& m) { return m.isUniScaledOrtho() && vlt::gridaxis::nearEqual(m.scale(), 1.0); }

}  // namespace

double VLT_CAxisRaster::angle() const {
  AcGePoint3d s, e;
  VLT_ASSERT_STATUS(getStartPoint(s));
  VLT_ASSERT_STATUS(getEndPoint(e));
  const AcGeVector3d v = e - s;
  if (v.length() <= kShortestAxis) return 0.0;
  const AcGeVector3d n = normal();
  return vlt_GetArbitraryXAxis(n).angleTo(v, n);
}

Acad::ErrorStatus VLT_CAxisRaster::setStartPoint(const AcGePoint3d& point) {
  assertWriteEnabled(true, true);
  AcGePoint3d s;
  VLT_ASSERT_STATUS(getStartPoint(s));
  const AcGeVector3d v = point - s;
  if (v.length() <= kEps) return Acad::eOk;
  return transformBy(AcGeMatrix3d::translation(v));
}

Acad::ErrorStatus VLT_CAxisRaster::setAngle(double angle) {
  const double d = angle - this->angle();
  AcGePoint3d s;
  VLT_ASSERT_STATUS(getStartPoint(s));
  if (std::fabs(d) <= kEps) return Acad::eOk;
  return transformBy(AcGeMatrix3d::rotation(d, normal(), s));
}

Acad::ErrorStatus VLT_CAxisRaster::subTransformBy(const AcGeMatrix3d& xform) {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    settle();
    assertWriteEnabled(true, true);
    // A raster is not scaled: such a matrix is refused before anything moves.
    if (!keepsLengths(xform)) return Acad::eNotApplicable;
    VLT_ASSERT_STATUS(VLT_CAxis::subTransformBy(xform));
    for (int family : {kAlong, kCross}) {
      for (VLT_CAxis* axis : m_vecAxis[family]) {
        if (axis != nullptr) {
          VLT_ASSERT_STATUS(axis->subTransformBy(xform));
        }
      }
    }
    return Acad::eOk;
  });
}

double VLT_CAxisRaster::calcSummaryLength(int family) const {
  settle();
  if (family != kAlong && family != kCross) {
    VLT_ASSERT(family == kAlong || family == kCross)(family).error("a raster's family is 0 or 1");
    return 0.0;
  }
  return m_rasterType != kCartesian ? calcRadialSumlength(family) : calcCartesianSumLength(family);
}

double VLT_CAxisRaster::calcCartesianSumLength(int family) const {
  const int other = otherFamily(family);
  if (m_bCreate[other] != 0) {
    double sum = 0.0;
    for (const VLT_CDistNr& record : m_vecAxisArray[other]) sum += record.nr * record.dist;
    return sum;
  }
  return m_bCreate[family] != 0 ? m_dSummaryLen[other] : 0.0;
}

double VLT_CAxisRaster::calcRadialSumlength(int family) const {
  const int other = otherFamily(family);
  if (m_bCreate[other] == 0) return m_bCreate[family] != 0 ? m_dSummaryLen[other] : 0.0;
  // The first record of the other family counts one spacing less.
  double sum = 0.0;
  bool first = true;
  for (const VLT_CDistNr& record : m_vecAxisArray[other]) {
    const int n = first ? record.nr - 1 : record.nr;
    first = false;
    if (n > 0) sum += n * record.dist;
  }
  const int corner = static_cast<int>(m_insertCorner);
  if (family == kCross && !m_vecAxisArray[kCross].empty()) return sum > kTwoPi ? 0.0 : sum;
  if ((family == kAlong && (corner == 2 || corner == 3)) || (family == kCross && corner == 3)) {
    const std::vector<VLT_CDistNr>& records = m_vecAxisArray[other];
    VLT_ASSERT(!records.empty())(family).error("the sum needs the first spacing record of the other family");
    if (records.empty()) return 0.0;
    return records.front().dist > sum ? sum : 0.0;
  }
  return sum;
}

double VLT_CAxisRaster::getSummaryAngle(int flag) const {
  settle();
  if (m_bCreate[kAlong] != 0) {
    // The first spacing of the along family enters the angle once, or not at all.
    double sum = 0.0;
    bool first = true;
    for (const VLT_CDistNr& record : m_vecAxisArray[kAlong]) {
      const int n = first ? (flag == 0 ? 1 : 0) : record.nr;
      first = false;
      sum += n * record.dist;
    }
    return sum;
  }
  if (m_bCreate[kCross] == 0) return 0.0;
  const std::vector<VLT_CDistNr>& cross = m_vecAxisArray[kCross];
  VLT_ASSERT(!cross.empty() && cross.front().dist != 0.0).error("the angle needs the first cross spacing");
  if (cross.empty() || cross.front().dist == 0.0) return 0.0;
  return m_dSummaryLen[kAlong] / cross.front().dist;
}

Acad::ErrorStatus VLT_CAxisRaster::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                     Adesk::Boolean extend) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertReadEnabled();
    settle();
    return vlt_getClosestPointTo(this, givenPoint, pointOnCurve, extend ? 1 : 0, nullptr);
  });
}

Adesk::Boolean VLT_CAxisRaster::isPlanar() const { return true; }

Acad::ErrorStatus VLT_CAxisRaster::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  VLT_CAxis::getPlane(plane, planarity);
  planarity = AcDb::kPlanar;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CAxisRaster::subExplode(AcDbVoidPtrArray& entitySet) const {
  settle();
  // The editor application builds a raster's entities; without it nothing.
  if (ms_protExt != nullptr) return ms_protExt->explodeAxisRaster(this, entitySet);
  return Acad::eCannotExplodeEntity;
}

Adesk::Boolean VLT_CAxisRaster::subWorldDraw(AcGiWorldDraw*) { return false; }

void VLT_CAxisRaster::subViewportDraw(AcGiViewportDraw* vd) {
  vlt::kit::shieldedVoid([&] { commonDraw(vd); });
}

void VLT_CAxisRaster::saveAs(AcGiWorldDraw* wd, AcDb::SaveType) {
  vlt::kit::shieldedVoid([&] {
    if (vlt_getSaveProxyFromSetup(axisDatabase())) commonDraw(wd);
  });
}

void VLT_CAxisRaster::commonDraw(AcGiCommonDraw* draw) {
  settle();
  const vlt::gridaxis::MemberDrawing shared(*this, draw);
  for (int family : {kAlong, kCross}) {
    for (VLT_CAxis* axis : m_vecAxis[family]) {
      if (axis != nullptr) axis->commonDraw(draw);
    }
  }
}

void VLT_CAxisRaster::subList() const {}
