// The area object's record: version 3 after the entity part, the border,
// the client names and the flag; records of the older layout end after the
// border.
#include "borderrecord.h"
#include "vltmodulekit/filing.h"
#include "vltslabparts/areaobject.h"

void VLT_CAreaObject::describe(vlt::kit::Record<VLT_CAreaObject>& r) {
  using vlt::kit::Item;
  vlt::slabparts::componentRecord(r, L"VLT_CAreaObject");
  describeBorder(r, ms_rEvezOdade, true);
}

Acad::ErrorStatus VLT_CAreaObject::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbCurve::dwgOutFields(filer); });
}

Acad::ErrorStatus VLT_CAreaObject::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbCurve::dwgInFields(filer); });
}

Acad::ErrorStatus VLT_CAreaObject::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbCurve::dxfOutFields(filer); });
}

Acad::ErrorStatus VLT_CAreaObject::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return AcDbCurve::dxfInFields(filer); });
}
