// The rectangle's corners, derived values, display, proxy graphics, record,
// explode and the drawing's set of damaged rectangles.
#include "com/guid.h"
#include "common.h"
#include "db/dbunits.h"
#include "db/dwgfiler.h"
#include "vltmodulekit/filing.h"
#include "db/dxffiler.h"
#include "gi/gidraw.h"
#include "ge/line2d.h"
#include "gi/gienums.h"
#include "vltbase/setupaccess.h"
#include "vltdrafting/infodialog.h"
#include "vltdrafting/rectangle.h"
#include "vltmodulekit/guard.h"

#include <cmath>

ACRX_DXF_DEFINE_MEMBERS(VLT_CRectangle, AcDbPolyline, 31, 7, 0xBFF, L"VLT_RECTLWPOLYLINE", L"VELTCAD_DBX")

VLT_CRectangle2ARX* VLT_CRectangle::ms_pProtExt = nullptr;
// The set holds object ids and not pointers, so an entry doesn't depend on the rectangle staying
// open.
VLT_CDocData<std::set<AcDbObjectId>> VLT_CRectangle::ms_Collected4Explode;

namespace {

using vlt::drafting::kPi;

// The user coordinate system of the working drawing.
AcGeMatrix3d ucsMatrix() {
  AcGeMatrix3d matrix;
  // Without a user coordinate system the identity is used, so corners count as world coordinates.
  if (!acdbUcsMatrix(matrix, vlt::drafting::workingDatabase())) matrix.setToIdentity();
  return matrix;
}

// The direction must have unit length, or the foot is scaled wrongly. For (3, 4) and an axis
// through the origin along (1, 0) the foot is (3, 0).
AcGePoint2d footOn(const AcGePoint2d& p, const AcGePoint2d& origin, const AcGeVector2d& dir) {
  return origin + dir * ((p - origin).dotProduct(dir));
}

}  // namespace

// The 4 only reserves room. The polyline has no vertices yet, and create fills it through its
// branch for an empty polyline.
VLT_CRectangle::VLT_CRectangle() : AcDbPolyline(4) {}

VLT_CRectangle::VLT_CRectangle(const AcGePoint2d& p0, const AcGePoint2d& p1, const AcGePoint2d& p2,
                               const AcGePoint2d& p3, int ucs)
    : AcDbPolyline(4) {
  const AcGePoint2d corners[] = {p0, p1, p2, p3};
  for (unsigned int i = 0; i < 4; ++i) VLT_DRAFTING_CHECK(addVertexAt(i, corners[i], 0.0, -1.0, -1.0, 0));
  setClosed(true);
  // The corners are added as plain coordinates first and then transformed together, which also
  // brings normal and elevation into line with the user coordinate system.
  if (ucs != 0) VLT_DRAFTING_CHECK(transformBy(ucsMatrix()));
}

VLT_CRectangle::~VLT_CRectangle() = default;

void VLT_CRectangle::create(const AcGePoint2d& p0, const AcGePoint2d& p1, const AcGePoint2d& p2,
                            const AcGePoint2d& p3, int ucs) {
  assertWriteEnabled();
  const AcGePoint2d corners[] = {p0, p1, p2, p3};
  // A polyline of fewer than four vertices gets all four afresh.
  if (numVerts() < 4) reset(false, 0);
  // An empty polyline is built as in the constructor. One that has its vertices keeps its normal
  // and elevation, and its corners are replaced one by one.
  if (numVerts() == 0) {
    for (unsigned int i = 0; i < 4; ++i) VLT_DRAFTING_CHECK(addVertexAt(i, corners[i], 0.0, -1.0, -1.0, 0));
    setClosed(true);
    if (ucs != 0) VLT_DRAFTING_CHECK(transformBy(ucsMatrix()));
    return;
  }
  const AcGeVector3d n = normal();
  const ads_point normalPoint{n.x, n.y, n.z};
  for (unsigned int i = 0; i < 4; ++i) {
    AcGePoint2d p = corners[i];
    if (ucs != 0) {
      const ads_point from{p.x, p.y, 0.0};
      ads_point to{0.0, 0.0, 0.0};
      // The corners are converted one at a time into the plane of the existing normal.
      // Transforming the whole polyline here would also move the vertices not yet replaced and
      // change the normal.
      acdbUcs2Ecs(from, to, normalPoint, false);
      p = AcGePoint2d(to[0], to[1]);
    }
    // Removing and adding at the same index keeps the order of the others, and the new vertex
    // starts without the old one's bulge.
    VLT_DRAFTING_CHECK(removeVertexAt(i));
    VLT_DRAFTING_CHECK(addVertexAt(i, p, 0.0, -1.0, -1.0, 0));
  }
  setClosed(true);
}

