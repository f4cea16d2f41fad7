#pragma once
// Structural area records written field by field over another area's base
// part and element block: older versions, odd counts and surfaces a setter
// would refuse.
#include "areas.h"
#include "fixture.h"

#include "db/gedwgio.h"
#include "ge/knotvector.h"
#include "ge/nurbsurface.h"
#include "vltstructelem/bearea.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vlt::be::test {

// A plane 10 x 10 surface of degree 1 in the xy plane.
inline AcGeNurbSurface flatSurface() {
  AcGePoint3dArray points;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) points.append(AcGePoint3d(10.0 * i, 10.0 * j, 0));
  const double k[] = {0, 0, 1, 1};
  return AcGeNurbSurface(1, 1, 0, 0, 2, 2, points, AcGeDoubleArray(), AcGeKnotVector(4, k), AcGeKnotVector(4, k));
}

// What an area record holds after its base part and version.
struct AreaFields {
  Adesk::Int32 version = VLT_BEArea::kVersion;
  bool valid = true;
  AcGeVector3d x{0, 1, 0};
  AcGeVector3d z{0, 0, 1};
  std::vector<AcDbObjectId> loads;      // version 2 and 3 inline lists
  std::vector<AcDbObjectId> edgeLines;  // version 3
  Adesk::UInt32 meshType = 0, m = 0, n = 0;
  std::vector<AcGePoint3d> points;
  std::optional<Adesk::UInt32> pointCount;  // another count than the points
  bool nurb = false;                        // type 3: the surface follows
  AcDbObjectId external;                    // type 5
  Adesk::Int32 magic = VLT_BEArea::kMagic;
};

// A record of `version` with a load, an edge line (versions 2 and 3 hold
// them), a 2 x 2 mesh and the normal -z: every version branch filled.
inline AreaFields everyBranch(Adesk::Int32 version) {
  AreaFields f;
  f.version = version;
  f.z = AcGeVector3d(0, 0, -1);
  f.loads = {AcDbObjectId(reinterpret_cast<AcDbStub*>(std::uintptr_t{0x100}))};
  f.edgeLines = {AcDbObjectId(reinterpret_cast<AcDbStub*>(std::uintptr_t{0x200}))};
  f.m = 2;
  f.n = 2;
  f.points = {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {4, 4, 0}};
  return f;
}

inline std::unique_ptr<BinaryDwgFiler> areaRecord(const VLT_BEArea& host, const AreaFields& f) {
  return recordOf(host.database(), [&](BinaryDwgFiler& out) {
    host.VLT_BESegmentedCurve::dwgOutFields(&out);
    out.writeInt32(f.version);
    if (f.version > VLT_BEArea::kVersion) return;
    host.vlt::elem::ElementBase::dwgOutFields(&out);
    out.writeBool(f.valid);
    if (f.version >= 6) out.writeVector3d(f.x);
    out.writeVector3d(f.z);
    auto list = [&](const std::vector<AcDbObjectId>& ids) {
      out.writeUInt32(static_cast<Adesk::UInt32>(ids.size()));
      for (const AcDbObjectId& id : ids) out.writeHardPointerId(AcDbHardPointerId(id));
    };
    if (f.version == 2) list(f.loads);
    if (f.version == 3) {
      list(f.loads);
      list(f.edgeLines);
    }
    const int type = host.getSurfaceType();
    if (f.version >= 5) {
      out.writeUInt32(f.meshType);
      out.writeUInt32(f.m);
      out.writeUInt32(f.n);
      out.writeUInt32(f.pointCount.value_or(static_cast<Adesk::UInt32>(f.points.size())));
      for (const AcGePoint3d& p : f.points) out.writePoint3d(p);
    }
    if (f.version >= 7 && type == VLT_BEArea::ST_LOOP_ON_NURB_SURFACE) {
      out.writeBool(f.nurb);
      if (f.nurb) AcGeDwgIO::outFields(&out, flatSurface());
    }
    if (f.version >= 7 && type == VLT_BEArea::ST_EXTERNAL_SURFACE) out.writeSoftPointerId(AcDbSoftPointerId(f.external));
    if (f.version >= 8) out.writeBool(false);
    StoredChunk reserve({0});
    out.writeBChunk(reserve.chunk);
    out.writeInt32(f.magic);
  });
}

// An area read from the record of `f` over the base part and element block
// of `host` (a square unless given).
inline std::unique_ptr<VLT_BEArea> areaOf(const AreaFields& f, VLT_BEArea* host = nullptr,
                                   Acad::ErrorStatus expected = Acad::eOk) {
  std::unique_ptr<VLT_BEArea> source(host != nullptr ? host : squareArea());
  auto record = areaRecord(*source, f);
  auto area = std::make_unique<VLT_BEArea>();
  EXPECT_EQ(area->dwgInFields(record.get()), expected);
  return area;
}

// A polymesh area read from a record whose m x n mesh holds only `count`
// points (which no setter takes): it keeps the border of a full m x n mesh.
inline std::unique_ptr<VLT_BEArea> shortMeshArea(unsigned m, unsigned n, unsigned count) {
  AreaFields f;
  f.m = m;
  f.n = n;
  for (unsigned i = 0; i < count; ++i) f.points.emplace_back(i, 0, 0);
  return areaOf(f, meshArea(m, n));
}

}  // namespace vlt::be::test
