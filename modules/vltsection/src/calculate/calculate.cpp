// The calculation marker: its size and box from the main frame, the
// principal axes clipped to the box, drawing, snaps, erase and cloning.
#include "vltsection/calculate.h"

#include "common/noclone.h"
#include "db/dbents.h"
#include "db/dbmtext.h"
#include "ge/line3d.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"
#include "vltgeometry/acaddraw.h"
#include "vltmodulekit/guard.h"
#include "vltsection/mainframe.h"

#include <cmath>
#include <memory>

// Draws a centroid, a shear centre and two principal axes as one marker and offers them to object
// snaps. The marker holds the two points and the angle; measures reads the size and the corners
// from the main frame anew at each call, and getPointsOfMainAxis turns them into the ends of the
// axes. Viewport drawing, the proxy graphics and the perpendicular and nearest snaps all take this
// path, so the snaps follow the lines that are drawn. Without a usable frame the measures keep
// their initial values.
ACRX_DEFINE_MEMBERS_EX(VLT_CKcalculate, L"VLT_CKcalculate", L"AcDbEntity", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<VLT_CKcalculate>, L"VLT_CK_CALCULATE", L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKcalculate, VLT_CKcalculate_2ARX);

namespace {

// Up to this length a distance counts as zero, both for a corner at the origin and for the span
// between two meeting points.
constexpr double kNearZero = 2.22e-10;

// The main frame as opened, under the name its assertion reports.
struct OpenedFrame {
  const VLT_CKmainFrame* frame = nullptr;
  const VLT_CKmainFrame* object() const { return frame; }
};

// The box edges lie at z 0; an axis left at another height would pass them in space without
// meeting them.
AcGePoint3d flat(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0.0); }

// Parallel lines give the origin. An axis parallel to two opposite edges thus gets the origin
// twice, a span of 0 that getPointsOfMainAxis recognises.
AcGePoint3d meet(const AcGeLine3d& a, const AcGeLine3d& b) {
  AcGePoint3d p;
  if (!a.intersectWith(b, p)) return AcGePoint3d::kOrigin;
  return p;
}

}  // namespace

namespace {
constexpr double kNoExtent = 2.22e-10;
}  // namespace

VLT_CKcalculate::VLT_CKcalculate() = default;
// Marks the values as present, without which drawMarker draws nothing. The angle is in radians and
// turns the first axis from the x axis.
VLT_CKcalculate::VLT_CKcalculate(AcGePoint3d centroid, AcGePoint3d shearCentre, AcDbObjectId mainFrame, double angle)
    : m_valuesPresent(true), m_C(centroid), m_SC(shearCentre), m_idMainFrame(mainFrame), m_angle(angle) {}
VLT_CKcalculate::~VLT_CKcalculate() = default;

// With report, a null or unopened frame is asserted; drawing asks for that, snapping does not.
VLT_CKcalculate::FrameMeasures VLT_CKcalculate::measures(bool report) const {
  FrameMeasures m;
  if (m_idMainFrame.isNull()) {
    if (report) {
      VLT_ASSERT(!this->m_idMainFrame.isNull());
    }
    return m;
  }
  VLT_DOZTransactionManager manager(database());
  OpenedFrame mainFrame{vltGetObject<VLT_CKmainFrame>(manager, m_idMainFrame, AcDb::kForRead)};
  if (mainFrame.object() == nullptr) {
    if (report) {
      VLT_ASSERT(mainFrame.object());
    }
    return m;
  }
  // The extreme points are the editor application's and not filed: until it
  // refreshes them in a drawing read again they span nothing, and the marker
  // draws at the size it has without a main frame rather than at size 0.
  if (mainFrame.frame->getMaMiDistance() <= kNoExtent) return m;
  // The measures are filled only after the last early return, so they are never half set. A corner
  // distance of 20 gives d = 2: circles of radius 0.25 and 0.3, and axis arms of 10 before
  // clipping.
  m.d = 0.1 * mainFrame.frame->getMaMiDistance();
  m.q = mainFrame.frame->getCurrentScaleFactor();
  mainFrame.frame->getPointMaMi(m.ma, m.mi);
  return m;
}