// The corners (0, 0) and (4, 2) give (0, 0), (0, 2), (4, 2), (4, 0). Corner 3 lies along x from
// corner 0, so getAngle gives 0 here.
int VLT_CRectangle::set2p(const AcGePoint2d& a, const AcGePoint2d& b, int ucs) {
  create(a, AcGePoint2d(a.x, b.y), b, AcGePoint2d(b.x, a.y), ucs);
  return 1;
}

// a and b are one side, while c gives only the height across it. With a (0, 0), b (4, 0) and c (1,
// 3) the upper corners are (4, 3) and (0, 3). Equal a and b have no direction and give 0 without
// changing the rectangle.
int VLT_CRectangle::set3p(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c, int ucs) {
  if (a.isEqualTo(b)) return 0;
  const AcGeVector2d side = (b - a).normal();
  const AcGeVector2d h = c - footOn(c, a, side);
  create(a, b, b + h, a + h, ucs);
  return 1;
}

// b gives only the direction. The rectangle reaches from a to the opposite corner c, with s as the
// foot of c and t as the corner above a.
int VLT_CRectangle::set3pDir(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c, int ucs, int dir) {
  if (a.isEqualTo(b)) return 0;
  const AcGeVector2d side = (b - a).normal();
  const AcGePoint2d s = footOn(c, a, side);
  const AcGePoint2d t = a + (c - s);
  // Each case describes the same ring of corners and only starts it at another one. The start
  // matters, since getAngle measures from corner 0 to corner 3.
  switch (dir) {
    case 0: case 4: case 8: create(c, t, a, s, ucs); break;
    case 1: case 5: create(s, c, t, a, ucs); break;
    case 3: case 7: create(t, a, s, c, ucs); break;
    default: create(a, s, c, t, ucs); break;
  }
  return 1;
}

// m is the centre, b the middle of one side, and c gives half the height. For m (0, 0), b (3, 0)
// and c (1, 2) the corners are (-3, -2), (-3, 2), (3, 2), (3, -2).
int VLT_CRectangle::setCenter(const AcGePoint2d& m, const AcGePoint2d& b, const AcGePoint2d& c, int ucs) {
  if (m.isEqualTo(b)) return 0;
  const AcGeVector2d h = c - footOn(c, m, (b - m).normal());
  const AcGePoint2d far = m + (m - b);
  create(far - h, far + h, b + h, b - h, ucs);
  return 1;
}

// Here b gives only the axis, and c is itself a corner. With m (0, 0), b (1, 0) and c (3, 2) the
// rectangle is 6 by 4 about m.
int VLT_CRectangle::setCenterDir(const AcGePoint2d& m, const AcGePoint2d& b, const AcGePoint2d& c, int ucs) {
  if (m.isEqualTo(b)) return 0;
  const AcGeVector2d axis = (b - m).normal();
  const AcGeVector2d along = axis * (c - m).dotProduct(axis);
  const AcGeVector2d h = (c - m) - along;
  create(m - along - h, m - along + h, c, m + along - h, ucs);
  return 1;
}

// m is the middle of the base and b its end. For m (0, 0), b (3, 0) and c (1, 2) the base runs
// from (-3, 0) to (3, 0) and the height is 2.
int VLT_CRectangle::setBase(const AcGePoint2d& m, const AcGePoint2d& b, const AcGePoint2d& c, int ucs) {
  if (m.isEqualTo(b)) return 0;
  const AcGeVector2d h = c - footOn(c, m, (b - m).normal());
  const AcGePoint2d other = m + (m - b);
  create(other, b, b + h, other + h, ucs);
  return 1;
}

