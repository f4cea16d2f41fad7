#pragma once
// Records of a drawing's symbol tables by name, and the drawing an object
// or draw context works on.
#include "db/dbid.h"
#include "vltbase/databaseof.h"

class AcDbDatabase;
class AcDbObject;
class AcGiCommonDraw;

namespace vlt::loads {

using vlt::base::databaseOf;
// The drawing a draw context draws, else the host's working drawing.
AcDbDatabase* databaseOf(AcGiCommonDraw* draw);

// The record `name` of the text-style or linetype table of `db`; null when
// there is none. A table that does not open is reported.
AcDbObjectId textStyleId(AcDbDatabase* db, const wchar_t* name);
AcDbObjectId linetypeId(AcDbDatabase* db, const wchar_t* name);

}  // namespace vlt::loads
