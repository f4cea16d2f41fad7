// The slab's record after the area object's: version 3, cover, offset
// linetype, width, the three directions, the grades, the plug-in table and
// (from version 3) the offset outline; older records compute the outline.
#include "db/dbsymtb.h"
#include "filingsteps.h"
#include "vltmodulekit/filing.h"
#include "vltslabparts/slabobject.h"

void VLT_CSlabObject::describe(vlt::kit::Record<VLT_CSlabObject>& r) {
  using vlt::kit::Item;
  using S = VLT_CSlabObject;
  vlt::slabparts::componentRecord(r, L"VLT_CSlabObject")
      .listsBase<VLT_CAreaObject>();
  r.field(L"cover", &S::m_dCoverage, Item::Double, 40);
  r.field(L"offset linetype", static_cast<AcDbObjectId S::*>(&S::m_idOffsetLinetype), Item::HardPointer, 340)
      .takes<AcDbLinetypeTableRecord>();
  r.field(L"slab width", &S::m_dSlabWidth, Item::Double, 40);
  r.custom(L"main direction", vlt::slabparts::vectorValue(&S::m_vecReinfMainDir));
  r.custom(L"cross direction", vlt::slabparts::vectorValue(&S::m_vecReinfCrossDir));
  r.custom(L"third direction", vlt::slabparts::vectorValue(&S::m_vecReinfThirdDir));
  r.field(L"concrete grade", &S::m_strConcreteGrade, Item::String, 1);
  r.field(L"steel grade", &S::m_strSteelGrade, Item::String, 1);
  r.custom(L"plug-ins", vlt::slabparts::pluginTable(&S::m_mapPlugins));
  // Records before version 3 have no offset outline: it is computed.
  r.object(L"offset outline", &S::m_offsetPoly, vlt::slabparts::polylineText).since(3);
  r.older(3, [](S& slab, int) { slab.calcRealBorder(); });
  r.endWord({.value = static_cast<std::uint32_t>(ms_rEvezOdade), .item = vlt::kit::Item::Int32,
      .check = vlt::kit::EndCheck::Skip, .binaryOnly = true});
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
