#pragma once
// The DXF form of the tendon entities, whose DXF records of the host's own
// would hold the host's data alone: after the host's groups each class
// writes its subclass marker, its version (90), then the rest of its DWG
// record as a byte count (91) and 310 chunks, and the count (92) of the
// record's references with one reference group each by kind. The DXF and
// DWG readers then read the same fields.
#include "core/acad_status.h"
#include "db/dwgfiler.h"

#include <functional>

class AcDbDxfFiler;

namespace vlt::loads {

using WriteRest = std::function<Acad::ErrorStatus(AcDbDwgFiler&)>;
// Reads the rest of a record of the stored version.
using ReadRest = std::function<Acad::ErrorStatus(AcDbDwgFiler&, Adesk::Int32 version)>;

Acad::ErrorStatus writeDxfForm(AcDbDxfFiler& filer, const wchar_t* marker, Adesk::Int32 version,
                               const WriteRest& writeRest);

// Without the marker the class's part was not written: `becomeEmpty` runs
// and the answer is eOk. A version above `current` keeps the record as a
// proxy (eMakeMeProxy); a malformed form fails with the filer's status.
Acad::ErrorStatus readDxfForm(AcDbDxfFiler& filer, const wchar_t* marker, Adesk::Int32 current,
                              const ReadRest& readRest, const std::function<void()>& becomeEmpty);

}  // namespace vlt::loads
