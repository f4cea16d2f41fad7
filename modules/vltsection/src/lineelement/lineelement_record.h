#pragma once
// The fields the line elements' records share, described once for every
// member: the record (its size, then its bytes; DXF 90 and 310 chunks), the
// sub-element index (91), the stages of birth (92) and death (93) and the
// vertex names (their count, 94, then each, 300). A reader replaces the
// names by those stored; a count below 0 or beyond the data left, or a name
// that does not read, ends the record with its status.
#include "vltmodulekit/record.h"
#include "vltsection/lineelement.h"

template <class T>
void vlt::ck::SectionLineElement::describeFrame(vlt::kit::Record<T>& r) {
  using vlt::kit::Item;
  using B = SectionLineElement;
  r.block(L"record", static_cast<vlt::Blob T::*>(&B::m_ckBlob), {Item::UInt32, {90, Item::UInt32}});
  r.field(L"sub-element index", static_cast<Adesk::Int32 T::*>(&B::m_nSubElemIndex), Item::Int32, 91);
  r.field(L"construction stage of birth", static_cast<Adesk::Int32 T::*>(&B::m_nConstructionStageBirth),
          Item::Int32, 92);
  r.field(L"construction stage of death", static_cast<Adesk::Int32 T::*>(&B::m_nConstructionStageDeath),
          Item::Int32, 93);
  r.list(L"vertex names", static_cast<std::vector<CString> T::*>(&B::m_vecExternalNames),
         {Item::Int32, {94, Item::Int32}}, Item::String, 300);
}

namespace vlt::ck {
// The end word after a member's fields, compared (another word is
// refused, 301); binary records only.
inline vlt::kit::EndWord lineElementEndWord() {
  return {static_cast<std::uint32_t>(SectionLineElement::kEndWord), vlt::kit::Item::Int32,
          vlt::kit::EndCheck::Compare, true};
}
}  // namespace vlt::ck
