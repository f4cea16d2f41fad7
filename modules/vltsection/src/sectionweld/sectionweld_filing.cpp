// The weld's record: the version 110 (a newer one stays a proxy) before
// the segmented curve, the fields of the line elements (record, sub-element
// index, stages, vertex names) and the compared end word 123456789.
#include "lineelement/lineelement_record.h"
#include "vltmodulekit/filing.h"
#include "vltsection/sectionweld.h"

void VLT_CKsectionWeld::describe(vlt::kit::Record<VLT_CKsectionWeld>& r) {
  using vlt::kit::Item;
  r.subclass(L"VLT_CKsectionWeld").versionAt(vlt::kit::VersionAt::BeforeBase);
  r.version(Item::Int32, kVersion, {96, Item::Int32}).warnAs(L"VLT_KESTRUM.ARX");
  describeFrame(r);
  r.endWord(vlt::ck::lineElementEndWord());
}

Acad::ErrorStatus VLT_CKsectionWeld::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return VLT_SegmentedCurve::dwgOutFields(filer); });
}
Acad::ErrorStatus VLT_CKsectionWeld::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return VLT_SegmentedCurve::dwgInFields(filer); });
}
Acad::ErrorStatus VLT_CKsectionWeld::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writeDxfFields(*this, filer, [&] { return VLT_SegmentedCurve::dxfOutFields(filer); });
}
Acad::ErrorStatus VLT_CKsectionWeld::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return VLT_SegmentedCurve::dxfInFields(filer); });
}
