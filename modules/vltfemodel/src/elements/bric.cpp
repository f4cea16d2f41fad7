// The volume element: its accessors and check, the drawing of its edges and
// faces, grips, stretching, transformation, explode, listing and the
// queries answered from its drawing.
#include "vltfemodel/bric.h"

#include "acad/commandline.h"
#include "db/dbface.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"
#include "vlt_assert/report.h"
#include "vltbase/drawqueries.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/guard.h"

// Holds a volume element as eight corner points with a node number for each, and draws it from two
// index tables, kBricEdges and kBricFaces, that name corners by index 0 to 7. Grips, stretch
// points, transformation and explode all work on the same corner array, so the corner order has to
// agree with the tables. Extents, snap points, intersections and closest points are handed to
// shared helper functions. Corner accessors index directly, so a caller must pass 0 to 7.
ACRX_DXF_DEFINE_MEMBERS(VLT_CPLBric, AcDbEntity, 21, 126, 0, L"VLT_PL_BRIC", L"VLT_OE_LOADER_191");

// The array arguments only reserve room and set the growth step; the length is still zero. The
// loop brings both arrays to eight entries, which the indexed accessors and the drawing count on.
VLT_CPLBric::VLT_CPLBric() : m_cp(NoOfCorners, 8), m_cpn(NoOfCorners, 8) {
  for (int i = 0; i < NoOfCorners; ++i) {
    m_cp.append(AcGePoint3d::kOrigin);
    m_cpn.append(0);
  }
}

VLT_CPLBric::~VLT_CPLBric() = default;

int VLT_CPLBric::elnr() const {
  assertReadEnabled();
  return m_nr;
}
void VLT_CPLBric::setElnr(int number) {
  assertWriteEnabled();
  m_nr = number;
}
int VLT_CPLBric::matnr() const {
  assertReadEnabled();
  return m_mat;
}
void VLT_CPLBric::setMatnr(int number) {
  assertWriteEnabled();
  m_mat = number;
}
void VLT_CPLBric::cornerPoint(int i, AcGePoint3d& point) const {
  assertReadEnabled();
  point = m_cp[i];
}
void VLT_CPLBric::setCp(int i, const AcGePoint3d& point) {
  assertWriteEnabled();
  m_cp[i] = point;
}
int VLT_CPLBric::cornerPointNumber(int i) const {
  assertReadEnabled();
  return m_cpn[i];
}
void VLT_CPLBric::setCpn(int i, int number) {
  assertWriteEnabled();
  m_cpn[i] = number;
}

// Each broken rule is reported on its own and nothing is repaired or returned, so one call can
// give several reports.
void VLT_CPLBric::check() const {
  if (!(m_lVersion > 0 && m_lVersion <= VER_BRIC)) VLT_REPORT("(m_lVersion > 0) && (m_lVersion <= VER_BRIC)");
  if (m_cp.length() != NoOfCorners) VLT_REPORT("m_cp.length() == NoOfCorners");
  if (m_cpn.length() != NoOfCorners) VLT_REPORT("m_cpn.length() == NoOfCorners");
  if (!(m_nr >= 0)) VLT_REPORT("(m_nr >= 0)");
  if (!(m_mat >= 0)) VLT_REPORT("(m_mat >= 0)");
}

Acad::ErrorStatus VLT_CPLBric::audit(AcDbAuditInfo*) { return Acad::eOk; }

Adesk::Boolean VLT_CPLBric::subWorldDraw(AcGiWorldDraw* draw) {
  return vlt::kit::shielded(Adesk::kTrue, [&]() -> Adesk::Boolean {
    assertReadEnabled();
    AcDbEntity::subWorldDraw(draw);
    if (draw->regenAbort()) return Adesk::kTrue;
    const AcGiRegenType type = draw->regenType();
    // Faces are sent only for hiding, shading and rendering; in other regenerations the element is
    // a wire frame of its edges. The 30 is the length of the face list: 6 faces of 5 entries, a
    // corner count followed by four corner indices.
    if (type == kAcGiHideOrShadeCommand || type == kAcGiRenderCommand) {
      draw->geometry().shell(NoOfCorners, m_cp.asArrayPtr(), 30, kBricFaces);
    }
    for (int e = 0; e < 12; ++e) {
      // The marker must be set before its edge is drawn, since it applies to the geometry that
      // follows. Edges carry 0 to 11, which lets a pick be traced back to one edge.
      draw->subEntityTraits().setSelectionMarker(e);
      const AcGePoint3d edge[2] = {m_cp[kBricEdges[e][0]], m_cp[kBricEdges[e][1]]};
      draw->geometry().polyline(2, edge, nullptr, -1);
    }
    return Adesk::kTrue;
  });
}

