#pragma once
// The list of load points in the records of the line and area loads: the
// stored count word, then n pairs of value and position. The number of
// pairs is bounded by the data left (binary) and by the items there are
// (DXF); the list is replaced by what was read.
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/loadfiling.h"
#include "vltloads/loadpnt.h"

#include <vector>

namespace vlt::loads {

void dwgOutPoints(AcDbDwgFiler& filer, Adesk::Int32 storedCount, const std::vector<VLT_CLoadPnt>& points);
// False when the number of pairs cannot be in the record (the list is then
// left empty and the filer failing).
bool dwgInPoints(AcDbDwgFiler& filer, Adesk::Int32& storedCount, std::vector<VLT_CLoadPnt>& points);
void dxfOutPoints(AcDbDxfFiler& filer, Adesk::Int32 storedCount, const std::vector<VLT_CLoadPnt>& points);
void dxfInPoints(DxfItems& items, Adesk::Int32& storedCount, std::vector<VLT_CLoadPnt>& points);

}  // namespace vlt::loads
