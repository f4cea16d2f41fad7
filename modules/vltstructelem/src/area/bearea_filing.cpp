// The structural area's record, described once: after the structural
// segmented curve's part the version (its notice given before a newer
// record is refused), the element block, the area's own fields by version
// (one step: the axes, the inline plug-in lists of versions 2 and 3, the
// mesh, the surface chosen by the surface type, the SubD mesh, the reserved
// byte) and the end word. DXF carries the same fields as their binary form
// in 310 chunks with the references beside them.
#include "vltstructelem/bearea.h"

#include "element/elementblock.h"
#include "vlt_assert/smartassert.h"
#include "vltgeometry/coordinatesystem.h"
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

  // The fields from geometry valid to the reserved byte, as version 8.
  static void writeBody(const VLT_BEArea& a, AcDbDwgFiler& filer) {
    const VLT_BEArea::CurvedSurface& s = a.m_curvedSurface;
    filer.writeBool(a.m_geometryValid);
    filer.writeVector3d(a.m_xform * AcGeVector3d::kXAxis);
    filer.writeVector3d(a.m_xform * AcGeVector3d::kZAxis);
    filer.writeUInt32(s.polyMeshType);
    filer.writeUInt32(s.mSize);
    filer.writeUInt32(s.nSize);
    filer.writeUInt32(static_cast<Adesk::UInt32>(s.points.length()));
    for (int i = 0; i < s.points.length() && ok(filer); ++i) filer.writePoint3d(s.points[i]);
    const int type = a.getSurfaceType();
    if (type == VLT_BEArea::ST_LOOP_ON_NURB_SURFACE) {
      if (s.nurbSurface == nullptr) {
        VLT_ASSERT(!"m_curvedSurface.nurbSurface");
      }
      filer.writeBool(s.nurbSurface != nullptr);
      if (s.nurbSurface != nullptr) keep(filer, AcGeDwgIO::outFields(&filer, *s.nurbSurface));
    } else if (type == VLT_BEArea::ST_EXTERNAL_SURFACE) {
      filer.writeSoftPointerId(s.externalSurfaceId);
    }
    filer.writeBool(a.m_subDMesh != nullptr);
    if (a.m_subDMesh != nullptr) keep(filer, a.m_subDMesh->dwgOutFields(&filer));
    keep(filer, vlt_dwgOutBinaryChunk(a.m_reserved, &filer));
  }

  // The same fields of a record of `version`, with the conversions of older
  // versions; false when the filer failed.
  static bool readBody(VLT_BEArea& a, AcDbDwgFiler& filer, int version) {
    VLT_BEArea::CurvedSurface& s = a.m_curvedSurface;
    bool valid = false;
    filer.readBool(&valid);
    AcGeVector3d x, z;
    if (version >= 6) filer.readVector3d(&x);
    filer.readVector3d(&z);
    if (!ok(filer)) return false;
    a.m_geometryValid = valid;
    if (version < 6) {
      x = a.empty() ? AcGeVector3d::kXAxis : a.getFirstDerivAtNormalizedDist(0.0);
      x = x.isZeroLength() ? AcGeVector3d::kXAxis : x.normal();
    }
    vlt::geom::CoordinateSystem cs{AcGeMatrix3d()};
    cs.fromXZ(x, z);
    a.m_xform = cs.m_matrix;

    // Loads and edge lines stood inline in versions 2 and 3.
    if (version == 2) {
      BEPlugin_ElementLoads1& loads = take<BEPlugin_ElementLoads1>(a);
      loads.removeAll();
      if (!keep(filer, loads._read(&filer))) return false;
      take<BEPlugin_ElementLoads2>(a).takeFrom(loads);
      a.detachPlugin(&loads);
    } else if (version == 3) {
      BEPlugin_ElementLoads2& loads = take<BEPlugin_ElementLoads2>(a);
      loads.removeAll();
      if (!keep(filer, loads._read(&filer))) return false;
    }
    // From version 4 the element block holds the edge lines.
    BEPlugin_AreaEdgeProperties& props = take<BEPlugin_AreaEdgeProperties>(a);
    if (version <= 3) props.removeAll();
    if (version == 3 && !keep(filer, props._read(&filer))) return false;

    s.mSize = 0;
    s.nSize = 0;
    s.points.setLogicalLength(0);
    if (version >= 5) {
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
    }

    const int type = a.getSurfaceType();
    if (type == VLT_BEArea::ST_LOOP_ON_NURB_SURFACE && version >= 7) {
      bool has = false;
      filer.readBool(&has);
      if (!ok(filer)) return false;
      if (has) {
        if (s.nurbSurface == nullptr) s.nurbSurface = std::make_shared<AcGeNurbSurface>();
        if (!keep(filer, AcGeDwgIO::inFields(&filer, *s.nurbSurface))) return false;
      } else {
        s.nurbSurface.reset();
      }
    } else if (type == VLT_BEArea::ST_EXTERNAL_SURFACE) {
      if (version < 7) {
        VLT_ASSERT(version >= 7)(version).error("ST_EXTERNAL_SURFACE is only available as of object version 7");
      } else {
        AcDbSoftPointerId id;
        filer.readSoftPointerId(&id);
        if (!ok(filer)) return false;
        s.externalSurfaceId = id;
      }
    }

    a.m_subDMesh.reset();
    if (version >= 8) {
      bool hasMesh = false;
      filer.readBool(&hasMesh);
      if (!ok(filer)) return false;
      if (hasMesh) {
        auto mesh = std::make_shared<AcDbSubDMesh>();
        if (!keep(filer, mesh->dwgInFields(&filer))) return false;
        a.m_subDMesh = std::move(mesh);
      }
    }
    return keep(filer, vlt_dwgInBinaryChunk(a.m_reserved, &filer));
  }

  static int referenceCode(vlt::host::ReferenceKind kind) {
    switch (kind) {
      case vlt::host::ReferenceKind::kSoftPointer: return 330;
      case vlt::host::ReferenceKind::kHardPointer: return 340;
      case vlt::host::ReferenceKind::kSoftOwnership: return 350;
      case vlt::host::ReferenceKind::kHardOwnership: return 360;
    }
    return 330;
  }
  static bool referenceKind(int code, vlt::host::ReferenceKind& kind) {
    switch (code) {
      case 330: kind = vlt::host::ReferenceKind::kSoftPointer; return true;
      case 340: kind = vlt::host::ReferenceKind::kHardPointer; return true;
      case 350: kind = vlt::host::ReferenceKind::kSoftOwnership; return true;
      case 360: kind = vlt::host::ReferenceKind::kHardOwnership; return true;
      default: return false;
    }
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

namespace {

// The area's own fields as one step of its record.
struct AreaFields {
  void dwgOut(const VLT_BEArea& a, AcDbDwgFiler& filer) const { BEAreaFiling::writeBody(a, filer); }
  bool dwgIn(VLT_BEArea& a, AcDbDwgFiler& filer, int version) const {
    return BEAreaFiling::readBody(a, filer, version);
  }

  // DXF: the binary form in 310 chunks of at most 127 bytes, then each
  // reference it holds under the group of its kind.
  void dxfOut(const VLT_BEArea& a, AcDbDxfFiler& filer) const {
    vlt::host::BinaryDwgFiler body(AcDb::kFileFiler, a.database());
    BEAreaFiling::writeBody(a, body);
    if (body.filerStatus() != Acad::eOk) {
      if (filer.filerStatus() == Acad::eOk) filer.setFilerStatus(body.filerStatus());
      return;
    }
    const std::vector<std::uint8_t>& bytes = body.data();
    for (std::size_t at = 0; at < bytes.size(); at += 127) {
      ads_binary chunk;
      chunk.clen = static_cast<short>(std::min<std::size_t>(127, bytes.size() - at));
      chunk.buf = reinterpret_cast<char*>(const_cast<std::uint8_t*>(bytes.data() + at));
      filer.writeBinaryChunk(310, chunk);
    }
    for (const vlt::host::DwgReference& ref : body.references())
      filer.writeObjectId(BEAreaFiling::referenceCode(ref.kind), ref.id);
  }
  bool dxfIn(VLT_BEArea& a, AcDbDxfFiler& filer, int version) const {
    std::vector<std::uint8_t> bytes;
    std::vector<vlt::host::DwgReference> refs;
    resbuf item{};
    while (filer.readResBuf(&item) == Acad::eOk) {
      vlt::host::ReferenceKind kind{};
      if (item.restype == 310) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(item.resval.rbinary.buf);
        if (item.resval.rbinary.clen > 0) bytes.insert(bytes.end(), data, data + item.resval.rbinary.clen);
      } else if (BEAreaFiling::referenceKind(item.restype, kind)) {
        AcDbObjectId id;
        acdbGetObjectId(id, item.resval.rlname);
        refs.push_back({kind, id});
      } else {
        filer.pushBackItem();
        break;
      }
    }
    vlt::host::BinaryDwgFiler body(std::move(bytes), std::move(refs), AcDb::kFileFiler, a.database());
    if (!BEAreaFiling::readBody(a, body, version)) {
      filer.setError(Acad::eInvalidInput, L"Error: the area's fields are malformed");
      if (filer.filerStatus() == Acad::eOk) filer.setFilerStatus(Acad::eInvalidInput);
      return false;
    }
    return true;
  }

  std::vector<vlt::kit::ListedField> listed(const VLT_BEArea& a) const { return BEAreaFiling::listed(a); }
  void references(VLT_BEArea& a, std::vector<vlt::host::FieldReference>& out, const std::wstring&) const {
    BEAreaFiling::references(a, out);
  }
};

}  // namespace

void VLT_BEArea::describe(vlt::kit::Record<VLT_BEArea>& r) {
  using vlt::kit::Item;
  using T = VLT_BEArea;
  r.subclass(L"VLT_BEArea").version(Item::Int32, kVersion, {90, Item::Int32}).warnAs(L"VOZODUR.AVA");
  r.warnsBeforeRefusing();
  r.listsBase<VLT_BESegmentedCurve>();
  r.missingSubclass(Acad::eOk);
  r.custom(L"element", filing::ElementBlock<T>{});
  r.custom(L"area", AreaFields{});
  r.endWord({static_cast<std::uint32_t>(kMagic), Item::Int32, vlt::kit::EndCheck::Report});
}

VLT_KIT_DEFINE_FILERS(VLT_BEArea, VLT_BESegmentedCurve);

}  // namespace vlt::be
