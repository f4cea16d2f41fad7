#pragma once
// The DXF form of the network object and the object reactor, whose records
// hold counted lists the DXF groups cannot describe: after the base groups,
// the subclass marker, the version (90), then the rest of the DWG record as
// the host's binary DWG filer holds it (byte count 91, binary chunks,
// reference count 92 and the references by kind). The wblock-clone field
// follows the DXF filer's type, as in DWG.
#include "core/acad_status.h"
#include "db/dwgfiler.h"

#include <functional>

class AcDbDxfFiler;

namespace vlt::assoc::arx::detail {

using WriteRest = std::function<Acad::ErrorStatus(AcDbDwgFiler&)>;
using ReadRest = std::function<Acad::ErrorStatus(AcDbDwgFiler&, Adesk::UInt32 version)>;
// The version check of the DWG reader (the notice included): false refuses.
using VersionReadable = std::function<bool(Adesk::UInt32 version)>;

Acad::ErrorStatus writeDxfForm(AcDbDxfFiler& filer, const wchar_t* marker, Adesk::UInt32 version,
                               const WriteRest& writeRest);

// A record without the marker (DXF written before the form existed) calls
// `becomeEmpty` and reads as success; a version refused gives 301.
Acad::ErrorStatus readDxfForm(AcDbDxfFiler& filer, const wchar_t* marker, const VersionReadable& readable,
                              const ReadRest& readRest, const std::function<void()>& becomeEmpty);

}  // namespace vlt::assoc::arx::detail
