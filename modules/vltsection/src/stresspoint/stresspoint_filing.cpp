// The stress point's record, described once after the point's own part:
// the analysis database's record (its size, then its bytes), the
// sub-element index, the construction stages of birth and death, the
// generated and marker-suppression flags and the end word 123456789
// (another word is refused, 301). DXF holds the same fields after the
// point's groups.
#include "vltmodulekit/filing.h"
#include "vltsection/stresspoint.h"

void VLT_CKstressPoint::describe(vlt::kit::Record<VLT_CKstressPoint>& r) {
  using vlt::kit::Item;
  using T = VLT_CKstressPoint;
  r.subclass(L"VLT_CKstressPoint").versionAt(vlt::kit::VersionAt::None);
  r.block(L"record", &T::m_blob, {Item::UInt32, {90, Item::UInt32}});
  r.field(L"sub-element index", &T::m_subElemIndex, Item::Int32, 91);
  r.field(L"construction stage of birth", &T::m_birth, Item::Int32, 92);
  r.field(L"construction stage of death", &T::m_death, Item::Int32, 93);
  r.field(L"generated", &T::m_generated, Item::Bool, 290);
  r.field(L"marker suppressed", &T::m_markerSuppressed, Item::Bool, 291);
  r.endWord({.value = static_cast<std::uint32_t>(kEndWord), .item = Item::Int32,
      .check = vlt::kit::EndCheck::Compare, .binaryOnly = true});
}

VLT_KIT_DEFINE_FILERS(VLT_CKstressPoint, VLT_CEntity<AcDbPoint>);
