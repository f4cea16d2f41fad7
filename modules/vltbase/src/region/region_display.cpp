// How a region polyline draws itself and behaves under the editing
// commands. Grips, erasing, exploding and transformation belong to the
// editor application's region extension; stretching a rectangle keeps it
// rectangular, and the label follows the upper right corner.
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbgitextstyle.h"
#include "db/dbunits.h"
#include "ge/line2d.h"
#include "gi/gi.h"
#include "regioninternal.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gripappdata.h"
#include "vltbase/region.h"

#include <vector>

namespace {

using vlt::base::region::kCaughtException;
using vlt::base::region::shielded;


// The label's style: the drawing's "Standard" at the region's height and width.
AcGiTextStyle labelStyle(AcDbDatabase* db, double height, double width) {
  AcGiTextStyle style(db);
  fromAcDbTextStyle(style, L"Standard", db);
  style.setTextSize(height);
  style.setXScale(width);
  return style;
}

AcGePoint3d ecsToWorld(const AcGePoint3d& p, const AcGeVector3d& normal, bool displacement) {
  const ads_point from = {p.x, p.y, p.z};
  const ads_point nrm = {normal.x, normal.y, normal.z};
  ads_point to = {p.x, p.y, p.z};
  acdbEcs2Wcs(from, to, nrm, displacement);
  return AcGePoint3d(to[0], to[1], to[2]);
}

AcGePoint3d worldToEcs(const AcGePoint3d& p, const AcGeVector3d& normal, bool displacement) {
  const ads_point from = {p.x, p.y, p.z};
  const ads_point nrm = {normal.x, normal.y, normal.z};
  ads_point to = {p.x, p.y, p.z};
  acdbWcs2Ecs(from, to, nrm, displacement);
  return AcGePoint3d(to[0], to[1], to[2]);
}

// The unit normal of edge e of a rectangle, pointing away from its centre
// (zero for an edge of no length).
AcGeVector2d outwardNormal(const AcDbPolyline& pl, unsigned e) {
  AcGePoint2d v[4];
  for (unsigned i = 0; i < 4; ++i) pl.getPointAt(i, v[i]);
  const AcGePoint2d centre((v[0].x + v[1].x + v[2].x + v[3].x) / 4, (v[0].y + v[1].y + v[2].y + v[3].y) / 4);
  const AcGeVector2d along = v[(e + 1) % 4] - v[e];
  if (along.length() <= 0.0) return AcGeVector2d(0, 0);
  AcGeVector2d n(-along.y, along.x);
  n = n / n.length();
  const AcGePoint2d mid = v[e] + along * 0.5;
  return n.dotProduct(mid - centre) < 0.0 ? -n : n;
}

}  // namespace

Adesk::Boolean VLT_CRegion::subWorldDraw(AcGiWorldDraw* wd) {
  return vlt::kit::shielded(static_cast<Adesk::Boolean>(kCaughtException), [&] {
    assertReadEnabled();
    return wd != nullptr && wd->regenType() == kAcGiSaveWorldDrawForProxy ? Adesk::kTrue : Adesk::kFalse;
  });
}

void VLT_CRegion::subViewportDraw(AcGiViewportDraw* vd) {
  try {
    assertReadEnabled();
    if (vd == nullptr || vd->regenAbort()) return;
    if (vd->regenType() != eAcGiRegenTypeInvalid) {
      // The polyline's own drawing of the outline.
      AcDbPolyline::subViewportDraw(vd);
      vd->geometry().pline(*this);
    }
    calcTextPt();
    const AcGiTextStyle style = labelStyle(vlt::base::region::databaseOf(this), m_textHeight, m_textWidth);
    vd->geometry().text(m_textPt, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, m_text.GetString(), -1,
                        Adesk::kFalse, style);
  } catch (...) {
    // Drawing goes on without the region.
  }
}

void VLT_CRegion::saveAs(AcGiWorldDraw* mode, AcDb::SaveType) {
  vlt::kit::shieldedVoid([&] { drawProxyGraphics(mode); });
}

void VLT_CRegion::drawProxyGraphics(AcGiWorldDraw* mode) {
  AcDbDatabase* db = vlt::base::region::databaseOf(this);
  if (mode == nullptr || db == nullptr || db->saveproxygraphics() == 0) return;
  const unsigned n = numVerts();
  const unsigned segments = n == 0 ? 0 : (isClosed() ? n : n - 1);
  const AcGeVector3d nrm = normal();
  const double z = elevation();
  auto world = [&](unsigned i) {
    AcGePoint2d p;
    getPointAt(i, p);
    return ecsToWorld(AcGePoint3d(p.x, p.y, z), nrm, false);
  };
  for (unsigned i = 0; i < segments; ++i) {
    const unsigned next = (i + 1) % n;
    const AcGePoint3d start = world(i);
    const AcGePoint3d end = world(next);
    double bulge = 0.0;
    getBulgeAt(i, bulge);
    if (bulge != 0.0) {
      AcGePoint3d middle;
      getPointAtParam(i + 0.5, middle);
      mode->geometry().circularArc(start, middle, end, kAcGiArcSimple);
    } else {
      const AcGePoint3d line[2] = {start, end};
      mode->geometry().polyline(2, line);
    }
  }
  calcTextPt();
  const AcGiTextStyle style = labelStyle(db, m_textHeight, m_textWidth);
  mode->geometry().text(m_textPt, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, m_text.GetString(), -1,
                        Adesk::kFalse, style);
}

Acad::ErrorStatus VLT_CRegion::subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                                const int gripSize, const AcGeVector3d& curViewDir,
                                                const int bitflags) const {
  return shielded([&] {
    assertReadEnabled();
    VLT_CRegion2ARX* ext = getProtExt();
    if (ext == nullptr) return Acad::eNotApplicable;
    return ext->getGripPoints(this, grips, curViewUnitSize, gripSize, curViewDir, bitflags);
  });
}

