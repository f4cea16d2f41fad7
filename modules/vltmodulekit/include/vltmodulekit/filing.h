#pragma once
// The filer boundary: what every filer of a described class repeats, once.
// Each override is one line that names the base class's filer:
//
//   Acad::ErrorStatus VLT_CRegion::dwgInFields(AcDbDwgFiler* filer) {
//     return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbPolyline::dwgInFields(filer); });
//   }
//
// The boundary asserts the open mode, files the base class's part (its
// failure is returned at once), the format version (a stored version above
// the current one ends the read with 301: the object stays a proxy), the
// module's version notice, the fields, the end marker, and answers the
// filer's status; an exception is caught, the module's critical-error
// message given once per class and filer, and 2 (eNotApplicable) answered.
#include "vltmodulekit/record.h"


namespace vlt::kit {

template <class T, class Parent>
Acad::ErrorStatus writeDwgFields(const T& object, AcDbDwgFiler* filer, Parent&& parent) {
  return recordOf<T>().dwgOut(object, *filer, parent);
}

template <class T, class Parent>
Acad::ErrorStatus readDwgFields(T& object, AcDbDwgFiler* filer, Parent&& parent) {
  return recordOf<T>().dwgIn(object, *filer, parent);
}

template <class T, class Parent>
Acad::ErrorStatus writeDxfFields(const T& object, AcDbDxfFiler* filer, Parent&& parent) {
  return recordOf<T>().dxfOut(object, *filer, parent);
}

template <class T, class Parent>
Acad::ErrorStatus readDxfFields(T& object, AcDbDxfFiler* filer, Parent&& parent) {
  return recordOf<T>().dxfIn(object, *filer, parent);
}

}  // namespace vlt::kit

