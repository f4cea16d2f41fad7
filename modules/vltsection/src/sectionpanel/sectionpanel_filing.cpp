// The panel's record: the version 110 (a newer one stays a proxy) before
// the segmented curve, the fields of the line elements (record, sub-element
// index, stages, vertex names), the variable-thickness text and the
// compared end word 123456789.
#include "lineelement/lineelement_record.h"
#include "vltmodulekit/filing.h"
#include "vltsection/sectionpanel.h"

void VLT_CKsectionPanel::describe(vlt::kit::Record<VLT_CKsectionPanel>& r) {
  using vlt::kit::Item;
  using T = VLT_CKsectionPanel;
  r.subclass(L"VLT_CKsectionPanel").versionAt(vlt::kit::VersionAt::BeforeBase);
  r.version(Item::Int32, kVersion, {96, Item::Int32}).warnAs(L"VLT_KESTRUM.ARX");
  describeFrame(r);
  r.field(L"variable thickness", &T::m_strVariableThickness, Item::String, 301);
  r.endWord(vlt::ck::lineElementEndWord());
}

VLT_KIT_DEFINE_FILERS(VLT_CKsectionPanel, VLT_SegmentedCurve);
