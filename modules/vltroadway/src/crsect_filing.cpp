// The cross section's records, described once. Binary: version 105, the
// insertion point, normal, cross falls, angle, region and axis, the
// polylines, the second view, the marker word and the level marks. DXF
// holds the listed groups and, after them, what its first form dropped
// (normal, angle, n:m relation, second-view flag and point).
#include "vltmodulekit/fields/collection.h"
#include "vltmodulekit/filing.h"
#include "vltroadway/crsect.h"
#include "vltroadway/region.h"

using vlt::kit::Item;

struct VltvCrSectFiling {
  using Section = VLT_CV164CrSect;

  // A polyline: its vertex count (90), then its vertices (10 each), read
  // while the data lasts; one whose count read is kept with the vertices
  // read whole.
  struct Polyline {
    Adesk::Int32 count = -1;
    Section::Vertices vertices;
    struct Vertex {
      AcGePoint2d point;
      static void describe(vlt::kit::Fields<Vertex>& f) { f.field(L"vertex", &Vertex::point, Item::Point2d, 10); }
    };
    static void describe(vlt::kit::Fields<Polyline>& f) {
      vlt::kit::Collection<Polyline, Vertex> c;
      c.entries = [](const Polyline& p) {
        std::vector<Vertex> all;
        for (const AcGePoint2d& v : p.vertices) all.push_back({v});
        return all;
      };
      c.clear = [](Polyline& p) { p.vertices.clear(); };
      c.add = [](Polyline& p, Vertex&& v) { p.vertices.push_back(v.point); };
      c.countRead = &Polyline::count;
      // Set only by a whole read (property): a polyline whose count failed
      // keeps -1 and is dropped.
      f.property<Adesk::Int32>(
          L"vertex count", [](const Polyline& p) { return static_cast<Adesk::Int32>(p.vertices.size()); },
          [](Polyline& p, const Adesk::Int32& n) { p.count = n; }, Item::Int32, 90);
      f.custom(L"vertices", std::move(c));
    }
  };
  // The count of polylines, then each one. Readers replace the polylines.
  static vlt::kit::Collection<Section, Polyline> polylines() {
    vlt::kit::Collection<Section, Polyline> c;
    c.entries = [](const Section& s) {
      std::vector<Polyline> all;
      for (const Section::Vertices& vertices : s.m_polylines) all.push_back({-1, vertices});
      return all;
    };
    c.clear = [](Section& s) { s.m_polylines.clear(); };
    c.add = [](Section& s, Polyline&& p) { s.m_polylines.push_back(std::move(p.vertices)); };
    c.keepsFailed = [](const Polyline& p) { return p.count >= 0; };
    c.listing = [](const Section& s) {
      std::wstring text;
      for (const Section::Vertices& vertices : s.m_polylines) {
        if (!text.empty()) text += L", ";
        text += std::to_wstring(vertices.size());
      }
      return std::to_wstring(s.m_polylines.size()) + L" (" + text + L" vertices)";
    };
    return c;
  }

  // A level mark (a soft pointer, 330).
  struct Mark {
    AcDbSoftPointerId id;
    static void describe(vlt::kit::Fields<Mark>& f) { f.field(L"level mark", &Mark::id, Item::SoftPointer, 330); }
  };
  static vlt::kit::Collection<Section, Mark> marks(Section::IdList Section::*list) {
    vlt::kit::Collection<Section, Mark> c;
    c.entries = [list](const Section& s) {
      std::vector<Mark> all;
      for (const AcDbObjectId& id : s.*list) all.push_back({AcDbSoftPointerId(id)});
      return all;
    };
    c.clear = [list](Section& s) { (s.*list).clear(); };
    c.add = [list](Section& s, Mark&& m) { (s.*list).push_back(m.id); };
    return c;
  }

  // Readers empty both lists of level marks first, those of older records too.
  static void clearMarks(Section& s) {
    s.m_levelMarksGround.clear();
    s.m_levelMarksSide.clear();
  }
  static std::wstring marksListing(const Section& s) {
    return std::to_wstring(s.m_levelMarksGround.size()) + L" ground, " + std::to_wstring(s.m_levelMarksSide.size()) +
           L" side";
  }

  // A line of the listing standing for the fields after it (listed there as one).
  static vlt::kit::Step<VLT_CV164CrSect> listedOnly(std::wstring (*text)(const VLT_CV164CrSect&)) {
    vlt::kit::Step<VLT_CV164CrSect> step;
    step.text = text;
    return step;
  }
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
  r.field(L"angle to axis", &VLT_CV164CrSect::m_dAngle2Axis, Item::Double, 40).since(2, 0.0).dxfAfter();
  r.field(L"region", &VLT_CV164CrSect::m_idRegion, Item::SoftPointer, 330)
      .takes<VLT_CVRegion>();
  r.field(L"axis", &VLT_CV164CrSect::m_idAxis, Item::SoftPointer, 330).takes<AcDbEntity>();
  r.custom(L"polylines", F::polylines());
  r.field(L"second view n:m relation", &VLT_CV164CrSect::m_dNmRelationView, Item::Double, 40)
      .since(1)
      .dxfAfter();
  r.field(L"second view", &VLT_CV164CrSect::m_bCopy, Item::Boolean, 90).since(1).dxfAfter();
  r.field(L"second view point", &VLT_CV164CrSect::m_ptCopy, Item::Point3d, 11).since(1).dxfAfter();
  // The marker word of the binary record (not compared).
  r.word(L"marker", {static_cast<std::uint32_t>(VLT_CV164CrSect::kMarker), Item::Int32, vlt::kit::EndCheck::Skip, true});
  // The ground, then the side level marks (from version 3), listed on one line.
  r.custom(L"level marks", F::listedOnly(&F::marksListing), 3).olderSets(&F::clearMarks);
  r.custom(L"ground level marks", F::marks(&VLT_CV164CrSect::m_levelMarksGround), 3).unlisted();
  r.custom(L"side level marks", F::marks(&VLT_CV164CrSect::m_levelMarksSide), 3).unlisted();
  r.older(102, [](VLT_CV164CrSect& s, int) { s.m_dAngle2Axis = 0.0; });
}

VLT_KIT_DEFINE_FILERS(VLT_CV164CrSect, AcDbEntity);

