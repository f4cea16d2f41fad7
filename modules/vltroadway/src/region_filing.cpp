// The region's records, described once: both formats hold the same fields,
// in different orders (the filed real and the normal stand elsewhere in
// DXF), from the versions that brought them; there is no end marker.
// Readers replace the solids and the associated axes.
#include "filingsteps.h"
#include "vltmodulekit/filing.h"
#include "vltroadway/region.h"
#include "vltroadway/stcs.h"

using vlt::kit::Item;

struct VltvRegionFiling {
  using Region = VLT_CVRegion;

  struct FiledReal {
    void dwgOut(const Region& r, AcDbDwgFiler& f) const { vlt::roadway::dwg::putDouble(f, r.m_dReal); }
    void dwgIn(Region& r, AcDbDwgFiler& f, int) const { r.m_dReal = vlt::roadway::dwg::getDouble(f); }
    void dxfOut(const Region& r, AcDbDxfFiler& f) const { f.writeDouble(40, r.m_dReal); }
    bool dxfIn(Region& r, AcDbDxfFiler& f, int) const { return vlt::kit::takeGroup(f, 40, r.m_dReal); }
    std::wstring text(const Region& r) const { return vlt::kit::listingReal(r.m_dReal); }
  };

  struct Solids {
    void dwgOut(const Region& r, AcDbDwgFiler& f) const { vlt::roadway::writeIdsDwg(r.m_vecSolids, f); }
    void dwgIn(Region& r, AcDbDwgFiler& f, int) const { vlt::roadway::readIdsDwg(r.m_vecSolids, f); }
    void dxfOut(const Region& r, AcDbDxfFiler& f) const { vlt::roadway::writeIdsDxf(r.m_vecSolids, f); }
    bool dxfIn(Region& r, AcDbDxfFiler& f, int) const { return vlt::roadway::readIdsDxf(r.m_vecSolids, f); }
    std::wstring text(const Region& r) const { return std::to_wstring(r.m_vecSolids.size()); }
  };

  // The text style's size (from version 3; older records read as 3.5).
  struct TextSize {
    static void older(Region& r) { r.m_textStyle.setTextSize(3.5); }
    void dwgOut(const Region& r, AcDbDwgFiler& f) const { vlt::roadway::dwg::putDouble(f, r.m_textStyle.textSize()); }
    void dwgIn(Region& r, AcDbDwgFiler& f, int) const { r.m_textStyle.setTextSize(vlt::roadway::dwg::getDouble(f)); }
    void dxfOut(const Region& r, AcDbDxfFiler& f) const { f.writeDouble(40, r.m_textStyle.textSize()); }
    bool dxfIn(Region& r, AcDbDxfFiler& f, int) const {
      double size = 3.5;
      if (!vlt::kit::takeGroup(f, 40, size)) return false;
      r.m_textStyle.setTextSize(size);
      return true;
    }
    std::wstring text(const Region& r) const { return vlt::kit::listingReal(r.m_textStyle.textSize()); }
  };

  // The associated axes of one direction: count, then name (1) and axis
  // (330) per entry in name order.
  struct Axes {
    Region::AxisMap Region::*map;

    void dwgOut(const Region& r, AcDbDwgFiler& f) const {
      vlt::roadway::dwg::putInt32(f, static_cast<Adesk::Int32>((r.*map).size()));
      for (const auto& [name, id] : r.*map) {
        vlt::roadway::dwg::putString(f, name);
        f.writeSoftPointerId(id);
      }
    }
    void dwgIn(Region& r, AcDbDwgFiler& f, int) const {
      (r.*map).clear();
      const Adesk::Int32 count = vlt::roadway::dwg::getInt32(f);
      if (!vlt::roadway::dwg::soundCount(f, count)) return;
      for (Adesk::Int32 i = 0; i < count; ++i) {
        const CString name = vlt::roadway::dwg::getString(f);
        AcDbSoftPointerId id;
        f.readSoftPointerId(&id);
        if (f.filerStatus() != Acad::eOk) return;
        (r.*map).emplace(name, id);
      }
    }
    void dxfOut(const Region& r, AcDbDxfFiler& f) const {
      f.writeInt32(90, static_cast<Adesk::Int32>((r.*map).size()));
      for (const auto& [name, id] : r.*map) {
        f.writeString(1, name.GetString());
        f.writeObjectId(330, id);
      }
    }
    bool dxfIn(Region& r, AcDbDxfFiler& f, int) const {
      (r.*map).clear();
      Adesk::Int32 count = 0;
      if (!vlt::roadway::takeCount(f, count)) return false;
      for (Adesk::Int32 i = 0; i < count; ++i) {
        CString name;
        AcDbObjectId id;
        if (!vlt::kit::takeGroup(f, 1, name) || !vlt::kit::takeGroup(f, 330, id)) return false;
        (r.*map).emplace(name, AcDbSoftPointerId(id));
      }
      return true;
    }
    std::wstring text(const Region& r) const {
      std::wstring text;
      for (const auto& [name, id] : r.*map) {
        if (!text.empty()) text += L", ";
        text += std::wstring(name.GetString()) + L" " + vlt::kit::listingId(id);
      }
      return text.empty() ? std::wstring(L"none") : text;
    }
  };
};

void VLT_CVRegion::describe(vlt::kit::Record<VLT_CVRegion>& r) {
  using F = VltvRegionFiling;
  const vlt::roadway::NormalStep<VLT_CVRegion> normal{&VLT_CVRegion::m_vecNormal};
  r.subclass(L"VLT_CVRegion")
      .version(Item::Int32, kCurrentVersion, {70, Item::Int16})
      .warnAs(L"DaraDAVU.ARX")
      .missingSubclass(Acad::eBadDxfSequence);
  r.field(L"name", &VLT_CVRegion::m_strRegionName, Item::String, 1);
  r.field(L"type", &VLT_CVRegion::m_regionTyp, Item::Int32, 90).since(5);
  r.field(L"name point", &VLT_CVRegion::m_ptName, Item::Point3d, 10);
  r.custom(L"filed real", F::FiledReal{}).binaryOnly();
  r.custom(L"normal", normal).binaryOnly();
  r.field(L"start point", &VLT_CVRegion::m_ptStart, Item::Point3d, 10);
  r.field(L"start tangent", &VLT_CVRegion::m_ptTangentStart, Item::Point3d, 10).since(2);
  r.field(L"end point", &VLT_CVRegion::m_ptEnd, Item::Point3d, 10);
  r.field(L"end tangent", &VLT_CVRegion::m_ptTangentEnd, Item::Point3d, 10).since(2);
  r.custom(L"filed real", F::FiledReal{}).dxfOnly().unlisted();
  r.field(L"axis", &VLT_CVRegion::m_idAssAxis, Item::SoftPointer, 330).takes<AcDbEntity>();
  r.field(L"standard cross section", &VLT_CVRegion::m_strStCrSectName, Item::String, 1);
  r.field(L"standard cross section id", &VLT_CVRegion::m_idStcs, Item::SoftPointer, 330)
      .since(6)
      .takes<VLT_CV164StCrSect>();
  r.custom(L"solids", F::Solids{}, 101);
  r.custom(L"normal", normal).dxfOnly().unlisted();
  r.custom(L"text size", F::TextSize{}, 3).olderSets(&F::TextSize::older);
  r.custom(L"horizontal axes", F::Axes{&VLT_CVRegion::m_mapHorAxes}, 5);
  r.custom(L"vertical axes", F::Axes{&VLT_CVRegion::m_mapVertAxes}, 5);
}

VLT_KIT_DEFINE_FILERS(VLT_CVRegion, AcDbEntity);

