// The shear cut's record: the version 110 (a newer one stays a proxy) before
// the segmented curve, the fields of the line elements (record, sub-element
// index, stages, vertex names) and the compared end word 123456789. The
// calculated mark is not filed: a cut read is not calculated.
#include "lineelement/lineelement_record.h"
#include "vltmodulekit/filing.h"
#include "vltsection/shearcut.h"

void VLT_CKshearCut::describe(vlt::kit::Record<VLT_CKshearCut>& r) {
  using vlt::kit::Item;
  r.subclass(L"VLT_CKshearCut").versionAt(vlt::kit::VersionAt::BeforeBase);
  r.version(Item::Int32, kVersion, {96, Item::Int32}).warnAs(L"VLT_KESTRUM.ARX");
  describeFrame(r);
  r.endWord(vlt::ck::lineElementEndWord());
}

VLT_KIT_DEFINE_FILERS(VLT_CKshearCut, VLT_SegmentedCurve);
