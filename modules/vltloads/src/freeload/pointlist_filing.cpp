// A load point's value and position.
#include "vltloads/loadpnt.h"

#include "vltmodulekit/fields.h"

void VLT_CLoadPnt::describe(vlt::kit::Fields<VLT_CLoadPnt>& f) {
  using vlt::kit::Item;
  f.field(L"value", &VLT_CLoadPnt::m_dLoadValue, Item::Double, 40);
  f.field(L"position", &VLT_CLoadPnt::m_ptPosition, Item::Point3d, 10);
}
