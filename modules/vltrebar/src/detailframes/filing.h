#pragma once
// What the records of detail frames and layings read alike: the text entry
// with the drawing's text styles, the line entry with its linetypes.
#include "db/dwgfiler.h"
#include "vltrebar/styleentries.h"

class AcDbDatabase;

namespace vlt::rebar::frames {

// The entry checked against the drawing's text styles (none without a
// drawing), the current text style standing in for a missing one.
Acad::ErrorStatus readTextEntry(VLT_CStyleText& entry, AcDbDwgFiler* filer, int version, AcDbDatabase* db);
// The same for a line entry and the drawing's linetypes ("ByLayer" when the
// current linetype cannot be had).
Acad::ErrorStatus readLineEntry(VLT_CStyleLine& entry, AcDbDwgFiler* filer, int version, AcDbDatabase* db);

}  // namespace vlt::rebar::frames