// The foot of c ends the base, not b. With the points of setBase's example the base runs only from
// (-1, 0) to (1, 0).
int VLT_CRectangle::setBaseDir(const AcGePoint2d& m, const AcGePoint2d& b, const AcGePoint2d& c, int ucs) {
  if (m.isEqualTo(b)) return 0;
  const AcGePoint2d s = footOn(c, m, (b - m).normal());
  const AcGeVector2d h = c - s;
  const AcGePoint2d mirrored = m + (m - s);
  create(mirrored, s, c, mirrored + h, ucs);
  return 1;
}

AcGePoint2d VLT_CRectangle::corner(unsigned int i) const {
  AcGePoint2d p;
  // The index wraps, so corner 4 is corner 0 again and loops over edges need no special last step.
  VLT_DRAFTING_CHECK(getPointAt(i % 4, p));
  return p;
}

AcGePoint3d VLT_CRectangle::worldCorner(unsigned int i) const {
  AcGePoint3d p;
  VLT_DRAFTING_CHECK(getPointAt(i % 4, p));
  return p;
}

AcGePoint2d VLT_CRectangle::toPlane(const AcGePoint3d& world) const {
  AcGePoint3d p = world;
  // The height above the plane is dropped, so a point off the rectangle's plane is projected onto
  // it along the normal.
  p.transformBy(acdbEcsMatrix(normal()).inverse());
  return AcGePoint2d(p.x, p.y);
}

int VLT_CRectangle::getCenterPoint2d(AcGePoint2d& centre) const {
  assertReadEnabled();
  if (numVerts() < 4) return 0;
  const AcGeLineSeg2d first(corner(0), corner(2));
  const AcGeLineSeg2d second(corner(1), corner(3));
  AcGePoint2d at;
  // The centre is where the diagonals cross. If they don't, as in a rectangle without area, the
  // result is 0 and the caller's point stays unchanged.
  if (!first.intersectWith(second, at)) return 0;
  centre = at;
  return 1;
}

int VLT_CRectangle::getCenterPoint3d(AcGePoint3d& centre) const {
  AcGePoint2d plane;
  if (getCenterPoint2d(plane) == 0) return 0;
  centre = AcGePoint3d(plane.x, plane.y, elevation()).transformBy(acdbEcsMatrix(normal()));
  return 1;
}

int VLT_CRectangle::getEdgePoints3d(AcGePoint3dArray& points) const {
  assertReadEnabled();
  for (unsigned int i = 0; i < 4; ++i) {
    const AcGePoint3d a = worldCorner(i);
    const AcGePoint3d b = worldCorner(i + 1);
    // Adds the middle of each edge, not its ends. The points are appended, so whatever the array
    // held before stays in it.
    points.append(a + (b - a) * 0.5);
  }
  return 1;
}

double VLT_CRectangle::getAngle() const {
  assertReadEnabled();
  const AcGeVector2d side = corner(3) - corner(0);
  double angle = std::atan2(side.y, side.x);
  if (angle < 0.0) angle += 2.0 * kPi;
  double degrees = angle * 180.0 / kPi;
  // A tiny negative angle plus a full turn can round to exactly 360, which would leave the range
  // from 0 up to but not including 360.
  if (degrees >= 360.0) degrees -= 360.0;
  return degrees;
}

Adesk::Boolean VLT_CRectangle::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  // True ends the drawing here and is given only while proxy graphics are saved. Otherwise false
  // makes the host call subViewportDraw.
  return wd != nullptr && wd->regenType() == kAcGiSaveWorldDrawForProxy;
}

void VLT_CRectangle::subViewportDraw(AcGiViewportDraw* vd) {
  try {
    assertReadEnabled();
    if (vd == nullptr) return;
    // Damaged rectangles are noted before the check for an aborted regeneration, so an abort
    // doesn't lose them. New objects are left out, having no object id in the drawing yet.
    if (isDamaged() && !isNewObject()) addCollected4Explode(this);
    if (vd->regenAbort()) return;
    const int type = static_cast<int>(vd->regenType());
    if ((type >= 2 && type <= 6) || (type >= 11 && type <= 15)) vd->geometry().pline(*this);
  } catch (...) {
  }
}

