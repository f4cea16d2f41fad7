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

VLT_KIT_DEFINE_FILERS(VLT_CKsectionWeld, VLT_SegmentedCurve);