void VLT_CKcalculate::getPointsOfMainAxis(AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3, AcGePoint3d& p4,
                                          const AcGePoint3d& ma, const AcGePoint3d& mi, double d) const {
  VLT_DOZTransactionManager manager(database());
  // The box grows by a twentieth on each side: 12 by 10 becomes 13.2 by 11. mi has to be the lower
  // left corner and ma the upper right one, since the growth is subtracted from mi and added to
  // ma.
  const double dx = std::fabs(ma.x - mi.x) / 20.0;
  const double dy = std::fabs(ma.y - mi.y) / 20.0;
  const double left = mi.x - dx, right = ma.x + dx, bottom = mi.y - dy, top = ma.y + dy;
  const double length = 5.0 * d;
  const AcGeVector3d u =
      AcGeVector3d(length * std::cos(m_angle), length * std::sin(m_angle), -m_C.z).normal(AcGeContext::gTol);
  // This is u turned clockwise by a right angle, so u, v and z form a left-handed system.
  const AcGeVector3d v = u.crossProduct(AcGeVector3d::kZAxis).normal(AcGeContext::gTol);
  // The matrix takes u to x and v to y about m_C. Being a reflection for a centroid at z 0, it
  // also takes x to u and y to v, which is what the next lines use: at 30 degrees and length 10,
  // p1 is m_C + (8.66, 5) and p3 is m_C + (5, -8.66).
  const AcGeMatrix3d m = AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, u, v, AcGeVector3d::kZAxis, m_C,
                                                     AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                                     AcGeVector3d::kZAxis);
  p1 = m * AcGePoint3d(length, 0, 0);
  p2 = m * AcGePoint3d(-length, 0, 0);
  p3 = m * AcGePoint3d(0, length, 0);
  p4 = m * AcGePoint3d(0, -length, 0);
  // A corner at the origin stands for no box; the axes then keep their full arms of 5 d.
  if (ma.distanceTo(AcGePoint3d::kOrigin) <= kNearZero || mi.distanceTo(AcGePoint3d::kOrigin) <= kNearZero) return;

  const AcGeLine3d a1(flat(p1), flat(p2));
  const AcGeLine3d a2(flat(p3), flat(p4));
  const AcGeLine3d leftEdge(AcGePoint3d(left, bottom, 0), AcGePoint3d(left, top, 0));
  const AcGeLine3d rightEdge(AcGePoint3d(right, bottom, 0), AcGePoint3d(right, top, 0));
  const AcGeLine3d bottomEdge(AcGePoint3d(left, bottom, 0), AcGePoint3d(right, bottom, 0));
  const AcGeLine3d topEdge(AcGePoint3d(left, top, 0), AcGePoint3d(right, top, 0));
  const AcGePoint3d a1Left = meet(a1, leftEdge), a1Right = meet(a1, rightEdge);
  const AcGePoint3d a1Bottom = meet(a1, bottomEdge), a1Top = meet(a1, topEdge);
  const AcGePoint3d a2Bottom = meet(a2, bottomEdge), a2Top = meet(a2, topEdge);
  const AcGePoint3d a2Left = meet(a2, leftEdge), a2Right = meet(a2, rightEdge);
  // The lines are infinite, so an axis may meet all four edge lines; the shorter span belongs to
  // the pair it reaches first. For a 13.2 by 11 box at 30 degrees, s is 15.24 and t is 22, so the
  // first axis ends at left and right. The second, perpendicular to it, takes the other pair
  // without a test of its own.
  const double s = a1Left.distanceTo(a1Right);
  const double t = a1Bottom.distanceTo(a1Top);
  if (s <= kNearZero || (t > kNearZero && s > t)) {
    p1 = a1Bottom, p2 = a1Top, p3 = a2Left, p4 = a2Right;
  } else if (t <= kNearZero || s < t) {
    p1 = a1Left, p2 = a1Right, p3 = a2Bottom, p4 = a2Top;
  }
}

// False tells the graphics system that the drawing depends on the viewport, so that it calls
// subViewportDraw.
Adesk::Boolean VLT_CKcalculate::subWorldDraw(AcGiWorldDraw*) { return Adesk::kFalse; }

void VLT_CKcalculate::subViewportDraw(AcGiViewportDraw* vd) {
  if (vd == nullptr) return;
  vlt::kit::shieldedVoid([&] {
    VLT_DOZTransactionManager manager(database());
    // The editor application is told before the marker is drawn; without it the marker is drawn
    // all the same.
    if (VLT_CKDbxArxProtExt* ext = VLT_CKDbxArxProtExt::getProtExt()) ext->onViewportDraw(this, vd);
    drawMarker(*vd);
  });
}

