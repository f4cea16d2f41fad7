#pragma once
// What the three symbol kinds' records share: after the base part (the
// symbol's whole record) the kind's subclass, its version word (a newer
// version answers 301), its fields, the reserved byte and, from version 101
// on, the end word.
#include "vltdrafting/possymbol.h"
#include "vltmodulekit/filing.h"

namespace vlt::drafting {

inline constexpr const wchar_t* kVersionExpected = L"\nError: expected group code %d (version #)";
inline constexpr const wchar_t* kGroupExpected = L"\nError: expected group code %d";

template <class T>
void describeKind(vlt::kit::Record<T>& r, const wchar_t* subclass) {
  using vlt::kit::Item;
  r.subclass(subclass).version(Item::UInt32, VLT_CPosSymbol::kCurrentVersionNumber, {90, Item::UInt32});
  r.missingSubclass(Acad::eBadDxfSequence).expectedGroupTexts(kVersionExpected, kGroupExpected);
}

template <class T>
void describeKindTail(vlt::kit::Record<T>& r, unsigned char T::*reserved) {
  using vlt::kit::Item;
  r.field(L"reserved", reserved, Item::BinaryChunk, 310);
  r.endWord({.value = static_cast<std::uint32_t>(VLT_CPosSymbol::kEndMarker), .item = Item::Int32,
      .check = vlt::kit::EndCheck::Skip, .since = 101});
}

}  // namespace vlt::drafting
