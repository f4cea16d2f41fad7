#pragma once
// The record the section circle and the circular reinforcement share,
// described once: after the single-segment curve's record the element's
// record (its size, then its bytes; DXF 90 and 310 chunks), the stages of
// birth (91) and death (92) and the test value 123456789 (binary only;
// another word is reported and refused, 301). No version.
#include "vltmodulekit/record.h"
#include "vltsection/circleelement.h"

template <class T>
void vlt::ck::SectionCircleElement::describeFrame(vlt::kit::Record<T>& r) {
  using vlt::kit::Item;
  using B = SectionCircleElement;
  r.versionAt(vlt::kit::VersionAt::None);
  r.block(L"record", static_cast<vlt::Blob T::*>(&B::m_ckBlob), {Item::UInt32, {90, Item::UInt32}});
  r.field(L"construction stage of birth", static_cast<Adesk::Int32 T::*>(&B::m_nConstructionStageBirth),
          Item::Int32, 91);
  r.field(L"construction stage of death", static_cast<Adesk::Int32 T::*>(&B::m_nConstructionStageDeath),
          Item::Int32, 92);
  r.endWord({.value = static_cast<std::uint32_t>(kTestValue), .item = Item::Int32,
      .check = vlt::kit::EndCheck::Compare, .binaryOnly = true});
}
