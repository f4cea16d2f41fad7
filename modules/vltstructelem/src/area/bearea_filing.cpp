// The structural area's record, described once: after the structural
// segmented curve's part the version (its notice given before a newer
// record is refused), the element block, the area's own fields by version
// (one step: the axes, the inline plug-in lists of versions 2 and 3, the
// mesh, the surface chosen by the surface type, the SubD mesh, the reserved
// byte) and the end word. DXF carries the same fields as their binary form
// in 310 chunks with the references beside them (the kit's dwgInChunks).
#include "vltstructelem/bearea.h"

#include "element/elementblock.h"
#include "vlt_assert/smartassert.h"
#include "vltgeometry/coordinatesystem.h"
#include "vltmodulekit/fields/dwgchunks.h"
#include "vltmodulekit/filing.h"
#include "vltstructelem/plugins/areaedgeproperties.h"
#include "vltstructelem/plugins/elementloads.h"

#include "acad/resbuf.h"
#include "db/binarydwgfiler.h"
#include "db/dbmesh.h"
#include "db/gedwgio.h"
#include "ge/nurbsurface.h"

#include <algorithm>
#include <sstream>

namespace vlt::be {

struct BEAreaFiling {
  // The plug-in of class P of the area, attached empty when missing.
  template <class P>
  static P& take(VLT_BEArea& area) {
    area.acdb_assertWriteEnabled();
    if (P* found = area.findPlugin<P>()) return *found;
    auto made = std::make_shared<P>();
    P& plugin = *made;
    area.addPlugin(made);
    return plugin;
  }

  static bool ok(AcDbDwgFiler& filer) { return filer.filerStatus() == Acad::eOk; }
  static bool keep(AcDbDwgFiler& filer, Acad::ErrorStatus es) {
    if (es != Acad::eOk && ok(filer)) filer.setFilerStatus(es);
    return ok(filer);
  }

  using A = VLT_BEArea;
  using S = VLT_BEArea::CurvedSurface;

  // Geometry valid, the local x (from 6) and the normal; taken when all
  // three were read.
  struct Axes {
    void dwgOut(const A& a, AcDbDwgFiler& f) const {
      f.writeBool(a.m_geometryValid);
      f.writeVector3d(a.m_xform * AcGeVector3d::kXAxis);
      f.writeVector3d(a.m_xform * AcGeVector3d::kZAxis);
    }
    bool dwgIn(A& a, AcDbDwgFiler& f, int) const {
      bool valid = false;
      AcGeVector3d x, z;
      f.readBool(&valid);
      f.readVector3d(&x);
      f.readVector3d(&z);
      if (!ok(f)) return false;
      a.m_geometryValid = valid;
      setAxes(a, x, z);
      return true;
    }
    // Records before 6 hold the normal only: x runs along the first segment.
    static void olderDwgIn(A& a, AcDbDwgFiler& f, int) {
      bool valid = false;
      AcGeVector3d z;
      f.readBool(&valid);
      f.readVector3d(&z);
      if (!ok(f)) return;
      a.m_geometryValid = valid;
      AcGeVector3d x = a.empty() ? AcGeVector3d::kXAxis : a.getFirstDerivAtNormalizedDist(0.0);
      x = x.isZeroLength() ? AcGeVector3d::kXAxis : x.normal();
      setAxes(a, x, z);
    }
    static void setAxes(A& a, const AcGeVector3d& x, const AcGeVector3d& z) {
      vlt::geom::CoordinateSystem cs{AcGeMatrix3d()};
      cs.fromXZ(x, z);
      a.m_xform = cs.m_matrix;
    }
  };

  // Version 2: the loads inline, as the first load list, taken by the
  // second.
  struct InlineLoads2 {
    bool dwgIn(A& a, AcDbDwgFiler& f, int) const {
      BEPlugin_ElementLoads1& loads = take<BEPlugin_ElementLoads1>(a);
      loads.removeAll();
      if (!keep(f, loads._read(&f))) return false;
      take<BEPlugin_ElementLoads2>(a).takeFrom(loads);
      a.detachPlugin(&loads);
      return true;
    }
  };
  // Version 3: the loads inline in the second load list.
  struct InlineLoads3 {
    bool dwgIn(A& a, AcDbDwgFiler& f, int) const {
      BEPlugin_ElementLoads2& loads = take<BEPlugin_ElementLoads2>(a);
      loads.removeAll();
      return keep(f, loads._read(&f));
    }
  };
  // Every area has the edge properties; from version 4 the element block
  // holds the edge lines, before it they are emptied (version 3 holds them
  // inline).
  struct EdgeProperties {
    void dwgIn(A& a, AcDbDwgFiler&, int) const { take<BEPlugin_AreaEdgeProperties>(a); }
  };
  struct OlderEdgeProperties {
    void dwgIn(A& a, AcDbDwgFiler&, int) const { take<BEPlugin_AreaEdgeProperties>(a).removeAll(); }
  };
  struct InlineEdgeLines {
    bool dwgIn(A& a, AcDbDwgFiler& f, int) const { return keep(f, take<BEPlugin_AreaEdgeProperties>(a)._read(&f)); }
  };

