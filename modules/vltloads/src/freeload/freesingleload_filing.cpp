// The single load's record, version 3, after the free-load base's.
#include "filing/loadrecord.h"
#include "vltloads/freesingleload.h"
#include "vltmodulekit/filing.h"

// Values of version 1 records are converted; the reference type 100 of
// records before 3 becomes 104, from DXF as from DWG.
void VLT_CFreeSingleLoad::convertOlder(int version) { onPostReadIn(version == 1); }

void VLT_CFreeSingleLoad::describe(vlt::kit::Record<VLT_CFreeSingleLoad>& r) {
  using vlt::kit::Item;
  using S = VLT_CFreeSingleLoad;
  vlt::loads::loadRecord(r, L"VLT_CFreeSingleLoad", kCurrentVersion);
  // Its run-time parent is the host entity: the free-load base's references come with its own.
  r.referencesBase<VLT_CFreeLoad>();
  r.field(L"position", [](S& s) -> AcGePoint3d& { return s.m_LoadPnt.m_ptPosition; }, Item::Point3d, 10);
  r.field(L"value", [](S& s) -> double& { return s.m_LoadPnt.m_dLoadValue; }, Item::Double, 40);
  vlt::loads::kindTail(r, &S::m_reserve);
  r.older(kCurrentVersion + 1, [](S& s, int version) { s.convertOlder(version); });
  r.older(3, [](S& s, int) {
    if (s.getRefType() == 100) s.VLT_CFreeLoad::setRefType(104);
  });
}

VLT_KIT_DEFINE_FILERS(VLT_CFreeSingleLoad, VLT_CFreeLoad);
