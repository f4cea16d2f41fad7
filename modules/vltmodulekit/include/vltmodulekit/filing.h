#pragma once
// The filer boundary: what every filer of a described class repeats, once.
// Each override is one line that names the base class's filer:
//
//   Acad::ErrorStatus VLT_CRegion::dwgInFields(AcDbDwgFiler* filer) {
//     return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbPolyline::dwgInFields(filer); });
//   }
//
// and VLT_KIT_DEFINE_FILERS(VLT_CRegion, AcDbPolyline) of vltmodulekit/filers.h
// writes the four.
//
// The boundary asserts the open mode, files the base class's part (its
// failure is returned at once), the format version (a stored version above
// the current one ends the read with 301: the object stays a proxy), the
// module's version notice, the fields, the end marker, and answers the
// filer's status; an exception is caught, the module's critical-error
// message given once per class and filer, and 2 (eNotApplicable) answered.
// A null filer answers eNullFilerPointer (the hand filers before did so).
#include "vltmodulekit/filers.h"
#include "vltmodulekit/record.h"


namespace vlt::kit {

template <class T, class Parent>
Acad::ErrorStatus writeDwgFields(const T& object, AcDbDwgFiler* filer, Parent&& parent) {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  return recordOf<T>().dwgOut(object, *filer, parent);
}

template <class T, class Parent>
Acad::ErrorStatus readDwgFields(T& object, AcDbDwgFiler* filer, Parent&& parent) {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  return recordOf<T>().dwgIn(object, *filer, parent);
}

template <class T, class Parent>
Acad::ErrorStatus writeDxfFields(const T& object, AcDbDxfFiler* filer, Parent&& parent) {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  return recordOf<T>().dxfOut(object, *filer, parent);
}

template <class T, class Parent>
Acad::ErrorStatus readDxfFields(T& object, AcDbDxfFiler* filer, Parent&& parent) {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  return recordOf<T>().dxfIn(object, *filer, parent);
}

// The filers of a described part (Fields<P>, P::describe) filed inside its
// owner's record with the owner's stored version: binary reads lenient (a
// failed call reported, its member kept, reading goes on), DXF items each
// under the code its writer gives, or by position (the first that fails
// ends the part).
// The filer's status is the answer; 301 for an owner's version the part
// refuses (refusesOwnersAbove), nothing read.
template <class P>
Acad::ErrorStatus writePartDwg(const P& part, AcDbDwgFiler& filer) {
  partOf<P>().writeDwg(part, filer);
  return filer.filerStatus();
}
template <class P>
Acad::ErrorStatus readPartDwg(P& part, AcDbDwgFiler& filer, int version) {
  if (!partOf<P>().readsOwner(version)) return kNewerRecord;
  DwgRead in{filer, version, true};
  partOf<P>().readDwg(part, in);
  return filer.filerStatus();
}
template <class P>
Acad::ErrorStatus writePartDxf(const P& part, AcDbDxfFiler& filer) {
  partOf<P>().writeDxf(part, filer);
  return filer.filerStatus();
}
template <class P>
Acad::ErrorStatus readPartDxf(P& part, AcDbDxfFiler& filer, int version, DxfForm form = DxfForm::Checked) {
  if (!partOf<P>().readsOwner(version)) return kNewerRecord;
  if (filer.filerStatus() != Acad::eOk) return filer.filerStatus();  // the record ended before the part
  DxfRead in{filer, version, form, false};
  partOf<P>().readDxf(part, in, nullptr);
  return filer.filerStatus();
}
// ... by position under the rules of the owner's record (PositionalDxfReader's).
template <class P>
Acad::ErrorStatus readPartDxf(P& part, AcDbDxfFiler& filer, int version, const PositionalRules& rules) {
  if (!partOf<P>().readsOwner(version)) return kNewerRecord;
  if (filer.filerStatus() != Acad::eOk) return filer.filerStatus();
  DxfRead in{filer, version, DxfForm::ByPosition, false, false, nullptr, &rules};
  partOf<P>().readDxf(part, in, nullptr);
  return filer.filerStatus();
}

}  // namespace vlt::kit

