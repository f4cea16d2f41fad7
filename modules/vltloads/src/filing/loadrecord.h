#pragma once
// The head the module's records share, as the kit describes it: a 32-bit
// version (DXF 90) with the module's version notice, DXF read by position,
// lenient binary reads (a failed read reported, its member kept), 52 for a
// DXF record without its subclass marker; and the tail of the free loads'
// kinds: the reserved chunk and the end marker, read and not compared; and
// the head of the tendon entities' records.
#include "vltloads/freeload.h"
#include "vltmodulekit/record.h"

namespace vlt::loads {

template <class T>
vlt::kit::Record<T>& loadRecord(vlt::kit::Record<T>& r, const wchar_t* subclass, int current) {
  using vlt::kit::Item;
  return r.subclass(subclass)
      .version(Item::Int32, current, {90, Item::Int32})
      .warnAs(VLT_CFreeLoad::kAppName)
      .dxfForm(vlt::kit::DxfForm::ByPosition)
      .lenient()
      .missingSubclass(Acad::eBadDxfSequence);
}

// The head of the tendon entities' records: a 32-bit version (DXF 90)
// before the base part, the module's version notice, DXF holding the binary
// record after the version, and a DXF record without the subclass marker
// read as a new object by `empty`.
template <class T>
vlt::kit::Record<T>& tendonRecord(vlt::kit::Record<T>& r, const wchar_t* subclass, int current,
                                  void (*empty)(T&)) {
  using vlt::kit::Item;
  return r.subclass(subclass)
      .version(Item::Int32, current, {90, Item::Int32})
      .versionAt(vlt::kit::VersionAt::BeforeBase)
      .warnAs(VLT_CFreeLoad::kAppName)
      .dxfForm(vlt::kit::DxfForm::DwgRecord)
      .missingSubclass(Acad::eOk, empty);
}

template <class T>
void kindTail(vlt::kit::Record<T>& r, VLT_CBinaryChunk<Adesk::UInt8> T::*reserve,
              Adesk::Int32 marker = VLT_CFreeLoad::kEndMarker) {
  using vlt::kit::Item;
  r.field(L"reserve", reserve, Item::BinaryChunk, 310);
  r.endWord({static_cast<std::uint32_t>(marker), Item::Int32});
}

}  // namespace vlt::loads
