// The linear object: construction, new objects of its class, its record
// (version 3 after the entity part: the border, the client names and the
// flag; no older layout).
#include "borderrecord.h"
#include "vltmodulekit/filing.h"
#include "vltslabparts/linearobject.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CLinearObject, AcDbCurve, 31, 7, 0, L"VLT_LINEAR_OBJECT", L"VLT_SLAB_ELEMENTS_DBX")

VLT_CLinearObject::VLT_CLinearObject() = default;

VLT_CLinearObject::VLT_CLinearObject(const AcDbPolyline& polyline) : BorderCurve(polyline) {}

VLT_CLinearObject::~VLT_CLinearObject() = default;

VLT_CLinearObject* VLT_CLinearObject::makeNewObj(const AcDbPolyline& polyline) const {
  return new VLT_CLinearObject(polyline);
}

void VLT_CLinearObject::describe(vlt::kit::Record<VLT_CLinearObject>& r) {
  using vlt::kit::Item;
  vlt::slabparts::componentRecord(r, L"VLT_CLinearObject");
  describeBorder(r, ms_rEvezOdade, false);
}

VLT_KIT_DEFINE_FILERS(VLT_CLinearObject, AcDbCurve);

