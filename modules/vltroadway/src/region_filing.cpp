// The region's records, described once: both formats hold the same fields,
// in different orders (the filed real and the normal stand elsewhere in
// DXF), from the versions that brought them; there is no end marker.
// Readers replace the solids and the associated axes.
#include "vltmodulekit/fields/collection.h"
#include "vltmodulekit/fields/defaultedvalue.h"
#include "vltmodulekit/filing.h"
#include "vltroadway/region.h"
#include "vltroadway/stcs.h"

using vlt::kit::Item;

// Describes how a region is stored, one record serving both binary and DXF. VltvRegionFiling
// supplies the items that are more than a plain member: solids, text size and associated axes.
// Each is a small set of hooks that copy entries out of the region, empty it, add one entry back
// or print a listing. VLT_CVRegion::describe then strings these and the plain members together,
// and the order of its calls is the order of the record, so moving a call changes the format.
struct VltvRegionFiling {
  using Region = VLT_CVRegion;

  // A solid of the region (a soft pointer, 330).
  struct Solid {
    AcDbSoftPointerId id;
    static void describe(vlt::kit::Fields<Solid>& f) { f.field(L"solid", &Solid::id, Item::SoftPointer, 330); }
  };
  static vlt::kit::Collection<Region, Solid> solids() {
    vlt::kit::Collection<Region, Solid> c;
    c.entries = [](const Region& r) {
      std::vector<Solid> all;
      for (const AcDbObjectId& id : r.m_vecSolids) all.push_back({AcDbSoftPointerId(id)});
      return all;
    };
    c.clear = [](Region& r) { r.m_vecSolids.clear(); };
    // Appending keeps the order read and keeps duplicates, unlike the axis maps below.
    c.add = [](Region& r, Solid&& s) { r.m_vecSolids.push_back(s.id); };
    c.listing = [](const Region& r) { return std::to_wstring(r.m_vecSolids.size()); };
    return c;
  }

  // The text style's size (from version 3; older records read as 3.5).
  struct TextSize {
    // Stands in for the read when the record is older than the text size, so a version 2 region
    // ends up with 3.5 and not with whatever the style held before.
    static void older(Region& r) { r.m_textStyle.setTextSize(3.5); }
    void dwgOut(const Region& r, AcDbDwgFiler& f) const { vlt::kit::writeDwg(f, Item::Double, r.m_textStyle.textSize()); }
    void dwgIn(Region& r, AcDbDwgFiler& f, int) const {
      double size = 0.0;
      vlt::kit::readDwg(f, Item::Double, size);
      r.m_textStyle.setTextSize(size);
    }
    void dxfOut(const Region& r, AcDbDxfFiler& f) const { f.writeDouble(40, r.m_textStyle.textSize()); }
    bool dxfIn(Region& r, AcDbDxfFiler& f, int) const {
      double size = 3.5;
      // When the next group is not a 40, the style stays untouched and the caller learns that
      // nothing was taken.
      if (!vlt::kit::takeGroup(f, 40, size)) return false;
      r.m_textStyle.setTextSize(size);
      return true;
    }
    std::wstring text(const Region& r) const { return vlt::kit::listingReal(r.m_textStyle.textSize()); }
  };

