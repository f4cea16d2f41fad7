// The non-effective part's record: the segmented curve, the fields of the
// line elements (record, sub-element index, stages, vertex names) and the
// compared end word 123456789; no version. The thickness flag is not filed:
// after a read it is clear.
#include "lineelement/lineelement_record.h"
#include "vltmodulekit/filing.h"
#include "vltsection/sectionnoneffective.h"

void VLT_CKsectionNonEffective::describe(vlt::kit::Record<VLT_CKsectionNonEffective>& r) {
  using T = VLT_CKsectionNonEffective;
  r.subclass(L"VLT_CKsectionNonEffective").versionAt(vlt::kit::VersionAt::None);
  describeFrame(r);
  r.endWord(vlt::ck::lineElementEndWord());
  r.beforeRead([](T& n) { n.m_bBThickness = false; });
}

Acad::ErrorStatus VLT_CKsectionNonEffective::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return VLT_SegmentedCurve::dwgOutFields(filer); });
}
Acad::ErrorStatus VLT_CKsectionNonEffective::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return VLT_SegmentedCurve::dwgInFields(filer); });
}
Acad::ErrorStatus VLT_CKsectionNonEffective::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writeDxfFields(*this, filer, [&] { return VLT_SegmentedCurve::dxfOutFields(filer); });
}
Acad::ErrorStatus VLT_CKsectionNonEffective::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return VLT_SegmentedCurve::dxfInFields(filer); });
}