  // The mesh (from version 5): its type, sizes and points, emptied first.
  struct MeshCleared {
    void dwgIn(A& a, AcDbDwgFiler&, int) const {
      S& s = a.m_curvedSurface;
      s.mSize = 0;
      s.nSize = 0;
      s.points.setLogicalLength(0);
    }
  };
  struct Mesh {
    void dwgOut(const A& a, AcDbDwgFiler& filer) const {
      const S& s = a.m_curvedSurface;
      filer.writeUInt32(s.polyMeshType);
      filer.writeUInt32(s.mSize);
      filer.writeUInt32(s.nSize);
      filer.writeUInt32(static_cast<Adesk::UInt32>(s.points.length()));
      for (int i = 0; i < s.points.length() && ok(filer); ++i) filer.writePoint3d(s.points[i]);
    }
    bool dwgIn(A& a, AcDbDwgFiler& filer, int) const {
      S& s = a.m_curvedSurface;
      Adesk::UInt32 meshType = 0, m = 0, n = 0, count = 0;
      filer.readUInt32(&meshType);
      filer.readUInt32(&m);
      filer.readUInt32(&n);
      filer.readUInt32(&count);
      if (!ok(filer)) return false;
      s.polyMeshType = meshType;
      s.mSize = m;
      s.nSize = n;
      // The points come one by one: a count beyond the data fails the filer
      // at the data's end.
      for (Adesk::UInt32 i = 0; i < count; ++i) {
        AcGePoint3d p;
        if (filer.readPoint3d(&p) != Acad::eOk || !ok(filer)) return keep(filer, Acad::eInvalidInput);
        s.points.append(p);
      }
      if (!s.points.isEmpty()) a.rebuildBorderFromMesh();
      return true;
    }
  };

  // The surface its type names (from version 7): a NURBS surface behind a
  // flag, or the external surface's id.
  struct NurbSurface {
    void dwgOut(const A& a, AcDbDwgFiler& filer) const {
      if (a.getSurfaceType() != VLT_BEArea::ST_LOOP_ON_NURB_SURFACE) return;
      const S& s = a.m_curvedSurface;
      if (s.nurbSurface == nullptr) {
        VLT_ASSERT(!"m_curvedSurface.nurbSurface");
      }
      filer.writeBool(s.nurbSurface != nullptr);
      if (s.nurbSurface != nullptr) keep(filer, AcGeDwgIO::outFields(&filer, *s.nurbSurface));
    }
    bool dwgIn(A& a, AcDbDwgFiler& filer, int) const {
      if (a.getSurfaceType() != VLT_BEArea::ST_LOOP_ON_NURB_SURFACE) return true;
      S& s = a.m_curvedSurface;
      bool has = false;
      filer.readBool(&has);
      if (!ok(filer)) return false;
      if (!has) {
        s.nurbSurface.reset();
        return true;
      }
      if (s.nurbSurface == nullptr) s.nurbSurface = std::make_shared<AcGeNurbSurface>();
      return keep(filer, AcGeDwgIO::inFields(&filer, *s.nurbSurface));
    }
  };
  struct ExternalSurface {
    void dwgOut(const A& a, AcDbDwgFiler& filer) const {
      if (a.getSurfaceType() == VLT_BEArea::ST_EXTERNAL_SURFACE) filer.writeSoftPointerId(a.m_curvedSurface.externalSurfaceId);
    }
    bool dwgIn(A& a, AcDbDwgFiler& filer, int) const {
      if (a.getSurfaceType() != VLT_BEArea::ST_EXTERNAL_SURFACE) return true;
      AcDbSoftPointerId id;
      filer.readSoftPointerId(&id);
      if (!ok(filer)) return false;
      a.m_curvedSurface.externalSurfaceId = id;
      return true;
    }
    void references(A& a, std::vector<vlt::host::FieldReference>& out, const std::wstring&) const {
      BEAreaFiling::references(a, out);
    }
  };
  // Before version 7 an area on an external surface holds none: reported,
  // nothing read in its place.
  struct NoExternalSurface {
    void dwgIn(A& a, AcDbDwgFiler&, int version) const {
      if (a.getSurfaceType() != VLT_BEArea::ST_EXTERNAL_SURFACE) return;
      VLT_ASSERT(version >= 7)(version).error("ST_EXTERNAL_SURFACE is only available as of object version 7");
    }
  };

