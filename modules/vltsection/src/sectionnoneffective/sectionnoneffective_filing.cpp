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

VLT_KIT_DEFINE_FILERS(VLT_CKsectionNonEffective, VLT_SegmentedCurve);
