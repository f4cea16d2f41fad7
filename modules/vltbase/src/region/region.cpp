// The region polyline: registration, fields, building the outline, the
// label's place and the queries.
#include "vltbase/region.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "db/dbtext.h"
#include "db/dbunits.h"
#include "ge/line2d.h"
#include "ge/matrix3d.h"
#include "regioninternal.h"
#include "vlt_assert/status_check.h"
#include "vltbase/viewportscale.h"

#include <cstdio>

// The DXF name identifies the class in saved drawings, so it must stay the same for existing
// regions to be recognised.
ACRX_DXF_DEFINE_MEMBERS(VLT_CRegion, AcDbPolyline, 31, 7, 0, L"VLT_CREGIONLWPOLYLINE", L"VLT_OE_LOADER_191")

VLT_CRegion2ARX* VLT_CRegion::ms_pProtExt = nullptr;

namespace vlt::base {
VLT_CRegion2ARX* regionProtExt() { return VLT_CRegion::getProtExt(); }
void setRegionProtExt(VLT_CRegion2ARX* protExt) { VLT_CRegion::setProtExt(protExt); }
}  // namespace vlt::base

namespace vlt::base::region {

// Pads to at least six characters with two decimals: 0.0 gives "  0.00", and 1234.5 gives
// "1234.50", which simply runs wider.
CString formatFixed(double value) {
  wchar_t text[64] = {};
  std::swprintf(text, 64, L"%6.2f", value);
  return CString(text);
}

AcGePoint3d upperRight(const AcDbExtents& extents) {
  // A region without an outline has no extents; its label is then kept
  // relative to the origin so that the text point survives a round trip.
  return extents.isEmpty() ? AcGePoint3d::kOrigin : extents.maxPoint();
}

}  // namespace vlt::base::region

using vlt::base::region::upperRight;

// A new region carries the label of a zero value until setText replaces it.
VLT_CRegion::VLT_CRegion() : m_text(vlt::base::region::formatFixed(0.0)) {}

VLT_CRegion::~VLT_CRegion() = default;

// Only the wording changes; the label's point and offset are not worked out again here.
void VLT_CRegion::setText(const CString& text) {
  assertWriteEnabled();
  m_text = text;
}
CString VLT_CRegion::getText() const {
  assertReadEnabled();
  return m_text;
}
// Leaves the offset alone. setPtOffset() has to follow, or the next calcTextPt() moves the label
// back to the place given by the old offset.
void VLT_CRegion::setTextPt(AcGePoint3d point) {
  assertWriteEnabled();
  m_textPt = point;
}
AcGePoint3d VLT_CRegion::getTextPt() const {
  assertReadEnabled();
  return m_textPt;
}
void VLT_CRegion::setTextWidth(double width) {
  assertWriteEnabled();
  m_textWidth = width;
}
double VLT_CRegion::getTextWidth() const {
  assertReadEnabled();
  return m_textWidth;
}
double VLT_CRegion::getTextHeight() const {
  assertReadEnabled();
  return m_textHeight;
}
void VLT_CRegion::setRectFlag(int flag) {
  assertWriteEnabled();
  m_rectFlag = flag;
}
int VLT_CRegion::isRectangle() const {
  assertReadEnabled();
  return m_rectFlag;
}

// The order matters: the insertion point is measured with the new height, and the offset is then
// taken from the new point.
void VLT_CRegion::setTextHeight(double height) {
  assertWriteEnabled();
  m_textHeight = height;
  getTextInsertPoint3d(m_textPt);
  setPtOffset();
}

int VLT_CRegion::getMovePoint3d(AcGePoint3d&) const { return 0; }

// When the polyline has no extents, the result stays in its empty initial state, which upperRight
// turns into the origin.
AcDbExtents VLT_CRegion::extents() const {
  AcDbExtents ext;
  VLT_ASSERT_STATUS(getGeomExtents(ext));
  return ext;
}

void VLT_CRegion::applyUcs() {
  AcGeMatrix3d ucs;
  // Without a user coordinate matrix the outline keeps the coordinates it was given.
  if (!acdbUcsMatrix(ucs, vlt::base::region::databaseOf(this))) return;
  // Carried out by the editor application's extension; without one the
  // outline stays as it is.
  transformBy(ucs);
}

