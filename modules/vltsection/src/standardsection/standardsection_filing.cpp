// The standard section's record: the record (its size, then its bytes) and
// the sub-element index, then the layout marker: 123456789 ends a record of
// the older form, which holds no entity part (the object keeps its layer,
// colour and linetype); 123456788 is followed by the version (110; a newer
// one stays a proxy), the entity part and the end word 123456789 (another
// word is refused, 301). Neither the segments nor the appended entities are
// filed. DXF holds the record after the entity's groups.
#include "vltmodulekit/filing.h"
#include "vltsection/standardsection.h"

void VLT_CKstandardSection::describe(vlt::kit::Record<VLT_CKstandardSection>& r) {
  using vlt::kit::Item;
  using T = VLT_CKstandardSection;
  r.subclass(L"VLT_CKstandardSection").dxfForm(vlt::kit::DxfForm::DwgRecord);
  r.block(L"record", &T::m_ckBlob, {Item::UInt32, {90, Item::UInt32}});
  r.field(L"sub-element index", &T::m_nSubElemIndex, Item::Int32, 91);
  r.layoutMarker();
  r.version(Item::Int32, kVersion, {90, Item::Int32}).warnAs(L"VLT_KESTRUM.ARX");
  r.base();
  r.endWord({static_cast<std::uint32_t>(kEndWord), Item::Int32, vlt::kit::EndCheck::Compare});
}

// The entity's part without the segmented curve's.
VLT_KIT_DEFINE_FILERS(VLT_CKstandardSection, AcDbEntity);
