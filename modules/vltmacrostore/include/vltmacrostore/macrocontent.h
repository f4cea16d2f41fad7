#pragma once
// The filed content of a macro dictionary object after its format version,
// described on the module kit: the macro kind (UInt16, the low 16 bits of
// m_iKind, which also choose the content, so that what is read back
// matches what was written) and the input block the kind selects (any
// other kind files none; members of other kinds are left alone). Filed by
// vlt::kit::writePart/readPart through any binary filer; the DXF form runs
// the same items through a filer that writes each item as a DXF group.
//
// Describes any object with the members of VLT_CMacroDictObj (m_geoInput,
// m_stairInput, m_shaftInput, m_columnInput, m_iKind), given as
// `template <> struct vlt::kit::PartDescription<Obj> : vlt::macrostore::MacroInput<Obj> {};`
// (the macro dictionary object's below).
#include "vltmacrostore/macrorecords.h"
#include "vltmodulekit/fields.h"

#include "core/adesk.h"

namespace vlt::macrostore {

inline constexpr Adesk::UInt16 kMacroFormatVersion = 1;

template <class Obj>
struct MacroInput {
  static void describe(vlt::kit::Fields<Obj>& f) {
    using vlt::kit::Item;
    auto kindIs = [](int kind) {
      return [kind](const Obj& o, int) { return static_cast<Adesk::UInt16>(o.m_iKind) == kind; };
    };
    f.field(L"kind", &Obj::m_iKind, Item::UInt16, 70);
    f.part(L"geometry input", &Obj::m_geoInput).heldWhen(kindIs(0));
    f.part(L"stair input", &Obj::m_stairInput).heldWhen(kindIs(1));
    f.part(L"shaft input", &Obj::m_shaftInput).heldWhen(kindIs(2));
    f.part(L"column input", &Obj::m_columnInput).heldWhen(kindIs(3));
  }
};

}  // namespace vlt::macrostore

class VLT_CMacroDictObj;
template <>
struct vlt::kit::PartDescription<VLT_CMacroDictObj> : vlt::macrostore::MacroInput<VLT_CMacroDictObj> {};
