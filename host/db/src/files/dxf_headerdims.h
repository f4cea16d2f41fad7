#pragma once
// The dimension variables of a DXF header.
#include "db/dbdatabase.h"
#include "db/memorydxffiler.h"

#include <vector>

namespace vlt::host::dxffile {

// The header's dimension variables ($DIMSCALE, $DIMASZ, ...) as the version
// has them, each a 9 group with its value: what the header holds (a file's
// header as read, a value set by a caller), the others as the current
// dimension style holds them, so that programs that size dimensions from
// the header draw them as the style does.
std::vector<DxfItem> headerDimensionVariables(AcDbDatabase& db, AcDb::AcDbDwgVersion version);

// Whether a header variable is one of the dimension variables.
bool isHeaderDimensionVariable(std::wstring_view name);

}  // namespace vlt::host::dxffile