// The proxy graphics hold what viewport drawing draws.
void VLT_CKcalculate::saveAs(AcGiWorldDraw* mode, AcDb::SaveType) {
  if (mode == nullptr) return;
  // The editor application is not notified here, unlike in viewport drawing.
  vlt::kit::shieldedVoid([&] { drawMarker(*mode); });
}

void VLT_CKcalculate::drawMarker(AcGiCommonDraw& draw) {
  const FrameMeasures m = measures(true);
  vlt::AcadCommonDraw marked(draw, *this);
  marked.textAttachment(AcDbMText::kMiddleCenter);
  if (!m_valuesPresent) return;
  marked.textSize(0.125 * m.d);
  draw.geometry().circle(m_C, 0.125 * m.d, AcGeVector3d::kZAxis);
  marked.text(m_C, L"C");
  // The larger radius keeps both circles visible when the two centres coincide.
  draw.geometry().circle(m_SC, 0.15 * m.d, AcGeVector3d::kZAxis);
  marked.text(m_SC, L"SC");
  AcGePoint3d p[4];
  getPointsOfMainAxis(p[0], p[1], p[2], p[3], m.ma, m.mi, m.d);
  vlt::AcadCommonDraw dashed(draw);
  dashed.lineType(L"STRICHLINIE");
  // A scale factor of 0.002 gives a linetype scale of 0.5. Linetype and scale have to be set
  // before the two lines are drawn.
  dashed.lineTypeScale(0.001 / m.q);
  const AcGePoint3d first[2] = {p[0], p[1]};
  const AcGePoint3d second[2] = {p[2], p[3]};
  draw.geometry().worldLine(first);
  draw.geometry().worldLine(second);
}

Acad::ErrorStatus VLT_CKcalculate::subErase(Adesk::Boolean erasing) {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertWriteEnabled();
    return AcDbEntity::subErase(erasing);
  });
}

// The marker is never copied: no clone, and success (a caught exception:
// no clone, eNotApplicable).
Acad::ErrorStatus VLT_CKcalculate::subDeepClone(AcDbObject*, AcDbObject*& clone, AcDbIdMapping&,
                                                Adesk::Boolean) const {
  return vlt::ck::noDeepClone(*this, clone);
}

Acad::ErrorStatus VLT_CKcalculate::osnapCenter(const AcGePoint3d&, AcGePoint3dArray& points) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    // Both centres are offered wherever the pick lies.
    points.append(m_C);
    points.append(m_SC);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CKcalculate::osnapPoint(const AcGePoint3d&, AcGePoint3dArray& points) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    points.append(m_C);
    points.append(m_SC);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CKcalculate::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker,
                                                     const AcGePoint3d& pick, const AcGePoint3d& last,
                                                     const AcGeMatrix3d& view, AcGePoint3dArray& points,
                                                     AcDbIntArray& geomIds) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertReadEnabled();
    switch (mode) {
      case AcDb::kOsModeCen:
      case AcDb::kOsModeNode: return osnapCenter(pick, points);
      case AcDb::kOsModePerp:
      case AcDb::kOsModeNear: {
        const FrameMeasures m = measures(false);
        AcGePoint3d p[4];
        getPointsOfMainAxis(p[0], p[1], p[2], p[3], m.ma, m.mi, m.d);
        // The lines are temporary, never added to a database, and freed on return; they lend their
        // own snap computation to the axes.
        const auto first = std::make_unique<AcDbLine>(p[0], p[1]);
        const auto second = std::make_unique<AcDbLine>(p[2], p[3]);
        second->getOsnapPoints(mode, marker, pick, last, view, points, geomIds);
        // The first axis's results are gathered apart and appended, so they follow those of the
        // second.
        AcGePoint3dArray firstPoints;
        AcDbIntArray firstIds;
        first->getOsnapPoints(mode, marker, pick, last, view, firstPoints, firstIds);
        points.append(firstPoints);
        geomIds.append(firstIds);
        return Acad::eOk;
      }
      default: return Acad::eInvalidInput;
    }
  });
}
