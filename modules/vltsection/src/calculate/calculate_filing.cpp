// The calculation marker's record, described once: the version (110; a
// newer record stays a proxy), whether values are present, the centroid,
// the shear centre, the main frame, the angle; then the layout marker:
// 123456789 ends a record of the older form, which holds no entity part;
// 123456788 is followed by the version and the entity part (layer, colour,
// linetype) and the end word 123456789. DXF holds the same record after the
// entity's groups.
#include "vltmodulekit/filing.h"
#include "vltsection/calculate.h"
#include "vltsection/mainframe.h"

void VLT_CKcalculate::describe(vlt::kit::Record<VLT_CKcalculate>& r) {
  using vlt::kit::Item;
  using T = VLT_CKcalculate;
  r.subclass(L"VLT_CKcalculate").dxfForm(vlt::kit::DxfForm::DwgRecord);
  r.Fields<T>::version(Item::Int32, kVersion, {90, Item::Int32}, L"VLT_KESTRUM.ARX");
  r.field(L"values present", &T::m_valuesPresent, Item::Bool, 290);
  r.field(L"centroid", &T::m_C, Item::Point3d, 10);
  r.field(L"shear centre", &T::m_SC, Item::Point3d, 11);
  r.field(L"main frame", &T::m_idMainFrame, Item::SoftPointer, 330).takes<VLT_CKmainFrame>();
  r.field(L"angle", &T::m_angle, Item::Double, 40);
  r.layoutMarker();
  r.version(Item::Int32, kVersion, {90, Item::Int32});
  r.base();
  r.endWord({123456789u, Item::Int32, vlt::kit::EndCheck::Compare});
}

VLT_KIT_DEFINE_FILERS(VLT_CKcalculate, AcDbEntity);