void VLT_CRectangle::saveAs(AcGiWorldDraw* wd, AcDb::SaveType) {
  vlt::kit::shieldedVoid([&] {
    assertReadEnabled();
    const unsigned int n = numVerts();
    if (wd == nullptr || vlt_getSaveProxy() == 0 || n == 0) return;
    // A closed polyline has as many segments as vertices, an open one has one fewer; the modulo
    // below leads the closing segment back to the start.
    const unsigned int segments = isClosed() ? n : n - 1;
    for (unsigned int i = 0; i < segments; ++i) {
      AcGePoint3d start;
      AcGePoint3d end;
      VLT_DRAFTING_CHECK(getPointAt(i % n, start));
      VLT_DRAFTING_CHECK(getPointAt((i + 1) % n, end));
      double bulge = 0.0;
      VLT_DRAFTING_CHECK(getBulgeAt(i % n, bulge));
      if (std::fabs(bulge) > 0.0) {
        AcGePoint3d middle;
        // Half a parameter past the vertex is the middle of the segment, the third point the arc
        // needs.
        VLT_DRAFTING_CHECK(getPointAtParam(static_cast<double>(i) + 0.5, middle));
        wd->geometry().circularArc(start, middle, end, kAcGiArcSimple);
      } else {
        const AcGePoint3d points[] = {start, end};
        wd->geometry().polyline(2, points, nullptr, -1);
      }
    }
  });
}

// The rectangle files its polyline part alone: no marker, no version.
void VLT_CRectangle::describe(vlt::kit::Record<VLT_CRectangle>& r) {
  r.withoutSubclass().versionAt(vlt::kit::VersionAt::None);
}

VLT_KIT_DEFINE_FILERS(VLT_CRectangle, AcDbPolyline);

Acad::ErrorStatus VLT_CRectangle::subGetClassID(GUID* pClsid) const {
  if (VLT_CInfoDialogBase::instance() == nullptr || pClsid == nullptr) return AcDbPolyline::subGetClassID(pClsid);
  // {B517636A-6A16-40E8-BF5D-C6DABC4B962B}
  *pClsid = GUID{0xB517636A, 0x6A16, 0x40E8, {0xBF, 0x5D, 0xC6, 0xDA, 0xBC, 0x4B, 0x96, 0x2B}};
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CRectangle::subExplode(AcDbVoidPtrArray& entitySet) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    // The result is a plain closed polyline with the same vertices, and its segments are all
    // straight.
    auto* plain = new AcDbPolyline(numVerts());
    for (unsigned int i = 0; i < numVerts(); ++i) {
      AcGePoint2d p;
      VLT_DRAFTING_CHECK(getPointAt(i, p));
      VLT_DRAFTING_CHECK(plain->addVertexAt(i, p, 0.0, -1.0, -1.0, 0));
    }
    plain->setClosed(true);
    VLT_DRAFTING_CHECK(plain->setPropertiesFrom(this, true));
    // The vertices copied above are coordinates in the rectangle's own plane, so normal and
    // elevation are needed to put the copy in the same place.
    plain->setNormal(normal());
    plain->setElevation(elevation());
    entitySet.append(plain);
    return Acad::eOk;
  });
}

void VLT_CRectangle::addCollected4Explode(const VLT_CRectangle* rectangle) {
  AcDbDatabase* working = vlt::drafting::workingDatabase();
  // Only rectangles of the working drawing are collected. Being a set, it takes repeated drawing
  // of the same rectangle without duplicates.
  if (rectangle == nullptr || working == nullptr || rectangle->database() != working) return;
  ms_Collected4Explode.get(working).insert(rectangle->objectId());
}

// This refers to the live set, so a caller walking through it mustn't clear it or draw damaged
// rectangles into it midway without taking a copy first.
const std::set<AcDbObjectId>& VLT_CRectangle::getCollected4Explode() { return ms_Collected4Explode.get(); }

void VLT_CRectangle::clearCollected4Explode() { ms_Collected4Explode.get().clear(); }
