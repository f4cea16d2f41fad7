// The cross section's records, described once. Binary: version 105, the
// insertion point, normal, cross falls, angle, region and axis, the
// polylines, the second view, the marker word and the level marks. DXF
// holds the listed groups and, after them, what its first form dropped
// (normal, angle, n:m relation, second-view flag and point).
#include "filingsteps.h"
#include "vltmodulekit/filing.h"
#include "vltroadway/crsect.h"
#include "vltroadway/region.h"

using vlt::kit::Item;

struct VltvCrSectFiling {
  using Section = VLT_CV164CrSect;

  // The angle to the axis (from version 2).
  struct Angle {
    void dwgOut(const Section& s, AcDbDwgFiler& f) const { vlt::roadway::dwg::putDouble(f, s.m_dAngle2Axis); }
    void dwgIn(Section& s, AcDbDwgFiler& f, int) const { s.m_dAngle2Axis = vlt::roadway::dwg::getDouble(f); }
    void dxfOut(const Section& s, AcDbDxfFiler& f) const { f.writeDouble(40, s.m_dAngle2Axis); }
    bool dxfIn(Section& s, AcDbDxfFiler& f, int) const { return vlt::kit::takeGroup(f, 40, s.m_dAngle2Axis); }
    std::wstring text(const Section& s) const { return vlt::kit::listingReal(s.m_dAngle2Axis); }
  };

  // The count of polylines, then per polyline its vertex count and vertices.
  // Readers replace the polylines; each is read while the data lasts.
  struct Polylines {
    void dwgOut(const Section& s, AcDbDwgFiler& f) const {
      vlt::roadway::dwg::putInt32(f, static_cast<Adesk::Int32>(s.m_polylines.size()));
      for (const Section::Vertices& vertices : s.m_polylines) {
        vlt::roadway::dwg::putInt32(f, static_cast<Adesk::Int32>(vertices.size()));
        for (const AcGePoint2d& v : vertices) vlt::roadway::dwg::putPoint2d(f, v);
      }
    }
    void dwgIn(Section& s, AcDbDwgFiler& f, int) const {
      s.m_polylines.clear();
      const Adesk::Int32 count = vlt::roadway::dwg::getInt32(f);
      if (!vlt::roadway::dwg::soundCount(f, count)) return;
      for (Adesk::Int32 i = 0; i < count; ++i) {
        const Adesk::Int32 vertices = vlt::roadway::dwg::getInt32(f);
        if (!vlt::roadway::dwg::soundCount(f, vertices)) return;
        Section::Vertices& polyline = s.m_polylines.emplace_back();
        for (Adesk::Int32 j = 0; j < vertices; ++j) {
          const AcGePoint2d v = vlt::roadway::dwg::getPoint2d(f);
          if (f.filerStatus() != Acad::eOk) return;
          polyline.push_back(v);
        }
      }
    }
    void dxfOut(const Section& s, AcDbDxfFiler& f) const {
      f.writeInt32(90, static_cast<Adesk::Int32>(s.m_polylines.size()));
      for (const Section::Vertices& vertices : s.m_polylines) {
        f.writeInt32(90, static_cast<Adesk::Int32>(vertices.size()));
        for (const AcGePoint2d& v : vertices) f.writePoint2d(10, v);
      }
    }
    bool dxfIn(Section& s, AcDbDxfFiler& f, int) const {
      s.m_polylines.clear();
      Adesk::Int32 count = 0;
      if (!vlt::roadway::takeCount(f, count)) return false;
      for (Adesk::Int32 i = 0; i < count; ++i) {
        Adesk::Int32 vertices = 0;
        if (!vlt::roadway::takeCount(f, vertices)) return false;
        Section::Vertices& polyline = s.m_polylines.emplace_back();
        for (Adesk::Int32 j = 0; j < vertices; ++j) {
          AcGePoint2d v;
          if (!vlt::kit::takeGroup(f, 10, v)) return false;
          polyline.push_back(v);
        }
      }
      return true;
    }
    std::wstring text(const Section& s) const {
      std::wstring text;
      for (const Section::Vertices& vertices : s.m_polylines) {
        if (!text.empty()) text += L", ";
        text += std::to_wstring(vertices.size());
      }
      return std::to_wstring(s.m_polylines.size()) + L" (" + text + L" vertices)";
    }
  };

