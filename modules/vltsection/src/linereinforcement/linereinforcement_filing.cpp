// The line reinforcement's record: the segmented curve, the fields of the
// line elements (record, sub-element index, stages, vertex names), the
// generated flag, then the layout marker: 123456789 ends a record of the
// older layout (the section polygon kept), 123456788 is followed by the
// version (110; a newer one stays a proxy, another marker is refused) and
// the section polygon. A version of 103 or less is reported and read on.
#include "lineelement/lineelement_record.h"
#include "vlt_assert/smartassert.h"
#include "vltmodulekit/filing.h"
#include "vltsection/linereinforcement.h"
#include "vltsection/sectionpolygon.h"

void VLT_CKlineReinforcement::describe(vlt::kit::Record<VLT_CKlineReinforcement>& r) {
  using vlt::kit::Item;
  using T = VLT_CKlineReinforcement;
  r.subclass(L"VLT_CKlineReinforcement");
  describeFrame(r);
  r.field(L"generated", &T::m_bIsItGeneratedReinforcement, Item::Bool, 290);
  r.layoutMarker(kEndWord, 123456788, 95);
  r.version(Item::Int32, kVersion, {96, Item::Int32}).warnAs(L"VLT_KESTRUM.ARX").versionInto(&T::m_readVersion);
  r.field(L"section polygon", &T::m_idSectionPolygon, Item::SoftPointer, 330)
      .takes<VLT_CKsectionPolygon>();
  r.beforeRead([](T& l) { l.m_readVersion = -1; });
  r.afterRead([](T& l, Acad::ErrorStatus) {
    const int ver = l.m_readVersion;
    if (ver >= 0) {
      VLT_ASSERT(ver > 103);
    }
  });
}

VLT_KIT_DEFINE_FILERS(VLT_CKlineReinforcement, VLT_SegmentedCurve);
