#pragma once
// What a DXF version lacks of the newest, for the DXF writer.
#include "db/dwgfiler.h"

#include <string>

namespace vlt::host::dxfrules {

// Whether the version has the group `code` in the subclass (from R2000 on).
bool hasGroup(const std::wstring& subclass, int code, AcDb::AcDbDwgVersion version);
// Whether the version has the header variable (its name without "$").
bool hasHeaderVariable(const std::wstring& name, AcDb::AcDbDwgVersion version);
// The first version with records of this DXF name: R12 for the records R12
// has, R2000 for the other entities and objects, later for some.
AcDb::AcDbDwgVersion firstVersionOf(const std::wstring& dxfName);
// Whether an R12 record of the DXF name (an entity, or a table record) has
// the group `code`; R12 has no subclass markers, owners or pointers.
bool hasR12Group(const std::wstring& dxfName, int code, bool tableRecord);

}  // namespace vlt::host::dxfrules
