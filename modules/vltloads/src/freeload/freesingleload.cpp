// The free single load: its point, grips, stretching, transformation and
// checks. It draws nothing.
#include "vltloads/freesingleload.h"

#include "com/guid.h"
#include "report.h"
#include "vlt_assert/status_check.h"
#include "vltbase/drawqueries.h"
#include "vltmodulekit/guard.h"

// The registered run-time parent is AcDbEntity, although the C++ base is VLT_CFreeLoad. Code that
// needs the free-load base therefore reaches it with dynamic_cast, as copyPropertiesFrom does.
ACRX_DEFINE_MEMBERS_EX(VLT_CFreeSingleLoad, L"VLT_CFreeSingleLoad", L"AcDbEntity", 21, 126, 0,
                       vlt::host::pseudoConstructorOf<VLT_CFreeSingleLoad>, L"VLT_CFREESINGLELOAD",
                       L"VLT_OE_LOADER_191")

VLT_CFreeSingleLoad::VLT_CFreeSingleLoad() { VLT_CFreeLoad::setRefType(108); }
VLT_CFreeSingleLoad::~VLT_CFreeSingleLoad() = default;

void VLT_CFreeSingleLoad::setColor(int colourIndex) { setColorIndex(static_cast<Adesk::UInt16>(colourIndex), true); }

// This kind holds one point, so the first of the list is taken and later ones are dropped. An
// empty list keeps the present point. Both tests come before the write check, so a call that
// changes nothing does not mark the object as modified.
void VLT_CFreeSingleLoad::setLoadPntVec(const std::vector<VLT_CLoadPnt>& points) {
  if (points.empty() || undoRedoActive()) return;
  assertWriteEnabled();
  m_LoadPnt = points.front();
}

void VLT_CFreeSingleLoad::check() const {
  VLT_CFreeLoad::check();
  const double v = m_LoadPnt.m_dLoadValue;
  // The lower limit is allowed and the upper is not: -1000000 passes, 1000000 is reported. Because
  // the whole condition is negated, a value that is not a number is reported too.
  if (!(v >= -1000000 && v < 1000000)) {
    VLT_REPORT("m_LoadPnt.m_dLoadValue >= -1000000 && m_LoadPnt.m_dLoadValue < 1000000").addValue(v, "value");
  }
}

void VLT_CFreeSingleLoad::copyPropertiesFrom(const VLT_CPLLoadBase* other) {
  if (undoRedoActive()) return;
  VLT_CFreeLoad::copyPropertiesFrom(other);
  const auto* load = dynamic_cast<const VLT_CFreeLoad*>(other);
  // The point is copied only from another single load; any other free load hands over just the
  // shared properties. cast answers null for a null pointer, so a failed dynamic_cast needs no
  // test of its own.
  if (const VLT_CFreeSingleLoad* single = VLT_CFreeSingleLoad::cast(load)) m_LoadPnt = single->m_LoadPnt;
}

AcGeVector3d VLT_CFreeSingleLoad::calcDirVec(double) const {
  VLT_LOADS_DEACTIVATED();
  return AcGeVector3d();
}

void VLT_CFreeSingleLoad::worldDraw4Loads(AcGiWorldDraw*, const AcGeVector3d&, int) const {
  VLT_REPORT("0 == 1").debug("dead code");
}

void VLT_CFreeSingleLoad::worldDraw4Moments(AcGiWorldDraw*, const AcGeVector3d&, int) const {
  VLT_REPORT("0 == 1").debug("dead code");
}

// True tells the host that the drawing is complete, so it asks for no separate drawing for each
// viewport.
Adesk::Boolean VLT_CFreeSingleLoad::subWorldDraw(AcGiWorldDraw*) { return Adesk::kTrue; }

Acad::ErrorStatus VLT_CFreeSingleLoad::subGetClassID(GUID* clsid) const {
  if (clsid != nullptr) {
    *clsid = GUID{0x2607989E, 0x77F3, 0x11D4, {0xB6, 0x31, 0x00, 0xD0, 0xB7, 0x92, 0x44, 0x68}};
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CFreeSingleLoad::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker,
                                                         const AcGePoint3d& pick, const AcGePoint3d& last,
                                                         const AcGeMatrix3d& view, AcGePoint3dArray& points,
                                                         AcDbIntArray& geomIds) const {
  assertReadEnabled();
  VLT_ASSERT_STATUS(vlt_getOsnapPoints(this, mode, static_cast<int>(marker), pick, last, view, points, geomIds,
                                       nullptr));
  return Acad::eOk;
}

// Only a free load moves with the transformation. A bound one keeps its position and still answers
// eOk, so the host's command goes on. An exception comes back as kCaughtException.
Acad::ErrorStatus VLT_CFreeSingleLoad::subTransformBy(const AcGeMatrix3d& xform) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    if (getIsFreeLoad() != 0) m_LoadPnt.m_ptPosition.transformBy(xform);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CFreeSingleLoad::subExplode(AcDbVoidPtrArray&) const { return Acad::eOk; }

// A free load offers one grip, index 0, which is the index subMoveGripPointsAt looks for. A bound
// load offers none, so the user has nothing to drag.
Acad::ErrorStatus VLT_CFreeSingleLoad::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                        AcDbIntArray&) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (getIsFreeLoad() != 0) points.append(m_LoadPnt.m_ptPosition);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CFreeSingleLoad::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    for (int i = 0; i < indices.length(); ++i) {
      if (indices[i] == 0) {
        m_LoadPnt.m_ptPosition += offset;
        // Stops at the first 0, so the indices 0, 0 with an offset of (1, 0, 0) move the point by
        // 1 and not by 2.
        break;
      }
    }
    return Acad::eOk;
  });
}

// The stretch points are the grip points, in the same order. The modes and ids that getGripPoints
// also fills are not needed here and are dropped.
Acad::ErrorStatus VLT_CFreeSingleLoad::subGetStretchPoints(AcGePoint3dArray& points) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    AcDbIntArray modes, ids;
    return getGripPoints(points, modes, ids);
  });
}

Acad::ErrorStatus VLT_CFreeSingleLoad::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                              const AcGeVector3d& offset) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    // Stretch indices can go to the grip method unchanged because both lists come from
    // getGripPoints.
    return moveGripPointsAt(indices, offset);
  });
}