// Builds the rectangle from two opposite corners: (0,0) and (4,3) give (0,0), (4,0), (4,3), (0,3).
// The vertices are inserted from index 0, so any already present would follow them; the method
// expects an empty outline.
int VLT_CRegion::setRect(AcGePoint2d p1, AcGePoint2d p2, int ucs) {
  assertWriteEnabled();
  addVertexAt(0, p1);
  addVertexAt(1, AcGePoint2d(p2.x, p1.y));
  addVertexAt(2, p2);
  addVertexAt(3, AcGePoint2d(p1.x, p2.y));
  setClosed(true);
  // The transformation acts on the outline as a whole, so it comes after all vertices are in.
  if (ucs != 0) applyUcs();
  m_rectFlag = 1;
  return 1;
}

int VLT_CRegion::setPoly(const AcGePoint2dArray& points, int ucs) {
  assertWriteEnabled();
  for (int i = 0; i < points.length(); ++i) addVertexAt(static_cast<unsigned>(i), points[i]);
  setClosed(true);
  if (ucs != 0) applyUcs();
  // Marks the outline as no rectangle, even if it has four corners, so getEdgePoints3d returns no
  // points for it.
  m_rectFlag = 0;
  return 1;
}

// Takes four corners in order round the outline. An existing outline has its vertices replaced one
// by one, with each corner converted on its own; an empty one is filled and then transformed as a
// whole.
int VLT_CRegion::createRectangle(AcGePoint2d c1, AcGePoint2d c2, AcGePoint2d c3, AcGePoint2d c4, int ucs) {
  assertWriteEnabled();
  m_rectFlag = 1;
  const AcGePoint2d corners[4] = {c1, c2, c3, c4};
  if (numVerts() > 0) {
    // Polyline vertices are stored in the plane defined by the normal, so a user corner goes
    // through world coordinates into that plane's system.
    const AcGeVector3d n = normal();
    const ads_point nrm = {n.x, n.y, n.z};
    for (unsigned i = 0; i < 4; ++i) {
      AcGePoint2d corner = corners[i];
      if (ucs != 0) {
        // The user coordinates of the region's own drawing.
        const AcGePoint3d w = acdbUcs2Wcs(AcGePoint3d(corner.x, corner.y, 0.0), vlt::base::region::databaseOf(this));
        const ads_point from = {w.x, w.y, w.z};
        ads_point to = {0.0, 0.0, 0.0};
        // If the conversion fails, the corner keeps the coordinates it was passed with.
        if (acdbWcs2Ecs(from, to, nrm, false)) corner.set(to[0], to[1]);
      }
      if (i < numVerts()) removeVertexAt(i);
      addVertexAt(i, corner);
    }
    // Vertices of an outline of more than four corners would stay behind
    // the rectangle's and bend it.
    while (numVerts() > 4) removeVertexAt(4);
    setClosed(true);
    return 1;
  }
  for (unsigned i = 0; i < 4; ++i) addVertexAt(i, corners[i]);
  setClosed(true);
  if (ucs != 0) applyUcs();
  return 1;
}

// Builds a rectangle with one side along p1-p2 and opposite corners p1 and p3. `a` is the foot of
// p3 on the line through p1, and `b` the foot of p1 on the parallel through p3. For (0,0), (5,0)
// and (4,3) this gives a = (4,0) and b = (0,3); p2 sets only the direction, not the length.
int VLT_CRegion::set3pDir(AcGePoint2d p1, AcGePoint2d p2, AcGePoint2d p3, int ucs) {
  const AcGeVector2d v = p1 - p2;
  const AcGeVector2d n(-v.y, v.x);
  AcGePoint2d a;
  AcGePoint2d b;
  // When the lines do not meet, the method returns 0 before the region is touched.
  if (!AcGeLine2d(p1, v).intersectWith(AcGeLine2d(p3, n), a)) return 0;
  if (!AcGeLine2d(p3, v).intersectWith(AcGeLine2d(p1, n), b)) return 0;
  createRectangle(p1, a, p3, b, ucs);
  // The corner has moved, so the label is placed again at its stored offset.
  calcTextPt();
  return 1;
}

