#pragma once
// A Boolean field that holds a number (the axis's secondary-axis number).
// The host's Boolean is a bool, but its binary filer files a Boolean as a
// 32-bit word, and the in-memory filer keeps the word whole: through these
// two the whole number is written and read in the Boolean's place. Any other
// filer gets a plain Boolean (0 or 1).
#include "core/acad_status.h"
#include "core/adesk.h"
#include "db/dwgfiler.h"

namespace vlt::geom::filing {

Acad::ErrorStatus writeBooleanWord(AcDbDwgFiler& filer, Adesk::Int32 value);
Acad::ErrorStatus readBooleanWord(AcDbDwgFiler& filer, Adesk::Int32& value);

}  // namespace vlt::geom::filing