  // An associated axis: its name (1) and axis (330); a name read twice
  // keeps its first axis.
  struct Axis {
    CString name;
    AcDbSoftPointerId id;
    static void describe(vlt::kit::Fields<Axis>& f) {
      f.field(L"name", &Axis::name, Item::String, 1);
      f.field(L"axis", &Axis::id, Item::SoftPointer, 330);
    }
  };
  // The associated axes of one direction, in name order.
  static vlt::kit::Collection<Region, Axis> axes(Region::AxisMap Region::*map) {
    // One description serves both directions: the member pointer picks the map. The hooks capture
    // it by value because they outlive this call.
    vlt::kit::Collection<Region, Axis> c;
    c.entries = [map](const Region& r) {
      std::vector<Axis> all;
      for (const auto& [name, id] : r.*map) all.push_back({name, id});
      return all;
    };
    c.clear = [map](Region& r) { (r.*map).clear(); };
    // emplace does nothing for a name already present, which is what keeps the first axis.
    c.add = [map](Region& r, Axis&& a) { (r.*map).emplace(a.name, a.id); };
    c.listing = [map](const Region& r) {
      std::wstring text;
      for (const auto& [name, id] : r.*map) {
        if (!text.empty()) text += L", ";
        text += std::wstring(name.GetString()) + L" " + vlt::kit::listingId(id);
      }
      return text.empty() ? std::wstring(L"none") : text;
    };
    return c;
  }
};

void VLT_CVRegion::describe(vlt::kit::Record<VLT_CVRegion>& r) {
  using F = VltvRegionFiling;
  // Built once and filed at two places below, so both formats share the member, the group 210 and
  // the default of the Z axis.
  const auto normal = vlt::kit::defaultedValue(&VLT_CVRegion::m_vecNormal, Item::Vector3d, 210, AcGeVector3d::kZAxis);
  // The version is a 32-bit word in binary but a 16-bit group 70 in DXF, so version numbers have
  // to fit 16 bits.
  r.subclass(L"VLT_CVRegion")
      .version(Item::Int32, kCurrentVersion, {70, Item::Int16})
      .warnAs(L"DaraDAVU.ARX")
      .missingSubclass(Acad::eBadDxfSequence);
  r.field(L"name", &VLT_CVRegion::m_strRegionName, Item::String, 1);
  r.field(L"type", &VLT_CVRegion::m_regionTyp, Item::Int32, 90).since(5);
  // Five points of this record use group 10 and several ids use 330; in DXF only their order tells
  // them apart.
  r.field(L"name point", &VLT_CVRegion::m_ptName, Item::Point3d, 10);
  // The binary place of the value; its DXF place follows the end tangent. That second entry is
  // unlisted so that a listing shows the value once.
  r.field(L"filed real", &VLT_CVRegion::m_dReal, Item::Double, 40).binaryOnly();
  r.custom(L"normal", normal).binaryOnly();
  r.field(L"start point", &VLT_CVRegion::m_ptStart, Item::Point3d, 10);
  r.field(L"start tangent", &VLT_CVRegion::m_ptTangentStart, Item::Point3d, 10).since(2);
  r.field(L"end point", &VLT_CVRegion::m_ptEnd, Item::Point3d, 10);
  r.field(L"end tangent", &VLT_CVRegion::m_ptTangentEnd, Item::Point3d, 10).since(2);
  r.field(L"filed real", &VLT_CVRegion::m_dReal, Item::Double, 40).dxfOnly().unlisted();
  r.field(L"axis", &VLT_CVRegion::m_idAssAxis, Item::SoftPointer, 330).takes<AcDbEntity>();
  r.field(L"standard cross section", &VLT_CVRegion::m_strStCrSectName, Item::String, 1);
  // Records before version 6 know the cross section by its name alone.
  r.field(L"standard cross section id", &VLT_CVRegion::m_idStcs, Item::SoftPointer, 330)
      .since(6)
      .takes<VLT_CV164StCrSect>();
  // A field's place does not follow its version: the solids need version 101 yet stand before the
  // text size of version 3.
  r.custom(L"solids", F::solids(), 101);
  r.custom(L"normal", normal).dxfOnly().unlisted();
  r.custom(L"text size", F::TextSize{}, 3).olderSets(&F::TextSize::older);
  r.custom(L"horizontal axes", F::axes(&VLT_CVRegion::m_mapHorAxes), 5);
  r.custom(L"vertical axes", F::axes(&VLT_CVRegion::m_mapVertAxes), 5);
}

VLT_KIT_DEFINE_FILERS(VLT_CVRegion, AcDbEntity);

