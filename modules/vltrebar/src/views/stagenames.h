#pragma once
// Stages of construction filed by name: the drawing a record is written for
// or read from, the name of a stage there and the id a read name gets there
// (added with multiplier 1 when new; -1 for a name the list refuses).
#include "mfc/cstring.h"

class AcDbDatabase;
class AcDbObject;

namespace vlt::rebar {

// The filer's drawing, else the object's, else the working one.
AcDbDatabase* recordDatabase(const AcDbObject& object, AcDbDatabase* filerDb);
CString stageNameOf(AcDbDatabase* db, int id);
int stageIdFor(AcDbDatabase* db, const CString& name);

}  // namespace vlt::rebar
