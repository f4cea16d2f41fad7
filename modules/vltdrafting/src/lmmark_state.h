#pragma once
// The per-drawing state of the level marks: the pending annotation-scale
// names of marks read from files, the user-defined symbol block names and
// whether the damaged-mark message was shown.
#include "db/dbid.h"
#include "mfc/cstring.h"

class AcDbDatabase;

namespace vlt::drafting {

// Remembers a mark (by id, under its own drawing) whose recorded scale
// names are turned into scales after its drawing is read.
void addPendingScales(AcDbObjectId mark, AcDbDatabase* db);
// Appends a block name to the drawing's list: false for an empty name or
// one already listed.
bool addUserDefinedBlock(const CString& name, AcDbDatabase* db);
// The drawing's flag, false until set.
bool& damagedMessageShown(AcDbDatabase* db);

}  // namespace vlt::drafting