  // The marker word of the binary record (not compared).
  struct Marker {
    void dwgOut(const Section&, AcDbDwgFiler& f) const { vlt::roadway::dwg::putInt32(f, Section::kMarker); }
    void dwgIn(Section&, AcDbDwgFiler& f, int) const { vlt::roadway::dwg::getInt32(f); }
  };

  // The ground, then the side level marks (from version 3); readers empty
  // both lists first, those of older records too.
  struct LevelMarks {
    static void clear(Section& s) {
      s.m_levelMarksGround.clear();
      s.m_levelMarksSide.clear();
    }
    void dwgOut(const Section& s, AcDbDwgFiler& f) const {
      vlt::roadway::writeIdsDwg(s.m_levelMarksGround, f);
      vlt::roadway::writeIdsDwg(s.m_levelMarksSide, f);
    }
    void dwgIn(Section& s, AcDbDwgFiler& f, int) const {
      clear(s);
      vlt::roadway::readIdsDwg(s.m_levelMarksGround, f);
      if (f.filerStatus() == Acad::eOk) vlt::roadway::readIdsDwg(s.m_levelMarksSide, f);
    }
    void dxfOut(const Section& s, AcDbDxfFiler& f) const {
      vlt::roadway::writeIdsDxf(s.m_levelMarksGround, f);
      vlt::roadway::writeIdsDxf(s.m_levelMarksSide, f);
    }
    bool dxfIn(Section& s, AcDbDxfFiler& f, int) const {
      clear(s);
      return vlt::roadway::readIdsDxf(s.m_levelMarksGround, f) && vlt::roadway::readIdsDxf(s.m_levelMarksSide, f);
    }
    std::wstring text(const Section& s) const {
      return std::to_wstring(s.m_levelMarksGround.size()) + L" ground, " + std::to_wstring(s.m_levelMarksSide.size()) +
             L" side";
    }
  };
};

void VLT_CV164CrSect::describe(vlt::kit::Record<VLT_CV164CrSect>& r) {
  using F = VltvCrSectFiling;
  r.subclass(L"VLT_CV164CrSect")
      .version(Item::Int32, kCurrentVersion, {70, Item::Int16})
      .warnAs(L"DaraDAVU.ARX")
      .missingSubclass(Acad::eBadDxfSequence);
  r.field(L"insertion point", &VLT_CV164CrSect::m_ptInsert, Item::Point3d, 10);
  r.field(L"normal", &VLT_CV164CrSect::m_vecNormal, Item::Vector3d, 210).since(1).dxfAfter();
  r.field(L"cross fall left", &VLT_CV164CrSect::m_dCrossFallLeft, Item::Double, 40);
  r.field(L"cross fall right", &VLT_CV164CrSect::m_dCrossFallRight, Item::Double, 40);
  // Records before 102 held an angle that is not kept: they read as 0.
  r.custom(L"angle to axis", F::Angle{}, 2, true).olderSets([](VLT_CV164CrSect& s) { s.m_dAngle2Axis = 0.0; });
  r.field(L"region", &VLT_CV164CrSect::m_idRegion, Item::SoftPointer, 330)
      .takes<VLT_CVRegion>();
  r.field(L"axis", &VLT_CV164CrSect::m_idAxis, Item::SoftPointer, 330).takes<AcDbEntity>();
  r.custom(L"polylines", F::Polylines{});
  r.field(L"second view n:m relation", &VLT_CV164CrSect::m_dNmRelationView, Item::Double, 40)
      .since(1)
      .dxfAfter();
  r.field(L"second view", &VLT_CV164CrSect::m_bCopy, Item::Boolean, 90).since(1).dxfAfter();
  r.field(L"second view point", &VLT_CV164CrSect::m_ptCopy, Item::Point3d, 11).since(1).dxfAfter();
  r.custom(L"marker", F::Marker{});
  r.custom(L"level marks", F::LevelMarks{}, 3).olderSets(&F::LevelMarks::clear);
  r.older(102, [](VLT_CV164CrSect& s, int) { s.m_dAngle2Axis = 0.0; });
}

VLT_KIT_DEFINE_FILERS(VLT_CV164CrSect, AcDbEntity);

