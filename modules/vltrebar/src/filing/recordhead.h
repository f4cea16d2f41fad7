#pragma once
// What the module's hand-filed entity records share: the four filer
// overrides, each calling the record's own writer or reader inside the
// filer boundary, and the head of a reader: the base part, then the
// record's version word.
#include "core/acad_status.h"
#include "core/adesk.h"
#include "vltmodulekit/guard.h"

#include <cstdint>
#include <optional>

class AcDbDwgFiler;
class AcDbDxfFiler;

namespace vlt::rebar {

class DxfPositionalReader;

// The head of a binary reader, after the base part answered `base`: the
// status the reader answers at once, or nothing when it reads on with the
// version `v`. The read ends with the base part's failure, with the filer's
// status when no version word could be read, and with eMakeMeProxy for a
// version outside oldest to current (the object stays a proxy). A version
// the module reads but did not write is told (once per drawing).
std::optional<Acad::ErrorStatus> readDwgHead(AcDbDwgFiler* filer, Acad::ErrorStatus base, Adesk::Int32 current,
                                             Adesk::Int32& v, Adesk::Int32 oldest = INT32_MIN);
// The same for DXF: the base part, the record's subclass marker (else
// eBadDxfSequence), the version group taken by `in`.
std::optional<Acad::ErrorStatus> readDxfHead(DxfPositionalReader& in, Acad::ErrorStatus base, const wchar_t* subclass,
                                             Adesk::Int32 current, Adesk::Int32& v, Adesk::Int32 oldest = INT32_MIN);

}  // namespace vlt::rebar

// Defines CLASS's dwgOutFields, dwgInFields, dxfOutFields and dxfInFields
// through its writeDwg, readDwg, writeDxf and readDxf: an exception ends
// the filing with the kit's status (a binary read with eDwgReadFailed).
#define VLT_REBAR_SHIELDED_FILERS(CLASS)                                                          \
  Acad::ErrorStatus CLASS::dwgOutFields(AcDbDwgFiler* filer) const {                              \
    return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return writeDwg(filer); });       \
  }                                                                                               \
  Acad::ErrorStatus CLASS::dwgInFields(AcDbDwgFiler* filer) {                                     \
    return vlt::kit::shielded(Acad::eDwgReadFailed, [&] { return readDwg(filer); });              \
  }                                                                                               \
  Acad::ErrorStatus CLASS::dxfOutFields(AcDbDxfFiler* filer) const {                              \
    return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return writeDxf(filer); });       \
  }                                                                                               \
  Acad::ErrorStatus CLASS::dxfInFields(AcDbDxfFiler* filer) {                                     \
    return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return readDxf(filer); });        \
  }