Acad::ErrorStatus VLT_CRegion::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                   const int bitflags) {
  return shielded([&] {
    assertWriteEnabled();
    VLT_CRegion2ARX* ext = getProtExt();
    if (ext == nullptr) return Acad::eNotApplicable;
    AcDbIntArray indices;
    vltCopyAppData2IntArray(gripAppData, indices);
    return ext->moveGripPointsAt(this, indices, offset, bitflags, gripAppData);
  });
}

Acad::ErrorStatus VLT_CRegion::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  return shielded([&] {
    assertReadEnabled();
    Acad::ErrorStatus es = Acad::eOk;
    if (m_rectFlag != 0) {
      getEdgePoints3d(stretchPoints);
    } else {
      es = AcDbEntity::subGetStretchPoints(stretchPoints);
    }
    stretchPoints.append(m_textPt);
    return es;
  });
}

Acad::ErrorStatus VLT_CRegion::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return shielded([&] {
    assertWriteEnabled();
    if (m_rectFlag != 0) return stretchRectangle(indices, offset);
    AcDbExtents old = extents();
    // The text point (the last stretch point) is no vertex: the label
    // keeps its place through the offset below.
    AcDbIntArray vertices;
    for (int i = 0; i < indices.length(); ++i) {
      if (indices[i] >= 0 && static_cast<unsigned>(indices[i]) < numVerts()) vertices.append(indices[i]);
    }
    const Acad::ErrorStatus es = AcDbEntity::subMoveStretchPointsAt(vertices, offset);
    setPtOffset(old);
    return es;
  });
}

Acad::ErrorStatus VLT_CRegion::stretchRectangle(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (numVerts() < 4) return Acad::eOk;
  // Each step rebuilds the rectangle, and the rebuilt one numbers its edges
  // anew: the edges asked for are followed by the side they face, which a
  // move parallel to an edge keeps.
  std::vector<AcGeVector2d> sides;
  for (unsigned e = 0; e < 4; ++e) {
    bool marked = false;
    for (int i = 0; i < indices.length(); ++i) marked = marked || indices[i] == static_cast<int>(e);
    if (marked) sides.push_back(outwardNormal(*this, e));
  }
  const AcGeVector3d nrm = normal();
  for (const AcGeVector2d& side : sides) {
    unsigned e = 0;
    double best = -2.0;
    for (unsigned k = 0; k < 4; ++k) {
      const double match = outwardNormal(*this, k).dotProduct(side);
      if (match > best) {
        best = match;
        e = k;
      }
    }
    const AcGePoint3d d3 = worldToEcs(AcGePoint3d::kOrigin + offset, nrm, true);
    const AcGeVector2d d(d3.x, d3.y);
    AcGePoint3dArray mids;
    getEdgePoints3d(mids);
    if (mids.length() < 4) break;
    const AcGePoint3d m3 = worldToEcs(mids[static_cast<int>(e)], nrm, false);
    const AcGePoint2d m = AcGePoint2d(m3.x, m3.y) + d;
    AcGePoint2d a;
    AcGePoint2d b;
    AcGePoint2d c;
    VLT_ASSERT_STATUS(getPointAt(e, a));
    VLT_ASSERT_STATUS(getPointAt((e + 3) % 4, b));
    VLT_ASSERT_STATUS(getPointAt((e + 2) % 4, c));
    AcGePoint2d x;
    if (!AcGeLine2d(b, a - b).intersectWith(AcGeLine2d(m, b - c), x)) continue;
    set3pDir(c, b, x, 0);
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CRegion::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                 const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                 const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                 AcDbIntArray& geomIds) const {
  return shielded([&] {
    assertReadEnabled();
    if (gsSelectionMark == 0) return Acad::eOk;
    // The snaps of the outline.
    return AcDbPolyline::subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform,
                                           snapPoints, geomIds);
  });
}

Acad::ErrorStatus VLT_CRegion::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                Adesk::GsMarker otherGsMarker) const {
  return shielded([&] {
    assertReadEnabled();
    // The intersections of the outline.
    return AcDbPolyline::subIntersectWith(ent, intType, points, thisGsMarker, otherGsMarker);
  });
}

Acad::ErrorStatus VLT_CRegion::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const {
  return shielded([&] {
    assertReadEnabled();
    return AcDbPolyline::subIntersectWith(ent, intType, projPlane, points, thisGsMarker, otherGsMarker);
  });
}

void VLT_CRegion::subList() const {
  vlt::kit::shieldedVoid([&] {
    assertReadEnabled();
    AcDbEntity::subList();
  });
}

Acad::ErrorStatus VLT_CRegion::subErase(Adesk::Boolean erasing) {
  return shielded([&] {
    VLT_CRegion2ARX* ext = getProtExt();
    if (ext == nullptr) return Acad::eCannotBeErasedByCaller;
    return ext->erase(this, erasing ? 1 : 0);
  });
}

Acad::ErrorStatus VLT_CRegion::subExplode(AcDbVoidPtrArray& entitySet) const {
  return shielded([&] {
    VLT_CRegion2ARX* ext = getProtExt();
    if (ext == nullptr) return Acad::eCannotExplodeEntity;
    return ext->explode(this, entitySet);
  });
}

Acad::ErrorStatus VLT_CRegion::subTransformBy(const AcGeMatrix3d& xform) {
  return shielded([&] {
    VLT_CRegion2ARX* ext = getProtExt();
    // Without the editor application a region cannot be transformed; it
    // says so instead of staying put with a success.
    if (ext == nullptr) return Acad::eNotApplicable;
    return ext->transformBy(this, xform);
  });
}