  // The SubD mesh behind a flag (from version 8), emptied first.
  struct SubDCleared {
    void dwgIn(A& a, AcDbDwgFiler&, int) const { a.m_subDMesh.reset(); }
  };
  struct SubD {
    void dwgOut(const A& a, AcDbDwgFiler& filer) const {
      filer.writeBool(a.m_subDMesh != nullptr);
      if (a.m_subDMesh != nullptr) keep(filer, a.m_subDMesh->dwgOutFields(&filer));
    }
    bool dwgIn(A& a, AcDbDwgFiler& filer, int) const {
      bool hasMesh = false;
      filer.readBool(&hasMesh);
      if (!ok(filer)) return false;
      if (!hasMesh) return true;
      auto mesh = std::make_shared<AcDbSubDMesh>();
      if (!keep(filer, mesh->dwgInFields(&filer))) return false;
      a.m_subDMesh = std::move(mesh);
      return true;
    }
  };

  // The reserved byte by the shared chunk rule.
  struct Reserve {
    void dwgOut(const A& a, AcDbDwgFiler& filer) const { keep(filer, vlt_dwgOutBinaryChunk(a.m_reserved, &filer)); }
    bool dwgIn(A& a, AcDbDwgFiler& filer, int) const { return keep(filer, vlt_dwgInBinaryChunk(a.m_reserved, &filer)); }
  };

  // The area's own fields, by version.
  static void describeBody(vlt::kit::Fields<A>& f) {
    f.custom(L"axes", Axes{}).olderDwg(6, &Axes::olderDwgIn);
    f.custom(L"", InlineLoads2{}, 2).before(3);
    f.custom(L"", InlineLoads3{}, 3).before(4);
    f.custom(L"", EdgeProperties{});
    f.custom(L"", OlderEdgeProperties{}).before(4);
    f.custom(L"", InlineEdgeLines{}, 3).before(4);
    f.custom(L"", MeshCleared{});
    f.custom(L"mesh", Mesh{}, 5);
    f.custom(L"NURBS surface", NurbSurface{}, 7);
    f.custom(L"external surface", ExternalSurface{}, 7);
    f.custom(L"", NoExternalSurface{}).before(7);
    f.custom(L"", SubDCleared{});
    f.custom(L"SubD mesh", SubD{}, 8);
    f.custom(L"reserve", Reserve{});
  }

  static std::vector<vlt::kit::ListedField> listed(const VLT_BEArea& a) {
    const VLT_BEArea::CurvedSurface& s = a.m_curvedSurface;
    std::vector<vlt::kit::ListedField> out{
        {L"geometry valid", a.m_geometryValid ? L"1" : L"0"},
        {L"local x", BEAreaFiling::vectorText(a.m_xform * AcGeVector3d::kXAxis)},
        {L"normal", BEAreaFiling::vectorText(a.m_xform * AcGeVector3d::kZAxis)},
        {L"surface type", std::to_wstring(a.getSurfaceType())},
        {L"mesh type", std::to_wstring(s.polyMeshType)},
        {L"mesh rows", std::to_wstring(s.mSize)},
        {L"mesh columns", std::to_wstring(s.nSize)},
        {L"mesh points", std::to_wstring(s.points.length())},
        {L"NURBS surface", s.nurbSurface != nullptr ? L"1" : L"0"},
        {L"SubD mesh", a.m_subDMesh != nullptr ? L"1" : L"0"},
        {L"reserve", std::to_wstring(static_cast<int>(a.m_reserved.value()))}};
    if (a.getSurfaceType() == VLT_BEArea::ST_EXTERNAL_SURFACE)
      out.push_back({L"external surface", s.externalSurfaceId.isNull() ? L"null" : L"set"});
    return out;
  }

  static void references(VLT_BEArea& a, std::vector<vlt::host::FieldReference>& out) {
    vlt::kit::addReference(out, L"external surface", a.m_curvedSurface.externalSurfaceId, false, &AcDbEntity::desc);
  }

  static std::wstring vectorText(const AcGeVector3d& v) {
    std::wostringstream out;
    out << v.x << L"," << v.y << L"," << v.z;
    return out.str();
  }
};

void VLT_BEArea::describe(vlt::kit::Record<VLT_BEArea>& r) {
  using vlt::kit::Item;
  using T = VLT_BEArea;
  r.subclass(L"VLT_BEArea").version(Item::Int32, kVersion, {90, Item::Int32}).warnAs(L"VOZODUR.AVA");
  r.warnsBeforeRefusing();
  r.listsBase<VLT_BESegmentedCurve>();
  r.missingSubclass(Acad::eOk);
  r.custom(L"element", filing::ElementBlock<T>{});
  auto body = vlt::kit::dwgInChunks<T>(&BEAreaFiling::describeBody, L"Error: the area's fields are malformed");
  body.listing = &BEAreaFiling::listed;
  r.custom(L"area", std::move(body));
  r.endWord({static_cast<std::uint32_t>(kMagic), Item::Int32, vlt::kit::EndCheck::Report});
}

VLT_KIT_DEFINE_FILERS(VLT_BEArea, VLT_BESegmentedCurve);

}  // namespace vlt::be