void VLT_CPLBric::subList() const {
  vlt::kit::shieldedVoid([&] {
    assertReadEnabled();
    AcDbEntity::subList();
    acutPrintf(L"%19sNumber %d; Material-Number %d\n", L"", static_cast<int>(m_nr), static_cast<int>(m_mat));
    for (int i = 0; i < NoOfCorners; ++i) {
      // Corners are listed as 1 to 8, while the index used everywhere else runs from 0 to 7.
      acutPrintf(L"%19sPoint %d; Node Number %d\n%16sat point, X=%9.16q0 Y=%9.16q0 Z=%9.16q0\n", L"", i + 1,
                 static_cast<int>(m_cpn[i]), L"", m_cp[i].x, m_cp[i].y, m_cp[i].z);
    }
  });
}

Acad::ErrorStatus VLT_CPLBric::getClosestPointTo(const AcGePoint3d& point, AcGePoint3d& closest, int extend) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] { return vlt_getClosestPointTo(this, point, closest, extend); });
}

Acad::ErrorStatus VLT_CPLBric::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                                 const AcGePoint3d& last, const AcGeMatrix3d& view,
                                                 AcGePoint3dArray& points, AcDbIntArray& geomIds) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    VLT_DOZTransactionManager transaction(database(), false);
    return vlt_getOsnapPoints(this, mode, static_cast<int>(marker), pick, last, view, points, geomIds);
  });
}

Acad::ErrorStatus VLT_CPLBric::subGetGeomExtents(AcDbExtents& extents) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    VLT_DOZTransactionManager transaction(database(), false);
    return vlt_getGeomExtents(this, extents);
  });
}

Acad::ErrorStatus VLT_CPLBric::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type, AcGePoint3dArray& points,
                                                Adesk::GsMarker thisMarker, Adesk::GsMarker otherMarker) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    VLT_DOZTransactionManager transaction(database(), false);
    return vlt_intersectWith(this, other, type, points, static_cast<int>(thisMarker), static_cast<int>(otherMarker));
  });
}

void VLT_CPLBric::moveKnot(int) { VLT_REPORT("pKnot"); }

// Only the corner points are transformed; node numbers, element number and material number stay as
// they are.
Acad::ErrorStatus VLT_CPLBric::subTransformBy(const AcGeMatrix3d& xform) {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertWriteEnabled();
    for (int i = 0; i < NoOfCorners; ++i) {
      m_cp[i].transformBy(xform);
      moveKnot(i);
    }
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CPLBric::subExplode(AcDbVoidPtrArray& entitySet) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertReadEnabled();
    for (int k = 0; k < 6; ++k) {
      // The + 1 steps over the corner count at the head of each face. For k = 2 the entries start
      // at 10, so face points at entry 11 and the four corners are entries 11 to 14.
      const Adesk::Int32* face = &kBricFaces[k * 5 + 1];
      // The new faces are not in any database; they pass to the caller through the array, and the
      // caller has to add or delete them.
      entitySet.append(new AcDbFace(m_cp[face[0]], m_cp[face[1]], m_cp[face[2]], m_cp[face[3]]));
    }
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CPLBric::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertReadEnabled();
    // Points are appended in corner order, so a grip's index is the index of its corner. The move
    // below depends on that.
    for (int i = 0; i < NoOfCorners; ++i) points.append(m_cp[i]);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CPLBric::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertWriteEnabled();
    for (int k = 0; k < indices.length(); ++k) {
      const int i = indices[k];
      // An index outside 0 to 7 is passed over and the remaining ones are still moved. With
      // indices {2, 9}, corner 2 moves and 9 has no effect.
      if (i < 0 || i >= NoOfCorners) continue;
      m_cp[i] += offset;
      moveKnot(i);
    }
    return Acad::eOk;
  });
}

// Stretch points are the grip points in the same order, which is why the stretch move can hand its
// indices to the grip move unchanged. The modes and ids the grip query asks for are dropped.
Acad::ErrorStatus VLT_CPLBric::subGetStretchPoints(AcGePoint3dArray& points) const {
  AcDbIntArray modes;
  AcDbIntArray geomIds;
  return getGripPoints(points, modes, geomIds);
}

Acad::ErrorStatus VLT_CPLBric::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return moveGripPointsAt(indices, offset);
}
