// The segmented curve entity's record, described once: the version before
// the host entity's part, the curve block, the plane, the reserved byte and
// the end marker (compared); DXF holds the binary record after the version.
#include "segments/segmentkinds.h"
#include "filing/loadrecord.h"
#include "vltloads/freeload.h"
#include "vltloads/segmentedcurveentity.h"
#include "vltmodulekit/filing.h"

namespace vlt {

// The plane as its origin and two axes, set again from them.
struct SegmentedCurveEntity::PlaneRecord {
  void dwgOut(const SegmentedCurveEntity& e, AcDbDwgFiler& f) const {
    AcGePoint3d origin;
    AcGeVector3d axis1, axis2;
    e.plane_.getCoordSystem(origin, axis1, axis2);
    f.writePoint3d(origin);
    f.writeVector3d(axis1);
    f.writeVector3d(axis2);
  }
  void dwgIn(SegmentedCurveEntity& e, AcDbDwgFiler& f, int) const {
    AcGePoint3d origin;
    AcGeVector3d axis1, axis2;
    f.readPoint3d(&origin);
    f.readVector3d(&axis1);
    f.readVector3d(&axis2);
    if (f.filerStatus() == Acad::eOk) e.plane_.set(origin, axis1, axis2);
  }
  void dxfOut(const SegmentedCurveEntity& e, AcDbDxfFiler& f) const {
    AcGePoint3d origin;
    AcGeVector3d axis1, axis2;
    e.plane_.getCoordSystem(origin, axis1, axis2);
    f.writePoint3d(10, origin);
    f.writeVector3d(11, axis1);
    f.writeVector3d(12, axis2);
  }
  bool dxfIn(SegmentedCurveEntity& e, AcDbDxfFiler& f, int) const {
    AcGePoint3d origin;
    AcGeVector3d axis1, axis2;
    if (!vlt::kit::takeGroup(f, 10, origin) || !vlt::kit::takeGroup(f, 11, axis1) ||
        !vlt::kit::takeGroup(f, 12, axis2))
      return false;
    e.plane_.set(origin, axis1, axis2);
    return true;
  }
  std::wstring text(const SegmentedCurveEntity& e) const {
    const AcGePoint3d p = e.plane_.pointOnPlane();
    const AcGeVector3d n = e.plane_.normal();
    const double xyz[6] = {p.x, p.y, p.z, n.x, n.y, n.z};
    return vlt::kit::listingPoint(xyz, 3) + L" normal " + vlt::kit::listingPoint(xyz + 3, 3);
  }
};

void SegmentedCurveEntity::describe(vlt::kit::Record<SegmentedCurveEntity>& r) {
  using vlt::kit::Item;
  using E = SegmentedCurveEntity;
  vlt::loads::tendonRecord<E>(r, L"SegmentedCurveEntity", kVersion, [](E& e) { e.becomeEmpty(); });
  r.kindList(L"segments", &E::curve_, vlt::seg::kCurveCount, vlt::seg::segmentKinds());
  r.field(L"plane used", &E::usePlane_, Item::Bool, 290);
  r.custom(L"plane", PlaneRecord{});
  r.field(L"reserve", &E::reserved_, Item::BinaryChunk, 310);
  r.endWord({static_cast<std::uint32_t>(kMagic), Item::Int32, vlt::kit::EndCheck::Compare});
}

VLT_KIT_DEFINE_FILERS(SegmentedCurveEntity, AcDbEntity);

}  // namespace vlt
