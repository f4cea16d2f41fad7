// The volume load's record, version 2, after the free-load base's: the
// load type and reference type again, p0, the increment, the reference
// point, the direction code and the reference list, with its own end
// marker (not compared on reading). Versions 1 and 2 hold the same fields.
#include "filing/loadrecord.h"
#include "vltloads/freevolumeload.h"
#include "vltmodulekit/filing.h"

namespace {

// Every member back to a new load's before the fields are read; nothing is
// filed.
struct ResetFirst {
  void dwgOut(const VLT_CPLFreeVolumeLoad&, AcDbDwgFiler&) const {}
  void dwgIn(VLT_CPLFreeVolumeLoad& v, AcDbDwgFiler&, int) const { v.reset(); }
  void dxfOut(const VLT_CPLFreeVolumeLoad&, AcDbDxfFiler&) const {}
  bool dxfIn(VLT_CPLFreeVolumeLoad& v, AcDbDxfFiler&, int) const {
    v.reset();
    return true;
  }
};

}  // namespace

void VLT_CPLFreeVolumeLoad::describe(vlt::kit::Record<VLT_CPLFreeVolumeLoad>& r) {
  using vlt::kit::Item;
  using V = VLT_CPLFreeVolumeLoad;
  vlt::loads::loadRecord(r, kDXFNAME, kFILER_VERSION_NUMBER);
  // Its run-time parent is the host entity: the free-load base's references come with its own.
  r.referencesBase<VLT_CFreeLoad>();
  r.custom(L"reset", ResetFirst{});
  r.field(L"load type", [](V& v) -> Adesk::Int32& { return v.loadTypeField(); }, Item::Int32, 90);
  r.field(L"p0", &V::m_dLoadValueAtReferencePoint, Item::Double, 40);
  r.field(L"increment", &V::m_dIncrementValue, Item::Double, 40);
  r.field(L"reference point", &V::m_ptReference, Item::Point3d, 10);
  r.field(L"direction", &V::m_eIncrementDirection, Item::Int32, 90);
  r.field(L"reference type", [](V& v) -> Adesk::Int32& { return v.refTypeField(); }, Item::Int32, 90);
  r.list(L"references", &V::m_vecRefList, {Item::Int32, {90, Item::Int32}}, Item::Int32, 90);
  vlt::loads::kindTail(r, &V::m_reserve, rEvezOdade);
  r.older(kFILER_VERSION_NUMBER + 1, [](V& v, int) { v.onPostReadIn(false); });
}

VLT_KIT_DEFINE_FILERS(VLT_CPLFreeVolumeLoad, VLT_CFreeLoad);