// Finds the start point that puts the label's upper right corner on that of the region. A trial
// text is placed at the corner and measured, then shifted back by its reach: with the corner at
// (10,5) and the text ending at (14,6), the result is (6,4).
int VLT_CRegion::getTextInsertPoint3d(AcGePoint3d& out) const {
  const AcGePoint3d p = upperRight(extents());
  // Set first, so that each early return below leaves the corner itself as the answer.
  out = p;
  AcDbObjectId styleId;
  if (AcDbDatabase* db = vlt::base::region::databaseOf(this)) {
    AcDbTextStyleTable* table = nullptr;
    const Acad::ErrorStatus es = db->getTextStyleTable(table, AcDb::kForRead);
    VLT_ASSERT_STATUS(es);
    if (es == Acad::eOk && table != nullptr) {
      table->getAt(L"STANDARD", styleId);
      // The table was opened for reading above and has to be closed again, or later attempts to
      // open it for writing would fail.
      VLT_ASSERT_STATUS(table->close());
    }
  }
  // A label of no height has no size: it then starts at the corner.
  if (m_textHeight <= 0.0 || m_text.IsEmpty()) return 1;
  AcDbText text(p, m_text.GetString(), styleId, m_textHeight, 0.0);
  VLT_ASSERT_STATUS(text.setWidthFactor(m_textWidth > 0.0 ? m_textWidth : 1.0));
  AcDbExtents box;
  const Acad::ErrorStatus es = text.getGeomExtents(box);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || box.isEmpty()) return 1;
  const AcGePoint3d e = box.maxPoint();
  out.set(p.x - (e.x - p.x), p.y - (e.y - p.y), p.z);
  return 1;
}

// Stores the way from the label to the corner; calcTextPt2 reverses it. Corner (10,5) and label
// (6,4) give the offset (4,1). If the corner later moves to (12,5), the label is placed at (8,4).
void VLT_CRegion::setPtOffset() { m_textOffset = upperRight(extents()) - m_textPt; }

// Adds the corner's movement since `old` to the offset. calcTextPt then yields the same point as
// before the change, so the label stays put while the outline moves.
void VLT_CRegion::setPtOffset(AcDbExtents& old) {
  m_textOffset += upperRight(extents()) - upperRight(old);
}

void VLT_CRegion::calcTextPt() { m_textPt = calcTextPt2(); }

AcGePoint3d VLT_CRegion::calcTextPt2() const { return upperRight(extents()) - m_textOffset; }

void VLT_CRegion::boundingBox(AcGePoint3d& min, AcGePoint3d& max) {
  const AcDbExtents ext = extents();
  min = ext.minPoint();
  max = ext.maxPoint();
}

// Returns 1 for inside, 0 for outside and -1 when the region is not in a database and the point
// lies within its box. The box test is a quick rejection that ignores z and lets points on its
// border through to the curve test.
short VLT_CRegion::isPointInside(AcGePoint3d& point) {
  const AcDbExtents ext = extents();
  const AcGePoint3d lo = ext.minPoint();
  const AcGePoint3d hi = ext.maxPoint();
  if (point.x < lo.x || point.x > hi.x || point.y < lo.y || point.y > hi.y) return 0;
  if (objectId().isNull()) return -1;
  return vlt_isPointInsideClosedCurve(point, this) == 1 ? 1 : 0;
}

// Gives the midpoints of the four sides, and an empty array for an outline not marked as a
// rectangle. The return value is 1 either way, so callers must look at the length.
int VLT_CRegion::getEdgePoints3d(AcGePoint3dArray& points) const {
  points.setLogicalLength(0);
  if (m_rectFlag == 0 || numVerts() < 4) return 1;
  for (unsigned i = 0; i < 4; ++i) {
    AcGePoint3d a;
    AcGePoint3d b;
    getPointAt(i, a);
    // The remainder closes the loop: the fourth side runs from corner 3 back to corner 0.
    getPointAt((i + 1) % 4, b);
    points.append(a + (b - a) * 0.5);
  }
  return 1;
}

Acad::ErrorStatus VLT_CRegion::getStartParam(double& param) const {
  param = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CRegion::getSpline(AcDbSpline*&) const { return Acad::eNotApplicable; }

Acad::ErrorStatus VLT_CRegion::transformby(const AcGeMatrix3d& xform) { return transformBy(xform); }
