// The edge modifier's record after the linear object's: version 3 and the
// plug-in table.
#include "filingsteps.h"
#include "vltmodulekit/filing.h"
#include "vltslabparts/edgemodifier.h"

void VLT_CEdgeModifier::describe(vlt::kit::Record<VLT_CEdgeModifier>& r) {
  vlt::slabparts::componentRecord(r, L"VLT_CEdgeModifier").listsBase<VLT_CLinearObject>();
  r.custom(L"plug-ins", vlt::slabparts::pluginTable(&VLT_CEdgeModifier::m_mapPlugins));
  r.endWord({.value = static_cast<std::uint32_t>(ms_rEvezOdade), .item = vlt::kit::Item::Int32,
      .check = vlt::kit::EndCheck::Skip, .binaryOnly = true});
}

Acad::ErrorStatus VLT_CEdgeModifier::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return VLT_CLinearObject::dwgOutFields(filer); });
}

// A copy through the copy filer names its source's plug-ins: it gets clones
// of them at its first owner.
Acad::ErrorStatus VLT_CEdgeModifier::dwgInFields(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es =
      vlt::kit::readDwgFields(*this, filer, [&] { return VLT_CLinearObject::dwgInFields(filer); });
  if (filer != nullptr && filer->filerType() == AcDb::kCopyFiler) m_clonePluginsOnOwner = true;
  return es;
}

Acad::ErrorStatus VLT_CEdgeModifier::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writeDxfFields(*this, filer, [&] { return VLT_CLinearObject::dxfOutFields(filer); });
}

Acad::ErrorStatus VLT_CEdgeModifier::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return VLT_CLinearObject::dxfInFields(filer); });
}
