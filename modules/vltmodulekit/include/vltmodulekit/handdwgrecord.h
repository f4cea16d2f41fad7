#pragma once
// For the records that stay by hand and whose DXF form holds their binary
// one, as DxfForm::DwgRecord does for described records: after the base
// groups, the subclass marker, the version (90), then the rest of the
// binary record as the host's binary filer holds it (byte count 91, 310
// chunks, reference count 92 and the references by kind). The rest is
// written and read by the record's own binary steps, on a binary filer of
// the DXF filer's type (a wblock clone's fields follow it as in binary).
//
//   return vlt::kit::writeHandDwgRecordDxf(*filer, L"VLT_AssocNetwork", kVersion,
//                                          [this](AcDbDwgFiler& f) { return writeRecord(f); });
#include "core/acad_status.h"
#include "db/dwgfiler.h"

#include <cstdint>
#include <functional>

class AcDbDxfFiler;

namespace vlt::kit {

using HandRecordRest = std::function<Acad::ErrorStatus(AcDbDwgFiler&)>;
using HandRecordReadRest = std::function<Acad::ErrorStatus(AcDbDwgFiler&, std::uint32_t version)>;
// Whether a stored version is read (the version notice given by it): false
// refuses the record with 301.
using HandRecordReadable = std::function<bool(std::uint32_t version)>;

Acad::ErrorStatus writeHandDwgRecordDxf(AcDbDxfFiler& filer, const wchar_t* marker, std::uint32_t version,
                                        const HandRecordRest& writeRest);

// A record without the marker (DXF written before the form existed), or
// one whose groups go on with the object's handle (a record without any
// subclass marker: the filer hands over the whole record again), calls
// `becomeEmpty` and reads as success. A missing or other version group
// fails with eInvalidDxfCode; a version refused answers 301.
Acad::ErrorStatus readHandDwgRecordDxf(AcDbDxfFiler& filer, const wchar_t* marker,
                                       const HandRecordReadable& readable, const HandRecordReadRest& readRest,
                                       const std::function<void()>& becomeEmpty);

}  // namespace vlt::kit
