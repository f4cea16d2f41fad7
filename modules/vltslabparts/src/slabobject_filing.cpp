// The slab's record after the area object's: version 3, cover, offset
// linetype, width, the three directions, the grades, the plug-in table and
// (from version 3) the offset outline; older records compute the outline.
#include "filingsteps.h"
#include "vltmodulekit/filing.h"
#include "vltslabparts/slabobject.h"

void VLT_CSlabObject::describe(vlt::kit::Record<VLT_CSlabObject>& r) {
  using vlt::kit::Item;
  using vlt::slabparts::polylineStep;
  using vlt::slabparts::vectorStep;
  vlt::slabparts::componentRecord(r, L"VLT_CSlabObject")
      .listsBase<VLT_CAreaObject>();
  r.field(L"cover", &VLT_CSlabObject::m_dCoverage, Item::Double, {40, Item::Double});
  r.field(L"offset linetype", static_cast<AcDbObjectId VLT_CSlabObject::*>(&VLT_CSlabObject::m_idOffsetLinetype),
          Item::HardPointer, {340, Item::HardPointer});
  r.field(L"slab width", &VLT_CSlabObject::m_dSlabWidth, Item::Double, {40, Item::Double});
  r.custom(L"main direction", vectorStep(&VLT_CSlabObject::m_vecReinfMainDir));
  r.custom(L"cross direction", vectorStep(&VLT_CSlabObject::m_vecReinfCrossDir));
  r.custom(L"third direction", vectorStep(&VLT_CSlabObject::m_vecReinfThirdDir));
  r.field(L"concrete grade", &VLT_CSlabObject::m_strConcreteGrade, Item::String, {1, Item::String});
  r.field(L"steel grade", &VLT_CSlabObject::m_strSteelGrade, Item::String, {1, Item::String});
  r.custom(L"plug-ins", vlt::slabparts::pluginStep(&VLT_CSlabObject::m_mapPlugins));
  // Records before version 3 have no offset outline: it is computed.
  vlt::kit::Step<VLT_CSlabObject> outline = polylineStep<VLT_CSlabObject>(&VLT_CSlabObject::m_offsetPoly);
  auto readDwg = outline.dwgIn;
  outline.dwgIn = [readDwg](VLT_CSlabObject& slab, AcDbDwgFiler& filer, int version) {
    if (version >= 3) {
      readDwg(slab, filer, version);
    } else {
      slab.calcRealBorder();
    }
  };
  auto readDxf = outline.dxfIn;
  outline.dxfIn = [readDxf](VLT_CSlabObject& slab, AcDbDxfFiler& filer, int version) {
    if (version >= 3) return readDxf(slab, filer, version);
    slab.calcRealBorder();
    return true;
  };
  r.custom(L"offset outline", outline);
  r.endWord({static_cast<std::uint32_t>(ms_rEvezOdade), vlt::kit::Item::Int32, vlt::kit::EndCheck::Skip, true});
}

Acad::ErrorStatus VLT_CSlabObject::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return VLT_CAreaObject::dwgOutFields(filer); });
}

// A copy through the copy filer names its source's plug-ins: it gets clones
// of them at its first owner.
Acad::ErrorStatus VLT_CSlabObject::dwgInFields(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es =
      vlt::kit::readDwgFields(*this, filer, [&] { return VLT_CAreaObject::dwgInFields(filer); });
  if (filer != nullptr && filer->filerType() == AcDb::kCopyFiler) m_clonePluginsOnOwner = true;
  return es;
}

Acad::ErrorStatus VLT_CSlabObject::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writeDxfFields(*this, filer, [&] { return VLT_CAreaObject::dxfOutFields(filer); });
}

Acad::ErrorStatus VLT_CSlabObject::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return VLT_CAreaObject::dxfInFields(filer); });
}
