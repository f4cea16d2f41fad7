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

Acad::ErrorStatus VLT_CLinearObject::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbCurve::dwgOutFields(filer); });
}

Acad::ErrorStatus VLT_CLinearObject::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbCurve::dwgInFields(filer); });
}

Acad::ErrorStatus VLT_CLinearObject::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbCurve::dxfOutFields(filer); });
}

Acad::ErrorStatus VLT_CLinearObject::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return AcDbCurve::dxfInFields(filer); });
}
